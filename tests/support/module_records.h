// Module answers for the tests, built as the engine leaves them: a record starts as an answer that
// reported nothing (every flag 0, every value all-ones bytes) and each call sets one value with its
// flag. The Set functions do the same to a record already built.
#pragma once

#include <vorn/mac_address.h>
#include <vorn/vorn.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

// The first octet lands in the top byte: Address(198, 18, 0, 5) is 0xC6120005. Each argument must
// be at most 255, as a larger one would run into the octet before it.
constexpr std::uint32_t Address(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    return a << 24 | b << 16 | c << 8 | d;
}

// Each setter returns the builder, so calls chain in any order, and a later call for the same
// value replaces the earlier one.
class RecordBuilder {
public:
    RecordBuilder() {
        // This fills the flags with ones as well, so ClearFlags has to follow before anything
        // reads the record.
        std::memset(&record, 0xFF, sizeof record);
        ClearFlags();
    }

    RecordBuilder& Ip(std::uint32_t address) {
        record.ip = address;
        record.ipValid = 1;
        return *this;
    }
    RecordBuilder& SubnetMask(std::uint32_t address) {
        record.subnetMask = address;
        record.subnetMaskValid = 1;
        return *this;
    }
    RecordBuilder& Gateway(std::uint32_t address) {
        record.gateway = address;
        record.gatewayValid = 1;
        return *this;
    }
    // Dhcp(0) is a reported state of 0, which differs from a record that reports no DHCP state:
    // there the flag is 0 and the value 0xFF.
    RecordBuilder& Dhcp(std::uint8_t state) {
        record.dhcp = state;
        record.dhcpValid = 1;
        return *this;
    }
    // One flag covers all three parts, so they are set together.
    RecordBuilder& Version(std::uint8_t major, std::uint8_t minor, std::uint16_t build) {
        record.moduleVersionMajor = major;
        record.moduleVersionMinor = minor;
        record.moduleVersionBuild = build;
        record.moduleVersionValid = 1;
        return *this;
    }
    RecordBuilder& Type(std::string_view text) {
        // The field still holds 0xFF bytes, so it is zeroed first to end a short text. A text that
        // fills the field has no zero after it, and a longer one is cut.
        std::memset(record.fbType, 0, sizeof record.fbType);
        std::memcpy(record.fbType, text.data(), std::min(text.size(), sizeof record.fbType));
        record.fbTypeValid = 1;
        return *this;
    }
    RecordBuilder& Mac(const MacAddress& mac) {
        std::memcpy(record.mac, mac.data(), mac.size());
        record.macValid = 1;
        return *this;
    }
    // The six bytes without the flag: what an answer without a MAC would carry if it had other bytes.
    RecordBuilder& MacBytesOnly(const MacAddress& mac) {
        std::memcpy(record.mac, mac.data(), mac.size());
        // Also takes the flag back when Mac was called before.
        record.macValid = 0;
        return *this;
    }

    RecordBuilder& HostName(std::string_view text) {
        std::memset(record.hostName, 0, sizeof record.hostName);
        std::memcpy(record.hostName, text.data(), std::min(text.size(), sizeof record.hostName));
        record.hostNameValid = 1;
        return *this;
    }
    RecordBuilder& PasswordEnabled(std::uint8_t state) {
        record.passwordEnabled = state;
        record.passwordEnabledValid = 1;
        return *this;
    }
    RecordBuilder& ProtocolVersion(std::uint8_t major, std::uint8_t minor) {
        record.protocolVersionMajor = major;
        record.protocolVersionMinor = minor;
        record.protocolVersionValid = 1;
        return *this;
    }
    RecordBuilder& Dns(std::uint32_t dns1, std::uint32_t dns2) {
        record.dns1 = dns1;
        record.dns1Valid = 1;
        record.dns2 = dns2;
        record.dns2Valid = 1;
        return *this;
    }

    // Returns a copy, so the builder can be changed further and build another record.
    [[nodiscard]] VORN_ModuleScanResponseType Build() const { return record; }

private:
    // A flag that the record gains needs a line here, or it keeps its all-ones bytes and reads as
    // set.
    void ClearFlags() {
        record.protocolVersionValid = 0;
        record.fbTypeValid = 0;
        record.moduleVersionValid = 0;
        record.macValid = 0;
        record.ipValid = 0;
        record.subnetMaskValid = 0;
        record.gatewayValid = 0;
        record.dhcpValid = 0;
        record.passwordEnabledValid = 0;
        record.hostNameValid = 0;
        record.dns1Valid = 0;
        record.dns2Valid = 0;
    }

    VORN_ModuleScanResponseType record;
};

// An answer that reported nothing.
inline VORN_ModuleScanResponseType EmptyRecord() {
    return RecordBuilder().Build();
}

// The builder cuts and pads the text, then the whole field is copied, so nothing of a longer
// earlier name remains: "ab" set over "module" leaves "ab" and zeros. The other values of the
// record stay as they were.
inline void SetHostName(VORN_ModuleScanResponseType& record, std::string_view text) {
    const VORN_ModuleScanResponseType named = RecordBuilder().HostName(text).Build();
    std::memcpy(record.hostName, named.hostName, sizeof record.hostName);
    record.hostNameValid = 1;
}

inline void SetPasswordEnabled(VORN_ModuleScanResponseType& record, std::uint8_t state) {
    record.passwordEnabled = state;
    record.passwordEnabledValid = 1;
}

inline void SetProtocolVersion(VORN_ModuleScanResponseType& record, std::uint8_t major, std::uint8_t minor) {
    record.protocolVersionMajor = major;
    record.protocolVersionMinor = minor;
    record.protocolVersionValid = 1;
}
