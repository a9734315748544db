/*
 * Writes small field files into a temporary directory and reads them back through ReadFieldFile,
 * which yields either the modules or an error text. The cases cover what comes on top of parsing:
 * opening and reading the path, and putting the quoted file name before a fault.
 */
#include "tools/vorn-sim/field_file_read.h"

#include "platform/quoted_argument.h"
#include "tests/support/temp_directory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace vornsim {
namespace {

TEST(ReadFieldFileTest, ReadsTheModulesOfTheFile) {
    const TempDirectory directory;
    const std::string path = (directory.Path() / "field.txt").string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read.
    std::ofstream(path) << "module\nmac = 02-00-00-00-00-01\nip = 1.2.3.4\nsn = 255.0.0.0\ngw = 1.0.0.1\n"
                           "fb type = X\nmodule version = 1.0.0\nprotocol version = 1.10\n";
    const FieldFileParse parse = ReadFieldFile(path);
    ASSERT_TRUE(parse.modules) << parse.error;
    EXPECT_EQ(parse.modules->size(), 1u);
}

// A directory opens like a file and reads as nothing: it must not pass for an empty field.
TEST(ReadFieldFileTest, ADirectoryIsAnError) {
    const TempDirectory directory;
    const FieldFileParse parse = ReadFieldFile(directory.Path().string());
    EXPECT_FALSE(parse.modules);
    EXPECT_EQ(parse.error, "cannot read " + QuotedArgument(directory.Path().string()) + ": Is a directory");
}

TEST(ReadFieldFileTest, AMissingFileIsAnError) {
    const TempDirectory directory;
    const std::string path = (directory.Path() / "absent").string();
    const FieldFileParse parse = ReadFieldFile(path);
    EXPECT_FALSE(parse.modules);
    EXPECT_EQ(parse.error, "cannot read " + QuotedArgument(path) + ": No such file or directory");
}

// Windows allows no control character below 0x20 in a file name; DEL it allows.
TEST(ReadFieldFileTest, AFaultIsReportedWithTheFileNameEscaped) {
    const TempDirectory directory;
    const std::string path = (directory.Path() / "bad\x7f'.txt").string();
    std::ofstream(path) << "# nothing\nmodule\nbogus = 1\n";
    const FieldFileParse parse = ReadFieldFile(path);
    EXPECT_FALSE(parse.modules);
    EXPECT_EQ(parse.error, QuotedArgument(path) + ": line 3: unknown key 'bogus'");
    // The check above builds its text with the same QuotedArgument, so this one spells out the
    // escapes: DEL as \x7F and the quote as \'.
    EXPECT_NE(parse.error.find("bad\\x7F\\'.txt': line 3"), std::string::npos) << parse.error;
}

} // namespace
} // namespace vornsim
