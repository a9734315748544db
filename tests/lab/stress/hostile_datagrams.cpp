#include "tests/lab/stress/hostile_datagrams.h"

#include <cstdio>

namespace lab {

std::string_view HostileKindName(HostileKind kind) {
    switch (kind) {
    case HostileKind::RandomBytes:
        return "random bytes";
    case HostileKind::Empty:
        return "empty";
    case HostileKind::Oversized:
        return "1501 bytes";
    case HostileKind::TextWithoutNul:
        return "text without NUL";
    case HostileKind::KeysWithoutValues:
        return "keys without values";
    case HostileKind::LongDigits:
        return "10000 digits";
    case HostileKind::DigitsThatFit:
        return "digits that fit";
    }
    return "?";
}

// A MAC that no simulated module has, beginning with first.
std::string HostileDatagrams::ForeignMac(std::uint8_t first) {
    const std::uint64_t bits = random();
    char text[24];
    std::snprintf(text, sizeof text, "%02X-%02X-%02X-%02X-%02X-%02X", static_cast<unsigned>(first),
                  static_cast<unsigned>(bits & 0xFF), static_cast<unsigned>(bits >> 8 & 0xFF),
                  static_cast<unsigned>(bits >> 16 & 0xFF), static_cast<unsigned>(bits >> 24 & 0xFF),
                  static_cast<unsigned>(bits >> 32 & 0xFF));
    return text;
}

std::string HostileDatagrams::Digits(std::size_t count) {
    std::string digits(count, '0');
    for (char& digit : digits) {
        digit = static_cast<char>('0' + random() % 10);
    }
    return digits;
}

std::string HostileDatagrams::Make(HostileKind kind) {
    switch (kind) {
    case HostileKind::RandomBytes: {
        std::string bytes(1 + random() % 1500, '\0');
        for (char& byte : bytes) {
            byte = static_cast<char>(random());
        }
        return bytes;
    }
    case HostileKind::Empty:
        return {};
    case HostileKind::Oversized: {
        std::string text = "fb type = X;mac = " + ForeignMac(kDiscardedMacByte) + ";hn = ";
        text.resize(1501, 'o');
        return text;
    }
    case HostileKind::TextWithoutNul: {
        // The host name runs to the end: longer than a text field, so the reader must cut it.
        std::string text =
            "protocol version = 1.10;mac = " + ForeignMac(kReadMacByte) + ";ip = 10.0.0.1;hn = ";
        text.resize(1500, 'n');
        return text;
    }
    case HostileKind::KeysWithoutValues:
        // The last key ends the datagram, with nothing and no NUL after it.
        return "protocol version = ;fb type = ;module version = ;mac = ;ip = ;sn = ;gw = ;dhcp = ;"
               "pswd = ;hn = ;dns1 = ;dns2 = ";
    case HostileKind::LongDigits:
        // The MAC first: an engine that read the datagram's first 1500 bytes would show it.
        return "mac = " + ForeignMac(kDiscardedMacByte) + ";protocol version = " + Digits(10000) +
               ";ip = " + Digits(10000) + ";" + std::string(1, '\0');
    case HostileKind::DigitsThatFit:
        return "module version = " + Digits(400) + "." + Digits(300) + ";mac = " + ForeignMac(kReadMacByte) +
               ";ip = " + Digits(300) + "." + Digits(300) + ";" + std::string(1, '\0');
    }
    return {};
}

} // namespace lab
