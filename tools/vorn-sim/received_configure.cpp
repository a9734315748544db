/*
 * Turns the text of a configure request into a ConfigureRequest or a reason for refusing it. After
 * the head and the MAC, a loop matches an item head, finds where its value ends, checks and stores
 * the value, and goes on behind the closing ";". The first fault ends the parse, so a caller gets
 * either a complete request or none. The field of an item that was not given stays without a
 * value.
 */
#include "tools/vorn-sim/received_configure.h"

#include "tools/vorn-sim/sim_module.h"

#include <array>

namespace vornsim {

namespace {

constexpr std::string_view kHead = "Configure: ";

enum class Item { Password, NewPassword, Ip, SubnetMask, Gateway, Dhcp, HostName, Dns1, Dns2 };

// Whether the module keeps a text it is given, or only compares it with its own.
enum class TextUse { Compared, Kept };

struct ItemHead {
    Item item;
    std::string_view head;
};

// No head is a prefix of another, so the order of the rows does not affect matching.
// ParseConfigureRequest sizes its seen array by this table and indexes it by Item, so each Item
// needs exactly one row.
constexpr std::array kItemHeads{
    ItemHead{Item::Password, "Password: "},
    ItemHead{Item::NewPassword, "New Password = "},
    ItemHead{Item::Ip, "IP = "},
    ItemHead{Item::SubnetMask, "SN = "},
    ItemHead{Item::Gateway, "GW = "},
    ItemHead{Item::Dhcp, "DHCP = "},
    ItemHead{Item::HostName, "HN = "},
    ItemHead{Item::Dns1, "DNS1 = "},
    ItemHead{Item::Dns2, "DNS2 = "},
};

// The offset must not exceed text.size(), or substr throws; both callers check this first.
const ItemHead* HeadAt(std::string_view text, std::size_t at) {
    const std::string_view rest = text.substr(at);
    for (const ItemHead& head : kItemHeads) {
        if (rest.starts_with(head.head)) {
            return &head;
        }
    }
    return nullptr;
}

ConfigureParse Malformed(std::string error) {
    return {std::nullopt, std::move(error)};
}

// Stores one item's value; an empty result means it was taken.
std::string TakeValue(ConfigureRequest& request, Item item, std::string_view value) {
    // A value that does not parse leaves the field empty as well as giving an error.
    const auto address = [&](std::optional<std::uint32_t>& field) -> std::string {
        field = ParseAddress(value);
        return field ? "" : "not an address";
    };
    // An empty value is accepted and stored as an empty text, which differs from an item that was
    // not given.
    const auto text = [&](std::optional<std::string>& field, TextUse use) -> std::string {
        if (value.size() > kMaxTextLength) {
            return "a text longer than 127 characters";
        }
        // A module given such a text could no longer be played (see ModuleProblem).
        if (use == TextUse::Kept && HasControlCharacter(value)) {
            return "a control character in a text the module keeps";
        }
        field = std::string(value);
        return {};
    };
    switch (item) {
    case Item::Password:
        return text(request.password, TextUse::Compared);
    case Item::NewPassword:
        return text(request.newPassword, TextUse::Kept);
    case Item::HostName:
        return text(request.hostName, TextUse::Kept);
    case Item::Ip:
        return address(request.ip);
    case Item::SubnetMask:
        return address(request.subnetMask);
    case Item::Gateway:
        return address(request.gateway);
    case Item::Dns1:
        return address(request.dns1);
    case Item::Dns2:
        return address(request.dns2);
    case Item::Dhcp:
        // Only these exact spellings count: "on" is refused here, although a scan answer writes it
        // in lower case.
        if (value == "ON" || value == "OFF") {
            request.dhcp = value == "ON";
            return {};
        }
        return "DHCP neither ON nor OFF";
    }
    return "unknown item";
}

} // namespace

bool IsConfigureRequest(std::string_view text) {
    // Leaves out the head's final blank, so "Configure:x" counts as a configure request and
    // ParseConfigureRequest then refuses it with a reason.
    return text.starts_with(kHead.substr(0, kHead.size() - 1));
}

std::size_t PasswordValueEnd(std::string_view text, std::size_t valueStart) {
    for (std::size_t at = text.find(';', valueStart); at != std::string_view::npos;
         at = text.find(';', at + 1)) {
        if (at + 1 == text.size() || HeadAt(text, at + 1) != nullptr) {
            return at;
        }
    }
    return text.size();
}

ConfigureParse ParseConfigureRequest(std::string_view text) {
    if (!text.starts_with(kHead)) {
        return Malformed("no \"Configure: \" head");
    }
    constexpr std::size_t kMacLength = 17;
    // The head takes offsets 0 to 10 and the MAC 11 to 27, so its ";" must stand at 28. The head
    // check above keeps substr in range when the text is shorter.
    const std::optional<MacAddress> mac = ParseMac(text.substr(kHead.size(), kMacLength));
    std::size_t at = kHead.size() + kMacLength;
    if (!mac || at >= text.size() || text[at] != ';') {
        return Malformed("no MAC address followed by \";\" after the head");
    }
    ConfigureRequest request;
    request.mac = *mac;
    std::array<bool, kItemHeads.size()> seen{};
    // A text that ends right after the MAC's ";" skips the loop and gives a valid request without
    // items.
    for (++at; at < text.size();) {
        const ItemHead* head = HeadAt(text, at);
        if (head == nullptr) {
            return Malformed("unknown item at offset " + std::to_string(at));
        }
        bool& itemSeen = seen[static_cast<std::size_t>(head->item)];
        // A repeated item is refused even when both values agree, so no value silently replaces
        // another.
        if (itemSeen) {
            return Malformed("item \"" + std::string(head->head) + "\" given twice");
        }
        itemSeen = true;
        const std::size_t valueStart = at + head->head.size();
        const bool isPassword = head->item == Item::Password || head->item == Item::NewPassword;
        const std::size_t valueEnd =
            isPassword ? PasswordValueEnd(text, valueStart) : text.find(';', valueStart);
        // A missing ";" is npos from find but text.size() from PasswordValueEnd; both are caught
        // here, before substr uses the offset.
        if (valueEnd == std::string_view::npos || valueEnd >= text.size()) {
            return Malformed("item \"" + std::string(head->head) + "\" not closed by \";\"");
        }
        if (std::string error =
                TakeValue(request, head->item, text.substr(valueStart, valueEnd - valueStart));
            !error.empty()) {
            return Malformed("item \"" + std::string(head->head) + "\": " + error);
        }
        at = valueEnd + 1;
    }
    return {std::move(request), {}};
}

} // namespace vornsim
