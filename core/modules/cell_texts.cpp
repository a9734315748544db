#include "core/modules/cell_texts.h"

#include "core/modules/mac_text.h"

#include <cstdio>
#include <cstring>

namespace {

bool Present(std::uint8_t flag) {
    return flag != 0;
}

std::string AddressText(std::uint8_t flag, std::uint32_t address) {
    return Present(flag) ? FormatDottedQuad(address) : std::string(kNotAvailableText);
}

std::string OnOffText(std::uint8_t flag, std::uint8_t value) {
    if (!Present(flag)) {
        return std::string(kNotAvailableText);
    }
    return std::string(value == 1 ? kOnText : kOffText);
}

// A text field holds at most 127 characters and a terminator; a record without one is read no further
// than its field.
template <std::size_t size> std::string FieldText(std::uint8_t flag, const char (&field)[size]) {
    return Present(flag) ? std::string(field, strnlen(field, size)) : std::string(kNotAvailableText);
}

} // namespace

std::string FormatDottedQuad(std::uint32_t address) {
    char text[sizeof "255.255.255.255"];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", address >> 24, (address >> 16) & 0xFFu,
                  (address >> 8) & 0xFFu, address & 0xFFu);
    return text;
}

std::array<std::string, kCellTextCount> CellTexts(const VORN_ModuleScanResponseType& record) {
    std::array<std::string, kCellTextCount> texts;
    texts[kIpColumn] = AddressText(record.ipValid, record.ip);
    texts[kSubnetMaskColumn] = AddressText(record.subnetMaskValid, record.subnetMask);
    texts[kGatewayColumn] = AddressText(record.gatewayValid, record.gateway);
    texts[kDhcpColumn] = OnOffText(record.dhcpValid, record.dhcp);
    if (Present(record.moduleVersionValid)) {
        char version[sizeof "255.255.65535"];
        std::snprintf(version, sizeof version, "%u.%02u.%u", record.moduleVersionMajor,
                      record.moduleVersionMinor, record.moduleVersionBuild);
        texts[kVersionColumn] = version;
    } else {
        texts[kVersionColumn] = kNotAvailableText;
    }
    texts[kTypeColumn] = FieldText(record.fbTypeValid, record.fbType);
    texts[kMacColumn] =
        Present(record.macValid) ? FormatMacText(MacOf(record)) : std::string(kNotAvailableText);
    return texts;
}

std::array<std::string, kExtraCellTextCount> ExtraCellTexts(const VORN_ModuleScanResponseType& record) {
    std::array<std::string, kExtraCellTextCount> texts;
    texts[0] = FieldText(record.hostNameValid, record.hostName);
    texts[1] = OnOffText(record.passwordEnabledValid, record.passwordEnabled);
    if (Present(record.protocolVersionValid)) {
        char version[sizeof "255.255"];
        std::snprintf(version, sizeof version, "%u.%u", record.protocolVersionMajor,
                      record.protocolVersionMinor);
        texts[2] = version;
    } else {
        texts[2] = kNotAvailableText;
    }
    texts[3] = AddressText(record.dns1Valid, record.dns1);
    texts[4] = AddressText(record.dns2Valid, record.dns2);
    return texts;
}
