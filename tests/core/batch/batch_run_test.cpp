/*
 * Drives a BatchRun through scripted calls and checks its rows, and checks how the outcome of
 * watching one module becomes a row's ending. A script is a list of steps played in order against
 * one run; the test then reads the words, details, ended rows, summary and done flag that the
 * steps left behind. The second half needs no run: it feeds EndingOf one WatchOutcome at a time
 * and compares the outcome, the detail text and the fields at fault.
 */
#include "core/batch/batch_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives modules that differ in both the last MAC byte and the address, so the comparison with the
// plan at the end of a script notices rows that were swapped or mixed up.
PlannedModule Planned(std::uint8_t last) {
    PlannedModule module;
    module.mac = {0x02, 0x00, 0x00, 0x00, 0x00, last};
    module.changes.ip = 0xC6336400u + last;
    return module;
}

// One step of a script: start the next row (expecting the row given, or none), end a row, or cancel.
struct Step {
    enum class Kind { Start, End, Cancel } kind;
    // For Start, the row StartNext must return, with nullopt meaning that no row may be handed
    // out. For End, the row to end, which must be set because the test dereferences it. Cancel
    // leaves it empty.
    std::optional<std::size_t> row{};
    // Read for End steps alone.
    ConfigureOutcome outcome = ConfigureOutcome::Confirmed;
};

Step Start(std::optional<std::size_t> expected) {
    return {Step::Kind::Start, expected};
}
Step End(std::size_t row, ConfigureOutcome outcome = ConfigureOutcome::Confirmed) {
    return {Step::Kind::End, row, outcome};
}
Step Cancel() {
    return {Step::Kind::Cancel};
}

struct RunRow {
    const char* name;
    std::size_t modules;
    std::vector<Step> steps;
    std::vector<std::string> words;   // of every row at the end
    std::vector<std::size_t> ended;   // taken at the end, in that order
    std::vector<std::string> details; // of every row at the end
    std::string summary;
    bool done;
};

class BatchRunTest : public testing::TestWithParam<RunRow> {};

// Uses EXPECT throughout, so a script with a wrong step still runs to its end and shows the final
// state as well. The modules are numbered from 1, and the cast to one byte keeps them distinct up
// to 255.
TEST_P(BatchRunTest, RowsEndOneAtATimeInOrder) {
    const RunRow& row = GetParam();
    std::vector<PlannedModule> modules;
    for (std::size_t i = 0; i < row.modules; ++i) {
        modules.push_back(Planned(static_cast<std::uint8_t>(i + 1)));
    }
    BatchRun run(modules);
    for (std::size_t i = 0; i < row.steps.size(); ++i) {
        const Step& step = row.steps[i];
        switch (step.kind) {
        case Step::Kind::Start:
            EXPECT_EQ(run.StartNext(), step.row) << "step " << i;
            break;
        case Step::Kind::End:
            // The fixed detail marks rows ended by the script, so the details list tells them
            // apart from rows that Cancel ended, which carry kCancelledDetail.
            run.End(*step.row, {step.outcome, "ended", {}});
            break;
        case Step::Kind::Cancel:
            run.Cancel();
            break;
        }
    }
    std::vector<std::string> words;
    std::vector<std::string> details;
    for (const BatchRow& batchRow : run.Rows()) {
        words.emplace_back(BatchRowWord(batchRow));
        // A row that is waiting or sending has no ending yet and is listed with an empty detail.
        details.push_back(batchRow.ending ? batchRow.ending->detail : "");
    }
    EXPECT_EQ(words, row.words);
    EXPECT_EQ(details, row.details);
    // The first call takes the ended rows out of the run, so the order must be compared here; the
    // next call has to come back empty.
    EXPECT_EQ(run.TakeEnded(), row.ended);
    EXPECT_TRUE(run.TakeEnded().empty()) << "each ended row is handed out once";
    EXPECT_EQ(BatchSummaryText(run), row.summary);
    EXPECT_EQ(run.IsDone(), row.done);
    EXPECT_EQ(run.Rows().size(), row.modules);
    for (std::size_t i = 0; i < row.modules; ++i) {
        EXPECT_EQ(run.Rows()[i].planned, modules[i]) << "the plan's order is kept";
    }
}

const std::string kCancelled(kCancelledDetail);

// In the first script the second Start gets nothing because row 0 is still under way, and the last
// because no row is left; row 1 differs, so the summary counts 2 of 3 while the run is done. When
// Cancel comes during row 0, that row still ends as confirmed and rows 1 and 2 follow it in the
// ended list. In the script with stray ends, End(1) leaves row 1 waiting, and the second End(0)
// neither turns "invalid password" into "confirmed" nor lists row 0 twice.
INSTANTIATE_TEST_SUITE_P(
    Scripts, BatchRunTest,
    testing::Values(
        RunRow{"ThreeModulesOneAfterTheOther",
               3,
               {Start(0), Start(std::nullopt), End(0), Start(1), End(1, ConfigureOutcome::Differs), Start(2),
                End(2), Start(std::nullopt)},
               {"confirmed", "differs", "confirmed"},
               {0, 1, 2},
               {"ended", "ended", "ended"},
               "2 of 3 confirmed",
               true},
        RunRow{"WhileARowIsUnderWay",
               3,
               {Start(0), End(0), Start(1)},
               {"confirmed", "sending", "waiting"},
               {0},
               {"ended", "", ""},
               "1 of 3 confirmed",
               false},
        RunRow{"CancelLetsTheRowUnderWayEndThenEndsTheRest",
               3,
               {Start(0), Cancel(), Start(std::nullopt), End(0), Start(std::nullopt)},
               {"confirmed", "not sent", "not sent"},
               {0, 1, 2},
               {"ended", kCancelled, kCancelled},
               "1 of 3 confirmed",
               true},
        RunRow{"CancelBetweenRowsEndsTheRestAtOnce",
               3,
               {Start(0), End(0, ConfigureOutcome::NoAnswer), Cancel()},
               {"no answer", "not sent", "not sent"},
               {0, 1, 2},
               {"ended", kCancelled, kCancelled},
               "0 of 3 confirmed",
               true},
        RunRow{"AnEndOfARowNotUnderWayChangesNothing",
               2,
               {Start(0), End(1), End(0, ConfigureOutcome::InvalidPassword), End(0)},
               {"invalid password", "waiting"},
               {0},
               {"ended", ""},
               "0 of 2 confirmed",
               false},
        RunRow{"AnEmptyBatchIsDoneAtOnce", 0, {Start(std::nullopt)}, {}, {}, {}, "0 of 0 confirmed", true}),
    [](const testing::TestParamInfo<RunRow>& info) { return std::string(info.param.name); });

struct EndingRow {
    const char* name;
    WatchOutcome outcome;
    BatchEnding ending;
};

class EndingOfTest : public testing::TestWithParam<EndingRow> {};

// The text passed in is the planned change. A confirmed outcome returns it as the detail; the
// other kinds replace it with a warning that names the module by its MAC.
TEST_P(EndingOfTest, GivesTheOutcomeWordAndTheWordsOfTheWarning) {
    EXPECT_EQ(EndingOf(GetParam().outcome, "IP address: 10.0.0.2 -> 10.0.0.3"), GetParam().ending);
}

constexpr MacAddress kMac = {0x02, 0x00, 0x00, 0x00, 0x00, 0x07};

const SettingDifference kIpDiffers{ConfigField::IpAddress, "10.0.0.3", "10.0.0.2",
                                   SettingDifference::Kind::Differs};
// For a setting the module does not report, the warning leaves out the reported value "nothing"
// and says so in words instead.
const SettingDifference kHostNameMissing{ConfigField::HostName, "\"a\"", "nothing",
                                         SettingDifference::Kind::NotReported};

// Two kinds end as Unverified: NotVerified, which lists the settings concerned, and NoAnswerAgain,
// which has none to list. With two differences, the texts are joined by "; " and the fields keep
// the order of the differences.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EndingOfTest,
    testing::Values(
        EndingRow{"Confirmed",
                  {WatchOutcome::Kind::Confirmed, kMac, {}},
                  {ConfigureOutcome::Confirmed, "IP address: 10.0.0.2 -> 10.0.0.3", {}}},
        EndingRow{"Differs",
                  {WatchOutcome::Kind::Differs, kMac, {kIpDiffers, kHostNameMissing}},
                  {ConfigureOutcome::Differs,
                   "02-00-00-00-00-07 reports other settings than it was sent: IP address: sent 10.0.0.3, "
                   "module reports 10.0.0.2; Host name: sent \"a\", the module does not report it",
                   {ConfigField::IpAddress, ConfigField::HostName}}},
        EndingRow{"NotVerified",
                  {WatchOutcome::Kind::NotVerified, kMac, {kHostNameMissing}},
                  {ConfigureOutcome::Unverified,
                   "02-00-00-00-00-07: the new settings are not verified: Host name: sent \"a\", the module "
                   "does not report it",
                   {ConfigField::HostName}}},
        EndingRow{"NoReply",
                  {WatchOutcome::Kind::NoReply, kMac, {}},
                  {ConfigureOutcome::NoAnswer,
                   "No answer from 02-00-00-00-00-07: the settings may not have been applied",
                   {}}},
        EndingRow{"NoAnswerAgain",
                  {WatchOutcome::Kind::NoAnswerAgain, kMac, {}},
                  {ConfigureOutcome::Unverified,
                   "02-00-00-00-00-07 said it was reconfigured but did not answer again within 10 s: the new "
                   "settings are not confirmed",
                   {}}}),
    [](const testing::TestParamInfo<EndingRow>& info) { return std::string(info.param.name); });

} // namespace
