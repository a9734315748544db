/*
 * Checks which files ReadPrivateFile accepts as a place for passwords: a regular file or named
 * pipe that only its owner may read, and an anonymous pipe. It returns an error text, empty on
 * success, and hands the bytes over in contents. Each test gets a fresh directory with one
 * passwords file, whose mode the test sets itself.
 */
#include "tools/vornctl/private_file.h"

#include "tests/tools/vornctl/input_pipe.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace vornctl {
namespace {

class PrivateFileTest : public testing::Test {
protected:
    void SetUp() override {
        // An array, not a pointer to a literal: mkdtemp writes the name it chose over the X's.
        char pattern[] = "/tmp/vornctl-private-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        directory = pattern;
        path = (directory / "passwords").string();
        // The stream is a temporary, closed at the end of the statement, so the line is in the
        // file before a test reads it.
        std::ofstream(path) << "02-00-00-00-00-0A hunter2\n";
    }
    void TearDown() override { std::filesystem::remove_all(directory); }

    std::filesystem::path directory;
    std::string path;
    std::vector<char> contents;
};

TEST_F(PrivateFileTest, AFileOnlyItsOwnerMayReadIsRead) {
    // The umask decides the mode of the file made in SetUp, often 0644, which would be refused.
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    EXPECT_EQ(ReadPrivateFile(path, contents), "");
    EXPECT_EQ(std::string(contents.begin(), contents.end()), "02-00-00-00-00-0A hunter2\n");
}

struct ModeCase {
    const char* name;
    mode_t mode;
    std::string error; // after the file's name
    friend void PrintTo(const ModeCase& row, std::ostream* out) { *out << row.name; }
};

class PrivateFileModeTest : public PrivateFileTest, public testing::WithParamInterface<ModeCase> {};

// One read bit is enough for a refusal: 0640 gives it to the group alone, 0604 to others alone.
// The message shows the mode in octal and names the file twice, the second time as the argument of
// chmod.
TEST_P(PrivateFileModeTest, IsRefusedWhenOthersMayReadIt) {
    ASSERT_EQ(::chmod(path.c_str(), GetParam().mode), 0);
    EXPECT_EQ(ReadPrivateFile(path, contents), "'" + path + "'" + GetParam().error + "'" + path + "'");
    // Nothing of a refused file reaches the caller.
    EXPECT_TRUE(contents.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrivateFileModeTest,
    testing::ValuesIn(std::vector<ModeCase>{
        {"Everyone", 0644,
         " may be read by its group or by others (mode 0644): make it private first, as with chmod 600 "},
        {"Group", 0640,
         " may be read by its group or by others (mode 0640): make it private first, as with chmod 600 "},
        {"OthersOnly", 0604,
         " may be read by its group or by others (mode 0604): make it private first, as with chmod 600 "},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrivateFileTest, AMissingFileADirectoryOrADeviceIsRefused) {
    EXPECT_EQ(ReadPrivateFile((directory / "none").string(), contents),
              "'" + (directory / "none").string() + "' cannot be opened: No such file or directory");
    // With a private mode on the directory, only its kind is left as a reason to refuse it.
    ASSERT_EQ(::chmod(directory.c_str(), 0700), 0);
    EXPECT_EQ(ReadPrivateFile(directory.string(), contents), "'" + directory.string() + "' is a directory");
    // The device is commonly readable by everyone, yet the message is about its kind, not its
    // mode.
    EXPECT_EQ(ReadPrivateFile("/dev/null", contents), "'/dev/null' is neither a regular file nor a pipe");
}

// What a pipe carries is on no disk, so no one else may read it later: as vornctl apply --passwords
// /dev/stdin takes it from a password manager.
TEST_F(PrivateFileTest, APipeIsRead) {
    const InputPipe pipe("02-00-00-00-00-0A hunter2\n");
    ASSERT_TRUE(pipe.ok);
    // The path leads to the pipe's open read end, so the pipe object has to outlive the call.
    EXPECT_EQ(ReadPrivateFile("/dev/fd/" + std::to_string(pipe.readEnd), contents), "");
    EXPECT_EQ(std::string(contents.begin(), contents.end()), "02-00-00-00-00-0A hunter2\n");
}

// A named pipe is private as a file is: others could open it and take its lines first.
TEST_F(PrivateFileTest, APrivateFifoIsRead) {
    const std::string fifo = (directory / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO for writing waits until someone opens it for reading. On the test's own
    // thread this would never get as far as ReadPrivateFile.
    std::thread writer([&fifo] { std::ofstream(fifo) << "02-00-00-00-00-0B swordfish\n"; });
    EXPECT_EQ(ReadPrivateFile(fifo, contents), "");
    writer.join();
    EXPECT_EQ(std::string(contents.begin(), contents.end()), "02-00-00-00-00-0B swordfish\n");
}

} // namespace
} // namespace vornctl
