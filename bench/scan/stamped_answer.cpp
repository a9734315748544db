/*
 * Builds a whole answer once, with a stamp of fixed width in its field-bus type, and later
 * overwrites only the digits in place. ReadStamp is the reverse of Stamp and accepts nothing but
 * the mark followed by exactly that many digits.
 */
#include "bench/scan/stamped_answer.h"

#include "tools/vorn-sim/scan_answer.h"
#include "tools/vorn-sim/sim_module.h"

namespace {

constexpr std::size_t kStampDigits = 20;
constexpr char kStampMark = 't';

} // namespace

StampedAnswer::StampedAnswer(std::uint32_t index) {
    vornsim::SimModule module;
    module.mac = {0x02,
                  0x4C,
                  0x41,
                  static_cast<std::uint8_t>(index >> 16),
                  static_cast<std::uint8_t>(index >> 8),
                  static_cast<std::uint8_t>(index)};
    // 198.18.0.0/15 is set aside for benchmarks: never a real host.
    module.ip = 0xC6120000u + (index & 0xFFFF) + 1;
    module.subnetMask = 0xFFFE0000u;
    module.gateway = 0xC613FFFEu;
    module.dhcp = false;
    module.fbType = std::string(1, kStampMark) + std::string(kStampDigits, '0');
    datagram = vornsim::ScanAnswer(module);
    // The + 1 steps over the mark to the first digit.
    stampAt = datagram.find(module.fbType) + 1;
}

void StampedAnswer::Stamp(std::int64_t nanoseconds) {
    auto value = static_cast<std::uint64_t>(nanoseconds);
    // Fills from the last digit backwards, so small values keep leading zeros: 1234 becomes
    // sixteen zeros and 1234.
    for (std::size_t i = kStampDigits; i-- > 0;) {
        datagram[stampAt + i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

std::optional<std::int64_t> ReadStamp(std::string_view fbType) {
    if (fbType.size() != kStampDigits + 1 || fbType[0] != kStampMark) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char digit : fbType.substr(1)) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint64_t>(digit - '0');
    }
    if (value > static_cast<std::uint64_t>(INT64_MAX)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(value);
}
