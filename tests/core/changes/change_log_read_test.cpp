#include "core/changes/change_log_read.h"

#include "core/changes/change_line.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;

const sys_seconds kTime = sys_days{year{2026} / 12 / 19} + hours{16} + minutes{47} + seconds{33};

// The CSV quoting is undone in reading, but the escape is not: the line feed in the new host name
// comes back as the four characters \x0A.
TEST(ChangesReadTest, TheLinesWrittenAreReadBackFieldForField) {
    ChangeRecord record;
    record.time = kTime;
    record.program = "vornctl";
    record.mac = {0x00, 0x30, 0x11, 0xAA, 0xBB, 0x0C};
    record.changes = {{ConfigField::IpAddress, "198.51.100.20", "198.51.100.31"},
                      {ConfigField::HostName, "\"a,b\"", "\"c\nd\""}};
    record.outcome = ConfigureOutcome::Differs;
    const std::string text = std::string(kChangeLogHeading) + FormatChangeLine(record);
    EXPECT_EQ(
        ReadChangeLog(text),
        (ChangeLogRead{
            {{2, kTime, "vornctl", "00-30-11-AA-BB-0C",
              "IP address: 198.51.100.20 -> 198.51.100.31; Host name: \"a,b\" -> \"c\\x0Ad\"", "differs"}},
            {}}));
}

struct ReadCase {
    const char* name;
    std::string text;
    ChangeLogRead expected;
    friend void PrintTo(const ReadCase& row, std::ostream* out) { *out << row.name; }
};

class ChangesReadCaseTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ChangesReadCaseTest, ReadsTheRecordsAndNamesTheBadLines) {
    EXPECT_EQ(ReadChangeLog(GetParam().text), GetParam().expected);
}

const std::string kHeading(kChangeLogHeading);
// Ends in a line feed, which the CarriageReturns row cuts off to put its own ending there.
const std::string kLine = "2026-12-19T16:47:33Z,lanset,02-00-00-00-00-0A,DHCP: On -> Off,confirmed\n";
// Lines count from 1, so 0 belongs to none of them and OnLine sets the number a row expects. kTime
// must be defined above this, as its value is copied here.
const LoggedChange kLogged{0, kTime, "lanset", "02-00-00-00-00-0A", "DHCP: On -> Off", "confirmed"};

LoggedChange OnLine(std::size_t line) {
    LoggedChange change = kLogged;
    change.line = line;
    return change;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangesReadCaseTest,
    testing::ValuesIn(std::vector<ReadCase>{
        {"Empty", "", {}},
        {"HeadingOnly", kHeading, {}},
        {"WithoutHeading", kLine, {{OnLine(1)}, {}}},
        {"HeadingAgainLaterIsNoRecord",
         kHeading + kLine + kHeading,
         {{OnLine(2)}, {"line 3: not a time in the form 2026-12-19T16:47:33Z"}}},
        {"CarriageReturns",
         "Time,Program,MAC,Changes,Outcome\r\n" + kLine.substr(0, kLine.size() - 1) + "\r\n",
         {{OnLine(2)}, {}}},
        {"TooFewFields",
         kHeading + "2026-12-19T16:47:33Z,lanset,02-00-00-00-00-0A,confirmed\n" + kLine,
         {{OnLine(3)}, {"line 2: 4 fields, not 5"}}},
        {"LocalTime",
         kHeading + "2026-12-19 17:47:33,lanset,02-00-00-00-00-0A,DHCP: On -> Off,confirmed\n",
         {{}, {"line 2: not a time in the form 2026-12-19T16:47:33Z"}}},
        {"LowerCaseMac",
         kHeading + "2026-12-19T16:47:33Z,lanset,02-00-00-00-00-0a,DHCP: On -> Off,confirmed\n",
         {{}, {"line 2: not a MAC address in the form 00-30-11-AA-BB-CC"}}},
        {"UnclosedQuote",
         kHeading + "2026-12-19T16:47:33Z,lanset,02-00-00-00-00-0A,\"DHCP: On -> Off,confirmed\n" + kLine,
         {{OnLine(3)}, {"line 2: a quoted field is not closed"}}},
    }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
