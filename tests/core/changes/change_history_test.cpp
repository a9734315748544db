/*
 * Covers what a reader of the change log gets to see: the order of the changes, the cut by time,
 * the text filter, the export as CSV, and the reading of the file with its notes. The order,
 * filter and export tests work on changes built in memory, while the fixture at the end uses a
 * real path in a temporary folder. The line number in each change also serves the order tests as
 * its identity.
 */
#include "core/changes/change_history.h"

#include "core/changes/change_line.h"

#include "tests/support/temp_directory.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;

// A moment on day d of December 2026, in UTC as sys_seconds counts it: At(18, 23, 59) is one
// minute before At(19, 0).
sys_seconds At(unsigned d, int h, int m = 0) {
    return sys_days{year{2026} / 12 / d} + hours{h} + minutes{m};
}

// Reduces changes to their line numbers, in the order given, so that an order can be compared as a
// short list.
std::vector<std::size_t> LinesOf(const std::vector<LoggedChange>& changes) {
    std::vector<std::size_t> lines;
    for (const LoggedChange& change : changes) {
        lines.push_back(change.line);
    }
    return lines;
}

// As the log is appended to: mostly in time order, but two programs at once, or a clock set back,
// may put an older time after a newer one.
const std::vector<LoggedChange> kAppended{
    {2, At(17, 10), "", "", "", ""}, {3, At(19, 8), "", "", "", ""}, {4, At(18, 23, 59), "", "", "", ""},
    {5, At(19, 8), "", "", "", ""},  {6, At(19, 0), "", "", "", ""},
};

TEST(ChangeOrderTest, NewestFirstAndOfOneTimeTheLaterLine) {
    EXPECT_EQ(LinesOf(NewestFirst(kAppended, std::nullopt)), (std::vector<std::size_t>{5, 3, 6, 4, 2}));
}

TEST(ChangeOrderTest, SinceKeepsWhatCameAtOrAfterIt) {
    EXPECT_EQ(LinesOf(NewestFirst(kAppended, At(19, 0))), (std::vector<std::size_t>{5, 3, 6}));
    EXPECT_EQ(LinesOf(NewestFirst(kAppended, At(20, 0))), (std::vector<std::size_t>{}));
}

// The host name holds a comma, quotes and a raw 0x01 byte, so this one change serves both the
// filter rows and the CSV quoting. The hex escape ends at the backslash after it; a hex digit
// there would be read as part of it.
const LoggedChange kChange{
    3, At(19, 16, 47), "vornctl", "02-00-00-00-00-0A", "Host name: \"Plc,10\" -> \"pump\x01\"", "no answer"};

struct FilterCase {
    const char* name;
    std::string filter;
    bool shown;
    // GoogleTest finds this function through the argument's type and prints the row's name in a
    // failure instead of its raw bytes.
    friend void PrintTo(const FilterCase& row, std::ostream* out) { *out << row.name; }
};

class ChangeFilterTest : public testing::TestWithParam<FilterCase> {};

TEST_P(ChangeFilterTest, MatchesAnyTextWithoutRegardToCase) {
    EXPECT_EQ(ChangeMatchesFilter(kChange, GetParam().filter), GetParam().shown);
}

// The row with a small t matches because the filter looks at the time in its written form, again
// without regard to case.
INSTANTIATE_TEST_SUITE_P(Cases, ChangeFilterTest,
                         testing::ValuesIn(std::vector<FilterCase>{
                             {"Empty", "", true},
                             {"Time", "2026-12-19t16", true},
                             {"Program", "VORN", true},
                             {"Mac", "00-0a", true},
                             {"ChangesInOtherCase", "plc,10", true},
                             {"Outcome", "no answer", true},
                             // The texts as shown, a control character as \xNN.
                             {"ControlCharacterAsShown", "pump\\x01", true},
                             // No match across two texts.
                             {"AcrossTwoTexts", "vornctl02", false},
                             {"Elsewhere", "lanset", false},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChangeLogCsvTest, IsTheLogsOwnFormAndReadsBackAsItWas) {
    // The line numbers 3 and 7 do not appear in the CSV, and the rows keep the order of this
    // vector.
    const std::vector<LoggedChange> changes{
        kChange, {7, At(18, 9), "lanset", "02-00-00-00-00-0B", "DHCP: On -> Off", "confirmed"}};
    const std::string csv = FormatChangeLogCsv(changes);
    EXPECT_EQ(csv, std::string(kChangeLogHeading) +
                       "2026-12-19T16:47:00Z,vornctl,02-00-00-00-00-0A,"
                       "\"Host name: \"\"Plc,10\"\" -> \"\"pump\\x01\"\"\",no answer\n"
                       "2026-12-18T09:00:00Z,lanset,02-00-00-00-00-0B,DHCP: On -> Off,confirmed\n");
    // The 0x01 byte was written as four visible characters and would come back as those. The
    // fields compared here belong to the second change, which has nothing to escape.
    const ChangeLogRead read = ReadChangeLog(csv);
    EXPECT_EQ(read.errors, std::vector<std::string>{});
    // An ASSERT, since the lines below index the vector and must not run if it is shorter.
    ASSERT_EQ(read.changes.size(), 2U);
    EXPECT_EQ(read.changes[1].program, "lanset");
    EXPECT_EQ(read.changes[1].changes, "DHCP: On -> Off");
    EXPECT_EQ(FormatChangeLogCsv({}), kChangeLogHeading);
}

class ChangeHistoryReadTest : public testing::Test {
protected:
    // Must stay ahead of file, whose initializer calls folder.Path(): members are initialized in
    // the order they are declared.
    TempDirectory folder;
    std::filesystem::path file = folder.Path() / "changes.csv";
};

TEST_F(ChangeHistoryReadTest, ALogNotYetWrittenHoldsNoChangesAndSaysSo) {
    // The second part of the location is the reason for having no path, so it stays empty when
    // there is one.
    const ChangeHistory history = ReadChangeHistory({file, {}});
    EXPECT_EQ(history.changes, std::vector<LoggedChange>{});
    EXPECT_EQ(history.notes,
              std::vector<std::string>{"No changes recorded yet: " + PathText(file) + " does not exist"});
}

TEST_F(ChangeHistoryReadTest, ALogThatCannotBeReadSaysWhy) {
    // A folder under the log's own name exists but cannot be read as a file, whatever rights the
    // user has.
    std::filesystem::create_directories(file);
    const std::vector<std::string> notes = ReadChangeHistory({file, {}}).notes;
    ASSERT_EQ(notes.size(), 1U);
    // The reason is the system's words.
    EXPECT_TRUE(notes[0].starts_with("The change log cannot be read: " + PathText(file) + ": ")) << notes[0];
    EXPECT_EQ(
        ReadChangeHistory({std::nullopt, "neither XDG_STATE_HOME nor HOME names an absolute folder"}).notes,
        std::vector<std::string>{
            "The change log cannot be read: neither XDG_STATE_HOME nor HOME names an absolute folder"});
}

TEST_F(ChangeHistoryReadTest, IsNewestFirstWithTheLinesLeftOutNamed) {
    // Write returns the path it made, which file already holds, so the result is dropped.
    static_cast<void>(
        folder.Write("changes.csv", std::string(kChangeLogHeading) +
                                        "2026-12-18T09:00:00Z,lanset,02-00-00-00-00-0B,,confirmed\n"
                                        "yesterday,lanset,02-00-00-00-00-0B,,confirmed\n"
                                        "2026-12-19T09:00:00Z,vornctl,02-00-00-00-00-0C,,differs\n"));
    const ChangeHistory history = ReadChangeHistory({file, {}});
    EXPECT_EQ(LinesOf(history.changes), (std::vector<std::size_t>{4, 2}));
    EXPECT_EQ(history.notes, std::vector<std::string>{
                                 PathText(file) + ": line 3: not a time in the form 2026-12-19T16:47:33Z"});
}

} // namespace
