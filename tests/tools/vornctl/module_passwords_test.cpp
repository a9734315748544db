/*
 * Exercises the reader of a passwords file, in which each line gives a MAC address, one blank and
 * a password. Text goes in through Read, which returns its errors as a list, and Find then looks
 * up a module's password or returns nothing. The refused rows check that one bad line discards the
 * whole file and that no error message repeats the password.
 */
#include "tools/vornctl/module_passwords.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace vornctl {
namespace {

constexpr MacAddress kMacA{0x02, 0, 0, 0, 0, 0x0A};
constexpr MacAddress kMacB{0x02, 0, 0, 0, 0, 0x0B};

// Passes the bytes by length, so there is no terminator to rely on and a NUL inside the text
// reaches the reader.
std::vector<std::string> Read(ModulePasswords& passwords, const std::string& text) {
    return passwords.Read(std::span<const char>(text.data(), text.size()));
}

TEST(ModulePasswordsTest, OneLinePerModuleTheRestOfTheLineThePassword) {
    ModulePasswords passwords;
    // Covers several rules at once: lower-case hex is accepted, the carriage return is dropped,
    // empty and blank-only lines are skipped, and the last line needs no line end. Only the first
    // blank separates, so the second one before "lead" belongs to the password.
    EXPECT_EQ(Read(passwords, "02-00-00-00-00-0a secret one\r\n\n   \n02-00-00-00-00-0B  lead;blank"),
              std::vector<std::string>{});
    EXPECT_EQ(passwords.Find(kMacA), "secret one");
    EXPECT_EQ(passwords.Find(kMacB), " lead;blank");
    EXPECT_EQ(passwords.Find({0x02, 0, 0, 0, 0, 0x0C}), std::nullopt);
}

TEST(ModulePasswordsTest, AnEmptyPasswordAfterTheBlankIsAPassword) {
    ModulePasswords passwords;
    EXPECT_EQ(Read(passwords, "02-00-00-00-00-0A \n"), std::vector<std::string>{});
    // An empty password is distinct from nullopt, which means that the module has no entry.
    EXPECT_EQ(passwords.Find(kMacA), "");
}

struct RefusedCase {
    const char* name;
    std::string text;
    std::string error;
    friend void PrintTo(const RefusedCase& row, std::ostream* out) { *out << row.name; }
};

class RefusedPasswordsTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedPasswordsTest, NamesTheLineNotItsText) {
    ModulePasswords passwords;
    const std::vector<std::string> errors = Read(passwords, "02-00-00-00-00-0B fine\n" + GetParam().text);
    EXPECT_EQ(errors, std::vector<std::string>{GetParam().error});
    // Nothing is kept from a file with an error.
    EXPECT_EQ(passwords.Find(kMacB), std::nullopt);
    for (const std::string& error : errors) {
        EXPECT_EQ(error.find("hunter2"), std::string::npos);
    }
}

// The Nul row states its length because a string built from a plain literal would end at the NUL:
// 17 characters of MAC, the blank, 7 of password, the NUL and the x make 27. TooLong has 128
// characters, one over the limit.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedPasswordsTest,
                         testing::ValuesIn(std::vector<RefusedCase>{
                             {"NoBlank", "02-00-00-00-00-0Ahunter2\n",
                              "line 2 of the passwords file: not a MAC address in the form "
                              "00-30-11-AA-BB-CC, a blank and a password"},
                             {"MacOnly", "02-00-00-00-00-0A\n",
                              "line 2 of the passwords file: not a MAC address in the form "
                              "00-30-11-AA-BB-CC, a blank and a password"},
                             {"PasswordFirst", "hunter2 02-00-00-00-00-0A\n",
                              "line 2 of the passwords file: not a MAC address in the form "
                              "00-30-11-AA-BB-CC, a blank and a password"},
                             {"TooLong", "02-00-00-00-00-0A " + std::string(128, 'p') + "\n",
                              "line 2 of the passwords file: the password is longer than 127 characters"},
                             {"Nul", std::string("02-00-00-00-00-0A hunter2\0x\n", 27),
                              "line 2 of the passwords file: the password holds a NUL byte"},
                             {"MacTwice", "02-00-00-00-00-0b hunter2\n",
                              "line 2 of the passwords file: a second password for 02-00-00-00-00-0B"},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

// The other side of the limit: 127 characters are accepted and kept whole.
TEST(ModulePasswordsTest, TheLongestPasswordFits) {
    ModulePasswords passwords;
    EXPECT_EQ(Read(passwords, "02-00-00-00-00-0A " + std::string(127, 'p')), std::vector<std::string>{});
    EXPECT_EQ(passwords.Find(kMacA), std::string(127, 'p'));
}

} // namespace
} // namespace vornctl
