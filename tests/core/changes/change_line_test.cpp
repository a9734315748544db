/*
 * Pins the exact text of a change record as one line of the log: UTC time, program, MAC, the
 * changes joined in one field and the outcome's word, ended by a line feed. Both tests start from
 * Record, so a case states only what matters to it, and both compare the whole string. A password
 * is noted as changed but its words are left out.
 */
#include "core/changes/change_line.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;

// The small bytes 0x00 and 0x0C show that each byte is written with two digits.
constexpr MacAddress kMac{0x00, 0x30, 0x11, 0xAA, 0xBB, 0x0C};

// Fills in a fixed time, program, MAC and the outcome Confirmed. The list is taken by value and
// moved on, so the vector built from a row's braces is not copied a second time.
ChangeRecord Record(std::vector<ChangedSetting> changes, bool passwordChanged = false) {
    ChangeRecord record;
    record.time = sys_days{year{2026} / 12 / 19} + hours{16} + minutes{47} + seconds{33};
    record.program = "vornctl";
    record.mac = kMac;
    record.changes = std::move(changes);
    record.passwordChanged = passwordChanged;
    record.outcome = ConfigureOutcome::Confirmed;
    return record;
}

struct LineCase {
    const char* name;
    ChangeRecord record;
    std::string line;
    friend void PrintTo(const LineCase& row, std::ostream* out) { *out << row.name; }
};

class ChangesLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(ChangesLineTest, IsOneCsvLine) {
    EXPECT_EQ(FormatChangeLine(GetParam().record), GetParam().line);
}

// A field is quoted only where it needs it: a comma or a quote puts the whole field in quotes, and
// each inner quote is doubled. Line breaks leave as \x0A and \x0D, so that name needs no quotes.
// In the last row both password entries drop out of the list, and the flag adds a single note at
// the end, after the host name, although NewPassword stood first.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangesLineTest,
    testing::ValuesIn(std::vector<LineCase>{
        {"OneAddress", Record({{ConfigField::IpAddress, "198.51.100.20", "198.51.100.31"}}),
         "2026-12-19T16:47:33Z,vornctl,00-30-11-AA-BB-0C,IP address: 198.51.100.20 -> "
         "198.51.100.31,confirmed\n"},
        {"SeveralFieldsInOneCell",
         Record({{ConfigField::IpAddress, "198.51.100.20", "198.51.100.31"},
                 {ConfigField::Dhcp, "nothing", "Off"}}),
         "2026-12-19T16:47:33Z,vornctl,00-30-11-AA-BB-0C,"
         "IP address: 198.51.100.20 -> 198.51.100.31; DHCP: nothing -> Off,confirmed\n"},
        // The host name's own quotes, as the setting's words have them, are doubled inside the field's.
        {"HostNameWithQuotes", Record({{ConfigField::HostName, "\"a\"", "\"b\""}}),
         "2026-12-19T16:47:33Z,vornctl,00-30-11-AA-BB-0C,\"Host name: \"\"a\"\" -> \"\"b\"\"\",confirmed\n"},
        {"HostNameWithComma", Record({{ConfigField::HostName, "plc,1", "plc_2"}}),
         "2026-12-19T16:47:33Z,vornctl,00-30-11-AA-BB-0C,\"Host name: plc,1 -> plc_2\",confirmed\n"},
        // A line break or another control character in a host name never breaks the record's line.
        {"HostNameWithLineBreaks", Record({{ConfigField::HostName, "a\nb", "c\r\n\x1B"}}),
         "2026-12-19T16:47:33Z,vornctl,00-30-11-AA-BB-0C,Host name: a\\x0Ab -> c\\x0D\\x0A\\x1B,confirmed\n"},
        {"PasswordOnly", Record({}, true),
         "2026-12-19T16:47:33Z,vornctl,00-30-11-AA-BB-0C,password changed,confirmed\n"},
        // A password's words never reach the log, whoever puts them into the record, and the change is
        // said once.
        {"PasswordWordsNever",
         Record({{ConfigField::NewPassword, "old:secret", "new:secret"},
                 {ConfigField::HostName, "\"a\"", "\"b\""},
                 {ConfigField::Password, "hush", "hush"}},
                true),
         "2026-12-19T16:47:33Z,vornctl,00-30-11-AA-BB-0C,"
         "\"Host name: \"\"a\"\" -> \"\"b\"\"; password changed\",confirmed\n"},
    }),
    [](const auto& info) { return std::string(info.param.name); });

struct OutcomeCase {
    ConfigureOutcome outcome;
    const char* word;
};

// The table is written by hand, so an outcome added to ConfigureOutcome stays untested until it
// gets a row here.
TEST(ChangesOutcomeTest, EveryOutcomeHasItsOwnWord) {
    const std::vector<OutcomeCase> cases{
        {ConfigureOutcome::Confirmed, "confirmed"}, {ConfigureOutcome::Unchanged, "unchanged"},
        {ConfigureOutcome::Differs, "differs"},     {ConfigureOutcome::Unverified, "unverified"},
        {ConfigureOutcome::NoAnswer, "no answer"},  {ConfigureOutcome::InvalidPassword, "invalid password"},
        {ConfigureOutcome::NotSent, "not sent"},    {ConfigureOutcome::Failed, "failed"},
    };
    for (const OutcomeCase& row : cases) {
        // The password flag gives the changes field something to say while the list is empty.
        // Record sets Confirmed, so the row's outcome has to be put in after it.
        ChangeRecord record = Record({}, true);
        record.outcome = row.outcome;
        // The word is made a std::string because two char pointers cannot be joined with a plus.
        EXPECT_EQ(FormatChangeLine(record),
                  "2026-12-19T16:47:33Z,vornctl,00-30-11-AA-BB-0C,password changed," + std::string(row.word) +
                      "\n");
    }
}

} // namespace
