/*
 * Covers how the change log is printed and how the log command reads it. The format tests pass a
 * fixed history straight to FormatChangeHistory for each output form, with and without entries.
 * The command tests run RunLogCommand on a file in a temporary folder and check the exit status,
 * the printed history and the error text separately.
 */
#include "tools/vornctl/log_command.h"

#include "core/changes/change_line.h"
#include "tests/support/temp_directory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vornctl {
namespace {

using namespace std::chrono;

// A UTC time on day d of December 2026, so At(18, 9) prints as 2026-12-18T09:00:00Z.
sys_seconds At(unsigned d, int h, int m = 0) {
    return sys_days{year{2026} / 12 / d} + hours{h} + minutes{m};
}

// The first entry holds quotes and a comma so that CSV and JSON have something to escape; the
// second needs no escaping. The formatters print the entries in the order given here.
const std::vector<LoggedChange> kHistory{
    {3, At(19, 16, 47), "vornctl", "02-00-00-00-00-0A", "Host name: \"plc,10\" -> \"pump_1\"", "confirmed"},
    {2, At(18, 9), "lanset", "02-00-00-00-00-0B", "DHCP: On -> Off", "no answer"},
};

// Each column is as wide as its widest cell plus two spaces: the 31 characters of the first change
// put the outcome 33 characters after the start of its column.
TEST(LogFormatTest, TableLinesUpTheColumns) {
    EXPECT_EQ(
        FormatChangeHistory(kHistory, OutputFormat::Table),
        "Time                  Program  MAC                Changes                          Outcome\n"
        "2026-12-19T16:47:00Z  vornctl  02-00-00-00-00-0A  Host name: \"plc,10\" -> \"pump_1\"  confirmed\n"
        "2026-12-18T09:00:00Z  lanset   02-00-00-00-00-0B  DHCP: On -> Off                  no answer\n");
    EXPECT_EQ(FormatChangeHistory({}, OutputFormat::Table), "no changes recorded\n");
}

// A field with quotes or a comma is enclosed in quotes and its inner quotes are doubled, while a
// plain one stays bare. An empty history still prints the heading.
TEST(LogFormatTest, CsvIsTheLogsOwnForm) {
    EXPECT_EQ(
        FormatChangeHistory(kHistory, OutputFormat::Csv),
        std::string(kChangeLogHeading) +
            "2026-12-19T16:47:00Z,vornctl,02-00-00-00-00-0A,\"Host name: \"\"plc,10\"\" -> \"\"pump_1\"\"\","
            "confirmed\n"
            "2026-12-18T09:00:00Z,lanset,02-00-00-00-00-0B,DHCP: On -> Off,no answer\n");
    EXPECT_EQ(FormatChangeHistory({}, OutputFormat::Csv), kChangeLogHeading);
}

TEST(LogFormatTest, JsonIsAnArrayOfObjects) {
    EXPECT_EQ(
        FormatChangeHistory(kHistory, OutputFormat::Json),
        "[\n"
        "  {\"time\": \"2026-12-19T16:47:00Z\", \"program\": \"vornctl\", \"mac\": \"02-00-00-00-00-0A\", "
        "\"changes\": \"Host name: \\\"plc,10\\\" -> \\\"pump_1\\\"\", \"outcome\": \"confirmed\"},\n"
        "  {\"time\": \"2026-12-18T09:00:00Z\", \"program\": \"lanset\", \"mac\": \"02-00-00-00-00-0B\", "
        "\"changes\": \"DHCP: On -> Off\", \"outcome\": \"no answer\"}\n"
        "]\n");
    EXPECT_EQ(FormatChangeHistory({}, OutputFormat::Json), "[]\n");
}

class LogCommandTest : public testing::Test {
protected:
    ExitStatus Run() { return RunLogCommand(command, {file, {}}, out, err); }

    // Declared before file, whose initializer uses its path.
    TempDirectory folder;
    // The lanset folder is not created by the fixture, so by default the log does not exist.
    std::filesystem::path file = folder.Path() / "lanset" / "changes.csv";
    VornctlCommand command;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(LogCommandTest, ALogNotYetWrittenHoldsNoChanges) {
    EXPECT_EQ(Run(), ExitStatus::Success);
    EXPECT_EQ(out.str(), "no changes recorded\n");
    EXPECT_EQ(err.str(), "");
}

TEST_F(LogCommandTest, ALogThatCannotBeReadSaysWhy) {
    // A directory in the log's place makes reading fail. The end of the message depends on the
    // system, so only its start is compared.
    std::filesystem::create_directories(file);
    EXPECT_EQ(Run(), ExitStatus::UsageError);
    EXPECT_EQ(out.str(), "");
    EXPECT_TRUE(err.str().starts_with("vornctl: the change log cannot be read: " + PathText(file) + ": "))
        << err.str();
}

TEST_F(LogCommandTest, NoFolderForTheLogSaysWhy) {
    // Without a path, the reason supplied with it becomes the end of the message.
    EXPECT_EQ(RunLogCommand(command, {std::nullopt, "LOCALAPPDATA names no absolute folder"}, out, err),
              ExitStatus::UsageError);
    EXPECT_EQ(err.str(), "vornctl: the change log cannot be read: LOCALAPPDATA names no absolute folder\n");
}

TEST_F(LogCommandTest, TheReadableLinesArePrintedAndTheOthersNamed) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        << kChangeLogHeading
        << "2026-12-18T09:00:00Z,lanset,02-00-00-00-00-0B,DHCP: On -> Off,no answer\n"
           "yesterday,lanset,02-00-00-00-00-0B,DHCP: On -> Off,no answer\n"
           "2026-12-19T16:47:00Z,vornctl,02-00-00-00-00-0A,IP address: a -> b,failed\n";
    command.format = OutputFormat::Csv;
    command.since = At(19, 0);
    EXPECT_EQ(Run(), ExitStatus::UsageError);
    EXPECT_EQ(out.str(), std::string(kChangeLogHeading) +
                             "2026-12-19T16:47:00Z,vornctl,02-00-00-00-00-0A,IP address: a -> b,failed\n");
    EXPECT_EQ(err.str(),
              "vornctl: " + PathText(file) + ": line 3: not a time in the form 2026-12-19T16:47:33Z\n");
}

} // namespace
} // namespace vornctl
