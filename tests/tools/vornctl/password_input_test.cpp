/*
 * Feeds bytes through a pipe to PasswordInput, then compares the error text and the entries it
 * holds with what a table row expects. Read takes one line for each PasswordLine asked for, in the
 * order of that list, and Entries gives them back by kind, whichever came first. An empty error
 * text means success.
 */
#include "tools/vornctl/password_input.h"

#include "tests/tools/vornctl/input_pipe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vornctl {
namespace {

using namespace std::string_literals;

struct ReadCase {
    const char* name;
    std::string input;
    // The order in which the lines are asked for, which is also their order in the input.
    std::vector<PasswordLine> lines;
    // Nothing here means that the line was not asked for or was not accepted. An empty password is
    // a value of its own, as the EmptyLine case shows.
    std::optional<std::string> current;
    std::optional<std::string> next;
    std::string error;
};

class PasswordInputTest : public testing::TestWithParam<ReadCase> {};

TEST_P(PasswordInputTest, ReadsOneLinePerOptionInOrder) {
    InputPipe pipe(GetParam().input);
    ASSERT_TRUE(pipe.ok);
    PasswordInput input;
    EXPECT_EQ(input.Read(pipe.readEnd, -1, GetParam().lines), GetParam().error);
    // The entries are compared after a failure too: in SecondLineMissing the first line stays
    // readable as "old" although Read reports an error.
    const PasswordEntries entries = input.Entries();
    EXPECT_EQ(entries.current, GetParam().current);
    EXPECT_EQ(entries.next, GetParam().next);
}

// The longest password accepted. One more 'p' makes 128 characters and is refused, while a
// carriage return and line feed after the 127 do not count.
const std::string k127(127, 'p');

// The Nul case needs the s suffix on its literal: a std::string made from the plain literal would
// end at the NUL and hold only "hu", without the byte under test.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordInputTest,
    testing::ValuesIn(std::vector<ReadCase>{
        {"NoneAsked", "ignored\n", {}, std::nullopt, std::nullopt, ""},
        {"Current", "hush;1\n", {PasswordLine::Current}, "hush;1", std::nullopt, ""},
        {"CurrentThenNew", "old\nnew\n", {PasswordLine::Current, PasswordLine::New}, "old", "new", ""},
        {"NewThenCurrent", "new\nold\n", {PasswordLine::New, PasswordLine::Current}, "old", "new", ""},
        {"CarriageReturnDropped", "hush\r\n", {PasswordLine::Current}, "hush", std::nullopt, ""},
        {"OnlyTheLastCarriageReturn", "a\r\r\n", {PasswordLine::Current}, "a\r", std::nullopt, ""},
        {"LastLineWithoutLineFeed", "old\nnew", {PasswordLine::Current, PasswordLine::New}, "old", "new", ""},
        {"BlanksKept", " a b \n", {PasswordLine::Current}, " a b ", std::nullopt, ""},
        {"EmptyLine", "\n", {PasswordLine::New}, std::nullopt, "", ""},
        {"Longest", k127 + "\n", {PasswordLine::Current}, k127, std::nullopt, ""},
        {"LongestWithCarriageReturn", k127 + "\r\n", {PasswordLine::Current}, k127, std::nullopt, ""},
        {"LongestAtTheEnd", k127, {PasswordLine::Current}, k127, std::nullopt, ""},
        {"BytesAbove127", "\xE9t\xE9\n", {PasswordLine::Current}, "\xE9t\xE9", std::nullopt, ""},
        {"TooLong",
         k127 + "pq\n",
         {PasswordLine::Current},
         std::nullopt,
         std::nullopt,
         "the password is longer than 127 characters"},
        {"TooLongByOne",
         k127 + "p\n",
         {PasswordLine::New},
         std::nullopt,
         std::nullopt,
         "the new password is longer than 127 characters"},
        {"Nul",
         "hu\0sh\n"s,
         {PasswordLine::Current},
         std::nullopt,
         std::nullopt,
         "the line of the password holds a NUL byte"},
        {"NoInput",
         "",
         {PasswordLine::Current},
         std::nullopt,
         std::nullopt,
         "standard input ended before the line of the password"},
        {"SecondLineMissing",
         "old\n",
         {PasswordLine::Current, PasswordLine::New},
         "old",
         std::nullopt,
         "standard input ended before the line of the new password"},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PasswordInputRestTest, ReadsNothingAfterItsLines) {
    InputPipe pipe("one\ntwo\nthree\n");
    ASSERT_TRUE(pipe.ok);
    PasswordInput input;
    const std::vector<PasswordLine> lines{PasswordLine::Current};
    EXPECT_EQ(input.Read(pipe.readEnd, -1, lines), "");
    // Bytes taken from a pipe cannot be put back, so a Read that filled a larger buffer would
    // leave less than these two lines for whoever reads standard input next.
    EXPECT_EQ(pipe.Rest(), "two\nthree\n");
}

} // namespace
} // namespace vornctl
