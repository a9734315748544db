// The program's main window with the real libvorn.so in the station while another program holds UDP
// port 3250 there: the window opens with a warning that says so and goes on running; once the port is
// free, Scan lists the field. The window runs offscreen and is played with QTest. Also run under the
// thread sanitizer (label tsan).
//
//   station (this test: CProberDlg, libvorn.so, a socket on 3250)  <== veth ==>  field: vorn-sim
#include "app/main/prober_dlg.h"
#include "app/modules/vorn_list_ctrl.h"
#include "core/modules/column_table.h"
#include "tests/lab/support/child_process.h"
#include "tests/lab/support/lab_environment.h"
#include "tests/lab/support/udp_peer.h"
#include "tests/lab/support/vorn_sim_process.h"
#include "tests/support/wait_until.h"
#include "tools/vorn-sim/field_generator.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace lab {
namespace {

using namespace std::chrono_literals;

using vorn::test::kPatience;
constexpr std::size_t kModules = 5;
constexpr std::uint16_t kPort = 3250;

QPushButton* ScanButton(const CProberDlg& window) {
    for (QPushButton* const button : window.findChildren<QPushButton*>()) {
        if (button->text() == "Scan") {
            return button;
        }
    }
    return nullptr;
}

std::set<std::string> ListedMacs(const CVornListCtrl& list) {
    std::set<std::string> listed;
    for (int row = 0; row < list.RowCount(); ++row) {
        listed.insert(list.RowText(row, kMacColumn));
    }
    return listed;
}

QMessageBox* ActiveMessageBox() {
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

TEST(PortTakenWindowLabTest, WarnsWhileThePortIsTakenAndScanListsTheFieldOnceItIsFree) {
    const std::optional<LabEnvironment> environment = ReadLabEnvironment();
    ASSERT_TRUE(environment) << "run through scripts/lab";
    std::set<std::string> macTexts;
    for (const vornsim::SimModule& module : vornsim::GenerateField(kModules, 3)) {
        macTexts.insert(vornsim::MacText(module.mac));
    }
    std::optional<ChildProcess> sim =
        StartVornSim(environment->fields[0].namespaceName,
                     {"--modules", std::to_string(kModules), "--seed", "3"}, kPatience);
    ASSERT_TRUE(sim);
    std::optional<UdpPeer> holder = UdpPeer::Open(kAnyAddress, kPort);
    ASSERT_TRUE(holder);

    std::optional<std::string> warning;
    std::string caption;
    bool windowUnderTheBox = false;
    int rowsUnderTheBox = -1;
    int boxes = 0;
    std::set<std::string> listed;
    {
        CProberDlg window(std::filesystem::path(VORN_LIBRARY_PATH));
        // A box runs a modal loop of its own: it is read and closed from a timer, which that loop runs.
        QTimer boxCloser;
        QObject::connect(&boxCloser, &QTimer::timeout, [&] {
            if (QMessageBox* const box = ActiveMessageBox()) {
                ++boxes;
                warning = box->text().toStdString();
                caption = box->windowTitle().toStdString();
                windowUnderTheBox = window.isVisible() && box->icon() == QMessageBox::Warning;
                rowsUnderTheBox = window.ModuleList().RowCount();
                box->button(QMessageBox::Ok)->click();
            }
        });
        boxCloser.start(10);
        const auto play = [&] {
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return warning.has_value(); }, static_cast<int>(kPatience.count())))
                << "no warning at start-up";
            holder.reset();
            QPushButton* const scan = ScanButton(window);
            ASSERT_NE(scan, nullptr);
            QTest::mouseClick(scan, Qt::LeftButton);
            // Checked below, with what was listed when the wait ended.
            static_cast<void>(QTest::qWaitFor([&] { return ListedMacs(window.ModuleList()) == macTexts; },
                                              static_cast<int>(kPatience.count())));
            listed = ListedMacs(window.ModuleList());
        };
        QTimer::singleShot(0, [&] {
            play();
            window.close();
        });
        EXPECT_EQ(window.DoModal(), ModalResult::Ok);
    }
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(warning, "The scan request could not be sent: Port 3250 is in use by another program");
    EXPECT_EQ(caption, "Warning");
    EXPECT_TRUE(windowUnderTheBox);
    EXPECT_EQ(rowsUnderTheBox, 0);
    EXPECT_EQ(listed, macTexts);
    EXPECT_FALSE(sim->WaitForExit(0ms)) << "vorn-sim ended";
}

} // namespace
} // namespace lab
