/*
 * Checks how ReadPrivateFile reads a file on Windows and what it reports when it refuses one. Each
 * test makes its path in a directory of its own, then looks at both the returned message, empty on
 * success, and the bytes left in the vector.
 */
#include "tools/vornctl/private_file.h"

#include "tests/support/temp_directory.h"

#include "platform/windows/error_text.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace vornctl {
namespace {

// Windows keeps who may read a file in its access list, which is not examined: a file is read as it is.
TEST(PrivateFileTest, AFileIsReadWhole) {
    const TempDirectory directory;
    // The first line is 27 bytes long with its \r\n, so the whole is exactly kLargestPrivateFile,
    // the largest size accepted. The \r\n also shows that line ends aren't translated, which would
    // make the result a byte shorter.
    const std::string text = "02-00-00-00-00-0A hunter2\r\n" + std::string(kLargestPrivateFile - 27, 'x');
    const std::string path = directory.Write("passwords", text);
    std::vector<char> contents;
    EXPECT_EQ(ReadPrivateFile(path, contents), "");
    EXPECT_EQ(std::string(contents.begin(), contents.end()), text);
}

struct RefusedCase {
    const char* name;
    // The path of what is read, made in the directory given.
    std::function<std::string(const TempDirectory&)> make;
    std::string error; // after the quoted path
    // GoogleTest finds this by the argument's type and prints the row's name in place of the
    // struct's raw bytes.
    friend void PrintTo(const RefusedCase& row, std::ostream* out) { *out << row.name; }
};

class PrivateFileRefusedTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(PrivateFileRefusedTest, SaysWhyAndKeepsNothing) {
    const TempDirectory directory;
    const std::string path = GetParam().make(directory);
    std::vector<char> contents;
    EXPECT_EQ(ReadPrivateFile(path, contents), "'" + path + "'" + GetParam().error);
    // A refusal must leave no part of the file behind in the vector.
    EXPECT_TRUE(contents.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrivateFileRefusedTest,
    testing::ValuesIn(std::vector<RefusedCase>{
        {"Missing", [](const TempDirectory& directory) { return (directory.Path() / "none").string(); },
         " cannot be opened: " + platform::ErrorText(ERROR_FILE_NOT_FOUND)},
        {"Directory", [](const TempDirectory& directory) { return directory.Path().string(); },
         " is not a regular file"},
        {"Device", [](const TempDirectory&) { return std::string("NUL"); }, " is not a regular file"},
        {"OneByteTooLarge",
         [](const TempDirectory& directory) {
             // One byte above the size that AFileIsReadWhole reads.
             return directory.Write("passwords", std::string(kLargestPrivateFile + 1, 'x'));
         },
         " is larger than 1 MiB"},
    }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vornctl
