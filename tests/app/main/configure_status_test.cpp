/*
 * Plays scripted sequences of configure attempts into a ConfigureStatus and compares the single
 * text it is left with. Each row holds a list of steps, made by the Sent, NotSent and Ended
 * helpers, and the parameterized test runs them in order on a fresh object. The text is read only
 * after the last step, while the answer of each Ended is checked on the way. Together the rows pin
 * one rule: an outcome counts only when it comes from the module of the latest attempt.
 */
#include "app/main/configure_status.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr MacAddress kFirst = {0x00, 0x30, 0x11, 0x00, 0x00, 0x01};
constexpr MacAddress kSecond = {0x00, 0x30, 0x11, 0x00, 0x00, 0x02};

// One thing that happens to the attempts: a request sent or not sent, or an outcome, with whether it
// is expected to replace the text.
struct Step {
    enum class Kind { Sent, NotSent, Ended };
    Kind kind;
    MacAddress mac;
    std::string outcome;
    // Read only for Ended steps: the value that ConfigureStatus::Ended has to return.
    bool replaces = true;
};

Step Sent(const MacAddress& mac) {
    return {Step::Kind::Sent, mac, {}};
}

Step NotSent(const MacAddress& mac) {
    return {Step::Kind::NotSent, mac, {}};
}

Step Ended(const MacAddress& mac, std::string outcome, bool replaces = true) {
    return {Step::Kind::Ended, mac, std::move(outcome), replaces};
}

struct StatusCase {
    const char* name;
    std::vector<Step> steps;
    std::string text;
    // googletest prints a row through this in its messages, so a failure shows the name instead of
    // the raw contents.
    friend void PrintTo(const StatusCase& row, std::ostream* out) { *out << row.name; }
};

class ConfigureStatusTest : public testing::TestWithParam<StatusCase> {};

TEST_P(ConfigureStatusTest, TellsTheLatestAttempt) {
    ConfigureStatus status;
    for (const Step& step : GetParam().steps) {
        switch (step.kind) {
        case Step::Kind::Sent:
            status.Sent(step.mac);
            break;
        case Step::Kind::NotSent:
            status.NotSent(step.mac);
            break;
        case Step::Kind::Ended:
            // The outcome is added to the message because a row can hold several Ended steps and
            // the failing one has to be told apart.
            EXPECT_EQ(status.Ended(step.mac, step.outcome), step.replaces) << step.outcome;
            break;
        }
    }
    EXPECT_EQ(status.Text(), GetParam().text);
}

// These name the module themselves, since Text() is expected to give an outcome back unchanged,
// with no MAC put in front.
const std::string kFirstConfirmed = "00-30-11-00-00-01: new settings confirmed";
const std::string kSecondDiffers = "00-30-11-00-00-02 reports other settings than it was sent";

// In AnOutcomeOfAnEarlierModuleChangesNothing, the request to ...02 makes it the latest module, so
// the outcome of ...01 returns false and the text stays "Configuring 00-30-11-00-00-02...". A
// request that was not sent takes over in the same way. An outcome does not close the attempt, so
// a second one from the same module still replaces the first.
INSTANTIATE_TEST_SUITE_P(
    Attempts, ConfigureStatusTest,
    testing::ValuesIn(std::vector<StatusCase>{
        {"NothingBeforeTheFirstAttempt", {}, ""},
        {"WhileItRuns", {Sent(kFirst)}, "Configuring 00-30-11-00-00-01..."},
        {"ItsOutcome", {Sent(kFirst), Ended(kFirst, kFirstConfirmed)}, kFirstConfirmed},
        {"TheNextAttemptReplacesTheOutcomeBefore",
         {Sent(kFirst), Ended(kFirst, kFirstConfirmed), Sent(kSecond)},
         "Configuring 00-30-11-00-00-02..."},
        {"ASecondOutcomeAfterAConfirmation",
         {Sent(kFirst), Ended(kFirst, kFirstConfirmed), Sent(kSecond), Ended(kSecond, kSecondDiffers)},
         kSecondDiffers},
        {"ARequestNotSentReplacesTheOutcomeBefore",
         {Sent(kFirst), Ended(kFirst, kFirstConfirmed), NotSent(kSecond)},
         "00-30-11-00-00-02: The configure request could not be sent"},
        {"AnOutcomeOfAnEarlierModuleChangesNothing",
         {Sent(kFirst), Sent(kSecond), Ended(kFirst, kFirstConfirmed, false)},
         "Configuring 00-30-11-00-00-02..."},
        {"AnOutcomeAfterAnotherModulesRequestWasNotSent",
         {Sent(kFirst), NotSent(kSecond), Ended(kFirst, kFirstConfirmed, false)},
         "00-30-11-00-00-02: The configure request could not be sent"},
        {"AnOutcomeBeforeAnyAttemptChangesNothing", {Ended(kFirst, kFirstConfirmed, false)}, ""},
        // The module's refusal after the wait for its reply ran out: the later word counts.
        {"ALateWordOfTheSameModule",
         {Sent(kFirst), Ended(kFirst, "No answer from 00-30-11-00-00-01"),
          Ended(kFirst, "00-30-11-00-00-01: Invalid password")},
         "00-30-11-00-00-01: Invalid password"},
        {"TheSameModuleAgain",
         {Sent(kFirst), Ended(kFirst, kFirstConfirmed), Sent(kFirst)},
         "Configuring 00-30-11-00-00-01..."},
    }),
    [](const testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });

TEST(ModuleNoteTest, PutsTheMacFirst) {
    EXPECT_EQ(ModuleNote(kSecond, "Invalid password"), "00-30-11-00-00-02: Invalid password");
}

} // namespace
