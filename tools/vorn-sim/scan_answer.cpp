/*
 * Recognises a scan request and builds the datagram that answers it. Received bytes are first cut
 * at a NUL, and the resulting text is compared with the request's opening words; the answer is put
 * together item by item from one module's settings.
 */
#include "tools/vorn-sim/scan_answer.h"

#include <cstdio>

namespace vornsim {

namespace {

// Changes only A to Z and leaves other bytes as they are, whatever the locale.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

void AddItem(std::string& answer, std::string_view key, std::string_view value) {
    answer += key;
    answer += " = ";
    answer += value;
    answer += ';';
}

std::string OnOff(bool on) {
    return on ? "on" : "off";
}

} // namespace

std::string_view DatagramText(std::string_view datagram) {
    // Without a NUL, find gives npos and substr keeps the whole datagram. The result is a view and
    // must not outlive the datagram's bytes.
    return datagram.substr(0, datagram.find('\0'));
}

bool IsScanRequest(std::string_view text) {
    // Must stay in lower case, as only the received text is folded.
    constexpr std::string_view kScan = "module scan";
    if (text.size() < kScan.size()) {
        return false;
    }
    for (std::size_t i = 0; i < kScan.size(); ++i) {
        if (LowerAscii(text[i]) != kScan[i]) {
            return false;
        }
    }
    return true;
}

std::string ScanAnswer(const SimModule& module) {
    char number[32];
    std::string answer;
    // The minor number is padded to two digits: major 1 with minor 5 gives "1.05", with minor 10
    // "1.10".
    std::snprintf(number, sizeof number, "%u.%02u", module.protocolVersion.major,
                  module.protocolVersion.minor);
    AddItem(answer, "protocol version", number);
    AddItem(answer, "fb type", module.fbType);
    std::snprintf(number, sizeof number, "%u.%02u.%u", module.moduleVersion.major, module.moduleVersion.minor,
                  module.moduleVersion.build);
    AddItem(answer, "module version", number);
    AddItem(answer, "mac", MacText(module.mac));
    AddItem(answer, "ip", AddressText(module.ip));
    AddItem(answer, "sn", AddressText(module.subnetMask));
    AddItem(answer, "gw", AddressText(module.gateway));
    if (module.dhcp) {
        AddItem(answer, "dhcp", OnOff(*module.dhcp));
    }
    // Tells only whether the module is protected; the password itself is not sent.
    AddItem(answer, "pswd", OnOff(module.IsProtected()));
    // A host name that is present but empty still gives "hn = ;".
    if (module.hostName) {
        AddItem(answer, "hn", *module.hostName);
    }
    if (module.dns1) {
        AddItem(answer, "dns1", AddressText(*module.dns1));
    }
    if (module.dns2) {
        AddItem(answer, "dns2", AddressText(*module.dns2));
    }
    answer += '\0';
    return answer;
}

} // namespace vornsim
