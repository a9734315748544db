// Any bytes, taken as a received datagram: its text, its kind and the record or MAC read from it, as
// the receive thread handles it. Beside the sanitizers it checks what holds for every input: the text
// ends at the first NUL or at the last byte, reading ignores the case of letters, and a record holds
// only what its presence flags allow.
#include "engine/wire_classify.h"
#include "engine/wire_parse.h"
#include "fuzz/ascii_case.h"
#include "fuzz/fuzz_require.h"

#include <vorn/vorn.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using vorn::fuzz::FlipCase;
using vorn::fuzz::Require;

// Field is deduced as the array type for array members, so sizeof covers the whole array: 128
// bytes for a text, not the size of a pointer.
template <typename Field> bool AllOnes(const Field& field) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&field);
    return std::all_of(bytes, bytes + sizeof field, [](std::uint8_t b) { return b == 0xFF; });
}

// Checks one direction only: flag 0 demands 0xFF throughout, but flag 1 demands nothing of the
// value, because a key that occurs sets its flag even when its value cannot be read.
template <typename Field> void CheckAbsent(std::uint8_t valid, const Field& field, const char* property) {
    Require(valid == 0 || valid == 1, "a presence flag is 0 or 1");
    if (valid == 0) {
        Require(AllOnes(field), property);
    }
}

// 0xFF is accepted with flag 1 as well, for a key whose value is neither on nor off.
void CheckOnOff(std::uint8_t valid, std::uint8_t value) {
    CheckAbsent(valid, value, "an absent on/off value is 0xFF");
    Require(value == 0 || value == 1 || value == 0xFF, "an on/off value is 0, 1 or 0xFF");
}

void CheckText(std::uint8_t valid, const char (&field)[VORN_TEXT_SIZE], std::string_view text) {
    CheckAbsent(valid, field, "an absent text is 128 bytes of 0xFF");
    if (valid == 0) {
        return;
    }
    // The search is bounded by the field, so a text without a NUL fails the next check instead of
    // being read past its end. The longest value that passes has 127 bytes.
    const void* nul = std::memchr(field, '\0', VORN_TEXT_SIZE);
    Require(nul != nullptr, "a text read is terminated inside its field");
    const std::string_view value(field, static_cast<std::size_t>(static_cast<const char*>(nul) - field));
    Require(value.find(';') == std::string_view::npos, "a text value ends before the next ';'");
    // This search is exact about case, so a parser that changed the case of letters while copying
    // would fail here. An empty value is found in any text and passes.
    Require(text.find(value) != std::string_view::npos, "a text value is taken from the datagram");
}

// Fields that share a flag are checked one by one against it: a missing module version must leave
// major, minor and build all at 0xFF.
void CheckRecord(const VORN_ModuleScanResponseType& r, std::string_view text) {
    CheckAbsent(r.protocolVersionValid, r.protocolVersionMajor, "absent protocol version");
    CheckAbsent(r.protocolVersionValid, r.protocolVersionMinor, "absent protocol version");
    CheckText(r.fbTypeValid, r.fbType, text);
    CheckAbsent(r.moduleVersionValid, r.moduleVersionMajor, "absent module version");
    CheckAbsent(r.moduleVersionValid, r.moduleVersionMinor, "absent module version");
    CheckAbsent(r.moduleVersionValid, r.moduleVersionBuild, "absent module version");
    CheckAbsent(r.macValid, r.mac, "absent MAC");
    CheckAbsent(r.ipValid, r.ip, "absent IP address");
    CheckAbsent(r.subnetMaskValid, r.subnetMask, "absent subnet mask");
    CheckAbsent(r.gatewayValid, r.gateway, "absent gateway");
    CheckOnOff(r.dhcpValid, r.dhcp);
    CheckOnOff(r.passwordEnabledValid, r.passwordEnabled);
    CheckText(r.hostNameValid, r.hostName, text);
    CheckAbsent(r.dns1Valid, r.dns1, "absent DNS 1");
    CheckAbsent(r.dns2Valid, r.dns2, "absent DNS 2");
    // The list turns the arrays into pointers, which lose their size, so the length 3 is written
    // out. filler3 has its two bytes checked separately below.
    for (const auto* filler : {r.filler1, r.filler2, r.filler4, r.filler5}) {
        Require(std::all_of(filler, filler + 3, [](std::uint8_t b) { return b == 0xFF; }),
                "fillers are 0xFF");
    }
    Require(r.filler3[0] == 0xFF && r.filler3[1] == 0xFF, "fillers are 0xFF");
}

// The text fields of a record read from the case-flipped datagram, flipped back.
void FlipTexts(VORN_ModuleScanResponseType& r) {
    for (char* field : {r.fbType, r.hostName}) {
        const std::size_t length = strnlen(field, VORN_TEXT_SIZE);
        // An absent text is 128 bytes of 0xFF without a NUL, so its length comes out as 128 and it
        // stays as it is. Otherwise just the bytes before the NUL are flipped; those after it must
        // already match in both records.
        if (length < VORN_TEXT_SIZE) {
            const std::string back = FlipCase({field, length});
            std::memcpy(field, back.data(), length);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = vorn::DatagramText(data, size);
    Require(text.data() == reinterpret_cast<const char*>(data), "the text starts at the first byte");
    // Has to come before the check of the end below, which reads data[text.size()] and relies on
    // that index lying inside the input whenever the sizes differ.
    Require(text.size() <= size, "the text lies inside the datagram");
    Require(text.find('\0') == std::string_view::npos, "the text holds no NUL");
    Require(text.size() == size || data[text.size()] == 0, "the text ends at the first NUL");

    // Flipping keeps the length and every byte that is not an ASCII letter, so keys and separators
    // stay at the same places and a difference in the results can come only from case.
    const std::string flipped = FlipCase(text);
    const vorn::DatagramKind kind = vorn::ClassifyDatagram(text);
    Require(kind == vorn::ClassifyDatagram(flipped), "the kind does not depend on the case of letters");

    switch (kind) {
    // The hexadecimal digits of the MAC are flipped as well, so A0-5F and a0-5f must give the same
    // bytes.
    case vorn::DatagramKind::InvalidPassword:
        Require(vorn::ReadInvalidPasswordMac(text) == vorn::ReadInvalidPasswordMac(flipped),
                "the refused MAC does not depend on the case of letters");
        break;
    case vorn::DatagramKind::Answer: {
        const VORN_ModuleScanResponseType record = vorn::ParseAnswer(text);
        CheckRecord(record, text);
        VORN_ModuleScanResponseType fromFlipped = vorn::ParseAnswer(flipped);
        // Texts are copied with their case, so a host name Node1 is read as nODE1 from the flipped
        // datagram and must be turned back before the records are compared.
        FlipTexts(fromFlipped);
        // Compares whole records, fillers and the bytes behind each text's NUL included, so the
        // parser must set every byte the same way for both inputs.
        Require(std::memcmp(&record, &fromFlipped, sizeof record) == 0,
                "the record does not depend on the case of letters");
        break;
    }
    // These kinds have nothing more read from them here; their check is that the kind itself
    // ignores case.
    case vorn::DatagramKind::Reconfigured:
    case vorn::DatagramKind::ModuleScan:
        break;
    }
    return 0;
}
