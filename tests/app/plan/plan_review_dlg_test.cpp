/*
 * Checks the dialog that shows a plan before it is sent. Review compares a plan with two fixed
 * listed modules, and the dialog is built from the result: one tree holds the planned modules with
 * their changes, the other the problems. The parameterized cases then press Apply or Enter and
 * follow the path through the question, if it is asked, to the dialog's result and the modules it
 * hands over.
 */
#include "app/plan/plan_review_dlg.h"

#include "tests/support/modal_driver.h"
#include "tests/support/plan_field.h"

#include "core/plan/listed_plan.h"

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Two listed modules; the plan moves the first, keeps the second, and names one that is not listed.
const std::vector<VORN_ModuleScanResponseType> kListed{PlanFieldModule(1), PlanFieldModule(2)};
const std::vector<PlannedModule> kPlanWithAProblem{PlanFieldLine(2, 1, Address(198, 18, 1, 1)),
                                                   PlanFieldLine(3, 2, Address(198, 18, 0, 2)),
                                                   PlanFieldLine(4, 7, Address(198, 18, 1, 7))};
const std::vector<PlannedModule> kPlanWithoutProblems{PlanFieldLine(2, 1, Address(198, 18, 1, 1))};

// The station is given no interfaces, so the review does not depend on the network of the machine
// that runs the tests.
PlanReview Review(const std::vector<PlannedModule>& plan) {
    return ReviewPlanAgainstList(
        plan, kListed, platform::StationInterfacesReading{std::vector<platform::StationInterface>{}, ""});
}

// Puts a row's columns in one list, so that a single comparison covers the whole row and a failure
// prints all of it.
QStringList Texts(const QTreeWidgetItem& item) {
    QStringList texts;
    for (int column = 0; column < item.columnCount(); ++column) {
        texts << item.text(column);
    }
    return texts;
}

TEST(PlanReviewDlgTest, ShowsEachPlannedModuleWithItsChangesAndTheProblemsWithTheirLines) {
    const CPlanReviewDlg dialog(Review(kPlanWithAProblem), "'plan.csv'");
    EXPECT_EQ(dialog.windowTitle(), "Apply plan");
    const QTreeWidget& modules = dialog.Modules();
    ASSERT_EQ(modules.topLevelItemCount(), 3);
    EXPECT_EQ(Texts(*modules.topLevelItem(0)), (QStringList{"2", "02-00-00-00-00-01", "1 change"}));
    // Changes hang below their module as child items; an unchanged module has none.
    ASSERT_EQ(modules.topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(modules.topLevelItem(0)->child(0)->text(2), "IP address: 198.18.0.1 -> 198.18.1.1");
    EXPECT_EQ(Texts(*modules.topLevelItem(1)), (QStringList{"3", "02-00-00-00-00-02", "unchanged"}));
    EXPECT_EQ(modules.topLevelItem(1)->childCount(), 0);
    EXPECT_EQ(Texts(*modules.topLevelItem(2)), (QStringList{"4", "02-00-00-00-00-07", "not listed"}));
    const QTreeWidget& problems = dialog.Problems();
    ASSERT_EQ(problems.topLevelItemCount(), 1);
    EXPECT_EQ(problems.topLevelItem(0)->text(0),
              "line 4, 02-00-00-00-00-07: no module with this MAC is listed");
    EXPECT_TRUE(dialog.ApplyButton().isDefault());
}

TEST(PlanReviewDlgTest, NothingToSendLeavesApplyOff) {
    // The planned address equals the listed one, so the plan is valid but holds no change.
    const CPlanReviewDlg dialog(Review({PlanFieldLine(3, 2, Address(198, 18, 0, 2))}), "'plan.csv'");
    EXPECT_FALSE(dialog.ApplyButton().isEnabled());
    EXPECT_TRUE(dialog.ModulesToSend().empty());
}

struct ApplyCase {
    const char* name;
    std::vector<PlannedModule> plan;
    QMessageBox::StandardButton answer; // to "Send anyway?", if it is asked
    bool byEnter;                       // Enter rather than a click on Apply
    std::vector<std::string> asked;
    bool accepted;
};

class PlanReviewApplyTest : public testing::TestWithParam<ApplyCase> {};

TEST_P(PlanReviewApplyTest, AsksOnceWhenThePlanHasProblems) {
    CPlanReviewDlg dialog(Review(GetParam().plan), "'plan.csv'");
    // Shown without exec, so the test keeps control; the visibility check at the end also needs
    // the dialog to have been open.
    dialog.show();
    ModalPlayer player({}, &dialog);
    // Set before Apply is pressed, because the question is asked and answered within the click or
    // key press.
    player.answer = GetParam().answer;
    if (GetParam().byEnter) {
        // In the list of modules, where the review opens: the default button takes it.
        QTest::keyClick(&dialog.Modules(), Qt::Key_Return);
    } else {
        dialog.ApplyButton().click();
    }
    std::vector<std::string> asked;
    for (const SeenMessageBox& box : player.Seen()) {
        EXPECT_EQ(box.caption, "Apply plan");
        EXPECT_EQ(box.icon, QMessageBox::Question);
        asked.push_back(box.text);
    }
    // Comparing the lists checks the number of questions as well as their text; an empty list
    // means that none was asked.
    EXPECT_EQ(asked, GetParam().asked);
    EXPECT_EQ(dialog.result() == QDialog::Accepted, GetParam().accepted);
    EXPECT_EQ(dialog.isVisible(), !GetParam().accepted);
    // What the batch is given: the moved module alone, whatever the answer.
    EXPECT_EQ(dialog.ModulesToSend(), (std::vector<PlannedModule>{GetParam().plan.front()}));
}

const std::string kAsked = "The plan has 1 problem, listed under Problems.\n\nSend anyway?";

// The case without problems carries the answer No: if the question were asked after all, the
// dialog would stay open and the case would fail twice.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlanReviewApplyTest,
    testing::ValuesIn(std::vector<ApplyCase>{
        {"ProblemsAndYes", kPlanWithAProblem, QMessageBox::Yes, false, {kAsked}, true},
        {"ProblemsAndNoStaysOpen", kPlanWithAProblem, QMessageBox::No, false, {kAsked}, false},
        {"NoProblemsAsksNothing", kPlanWithoutProblems, QMessageBox::No, false, {}, true},
        {"EnterIsApply", kPlanWithAProblem, QMessageBox::Yes, true, {kAsked}, true},
    }),
    [](const testing::TestParamInfo<ApplyCase>& info) { return std::string(info.param.name); });

} // namespace
