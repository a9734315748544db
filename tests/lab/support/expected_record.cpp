/*
 * Builds the record expected for a simulated module and turns records into text for failure
 * messages. ExpectedRecord fills the whole struct first and lays the module's settings over it, so
 * bytes that no setting reaches still have a known value. DescribeRecord works on any record,
 * including one whose texts lack a terminator.
 */
#include "tests/lab/support/expected_record.h"

#include <cstdio>
#include <cstring>

namespace lab {

namespace {

// Copies only the text and its NUL; strncpy would zero the rest of the field and lose the 0xFF
// fill. The text may be at most VORN_TEXT_SIZE - 1 bytes long, which the caller has to ensure.
void SetText(char (&field)[VORN_TEXT_SIZE], const std::string& text) {
    std::memcpy(field, text.data(), text.size());
    field[text.size()] = '\0';
}

std::string Text(const char (&field)[VORN_TEXT_SIZE], std::uint8_t valid) {
    if (valid != 1) {
        return "-";
    }
    // The search is bounded by the field, so a text without a NUL gives the full field and no read
    // runs past it.
    const void* end = std::memchr(field, '\0', sizeof field);
    return std::string(field, end != nullptr ? static_cast<const char*>(end) - field : sizeof field);
}

} // namespace

VORN_ModuleScanResponseType ExpectedRecord(const vornsim::SimModule& module) {
    VORN_ModuleScanResponseType record;
    // This also leaves the presence flags at neither 0 nor 1, so each of them has to be assigned
    // below.
    std::memset(&record, 0xFF, sizeof record);
    record.protocolVersionMajor = module.protocolVersion.major;
    record.protocolVersionMinor = module.protocolVersion.minor;
    record.protocolVersionValid = 1;
    SetText(record.fbType, module.fbType);
    record.fbTypeValid = 1;
    record.moduleVersionMajor = module.moduleVersion.major;
    record.moduleVersionMinor = module.moduleVersion.minor;
    record.moduleVersionBuild = module.moduleVersion.build;
    record.moduleVersionValid = 1;
    std::memcpy(record.mac, module.mac.data(), sizeof record.mac);
    record.macValid = 1;
    record.ip = module.ip;
    record.ipValid = 1;
    record.subnetMask = module.subnetMask;
    record.subnetMaskValid = 1;
    record.gateway = module.gateway;
    record.gatewayValid = 1;
    // Optional settings follow one pattern from here on: the flag is cleared, then value and flag
    // are written only if the module has the setting. Without one, the value keeps its 0xFF bytes.
    record.dhcpValid = 0;
    if (module.dhcp) {
        record.dhcp = *module.dhcp ? 1 : 0;
        record.dhcpValid = 1;
    }
    // Unlike dhcp this is present for every module: an unprotected one has value 0 with flag 1.
    record.passwordEnabled = module.IsProtected() ? 1 : 0;
    record.passwordEnabledValid = 1;
    record.hostNameValid = 0;
    // A host name that is set but empty counts as present: the field starts with a NUL and the
    // flag is 1.
    if (module.hostName) {
        SetText(record.hostName, *module.hostName);
        record.hostNameValid = 1;
    }
    record.dns1Valid = 0;
    if (module.dns1) {
        record.dns1 = *module.dns1;
        record.dns1Valid = 1;
    }
    record.dns2Valid = 0;
    if (module.dns2) {
        record.dns2 = *module.dns2;
        record.dns2Valid = 1;
    }
    return record;
}

std::string DescribeRecord(const VORN_ModuleScanResponseType& record) {
    char text[1024];
    // Each value is followed by its flag in parentheses, so an absent dns1 from ExpectedRecord
    // shows as "FFFFFFFF (0)". The strings made by Text live until the call ends, which keeps
    // their c_str pointers valid.
    std::snprintf(text, sizeof text,
                  "protocol version %u.%u (%u)\nfb type \"%s\" (%u)\nmodule version %u.%u.%u (%u)\n"
                  "mac %02X-%02X-%02X-%02X-%02X-%02X (%u)\nip %08X (%u)\nsn %08X (%u)\ngw %08X (%u)\n"
                  "dhcp %u (%u)\npswd %u (%u)\nhn \"%s\" (%u)\ndns1 %08X (%u)\ndns2 %08X (%u)\n",
                  record.protocolVersionMajor, record.protocolVersionMinor, record.protocolVersionValid,
                  Text(record.fbType, record.fbTypeValid).c_str(), record.fbTypeValid,
                  record.moduleVersionMajor, record.moduleVersionMinor, record.moduleVersionBuild,
                  record.moduleVersionValid, record.mac[0], record.mac[1], record.mac[2], record.mac[3],
                  record.mac[4], record.mac[5], record.macValid, record.ip, record.ipValid, record.subnetMask,
                  record.subnetMaskValid, record.gateway, record.gatewayValid, record.dhcp, record.dhcpValid,
                  record.passwordEnabled, record.passwordEnabledValid,
                  Text(record.hostName, record.hostNameValid).c_str(), record.hostNameValid, record.dns1,
                  record.dns1Valid, record.dns2, record.dns2Valid);
    return text;
}

} // namespace lab
