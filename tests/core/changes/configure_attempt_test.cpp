/*
 * Follows an attempt to configure a module into the log. SentChanges compares the module as found
 * with the settings sent, ConfigureAttemptRecord puts the result into a record, WatchedOutcome
 * gives the outcome for the way the watch ended, and WindowChangeLog adds the present time and
 * appends the line. Module and Unedited describe the same settings, so a row built on both shows
 * nothing but its edit.
 */
#include "core/changes/configure_attempt.h"

#include "core/changes/change_line.h"
#include "core/changes/change_log_read.h"
#include "core/changes/window_change_log.h"

#include "tests/support/module_records.h"
#include "tests/support/temp_directory.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;

constexpr MacAddress kMac{0x00, 0x30, 0x11, 0xAA, 0xBB, 0x0C};

// A module as the dialog finds it: addresses, DHCP off, a host name.
VORN_ModuleScanResponseType Module() {
    // No DNS server is set, so one that is sent later counts as a change from "nothing".
    return RecordBuilder()
        .Mac(kMac)
        .Ip(Address(198, 51, 100, 20))
        .SubnetMask(Address(255, 255, 255, 0))
        .Gateway(Address(198, 51, 100, 1))
        .Dhcp(0)
        .HostName("plc_10")
        .Build();
}

// What the dialog sends for Module() when nothing is edited.
SentSettings Unedited() {
    // Must agree with Module() value for value, or each row built on the pair would gain a change.
    // The fields not set here keep their defaults, which bring no change either, as the
    // NothingEdited row shows.
    SentSettings sent;
    sent.ip = Address(198, 51, 100, 20);
    sent.subnetMask = Address(255, 255, 255, 0);
    sent.gateway = Address(198, 51, 100, 1);
    sent.dhcp = 0;
    sent.hostName = "plc_10";
    return sent;
}

struct ChangesCase {
    const char* name;
    VORN_ModuleScanResponseType before;
    SentSettings sent;
    // Old and new values are kept as words: addresses with dots, DHCP as On or Off, host names in
    // quotes, and a bare "nothing" for what the module does not report.
    std::vector<ChangedSetting> changes;
    friend void PrintTo(const ChangesCase& row, std::ostream* out) { *out << row.name; }
};

// Edits its own copy and returns it, so a row can be written as one expression. The parameter is a
// plain function pointer, so a lambda passed here must not capture anything.
SentSettings With(SentSettings sent, void (*edit)(SentSettings&)) {
    edit(sent);
    return sent;
}

class SentChangesTest : public testing::TestWithParam<ChangesCase> {};

TEST_P(SentChangesTest, AreTheSettingsWhoseWordsDiffer) {
    EXPECT_EQ(SentChanges(GetParam().before, GetParam().sent), GetParam().changes);
}

// What counts is whether the words differ in meaning for the module: DHCP 0 sent to a module that
// reports none is no change, while 1 gives "nothing" to "On". An emptied host name is written as a
// pair of quotes and so stays distinct from "nothing".
INSTANTIATE_TEST_SUITE_P(
    Cases, SentChangesTest,
    testing::ValuesIn(std::vector<ChangesCase>{
        {"NothingEdited", Module(), Unedited(), {}},
        {"NewAddressAndHostName",
         Module(),
         With(Unedited(),
              [](SentSettings& s) {
                  s.ip = Address(198, 51, 100, 31);
                  s.hostName = "line3_1";
              }),
         {{ConfigField::IpAddress, "198.51.100.20", "198.51.100.31"},
          {ConfigField::HostName, "\"plc_10\"", "\"line3_1\""}}},
        // In the order of the compared fields, whatever order they were edited in.
        {"DhcpOnAndADnsServer",
         Module(),
         With(Unedited(),
              [](SentSettings& s) {
                  s.dhcp = 1;
                  s.dns1 = Address(198, 51, 100, 53);
              }),
         {{ConfigField::PrimaryDns, "nothing", "198.51.100.53"}, {ConfigField::Dhcp, "Off", "On"}}},
        {"HostNameEmptied",
         Module(),
         With(Unedited(), [](SentSettings& s) { s.hostName.clear(); }),
         {{ConfigField::HostName, "\"plc_10\"", "\"\""}}},
        // What a request always carries is no change to a module that reports neither.
        {"UnsetItemsToAModuleWithoutThem",
         RecordBuilder().Mac(kMac).Ip(Address(198, 51, 100, 20)).Build(),
         With(SentSettings{}, [](SentSettings& s) { s.dhcp = 0; }),
         {}},
        {"DhcpOnForAModuleWithoutDhcp",
         RecordBuilder().Mac(kMac).Build(),
         With(SentSettings{}, [](SentSettings& s) { s.dhcp = 1; }),
         {{ConfigField::Dhcp, "nothing", "On"}}},
        {"HostNameForAModuleWithoutOne",
         RecordBuilder().Mac(kMac).Build(),
         With(SentSettings{},
              [](SentSettings& s) {
                  // DHCP off is no change for a module that does not report it, so the host name
                  // stands alone in the expected list.
                  s.dhcp = 0;
                  s.hostName = "a";
              }),
         {{ConfigField::HostName, "nothing", "\"a\""}}},
        // An address left out of the request keeps the module's value, whatever that is.
        {"AddressesLeftOut",
         Module(),
         With(Unedited(),
              [](SentSettings& s) {
                  // With all bits set the address is left out of the request, so it is not held
                  // against the module's 198.51.100.20.
                  s.ip = 0xFFFFFFFF;
                  s.gateway = 0xFFFFFFFF;
              }),
         {}},
        // A new password is never a setting with words.
        {"NewPasswordOnly", Module(), With(Unedited(), [](SentSettings& s) { s.newPassword = true; }), {}},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// The new password is no more than a flag here, and it comes out as "password changed" after the
// listed settings.
TEST(ConfigureAttemptRecordTest, IsTheLineOfTheModuleWithAPasswordOnlyAsChanged) {
    SentSettings sent = Unedited();
    sent.ip = Address(198, 51, 100, 31);
    sent.newPassword = true;
    const sys_seconds time = sys_days{year{2026} / 12 / 19} + hours{16} + minutes{47} + seconds{33};
    EXPECT_EQ(FormatChangeLine(ConfigureAttemptRecord(kLansetProgram, time, Module(), sent,
                                                      ConfigureOutcome::InvalidPassword)),
              "2026-12-19T16:47:33Z,lanset,00-30-11-AA-BB-0C,"
              "IP address: 198.51.100.20 -> 198.51.100.31; password changed,invalid password\n");
}

struct WatchCase {
    WatchOutcome::Kind kind;
    ConfigureOutcome outcome;
};

// NotVerified and NoAnswerAgain both become Unverified, so the log's word does not tell which of
// the two it was.
TEST(WatchedOutcomeTest, EveryEndOfTheWatchHasTheLogsWord) {
    const std::vector<WatchCase> cases{
        {WatchOutcome::Kind::Confirmed, ConfigureOutcome::Confirmed},
        {WatchOutcome::Kind::Differs, ConfigureOutcome::Differs},
        {WatchOutcome::Kind::NotVerified, ConfigureOutcome::Unverified},
        {WatchOutcome::Kind::NoReply, ConfigureOutcome::NoAnswer},
        {WatchOutcome::Kind::NoAnswerAgain, ConfigureOutcome::Unverified},
    };
    for (const WatchCase& row : cases) {
        EXPECT_EQ(WatchedOutcome(row.kind), row.outcome) << ConfigureOutcomeWord(row.outcome);
    }
}

TEST(WindowChangeLogTest, AppendsLansetsLinesAtThisMoment) {
    const TempDirectory folder;
    const std::filesystem::path file = folder.Path() / "lanset" / "changes.csv";
    WindowChangeLog log({file, {}});
    // Rounded down to whole seconds, as the log keeps them. Otherwise a start at 33.7 seconds
    // would lie after a line logged as 33, and the check would fail though the line is right.
    const sys_seconds before = floor<seconds>(system_clock::now());
    EXPECT_EQ(log.Append(Module(), Unedited(), ConfigureOutcome::Confirmed), std::nullopt);
    const sys_seconds after = floor<seconds>(system_clock::now());

    const ChangeLogRead read = ReadChangeLog(folder.Read("lanset/changes.csv"));
    // front() on an empty vector is undefined, so the test must stop here if no record was read.
    ASSERT_EQ(read.changes.size(), 1U);
    EXPECT_EQ(read.errors, std::vector<std::string>{});
    const LoggedChange& line = read.changes.front();
    EXPECT_GE(line.time, before);
    EXPECT_LE(line.time, after);
    EXPECT_EQ(line.program, "lanset");
    EXPECT_EQ(line.mac, "00-30-11-AA-BB-0C");
    EXPECT_EQ(line.outcome, "confirmed");
}

TEST(WindowChangeLogTest, TellsTheFirstFailureOnceAndKeepsTrying) {
    const TempDirectory folder;
    // A file where the log's folder should be.
    const std::filesystem::path blocker = folder.Write("lanset", "not a folder");
    // The path leads through a file, so no folder can be made and each append below fails.
    WindowChangeLog log({blocker / "changes.csv", {}});
    const std::optional<std::string> first = log.Append(Module(), Unedited(), ConfigureOutcome::Confirmed);
    ASSERT_TRUE(first.has_value());
    // Only the beginning is compared, as the rest is the system's own reason.
    EXPECT_TRUE(first->starts_with(
        "The change log could not be written: " + PathText(blocker / "changes.csv") + ": "))
        << *first;
    // These appends fail too and still give nullopt. From this class nullopt means that there is
    // nothing to tell, not that the line was written.
    EXPECT_EQ(log.Append(Module(), Unedited(), ConfigureOutcome::Differs), std::nullopt);
    EXPECT_EQ(log.Append(Module(), Unedited(), ConfigureOutcome::Differs), std::nullopt);
}

// The same opening words as for a failed write, followed by the location's reason with no path
// between them.
TEST(WindowChangeLogTest, SaysWhyThereIsNoFile) {
    WindowChangeLog log({std::nullopt, "neither XDG_STATE_HOME nor HOME names an absolute folder"});
    EXPECT_EQ(
        log.Append(Module(), Unedited(), ConfigureOutcome::Confirmed),
        "The change log could not be written: neither XDG_STATE_HOME nor HOME names an absolute folder");
}

} // namespace
