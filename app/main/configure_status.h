#pragma once

// What the status line says about configuring: the state of the latest configure attempt alone. An
// attempt starts when the user's request goes to the engine: "Configuring 00-30-11-00-00-02..." while
// it runs, then its outcome in a few words of its box or confirmation (configure_watch.h): confirmed,
// other settings, no answer, not confirmed, "00-30-11-00-00-02: Invalid password", or at once
// "00-30-11-00-00-02: The configure request could not be sent". Each attempt replaces what was said of
// the one before; an outcome about another module than the latest attempt's changes nothing. The
// window shows the text after the list's summary; what brings an outcome about is the configure
// controller's. Pure.
#include <vorn/mac_address.h>

#include <optional>
#include <string>
#include <string_view>

class ConfigureStatus {
public:
    // The engine sent a request to this module.
    void Sent(const MacAddress& mac);
    // The engine did not send the request to this module.
    void NotSent(const MacAddress& mac);
    // An outcome about this module, in words that name it. True when it replaced the text.
    bool Ended(const MacAddress& mac, std::string outcome);

    // Empty before the first attempt.
    [[nodiscard]] const std::string& Text() const { return text; }

private:
    std::optional<MacAddress> latest;
    std::string text;
};

// Words told after the module's MAC: "00-30-11-00-00-02: Invalid password".
[[nodiscard]] std::string ModuleNote(const MacAddress& mac, std::string_view words);
