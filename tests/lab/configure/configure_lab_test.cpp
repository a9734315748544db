// The configuration of a module through the real program and engine, against vorn-sim in the lab's
// field: the main window runs offscreen in the station, the user is played with QTest, and what the
// module answered is read back from the simulator's log.
//
//   station (this test: CProberDlg, libvorn.so)  ==== veth ====  field (vorn-sim, one module)
#include "app/main/prober_dlg.h"
#include "app/modules/vorn_list_ctrl.h"
#include "core/modules/column_table.h"
#include "tests/app/configure/config_dlg_view.h"
#include "tests/lab/support/lab_environment.h"
#include "tests/lab/support/vorn_sim_process.h"
#include "tests/support/temp_directory.h"
#include "tests/support/wait_until.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lab {
namespace {

using namespace std::chrono_literals;

using vorn::test::kPatience;
constexpr const char* kModuleMacText = "02-56-53-00-00-01";
constexpr const char* kConfirmedText = "02-56-53-00-00-01: new settings confirmed";

// One module, protected by the password "right" when `password` is.
std::string FieldFile(const std::string& password) {
    return "module\n"
           "mac = 02-56-53-00-00-01\n"
           "ip = 198.18.0.1\n"
           "sn = 255.255.255.0\n"
           "gw = 198.18.0.254\n"
           "fb type = CANopen\n"
           "module version = 2.05.300\n"
           "protocol version = 1.10\n"
           "dhcp = off\n"
           "hn = node1\n"
           "password = " +
           password + "\n";
}

class ConfigureLabTest : public testing::Test {
protected:
    void SetUp() override {
        std::optional<LabEnvironment> read = ReadLabEnvironment();
        ASSERT_TRUE(read) << "run through scripts/lab";
        environment = *read;
    }

    [[nodiscard]] std::optional<ChildProcess> StartField(const std::string& password) {
        return StartVornSim(environment.fields[0].namespaceName,
                            {"--field", files.Write("field.txt", FieldFile(password)), "--log", LogPath()},
                            kPatience);
    }

    [[nodiscard]] std::string LogPath() const { return (files.Path() / "sim.log").string(); }

    // Runs the main window with the engine under test and plays the user from inside its modal run.
    void RunWindow(const std::function<void(CProberDlg&)>& user) {
        CProberDlg window(std::filesystem::path(VORN_LIBRARY_PATH));
        QTimer::singleShot(0, [&] {
            user(window);
            window.close();
        });
        EXPECT_EQ(window.DoModal(), ModalResult::Ok);
    }

    // Waits until the list shows exactly one row, the module's, with this IP text.
    static bool WaitForModule(const CVornListCtrl& list, const std::string& ipText) {
        return QTest::qWaitFor([&] { return list.RowCount() == 1 && list.RowText(0, kIpColumn) == ipText; },
                               static_cast<int>(kPatience.count()));
    }

    static void DoubleClickModule(CVornListCtrl& list) {
        const QRect rect = list.visualRect(list.model()->index(0, 0));
        // A double-click as the window system delivers it: a click, then the double-click.
        const QPoint point{list.columnViewportPosition(0) + 5, rect.center().y()};
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, point);
    }

    LabEnvironment environment;
    TempDirectory files;
};

// The module's fresh answer confirms the change on the status line, and the module is selected.
TEST_F(ConfigureLabTest, SetReconfiguresTheModuleAndTheListShowsItsNewAddress) {
    std::optional<ChildProcess> sim = StartField("");
    ASSERT_TRUE(sim);
    std::vector<SeenMessageBox> messages;
    RunWindow([&messages](CProberDlg& window) {
        CVornListCtrl& list = window.ModuleList();
        ASSERT_TRUE(WaitForModule(list, "198.18.0.1"));
        ASSERT_EQ(list.RowText(0, kMacColumn), kModuleMacText);
        const ModalPlayer player(PlayConfigDlg([](DialogView& view) {
                                     EXPECT_EQ(view.dialog.windowTitle(),
                                               QString("Configure: ") + kModuleMacText);
                                     view.TypeAddress(view.ip, "198.18.0.77");
                                     QTest::mouseClick(view.set, Qt::LeftButton);
                                 }),
                                 &window);
        DoubleClickModule(list);
        EXPECT_EQ(player.DialogsPlayed(), 1);
        EXPECT_TRUE(WaitForModule(list, "198.18.0.77"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.StatusText().endsWith(kConfirmedText); },
                                    static_cast<int>(kPatience.count())))
            << window.StatusText().toStdString();
        EXPECT_EQ(list.Selection().FirstRow(), 0);
        messages = player.Seen();
    });
    EXPECT_EQ(messages, std::vector<SeenMessageBox>{});
    const std::string log = files.Read("sim.log");
    EXPECT_NE(log.find("IP = 198.18.0.77;"), std::string::npos) << log;
    EXPECT_NE(log.find("\"Reconfigured: "), std::string::npos) << log;
}

// A wrong password: exactly one warning, then the dialog again with the user's edits and the password
// field empty and focused; the right password then sends those edits.
TEST_F(ConfigureLabTest, WrongPasswordWarnsOnceAndTheDialogOpensAgainWithTheEdits) {
    std::optional<ChildProcess> sim = StartField("right");
    ASSERT_TRUE(sim);
    std::vector<SeenMessageBox> messages;
    int dialogs = 0;
    RunWindow([&](CProberDlg& window) {
        CVornListCtrl& list = window.ModuleList();
        ASSERT_TRUE(WaitForModule(list, "198.18.0.1"));
        const ModalPlayer player(PlayConfigDlg([](DialogView& view) {
                                     EXPECT_FALSE(view.password->isReadOnly());
                                     if (view.ip->GetAddress() == 0xC6120001) { // 198.18.0.1: the first try
                                         QTest::keyClicks(view.password, "wrong");
                                         view.TypeAddress(view.ip, "198.18.0.77");
                                     } else {
                                         EXPECT_EQ(view.ip->GetAddress(), 0xC612004Du) << "the edit is kept";
                                         EXPECT_TRUE(view.password->text().isEmpty());
                                         EXPECT_EQ(view.dialog.focusWidget(), view.password);
                                         QTest::keyClicks(view.password, "right");
                                     }
                                     QTest::mouseClick(view.set, Qt::LeftButton);
                                 }),
                                 &window);
        DoubleClickModule(list);
        EXPECT_TRUE(WaitForModule(list, "198.18.0.77"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.StatusText().endsWith(kConfirmedText); },
                                    static_cast<int>(kPatience.count())))
            << window.StatusText().toStdString();
        dialogs = player.DialogsPlayed();
        messages = player.Seen();
    });
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(messages, (std::vector<SeenMessageBox>{{"Invalid password", "Warning", QMessageBox::Warning}}));
    const std::string log = files.Read("sim.log");
    EXPECT_NE(log.find("\"Invalid Password: "), std::string::npos) << log;
    EXPECT_NE(log.find("IP = 198.18.0.77;"), std::string::npos) << log;
    EXPECT_NE(log.find("\"Reconfigured: "), std::string::npos) << log;
}

} // namespace
} // namespace lab
