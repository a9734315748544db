/*
 * Follows one configured module from the sent request to a result and puts that result into words.
 * Start arms the watch, OnReconfigured moves it on to waiting for a fresh answer, and OnAnswer or
 * OnTimer finishes it through End, which returns to Idle, so a Start leads to at most one outcome.
 * The caller passes in the time, learns from NextDue when to call OnTimer, and does the scan
 * itself when a step asks for it.
 */
#include "core/configure/configure_watch.h"

#include "core/modules/mac_text.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::string_view kNotConfirmed = "the new settings are not confirmed";

} // namespace

std::string NotConfirmedLine(const MacAddress& mac) {
    return FormatMacText(mac) + ": " + std::string(kNotConfirmed);
}

std::string WatchOutcomeLine(const WatchOutcome& outcome) {
    const std::string mac = FormatMacText(outcome.mac);
    switch (outcome.kind) {
    case WatchOutcome::Kind::Confirmed:
        return mac + ": new settings confirmed";
    case WatchOutcome::Kind::Differs:
        return mac + " reports other settings than it was sent";
    case WatchOutcome::Kind::NotVerified:
        return mac + ": the new settings are not verified";
    case WatchOutcome::Kind::NoReply:
        return "No answer from " + mac;
    case WatchOutcome::Kind::NoAnswerAgain:
        return NotConfirmedLine(outcome.mac);
    }
    return {};
}

std::string WatchOutcomeText(const WatchOutcome& outcome) {
    std::string text = WatchOutcomeLine(outcome);
    switch (outcome.kind) {
    case WatchOutcome::Kind::Confirmed:
        break;
    case WatchOutcome::Kind::Differs:
    case WatchOutcome::Kind::NotVerified:
        text += ":";
        for (const SettingDifference& difference : outcome.differences) {
            text += "\n" + DescribeDifference(difference);
        }
        break;
    case WatchOutcome::Kind::NoReply:
        text += ": the settings may not have been applied";
        break;
    case WatchOutcome::Kind::NoAnswerAgain:
        // Replaces the short line instead of extending it. The cast drops fractions, so a wait of
        // 2500 ms would read as 2 s.
        text = FormatMacText(outcome.mac) + " said it was reconfigured but did not answer again within " +
               std::to_string(std::chrono::duration_cast<std::chrono::seconds>(kReadBackWait).count()) +
               " s: " + std::string(kNotConfirmed);
        break;
    }
    return text;
}

WatchOutcome::Kind ReadBackKind(std::span<const SettingDifference> differences) {
    if (differences.empty()) {
        return WatchOutcome::Kind::Confirmed;
    }
    // A single Differs entry decides the outcome; NotVerified remains for a list that holds only
    // other kinds.
    const bool reportsOther = std::ranges::any_of(differences, [](const SettingDifference& difference) {
        return difference.kind == SettingDifference::Kind::Differs;
    });
    return reportsOther ? WatchOutcome::Kind::Differs : WatchOutcome::Kind::NotVerified;
}

void ConfigureWatch::Start(const MacAddress& mac, const SentSettings& sent,
                           const VORN_ModuleScanResponseType& before, Clock::time_point now) {
    // A second Start replaces a running watch without an outcome for the earlier module. nextScan
    // may stay stale, as it is not read before OnReconfigured sets it.
    phase = Phase::AwaitingReply;
    watched = mac;
    sentSettings = sent;
    reported = before;
    deadline = now + kReplyWait;
}

void ConfigureWatch::OnReconfigured(Clock::time_point now) {
    // A repeated notice cannot push the deadline back, and a late one cannot revive a finished
    // watch.
    if (phase != Phase::AwaitingReply) {
        return;
    }
    phase = Phase::AwaitingAnswer;
    deadline = now + kReadBackWait;
    nextScan = now + kRescanInterval;
}

void ConfigureWatch::Stop() {
    phase = Phase::Idle;
}

std::optional<WatchOutcome> ConfigureWatch::OnAnswer(const VORN_ModuleScanResponseType& record) {
    // An answer heard before the reconfigured notice may still show the old settings, so it does
    // not count.
    if (phase != Phase::AwaitingAnswer || MacOf(record) != watched) {
        return std::nullopt;
    }
    // End closes the watch but keeps the stored settings, which the comparison still needs; the
    // kind given here is then overwritten.
    WatchOutcome outcome = End(WatchOutcome::Kind::Confirmed);
    outcome.differences = CompareWithSent(sentSettings, reported, record);
    outcome.kind = ReadBackKind(outcome.differences);
    return outcome;
}

ConfigureWatch::TimerStep ConfigureWatch::OnTimer(Clock::time_point now) {
    switch (phase) {
    case Phase::Idle:
        return {};
    case Phase::AwaitingReply:
        if (now >= deadline) {
            return {.outcome = End(WatchOutcome::Kind::NoReply)};
        }
        return {};
    case Phase::AwaitingAnswer:
        // Tested before the scan, so when both are due the watch ends rather than asking once
        // more.
        if (now >= deadline) {
            return {.outcome = End(WatchOutcome::Kind::NoAnswerAgain)};
        }
        if (now >= nextScan) {
            // Counted from now, so a late timer causes one scan and not a burst to catch up.
            nextScan = now + kRescanInterval;
            return {.scan = true, .outcome = std::nullopt};
        }
        return {};
    }
    return {};
}

std::optional<ConfigureWatch::Clock::time_point> ConfigureWatch::NextDue() const {
    switch (phase) {
    case Phase::Idle:
        return std::nullopt;
    case Phase::AwaitingReply:
        return deadline;
    case Phase::AwaitingAnswer:
        // With the deadline 5 s away and the next scan 2 s away, the timer is due in 2 s.
        return std::min(deadline, nextScan);
    }
    return std::nullopt;
}

WatchOutcome ConfigureWatch::End(WatchOutcome::Kind kind) {
    phase = Phase::Idle;
    return {.kind = kind, .mac = watched, .differences = {}};
}
