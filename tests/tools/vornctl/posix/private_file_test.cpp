#include "tools/vornctl/private_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace vornctl {
namespace {

class PrivateFileTest : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vornctl-private-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        directory = pattern;
        path = (directory / "passwords").string();
        std::ofstream(path) << "02-00-00-00-00-0A hunter2\n";
    }
    void TearDown() override { std::filesystem::remove_all(directory); }

    std::filesystem::path directory;
    std::string path;
    std::vector<char> contents;
};

TEST_F(PrivateFileTest, AFileOnlyItsOwnerMayReadIsRead) {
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

TEST_P(PrivateFileModeTest, IsRefusedWhenOthersMayReadIt) {
    ASSERT_EQ(::chmod(path.c_str(), GetParam().mode), 0);
    EXPECT_EQ(ReadPrivateFile(path, contents), "'" + path + "'" + GetParam().error + "'" + path + "'");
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

TEST_F(PrivateFileTest, AMissingFileOrADirectoryIsRefused) {
    EXPECT_EQ(ReadPrivateFile((directory / "none").string(), contents),
              "'" + (directory / "none").string() + "' cannot be opened: No such file or directory");
    ASSERT_EQ(::chmod(directory.c_str(), 0700), 0);
    EXPECT_EQ(ReadPrivateFile(directory.string(), contents),
              "'" + directory.string() + "' is not a regular file");
}

} // namespace
} // namespace vornctl
