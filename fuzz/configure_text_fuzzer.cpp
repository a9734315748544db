// Any bytes, taken as a caller's configure record (short inputs padded with zeros): the text that the
// engine would broadcast holds at most 399 characters, every item at most 99, or it is refused. It is
// checked against a plain build of each item into a 100-byte buffer and of the text into a 400-byte
// one: the engine refuses exactly where that build would not fit or a text item holds ";" or a control
// character, and sends the same text otherwise.
#include "engine/wire_build.h"
#include "fuzz/fuzz_require.h"

#include <vorn/vorn.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace {

using vorn::fuzz::Require;

constexpr std::uint32_t kNone = 0xFFFFFFFFu;

class ReferenceText {
public:
    // Takes the item that snprintf wrote into item, or spoils the text when it did not fit.
    void Take(int written) {
        if (written < 0 || static_cast<std::size_t>(written) >= sizeof item) {
            fits = false;
            return;
        }
        text.append(item, static_cast<std::size_t>(written));
    }

    void Address(const char* name, std::uint32_t a) {
        Take(std::snprintf(item, sizeof item, "%s = %u.%u.%u.%u;", name, a >> 24, (a >> 16) & 0xFFu,
                           (a >> 8) & 0xFFu, a & 0xFFu));
    }

    [[nodiscard]] std::optional<std::string> Result() const {
        if (!fits || text.size() >= 400) {
            return std::nullopt;
        }
        return text;
    }

    char item[100];

private:
    std::string text;
    bool fits = true;
};

int Length(const char (&field)[VORN_TEXT_SIZE]) {
    return static_cast<int>(strnlen(field, VORN_TEXT_SIZE));
}

// The fuzzer runs in the "C" locale, where the control characters are exactly 0-31 and 127.
bool BreaksItem(const char (&field)[VORN_TEXT_SIZE]) {
    return std::any_of(field, field + Length(field),
                       [](char c) { return c == ';' || std::iscntrl(static_cast<unsigned char>(c)) != 0; });
}

std::optional<std::string> Reference(const VORN_ConfigureRequestType& r) {
    if ((r.password[0] != '\0' && BreaksItem(r.password)) ||
        (r.changePassword == 1 && BreaksItem(r.newPassword)) || BreaksItem(r.hostName)) {
        return std::nullopt;
    }
    ReferenceText t;
    t.Take(std::snprintf(t.item, sizeof t.item, "Configure: %02X-%02X-%02X-%02X-%02X-%02X;", r.mac[0],
                         r.mac[1], r.mac[2], r.mac[3], r.mac[4], r.mac[5]));
    if (r.password[0] != '\0') {
        t.Take(std::snprintf(t.item, sizeof t.item, "Password: %.*s;", Length(r.password), r.password));
    }
    if (r.changePassword == 1) {
        t.Take(std::snprintf(t.item, sizeof t.item, "New Password = %.*s;", Length(r.newPassword),
                             r.newPassword));
    }
    if (r.ip != kNone) {
        t.Address("IP", r.ip);
    }
    if (r.subnetMask != kNone) {
        t.Address("SN", r.subnetMask);
    }
    if (r.gateway != kNone) {
        t.Address("GW", r.gateway);
    }
    if (r.dhcp == 0 || r.dhcp == 1) {
        t.Take(std::snprintf(t.item, sizeof t.item, "DHCP = %s;", r.dhcp == 0 ? "OFF" : "ON"));
    }
    t.Take(std::snprintf(t.item, sizeof t.item, "HN = %.*s;", Length(r.hostName), r.hostName));
    if (r.dns1 != kNone) {
        t.Address("DNS1", r.dns1);
    }
    if (r.dns2 != kNone) {
        t.Address("DNS2", r.dns2);
    }
    return t.Result();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    VORN_ConfigureRequestType request;
    std::memset(&request, 0, sizeof request);
    std::memcpy(&request, data, std::min(size, sizeof request));

    const std::optional<std::string> text = vorn::BuildConfigureText(request);
    if (text) {
        Require(text->size() <= vorn::kLongestConfigureText, "a text holds at most 399 characters");
        Require(text->find('\0') == std::string::npos, "a text holds no NUL before its end");
    }
    Require(text == Reference(request), "the text is the one built item by item in fixed buffers");
    return 0;
}
