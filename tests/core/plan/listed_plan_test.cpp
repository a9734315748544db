/*
 * Tests how a plan is reviewed against the modules currently listed, and the texts made from that
 * review. ReviewPlanAgainstList takes the plan, the listed records and a reading of the station's
 * interfaces. Its result feeds ModulesToSend, the text of each row, the problem descriptions and
 * the summary. The fixture lists modules 1, 2 and 3, the last one protected by a password.
 */
#include "core/plan/listed_plan.h"

#include "tests/core/modules/scan_record.h"
#include "tests/support/plan_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ListedPlanTest : public testing::Test {
protected:
    std::vector<VORN_ModuleScanResponseType> listed{PlanFieldModule(1), PlanFieldModule(2),
                                                    PlanFieldModule(3, 1)};
    // A reading without interfaces, so the expected problems come from the plan and the list
    // alone.
    const platform::StationInterfacesReading station{std::vector<platform::StationInterface>{}, ""};
};

// Each kind of line once: sent, unchanged, not listed, planned twice, protected and sent.
TEST_F(ListedPlanTest, SendsTheFirstLineOfEachListedModuleWithAChangeInPlanOrder) {
    const std::vector<PlannedModule> plan{
        PlanFieldLine(2, 1, Address(198, 18, 1, 1)), PlanFieldLine(3, 2, Address(198, 18, 0, 2)),
        PlanFieldLine(4, 9, Address(198, 18, 1, 9)), PlanFieldLine(5, 1, Address(198, 18, 1, 11)),
        PlanFieldLine(6, 3, Address(198, 18, 1, 3)),
    };
    const PlanReview review = ReviewPlanAgainstList(plan, listed, station);

    EXPECT_EQ(ModulesToSend(review), (std::vector<PlannedModule>{plan[0], plan[4]}));
    std::vector<std::string> rows;
    for (const ModuleReview& module : review.modules) {
        rows.push_back(ReviewedModuleText(module));
    }
    // One text for each planned line, in plan order, including the lines that are not sent.
    EXPECT_EQ(rows, (std::vector<std::string>{"1 change", "unchanged", "not listed",
                                              "planned on an earlier line", "1 change"}));
    std::vector<std::string> problems;
    for (const PlanProblem& problem : review.problems) {
        problems.push_back(DescribeProblem(problem));
    }
    // The protected module's missing password is none of them: the window asks for it when it sends.
    EXPECT_EQ(problems,
              (std::vector<std::string>{"line 4, 02-00-00-00-00-09: no module with this MAC is listed",
                                        "line 5, 02-00-00-00-00-01: planned twice, on line 2 already"}));
    // The counts add up to 4, not 5: the repeated line is counted as planned but has no entry of
    // its own.
    EXPECT_EQ(PlanSummaryText(review), "5 modules planned: 2 to send, 1 unchanged, 1 not listed");
}

// vornctl's review of the same protected module, without a password, finds the problem the window's drops.
TEST_F(ListedPlanTest, OnlyTheMissingPasswordIsDropped) {
    const std::vector<PlannedModule> plan{PlanFieldLine(2, 3, Address(198, 18, 1, 3))};
    // The lookup returns an empty optional for every MAC, which means that no password was given.
    const PlanReview withoutPasswords = ReviewPlan(
        plan, listed, [](const MacAddress&) { return std::optional<std::string_view>(); }, station, "gone");
    // Stops the test unless there is exactly one problem, because the next line reads the first
    // element.
    ASSERT_EQ(withoutPasswords.problems.size(), 1U);
    EXPECT_EQ(withoutPasswords.problems[0].field, ConfigField::Password);
    EXPECT_TRUE(ReviewPlanAgainstList(plan, listed, station).problems.empty());
}

TEST_F(ListedPlanTest, NothingToSend) {
    const std::vector<PlannedModule> plan{PlanFieldLine(2, 2, Address(198, 18, 0, 2))};
    const PlanReview review = ReviewPlanAgainstList(plan, listed, station);
    EXPECT_TRUE(ModulesToSend(review).empty());
    // The number to send is shown even when it is 0, while the count of modules not listed is left
    // out when there are none.
    EXPECT_EQ(PlanSummaryText(review), "1 module planned: 0 to send, 1 unchanged");
}

// Checks the wording for one and for several problems, and the heading that replaces the count
// when there are none.
TEST(ListedPlanTextTest, TheQuestionCountsTheProblems) {
    EXPECT_EQ(PlanSendAnywayText(1), "The plan has 1 problem, listed under Problems.\n\nSend anyway?");
    EXPECT_EQ(PlanSendAnywayText(3), "The plan has 3 problems, listed under Problems.\n\nSend anyway?");
    EXPECT_EQ(ProblemsHeading(0), "No problems found.");
    EXPECT_EQ(ProblemsHeading(2), "Problems (2):");
}

} // namespace
