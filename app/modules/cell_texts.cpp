/*
 * Turns one scan record into the texts of its list row, one per column. Each field has a valid
 * flag of its own, and where that is zero the column gets the not-available text, whatever the
 * field holds.
 */
#include "cell_texts.h"

#include "mac_address.h"

#include <cstdio>
#include <cstring>

namespace {

bool Present(std::uint8_t flag) {
    return flag != 0;
}

std::string AddressText(std::uint8_t flag, std::uint32_t address) {
    return Present(flag) ? FormatDottedQuad(address) : std::string(kNotAvailableText);
}

} // namespace

std::string FormatDottedQuad(std::uint32_t address) {
    // sizeof counts the terminator too, so the longest address, 15 characters, just fits.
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
    if (Present(record.dhcpValid)) {
        // Only the value 1 reads as on; a valid field with any other value, 2 for instance, reads
        // as off.
        texts[kDhcpColumn] = record.dhcp == 1 ? kOnText : kOffText;
    } else {
        texts[kDhcpColumn] = kNotAvailableText;
    }
    if (Present(record.moduleVersionValid)) {
        char version[sizeof "255.255.65535"];
        // The minor number is padded to two digits: 1, 2 and 30 give "1.02.30".
        std::snprintf(version, sizeof version, "%u.%02u.%u", record.moduleVersionMajor,
                      record.moduleVersionMinor, record.moduleVersionBuild);
        texts[kVersionColumn] = version;
    } else {
        texts[kVersionColumn] = kNotAvailableText;
    }
    // The field holds at most 127 characters and a terminator; a record without one is read no further
    // than its field.
    texts[kTypeColumn] = Present(record.fbTypeValid)
                             ? std::string(record.fbType, strnlen(record.fbType, sizeof record.fbType))
                             : std::string(kNotAvailableText);
    texts[kMacColumn] =
        Present(record.macValid) ? FormatMacText(MacOf(record)) : std::string(kNotAvailableText);
    return texts;
}
