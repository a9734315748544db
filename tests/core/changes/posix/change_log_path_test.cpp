/*
 * Checks which path the change log gets on a POSIX system. ChangeLogLocationFrom is handed a
 * function that looks up a variable, so each row brings a map of its own and the process's real
 * environment is neither read nor changed by the test. An absolute XDG_STATE_HOME comes first,
 * then .local/state under an absolute HOME; failing both there is a reason instead of a file.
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
    // std::less<> lets find take the string_view as it is; the default comparison would need a
    // std::string made for the lookup.
    std::map<std::string, std::string, std::less<>> environment;
    std::string file; // empty: none
    friend void PrintTo(const PathCase& row, std::ostream* out) { *out << row.name; }
};

class ChangesPathTest : public testing::TestWithParam<PathCase> {};

TEST_P(ChangesPathTest, FollowsTheStateFolder) {
    const auto& environment = GetParam().environment;
    // The return type is spelled out because one branch gives nullopt and the other a string that
    // has to become a path.
    const ChangeLogLocation location =
        ChangeLogLocationFrom([&environment](std::string_view name) -> std::optional<std::filesystem::path> {
            const auto found = environment.find(name);
            // An unset variable gives nullopt and an empty one an empty path; the rows expect both
            // to be passed over alike.
            if (found == environment.end()) {
                return std::nullopt;
            }
            return found->second;
        });
    if (GetParam().file.empty()) {
        EXPECT_EQ(location.file, std::nullopt);
        EXPECT_EQ(location.missing, "neither XDG_STATE_HOME nor HOME names an absolute folder");
    } else {
        EXPECT_EQ(location.file, std::filesystem::path(GetParam().file));
    }
}

// HOME is only the second choice, so the row without it still has a file under /srv/state. A
// relative HOME is refused just as a relative state folder is.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangesPathTest,
    testing::ValuesIn(std::vector<PathCase>{
        {"StateFolderSet",
         {{"XDG_STATE_HOME", "/var/tmp/state"}, {"HOME", "/home/tech"}},
         "/var/tmp/state/lanset/changes.csv"},
        {"StateFolderUnset", {{"HOME", "/home/tech"}}, "/home/tech/.local/state/lanset/changes.csv"},
        {"StateFolderEmpty",
         {{"XDG_STATE_HOME", ""}, {"HOME", "/home/tech"}},
         "/home/tech/.local/state/lanset/changes.csv"},
        // The XDG rules say to pass over a relative path: it would depend on the working directory.
        {"StateFolderRelative",
         {{"XDG_STATE_HOME", "state"}, {"HOME", "/home/tech"}},
         "/home/tech/.local/state/lanset/changes.csv"},
        {"StateFolderWithoutHome", {{"XDG_STATE_HOME", "/srv/state"}}, "/srv/state/lanset/changes.csv"},
        {"NoHome", {}, ""},
        {"EmptyHome", {{"HOME", ""}}, ""},
        {"RelativeHomeAndState", {{"XDG_STATE_HOME", "state"}, {"HOME", "tech"}}, ""},
    }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
