/*
 * Drives the main window through its modal run against a fake engine library and checks what the
 * user would see and which engine functions were called, in what order. A test lists steps that a
 * poller repeats until they return true, and Run plays them while DoModal blocks. Steps copy what
 * they see into the test's locals, which are mostly checked after the run, because closing empties
 * the list. Engine answers are queued in the fake and announced by a notification, or tied to a
 * scan beforehand. What opens a further modal dialog is posted to the event loop, so that the step
 * returns before the nested loop begins.
 */
#include "app/main/prober_dlg.h"

#include "app/binding/engine_callback.h"
#include "tests/app/configure/config_dlg_view.h"
#include "tests/support/fake_engine/fake_engine_control.h"
#include "tests/support/modal_driver.h"
#include "tests/support/module_records.h"
#include "tests/support/state_home.h"
#include "tests/support/temp_directory.h"

#include "app/assign/assign_dlg.h"
#include "app/configure/config_dlg.h"
#include "app/modules/vorn_list_ctrl.h"
#include "app/version/about_dlg.h"
#include "core/changes/change_history.h"
#include "core/configure/configure_sequence.h"
#include "core/modules/column_table.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// The three differ in the last octet alone, so their texts share "00-0A-1B-2C-3D-". A filter of
// "2C-3D-" therefore finds each of them, while "3D-4F" finds just the second.
constexpr MacAddress kFirstMac = {0x00, 0x0A, 0x1B, 0x2C, 0x3D, 0x4E};
constexpr MacAddress kSecondMac = {0x00, 0x0A, 0x1B, 0x2C, 0x3D, 0x4F};
constexpr MacAddress kThirdMac = {0x00, 0x0A, 0x1B, 0x2C, 0x3D, 0x50};

// The address is a number with the first octet in the highest byte: 0x0A010203 is listed as
// 10.1.2.3. Fields not set here keep the builder's defaults.
VORN_ModuleScanResponseType Module(std::uint32_t ip, const MacAddress& mac) {
    return RecordBuilder().Ip(ip).Mac(mac).Build();
}

// Compares the text shown in column 0, the address, because the sort order and not the order of
// arrival decides a module's row. The first match wins; without one the result is empty, so a
// caller that dereferences it must have waited for the row before.
std::optional<int> RowWithIp(const CVornListCtrl& list, const std::string& ip) {
    for (int row = 0; row < list.RowCount(); ++row) {
        if (list.RowText(row, 0) == ip) {
            return row;
        }
    }
    return std::nullopt;
}

bool IsLoaded(const char* file) {
    // RTLD_NOLOAD asks whether the library is already in the process and loads nothing. A handle
    // that comes back still counts as a reference, so it has to be closed below, or the question
    // itself would keep the library resident.
    void* library = dlopen(file, RTLD_NOW | RTLD_NOLOAD);
    if (library == nullptr) {
        return false;
    }
    dlclose(library);
    return true;
}

// Setting the current index also selects the row, by the view's own selection mode, so the window
// reacts as it would to a user moving there.
void SelectRow(CVornListCtrl& list, int row) {
    list.setCurrentIndex(list.model()->index(row, 0));
}

// Holds one window and the control of the fake engine behind it. googletest builds a new fixture
// for each test, so a window is run at most once, and a test sets its mode and queues its first
// answers before calling Run.
class ProberDlgTest : public testing::Test {
protected:
    // A failed assertion here makes googletest skip the test body, so no steps are played against
    // a fake that did not open.
    void SetUp() override {
        ASSERT_TRUE(fake.IsOpen());
        // The dialog member exists by now but has not run. The reset therefore comes before
        // VORN_RegisterCallBack, the first call the tests expect to find on record.
        fake.Reset();
        // The tests find the button by this caption; a test that wants another one sets it again
        // before the run.
        dialog.SetExitCaption("Exit");
        // What a test before kept (the sort order, the size) would change this one's window.
        QSettings("Tervo", "Lanset").clear();
    }

    // Runs the window with these steps, each repeated until it returns true; the last one must end it.
    ModalResult Run(std::vector<std::function<bool()>> steps) {
        // Put in front of the test's own steps, so that none of them acts before the window is up.
        // The engine's start-up calls are on record by the time the first own step runs.
        steps.insert(steps.begin(), [this] { return dialog.isVisible(); });
        // Kept in a local until DoModal has returned, because the steps are played from inside the
        // event loop that DoModal enters.
        const std::unique_ptr<Poller> user = RunSteps(std::move(steps));
        return dialog.DoModal();
    }

    // A step that announces the code once and counts as done at once. It does not wait for the
    // window to act on it, so a step that watches for the effect, such as RowsBecome, usually
    // follows.
    std::function<bool()> Notify(std::int32_t code) const {
        return [this, code] {
            fake.Notify(code);
            return true;
        };
    }

    // Waits for exactly this many rows. A step cannot see counts that come and go between two
    // polls, so the number given should be one at which the list comes to rest.
    std::function<bool()> RowsBecome(int count) const {
        return [this, count] { return dialog.ModuleList().RowCount() == count; };
    }

    // Plays the close box. DoModal then returns Ok, which makes this the last step of a run that
    // nothing else ends.
    std::function<bool()> Close() {
        return [this] {
            dialog.close();
            return true;
        };
    }

    // Lists one module with this MAC and configures it as a user does: a double-click on its row, then
    // Set in its dialog, which `user` plays; done once the request reached the engine and the dialog
    // closed. The double-click comes after the step has returned: the dialog's modal loop must not run
    // inside a step, or the poller could not take the next one.
    std::vector<std::function<bool()>> ConfigureListedModule(const MacAddress& mac) {
        // Queued while the step list is being built, which is before the window starts. The answer
        // waits in the fake until the first step's notification makes the window fetch it.
        fake.QueueResponse(RecordBuilder().Ip(0x0A010203).Mac(mac).Dhcp(1).HostName("node1").Build());
        return {Notify(VORN_NOTIFY_RESPONSE), RowsBecome(1),
                [this] {
                    // The player has to be in place before the double-click opens the dialog, as
                    // the dialog's loop does not give control back until something closes it.
                    user.emplace(
                        PlayConfigDlg([](DialogView& view) { QTest::mouseClick(view.set, Qt::LeftButton); }),
                        &dialog);
                    QTimer::singleShot(0, &dialog, [this] {
                        CVornListCtrl& list = dialog.ModuleList();
                        const QRect rect = list.visualRect(list.model()->index(0, 0));
                        // Five pixels into column 0 and halfway down the row. The column's
                        // position is asked of the view, so a scrolled list is still hit.
                        const QPoint point(list.columnViewportPosition(0) + 5, rect.center().y());
                        // The first click of the two, which the list goes by, then the double-click.
                        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, point);
                        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, point);
                    });
                    return true;
                },
                [this, mac] {
                    // The fake records the module's MAC with the request, as in
                    // "VORN_SendConfigure 00-0A-1B-2C-3D-4E", so a request to another module does
                    // not count. The request can be on record while the dialog is still closing,
                    // hence the second condition: the next step must find the bare window.
                    const Calls calls = fake.Calls();
                    return std::find(calls.begin(), calls.end(),
                                     "VORN_SendConfigure " + FormatMacText(mac)) != calls.end() &&
                           QApplication::activeModalWidget() == nullptr;
                }};
    }

    // A double-click on the row of the module with this MAC, once the step has returned (the dialog's
    // modal loop must not run inside a step).
    std::function<bool()> DoubleClickModule(const MacAddress& mac) {
        // The step itself only posts the click, so it reports success even when the module is not
        // listed. A wait for the effect has to follow it.
        return [this, mac] {
            QTimer::singleShot(0, &dialog, [this, mac] {
                CVornListCtrl& list = dialog.ModuleList();
                for (int row = 0; row < list.RowCount(); ++row) {
                    // The row is looked up when the posted call runs, not when the step was made,
                    // because scans in between may have moved it. MACs are unique in the list, so
                    // once the double-click has returned the remaining rows do not match.
                    if (list.RowText(row, kMacColumn) == FormatMacText(mac)) {
                        const QRect rect = list.visualRect(list.model()->index(row, 0));
                        const QPoint point(rect.left() + 5, rect.center().y());
                        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, point);
                        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, point);
                    }
                }
            });
            return true;
        };
    }

    // Done once the request to this module reached the engine and no dialog or box is up.
    std::function<bool()> Sent(const MacAddress& mac, std::size_t boxes) {
        // The number of boxes is the total the player has seen since it was made, and it must
        // match exactly. The player must already exist, as it is dereferenced here.
        return [this, mac, boxes] {
            const Calls calls = fake.Calls();
            return std::find(calls.begin(), calls.end(), "VORN_SendConfigure " + FormatMacText(mac)) !=
                       calls.end() &&
                   user->Seen().size() == boxes && QApplication::activeModalWidget() == nullptr;
        };
    }

    // Done once `scans` scans were sent, every answer listed (`rows` rows) and the scan over.
    std::function<bool()> ScanOver(long scans, int rows) {
        // The number of scans counts from the start of the run, the start-up scan included: after
        // one "Reconfigured:" the test waits for two. The status is checked as well as the rows,
        // since the list can be complete while the quiet time after the last answer still runs.
        return [this, scans, rows] {
            const Calls calls = fake.Calls();
            return std::count(calls.begin(), calls.end(), "VORN_SendModuleScan") == scans &&
                   fake.PendingResponses() == 0 && dialog.ModuleList().RowCount() == rows &&
                   !dialog.StatusText().startsWith("Scanning...");
        };
    }

    // The engine calls made since the configure request was sent.
    Calls CallsAfterConfigure() const {
        // Cuts the record after the first configure request. Without such a request the result is
        // empty, which fails the comparison, as the expected lists end with VORN_Stop.
        const Calls calls = fake.Calls();
        const auto sent = std::find_if(calls.begin(), calls.end(), [](const std::string& call) {
            return call.starts_with("VORN_SendConfigure ");
        });
        return sent == calls.end() ? Calls{} : Calls(sent + 1, calls.end());
    }

    // The engine calls made since the window started.
    Calls CallsAfterStart() const {
        // Strips the three start-up calls that each run begins with, after checking that they are
        // there, so that a test spells out just what its own steps caused.
        Calls calls = fake.Calls();
        const Calls start = {"VORN_RegisterCallBack", "VORN_Start", "VORN_SendModuleScan"};
        // An EXPECT and not an ASSERT: googletest allows a fatal assertion only in functions that
        // return void. The function therefore goes on after a mismatch.
        EXPECT_TRUE(calls.size() >= start.size() && std::equal(start.begin(), start.end(), calls.begin()));
        // The smaller of the two counts keeps the erase within the vector when fewer than three
        // calls were recorded.
        calls.erase(calls.begin(), calls.begin() + std::min(calls.size(), start.size()));
        return calls;
    }

    // Names the same library file as the dialog below, which is how a test sees the calls the
    // window makes and feeds it answers. Members are destroyed in reverse order: the player first,
    // then the dialog it refers to, then this control.
    FakeEngine fake{FAKE_ENGINE_RECORDING};
    // A scan ends after the program's own quiet time: the steps between two answers take far less even
    // under a sanitizer on a busy machine, where a tenth of it was seen to pass between two steps.
    CProberDlg dialog{std::filesystem::path(FAKE_ENGINE_RECORDING), kScanQuietTime};
    // Plays the configuration dialog and answers message boxes once ConfigureListedModule started it.
    std::optional<ModalPlayer> user;
};

// The steps one after the other.
std::vector<std::function<bool()>> Then(std::vector<std::function<bool()>> first,
                                        const std::vector<std::function<bool()>>& second) {
    // The first list is taken by value and extended, the second is copied in behind it, so the
    // order of the steps in both is kept.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The record is read twice, in the first step and after the run. That tells the calls of starting
// from the one that closing adds, VORN_Stop.
TEST_F(ProberDlgTest, StartUpRegistersStartsAndScansInThatOrder) {
    Calls atStart;
    const ModalResult result = Run({[&] {
                                        atStart = fake.Calls();
                                        return true;
                                    },
                                    Close()});
    EXPECT_EQ(result, ModalResult::Ok);
    EXPECT_EQ(atStart, (Calls{"VORN_RegisterCallBack", "VORN_Start", "VORN_SendModuleScan"}));
    EXPECT_EQ(fake.Calls(),
              (Calls{"VORN_RegisterCallBack", "VORN_Start", "VORN_SendModuleScan", "VORN_Stop"}));
}

TEST_F(ProberDlgTest, StartUpDressesTheWindow) {
    // Replaces the "Exit" that SetUp gave. The checks below want a button "OK" and none called
    // "Exit", so the later caption must replace the earlier one.
    dialog.SetExitCaption("OK");
    QString title;
    QStringList headings;
    bool iconSet = false;
    QWidget* focus = nullptr;
    QList<QAction*> actions;
    QStringList listMenu;
    Run({[&] {
             title = dialog.windowTitle();
             iconSet = !dialog.windowIcon().isNull();
             focus = dialog.focusWidget();
             actions = dialog.actions();
             const QAbstractItemModel& model = *dialog.ModuleList().model();
             for (int column = 0; column < model.columnCount(); ++column) {
                 // The model counts hidden columns too, so those have to be passed over to get the
                 // headings a user sees.
                 if (dialog.ModuleList().IsColumnShown(column)) {
                     headings << model.headerData(column, Qt::Horizontal).toString();
                 }
             }
             for (const QAction* action : dialog.ModuleList().actions()) {
                 // A separator has an empty text, which is the "" before the last entry in the
                 // expected list.
                 listMenu << action->text();
             }
             return true;
         },
         Close()});
    EXPECT_EQ(title, "Lanset");
    EXPECT_TRUE(iconSet);
    EXPECT_NE(Button(dialog, "OK"), nullptr);
    EXPECT_EQ(Button(dialog, "Exit"), nullptr);
    EXPECT_EQ(focus, Button(dialog, "Scan"));
    EXPECT_EQ(headings, (QStringList{"IP", "SN", "GW", "DHCP", "Version", "Type", "MAC"}));
    // Fatal, because the lines below index the list and would read past its end if entries were
    // gone.
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[0]->text(), "&About Lanset...");
    EXPECT_EQ(actions[0]->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(actions[1]->text(), "Save list as...");
    EXPECT_EQ(actions[1]->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_EQ(actions[2]->text(), "Apply plan...");
    EXPECT_EQ(actions[2]->shortcut(), QKeySequence(QKeySequence::Open));
    EXPECT_EQ(actions[3]->text(), "Changes...");
    EXPECT_EQ(dialog.contextMenuPolicy(), Qt::ActionsContextMenu);
    // The rows' context menu: the row's entries, then the window's.
    EXPECT_EQ(listMenu, (QStringList{"Configure...", "Assign addresses...", "Copy", "Save list as...",
                                     "Apply plan...", "Changes...", "", "&About Lanset..."}));
    EXPECT_EQ(dialog.ModuleList().contextMenuPolicy(), Qt::ActionsContextMenu);
}

// The window manager is told of a normal window with minimise and maximise boxes, not of a modal
// dialog, and nothing else is modal while it runs.
TEST_F(ProberDlgTest, RunsAsANormalWindow) {
    // The locals start with values the checks below would reject, so a step that never ran cannot
    // pass for a good result.
    Qt::WindowType type = Qt::Dialog;
    Qt::WindowModality modality = Qt::ApplicationModal;
    Qt::WindowFlags flags;
    const QWidget* modal = &dialog;
    Run({[&] {
             type = dialog.windowType();
             // The native window handle exists once the window has been shown, which the step that
             // Run puts in front has waited for.
             modality = dialog.windowHandle()->modality();
             flags = dialog.windowFlags();
             modal = QApplication::activeModalWidget();
             return true;
         },
         Close()});
    EXPECT_EQ(type, Qt::Window);
    EXPECT_EQ(modality, Qt::NonModal);
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(modal, nullptr);
}

// The line above the filter box and the list in picker mode, as wide as the filter box at any size;
// none in normal mode.
TEST_F(ProberDlgTest, APickerSaysSoAboveTheList) {
    // Each pass builds a window of its own and sets the mode before DoModal; the fixture's dialog
    // is not shown here. The steps therefore begin with their own wait for visibility, which Run
    // would otherwise add.
    for (const ProgramMode mode : {ProgramMode::Normal, ProgramMode::Picker}) {
        SCOPED_TRACE(mode == ProgramMode::Picker ? "picker" : "normal");
        CProberDlg window{std::filesystem::path(FAKE_ENGINE_RECORDING)};
        window.SetProgramMode(mode);
        std::vector<QString> lines;
        QRect line;
        QRect filter;
        QRect list;
        const std::unique_ptr<Poller> steps =
            RunSteps({[&] { return window.isVisible(); },
                      [&] {
                          // Grows the window in one step and reads the geometry in the next, so
                          // the event loop has had a turn in between to lay the controls out
                          // again.
                          window.resize(window.size() + QSize(120, 40));
                          return true;
                      },
                      [&] {
                          for (const QLabel* label : window.findChildren<QLabel*>()) {
                              // The window has other labels too, so the line is recognised by its
                              // text. If it exists but is hidden, the rectangle stays empty and
                              // the width check below fails.
                              if (label->text() == QString::fromUtf8(kPickerLineText.data())) {
                                  lines.push_back(label->text());
                                  line = label->isVisible() ? label->geometry() : QRect();
                              }
                          }
                          filter = window.findChild<QLineEdit*>()->geometry();
                          list = window.ModuleList().geometry();
                          window.close();
                          return true;
                      }});
        EXPECT_EQ(window.DoModal(), ModalResult::Ok);
        if (mode == ProgramMode::Normal) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], "Choose a module for the program that called Lanset, then OK");
        EXPECT_LT(line.bottom(), filter.top());
        EXPECT_LT(filter.bottom(), list.top());
        EXPECT_EQ(line.left(), filter.left());
        EXPECT_EQ(line.width(), filter.width());
    }
}

// The About box that is modal now, or null.
CAboutDlg* ActiveAboutBox() {
    // The cast gives null both when nothing is modal and when the modal widget is some other
    // dialog. A step can therefore poll this until the box is really up.
    return qobject_cast<CAboutDlg*>(QApplication::activeModalWidget());
}

// Chooses the About entry once the poller has returned: the box's modal loop must not run inside a
// step, or the poller could not take the next one.
void ChooseAbout(const QDialog& window) {
    // Relies on About being the first of the window's actions, an order that
    // StartUpDressesTheWindow checks.
    QMetaObject::invokeMethod(window.actions().at(0), &QAction::trigger, Qt::QueuedConnection);
}

// The steps open, read and close the box twice. Waiting for it to be gone in between matters:
// otherwise the second reading could meet the first box while it is still closing.
TEST_F(ProberDlgTest, TheAboutEntryOpensAFreshAboutBoxEachTime) {
    std::vector<QString> captions;
    auto openAbout = [&] {
        ChooseAbout(dialog);
        return true;
    };
    auto readAndClose = [&] {
        CAboutDlg* about = ActiveAboutBox();
        // Not up yet: returning false makes the poller ask again.
        if (about == nullptr) {
            return false;
        }
        captions.push_back(about->windowTitle());
        about->accept();
        return true;
    };
    auto aboutGone = [] { return ActiveAboutBox() == nullptr; };
    Run({openAbout, readAndClose, aboutGone, openAbout, readAndClose, aboutGone, Close()});
    EXPECT_EQ(captions, (std::vector<QString>{"About Lanset", "About Lanset"}));
}

TEST_F(ProberDlgTest, F1OpensTheAboutBox) {
    bool opened = false;
    Run({[&] {
             // Shortcuts go to the active window, and activation may take effect only later, so
             // the step asks for it and polls until the window has it.
             dialog.activateWindow();
             return QApplication::activeWindow() == &dialog;
         },
         [&] {
             // Posted, because the key press does not return until the About box it opens has been
             // closed, which is the work of the next step.
             QTimer::singleShot(0, &dialog, [&] { QTest::keyClick(&dialog, Qt::Key_F1); });
             return true;
         },
         [&] {
             CAboutDlg* about = ActiveAboutBox();
             if (about == nullptr) {
                 return false;
             }
             opened = true;
             about->accept();
             return true;
         },
         Close()});
    EXPECT_TRUE(opened);
}

TEST_F(ProberDlgTest, NotificationsAreHandledWhileTheAboutBoxIsOpen) {
    bool rowAddedUnderTheBox = false;
    Run({[&] {
             ChooseAbout(dialog);
             return true;
         },
         [] { return ActiveAboutBox() != nullptr; },
         [&] {
             // Queued and announced while the box's own modal loop is running, so the window must
             // take notifications from that nested loop too.
             fake.QueueResponse(Module(0x0A010203, kFirstMac));
             fake.Notify(VORN_NOTIFY_RESPONSE);
             return true;
         },
         [&] {
             if (dialog.ModuleList().RowCount() != 1) {
                 return false;
             }
             // If the box had gone by the time the row appeared, the flag stays false and the test
             // fails, but the step still ends and the run does not hang.
             CAboutDlg* about = ActiveAboutBox();
             rowAddedUnderTheBox = about != nullptr;
             if (about != nullptr) {
                 about->accept();
             }
             return true;
         },
         [] { return ActiveAboutBox() == nullptr; }, Close()});
    EXPECT_TRUE(rowAddedUnderTheBox);
}

// Two answers wait but one notification is given, so one must be left over. This pins one
// VORN_GetResponse to each notification; a window that drained the queue at the first would fail.
TEST_F(ProberDlgTest, AResponseNotificationTakesExactlyOneRecord) {
    fake.QueueResponse(Module(0x0A010203, kFirstMac));
    fake.QueueResponse(Module(0x0A010204, kSecondMac));
    const ModalResult result =
        Run({Notify(VORN_NOTIFY_RESPONSE), RowsBecome(1), [&] { return fake.PendingResponses() == 1; },
             Notify(VORN_NOTIFY_RESPONSE), RowsBecome(2), Close()});
    EXPECT_EQ(result, ModalResult::Ok);
    EXPECT_EQ(CallsAfterStart(), (Calls{"VORN_GetResponse", "VORN_GetResponse", "VORN_Stop"}));
}

// Scan pressed while answers of the scan before still wait for the list: none of them is listed, they
// are taken out of the engine, and the answer to the new scan is.
TEST_F(ProberDlgTest, ScanTakesOutTheAnswersStillWaitingFromTheScanBefore) {
    std::size_t scansBefore = 0;
    std::string listed;
    const auto scansSent = [this] {
        const Calls calls = fake.Calls();
        return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), "VORN_SendModuleScan"));
    };
    const ModalResult result = Run(
        {[&] {
             // Taken before the click, so the next step can tell the new scan from the start-up
             // scan that is already on record.
             scansBefore = scansSent();
             fake.QueueResponse(Module(0x0A010203, kFirstMac));
             fake.QueueResponse(Module(0x0A010204, kSecondMac));
             fake.Notify(VORN_NOTIFY_RESPONSE);
             fake.Notify(VORN_NOTIFY_RESPONSE);
             // Pressed before the window has taken the two notifications in.
             QMetaObject::invokeMethod(Button(dialog, "Scan"), &QAbstractButton::click, Qt::QueuedConnection);
             return true;
         },
         [&] {
             if (scansSent() == scansBefore) {
                 return false;
             }
             // Queued once the new scan is on record. Any earlier and the scan would take this
             // answer out with the old ones, and the wait for one row would not end.
             fake.QueueResponse(Module(0x0A010209, kThirdMac));
             fake.Notify(VORN_NOTIFY_RESPONSE);
             return true;
         },
         RowsBecome(1),
         [&] {
             listed = dialog.ModuleList().RowText(0, kIpColumn);
             return true;
         },
         Close()});
    EXPECT_EQ(result, ModalResult::Ok);
    EXPECT_EQ(listed, "10.1.2.9");
    EXPECT_EQ(fake.PendingResponses(), 0u);
    // The two VORN_GetResponse before the scan take out the old answers, and the one after it
    // fetches the answer to the new scan.
    EXPECT_EQ(CallsAfterStart(), (Calls{"VORN_GetResponse", "VORN_GetResponse", "VORN_SendModuleScan",
                                        "VORN_GetResponse", "VORN_Stop"}));
}

TEST_F(ProberDlgTest, AResponseNotificationWithNothingQueuedChangesNothing) {
    // Four calls are the three of the start and the VORN_GetResponse that finds nothing. Waiting
    // for it keeps the close from overtaking the notification.
    Run({Notify(VORN_NOTIFY_RESPONSE), [&] { return fake.Calls().size() == 4; }, Close()});
    EXPECT_EQ(CallsAfterStart(), (Calls{"VORN_GetResponse", "VORN_Stop"}));
}

TEST_F(ProberDlgTest, ReconfiguredEmptiesTheListAndScansAgainWithoutAnyReport) {
    fake.QueueResponse(Module(0x0A010203, kFirstMac));
    // The response notification leaves VORN_GetResponse as the last call on record, so a scan
    // found last is the new one and not that of the start.
    Run({Notify(VORN_NOTIFY_RESPONSE), RowsBecome(1), Notify(VORN_NOTIFY_RECONFIGURED), RowsBecome(0),
         [&] { return fake.Calls().back() == "VORN_SendModuleScan"; }, Close()});
    // One look at the queue of password reports, which is empty here, and no removal. The new scan
    // follows that look.
    EXPECT_EQ(CallsAfterStart(),
              (Calls{"VORN_GetResponse", "VORN_GetInvPswdMacId", "VORN_SendModuleScan", "VORN_Stop"}));
}

TEST_F(ProberDlgTest, ReconfiguredRemovesTheReportAboutTheConfiguredModule) {
    // A report about the very module that is configured next. "Reconfigured:" must take it out of
    // the queue without a warning, or it would still be there to be told after a later attempt.
    fake.QueueInvalidPasswordMac(kFirstMac);
    Run(Then(ConfigureListedModule(kFirstMac),
             {Notify(VORN_NOTIFY_RECONFIGURED), [&] { return fake.PendingMacs() == 0; }, Close()}));
    EXPECT_TRUE(user->Seen().empty());
    // The report is looked at and removed before the new scan goes out.
    EXPECT_EQ(CallsAfterConfigure(), (Calls{"VORN_GetInvPswdMacId", "VORN_RemoveFirstInvPswdMacId",
                                            "VORN_SendModuleScan", "VORN_Stop"}));
}

TEST_F(ProberDlgTest, InvalidPasswordOfTheConfiguredModuleWarnsOnce) {
    fake.QueueInvalidPasswordMac(kFirstMac);
    Run(Then(ConfigureListedModule(kFirstMac),
             {Notify(VORN_NOTIFY_INVALID_PASSWORD), [&] { return user->Seen().size() == 1; }, Close()}));
    // Text, title and icon are compared together, and the list has one entry, so a second box
    // would fail the test as well.
    EXPECT_EQ(user->Seen(),
              (std::vector<SeenMessageBox>{{"Invalid password", "Warning", QMessageBox::Warning}}));
    EXPECT_EQ(fake.PendingMacs(), 0u);
}

TEST_F(ProberDlgTest, StaleReportsNoLongerHideTheConfiguredModulesReport) {
    // This report is about a module that was not configured and stands first in the queue. It has
    // to be removed silently for the one behind it to be reached: two reports go, one box appears.
    fake.QueueInvalidPasswordMac(kSecondMac);
    fake.QueueInvalidPasswordMac(kFirstMac);
    Run(Then(ConfigureListedModule(kFirstMac),
             {Notify(VORN_NOTIFY_INVALID_PASSWORD), [&] { return user->Seen().size() == 1; }, Close()}));
    EXPECT_EQ(user->Seen().size(), 1u);
    EXPECT_EQ(fake.PendingMacs(), 0u);
}

TEST_F(ProberDlgTest, BeforeAnyConfigureNoReportWarns) {
    // A value-initialised MAC is reported too: as long as nothing has been configured, it must not
    // count as the configured module either.
    fake.QueueInvalidPasswordMac(MacAddress{});
    fake.QueueInvalidPasswordMac(kFirstMac);
    // Nothing is expected here, but if a box did come up the player would answer it, so the test
    // would fail at the check below and not block in the box.
    const ModalPlayer boxes;
    Run({Notify(VORN_NOTIFY_INVALID_PASSWORD), [&] { return fake.PendingMacs() == 0; }, Close()});
    EXPECT_TRUE(boxes.Seen().empty());
}

TEST_F(ProberDlgTest, UnknownCodesAreIgnored) {
    fake.QueueResponse(Module(0x0A010203, kFirstMac));
    // Neither 0 nor 4 is a code the window acts on. An answer is left waiting so that a mistaken
    // fetch would show in the record and in the queue.
    Run({Notify(0), Notify(4),
         [&] {
             // Delivers whatever the two notifications posted to the window before it closes, so
             // that an effect would be on record by then.
             QCoreApplication::sendPostedEvents(&dialog);
             return true;
         },
         Close()});
    EXPECT_EQ(CallsAfterStart(), (Calls{"VORN_Stop"}));
    EXPECT_EQ(fake.PendingResponses(), 1u);
}

TEST_F(ProberDlgTest, NotificationsAreHandledWhileAMessageBoxIsOpen) {
    fake.QueueInvalidPasswordMac(kFirstMac);
    bool rowAddedUnderTheBox = false;
    Run(Then(ConfigureListedModule(kFirstMac),
             {[&] {
                  // The test answers the box itself.
                  user.reset();
                  return true;
              },
              Notify(VORN_NOTIFY_INVALID_PASSWORD), [] { return ActiveMessageBox() != nullptr; },
              [&] {
                  // Carries the address of the listed module but another MAC. It must become a
                  // second row, so the count goes from one to two.
                  fake.QueueResponse(Module(0x0A010203, kSecondMac));
                  fake.Notify(VORN_NOTIFY_RESPONSE);
                  return true;
              },
              [&] {
                  if (dialog.ModuleList().RowCount() != 2) {
                      return false;
                  }
                  // Looked up again when the row is there: the test wants to know whether the box
                  // was still up at that moment, not whether it once was.
                  QMessageBox* box = ActiveMessageBox();
                  rowAddedUnderTheBox = box != nullptr;
                  if (box != nullptr) {
                      box->button(QMessageBox::Ok)->click();
                  }
                  return true;
              },
              [] { return ActiveMessageBox() == nullptr; }, Close()}));
    EXPECT_TRUE(rowAddedUnderTheBox);
}

TEST_F(ProberDlgTest, ANotificationDuringShutdownIsDropped) {
    fake.QueueResponse(Module(0x0A010203, kFirstMac));
    // Makes the fake call back with a response notification during VORN_Stop, the moment at which
    // the window is already being taken down.
    fake.NotifyOnStop(VORN_NOTIFY_RESPONSE);
    Run({Close()});
    // Gives anything that was posted during the shutdown a chance to be handled now. A
    // notification wrongly kept would fetch the answer and be seen in the checks below.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(fake.Calls().back(), "VORN_Stop");
    // The answer is still in the fake, so nobody fetched it after the engine was stopped.
    EXPECT_EQ(fake.PendingResponses(), 1u);
    // After the run no window is set to receive notifications, so a late callback has nothing to
    // reach.
    EXPECT_EQ(NotifyTarget(), nullptr);
}

TEST_F(ProberDlgTest, ShutdownEmptiesTheListAndStopsTheEngine) {
    fake.QueueResponse(Module(0x0A010203, kFirstMac));
    Run({Notify(VORN_NOTIFY_RESPONSE), RowsBecome(1), Close()});
    // The row was there before the close, as the step list waited for it. Both the shown rows and
    // the table behind them have to be empty.
    EXPECT_EQ(dialog.ModuleList().RowCount(), 0);
    EXPECT_EQ(dialog.ModuleList().Table().Count(), 0);
    EXPECT_EQ(fake.Calls().back(), "VORN_Stop");
}

TEST_F(ProberDlgTest, ScanEmptiesTheListAndScansAgain) {
    fake.QueueResponse(Module(0x0A010203, kFirstMac));
    Run({Notify(VORN_NOTIFY_RESPONSE), RowsBecome(1),
         [&] {
             // Clicked directly inside the step: a scan that can be sent opens no modal loop.
             Button(dialog, "Scan")->click();
             return true;
         },
         RowsBecome(0), Close()});
    EXPECT_EQ(CallsAfterStart(), (Calls{"VORN_GetResponse", "VORN_SendModuleScan", "VORN_Stop"}));
}

TEST_F(ProberDlgTest, TwoQuickScansListEachModuleOnce) {
    int rows = -1;
    Run({[&] {
             // Both clicks come before the answers are queued, because a scan takes out whatever
             // is waiting.
             Button(dialog, "Scan")->click();
             Button(dialog, "Scan")->click();
             // Each of the two scans gets an answer from both modules, so four answers arrive for
             // two MACs.
             for (int scan = 0; scan < 2; ++scan) {
                 fake.QueueResponse(Module(0x0A010203, kFirstMac));
                 fake.QueueResponse(Module(0x0A010204, kSecondMac));
             }
             for (int answer = 0; answer < 4; ++answer) {
                 fake.Notify(VORN_NOTIFY_RESPONSE);
             }
             return true;
         },
         [&] {
             if (fake.PendingResponses() != 0) {
                 return false;
             }
             // The queue can be empty before the window has handled everything posted to it, so
             // the rest is delivered before the rows are counted.
             QCoreApplication::sendPostedEvents(&dialog);
             rows = dialog.ModuleList().RowCount();
             return true;
         },
         Close()});
    EXPECT_EQ(rows, 2);
    const Calls calls = fake.Calls();
    // Three scans are the one of the start and the two clicks. All four answers are fetched, one
    // per notification, and the repeated MACs end up in the rows already there.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "VORN_SendModuleScan"), 3);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "VORN_GetResponse"), 4);
}

TEST_F(ProberDlgTest, ExitKeepsTheSelectedRowsTexts) {
    fake.QueueResponse(Module(0x0A010203, kFirstMac));
    fake.QueueResponse(Module(0xC0A80A0B, kSecondMac));
    const ModalResult result =
        Run({Notify(VORN_NOTIFY_RESPONSE), Notify(VORN_NOTIFY_RESPONSE), RowsBecome(2), [&] {
                 // The row is found by its address, because the sort order decides where each
                 // module stands. Both rows are known to be there, so the result may be
                 // dereferenced.
                 SelectRow(dialog.ModuleList(), *RowWithIp(dialog.ModuleList(), "10.1.2.3"));
                 Button(dialog, "Exit")->click();
                 return true;
             }});
    EXPECT_EQ(result, ModalResult::Ok);
    // Read after the run, when the list itself is empty: the texts must have been kept before the
    // list was cleared.
    EXPECT_EQ(dialog.SelectedIp(), "10.1.2.3");
    EXPECT_EQ(dialog.SelectedMac(), "00-0A-1B-2C-3D-4E");
}

TEST_F(ProberDlgTest, ExitWithoutASelectionKeepsNothing) {
    fake.QueueResponse(Module(0x0A010203, kFirstMac));
    const ModalResult result = Run({Notify(VORN_NOTIFY_RESPONSE), RowsBecome(1), [&] {
                                        // Cleared explicitly, so the test does not depend on
                                        // whether the list selects a row of its own accord.
                                        dialog.ModuleList().clearSelection();
                                        Button(dialog, "Exit")->click();
                                        return true;
                                    }});
    EXPECT_EQ(result, ModalResult::Ok);
    EXPECT_EQ(dialog.SelectedIp(), "");
    EXPECT_EQ(dialog.SelectedMac(), "");
}

TEST_F(ProberDlgTest, ExitOnAModuleWithoutAddressKeepsNotAvailable) {
    VORN_ModuleScanResponseType record = Module(0, kFirstMac);
    // The flag, not the zero in the address, makes the text "N/A". With the flag left on, a zero
    // address is listed as 0.0.0.0.
    record.ipValid = 0;
    fake.QueueResponse(record);
    Run({Notify(VORN_NOTIFY_RESPONSE), RowsBecome(1), [&] {
             SelectRow(dialog.ModuleList(), 0);
             Button(dialog, "Exit")->click();
             return true;
         }});
    EXPECT_EQ(dialog.SelectedIp(), "N/A");
    EXPECT_EQ(dialog.SelectedMac(), "00-0A-1B-2C-3D-4E");
}

TEST_F(ProberDlgTest, TheCloseBoxEndsWithOkAndNoSelection) {
    fake.QueueResponse(Module(0x0A010203, kFirstMac));
    const ModalResult result = Run({Notify(VORN_NOTIFY_RESPONSE), RowsBecome(1), [&] {
                                        // A row is selected on purpose: the close box must drop
                                        // it, where Exit would have kept its texts.
                                        SelectRow(dialog.ModuleList(), 0);
                                        dialog.close();
                                        return true;
                                    }});
    EXPECT_EQ(result, ModalResult::Ok);
    EXPECT_EQ(dialog.SelectedIp(), "");
    EXPECT_EQ(dialog.SelectedMac(), "");
}

TEST_F(ProberDlgTest, EscapeDoesNotCloseTheWindow) {
    bool visibleAfterEscape = false;
    Run({[&] {
             // Tries the key and also the reject slot, which is what QDialog calls on Escape.
             // Neither may end the run in normal mode.
             QTest::keyClick(&dialog, Qt::Key_Escape);
             dialog.reject();
             return true;
         },
         [&] {
             // Handles pending events first, so that a close that was merely posted would have
             // taken effect before the window is looked at.
             QCoreApplication::processEvents();
             visibleAfterEscape = dialog.isVisible();
             return true;
         },
         Close()});
    EXPECT_TRUE(visibleAfterEscape);
}

enum class EscapeFocus { List, FilterBox };

// Runs the same steps once with the focus in the list and once with it in the filter box, because
// a key goes first to the focused control and either could swallow it.
class PickerEscapeTest : public ProberDlgTest, public testing::WithParamInterface<EscapeFocus> {};

// In picker mode Escape first empties the filter box, then it is the close box: the window ends with
// Ok and no selection, whichever control has the focus.
TEST_P(PickerEscapeTest, EmptiesTheFilterThenEndsAsTheCloseBoxDoes) {
    dialog.SetProgramMode(ProgramMode::Picker);
    fake.QueueResponse(Module(0x0A010203, kFirstMac));
    QLineEdit* filter = dialog.findChild<QLineEdit*>();
    // The two branches have different pointer types, so one is cast to their common base for the
    // conditional expression to compile.
    QWidget* focus =
        GetParam() == EscapeFocus::FilterBox ? static_cast<QWidget*>(filter) : &dialog.ModuleList();
    bool visibleWithTheFilterEmptied = false;
    const ModalResult result = Run({Notify(VORN_NOTIFY_RESPONSE), RowsBecome(1),
                                    [&] {
                                        filter->setText("10.1");
                                        SelectRow(dialog.ModuleList(), 0);
                                        focus->setFocus();
                                        QTest::keyClick(focus, Qt::Key_Escape);
                                        return true;
                                    },
                                    [&] {
                                        QCoreApplication::processEvents();
                                        visibleWithTheFilterEmptied =
                                            dialog.isVisible() && filter->text().isEmpty();
                                        // There is no Close step after this: the second Escape has
                                        // to end the run by itself.
                                        QTest::keyClick(focus, Qt::Key_Escape);
                                        return true;
                                    }});
    EXPECT_TRUE(visibleWithTheFilterEmptied);
    EXPECT_EQ(result, ModalResult::Ok);
    EXPECT_EQ(dialog.SelectedIp(), "");
    EXPECT_EQ(dialog.SelectedMac(), "");
}

INSTANTIATE_TEST_SUITE_P(Focus, PickerEscapeTest, testing::Values(EscapeFocus::List, EscapeFocus::FilterBox),
                         [](const testing::TestParamInfo<EscapeFocus>& info) {
                             return std::string(info.param == EscapeFocus::List ? "List" : "FilterBox");
                         });

TEST_F(ProberDlgTest, F5ScansAsScanDoes) {
    fake.QueueResponse(Module(0x0A010203, kFirstMac));
    Run({Notify(VORN_NOTIFY_RESPONSE), RowsBecome(1),
         [&] {
             dialog.activateWindow();
             return QApplication::activeWindow() == &dialog;
         },
         [&] {
             // Sent to the list and not to the window, so the key is shown to work where the
             // user's focus usually is.
             QTest::keyClick(&dialog.ModuleList(), Qt::Key_F5);
             return true;
         },
         RowsBecome(0), Close()});
    EXPECT_EQ(CallsAfterStart(), (Calls{"VORN_GetResponse", "VORN_SendModuleScan", "VORN_Stop"}));
}

TEST_F(ProberDlgTest, ResizingKeepsTheListMarginsAndTheButtonsInTheCorner) {
    QRect listBefore;
    QRect scanBefore;
    QRect exitBefore;
    QSize clientBefore;
    QRect listAfter;
    QRect scanAfter;
    QRect exitAfter;
    QSize minimum;
    QSize frameExtra;
    Run({[&] {
             clientBefore = dialog.size();
             listBefore = dialog.ModuleList().geometry();
             scanBefore = Button(dialog, "Scan")->geometry();
             exitBefore = Button(dialog, "Exit")->geometry();
             // Asks for 150 more in width and 90 more in height; the later checks use the same two
             // numbers.
             dialog.resize(clientBefore + QSize(150, 90));
             return true;
         },
         [&] {
             // The new size may arrive only later, so the geometry is not read before it is there.
             if (dialog.size() != clientBefore + QSize(150, 90)) {
                 return false;
             }
             listAfter = dialog.ModuleList().geometry();
             scanAfter = Button(dialog, "Scan")->geometry();
             exitAfter = Button(dialog, "Exit")->geometry();
             minimum = dialog.minimumSize();
             // What the window manager's frame adds around the client area, in width and height.
             frameExtra = dialog.frameGeometry().size() - dialog.geometry().size();
             return true;
         },
         Close()});
    EXPECT_EQ(listAfter.topLeft(), listBefore.topLeft());
    // The list takes up the whole growth, while its top left corner stays.
    EXPECT_EQ(listAfter.size(), listBefore.size() + QSize(150, 90));
    EXPECT_EQ(exitAfter.size(), exitBefore.size());
    // The buttons keep their size and move by the full growth, which holds their distance to the
    // bottom right corner.
    EXPECT_EQ(exitAfter.topLeft(), exitBefore.topLeft() + QPoint(150, 90));
    EXPECT_EQ(scanAfter, scanBefore.translated(150, 90));
    // The limit applies to the window with its frame, so the client minimum depends on the frame.
    // With a frame that adds 6 by 30, for example, it would be 188 by 100, and the sum is again
    // 194 by 130.
    EXPECT_EQ(minimum + frameExtra, QSize(194, 130))
        << "frame " << frameExtra.width() << "x" << frameExtra.height();
}

// One engine library to start with and what must come of it. An empty path stands for no engine
// having been found, as opposed to a path at which there is no file.
struct EngineFileRow {
    const char* name;
    std::optional<std::filesystem::path> engineFile;
    std::optional<SeenMessageBox> message; // none: the window runs
};

class EngineFileTest : public testing::TestWithParam<EngineFileRow> {};

TEST_P(EngineFileTest, OnlyVersionOneThreeWithAllNineExportsRuns) {
    const EngineFileRow& row = GetParam();
    std::optional<FakeEngine> fake;
    // A control can be opened only for a file that exists. The rows for a missing file and for no
    // engine at all run without one.
    if (row.engineFile && std::filesystem::exists(*row.engineFile)) {
        fake.emplace(*row.engineFile);
        fake->Reset();
    }
    CProberDlg dialog(row.engineFile);
    // Answers the box that a refused engine brings up, before any window is shown; DoModal would
    // otherwise wait in it.
    const ModalPlayer boxes;
    // With a refused engine the window never becomes visible, so this step never finishes, and
    // DoModal returns Cancel without it.
    const std::unique_ptr<Poller> user = RunSteps({[&] {
        if (!dialog.isVisible()) {
            return false;
        }
        dialog.close();
        return true;
    }});
    const ModalResult result = dialog.DoModal();
    if (row.message) {
        EXPECT_EQ(result, ModalResult::Cancel);
        EXPECT_EQ(boxes.Seen(), std::vector<SeenMessageBox>{*row.message});
        if (fake) {
            EXPECT_EQ(fake->Calls(), Calls{}) << "nothing of the engine is called, VORN_Stop included";
        }
    } else {
        EXPECT_EQ(result, ModalResult::Ok);
        EXPECT_TRUE(boxes.Seen().empty());
        // Fatal, because the next line dereferences the control.
        ASSERT_TRUE(fake);
        EXPECT_EQ(fake->Calls().back(), "VORN_Stop");
    }
}

// The rows below show which failure gives which box: a missing file, or no engine at all, is told
// like a wrong version, while the library without DllGetVersion gives the loading error.
const SeenMessageBox kIncorrectVersion{"Incorrect DLL version", "Warning", QMessageBox::Warning};
const SeenMessageBox kErrorLoading{"Error loading VORN dll", "Error", QMessageBox::Critical};

INSTANTIATE_TEST_SUITE_P(
    Rows, EngineFileTest,
    testing::Values(EngineFileRow{"EngineText", FAKE_ENGINE_RECORDING, std::nullopt},
                    EngineFileRow{"Dotted", FAKE_ENGINE_DOTTED, std::nullopt},
                    EngineFileRow{"MajorMinorOnly", FAKE_ENGINE_MAJOR_MINOR, std::nullopt},
                    EngineFileRow{"OtherMinor", FAKE_ENGINE_1_4_0_0, kIncorrectVersion},
                    EngineFileRow{"OtherMajor", FAKE_ENGINE_2_3, kIncorrectVersion},
                    EngineFileRow{"NoVersionResource", FAKE_ENGINE_UNVERSIONED, kIncorrectVersion},
                    EngineFileRow{"MissingFile", "/nonexistent/libvorn.so", kIncorrectVersion},
                    EngineFileRow{"NoEngineFound", std::nullopt, kIncorrectVersion},
                    EngineFileRow{"WithoutDllGetVersion", FAKE_ENGINE_NO_DLLGETVERSION, kErrorLoading}),
    [](const testing::TestParamInfo<EngineFileRow>& info) { return std::string(info.param.name); });

// No FakeEngine is made for this file: a handle held by the test would keep the library resident,
// and the last check could not tell whether the window had let go of it.
TEST(ProberDlgShutdown, ReleasesTheEngineLibrary) {
    CProberDlg dialog(std::filesystem::path(FAKE_ENGINE_DOTTED));
    bool loadedWhileRunning = false;
    const std::unique_ptr<Poller> user = RunSteps({[&] {
        if (!dialog.isVisible()) {
            return false;
        }
        // Asked while the window runs, so that the negative answer after the run means released
        // and not never loaded.
        loadedWhileRunning = IsLoaded(FAKE_ENGINE_DOTTED);
        dialog.close();
        return true;
    }});
    EXPECT_EQ(dialog.DoModal(), ModalResult::Ok);
    EXPECT_TRUE(loadedWhileRunning);
    EXPECT_FALSE(IsLoaded(FAKE_ENGINE_DOTTED));
}

// Answers that carry a warning whatever this computer's interfaces: no address, and a mask with a hole.
VORN_ModuleScanResponseType UnconfiguredModule(const MacAddress& mac) {
    return Module(0, mac);
}

VORN_ModuleScanResponseType ModuleWithAHoleInItsMask(std::uint32_t ip, const MacAddress& mac) {
    VORN_ModuleScanResponseType record = Module(ip, mac);
    record.subnetMask = 0xFF00FF00u;
    record.subnetMaskValid = 1;
    return record;
}

// Delivers a single key press straight to the widget, whatever has the focus. It returns once the
// press has been handled, which includes the whole run of a dialog that it opens, so callers post
// it in that case.
void PressEnter(QWidget& widget) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
}

// Finds the box by its type, as the first line edit in the window. A second line edit placed
// before it would be taken for the filter.
QLineEdit* FilterBox(const QDialog& dialog) {
    return dialog.findChild<QLineEdit*>();
}

TEST_F(ProberDlgTest, StatusLineSaysScanningUntilTheAnswersStopThenCounts) {
    fake.QueueResponse(UnconfiguredModule(kFirstMac));
    fake.QueueResponse(ModuleWithAHoleInItsMask(0x0A010204, kSecondMac));
    std::vector<QString> seen;
    const auto status = [&] { return dialog.StatusText(); };
    // The scan is begun again here, so that the answers follow it at once, well within the quiet time.
    Run({[&] {
             Button(dialog, "Scan")->click();
             // Read in the same step as the click: the text must change with the scan itself and
             // not with the first answer.
             seen.push_back(status());
             return true;
         },
         Notify(VORN_NOTIFY_RESPONSE), Notify(VORN_NOTIFY_RESPONSE), RowsBecome(2),
         [&] {
             seen.push_back(status());
             return true;
         },
         [&] { return status() != "Scanning..."; },
         [&] {
             // From here the steps of the text are taken one after the other without returning to
             // the event loop, so each change must show at once.
             seen.push_back(status());
             // One of the two addresses matches, which adds ", 1 shown" to the summary. The total
             // and the count of warnings still cover both modules.
             FilterBox(dialog)->setText("10.1.2.4");
             seen.push_back(status());
             dialog.ShowStatusMessage("00-0A-1B-2C-3D-4F: new settings confirmed");
             seen.push_back(status());
             // Escape empties the filter box and closes nothing.
             dialog.reject();
             seen.push_back(status());
             // A new scan drops the message together with the summary: the next text is
             // "Scanning..." alone.
             Button(dialog, "Scan")->click();
             seen.push_back(status());
             return true;
         },
         [&] { return status() == "No module answered"; }, Close()});
    EXPECT_EQ(
        seen,
        (std::vector<QString>{
            "Scanning...", "Scanning...", "2 modules, 2 with warnings", "2 modules, 2 with warnings, 1 shown",
            "2 modules, 2 with warnings, 1 shown; 00-0A-1B-2C-3D-4F: new settings confirmed",
            "2 modules, 2 with warnings; 00-0A-1B-2C-3D-4F: new settings confirmed", "Scanning..."}));
    EXPECT_EQ(FilterBox(dialog)->text(), "");
}

// How the second of two configure attempts in a row ends, after the first was confirmed.
enum class SecondEnding { OtherSettings, PasswordRefused, NotSent };

struct SecondAttemptRow {
    const char* name;
    SecondEnding ending;
    // What the status line says after the list's summary once the second request was handed to the
    // engine and the dialog closed (its box answered, when the engine did not send it), then under the
    // box about its outcome and after.
    std::string handedOver;
    std::string outcome;
    SeenMessageBox box; // the one box about the second attempt

    // googletest looks for this function when it prints the parameter, so a failure shows the
    // row's name and not its raw bytes.
    friend void PrintTo(const SecondAttemptRow& row, std::ostream* out) { *out << row.name; }
};

// The configuration's message on the status line: the part after the list's summary that tells a
// configuration, before the selected row's warnings (which depend on this computer's addresses).
std::string MessageOf(const QString& status) {
    static const QRegularExpression configuration("^(Configuring |No answer from |[0-9A-F]{2}-)");
    const QStringList parts = status.split("; ");
    // Part 0 is the list's summary. From "2 modules; 00-0A-1B-2C-3D-4E: new settings confirmed"
    // the second part is returned. A message that held "; " itself would be cut there.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (configuration.match(parts[i]).hasMatch()) {
            return parts[i].toStdString();
        }
    }
    return {};
}

// Adds to the fixture a step that notes the configuration's message, so that the text can be
// compared at several moments of one run.
class SecondAttemptTest : public ProberDlgTest, public testing::WithParamInterface<SecondAttemptRow> {
protected:
    // The step keeps a reference, so the vector must outlive the run.
    std::function<bool()> Keep(std::vector<std::string>& messages) {
        return [this, &messages] {
            messages.push_back(MessageOf(dialog.StatusText()));
            return true;
        };
    }
};

// The status line tells the latest attempt alone: "Configuring <MAC>..." while it runs, then its
// outcome, which the next attempt replaces whatever it comes to.
TEST_P(SecondAttemptTest, TheStatusLineTellsTheLatestAttemptOnly) {
    const SecondAttemptRow& row = GetParam();
    const auto module = [](std::uint32_t ip, const MacAddress& mac, const char* hostName) {
        // Full records with fixed addresses. Apart from what a dialog changes, a later scan
        // reports exactly the values that were sent, which is what lets the first attempt be
        // confirmed.
        return RecordBuilder()
            .Ip(ip)
            .SubnetMask(0xFFFFFF00)
            .Gateway(0x0A0102FE)
            .Dhcp(0)
            .HostName(hostName)
            .Mac(mac)
            .Build();
    };
    const VORN_ModuleScanResponseType first = module(0x0A010203, kFirstMac, "node1");
    const VORN_ModuleScanResponseType second = module(0x0A010204, kSecondMac, "node2");
    // The start-up scan, the scan after the first "Reconfigured:", the one after the second's; the
    // second module keeps its address.
    for (int scan = 0; scan < 3; ++scan) {
        // The answers are tied to scans, so no notifications have to be given for them. Only the
        // ending with other settings uses the third; the others stop at two scans.
        fake.AnswerNextScan({first, second});
    }
    int secondDialogs = 0;
    std::vector<std::string> underBoxes;
    // One player serves all dialogs and tells them apart by their title. The first module is set
    // unchanged, the second gets a new address at the first offer, and a further offer is
    // cancelled.
    user.emplace(PlayConfigDlg([&](DialogView& view) {
                     if (view.dialog.windowTitle() == "Configure: 00-0A-1B-2C-3D-4E") {
                         QTest::mouseClick(view.set, Qt::LeftButton);
                     } else if (++secondDialogs == 1) {
                         view.TypeAddress(view.ip, "10.1.2.77");
                         QTest::mouseClick(view.set, Qt::LeftButton);
                     } else {
                         // Offered again after the refused password.
                         QTest::mouseClick(view.cancel, Qt::LeftButton);
                     }
                 }),
                 &dialog, [&](const QMessageBox&) { underBoxes.push_back(MessageOf(dialog.StatusText())); });

    std::vector<std::string> firstStatuses;
    std::vector<std::string> secondStatuses;
    // Takes the first module through a whole attempt: the message is noted once while the attempt
    // runs and once after its scan. The second attempt thus starts with a confirmed message on the
    // status line that it must replace.
    std::vector<std::function<bool()>> steps = {
        ScanOver(1, 2),      DoubleClickModule(kFirstMac),     Sent(kFirstMac, 0),
        Keep(firstStatuses), Notify(VORN_NOTIFY_RECONFIGURED), ScanOver(2, 2),
        Keep(firstStatuses)};
    if (row.ending == SecondEnding::NotSent) {
        // Set in a step, after the first attempt, because that one has to go out normally.
        steps.push_back([this] {
            fake.FailConfigures(EMSGSIZE);
            return true;
        });
    }
    steps.push_back(DoubleClickModule(kSecondMac));
    // A request that cannot be sent brings up its box at once, so one box is already seen here;
    // with the other endings none has come yet.
    steps.push_back(Sent(kSecondMac, row.ending == SecondEnding::NotSent ? 1 : 0));
    steps.push_back(Keep(secondStatuses));
    switch (row.ending) {
    case SecondEnding::OtherSettings:
        steps.push_back(Notify(VORN_NOTIFY_RECONFIGURED));
        steps.push_back(ScanOver(3, 2));
        break;
    case SecondEnding::PasswordRefused:
        steps.push_back([this] {
            // The report has to be in the queue before the notification, which merely tells the
            // window to look there.
            fake.QueueInvalidPasswordMac(kSecondMac);
            fake.Notify(VORN_NOTIFY_INVALID_PASSWORD);
            return true;
        });
        // After a refused password the dialog is offered a second time. The step waits until the
        // player has cancelled that one too.
        steps.push_back([&] { return secondDialogs == 2 && QApplication::activeModalWidget() == nullptr; });
        break;
    case SecondEnding::NotSent:
        break;
    }
    // Whatever the ending, one box tells the outcome. The step waits for it and for its closing,
    // so that the text noted next is what remains afterwards.
    steps.push_back(
        [this] { return user->Seen().size() == 1 && QApplication::activeModalWidget() == nullptr; });
    steps.push_back(Keep(secondStatuses));
    steps.push_back(Close());
    Run(std::move(steps));

    EXPECT_EQ(firstStatuses, (std::vector<std::string>{"Configuring 00-0A-1B-2C-3D-4E...",
                                                       "00-0A-1B-2C-3D-4E: new settings confirmed"}));
    EXPECT_EQ(secondStatuses, (std::vector<std::string>{row.handedOver, row.outcome}));
    // The text was taken while the box was up, so the status line already told the outcome then
    // and not just after the box was answered.
    EXPECT_EQ(underBoxes, std::vector<std::string>{row.outcome});
    EXPECT_EQ(user->Seen(), std::vector<SeenMessageBox>{row.box});
}

// The row for the request that was not sent has the same text twice, since its outcome is known
// before the first text is noted. The other two pass through "Configuring ..." first.
INSTANTIATE_TEST_SUITE_P(
    Endings, SecondAttemptTest,
    testing::Values(SecondAttemptRow{"ModuleKeepsItsAddress",
                                     SecondEnding::OtherSettings,
                                     "Configuring 00-0A-1B-2C-3D-4F...",
                                     "00-0A-1B-2C-3D-4F reports other settings than it was sent",
                                     {"00-0A-1B-2C-3D-4F reports other settings than it was sent:\n"
                                      "IP address: sent 10.1.2.77, module reports 10.1.2.4",
                                      "Lanset: 00-0A-1B-2C-3D-4F", QMessageBox::Warning}},
                    SecondAttemptRow{"PasswordRefused",
                                     SecondEnding::PasswordRefused,
                                     "Configuring 00-0A-1B-2C-3D-4F...",
                                     "00-0A-1B-2C-3D-4F: Invalid password",
                                     {"Invalid password", "Warning", QMessageBox::Warning}},
                    SecondAttemptRow{"RequestNotSent",
                                     SecondEnding::NotSent,
                                     "00-0A-1B-2C-3D-4F: The configure request could not be sent",
                                     "00-0A-1B-2C-3D-4F: The configure request could not be sent",
                                     {kTooLongMessage, "Lanset: 00-0A-1B-2C-3D-4F", QMessageBox::Warning}}),
    [](const testing::TestParamInfo<SecondAttemptRow>& info) { return std::string(info.param.name); });

TEST_F(ProberDlgTest, EnterOnASelectedRowPicksItInPickerMode) {
    dialog.SetProgramMode(ProgramMode::Picker);
    fake.QueueResponse(Module(0x0A010203, kFirstMac));
    fake.QueueResponse(Module(0x0A010204, kSecondMac));
    const ModalResult result =
        Run({Notify(VORN_NOTIFY_RESPONSE), Notify(VORN_NOTIFY_RESPONSE), RowsBecome(2), [&] {
                 SelectRow(dialog.ModuleList(), 1);
                 // Not posted: in picker mode Enter ends the window and opens no dialog, so no
                 // nested loop would run inside the step.
                 PressEnter(dialog.ModuleList());
                 return true;
             }});
    EXPECT_EQ(result, ModalResult::Ok);
    EXPECT_EQ(dialog.SelectedIp(), "10.1.2.4");
    EXPECT_EQ(dialog.SelectedMac(), "00-0A-1B-2C-3D-4F");
}

TEST_F(ProberDlgTest, EnterWithoutASelectedRowScans) {
    dialog.SetProgramMode(ProgramMode::Picker);
    fake.QueueResponse(Module(0x0A010203, kFirstMac));
    Run({Notify(VORN_NOTIFY_RESPONSE), RowsBecome(1),
         [&] {
             // With no row to pick, Enter must act as Scan even in picker mode; the list then
             // becomes empty and the window stays open until the last step.
             dialog.ModuleList().clearSelection();
             PressEnter(dialog.ModuleList());
             return true;
         },
         RowsBecome(0), Close()});
    EXPECT_EQ(CallsAfterStart(), (Calls{"VORN_GetResponse", "VORN_SendModuleScan", "VORN_Stop"}));
}

TEST_F(ProberDlgTest, EnterOnASelectedRowConfiguresItInNormalMode) {
    fake.QueueResponse(Module(0x0A010203, kFirstMac));
    QString caption;
    Run({Notify(VORN_NOTIFY_RESPONSE), RowsBecome(1),
         [&] {
             SelectRow(dialog.ModuleList(), 0);
             // The configuration dialog's modal run must not run inside a step.
             QMetaObject::invokeMethod(
                 &dialog, [this] { PressEnter(dialog.ModuleList()); }, Qt::QueuedConnection);
             return true;
         },
         [&] {
             // Null until the configuration dialog is the modal one, so the step is repeated until
             // then.
             auto* configure = qobject_cast<CConfigDlg*>(QApplication::activeModalWidget());
             if (configure == nullptr) {
                 return false;
             }
             caption = configure->windowTitle();
             // Rejected, so no configure request is sent; the test is about the dialog that opens.
             configure->reject();
             return true;
         },
         [&] { return QApplication::activeModalWidget() == nullptr; }, Close()});
    EXPECT_EQ(caption, "Configure: 00-0A-1B-2C-3D-4E");
}

// Down and Tab in the filter box go into the list at its first shown row.
class FilterIntoListTest : public ProberDlgTest, public testing::WithParamInterface<Qt::Key> {};

TEST_P(FilterIntoListTest, SelectsTheFirstShownRow) {
    fake.QueueResponse(Module(0x0A010203, kFirstMac));
    fake.QueueResponse(Module(0x0A010204, kSecondMac));
    fake.QueueResponse(Module(0x0A010205, kThirdMac));
    std::optional<int> selected;
    std::string selectedIp;
    QWidget* focus = nullptr;
    Run({Notify(VORN_NOTIFY_RESPONSE), Notify(VORN_NOTIFY_RESPONSE), Notify(VORN_NOTIFY_RESPONSE),
         RowsBecome(3),
         [&] {
             // The filter shows the second and third rows: the first shown is 10.1.2.4.
             FilterBox(dialog)->setFocus();
             FilterBox(dialog)->setText("3D-4F");
             dialog.ModuleList().SortByColumn(kIpColumn, SortDirection::Descending);
             FilterBox(dialog)->setText("2C-3D-");
             QTest::keyClick(FilterBox(dialog), GetParam());
             selected = dialog.ModuleList().Selection().FirstRow();
             selectedIp = dialog.ModuleList().RowText(selected.value_or(-1), kIpColumn);
             focus = dialog.focusWidget();
             return true;
         },
         Close()});
    // Fatal, because the address compared next means something only if a row was selected.
    ASSERT_EQ(selected, 0);
    EXPECT_EQ(selectedIp, "10.1.2.5");
    EXPECT_EQ(focus, &dialog.ModuleList());
}

INSTANTIATE_TEST_SUITE_P(Keys, FilterIntoListTest, testing::Values(Qt::Key_Down, Qt::Key_Tab),
                         [](const testing::TestParamInfo<Qt::Key>& info) {
                             return std::string(info.param == Qt::Key_Down ? "Down" : "Tab");
                         });

TEST_F(ProberDlgTest, TabInTheFilterBoxWithNoRowShownGoesToScan) {
    fake.QueueResponse(Module(0x0A010203, kFirstMac));
    QWidget* focus = nullptr;
    Run({Notify(VORN_NOTIFY_RESPONSE), RowsBecome(1),
         [&] {
             FilterBox(dialog)->setFocus();
             FilterBox(dialog)->setText("no such module");
             // Down comes first and has no shown row to go to, so it must select nothing. Tab then
             // passes over the list and goes on to the Scan button.
             QTest::keyClick(FilterBox(dialog), Qt::Key_Down);
             QTest::keyClick(FilterBox(dialog), Qt::Key_Tab);
             focus = dialog.focusWidget();
             return true;
         },
         Close()});
    EXPECT_EQ(focus, Button(dialog, "Scan"));
    EXPECT_EQ(dialog.ModuleList().Selection().FirstRow(), std::nullopt);
}

TEST_F(ProberDlgTest, EnterInTheFilterBoxOnItsOnlyRowPicksItInPickerMode) {
    dialog.SetProgramMode(ProgramMode::Picker);
    fake.QueueResponse(Module(0x0A010203, kFirstMac));
    fake.QueueResponse(Module(0x0A010204, kSecondMac));
    const ModalResult result =
        Run({Notify(VORN_NOTIFY_RESPONSE), Notify(VORN_NOTIFY_RESPONSE), RowsBecome(2), [&] {
                 FilterBox(dialog)->setFocus();
                 FilterBox(dialog)->setText("10.1.2.4");
                 // No row has to be selected by hand: a single shown row is taken as the one
                 // meant. In picker mode that ends the run, so no Close step follows.
                 QTest::keyClick(FilterBox(dialog), Qt::Key_Return);
                 return true;
             }});
    EXPECT_EQ(result, ModalResult::Ok);
    EXPECT_EQ(dialog.SelectedIp(), "10.1.2.4");
    EXPECT_EQ(dialog.SelectedMac(), "00-0A-1B-2C-3D-4F");
}

TEST_F(ProberDlgTest, EnterInTheFilterBoxOnItsOnlyRowConfiguresIt) {
    fake.QueueResponse(Module(0x0A010203, kFirstMac));
    fake.QueueResponse(Module(0x0A010204, kSecondMac));
    QString caption;
    Run({Notify(VORN_NOTIFY_RESPONSE), Notify(VORN_NOTIFY_RESPONSE), RowsBecome(2),
         [&] {
             FilterBox(dialog)->setFocus();
             // Written in lower case while the list shows "3D-4E", so the filter must disregard
             // case. The key below is the keypad's Enter, which Qt reports as a different key from
             // Return.
             FilterBox(dialog)->setText("3d-4e");
             // The configuration dialog's modal run must not run inside a step.
             QMetaObject::invokeMethod(
                 &dialog, [this] { QTest::keyClick(FilterBox(dialog), Qt::Key_Enter, Qt::KeypadModifier); },
                 Qt::QueuedConnection);
             return true;
         },
         [&] {
             auto* configure = qobject_cast<CConfigDlg*>(QApplication::activeModalWidget());
             if (configure == nullptr) {
                 return false;
             }
             caption = configure->windowTitle();
             configure->reject();
             return true;
         },
         [&] { return QApplication::activeModalWidget() == nullptr; }, Close()});
    EXPECT_EQ(caption, "Configure: 00-0A-1B-2C-3D-4E");
}

// With more than one row shown and none selected, Enter in the filter box presses Scan as before.
TEST_F(ProberDlgTest, EnterInTheFilterBoxOnSeveralRowsScans) {
    fake.QueueResponse(Module(0x0A010203, kFirstMac));
    fake.QueueResponse(Module(0x0A010204, kSecondMac));
    Run({Notify(VORN_NOTIFY_RESPONSE), Notify(VORN_NOTIFY_RESPONSE), RowsBecome(2),
         [&] {
             FilterBox(dialog)->setFocus();
             FilterBox(dialog)->setText("10.1.2.");
             // A selected row would be an answer to which of the two is meant, so the selection is
             // removed before Enter is pressed.
             dialog.ModuleList().clearSelection();
             QTest::keyClick(FilterBox(dialog), Qt::Key_Return);
             return true;
         },
         RowsBecome(0), Close()});
    EXPECT_EQ(CallsAfterStart(),
              (Calls{"VORN_GetResponse", "VORN_GetResponse", "VORN_SendModuleScan", "VORN_Stop"}));
}

TEST_F(ProberDlgTest, ADoubleClickPicksTheRowInPickerMode) {
    dialog.SetProgramMode(ProgramMode::Picker);
    fake.QueueResponse(Module(0x0A010203, kFirstMac));
    fake.QueueResponse(Module(0x0A010204, kSecondMac));
    const ModalResult result =
        Run({Notify(VORN_NOTIFY_RESPONSE), Notify(VORN_NOTIFY_RESPONSE), RowsBecome(2), [&] {
                 CVornListCtrl& list = dialog.ModuleList();
                 const std::optional<int> row = RowWithIp(list, "10.1.2.4");
                 // A failed expectation does not leave the lambda; row 0 is used then, so the run
                 // still comes to an end.
                 EXPECT_TRUE(row);
                 const QRect rect = list.visualRect(list.model()->index(row.value_or(0), 0));
                 const QPoint point(rect.left() + 5, rect.center().y());
                 // The click is played before the double-click, as the real sequence has it.
                 // Picking opens no dialog, so both may run inside the step.
                 QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, point);
                 QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, point);
                 return true;
             }});
    EXPECT_EQ(result, ModalResult::Ok);
    EXPECT_EQ(dialog.SelectedIp(), "10.1.2.4");
    EXPECT_EQ(dialog.SelectedMac(), "00-0A-1B-2C-3D-4F");
    // No configure request is among the calls: in picker mode the double-click hands over the
    // module and does nothing else.
    EXPECT_EQ(CallsAfterStart(), (Calls{"VORN_GetResponse", "VORN_GetResponse", "VORN_Stop"}));
}

TEST_F(ProberDlgTest, TheStatusLineTellsTheSelectedRowsWarnings) {
    fake.QueueResponse(UnconfiguredModule(kFirstMac));
    fake.QueueResponse(ModuleWithAHoleInItsMask(0x0A010204, kSecondMac));
    std::vector<QString> seen;
    Run({Notify(VORN_NOTIFY_RESPONSE), Notify(VORN_NOTIFY_RESPONSE), RowsBecome(2),
         [&] { return !dialog.StatusText().startsWith("Scanning"); },
         [&] {
             CVornListCtrl& list = dialog.ModuleList();
             SelectRow(list, RowWithIp(list, "0.0.0.0").value_or(-1));
             seen.push_back(dialog.StatusText());
             list.clearSelection();
             // Read at once after clearing: the warnings of the row must leave the status line
             // together with the selection.
             seen.push_back(dialog.StatusText());
             return true;
         },
         Close()});
    ASSERT_EQ(seen.size(), 2u);
    // Whether 0.0.0.0 lies in this computer's subnets too depends on its interfaces.
    EXPECT_TRUE(seen[0].startsWith("2 modules, 2 with warnings; 0.0.0.0: ")) << seen[0].toStdString();
    EXPECT_TRUE(seen[0].contains(" The IP address is 0.0.0.0: the module has no address yet."))
        << seen[0].toStdString();
    EXPECT_EQ(seen[1], "2 modules, 2 with warnings");
}

TEST_F(ProberDlgTest, PlaceSizeColumnsAndSortOrderAreKeptForTheNextRun) {
    Run({[&] {
             dialog.resize(700, 450);
             dialog.move(30, 40);
             dialog.ModuleList().SortByColumn(kMacColumn, SortDirection::Descending);
             // This column is hidden by default. It is the one at index 10 in the expected list
             // below, after the seven shown from the start.
             dialog.ModuleList().SetColumnShown(kCellTextCount + 3, true);
             dialog.ModuleList().SortHeader().resizeSection(1, 222);
             return true;
         },
         Close()});

    // Built after the first window has closed, from the same settings, which nothing clears in
    // between.
    CProberDlg next{std::filesystem::path(FAKE_ENGINE_RECORDING)};
    QSize size;
    QPoint place;
    SortState sort;
    std::vector<bool> shown;
    int maskWidth = 0;
    {
        const std::unique_ptr<Poller> user =
            RunSteps({[&] { return next.isVisible(); },
                      [&] {
                          size = next.size();
                          place = next.pos();
                          sort = next.ModuleList().Sort();
                          for (int column = 0; column < kListColumnCount; ++column) {
                              shown.push_back(next.ModuleList().IsColumnShown(column));
                          }
                          maskWidth = next.ModuleList().columnWidth(1);
                          next.close();
                          return true;
                      }});
        EXPECT_EQ(next.DoModal(), ModalResult::Ok);
    }
    EXPECT_EQ(size, QSize(700, 450));
    EXPECT_EQ(place, QPoint(30, 40));
    EXPECT_EQ(sort.column, kMacColumn);
    EXPECT_EQ(sort.direction, SortDirection::Descending);
    // The first seven columns are the usual ones, and the single true further on is the column
    // switched on in the first run.
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, true, true, true, false, false, false, true,
                                        false}));
    EXPECT_EQ(maskWidth, 222);
}

// A place and size kept at a smaller scale, larger than the screen now, as a run there keeps them: the
// window opens within the screen, frame and all.
TEST_F(ProberDlgTest, AKeptSizeLargerThanTheScreenOpensWithinIt) {
    // The fixture's dialog was constructed before these values are written, so the test relies on
    // the window reading them when it runs.
    QSettings kept("Tervo", "Lanset");
    kept.setValue("mainWindow/size", QSize(5000, 4000));
    // The frame is 6 wider and 30 higher than the client size of 5000 by 4000. Both values are
    // kept together, so the frame's share can be told from them.
    kept.setValue("mainWindow/frame", QRect(200, 100, 5006, 4030));
    // Writes the values out now, so that the window's own settings object finds them.
    kept.sync();
    QRect frame;
    QRect screen;
    Run({[&] {
             frame = dialog.frameGeometry();
             screen = dialog.screen()->availableGeometry();
             return true;
         },
         Close()});
    EXPECT_TRUE(screen.contains(frame))
        << frame.width() << "x" << frame.height() << " on " << screen.width() << "x" << screen.height();
}

// Where the window sends a scan of its own accord or at the user's word.
enum class ScanOccasion { StartUp, ScanButton, Reconfigured };

// The reason is the errno value with which the fake lets the scan fail, and the warning is the
// full text that must come of it.
struct ScanNotSentRow {
    const char* name;
    ScanOccasion occasion;
    int reason;
    const char* warning;
};

class ScanNotSentTest : public ProberDlgTest, public testing::WithParamInterface<ScanNotSentRow> {
protected:
    // Queued, so that the warning's own modal loop does not run inside a step.
    std::function<bool()> ClickLater(const char* button) {
        // The button is looked up when the step runs and the click is posted. The step keeps the
        // pointer to the caption, so string literals are passed.
        return [this, button] {
            QMetaObject::invokeMethod(Button(dialog, button), &QAbstractButton::click, Qt::QueuedConnection);
            return true;
        };
    }
};

// The warning says why, over the running window; the window goes on, and once the engine can send
// again the next Scan lists the modules.
TEST_P(ScanNotSentTest, WarnsOnceAndTheNextScanTriesAgain) {
    const ScanNotSentRow& row = GetParam();
    std::vector<std::function<bool()>> steps;
    if (row.occasion == ScanOccasion::StartUp) {
        // The start-up scan goes out before any step is played, so its failure has to be arranged
        // before the run.
        fake.FailScans(row.reason);
    } else {
        // For the other occasions the failure is set in a step, after the start-up scan has been
        // sent, so that just the later one is hit.
        steps.push_back([this, &row] {
            fake.FailScans(row.reason);
            return true;
        });
        steps.push_back(row.occasion == ScanOccasion::ScanButton ? ClickLater("Scan")
                                                                 : Notify(VORN_NOTIFY_RECONFIGURED));
    }
    std::optional<SeenMessageBox> warning;
    bool windowShownUnderTheBox = false;
    steps.push_back([&] {
        QMessageBox* box = ActiveMessageBox();
        if (box == nullptr) {
            return false;
        }
        // Read before the click, because the box does not outlast its answer.
        warning = Read(*box);
        windowShownUnderTheBox = dialog.isVisible() && box->parentWidget() == &dialog;
        box->button(QMessageBox::Ok)->click();
        return true;
    });
    const auto scansSent = [this] {
        const Calls calls = fake.Calls();
        return std::count(calls.begin(), calls.end(), "VORN_SendModuleScan");
    };
    std::ptrdiff_t scansBefore = 0;
    steps.push_back([&] {
        // Zero lets the scans go out again. The count is taken here, before the next Scan, so the
        // failed scans are already part of it.
        fake.FailScans(0);
        scansBefore = scansSent();
        return true;
    });
    steps.push_back(ClickLater("Scan"));
    // The module answers the scan once it went out: an answer queued before would be one of the scan
    // before, which a new scan takes out unlisted.
    steps.push_back([&] {
        if (scansSent() == scansBefore) {
            return false;
        }
        fake.QueueResponse(Module(0x0A010203, kFirstMac));
        return true;
    });
    steps.push_back(Notify(VORN_NOTIFY_RESPONSE));
    steps.push_back(RowsBecome(1));
    steps.push_back(Close());

    EXPECT_EQ(Run(std::move(steps)), ModalResult::Ok);
    EXPECT_EQ(warning, (SeenMessageBox{row.warning, "Warning", QMessageBox::Warning}));
    EXPECT_TRUE(windowShownUnderTheBox);
    EXPECT_EQ(dialog.ModuleList().Table().Count(), 0) << "emptied at the end of the run";
    const Calls calls = fake.Calls();
    // Failed scans are on record as well. At start-up that makes two, the failed one and the
    // retry; otherwise three, with the successful start-up scan before them.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "VORN_SendModuleScan"),
              row.occasion == ScanOccasion::StartUp ? 2 : 3);
    EXPECT_EQ(calls.back(), "VORN_Stop");
}

INSTANTIATE_TEST_SUITE_P(
    Occasions, ScanNotSentTest,
    testing::Values(
        ScanNotSentRow{"AtStartUp", ScanOccasion::StartUp, EADDRINUSE,
                       "The scan request could not be sent: Port 3250 is in use by another program"},
        ScanNotSentRow{"OnScan", ScanOccasion::ScanButton, ENETUNREACH,
                       "The scan request could not be sent: Network is unreachable"},
        ScanNotSentRow{"AfterReconfigured", ScanOccasion::Reconfigured, EADDRINUSE,
                       "The scan request could not be sent: Port 3250 is in use by another program"}),
    [](const testing::TestParamInfo<ScanNotSentRow>& info) { return std::string(info.param.name); });

// Enter and F2 open the configuration of one selected row, "Assign addresses" for several; Ctrl+I opens
// "Assign addresses" for one or more. The assignment takes the selected rows in the list's order.
struct OpenSelectionRow {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int selected; // the first rows of the list
    QString title;
};

class OpenSelectionTest : public ProberDlgTest, public testing::WithParamInterface<OpenSelectionRow> {};

TEST_P(OpenSelectionTest, OpensTheDialogForTheSelectedRows) {
    // Queued in an order that differs from that of the addresses, so the checks can tell the
    // list's order from the order of arrival. Sorted, the rows are the second, the third and the
    // first module.
    fake.QueueResponse(Module(0x0A010205, kFirstMac));
    fake.QueueResponse(Module(0x0A010203, kSecondMac));
    fake.QueueResponse(Module(0x0A010204, kThirdMac));
    QString title;
    QStringList previewMacs;
    Run({Notify(VORN_NOTIFY_RESPONSE), Notify(VORN_NOTIFY_RESPONSE), Notify(VORN_NOTIFY_RESPONSE),
         RowsBecome(3),
         [&] {
             dialog.activateWindow();
             return QApplication::activeWindow() == &dialog;
         },
         [&] {
             CVornListCtrl& list = dialog.ModuleList();
             list.setFocus();
             list.setCurrentIndex(list.model()->index(0, 0));
             // Row 0 is already selected, so each Shift+Down adds one more: three selected rows
             // take two presses.
             for (int k = 1; k < GetParam().selected; ++k) {
                 QTest::keyClick(&list, Qt::Key_Down, Qt::ShiftModifier);
             }
             // The dialog's modal run must not run inside a step.
             QTimer::singleShot(0, &dialog, [this] {
                 // Enter goes to the list as a bare key press. The other keys go through QTest,
                 // which also offers them as shortcuts.
                 if (GetParam().key == Qt::Key_Return) {
                     PressEnter(dialog.ModuleList());
                 } else {
                     QTest::keyClick(&dialog.ModuleList(), GetParam().key, GetParam().modifiers);
                 }
             });
             return true;
         },
         [&] {
             auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
             if (modal == nullptr) {
                 return false;
             }
             title = modal->windowTitle();
             // Only the assignment dialog has a preview to read; its column 0 holds the MACs. For
             // a configuration dialog the list stays empty and the title alone is checked.
             if (qobject_cast<CAssignDlg*>(modal) != nullptr) {
                 const QAbstractItemModel& preview = *modal->findChild<QTableView*>()->model();
                 for (int row = 0; row < preview.rowCount(); ++row) {
                     previewMacs << preview.index(row, 0).data().toString();
                 }
             }
             modal->reject();
             return true;
         },
         [&] { return QApplication::activeModalWidget() == nullptr; }, Close()});
    EXPECT_EQ(title, GetParam().title);
    if (GetParam().title == kAssignTitle) {
        // Sorted by IP: 10.1.2.3, 10.1.2.4, 10.1.2.5.
        const QStringList inListOrder = {"00-0A-1B-2C-3D-4F", "00-0A-1B-2C-3D-50", "00-0A-1B-2C-3D-4E"};
        // Takes as many MACs as rows were selected: for two these are the ones ending in 4F and
        // 50.
        EXPECT_EQ(previewMacs, inListOrder.mid(0, GetParam().selected));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, OpenSelectionTest,
    testing::Values(
        OpenSelectionRow{"EnterOnOne", Qt::Key_Return, Qt::NoModifier, 1, "Configure: 00-0A-1B-2C-3D-4F"},
        OpenSelectionRow{"F2OnOne", Qt::Key_F2, Qt::NoModifier, 1, "Configure: 00-0A-1B-2C-3D-4F"},
        OpenSelectionRow{"EnterOnThree", Qt::Key_Return, Qt::NoModifier, 3, kAssignTitle},
        OpenSelectionRow{"F2OnTwo", Qt::Key_F2, Qt::NoModifier, 2, kAssignTitle},
        OpenSelectionRow{"CtrlIOnOne", Qt::Key_I, Qt::ControlModifier, 1, kAssignTitle},
        OpenSelectionRow{"CtrlIOnThree", Qt::Key_I, Qt::ControlModifier, 3, kAssignTitle}),
    [](const testing::TestParamInfo<OpenSelectionRow>& info) { return std::string(info.param.name); });

// A picker hands its caller one module: the list selects one row at a time there.
TEST_F(ProberDlgTest, APickerSelectsOneRowOnly) {
    dialog.SetProgramMode(ProgramMode::Picker);
    fake.QueueResponse(Module(0x0A010203, kFirstMac));
    fake.QueueResponse(Module(0x0A010204, kSecondMac));
    std::vector<int> selected;
    Run({Notify(VORN_NOTIFY_RESPONSE), Notify(VORN_NOTIFY_RESPONSE), RowsBecome(2),
         [&] {
             CVornListCtrl& list = dialog.ModuleList();
             list.setCurrentIndex(list.model()->index(0, 0));
             // In a list with multiple selection this would give rows 0 and 1, and Ctrl+A all of
             // them. Here the selection merely moves on to row 1, and Ctrl+A must leave it there.
             QTest::keyClick(&list, Qt::Key_Down, Qt::ShiftModifier);
             QTest::keyClick(&list, Qt::Key_A, Qt::ControlModifier);
             selected = list.Selection().Rows();
             return true;
         },
         Close()});
    EXPECT_EQ(selected, (std::vector<int>{1}));
}

// Gives the box only if it is the window's single check box and has the expected caption,
// otherwise null. A second check box in the window would make this return null.
QCheckBox* KeepScanning(const QDialog& dialog) {
    const QList<QCheckBox*> boxes = dialog.findChildren<QCheckBox*>();
    return boxes.size() == 1 && boxes[0]->text() == "Keep scanning" ? boxes[0] : nullptr;
}

// Watching from the start, a scan every 150 ms (each over as the next begins, within the quiet time): the
// second module misses the second and third scans, is greyed with the third's end, and answers the fourth.
TEST_F(ProberDlgTest, WatchingGreysAModuleThatMissesTwoScansAndTakesItBack) {
    const VORN_ModuleScanResponseType first = Module(0x0A010203, kFirstMac);
    const VORN_ModuleScanResponseType second = Module(0x0A010204, kSecondMac);
    // The answers are used up scan by scan: both modules for the first, the first module alone for
    // the second and third, and both again from the fourth on.
    fake.AnswerNextScan({first, second});
    fake.AnswerNextScan({first});
    fake.AnswerNextScan({first});
    // Far more than are needed. Scans go on until the window closes, and on a slow machine there
    // may be many; each must still find the second module answering.
    for (int scan = 0; scan < 100; ++scan) {
        fake.AnswerNextScan({first, second});
    }
    dialog.WatchFromStart(std::chrono::milliseconds(150));
    bool checked = false;
    // From the first scan's answers on.
    std::optional<int> fewestRows;
    QString greyed;
    QVariant greyedText;
    // Also keeps the lowest count seen, so a list that is emptied for a moment shows up afterwards
    // if a poll meets it. The steps call it before looking at the status, so each poll is counted.
    const auto rows = [&] {
        const int count = dialog.ModuleList().RowCount();
        fewestRows = std::min(fewestRows.value_or(count), count);
        return count;
    };
    Run({[&] {
             checked = KeepScanning(dialog) != nullptr && KeepScanning(dialog)->isChecked();
             return dialog.ModuleList().RowCount() == 2;
         },
         [&] {
             const bool notAnswering = rows() == 2 && dialog.StatusText().contains("not answering");
             if (notAnswering) {
                 greyed = dialog.StatusText();
                 const std::optional<int> row = RowWithIp(dialog.ModuleList(), "10.1.2.4");
                 // A foreground colour of its own is what greys the row; without one the model
                 // gives a null value. A null also results if the row was not found, so either
                 // failure is caught.
                 greyedText =
                     row ? dialog.ModuleList().model()->index(*row, 0).data(Qt::ForegroundRole) : QVariant();
             }
             return notAnswering;
         },
         [&] { return rows() == 2 && !dialog.StatusText().contains("not answering"); }, Close()});
    EXPECT_TRUE(checked);
    EXPECT_EQ(fewestRows, 2) << "the list is never emptied while watching";
    EXPECT_TRUE(greyed.contains(", 1 not answering")) << greyed.toStdString();
    EXPECT_FALSE(greyedText.isNull());
}

TEST_F(ProberDlgTest, F6TurnsWatchingOnWithAScanInPlaceAndOff) {
    fake.QueueResponse(Module(0x0A010203, kFirstMac));
    int rowsAfterOn = -1;
    int scansAfterOn = 0;
    bool onAfterOff = true;
    int rowsAfterScan = -1;
    const auto scans = [&] {
        const Calls calls = fake.Calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), "VORN_SendModuleScan"));
    };
    Run({Notify(VORN_NOTIFY_RESPONSE), RowsBecome(1),
         [&] {
             dialog.activateWindow();
             return QApplication::activeWindow() == &dialog;
         },
         [&] {
             // The row count and the scans are read right after the key press, without returning
             // to the event loop. The scan must therefore go out at once, and no answer could have
             // refilled the list.
             QTest::keyClick(&dialog.ModuleList(), Qt::Key_F6);
             rowsAfterOn = dialog.ModuleList().RowCount();
             scansAfterOn = scans();
             // Turned off again before Scan is pressed, since Scan is expected to empty the list
             // only when the window is not watching.
             QTest::keyClick(&dialog.ModuleList(), Qt::Key_F6);
             onAfterOff = KeepScanning(dialog)->isChecked();
             Button(dialog, "Scan")->click();
             rowsAfterScan = dialog.ModuleList().RowCount();
             return true;
         },
         Close()});
    EXPECT_EQ(rowsAfterOn, 1) << "in place";
    // The second scan is that of F6, the first that of the start.
    EXPECT_EQ(scansAfterOn, 2) << "a scan at once";
    EXPECT_FALSE(onAfterOff);
    EXPECT_EQ(rowsAfterScan, 0) << "not watching, Scan empties the list";
}

// How a configure attempt from the dialog ends, for its line in the change log.
enum class LoggedEnding { Confirmed, OtherSettings, PasswordRefused, WindowClosed };

struct LoggedAttemptRow {
    const char* name;
    LoggedEnding ending;
    const char* outcome; // the line's last field
    friend void PrintTo(const LoggedAttemptRow& row, std::ostream* out) { *out << row.name; }
};

// Distinctive texts, so that finding either one in the log can only mean that a password was
// written.
constexpr const char* kOldPassword = "old-secret";
constexpr const char* kNewPassword = "new-secret";

class LoggedAttemptTest : public ProberDlgTest, public testing::WithParamInterface<LoggedAttemptRow> {
protected:
    void SetUp() override {
        // The fake and the settings are prepared first. An assertion that fails in there ends just
        // that function, and this one goes on.
        ProberDlgTest::SetUp();
        // The test run's own log (qt_test_main.cpp), emptied for each test.
        std::filesystem::remove(file);
    }

    // Reads the file anew on each call, so a step can poll it until the line has been written.
    [[nodiscard]] ChangeHistory Log() const { return ReadChangeHistory({file, {}}); }

    // A module that asks for a password. The records of two scans differ in the host name alone,
    // so that name decides whether an attempt is confirmed.
    [[nodiscard]] static VORN_ModuleScanResponseType Protected(const char* hostName) {
        return RecordBuilder()
            .Ip(0x0A010203)
            .SubnetMask(0xFFFFFF00)
            .Dhcp(0)
            .HostName(hostName)
            .PasswordEnabled(1)
            .Mac(kFirstMac)
            .Build();
    }

    // Taken when the fixture is built, before SetUp empties the file. The location is
    // dereferenced, so a log must have a place in the test run's environment.
    const std::filesystem::path file = *UserChangeLogLocation().file;
};

// One line per attempt, once it ends, by the program "lanset": what was sent against the module's values
// before, a new password only as "password changed", and the outcome's word.
TEST_P(LoggedAttemptTest, AppendsOneLineOfLansetWithoutThePasswords) {
    const LoggedAttemptRow& row = GetParam();
    fake.AnswerNextScan({Protected("node1")});
    // The scan after "Reconfigured:": the module with its new name, or as it was.
    fake.AnswerNextScan({Protected(row.ending == LoggedEnding::Confirmed ? "node2" : "node1")});
    int dialogs = 0;
    user.emplace(PlayConfigDlg([&dialogs](DialogView& view) {
                     if (++dialogs > 1) {
                         // Offered again after the refused password.
                         QTest::mouseClick(view.cancel, Qt::LeftButton);
                         return;
                     }
                     // The old name is cleared first, because typing would otherwise add to it.
                     // The new name is one half of the logged change, the changed password the
                     // other.
                     view.hostName->clear();
                     QTest::keyClicks(view.hostName, "node2");
                     QTest::keyClicks(view.password, kOldPassword);
                     // Switches the password change on before the fields for the new password are
                     // typed into.
                     QTest::mouseClick(view.changePassword, Qt::LeftButton);
                     QTest::keyClicks(view.newPassword, kNewPassword);
                     QTest::keyClicks(view.confirmNewPassword, kNewPassword);
                     QTest::mouseClick(view.set, Qt::LeftButton);
                 }),
                 &dialog);
    std::vector<std::function<bool()>> steps = {ScanOver(1, 1), DoubleClickModule(kFirstMac),
                                                Sent(kFirstMac, 0)};
    switch (row.ending) {
    case LoggedEnding::Confirmed:
    case LoggedEnding::OtherSettings:
        steps.push_back(Notify(VORN_NOTIFY_RECONFIGURED));
        break;
    case LoggedEnding::PasswordRefused:
        steps.push_back([this] {
            fake.QueueInvalidPasswordMac(kFirstMac);
            fake.Notify(VORN_NOTIFY_INVALID_PASSWORD);
            return true;
        });
        break;
    // Nothing is announced: the module stays silent, and closing the window is what ends the
    // attempt.
    case LoggedEnding::WindowClosed:
        break;
    }
    // For a closed window the line is written only by the close, so waiting for it before the
    // Close step would not end.
    if (row.ending != LoggedEnding::WindowClosed) {
        // The line is there as the attempt ends, while the window runs on.
        steps.push_back([this] { return !Log().changes.empty(); });
        // The line may be there while the box or the dialog about the outcome is still up. The
        // window is closed only after they are gone.
        steps.push_back([this] { return QApplication::activeModalWidget() == nullptr; });
    }
    steps.push_back(Close());
    Run(std::move(steps));

    const ChangeHistory log = Log();
    // Fatal, because the line is taken from the front of the list next.
    ASSERT_EQ(log.changes.size(), 1U);
    // Reading the file back gave no remarks, so the line was written in a form the reader accepts.
    EXPECT_EQ(log.notes, std::vector<std::string>{});
    const LoggedChange& line = log.changes.front();
    EXPECT_EQ(line.program, "lanset");
    EXPECT_EQ(line.mac, FormatMacText(kFirstMac));
    EXPECT_EQ(line.changes, "Host name: \"node1\" -> \"node2\"; password changed");
    EXPECT_EQ(line.outcome, row.outcome);
    // Reads the raw file and not the parsed fields, so a password would be found wherever in the
    // log it stood.
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text.find(kOldPassword), std::string::npos);
    EXPECT_EQ(text.find(kNewPassword), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, LoggedAttemptTest,
    testing::Values(LoggedAttemptRow{"Confirmed", LoggedEnding::Confirmed, "confirmed"},
                    LoggedAttemptRow{"ModuleKeepsItsName", LoggedEnding::OtherSettings, "differs"},
                    LoggedAttemptRow{"PasswordRefused", LoggedEnding::PasswordRefused, "invalid password"},
                    // Closed before the module said anything: no answer, within the time it had.
                    LoggedAttemptRow{"WindowClosedBeforeAnAnswer", LoggedEnding::WindowClosed, "no answer"}),
    [](const testing::TestParamInfo<LoggedAttemptRow>& info) { return std::string(info.param.name); });

// "Changes..." opens the Changes window over the log the window's attempts go to, and the window runs
// on once it is closed.
TEST_F(LoggedAttemptTest, TheChangesEntryShowsTheLog) {
    // Set without edits: the module's answer after it shows what was sent.
    fake.AnswerNextScan({Protected("node1")});
    // Answers the scan after "Reconfigured:" with the same values, which confirms the attempt and
    // gives the line that the window is to show.
    fake.AnswerNextScan({Protected("node1")});
    std::vector<std::string> shown;
    user.emplace(PlayConfigDlg([](DialogView& view) { QTest::mouseClick(view.set, Qt::LeftButton); }),
                 &dialog);
    // Declared outside the steps, because one step makes the player and a later one asks it
    // whether the dialog has been played.
    std::optional<ModalPlayer> reader;
    Run({ScanOver(1, 1), DoubleClickModule(kFirstMac), Sent(kFirstMac, 0), Notify(VORN_NOTIFY_RECONFIGURED),
         [this] { return !Log().changes.empty(); },
         [&] {
             // The first player knows how to play the configuration dialog only, so it is taken
             // away before one for the Changes window is made.
             user.reset();
             reader.emplace(
                 [&shown](QDialog& changes) {
                     EXPECT_EQ(changes.windowTitle(), "Changes");
                     const QAbstractItemModel& model = *changes.findChild<QTableView*>()->model();
                     for (int row = 0; row < model.rowCount(); ++row) {
                         // Column 1 is the program and column 4 the outcome, joined to "lanset
                         // confirmed".
                         shown.push_back(model.index(row, 1).data().toString().toStdString() + " " +
                                         model.index(row, 4).data().toString().toStdString());
                     }
                     changes.accept();
                 },
                 &dialog);
             // Posted, since the Changes window runs modally until the player accepts it. The
             // entry is found by its text, so its place among the actions does not matter here.
             QTimer::singleShot(0, &dialog, [this] {
                 for (QAction* action : dialog.actions()) {
                     if (action->text() == "Changes...") {
                         action->trigger();
                     }
                 }
             });
             return true;
         },
         [&] { return reader->DialogsPlayed() == 1 && QApplication::activeModalWidget() == nullptr; },
         Close()});
    EXPECT_EQ(shown, std::vector<std::string>{"lanset confirmed"});
}

// A log that cannot be written is told once a run, and the configuring goes on as if it could.
TEST_F(ProberDlgTest, ALogThatCannotBeWrittenIsToldOnceAndConfiguringGoesOn) {
    const TempDirectory folder;
    // A file where the log's folder would be made.
    const std::filesystem::path blocker = folder.Write("state", "not a folder");
    // Must be in place before the first attempt ends, and stays for the whole test: the log is
    // looked for below this path, as the file name in the expected warning shows. Making a folder
    // there fails because the path is a plain file.
    const StateHome home(blocker);
    const VORN_ModuleScanResponseType module = RecordBuilder()
                                                   .Ip(0x0A010203)
                                                   .SubnetMask(0xFFFFFF00)
                                                   .Dhcp(0)
                                                   .HostName("node1")
                                                   .Mac(kFirstMac)
                                                   .Build();
    // One answer for each scan: the one of the start and one after each of the two attempts.
    for (int scan = 0; scan < 3; ++scan) {
        fake.AnswerNextScan({module});
    }
    user.emplace(PlayConfigDlg([](DialogView& view) { QTest::mouseClick(view.set, Qt::LeftButton); }),
                 &dialog);
    std::vector<std::string> confirmed;
    const auto keep = [&] {
        confirmed.push_back(MessageOf(dialog.StatusText()));
        return true;
    };
    // Counts the requests and does not merely look for one. Both attempts go to the same module,
    // so the first request would satisfy a plain search during the second attempt as well.
    const auto sentTimes = [this](long times) {
        return [this, times] {
            const Calls calls = fake.Calls();
            return std::count(calls.begin(), calls.end(), "VORN_SendConfigure " + FormatMacText(kFirstMac)) ==
                       times &&
                   QApplication::activeModalWidget() == nullptr;
        };
    };
    // The end of the scan and the message about it need not come in the same moment, so the
    // message is waited for on its own.
    const auto outcomeShown = [this] { return MessageOf(dialog.StatusText()).ends_with("confirmed"); };
    // The first round waits for the warning before it notes the message. The second leaves that
    // wait out, as no further box may come.
    Run({ScanOver(1, 1), DoubleClickModule(kFirstMac), sentTimes(1), Notify(VORN_NOTIFY_RECONFIGURED),
         ScanOver(2, 1), outcomeShown, [this] { return user->Seen().size() == 1; }, keep,
         DoubleClickModule(kFirstMac), sentTimes(2), Notify(VORN_NOTIFY_RECONFIGURED), ScanOver(3, 1),
         outcomeShown, keep, Close()});

    // Exactly one box after two attempts, although neither line could be written. The text names
    // the file and gives the system's reason.
    EXPECT_EQ(user->Seen(),
              (std::vector<SeenMessageBox>{{"The change log could not be written: " + blocker.string() +
                                                "/lanset/changes.csv: Not a directory",
                                            "Warning", QMessageBox::Warning}}));
    // Both attempts are confirmed alike, so the failing log changes nothing in what the window
    // says about the module.
    EXPECT_EQ(confirmed, (std::vector<std::string>{"00-0A-1B-2C-3D-4E: new settings confirmed",
                                                   "00-0A-1B-2C-3D-4E: new settings confirmed"}));
}

} // namespace
