// Any bytes, taken both as a received invalid-password notice and as the text after the notice's key.
// The MAC after the key is the MAC read from that text alone; a text without the key gives six bytes
// of 0xFF; a MAC written the way modules write it reads back as the same six bytes.
#include "engine/wire_classify.h"
#include "engine/wire_fields.h"
#include "fuzz/ascii_case.h"
#include "fuzz/fuzz_require.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

using vorn::fuzz::Require;

constexpr std::string_view kKey = "Invalid Password: ";

void CheckRoundTrip(const std::uint8_t* data, std::size_t size) {
    if (size < MacAddress{}.size()) {
        return;
    }
    MacAddress mac;
    std::copy(data, data + mac.size(), mac.begin());
    // The byte after the six picks lower-case digits and blanks before the numbers, which modules
    // may send too.
    const std::uint8_t style = size > mac.size() ? data[mac.size()] : 0;
    const char* format = (style & 1) != 0 ? "%02x-%02x-%02x-%02x-%02x-%02x" : "%02X-%02X-%02X-%02X-%02X-%02X";
    if ((style & 2) != 0) {
        format = (style & 1) != 0 ? " %02x- %02x-\t%02x- %02x- %02x- %02x"
                                  : " %02X- %02X-\t%02X- %02X- %02X- %02X";
    }
    char written[64];
    std::snprintf(written, sizeof written, format, mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
    const std::string notice = std::string(kKey) + written;
    Require(vorn::ReadInvalidPasswordMac(notice) == mac, "a written MAC reads back unchanged");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = vorn::DatagramText(data, size);

    MacAddress none;
    none.fill(0xFF);
    const MacAddress fromText = vorn::ReadInvalidPasswordMac(text);
    if (!vorn::fuzz::OccursIgnoringCase(text, kKey)) {
        Require(fromText == none, "a notice without the key gives no MAC");
    }

    const std::string notice = std::string(kKey) + std::string(text);
    Require(vorn::ReadInvalidPasswordMac(notice) == vorn::ReadMac(text, 0),
            "the MAC after the key is the MAC read from the text after it");

    CheckRoundTrip(data, size);
    return 0;
}
