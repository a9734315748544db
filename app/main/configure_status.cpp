/*
 * Keeps one text and the MAC of the module it speaks of; an outcome replaces the text only when
 * its MAC matches.
 */
#include "app/main/configure_status.h"

#include "core/configure/configure_sequence.h"
#include "core/modules/mac_text.h"

void ConfigureStatus::Sent(const MacAddress& mac) {
    latest = mac;
    text = "Configuring " + FormatMacText(mac) + "...";
}

void ConfigureStatus::NotSent(const MacAddress& mac) {
    latest = mac;
    text = ModuleNote(mac, kNotSentMessage);
}

bool ConfigureStatus::Ended(const MacAddress& mac, std::string outcome) {
    // Before the first attempt latest is empty and equals no MAC, so the outcome is refused.
    if (latest != mac) {
        return false;
    }
    text = std::move(outcome);
    return true;
}

std::string ModuleNote(const MacAddress& mac, std::string_view words) {
    return FormatMacText(mac) + ": " + std::string(words);
}
