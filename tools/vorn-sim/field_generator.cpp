/*
 * Makes a field of varied modules from a count and a seed; the same pair gives the same field.
 * What a module has is set by its index through a table of kinds, while field-bus type, version
 * and password are drawn from one sequence shared by all modules. The draws must therefore keep
 * their order: adding or moving one changes what follows it for a given seed.
 */
#include "tools/vorn-sim/field_generator.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace vornsim {

namespace {

// SplitMix64: a fixed, portable sequence (the standard distributions differ between libraries).
class SeedSequence {
public:
    explicit SeedSequence(std::uint64_t seed) : state(seed) {}

    // The state only moves on by a constant; the result is mixed from a copy of it. The arithmetic
    // relies on unsigned 64-bit wraparound.
    std::uint64_t Next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // The bound must not be zero.
    unsigned Below(unsigned bound) { return static_cast<unsigned>(Next() % bound); }

private:
    std::uint64_t state;
};

// Which settings a module has; an empty dhcp stands for a module without that setting.
struct Kind {
    std::optional<bool> dhcp;
    bool protectedByPassword;
    bool hostName;
    bool dns1;
    bool dns2;
};

// Used in turn: modules 0, 8 and 16 are of the first kind.
constexpr std::array<Kind, 8> kKinds{
    Kind{false, false, true, true, true},       Kind{true, true, true, true, true},
    Kind{false, false, false, true, true},      Kind{true, false, true, false, false},
    Kind{std::nullopt, true, true, true, true}, Kind{false, false, true, true, false},
    Kind{true, true, true, false, true},        Kind{std::nullopt, false, false, false, false},
};

constexpr std::array<std::string_view, 5> kFieldBusTypes{"PROFIBUS DP", "CANopen", "DeviceNet", "Modbus RTU",
                                                         "EtherCAT"};

constexpr std::uint32_t kFirstAddress = 0xC6120000; // 198.18.0.0

std::string Password(SeedSequence& random) {
    // Look-alikes such as l, o, O, 0 and 1 are absent.
    constexpr std::string_view kAlphabet = "abcdefghijkmnpqrstuvwxyzACDEFGHJKLMNPQRTUVWXY3479";
    std::string password;
    for (int i = 0; i < 8; ++i) {
        password += kAlphabet[random.Below(static_cast<unsigned>(kAlphabet.size()))];
    }
    return password;
}

} // namespace

std::vector<SimModule> GenerateField(std::size_t count, std::uint64_t seed) {
    SeedSequence random(seed);
    const std::uint32_t base = static_cast<std::uint32_t>(random.Next() & 0xFFFFFFu);
    std::vector<SimModule> modules;
    modules.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Kind& kind = kKinds[i % kKinds.size()];
        // Counts up from the base and wraps at 24 bits: after ffffff comes 000000. The MACs are
        // thus distinct for up to 16777216 modules.
        const std::uint32_t suffix = (base + static_cast<std::uint32_t>(i)) & 0xFFFFFFu;
        SimModule module;
        // The first byte, 0x02, marks the address as locally administered.
        module.mac = {0x02,
                      0x56,
                      0x53,
                      static_cast<std::uint8_t>(suffix >> 16),
                      static_cast<std::uint8_t>(suffix >> 8),
                      static_cast<std::uint8_t>(suffix)};
        // The first module gets 198.18.0.1. From index 130816 on, addresses would run into the DNS
        // servers set below, beginning with 198.19.255.1.
        module.ip = kFirstAddress + static_cast<std::uint32_t>(i) + 1;
        module.subnetMask = 0xFFFE0000;
        module.gateway = 0xC613FFFE;
        module.dhcp = kind.dhcp;
        module.fbType = kFieldBusTypes[random.Below(kFieldBusTypes.size())];
        // Braced values are evaluated from left to right, which fixes the order of these three
        // draws.
        module.moduleVersion = {static_cast<std::uint8_t>(1 + random.Below(3)),
                                static_cast<std::uint8_t>(random.Below(100)),
                                static_cast<std::uint16_t>(random.Below(1000))};
        if (kind.protectedByPassword) {
            module.password = Password(random);
        }
        if (kind.hostName) {
            char name[16];
            // The name repeats the last three bytes of the MAC, so it is as distinct as they are.
            std::snprintf(name, sizeof name, "vs_%06x", suffix);
            module.hostName = name;
        }
        if (kind.dns1) {
            module.dns1 = 0xC613FF01;
        }
        if (kind.dns2) {
            module.dns2 = 0xC613FF02;
        }
        modules.push_back(std::move(module));
    }
    return modules;
}

} // namespace vornsim
