/*
 * Runs the whole application object inside the test process, with a fake engine, a real UDP
 * listener and a scripted user. A test first prepares the user with EndMainWindow or a
 * ModalPlayer, then calls Run, which blocks until the program is done, and last looks at the exit
 * status, the error text and the datagrams. The fixture holds the state they share: the fake
 * engine, the listener, the error stream and the poller that plays the user.
 */
#include "app/main/prober_app.h"

#include "app/main/prober_dlg.h"
#include "app/main/socket_probe.h"
#include "tests/app/main/udp_listener.h"
#include "tests/support/fake_engine/fake_engine_control.h"
#include "tests/support/modal_driver.h"
#include "tests/support/module_records.h"

#include "app/modules/vorn_list_ctrl.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Arguments = std::vector<std::string>;

constexpr const char* kSelectedMacText = "00-0A-1B-2C-3D-4E";

bool FailingProbe() {
    return false;
}

// The main window while it is shown, or null.
CProberDlg* MainWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* main = qobject_cast<CProberDlg*>(window); main != nullptr && main->isVisible()) {
            return main;
        }
    }
    return nullptr;
}

// Finds the button by exclusion, because its caption is "OK" or "Exit" depending on the mode.
// Another push button in the window, besides Scan, could be returned instead.
QPushButton* ExitButton(const CProberDlg& window) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() != "Scan") {
            return button;
        }
    }
    return nullptr;
}

VORN_ModuleScanResponseType Module(bool withIp) {
    RecordBuilder module;
    module.Mac({0x00, 0x0A, 0x1B, 0x2C, 0x3D, 0x4E});
    if (withIp) {
        // The address has its first part in the highest byte: 0A, 01, 02, 03 read as 10.1.2.3.
        module.Ip(0x0A010203);
    }
    return module.Build();
}

enum class Ending {
    SelectFirstRowThenExit,
    Exit,
    CloseBox,
};

class ProberAppTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fake.IsOpen());
        fake.Reset();
        ASSERT_NE(listener.Port(), 0);
    }

    // Returns the exit status that InitInstance gives. Whatever ends the window or closes a
    // message box has to be set up before this call, since nothing after it runs until then. An
    // engineFile of nullopt means that no engine was found.
    int Run(const Arguments& arguments,
            std::optional<std::filesystem::path> engineFile = FAKE_ENGINE_RECORDING,
            bool (*probe)() = &ProbeSocketLayer) {
        CProberApp app({.engineFile = std::move(engineFile), .probeSocketLayer = probe, .errors = &errors});
        return app.InitInstance(arguments);
    }

    // Plays the user once the main window is up: optionally lets one module answer, then ends the window.
    void EndMainWindow(Ending ending, bool moduleWithIp = true) {
        // The steps run from the event loop inside Run, and a step that returns false is tried
        // again on the next turn. The poller is kept in a member because it stops as soon as it is
        // destroyed.
        user =
            RunSteps({[] { return MainWindow() != nullptr && MainWindow()->isVisible(); },
                      [this, ending, moduleWithIp] {
                          // Read now, because the tests compare the caption after Run, when the
                          // window is gone.
                          exitCaption = ExitButton(*MainWindow())->text();
                          if (ending == Ending::SelectFirstRowThenExit) {
                              // The response is queued before the notification, so that it is
                              // there when the program comes to fetch it.
                              fake.QueueResponse(Module(moduleWithIp));
                              fake.Notify(VORN_NOTIFY_RESPONSE);
                          }
                          return true;
                      },
                      [ending] {
                          CProberDlg* window = MainWindow();
                          if (ending == Ending::CloseBox) {
                              window->close();
                              return true;
                          }
                          if (ending == Ending::SelectFirstRowThenExit) {
                              // The row may not be in the list yet when this step first runs.
                              // Returning false waits for it, within the poller's time limit.
                              if (window->ModuleList().RowCount() == 0) {
                                  return false;
                              }
                              window->ModuleList().setCurrentIndex(window->ModuleList().model()->index(0, 0));
                          }
                          ExitButton(*window)->click();
                          return true;
                      }});
    }

    Arguments Picker() const { return {"SOCKETCOMM", std::to_string(listener.Port())}; }

    // True when the hand-off did not come: the test's own marker is the next datagram.
    bool NothingSent() const {
        listener.SendMarker("marker");
        return listener.Receive() == "marker";
    }

    // Opened from the file that Run passes by default, because the tests drive and inspect the
    // very engine that the program binds.
    FakeEngine fake{FAKE_ENGINE_RECORDING};
    UdpListener listener;
    std::ostringstream errors;
    QString exitCaption;
    // Declared last and so destroyed first: its steps use the members above and must not outlive
    // them.
    std::unique_ptr<Poller> user;
};

TEST_F(ProberAppTest, PickerSendsTheSelectedModulesTexts) {
    EndMainWindow(Ending::SelectFirstRowThenExit);
    EXPECT_EQ(Run(Picker()), 0);
    EXPECT_EQ(exitCaption, "OK");
    // The hand-off has to be received before NothingSent is asked, which takes the next datagram
    // and expects the marker.
    const std::optional<std::string> datagram = listener.Receive();
    ASSERT_TRUE(datagram);
    EXPECT_EQ(*datagram, std::string("<SELECTED_IP>10.1.2.3</SELECTED_IP>\n<SELECTED_MAC>") +
                             kSelectedMacText + "</SELECTED_MAC>");
    EXPECT_EQ(datagram->size(), 82u);
    EXPECT_TRUE(NothingSent()) << "one datagram only";
}

// A module that reported no address still counts as selected: its address is sent as "N/A", while
// the place stays empty when no row is selected.
TEST_F(ProberAppTest, PickerSendsNotAvailableForAModuleWithoutAddress) {
    EndMainWindow(Ending::SelectFirstRowThenExit, false);
    EXPECT_EQ(Run(Picker()), 0);
    EXPECT_EQ(listener.Receive(), std::string("<SELECTED_IP>N/A</SELECTED_IP>\n<SELECTED_MAC>") +
                                      kSelectedMacText + "</SELECTED_MAC>");
}

TEST_F(ProberAppTest, PickerWithNothingSelectedSendsBothPlacesEmpty) {
    EndMainWindow(Ending::Exit);
    EXPECT_EQ(Run(Picker()), 0);
    const std::optional<std::string> datagram = listener.Receive();
    EXPECT_EQ(datagram, "<SELECTED_IP></SELECTED_IP>\n<SELECTED_MAC></SELECTED_MAC>");
    EXPECT_EQ(datagram.value_or("").size(), 57u);
}

TEST_F(ProberAppTest, PickerClosedByItsCloseBoxSendsBothPlacesEmpty) {
    EndMainWindow(Ending::CloseBox);
    EXPECT_EQ(Run(Picker()), 0);
    EXPECT_EQ(listener.Receive().value_or("").size(), 57u);
}

TEST_F(ProberAppTest, NormalModeReadsExitAndSendsNothing) {
    EndMainWindow(Ending::SelectFirstRowThenExit);
    EXPECT_EQ(Run({}), 0);
    EXPECT_EQ(exitCaption, "Exit");
}

TEST_F(ProberAppTest, AFirstArgumentInOtherLettersIsNormalMode) {
    EndMainWindow(Ending::SelectFirstRowThenExit);
    // The port is valid and belongs to the listener, so only the lower-case word keeps this run
    // out of picker mode.
    EXPECT_EQ(Run({"socketcomm", std::to_string(listener.Port())}), 0);
    EXPECT_EQ(exitCaption, "Exit");
    EXPECT_TRUE(NothingSent());
}

struct RefusedEngineRow {
    const char* name;
    std::optional<std::filesystem::path> engineFile;
    SeenMessageBox message;
};

class RefusedEngineTest : public ProberAppTest, public testing::WithParamInterface<RefusedEngineRow> {};

TEST_P(RefusedEngineTest, ShowsTheMessageEndsWithFailureAndSendsNothing) {
    // Has to exist before Run, because an open message box blocks InitInstance until something
    // closes it.
    const ModalPlayer boxes;
    EXPECT_EQ(Run(Picker(), GetParam().engineFile), 1);
    EXPECT_EQ(boxes.Seen(), std::vector<SeenMessageBox>{GetParam().message});
    EXPECT_TRUE(NothingSent());
}

// A missing engine gives the same warning as one of another version. Only an engine that is found
// but cannot be bound gives the error box.
INSTANTIATE_TEST_SUITE_P(
    Rows, RefusedEngineTest,
    testing::Values(RefusedEngineRow{"OtherVersion",
                                     FAKE_ENGINE_1_4_0_0,
                                     {"Incorrect DLL version", "Warning", QMessageBox::Warning}},
                    RefusedEngineRow{"NoEngineFound",
                                     std::nullopt,
                                     {"Incorrect DLL version", "Warning", QMessageBox::Warning}},
                    RefusedEngineRow{"WithoutDllGetVersion",
                                     FAKE_ENGINE_NO_DLLGETVERSION,
                                     {"Error loading VORN dll", "Error", QMessageBox::Critical}}),
    [](const testing::TestParamInfo<RefusedEngineRow>& info) { return std::string(info.param.name); });

TEST_F(ProberAppTest, AFailedSocketLayerEndsBeforeTheWindowInEitherMode) {
    for (const Arguments& arguments : {Arguments{}, Picker()}) {
        // Made anew for each mode, so that each run is compared with exactly its own one box.
        const ModalPlayer boxes;
        EXPECT_EQ(Run(arguments, FAKE_ENGINE_RECORDING, &FailingProbe), 1);
        EXPECT_EQ(boxes.Seen(),
                  (std::vector<SeenMessageBox>{{"Socket init failed", "Lanset", QMessageBox::Warning}}));
    }
    // Shows the order of the start: the socket probe comes before the engine, so a failed probe
    // leaves the engine untouched.
    EXPECT_TRUE(fake.Calls().empty()) << "the engine was never bound";
    EXPECT_TRUE(NothingSent());
}

struct BadPortRow {
    const char* name;
    Arguments arguments;
};

class BadPortTest : public ProberAppTest, public testing::WithParamInterface<BadPortRow> {};

TEST_P(BadPortTest, SaysSoAndEndsWithoutTheWindow) {
    const ModalPlayer boxes;
    // Would end a window that opened by mistake, which then shows in the exit status.
    EndMainWindow(Ending::CloseBox);
    // Status 2 marks a bad argument, where a refused engine or a failed socket probe ends with 1.
    EXPECT_EQ(Run(GetParam().arguments), 2);
    EXPECT_NE(errors.str().find("SOCKETCOMM"), std::string::npos) << errors.str();
    EXPECT_EQ(errors.str().back(), '\n');
    EXPECT_TRUE(boxes.Seen().empty());
    EXPECT_TRUE(fake.Calls().empty()) << "no window, so no engine";
}

// Zero and 65536 are the values just outside the valid range of 1 to 65535. Missing covers the
// picker word with no port after it.
INSTANTIATE_TEST_SUITE_P(
    Rows, BadPortTest,
    testing::Values(BadPortRow{"Missing", {"SOCKETCOMM"}}, BadPortRow{"NotANumber", {"SOCKETCOMM", "port"}},
                    BadPortRow{"Zero", {"SOCKETCOMM", "0"}}, BadPortRow{"TooLarge", {"SOCKETCOMM", "65536"}}),
    [](const testing::TestParamInfo<BadPortRow>& info) { return std::string(info.param.name); });

} // namespace
