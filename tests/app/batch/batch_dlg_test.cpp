/*
 * Runs the main window against a fake engine and follows a batch of address changes from the
 * start-up scan to the log and the saved report. Each case is a list of steps that are tried from
 * the modal event loop; a step that returns false is tried again, and one that returns true gives
 * way to the next. Steps wait for a request, then queue the next scan's answer and send the
 * notification the batch waits for. What the rows, the summary and the list show is copied out
 * while the batch window is open, and checked after Run returns.
 */
#include "app/batch/batch_dlg.h"

#include "tests/support/fake_engine/fake_engine_control.h"
#include "tests/support/modal_driver.h"
#include "tests/support/module_records.h"
#include "tests/support/state_home.h"
#include "tests/support/temp_directory.h"

#include "app/batch/batch_password_dlg.h"
#include "app/main/prober_dlg.h"
#include "app/modules/vorn_list_ctrl.h"
#include "core/batch/batch_cells.h"
#include "core/changes/change_log_read.h"
#include "core/modules/mac_text.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using Steps = std::vector<std::function<bool()>>;
using Words = std::vector<std::string>;

constexpr std::array<MacAddress, 3> kMacs = {MacAddress{0x02, 0x00, 0x00, 0x00, 0x00, 0x01},
                                             MacAddress{0x02, 0x00, 0x00, 0x00, 0x00, 0x02},
                                             MacAddress{0x02, 0x00, 0x00, 0x00, 0x00, 0x03}};

VORN_ModuleScanResponseType Module(std::size_t index, std::uint32_t ip, std::uint8_t protection = 0) {
    return RecordBuilder()
        .Ip(ip)
        .SubnetMask(Address(198, 51, 100, 0) | 0xFFFFFF00)
        .Gateway(Address(198, 51, 100, 1))
        .Dhcp(0)
        .HostName("plc_" + std::to_string(index + 1))
        .PasswordEnabled(protection)
        .Mac(kMacs[index])
        .Build();
}

std::uint32_t OldIp(std::size_t index) {
    return Address(198, 51, 100, static_cast<std::uint32_t>(20 + index));
}
// Twenty above the old address, so the two ranges don't meet for the three modules and a row's
// address tells whether its change has happened.
std::uint32_t NewIp(std::size_t index) {
    return Address(198, 51, 100, static_cast<std::uint32_t>(40 + index));
}

std::vector<PlannedModule> PlanOfThree() {
    std::vector<PlannedModule> plan;
    for (std::size_t i = 0; i < kMacs.size(); ++i) {
        PlannedModule module;
        module.mac = kMacs[i];
        // Only the address is set; the other changes keep their defaults, so the log's text names
        // the IP address alone.
        module.changes.ip = NewIp(i);
        plan.push_back(module);
    }
    return plan;
}

class BatchDlgTest : public testing::Test {
protected:
    // The engine and the stored settings are cleared before each case, so that nothing left by an
    // earlier one shows in the recorded calls or the window.
    void SetUp() override {
        ASSERT_TRUE(fake.IsOpen());
        fake.Reset();
        window.SetExitCaption("Exit");
        QSettings("Tervo", "Lanset").clear();
    }

    // Runs the window: the start-up scan lists `listed`, then the batch of `plan` starts and these steps
    // run; the window closes once they are done.
    void Run(const std::vector<VORN_ModuleScanResponseType>& listed, std::vector<PlannedModule> plan,
             Steps steps) {
        // Queued before the window runs, because its start-up scan takes this answer.
        fake.AnswerNextScan(listed);
        Steps all = {[this] { return window.isVisible(); },
                     [this, count = static_cast<int>(listed.size())] {
                         // The row count alone is not enough: the rows can be complete while the
                         // scan is still listening, and the batch should start after it.
                         return window.ModuleList().RowCount() == count &&
                                !window.StatusText().startsWith("Scanning");
                     },
                     [this, plan = std::move(plan)]() mutable {
                         // The plan is moved out, so this step can run only once; it returns true
                         // at once and is not tried again. The rows are observed in the same step,
                         // before the event loop goes on, so that the first word, "waiting", is
                         // not missed.
                         window.StartBatch(std::move(plan));
                         ObserveRows();
                         return true;
                     }};
        all.insert(all.end(), steps.begin(), steps.end());
        // The batch window is ended before the main window closes, because it is modal on top of
        // it.
        all.push_back([this] {
            if (window.BatchView() != nullptr) {
                window.BatchView()->done(0);
            }
            window.close();
            return true;
        });
        // The steps must be set up before DoModal, which blocks until the last of them closes the
        // window, and the poller must live as long as that call.
        const std::unique_ptr<Poller> user = RunSteps(std::move(all));
        (void)window.DoModal();
    }

    // Keeps each row's words as they change.
    void ObserveRows() {
        const BatchController& controller = window.BatchView()->Controller();
        // Starts each row's history with its present word; later words are added by the signal
        // below.
        rowWords.assign(controller.Run().Rows().size(), {});
        for (std::size_t row = 0; row < rowWords.size(); ++row) {
            rowWords[row].emplace_back(BatchRowWord(controller.Run().Rows()[row]));
        }
        QObject::connect(&controller, &BatchController::RowChanged, [this, &controller](std::size_t row) {
            const std::string word(BatchRowWord(controller.Run().Rows()[row]));
            // A row can change without its word changing, so only a word that differs from the
            // last one is added. The expected histories then don't depend on how often the signal
            // comes.
            if (rowWords[row].back() != word) {
                rowWords[row].push_back(word);
            }
        });
    }

    // Done once the request to this module was sent.
    std::function<bool()> SentTo(const MacAddress& mac) const {
        // Looks through the whole record of calls, so it also holds when the request went out
        // before this step was first tried.
        return [this, mac] {
            const std::vector<std::string> calls = fake.Calls();
            return std::ranges::find(calls, "VORN_SendConfigure " + FormatMacText(mac)) != calls.end();
        };
    }

    // The module says "Reconfigured:"; the scan that follows hears `field`.
    std::function<bool()> Reconfigured(std::vector<VORN_ModuleScanResponseType> field) const {
        // The answer is queued before the notification, since the notification sets off the scan
        // that reads the module back. What that scan hears decides between "confirmed" and
        // "differs".
        return [this, field = std::move(field)] {
            fake.AnswerNextScan(field);
            fake.Notify(VORN_NOTIFY_RECONFIGURED);
            return true;
        };
    }

    std::function<bool()> Refused(const MacAddress& mac) const {
        return [this, mac] {
            // The refused module's MAC is queued first, so that it is there when the notification
            // is handled.
            fake.QueueInvalidPasswordMac(mac);
            fake.Notify(VORN_NOTIFY_INVALID_PASSWORD);
            return true;
        };
    }

    // A missing batch window counts as not done, so the steps don't go on to read from it.
    std::function<bool()> BatchDone() const {
        return [this] { return window.BatchView() != nullptr && !window.BatchView()->IsRunning(); };
    }

    // Copies the summary while the batch window still exists; Run closes it before it returns. The
    // string belongs to the caller and must outlive the run.
    std::function<bool()> Keep(std::string& summary) const {
        return [this, &summary] {
            for (QLabel* label : window.BatchView()->findChildren<QLabel*>()) {
                // The summary is known by its wording, as in "3 of 3 confirmed". If no label
                // matches, the string stays as it was and the caller's comparison fails.
                if (label->text().contains(" confirmed")) {
                    summary = label->text().toStdString();
                }
            }
            return true;
        };
    }

    [[nodiscard]] std::vector<LoggedChange> LoggedLines() const {
        return ReadChangeLog(state.Read("lanset/changes.csv")).changes;
    }

    [[nodiscard]] Words LoggedOutcomes() const {
        Words outcomes;
        for (const LoggedChange& change : LoggedLines()) {
            outcomes.push_back(change.outcome);
        }
        return outcomes;
    }

    // Counts requests to any module. The space at the end of the prefix keeps out calls whose
    // names merely start the same way.
    [[nodiscard]] std::size_t ConfigureCalls() const {
        const std::vector<std::string> calls = fake.Calls();
        return static_cast<std::size_t>(std::ranges::count_if(
            calls, [](const std::string& call) { return call.starts_with("VORN_SendConfigure "); }));
    }

    FakeEngine fake{FAKE_ENGINE_RECORDING};
    CProberDlg window{std::filesystem::path(FAKE_ENGINE_RECORDING), kScanQuietTime / 10};
    TempDirectory state;
    // The change log goes to this test's directory.
    const StateHome home{state.Path()};
    std::vector<Words> rowWords;
};

// The place in the list chooses the module: the first address goes to module 0, and a shorter list
// leaves the later modules out of the scan.
std::vector<VORN_ModuleScanResponseType> Field(std::vector<std::uint32_t> ips, std::uint8_t protection = 0) {
    std::vector<VORN_ModuleScanResponseType> field;
    for (std::size_t i = 0; i < ips.size(); ++i) {
        field.push_back(Module(i, ips[i], protection));
    }
    return field;
}

// The scan after each notification shows one more new address than the last, as if the modules
// changed over one by one.
TEST_F(BatchDlgTest, ThreeModulesGoFromWaitingThroughSendingToConfirmedOneAtATime) {
    std::string summary;
    std::size_t requestsWhileFirstWatched = 0;
    std::vector<std::uint32_t> listedIps;
    int outcomeWidth = 0;
    int outcomeNeeds = 0;
    Run(Field({OldIp(0), OldIp(1), OldIp(2)}), PlanOfThree(),
        {SentTo(kMacs[0]),
         [&] {
             // The first request is out and its notification is still to come, so a count above 1
             // would mean that the batch had not waited.
             requestsWhileFirstWatched = ConfigureCalls();
             return true;
         },
         Reconfigured(Field({NewIp(0), OldIp(1), OldIp(2)})), SentTo(kMacs[1]),
         Reconfigured(Field({NewIp(0), NewIp(1), OldIp(2)})), SentTo(kMacs[2]),
         Reconfigured(Field({NewIp(0), NewIp(1), NewIp(2)})), BatchDone(), Keep(summary),
         [&] {
             // The widest cell's need, which the table view itself keeps protected.
             const QAbstractItemView* table = window.BatchView()->findChild<QTableView*>();
             const int outcome = BatchColumnIndex(BatchColumn::Outcome);
             outcomeWidth = static_cast<const QTableView*>(table)->columnWidth(outcome);
             outcomeNeeds = table->sizeHintForColumn(outcome);
             listedIps.clear();
             for (const MacAddress& mac : kMacs) {
                 const std::optional<VORN_ModuleScanResponseType> listed =
                     window.ModuleList().Table().FindByMac(mac);
                 // A module missing from the list gives 0, which fails the comparison below
                 // instead of reading an empty optional.
                 listedIps.push_back(listed ? listed->ip : 0);
             }
             return true;
         }});

    EXPECT_EQ(requestsWhileFirstWatched, 1u) << "one module at a time";
    // The read-back's scans fed the list.
    EXPECT_EQ(listedIps, (std::vector<std::uint32_t>{NewIp(0), NewIp(1), NewIp(2)}));
    EXPECT_EQ(rowWords, (std::vector<Words>(3, Words{"waiting", "sending", "confirmed"})));
    EXPECT_EQ(summary, "3 of 3 confirmed");
    // "confirmed", wider than the "waiting" that the column was sized for at the start, shows whole.
    EXPECT_GE(outcomeWidth, outcomeNeeds);
    const std::vector<LoggedChange> logged = LoggedLines();
    ASSERT_EQ(logged.size(), 3u);
    for (std::size_t i = 0; i < logged.size(); ++i) {
        EXPECT_EQ(logged[i].program, "lanset");
        EXPECT_EQ(logged[i].mac, FormatMacText(kMacs[i]));
        EXPECT_EQ(logged[i].changes,
                  "IP address: " + FormatDottedQuad(OldIp(i)) + " -> " + FormatDottedQuad(NewIp(i)));
        EXPECT_EQ(logged[i].outcome, "confirmed");
    }
}

TEST_F(BatchDlgTest, OneConfirmedOneDiffersOneNoAnswer) {
    std::string summary;
    std::vector<PlannedModule> plan = PlanOfThree();
    // The third module is not listed at all; the fourth answers nothing.
    PlannedModule missing;
    // This MAC is in none of the scans, so there is no listed module to send to.
    missing.mac = {0x02, 0x00, 0x00, 0x00, 0x00, 0x09};
    missing.changes.ip = NewIp(9);
    // Inserted at index 2, it moves the last planned module to row 3; the rows are then MACs 01,
    // 02, 09 and 03.
    plan.insert(plan.begin() + 2, missing);
    Run(Field({OldIp(0), OldIp(1), OldIp(2)}), plan,
        {SentTo(kMacs[0]), Reconfigured(Field({NewIp(0), OldIp(1), OldIp(2)})), SentTo(kMacs[1]),
         // The second keeps its address.
         Reconfigured(Field({NewIp(0), OldIp(1), OldIp(2)})), SentTo(kMacs[2]), BatchDone(), Keep(summary)});

    // The second module was sent .41 but still reports .21, hence "differs". The unlisted one
    // passes through "sending" though no request goes out, and the batch goes on to the last,
    // whose "no answer" comes because no step notifies for it.
    EXPECT_EQ(rowWords, (std::vector<Words>{{"waiting", "sending", "confirmed"},
                                            {"waiting", "sending", "differs"},
                                            {"waiting", "sending", "not sent"},
                                            {"waiting", "sending", "no answer"}}));
    EXPECT_EQ(summary, "1 of 4 confirmed");
    EXPECT_EQ(LoggedOutcomes(), (Words{"confirmed", "differs", "not sent", "no answer"}));
}

TEST_F(BatchDlgTest, APasswordForAllIsAskedOnce) {
    int asked = 0;
    ModalPlayer user([&](QDialog& dialog) {
        // The player can be handed other dialogs than the password prompt; they are left alone and
        // not counted.
        if (qobject_cast<BatchPasswordDlg*>(&dialog) == nullptr) {
            return;
        }
        ++asked;
        dialog.findChild<QLineEdit*>()->setText("s3cret");
        // The box makes the password serve for the whole batch; the two later modules are
        // protected too and would otherwise ask again.
        dialog.findChild<QCheckBox*>()->setChecked(true);
        dialog.accept();
    });
    std::string summary;
    // The read-back scans keep the protection flag as well, so the modules still count as
    // protected after the list is refreshed.
    Run(Field({OldIp(0), OldIp(1), OldIp(2)}, 1), PlanOfThree(),
        {SentTo(kMacs[0]), Reconfigured(Field({NewIp(0), OldIp(1), OldIp(2)}, 1)), SentTo(kMacs[1]),
         Reconfigured(Field({NewIp(0), NewIp(1), OldIp(2)}, 1)), SentTo(kMacs[2]),
         Reconfigured(Field({NewIp(0), NewIp(1), NewIp(2)}, 1)), BatchDone(), Keep(summary)});

    EXPECT_EQ(asked, 1);
    EXPECT_EQ(summary, "3 of 3 confirmed");
    // The single answer must reach all three requests, not just the one that asked.
    const std::vector<VORN_ConfigureRequestType> requests = fake.ConfigureRequests();
    ASSERT_EQ(requests.size(), 3u);
    for (const VORN_ConfigureRequestType& request : requests) {
        EXPECT_STREQ(request.password, "s3cret");
    }
    // The log records the changes but must not contain the password typed for them.
    EXPECT_EQ(state.Read("lanset/changes.csv").find("s3cret"), std::string::npos);
}

TEST_F(BatchDlgTest, ARefusedPasswordForAllIsAskedAgainByTheNextProtectedModule) {
    std::vector<std::string> typed = {"wrong", "right"};
    int asked = 0;
    ModalPlayer user([&](QDialog& dialog) {
        if (qobject_cast<BatchPasswordDlg*>(&dialog) == nullptr) {
            return;
        }
        dialog.findChild<QLineEdit*>()->setText(
            QString::fromStdString(typed[static_cast<std::size_t>(asked++)]));
        dialog.findChild<QCheckBox*>()->setChecked(true);
        dialog.accept();
    });
    // The first module keeps .20 because its request was refused; only the second shows its new
    // address, .41.
    Run(Field({OldIp(0), OldIp(1)}, 1), {PlanOfThree()[0], PlanOfThree()[1]},
        {SentTo(kMacs[0]), Refused(kMacs[0]), SentTo(kMacs[1]), Reconfigured(Field({OldIp(0), NewIp(1)}, 1)),
         BatchDone()});

    // The box was ticked the first time too, so the second prompt shows that a refused password is
    // not used again for the rest.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(rowWords, (std::vector<Words>{{"waiting", "sending", "invalid password"},
                                            {"waiting", "sending", "confirmed"}}));
    const std::vector<VORN_ConfigureRequestType> requests = fake.ConfigureRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_STREQ(requests[1].password, "right");
}

TEST_F(BatchDlgTest, CancelStopsAfterTheModuleUnderWay) {
    std::string summary;
    Run(Field({OldIp(0), OldIp(1), OldIp(2)}), PlanOfThree(),
        {SentTo(kMacs[0]),
         [this] {
             // Clicked after the first request went out and before its notification, so a module
             // is under way when the batch is cancelled.
             QTest::mouseClick(Button(*window.BatchView(), "Cancel"), Qt::LeftButton);
             return true;
         },
         Reconfigured(Field({NewIp(0), OldIp(1), OldIp(2)})), BatchDone(), Keep(summary)});

    EXPECT_EQ(ConfigureCalls(), 1u);
    // The module under way is still read back and confirmed. The others go straight from "waiting"
    // to "not sent", without the "sending" that an unlisted module passes through.
    EXPECT_EQ(rowWords,
              (std::vector<Words>{
                  {"waiting", "sending", "confirmed"}, {"waiting", "not sent"}, {"waiting", "not sent"}}));
    EXPECT_EQ(summary, "1 of 3 confirmed");
    // Modules that were never tried get a line in the log too.
    EXPECT_EQ(LoggedOutcomes(), (Words{"confirmed", "not sent", "not sent"}));
}

TEST_F(BatchDlgTest, ALogThatCannotBeWrittenIsSaidOnceAndTheBatchGoesOn) {
    // A file where the log's folder should be.
    (void)state.Write("lanset", "not a folder");
    int logLines = 0;
    std::string summary;
    Run(Field({OldIp(0), OldIp(1)}), {PlanOfThree()[0], PlanOfThree()[1]},
        {SentTo(kMacs[0]), Reconfigured(Field({NewIp(0), OldIp(1)})), SentTo(kMacs[1]),
         Reconfigured(Field({NewIp(0), NewIp(1)})), BatchDone(), Keep(summary), [&] {
             for (QLabel* label : window.BatchView()->findChildren<QLabel*>()) {
                 // Only visible labels count, and the text is matched by its start because the
                 // system's reason follows it. Both modules have an outcome to log, yet one line
                 // is expected.
                 if (label->isVisible() &&
                     label->text().startsWith("The change log could not be written: ")) {
                     ++logLines;
                 }
             }
             return true;
         }});
    EXPECT_EQ(logLines, 1);
    EXPECT_EQ(summary, "2 of 2 confirmed");
}

// One report format: the name labels the case, the file's extension picks the format, and contents
// is the whole text expected.
struct ReportRow {
    const char* name;
    const char* file;
    std::string contents;
};

class BatchReportTest : public BatchDlgTest, public testing::WithParamInterface<ReportRow> {};

TEST_P(BatchReportTest, SaveReportWritesItByTheFilesExtension) {
    const std::string path = (state.Path() / GetParam().file).string();
    ModalPlayer user([&](QDialog& dialog) {
        // Answers the file dialog that the save button opens; other dialogs pass by untouched.
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            files->selectFile(QString::fromStdString(path));
            dialog.accept();
        }
    });
    // The second module still reports .21 after being sent .41, so each format is checked with one
    // confirmed row and one failed row.
    Run(Field({OldIp(0), OldIp(1)}), {PlanOfThree()[0], PlanOfThree()[1]},
        {SentTo(kMacs[0]), Reconfigured(Field({NewIp(0), OldIp(1)})), SentTo(kMacs[1]),
         Reconfigured(Field({NewIp(0), OldIp(1)})), BatchDone(),
         [this] {
             QPushButton* save = Button(*window.BatchView(), "Save report...");
             // Returning false has the step tried again until the button can be used.
             if (save == nullptr || !save->isEnabled()) {
                 return false;
             }
             // The click opens a modal file dialog and would not return until it closes. Queued
             // like this, the step ends first and the player can answer the dialog.
             QTimer::singleShot(0, save, &QPushButton::click);
             return true;
         },
         [&] {
             // The file alone is not enough: the batch window must be the active modal one again,
             // so that the file dialog is gone before the closing step runs.
             return std::filesystem::exists(path) && QApplication::activeModalWidget() == window.BatchView();
         }});
    EXPECT_EQ(state.Read(GetParam().file), GetParam().contents);
}

// The detail of the failed CSV row is quoted because it contains a comma; the confirmed one needs
// no quotes. JSON also names the differing fields, here "ip", and leaves that list empty for the
// confirmed module.
INSTANTIATE_TEST_SUITE_P(
    Formats, BatchReportTest,
    testing::Values(
        ReportRow{
            "Csv", "report.csv",
            "MAC,Line,Result,Detail\n"
            "02-00-00-00-00-01,0,confirmed,IP address: 198.51.100.20 -> 198.51.100.40\n"
            "02-00-00-00-00-02,0,failed,\"02-00-00-00-00-02 reports other settings than it was sent: IP "
            "address: sent 198.51.100.41, module reports 198.51.100.21\"\n"},
        ReportRow{"Json", "report.json",
                  "[\n"
                  "  {\"mac\": \"02-00-00-00-00-01\", \"line\": 0, \"result\": \"confirmed\", \"detail\": "
                  "\"IP address: "
                  "198.51.100.20 -> 198.51.100.40\", \"fields\": []},\n"
                  "  {\"mac\": \"02-00-00-00-00-02\", \"line\": 0, \"result\": \"failed\", \"detail\": "
                  "\"02-00-00-00-00-02 "
                  "reports other settings than it was sent: IP address: sent 198.51.100.41, module reports "
                  "198.51.100.21\", \"fields\": [\"ip\"]}\n"
                  "]\n"}),
    [](const testing::TestParamInfo<ReportRow>& info) { return std::string(info.param.name); });

} // namespace
