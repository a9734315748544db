// What happens to a configure request after the engine sent it, for the main window: whether the
// module answered it at all, and whether its fresh scan answer shows the settings it was sent.
//
// After the request the module has kReplyWait to say "Reconfigured:" or "Invalid Password:"; without
// either the outcome is NoReply. "Reconfigured:" starts the read-back: the window scans again at once
// (as it does for every such notice) and every kRescanInterval after, since a module may restart to
// take its new settings and answer nothing meanwhile; the module's first answer within kReadBackWait
// decides (Confirmed, Differs, or NotVerified when every value that is not confirmed is one the module
// does not report), none is NoAnswerAgain. "Invalid Password:" ends the watch without an
// outcome: the window warns and offers the dialog again. The notice names no module, so any
// "Reconfigured:" counts; one watch at a time, a new request replacing the one before.
//
// Time comes in as arguments, so the rules are testable without waiting. Pure; one thread.
#pragma once

#include "core/configure/settings_confirmation.h"

#include <vorn/mac_address.h>
#include <vorn/vorn.h>

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <vector>

inline constexpr std::chrono::milliseconds kReplyWait{5000};

struct WatchOutcome {
    enum class Kind { Confirmed, Differs, NotVerified, NoReply, NoAnswerAgain };
    Kind kind = Kind::Confirmed;
    MacAddress mac{};
    std::vector<SettingDifference> differences; // Differs and NotVerified only
};

// The outcome in a few words of its text, as short as the main window's status line wants them:
// "00-30-11-00-00-02: new settings confirmed", "00-30-11-00-00-02 reports other settings than it was
// sent", "No answer from 00-30-11-00-00-02", "00-30-11-00-00-02: the new settings are not confirmed".
[[nodiscard]] std::string WatchOutcomeLine(const WatchOutcome& outcome);
// The outcome in words: the line for Confirmed, else the text of the warning box, which for Differs
// goes on with ":" and each difference on a line of its own.
[[nodiscard]] std::string WatchOutcomeText(const WatchOutcome& outcome);
// "00-30-11-00-00-02: the new settings are not confirmed": the line of NoAnswerAgain, and of a
// read-back that could not be scanned for.
[[nodiscard]] std::string NotConfirmedLine(const MacAddress& mac);

// Differs when the module reports another value for any of the differences, NotVerified when it
// reports none of them, Confirmed when there are none.
[[nodiscard]] WatchOutcome::Kind ReadBackKind(std::span<const SettingDifference> differences);

class ConfigureWatch {
public:
    using Clock = std::chrono::steady_clock;

    // The engine sent a request built from `before`, the module's answer, with the settings `sent`.
    void Start(const MacAddress& mac, const SentSettings& sent, const VORN_ModuleScanResponseType& before,
               Clock::time_point now);

    // A module said "Reconfigured:"; the window scans again for it.
    void OnReconfigured(Clock::time_point now);
    // The watch ends without an outcome: the module refused the password, or a scan could not be sent
    // (the window says so).
    void Stop();
    // A module's scan answer, before the list takes it in.
    [[nodiscard]] std::optional<WatchOutcome> OnAnswer(const VORN_ModuleScanResponseType& record);

    struct TimerStep {
        bool scan = false; // send a scan (the list keeps its rows)
        std::optional<WatchOutcome> outcome;
    };
    // Time has passed: what is due at `now`.
    [[nodiscard]] TimerStep OnTimer(Clock::time_point now);

    // When OnTimer has something to do next; nothing while no watch runs.
    [[nodiscard]] std::optional<Clock::time_point> NextDue() const;

    [[nodiscard]] bool IsWatching() const { return phase != Phase::Idle; }

private:
    enum class Phase { Idle, AwaitingReply, AwaitingAnswer };

    [[nodiscard]] WatchOutcome End(WatchOutcome::Kind kind);

    Phase phase = Phase::Idle;
    MacAddress watched{};
    SentSettings sentSettings;
    VORN_ModuleScanResponseType reported{};
    Clock::time_point deadline{};
    Clock::time_point nextScan{};
};
