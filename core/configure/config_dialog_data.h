// The values of the configuration dialog that are not widgets: what the configure sequence puts in
// before the modal run and takes out after it, and what the data exchange moves to and from the
// controls. Plain data without a toolkit, so every rule that reads or writes it is testable without a
// window. The dialog class derives from it; the configure sequence owns the one instance per run.
#pragma once

#include <vorn/vorn.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The edit boxes accept as many characters as a text field of the records can hold with its NUL.
inline constexpr std::size_t kMaxTextLength = VORN_TEXT_SIZE - 1;

using ConfigText = std::array<char, VORN_TEXT_SIZE>;

struct ConfigDialogData {
    // Radio indices of the DHCP group; kDhcpNone checks neither button.
    static constexpr int kDhcpNone = -1;
    static constexpr int kDhcpOn = 0;
    static constexpr int kDhcpOff = 1;

    int hasPassword = 0;
    ConfigText newPasswordText{};
    ConfigText passwordText{};
    ConfigText hostNameText{};
    std::uint32_t subnetMaskValue = 0;
    std::uint32_t ipValue = 0;
    std::uint32_t gatewayValue = 0;
    std::uint32_t dns1Value = 0;
    std::uint32_t dns2Value = 0;
    // The known flags of the addresses: 1 when the module reported the address and, at closing, also
    // when a value was typed into its empty field; only those addresses are sent.
    std::uint8_t hostNameKnown = 0;
    std::uint8_t subnetMaskKnown = 0;
    std::uint8_t ipKnown = 0;
    std::uint8_t gatewayKnown = 0;
    std::uint8_t dns1Known = 0;
    std::uint8_t dns2Known = 0;
    std::string caption;
    std::string newPasswordEntry;
    std::string passwordEntry;
    int dhcpChoice = kDhcpNone;
    int changePasswordChecked = 0;
    std::string hostNameEntry;
    // The new password typed a second time; it must match newPasswordEntry.
    std::string confirmNewPasswordEntry;
    // 1: a number of the IP address or gateway control was left blank at "Set" (it reads as 0).
    std::uint8_t ipBlank = 0;
    std::uint8_t gatewayBlank = 0;
};

// The text part of closing: each entry into its text, cut to kMaxTextLength, NUL-terminated.
void CopyEntriesToTexts(ConfigDialogData& data);

// Overwrites the passwords, entries and texts alike, the confirmation of the new one included.
void WipePasswords(ConfigDialogData& data);

// The user's edits of a dialog whose request went out, kept so that the dialog can open with them
// again when the module refuses the password: everything but that password, which is left empty. The
// new password and its confirmation are wiped when the edits go; neither copied nor moved, so no other
// copy of them is left behind.
class KeptEdits {
public:
    explicit KeptEdits(const ConfigDialogData& edits);
    ~KeptEdits();
    KeptEdits(const KeptEdits&) = delete;
    KeptEdits& operator=(const KeptEdits&) = delete;

    [[nodiscard]] const ConfigDialogData& Data() const { return data; }

private:
    ConfigDialogData data;
};
