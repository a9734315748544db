/*
 * Exercises appending to the change log on a real file system, from the first line in folders not
 * yet made to many threads writing at once. AppendChangeLine is the lower layer: it gives nullopt
 * on success and a reason on failure. ChangeLog turns a record into a line, hands on the first
 * failure and is silent about the same one afterwards. Reading the file back tells apart a missing
 * log, an unreadable one and one that was read.
 */
#include "core/changes/change_line.h"
#include "core/changes/change_log.h"
#include "core/changes/change_log_file.h"

#include "tests/support/temp_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <latch>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// getline drops the line feed, and a text that ends in one gives no empty last entry, so the size
// is the number of lines written.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Writer w's long line, of a letter of its own, which a write split in parts would let another
// writer's line into.
std::string WriterLine(std::size_t w) {
    // Writer 0 gets 500 times the letter a, writer 7 gets 500 + 7 * 97 = 1179 times the letter h,
    // so the lines differ in length as well as in letter.
    return "writer " + std::to_string(w) + " " + std::string(500 + w * 97, static_cast<char>('a' + w));
}

class ChangesAppendTest : public testing::Test {
protected:
    // Binary mode keeps line endings as they are on disk. A file that cannot be opened gives an
    // empty string.
    [[nodiscard]] std::string Contents() const {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    TempDirectory folder;
    // Two folders that do not exist yet.
    std::filesystem::path file = folder.Path() / "state" / "lanset" / "changes.csv";
};

TEST_F(ChangesAppendTest, ANewLogBeginsWithItsHeadingInFoldersMadeForIt) {
    EXPECT_EQ(AppendChangeLine(file, "first\n"), std::nullopt);
    EXPECT_EQ(AppendChangeLine(file, "second\n"), std::nullopt);
    EXPECT_EQ(Contents(), std::string(kChangeLogHeading) + "first\nsecond\n");
    // No file of the making is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()),
                            std::filesystem::directory_iterator()),
              1);
#if !defined(_WIN32)
    // Both folders made on the way, lanset and state, must be open to their owner alone.
    for (const std::filesystem::path& made : {file.parent_path(), file.parent_path().parent_path()}) {
        EXPECT_EQ(std::filesystem::status(made).permissions(), std::filesystem::perms::owner_all) << made;
    }
#endif
}

TEST_F(ChangesAppendTest, AnExistingLogIsOnlyAppendedTo) {
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the append opens it. The line "older" is no valid record, yet it stays as
    // it is: appending does not judge what is there.
    std::ofstream(file, std::ios::binary) << "Time,Program,MAC,Changes,Outcome\nolder\n";
    EXPECT_EQ(AppendChangeLine(file, "newer\n"), std::nullopt);
    EXPECT_EQ(Contents(), "Time,Program,MAC,Changes,Outcome\nolder\nnewer\n");
}

// Writers that start at once on a log that does not exist yet: one heading, first, and every line whole.
TEST_F(ChangesAppendTest, WritersAtOnceGiveWholeLinesAfterOneHeading) {
    constexpr int kWriters = 8;
    constexpr int kLinesEach = 200;
    // Holds each writer until all eight have arrived, so that their first appends meet on a
    // missing file.
    std::latch start(kWriters);
    std::vector<std::thread> writers;
    // One slot per writer, all made before the threads start, so no two threads touch the same
    // element and no lock is needed.
    std::vector<std::optional<std::string>> failures(kWriters);
    for (int w = 0; w < kWriters; ++w) {
        // w is copied because the loop changes it while the threads run. The other variables are
        // taken by reference and outlive the threads, which are joined below.
        writers.emplace_back([&, w] {
            const std::string line = WriterLine(static_cast<std::size_t>(w));
            start.arrive_and_wait();
            // A writer stops at its first failure, so the reason is not overwritten by a later
            // success.
            for (int i = 0; i < kLinesEach && !failures[w]; ++i) {
                failures[w] = AppendChangeLine(file, line + " " + std::to_string(i) + "\n");
            }
        });
    }
    for (std::thread& writer : writers) {
        writer.join();
    }
    // Comes after all the joins, because a failed ASSERT leaves the test at once, and destroying a
    // thread that is not yet joined ends the program.
    for (const std::optional<std::string>& failure : failures) {
        ASSERT_EQ(failure, std::nullopt);
    }
    const std::vector<std::string> lines = LinesOf(Contents());
    // 8 * 200 lines and the heading make 1601.
    ASSERT_EQ(lines.size(), std::size_t{kWriters * kLinesEach + 1});
    EXPECT_EQ(lines.front() + "\n", kChangeLogHeading);
    std::map<std::string, int> seen;
    // Starts at 1 to pass over the heading. With the total fixed and each expected line found
    // exactly once, a torn, lost or doubled line cannot go unnoticed.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        ++seen[lines[i]];
    }
    for (int w = 0; w < kWriters; ++w) {
        const std::string line = WriterLine(static_cast<std::size_t>(w));
        for (int i = 0; i < kLinesEach; ++i) {
            EXPECT_EQ(seen[line + " " + std::to_string(i)], 1) << "writer " << w << ", line " << i;
        }
    }
}

// A file where the log's folder should be: no folder can be made, whoever runs the test.
TEST_F(ChangesAppendTest, AFolderThatCannotBeMadeIsToldOnce) {
    std::ofstream(folder.Path() / "state", std::ios::binary) << "not a folder";
    const std::optional<std::string> reason = AppendChangeLine(file, "line\n");
    ASSERT_NE(reason, std::nullopt);
#if !defined(_WIN32)
    // The wording is that of POSIX systems, so it is not compared on Windows.
    EXPECT_EQ(*reason, "Not a directory");
#endif
    ChangeRecord record;
    record.program = "vornctl";
    ChangeLog log({file, {}});
    // ChangeLog puts the path in front of the reason that AppendChangeLine gave for the same file.
    EXPECT_EQ(log.Append(record), PathText(file) + ": " + *reason);
    // The user knows already.
    EXPECT_EQ(log.Append(record), std::nullopt);
}

TEST(ChangesLogTest, NoFolderForTheLogIsToldOnce) {
    ChangeLog log({std::nullopt, "neither XDG_STATE_HOME nor HOME names an absolute folder"});
    const ChangeRecord record;
    // With no path to name, the location's own reason is the whole message.
    EXPECT_EQ(log.Append(record), "neither XDG_STATE_HOME nor HOME names an absolute folder");
    EXPECT_EQ(log.Append(record), std::nullopt);
}

// A record left at its defaults has the epoch as its time, a MAC of zeros and the outcome Failed,
// which is why the first line ends in "failed" without any outcome being set.
TEST_F(ChangesAppendTest, TheLogHoldsTheRecordsLines) {
    ChangeLog log({file, {}});
    ChangeRecord record;
    record.program = "vornctl";
    record.changes = {{ConfigField::HostName, "\"a\"", "\"b\""}};
    ASSERT_EQ(log.Append(record), std::nullopt);
    record.outcome = ConfigureOutcome::NoAnswer;
    ASSERT_EQ(log.Append(record), std::nullopt);
    EXPECT_EQ(
        Contents(),
        std::string(kChangeLogHeading) +
            "1970-01-01T00:00:00Z,vornctl,00-00-00-00-00-00,\"Host name: \"\"a\"\" -> \"\"b\"\"\",failed\n"
            "1970-01-01T00:00:00Z,vornctl,00-00-00-00-00-00,\"Host name: \"\"a\"\" -> \"\"b\"\"\",no "
            "answer\n");
}

TEST_F(ChangesAppendTest, ALogNotYetWrittenIsMissingAndAFolderUnreadable) {
    EXPECT_EQ(ReadChangeLogFile(file).state, ChangeLogText::State::Missing);
    // Puts a folder at the log's own path, so something is there but it is no file to read.
    std::filesystem::create_directories(file);
    const ChangeLogText folderRead = ReadChangeLogFile(file);
    EXPECT_EQ(folderRead.state, ChangeLogText::State::Unreadable);
    EXPECT_FALSE(folderRead.reason.empty());
}

TEST_F(ChangesAppendTest, TheFileIsReadWhole) {
    std::filesystem::create_directories(file.parent_path());
    // 200000 characters are far more than a usual stream buffer holds, so a read that stopped
    // after one buffer would return a shorter text.
    const std::string text = std::string(kChangeLogHeading) + std::string(200000, 'x') + "\n";
    std::ofstream(file, std::ios::binary) << text;
    const ChangeLogText read = ReadChangeLogFile(file);
    EXPECT_EQ(read.state, ChangeLogText::State::Read);
    EXPECT_EQ(read.text, text);
}

} // namespace
