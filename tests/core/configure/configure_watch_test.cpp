/*
 * Drives a ConfigureWatch through scripted events on a made-up clock, so that timeouts of many
 * seconds are tested without waiting. For each row of the table RunWatch starts a watch, fires its
 * timer at the times it asks for, feeds in the events and gathers the scans and the outcome in a
 * Seen, which the test compares with the row. The other tests hold the short status line against
 * the long text, start a watch twice and call one that was never started.
 */
#include "core/configure/configure_watch.h"

#include "core/modules/mac_text.h"
#include "tests/core/configure/module_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Clock = ConfigureWatch::Clock;
using namespace std::chrono_literals;

// The times in the tables count from here. The watch is handed its times by the caller, so a fixed
// point will do.
const Clock::time_point kSent = Clock::time_point() + 100s;

// DHCP is off here and in MovedTo, so the DHCP setting itself gives no difference and the rows can
// test the address.
VORN_ModuleScanResponseType Before() {
    VORN_ModuleScanResponseType record = FullRecord();
    record.dhcp = 0;
    return record;
}

// All but the address is what Before reports, so an answer from AnswerAt with the same address
// matches the request in full.
SentSettings MovedTo(std::uint32_t ip) {
    const VORN_ModuleScanResponseType before = Before();
    SentSettings sent;
    sent.ip = ip;
    sent.subnetMask = before.subnetMask;
    sent.gateway = before.gateway;
    sent.dns1 = before.dns1;
    sent.dns2 = before.dns2;
    sent.dhcp = 0;
    sent.hostName = "node1";
    return sent;
}

constexpr std::uint32_t kNewIp = 0xC0A8004D; // 192.168.0.77

VORN_ModuleScanResponseType AnswerAt(std::uint32_t ip) {
    VORN_ModuleScanResponseType record = Before();
    record.ip = ip;
    return record;
}

// The module at its new address that no longer reports its host name.
VORN_ModuleScanResponseType NamelessAt(std::uint32_t ip) {
    VORN_ModuleScanResponseType record = AnswerAt(ip);
    // Only the flag is cleared; the name's bytes stay in the record and must not be taken as
    // reported.
    record.hostNameValid = 0;
    return record;
}

// Has the very address that was sent and differs only in the last MAC byte, 0xCD for 0xCC. A watch
// that matched answers by address would wrongly take it for a confirmation.
VORN_ModuleScanResponseType OtherModule() {
    VORN_ModuleScanResponseType record = AnswerAt(kNewIp);
    record.mac[5] = 0xCD;
    return record;
}

// What the main window sees of one watch: the outcome's text (or nothing) and the scans it was asked
// to send by the timer, with the time each happened at, in milliseconds after the request was sent.
struct Seen {
    std::vector<long> scans;
    std::optional<std::string> outcome;
    // Stays -1 when the watch ends without an outcome.
    long outcomeAt = -1;
};

// One event of a watch's life: at `at` ms, a "Reconfigured:", an "Invalid Password:" or an answer.
struct Event {
    enum class Kind { Reconfigured, InvalidPassword, Answer };
    long at;
    Kind kind;
    // Has a meaning only for Kind::Answer; At leaves it zeroed.
    VORN_ModuleScanResponseType answer{};
};

Event At(long ms, Event::Kind kind) {
    return {ms, kind, {}};
}

Event AnswerEvent(long ms, const VORN_ModuleScanResponseType& record) {
    return {ms, Event::Kind::Answer, record};
}

// Runs the events; between them the timer fires whenever the watch says something is due, as the
// window's single-shot timer does.
Seen RunWatch(const std::vector<Event>& events) {
    ConfigureWatch watch;
    Seen seen;
    watch.Start(MacOf(Before()), MovedTo(kNewIp), Before(), kSent);
    const auto ms = [](Clock::time_point t) {
        return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(t - kSent).count());
    };
    // A watch may give one outcome at most, so a second one fails the test and shows its text.
    const auto take = [&](std::optional<WatchOutcome> outcome, Clock::time_point now) {
        if (outcome) {
            EXPECT_FALSE(seen.outcome) << "a second outcome: " << WatchOutcomeText(*outcome);
            seen.outcome = WatchOutcomeText(*outcome);
            seen.outcomeAt = ms(now);
        }
    };
    // Steps from one due time to the next and passes the timer that time, not the time of the
    // coming event, so scans are logged when they were due. With a reply at 40 and an answer at
    // 3100 it fires at 1040, 2040 and 3040 and stops at 4040. A timer due at the same moment as an
    // event fires before it.
    const auto fireUntil = [&](Clock::time_point until) {
        while (const std::optional<Clock::time_point> due = watch.NextDue()) {
            if (*due > until) {
                break;
            }
            const ConfigureWatch::TimerStep step = watch.OnTimer(*due);
            if (step.scan) {
                seen.scans.push_back(ms(*due));
            }
            take(step.outcome, *due);
        }
    };
    for (const Event& event : events) {
        const Clock::time_point now = kSent + std::chrono::milliseconds(event.at);
        fireUntil(now);
        switch (event.kind) {
        case Event::Kind::Reconfigured:
            watch.OnReconfigured(now);
            break;
        case Event::Kind::InvalidPassword:
            // The watch has no call of its own for a wrong password: its owner stops it, and no
            // outcome follows.
            watch.Stop();
            break;
        case Event::Kind::Answer:
            take(watch.OnAnswer(event.answer), now);
            break;
        }
    }
    // Runs on well past the last deadline in the table, 10040 ms, so that a timeout still to come
    // shows up and the watch is idle at the end.
    fireUntil(kSent + 60s);
    EXPECT_FALSE(watch.IsWatching());
    return seen;
}

struct WatchCase {
    const char* name;
    std::vector<Event> events;
    std::vector<long> scans;
    std::optional<std::string> outcome;
    long outcomeAt;
    // Makes GoogleTest print a failing row by its name rather than its raw bytes.
    friend void PrintTo(const WatchCase& row, std::ostream* out) { *out << row.name; }
};

using Kind = Event::Kind;

// The reply is due within 5000 ms of the request. After a reply the watch asks for a scan each
// second and gives up after ten: a reply at 40 gives scans from 1040 to 9040 and the end at 10040,
// with no scan at that last moment. A reply at 4999 still counts, and an answer at 5200 comes
// before the first scan. An answer that arrives before the reply may still carry the old settings,
// so it decides nothing.
const WatchCase kWatchCases[] = {
    {"ConfirmedByTheFirstAnswer",
     {At(40, Kind::Reconfigured), AnswerEvent(60, AnswerAt(kNewIp))},
     {},
     "00-30-11-AA-BB-CC: new settings confirmed",
     60},
    {"ModuleThatKeptItsAddress",
     {At(40, Kind::Reconfigured), AnswerEvent(60, AnswerAt(0xC0A80014))},
     {},
     "00-30-11-AA-BB-CC reports other settings than it was sent:\n"
     "IP address: sent 192.168.0.77, module reports 192.168.0.20",
     60},
    {"ModuleThatDoesNotReportAValueSent",
     {At(40, Kind::Reconfigured), AnswerEvent(60, NamelessAt(kNewIp))},
     {},
     "00-30-11-AA-BB-CC: the new settings are not verified:\n"
     "Host name: sent \"node1\", the module does not report it",
     60},
    {"ModuleThatDiffersAndDoesNotReportAValue",
     {At(40, Kind::Reconfigured), AnswerEvent(60, NamelessAt(0xC0A80014))},
     {},
     "00-30-11-AA-BB-CC reports other settings than it was sent:\n"
     "IP address: sent 192.168.0.77, module reports 192.168.0.20\n"
     "Host name: sent \"node1\", the module does not report it",
     60},
    {"OtherModulesAnswersDecideNothing",
     {At(40, Kind::Reconfigured), AnswerEvent(60, OtherModule()), AnswerEvent(900, AnswerAt(kNewIp))},
     {},
     "00-30-11-AA-BB-CC: new settings confirmed",
     900},
    {"ModuleThatRestartsForThreeSeconds",
     {At(40, Kind::Reconfigured), AnswerEvent(3100, AnswerAt(kNewIp))},
     {1040, 2040, 3040},
     "00-30-11-AA-BB-CC: new settings confirmed",
     3100},
    {"NoReplyWithinFiveSeconds",
     {},
     {},
     "No answer from 00-30-11-AA-BB-CC: the settings may not have been applied",
     5000},
    {"ReplyJustBeforeTheFiveSecondsEnd",
     {At(4999, Kind::Reconfigured), AnswerEvent(5200, AnswerAt(kNewIp))},
     {},
     "00-30-11-AA-BB-CC: new settings confirmed",
     5200},
    {"AnswersBeforeTheReplyAreOldNews",
     {AnswerEvent(20, AnswerAt(0xC0A80014)), At(40, Kind::Reconfigured), AnswerEvent(80, AnswerAt(kNewIp))},
     {},
     "00-30-11-AA-BB-CC: new settings confirmed",
     80},
    {"NoAnswerAgainWithinTenSeconds",
     {At(40, Kind::Reconfigured)},
     {1040, 2040, 3040, 4040, 5040, 6040, 7040, 8040, 9040},
     "00-30-11-AA-BB-CC said it was reconfigured but did not answer again within 10 s: the new settings "
     "are not confirmed",
     10040},
    {"InvalidPasswordEndsTheWatchSilently",
     {At(40, Kind::InvalidPassword), At(50, Kind::Reconfigured), AnswerEvent(60, AnswerAt(0xC0A80014))},
     {},
     std::nullopt,
     -1},
};

class ConfigureWatchCase : public testing::TestWithParam<WatchCase> {};

TEST_P(ConfigureWatchCase, ScansAndOutcome) {
    const WatchCase& row = GetParam();
    const Seen seen = RunWatch(row.events);
    EXPECT_EQ(seen.scans, row.scans);
    EXPECT_EQ(seen.outcome, row.outcome);
    EXPECT_EQ(seen.outcomeAt, row.outcomeAt);
}

INSTANTIATE_TEST_SUITE_P(Watch, ConfigureWatchCase, testing::ValuesIn(kWatchCases),
                         [](const testing::TestParamInfo<WatchCase>& info) { return info.param.name; });

struct LineCase {
    const char* name;
    WatchOutcome::Kind kind;
    std::string line;
};

class WatchOutcomeLineTest : public testing::TestWithParam<LineCase> {};

// Short enough for the status line, in the words of the box.
TEST_P(WatchOutcomeLineTest, SaysTheOutcomeInAFewWordsOfItsText) {
    // The difference is filled in for every kind, yet the expected lines hold none of its values.
    const WatchOutcome outcome{
        .kind = GetParam().kind,
        .mac = MacOf(Before()),
        .differences = {{ConfigField::IpAddress, "192.168.0.77", "192.168.0.20"}},
    };
    EXPECT_EQ(WatchOutcomeLine(outcome), GetParam().line);
    // Looks for the part behind the colon, because the long text may have other words between the
    // MAC and that part. A line without a colon is looked up whole: find gives npos, and adding 1
    // wraps it to 0.
    EXPECT_NE(WatchOutcomeText(outcome).find(GetParam().line.substr(GetParam().line.find(':') + 1)),
              std::string::npos)
        << WatchOutcomeText(outcome);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WatchOutcomeLineTest,
    testing::Values(LineCase{"Confirmed", WatchOutcome::Kind::Confirmed,
                             "00-30-11-AA-BB-CC: new settings confirmed"},
                    LineCase{"Differs", WatchOutcome::Kind::Differs,
                             "00-30-11-AA-BB-CC reports other settings than it was sent"},
                    LineCase{"NoReply", WatchOutcome::Kind::NoReply, "No answer from 00-30-11-AA-BB-CC"},
                    LineCase{"NoAnswerAgain", WatchOutcome::Kind::NoAnswerAgain,
                             "00-30-11-AA-BB-CC: the new settings are not confirmed"}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// The second Start comes at 3 s, so its reply is due at 8 s; 5 s would mean that the first
// deadline survived. An answer from the first module, which has the address sent to it, must no
// longer yield an outcome.
TEST(ConfigureWatchTest, NewRequestReplacesTheWatchBefore) {
    ConfigureWatch watch;
    watch.Start(MacOf(OtherModule()), MovedTo(kNewIp), OtherModule(), kSent);
    watch.Start(MacOf(Before()), MovedTo(kNewIp), Before(), kSent + 3s);
    EXPECT_EQ(watch.NextDue(), kSent + 8s);
    watch.OnReconfigured(kSent + 4s);
    EXPECT_FALSE(watch.OnAnswer(OtherModule()));
    const std::optional<WatchOutcome> outcome = watch.OnAnswer(AnswerAt(kNewIp));
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->mac, MacOf(Before()));
    EXPECT_EQ(outcome->kind, WatchOutcome::Kind::Confirmed);
}

// The window may get replies and answers while no request is pending, so each call on an idle
// watch must come back with nothing.
TEST(ConfigureWatchTest, IdleWatchHasNothingDue) {
    ConfigureWatch watch;
    EXPECT_FALSE(watch.NextDue());
    const ConfigureWatch::TimerStep step = watch.OnTimer(kSent);
    EXPECT_FALSE(step.scan);
    EXPECT_FALSE(step.outcome);
    watch.OnReconfigured(kSent);
    EXPECT_FALSE(watch.OnAnswer(AnswerAt(kNewIp)));
}

} // namespace
