/*
 * Ends a one-module batch with a given outcome and checks the single report line made from it. The
 * test plans a module with a known MAC and line, starts row 0, ends it and compares the whole
 * line, so a lost detail or field fails as surely as a wrong result. Four outcomes keep their own
 * name as the result, while Differs, NoAnswer, InvalidPassword and Failed all fold into
 * ApplyResult::Failed.
 */
#include "core/batch/batch_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ResultRow {
    const char* name;
    ConfigureOutcome outcome;
    ApplyResult result;
};

class BatchReportLinesTest : public testing::TestWithParam<ResultRow> {};

// The batch's words map onto the five results of vornctl's report; the detail and fields go along.
TEST_P(BatchReportLinesTest, TakeVornctlsResultForTheOutcome) {
    PlannedModule planned;
    planned.line = 4;
    planned.mac = {0x02, 0x00, 0x00, 0x00, 0x00, 0x01};
    BatchRun run({planned});
    // End changes nothing for a row that is not under way, so the row has to be started first; the
    // ASSERT stops the test if row 0 was not handed out.
    ASSERT_EQ(run.StartNext(), 0u);
    run.End(0, {GetParam().outcome, "what happened", {ConfigField::IpAddress}});
    EXPECT_EQ(BatchReportLines(run),
              (std::vector<ApplyReportLine>{
                  {planned.mac, 4, GetParam().result, "what happened", {ConfigField::IpAddress}}}));
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, BatchReportLinesTest,
    testing::Values(ResultRow{"Confirmed", ConfigureOutcome::Confirmed, ApplyResult::Confirmed},
                    ResultRow{"Unchanged", ConfigureOutcome::Unchanged, ApplyResult::Unchanged},
                    ResultRow{"Unverified", ConfigureOutcome::Unverified, ApplyResult::Unverified},
                    ResultRow{"NotSent", ConfigureOutcome::NotSent, ApplyResult::NotSent},
                    ResultRow{"Differs", ConfigureOutcome::Differs, ApplyResult::Failed},
                    ResultRow{"NoAnswer", ConfigureOutcome::NoAnswer, ApplyResult::Failed},
                    ResultRow{"InvalidPassword", ConfigureOutcome::InvalidPassword, ApplyResult::Failed},
                    ResultRow{"Failed", ConfigureOutcome::Failed, ApplyResult::Failed}),
    [](const testing::TestParamInfo<ResultRow>& info) { return std::string(info.param.name); });

} // namespace
