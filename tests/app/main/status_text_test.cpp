/*
 * Checks the exact line of text that StatusText builds from a list summary and a separate message.
 * Each table row supplies both inputs and the full expected string, and one parameterized test
 * compares them. The rows pin the order of the parts: module count, warnings, not answering,
 * shown, then after semicolons the summary's own note, the message and the selected row's
 * warnings. While scanning, "Scanning..." replaces the counts and the selected row's warnings are
 * dropped, but the note and the message stay.
 */
#include "app/main/status_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct StatusCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters and digits.
    const char* name;
    // Filled by position, so reordering the members of ListSummary would change what the rows
    // mean. Rows that stop early leave the remaining members at their defaults.
    ListSummary summary;
    // When empty, it adds no separator: the Modules row ends at "20 modules" with no trailing
    // semicolon.
    std::string message;
    std::string expected;
};

class StatusTextTest : public testing::TestWithParam<StatusCase> {};

TEST_P(StatusTextTest, SaysWhatTheListHolds) {
    EXPECT_EQ(StatusText(GetParam().summary, GetParam().message), GetParam().expected);
}

// The shown count appears only when it differs from the total: 20 of 20 gives "20 modules", 5 of
// 20 adds "5 shown".
INSTANTIATE_TEST_SUITE_P(
    Summaries, StatusTextTest,
    testing::ValuesIn(std::vector<StatusCase>{
        {"Scanning", {true, 20, 3, 5}, "", "Scanning..."},
        {"NoModule", {false, 0, 0, 0}, "", "No module answered"},
        {"OneModule", {false, 1, 0, 1}, "", "1 module"},
        {"Modules", {false, 20, 0, 20}, "", "20 modules"},
        {"WithWarnings", {false, 20, 3, 20}, "", "20 modules, 3 with warnings"},
        {"OneWithAWarning", {false, 1, 1, 1}, "", "1 module, 1 with a warning"},
        {"ManyWithOneWarning", {false, 20, 1, 20}, "", "20 modules, 1 with a warning"},
        {"Filtered", {false, 20, 0, 5}, "", "20 modules, 5 shown"},
        {"FilteredWithWarnings", {false, 20, 3, 5}, "", "20 modules, 3 with warnings, 5 shown"},
        {"FilterHidesAll", {false, 20, 0, 0}, "", "20 modules, 0 shown"},
        {"Message",
         {false, 20, 3, 20},
         "00-30-11-00-00-02: new settings confirmed",
         "20 modules, 3 with warnings; 00-30-11-00-00-02: new settings confirmed"},
        {"MessageWhileScanning", {true, 0, 0, 0}, "done", "Scanning...; done"},
        {"StationNoteBeforeTheMessage",
         {false, 2, 0, 2, "this computer's addresses could not be read (Permission denied)"},
         "Configuring 00-30-11-00-00-02...",
         "2 modules; this computer's addresses could not be read (Permission denied); Configuring "
         "00-30-11-00-00-02..."},
        {"SelectedRowsWarnings",
         {false, 20, 6, 20, "", "198.51.100.1", {ModuleWarning::StationAddress}},
         "",
         "20 modules, 6 with warnings; 198.51.100.1: The IP address is one of this computer's own "
         "addresses."},
        {"SelectedRowsWarningsInTheirOrderAfterTheNotes",
         {false, 2, 1, 1, "not read", "0.0.0.0", {ModuleWarning::InvalidMask, ModuleWarning::Unconfigured}},
         "done",
         "2 modules, 1 with a warning, 1 shown; not read; done; 0.0.0.0: The subnet mask is not a run of "
         "ones "
         "followed by zeros, or is 0.0.0.0. The IP address is 0.0.0.0: the module has no address yet."},
        {"SelectedRowsWarningsNotWhileScanning",
         {true, 2, 1, 2, "", "0.0.0.0", {ModuleWarning::Unconfigured}},
         "",
         "Scanning..."},
        {"StationNoteWhileScanning", {true, 0, 0, 0, "not read"}, "", "Scanning...; not read"},
        {"NotAnswering",
         {false, 20, 2, 20, "", "", {}, 2},
         "",
         "20 modules, 2 with warnings, 2 not answering"},
        {"NotAnsweringBeforeShownAndTheReasons",
         {false, 20, 1, 5, "", "10.0.0.7", {ModuleWarning::NotAnswering}, 1},
         "",
         "20 modules, 1 with a warning, 1 not answering, 5 shown; 10.0.0.7: The module has not answered the "
         "last scans: it may be unplugged or off."},
    }),
    [](const testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });

} // namespace
