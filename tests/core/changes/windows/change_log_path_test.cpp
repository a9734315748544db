/*
 * Checks how the place of the change log is derived from the environment. The function under test
 * takes a lookup callback, so each row supplies its own map and the real environment of the test
 * machine plays no part. A usable folder must yield the full file path, while an unusable one must
 * yield no file and a fixed explanation.
 */
#include "core/changes/change_log_path.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct PathCase {
    const char* name;
    // The transparent comparator lets find() take a string_view without building a std::string
    // first.
    std::map<std::string, std::wstring, std::less<>> environment;
    std::wstring file; // empty: none
    friend void PrintTo(const PathCase& row, std::ostream* out) { *out << row.name; }
};

class ChangesPathTest : public testing::TestWithParam<PathCase> {};

TEST_P(ChangesPathTest, FollowsTheLocalApplicationData) {
    const auto& environment = GetParam().environment;
    const ChangeLogLocation location =
        ChangeLogLocationFrom([&environment](std::string_view name) -> std::optional<std::filesystem::path> {
            const auto found = environment.find(name);
            if (found == environment.end()) {
                // Unset is reported as nullopt, whereas a variable set to an empty text comes back
                // as an empty path; the rows Unset and Empty cover both.
                return std::nullopt;
            }
            return found->second;
        });
    if (GetParam().file.empty()) {
        EXPECT_EQ(location.file, std::nullopt);
        EXPECT_EQ(location.missing, "LOCALAPPDATA names no absolute folder");
    } else {
        // ASSERT stops the test here, because the next line dereferences the optional.
        ASSERT_TRUE(location.file);
        EXPECT_EQ(location.file->wstring(), GetParam().file);
    }
}

// On Windows a path is absolute only with both a drive and a root, so the WithoutDrive row counts
// as unusable although it starts with a backslash.
INSTANTIATE_TEST_SUITE_P(Cases, ChangesPathTest,
                         testing::ValuesIn(std::vector<PathCase>{
                             {"LocalAppData",
                              {{"LOCALAPPDATA", L"C:\\Users\\tech\\AppData\\Local"},
                               {"XDG_STATE_HOME", L"C:\\state"}},
                              L"C:\\Users\\tech\\AppData\\Local\\Lanset\\changes.csv"},
                             {"UserNameOutsideTheCodePage",
                              {{"LOCALAPPDATA", L"C:\\Users\\\x0422\x0435\x0445\\AppData\\Local"}},
                              L"C:\\Users\\\x0422\x0435\x0445\\AppData\\Local\\Lanset\\changes.csv"},
                             {"Unset", {}, L""},
                             {"Empty", {{"LOCALAPPDATA", L""}}, L""},
                             {"Relative", {{"LOCALAPPDATA", L"AppData\\Local"}}, L""},
                             {"WithoutDrive", {{"LOCALAPPDATA", L"\\Users\\tech\\AppData\\Local"}}, L""},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
