// Helpers for comparing response records byte for byte, independent of the code under test: the blank
// record is built here from the published layout, and a mismatch is reported as the differing offsets.
#pragma once

#include <vorn/mac_address.h>
#include <vorn/vorn.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

namespace vorn::test {

// Every byte 0xFF, every presence flag 0.
inline VORN_ModuleScanResponseType BlankRecord() {
    constexpr std::array<std::size_t, 12> kFlagOffsets = {2,   131, 136, 143, 148, 156,
                                                          164, 166, 168, 297, 304, 312};
    std::array<std::uint8_t, sizeof(VORN_ModuleScanResponseType)> bytes;
    bytes.fill(0xFF);
    for (const std::size_t offset : kFlagOffsets) {
        bytes[offset] = 0;
    }
    VORN_ModuleScanResponseType record;
    std::memcpy(&record, bytes.data(), sizeof record);
    return record;
}

// The offsets at which two records differ, with both bytes; empty when they are equal.
inline std::string DifferingBytes(const VORN_ModuleScanResponseType& actual,
                                  const VORN_ModuleScanResponseType& expected) {
    const auto* a = reinterpret_cast<const std::uint8_t*>(&actual);
    const auto* e = reinterpret_cast<const std::uint8_t*>(&expected);
    std::string differences;
    for (std::size_t i = 0; i < sizeof actual; ++i) {
        if (a[i] != e[i]) {
            differences += "offset " + std::to_string(i) + ": " + std::to_string(a[i]) + " instead of " +
                           std::to_string(e[i]) + "\n";
        }
    }
    return differences;
}

// A text field as the parser leaves it: the characters, a NUL, and 0xFF in the bytes after it.
inline void SetText(char (&field)[VORN_TEXT_SIZE], const std::string& text) {
    std::memset(field, 0xFF, VORN_TEXT_SIZE);
    text.copy(field, text.size());
    field[text.size()] = '\0';
}

inline void SetMac(std::uint8_t (&mac)[VORN_MAC_SIZE], MacAddress bytes) {
    std::memcpy(mac, bytes.data(), VORN_MAC_SIZE);
}

} // namespace vorn::test
