/*
 * Plays short sequences of events against BatchPasswords, which keeps the password for protected
 * modules during a batch. After the last event it compares whether the user must be asked and
 * which password is at hand. A second table checks which scan records count as protected in the
 * first place.
 */
#include "core/batch/batch_passwords.h"

#include "tests/support/module_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What happens to the password at hand as protected modules take their turns.
struct Turn {
    // password and scope matter for Give alone; the other two kinds leave them at their defaults.
    enum class Kind { Give, Refused, Ended } kind;
    std::string password{};
    PasswordScope scope = PasswordScope::ThisModule;
};

struct PasswordRow {
    const char* name;
    std::vector<Turn> turns;
    bool mustAsk;                       // after the turns
    std::optional<std::string> current; // after the turns
};

class BatchPasswordsTest : public testing::TestWithParam<PasswordRow> {};

TEST_P(BatchPasswordsTest, AsksOnceForAllOrAgainAfterARefusal) {
    BatchPasswords passwords;
    // Before the first Give there is no password, so a new batch has to ask.
    EXPECT_TRUE(passwords.MustAsk());
    for (const Turn& turn : GetParam().turns) {
        switch (turn.kind) {
        case Turn::Kind::Give:
            passwords.Give(turn.password, turn.scope);
            break;
        case Turn::Kind::Refused:
            passwords.Refused();
            break;
        case Turn::Kind::Ended:
            passwords.ModuleEnded();
            break;
        }
    }
    EXPECT_EQ(passwords.MustAsk(), GetParam().mustAsk);
    const std::optional<std::string_view> current = passwords.Current();
    // Copied into an optional string to compare like with like. Having no password stays distinct
    // from having an empty one.
    EXPECT_EQ(current ? std::optional<std::string>(*current) : std::nullopt, GetParam().current);
}

const Turn kEnded{Turn::Kind::Ended};
const Turn kRefused{Turn::Kind::Refused};

Turn Give(std::string password, PasswordScope scope) {
    return {Turn::Kind::Give, std::move(password), scope};
}

// ModuleEnded drops a password given for one module but keeps one given for all, until a refusal.
// In the refused row, "s3cret" outlives the first module, the second refuses it, and the next one
// must ask. An empty password still counts as given, so MustAsk is false for it. The last row
// shows the length limit: of 200 characters, 127 are kept.
INSTANTIATE_TEST_SUITE_P(
    Turns, BatchPasswordsTest,
    testing::Values(
        PasswordRow{
            "ForThisModuleServesItAlone", {Give("s3cret", PasswordScope::ThisModule)}, false, "s3cret"},
        PasswordRow{"ForThisModuleGoesWhenItEnds",
                    {Give("s3cret", PasswordScope::ThisModule), kEnded},
                    true,
                    std::nullopt},
        PasswordRow{"ForAllServesTheNextModules",
                    {Give("s3cret", PasswordScope::AllProtectedModules), kEnded, kEnded},
                    false,
                    "s3cret"},
        PasswordRow{"ForAllRefusedMakesTheNextAsk",
                    {Give("s3cret", PasswordScope::AllProtectedModules), kEnded, kRefused, kEnded},
                    true,
                    std::nullopt},
        PasswordRow{"ForAllAfterAOneOffKeepsTheNewOne",
                    {Give("one", PasswordScope::ThisModule), kEnded,
                     Give("all", PasswordScope::AllProtectedModules), kEnded},
                    false,
                    "all"},
        PasswordRow{
            "AnEmptyPasswordIsOneAtHand", {Give("", PasswordScope::AllProtectedModules), kEnded}, false, ""},
        PasswordRow{"LongerThanTheFieldIsCut",
                    {Give(std::string(200, 'p'), PasswordScope::ThisModule)},
                    false,
                    std::string(127, 'p')}),
    [](const testing::TestParamInfo<PasswordRow>& info) { return std::string(info.param.name); });

struct ProtectionRow {
    const char* name;
    VORN_ModuleScanResponseType record;
    bool isProtected;
};

class IsProtectedTest : public testing::TestWithParam<ProtectionRow> {};

TEST_P(IsProtectedTest, OnlyAReportedProtectionCounts) {
    EXPECT_EQ(IsProtected(GetParam().record), GetParam().isProtected);
}

// A record that does not report the setting gives the same answer as one that reports it as off,
// so no password is asked for such a module on a guess.
INSTANTIATE_TEST_SUITE_P(
    Records, IsProtectedTest,
    testing::Values(ProtectionRow{"On", RecordBuilder().PasswordEnabled(1).Build(), true},
                    ProtectionRow{"Off", RecordBuilder().PasswordEnabled(0).Build(), false},
                    ProtectionRow{"NotReported", RecordBuilder().Build(), false}),
    [](const testing::TestParamInfo<ProtectionRow>& info) { return std::string(info.param.name); });

} // namespace
