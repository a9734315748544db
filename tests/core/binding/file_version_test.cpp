/*
 * Checks reading the version text out of an engine file and turning it into numbers, without
 * loading the file as a library. The first tests run over files with one translation, with no
 * version information, that are no ELF file or that do not exist. The later ones use files where
 * the language of the environment decides which string table is read, so their fixture takes over
 * the locale variables and puts them back.
 */
#include "core/binding/dll_info.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Turns the result and the buffer into one value, so that a file without version text (nullopt)
// differs from one whose text is empty.
std::optional<std::string> FileVersionText(const std::string& file) {
    std::array<char, kVersionTextSize> text{};
    if (!CDllInfo().GetFileVersionText(file, text)) {
        return std::nullopt;
    }
    return std::string(text.data());
}

struct FileRow {
    const char* name;
    const char* file;
    std::optional<std::string> text;
    bool result;
    std::array<int, 3> numbers; // starting from 0, 0, 0
};

class FileVersionTest : public testing::TestWithParam<FileRow> {};

TEST_P(FileVersionTest, ReadsTheTextAndItsNumbers) {
    const FileRow& row = GetParam();
    EXPECT_EQ(FileVersionText(row.file), row.text);
    std::array<int, 3> numbers = {0, 0, 0};
    EXPECT_EQ(CDllInfo().GetFileVersionNumbers(row.file, numbers[0], numbers[1], numbers[2]), row.result);
    EXPECT_EQ(numbers, row.numbers);
}

// For "1.3" the text is read and major and minor are set, yet the result is false because there is
// no third number. Where no text can be read, the numbers keep their starting zeros.
INSTANTIATE_TEST_SUITE_P(Files, FileVersionTest,
                         testing::ValuesIn(std::to_array<FileRow>({
                             {"Engine", FAKE_ENGINE_RECORDING, "1, 3, 1, 1", true, {1, 3, 1}},
                             {"OtherMinor", FAKE_ENGINE_1_4_0_0, "1, 4, 0, 0", true, {1, 4, 0}},
                             {"Dotted", FAKE_ENGINE_DOTTED, "1.3.1.1", true, {1, 3, 1}},
                             {"MajorMinorOnly", FAKE_ENGINE_MAJOR_MINOR, "1.3", false, {1, 3, 0}},
                             {"OtherMajor", FAKE_ENGINE_2_3, "2.3", false, {2, 3, 0}},
                             {"NoVersionResource", FAKE_ENGINE_UNVERSIONED, std::nullopt, false, {0, 0, 0}},
                             {"NotAnElfFile", FAKE_ENGINE_SOURCE, std::nullopt, false, {0, 0, 0}},
                             {"Missing", "/nonexistent/libvorn.so", std::nullopt, false, {0, 0, 0}},
                         })),
                         [](const testing::TestParamInfo<FileRow>& info) {
                             return std::string(info.param.name);
                         });

TEST(FileVersionText, IsCutToTheBufferAndTerminated) {
    std::array<char, 5> text;
    // Filled with a character other than zero, so a terminator found afterwards was written by the
    // call. Five bytes hold the four characters "1, 3" and the terminator.
    text.fill('x');
    ASSERT_TRUE(CDllInfo().GetFileVersionText(FAKE_ENGINE_RECORDING, text));
    EXPECT_EQ(std::string(text.data()), "1, 3");
}

// There is no room even for a terminator, so the call reports failure although the file has a
// version text.
TEST(FileVersionText, AnEmptyBufferTakesNothing) {
    EXPECT_FALSE(CDllInfo().GetFileVersionText(FAKE_ENGINE_RECORDING, std::span<char>()));
}

// Files whose translation list is not exactly one pair: the string table is the user's language's.
class UserLanguageTest : public testing::Test {
protected:
    // Clears the variables so that the language of the machine running the tests cannot decide the
    // outcome. The value is copied into a string before unsetenv, as the pointer from getenv may
    // not outlive the change.
    void SetUp() override {
        for (const char* variable : kVariables) {
            const char* value = std::getenv(variable);
            saved.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(variable);
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < std::size(kVariables); ++i) {
            // A variable that was not set before is removed again rather than set to an empty
            // text.
            if (saved[i]) {
                setenv(kVariables[i], saved[i]->c_str(), 1);
            } else {
                unsetenv(kVariables[i]);
            }
        }
    }

    // LANG takes effect because SetUp has unset LC_ALL and LC_MESSAGES, which both come before it.
    static void SetLanguage(const char* locale) { setenv("LANG", locale, 1); }

    static constexpr const char* kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // Holds one entry per name in kVariables, at the same index; nullopt means the variable was
    // not set.
    std::vector<std::optional<std::string>> saved;
};

// The file's one string table answers to the English locale; under the German one no table
// matches, and no text is returned instead of falling back to the table that is there.
TEST_F(UserLanguageTest, WithoutATranslationListTheUsersLanguageIsAsked) {
    SetLanguage("en_US.UTF-8");
    EXPECT_EQ(FileVersionText(FAKE_ENGINE_NO_TRANSLATION), "1, 3, 1, 1");
    SetLanguage("de_DE.UTF-8");
    EXPECT_EQ(FileVersionText(FAKE_ENGINE_NO_TRANSLATION), std::nullopt);
}

TEST_F(UserLanguageTest, WithTwoTranslationsTheUsersLanguagePicksTheTable) {
    SetLanguage("en_US.UTF-8");
    EXPECT_EQ(FileVersionText(FAKE_ENGINE_TWO_TRANSLATIONS), "1, 3, 1, 1");
    SetLanguage("de_DE.UTF-8");
    EXPECT_EQ(FileVersionText(FAKE_ENGINE_TWO_TRANSLATIONS), "1, 4, 0, 0");
    // LANG is still German here, so a text of "1, 4, 0, 0" would mean that LC_ALL was ignored.
    // French has no table in this file, hence nullopt.
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    EXPECT_EQ(FileVersionText(FAKE_ENGINE_TWO_TRANSLATIONS), std::nullopt) << "LC_ALL comes before LANG";
}

// With exactly one pair the file names its own table, so the German locale, which finds nothing in
// the file without a list, makes no difference.
TEST_F(UserLanguageTest, OneTranslationPairIsUsedWhateverTheUsersLanguage) {
    SetLanguage("de_DE.UTF-8");
    EXPECT_EQ(FileVersionText(FAKE_ENGINE_RECORDING), "1, 3, 1, 1");
}

} // namespace
