// The program's main window with the real libvorn.so in the station, while the field holds vorn-sim's
// 200 modules and hostile_sender floods port 3250. The window runs offscreen and is played with QTest:
// between Scan presses the flood fills the list with hostile rows, the window keeps handling the
// presses, and after every scan its list shows every real module again.
//
//   station (this test: CProberDlg, libvorn.so)  <== veth ==>  field: vorn-sim --modules 200, hostile_sender
#include "app/main/prober_dlg.h"
#include "app/modules/vorn_list_ctrl.h"
#include "core/modules/column_table.h"
#include "tests/lab/support/child_process.h"
#include "tests/lab/support/lab_environment.h"
#include "tests/lab/support/vorn_sim_process.h"
#include "tests/support/wait_until.h"
#include "tools/vorn-sim/field_generator.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace lab {
namespace {

using namespace std::chrono_literals;

using vorn::test::kPatience;
constexpr std::size_t kModules = 200;
constexpr int kScans = 5;
// The flood's rate, and the rows of hostile records the list must hold before each Scan press. Both
// are thinned under the address sanitizer, which reads each datagram some 25 times slower, since a
// socket that overflows drops real answers as readily as hostile ones.
#if defined(__SANITIZE_ADDRESS__)
constexpr const char* kFloodRate = "600";
constexpr int kFloodRows = 150;
#else
constexpr const char* kFloodRate = "4000";
constexpr int kFloodRows = 1000;
#endif

QPushButton* ScanButton(const CProberDlg& window) {
    for (QPushButton* const button : window.findChildren<QPushButton*>()) {
        if (button->text() == "Scan") {
            return button;
        }
    }
    return nullptr;
}

// How many of the real modules' MAC texts the list shows.
std::size_t RealModulesListed(const CVornListCtrl& list, const std::set<std::string>& macTexts) {
    std::set<std::string> listed;
    for (int row = 0; row < list.RowCount(); ++row) {
        std::string mac = list.RowText(row, kMacColumn);
        if (macTexts.contains(mac)) {
            listed.insert(std::move(mac));
        }
    }
    return listed.size();
}

TEST(HostileFieldWindowLabTest, EveryScanPressListsEveryRealModule) {
    const std::optional<LabEnvironment> environment = ReadLabEnvironment();
    ASSERT_TRUE(environment) << "run through scripts/lab";
    const std::string field = environment->fields[0].namespaceName;
    std::set<std::string> macTexts;
    for (const vornsim::SimModule& module : vornsim::GenerateField(kModules, 5)) {
        macTexts.insert(vornsim::MacText(module.mac));
    }
    std::optional<ChildProcess> sim =
        StartVornSim(field, {"--modules", std::to_string(kModules), "--seed", "5"}, kPatience);
    ASSERT_TRUE(sim);
    std::optional<ChildProcess> flood =
        ChildProcess::Start({"ip", "netns", "exec", field, HOSTILE_SENDER_PATH, "--rate", kFloodRate});
    ASSERT_TRUE(flood);
    ASSERT_EQ(flood->ReadLine(kPatience), "hostile_sender: flooding");

    int scansListed = 0;
    int largestList = 0;
    {
        CProberDlg window(std::filesystem::path(VORN_LIBRARY_PATH));
        const auto play = [&] {
            CVornListCtrl& list = window.ModuleList();
            QPushButton* const scan = ScanButton(window);
            ASSERT_NE(scan, nullptr);
            // The first scan is the window's own, sent when it opened. Each press comes once the flood
            // has filled the list with hostile rows beside the real ones.
            for (int press = 0; press <= kScans; ++press) {
                if (press > 0) {
                    ASSERT_TRUE(QTest::qWaitFor(
                        [&] { return list.RowCount() >= static_cast<int>(kModules) + kFloodRows; },
                        static_cast<int>(kPatience.count())))
                        << "before press " << press << ": " << list.RowCount() << " rows";
                    largestList = std::max(largestList, list.RowCount());
                    QTest::mouseClick(scan, Qt::LeftButton);
                }
                const bool listed =
                    QTest::qWaitFor([&] { return RealModulesListed(list, macTexts) == kModules; },
                                    static_cast<int>(kPatience.count()));
                ASSERT_TRUE(listed) << "scan " << press << ": " << RealModulesListed(list, macTexts) << " of "
                                    << kModules << " modules listed among " << list.RowCount() << " rows";
                ++scansListed;
            }
        };
        QTimer::singleShot(0, [&] {
            play();
            window.close();
        });
        EXPECT_EQ(window.DoModal(), ModalResult::Ok);
    }

    flood->Signal(SIGTERM);
    const std::optional<std::string> sent = flood->ReadLine(kPatience);
    EXPECT_EQ(flood->WaitForExit(kPatience), 0);
    EXPECT_TRUE(sent && sent->starts_with("hostile_sender: sent ")) << sent.value_or("(nothing)");
    EXPECT_FALSE(sim->WaitForExit(0ms)) << "vorn-sim ended under the flood";
    EXPECT_EQ(scansListed, kScans + 1);
    RecordProperty("flood", sent.value_or(""));
    RecordProperty("largest_list", largestList);
}

} // namespace
} // namespace lab
