// The datagrams of a hostile sender on the field: each kind is something a careless or malicious
// station may put on port 3250. None carries the MAC of a simulated module (those begin 02-56-53), so a
// test can tell the real answers from the flood; the kinds too long for the engine to read carry MACs
// that begin with ED (kDiscardedMacByte), the others MACs that begin with EE, so a record of the first
// kind tells that the engine read what it should have dropped. Deterministic for a seed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace lab {

enum class HostileKind {
    RandomBytes,       // 1 to 1500 bytes of anything
    Empty,             // no byte at all
    Oversized,         // 1501 bytes of answer-like text
    TextWithoutNul,    // an answer-like text that fills the datagram and ends without a NUL
    KeysWithoutValues, // every key of an answer, none followed by a value
    LongDigits,        // values of 10,000 digits: far more than a datagram the engine reads
    DigitsThatFit,     // values of hundreds of digits in a datagram that the engine does read
};

inline constexpr std::array kHostileKinds{
    HostileKind::RandomBytes,       HostileKind::Empty,
    HostileKind::Oversized,         HostileKind::TextWithoutNul,
    HostileKind::KeysWithoutValues, HostileKind::LongDigits,
    HostileKind::DigitsThatFit,
};

inline constexpr std::uint8_t kDiscardedMacByte = 0xED;
inline constexpr std::uint8_t kReadMacByte = 0xEE;

[[nodiscard]] std::string_view HostileKindName(HostileKind kind);

class HostileDatagrams {
public:
    explicit HostileDatagrams(std::uint64_t seed) : random(seed) {}

    [[nodiscard]] std::string Make(HostileKind kind);

private:
    [[nodiscard]] std::string ForeignMac(std::uint8_t first);
    [[nodiscard]] std::string Digits(std::size_t count);

    std::mt19937_64 random;
};

} // namespace lab
