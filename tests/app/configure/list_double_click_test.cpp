// The configure sequence as the module list starts it: a double-click on a row opens the module's
// dialog, and "Set" hands the row's MAC on as the last configured one; "Cancel" does not.
#include "app/configure/configure_module.h"
#include "app/modules/vorn_list_ctrl.h"
#include "app/resources/widget_message_boxes.h"
#include "core/modules/column_table.h"
#include "core/modules/mac_text.h"
#include "tests/app/configure/config_dlg_view.h"

#include "tests/core/configure/module_record.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// Joins a real list to ConfigureModule and keeps what comes out: requests go into a vector instead
// of to a module, and the MAC handed on goes into lastConfiguredMac, which stays empty until a
// "Set".
class ListDoubleClickTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(list.SetColumns("IP,90;SN,90;GW,90;DHCP,50;Version,50;Type,114;MAC,115"));
        list.resize(700, 200);
        list.SetConfigureHandler(
            [this](const VORN_ModuleScanResponseType& record, const std::string& caption) {
                // The result is dropped because the tests judge by what the two callbacks
                // recorded.
                static_cast<void>(ConfigureModule(
                    record, caption, listed,
                    [this](const VORN_ConfigureRequestType* request) {
                        // Copies the request, so that it can still be examined after the dialog
                        // has closed.
                        requests.push_back(*request);
                        return 1;
                    },
                    [this](const MacAddress& mac) { lastConfiguredMac = mac; }, boxes));
            });
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    // Double-clicks the row of the module with this MAC text while a player plays the dialog.
    void DoubleClick(const std::string& macText, const ConfigDlgScript& script) {
        // Looks the row up by its MAC text, so a test does not depend on where the list puts a
        // module.
        for (int row = 0; row < list.RowCount(); ++row) {
            if (list.RowText(row, kMacColumn) == macText) {
                // The player has to exist before the clicks: the modal dialog opens during the
                // double-click, and the script must be ready to play it then.
                const ModalPlayer player(PlayConfigDlg(script));
                const QRect rect = list.visualRect(list.model()->index(row, 0));
                // A double-click as the window system delivers it: a click, then the double-click.
                const QPoint point{list.columnViewportPosition(0) + 5, rect.center().y()};
                // The point is in viewport coordinates, five pixels into the first column and
                // halfway down the row, so both clicks go to the viewport and not to the list
                // itself.
                QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, point);
                QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, point);
                EXPECT_EQ(player.DialogsPlayed(), 1);
                return;
            }
        }
        ADD_FAILURE() << "no row for " << macText;
    }

    // Declared before the message boxes, which take its address, and so destroyed after them.
    CVornListCtrl list;
    WidgetMessageBoxes boxes{&list};
    std::vector<VORN_ConfigureRequestType> requests;
    std::vector<VORN_ModuleScanResponseType> listed;
    std::optional<MacAddress> lastConfiguredMac;
};

TEST_F(ListDoubleClickTest, RowOpensItsModuleAndSetRemembersIt) {
    VORN_ModuleScanResponseType record = FullRecord();
    // 0xFF is neither 0 nor 1: the list shows it as "Off", yet the dialog opens with DHCP on, and
    // "Set" sends 1.
    record.dhcp = 0xFF;
    list.AddModule(record);
    ASSERT_EQ(list.RowText(0, kDhcpColumn), "Off");

    DoubleClick("00-30-11-AA-BB-CC", [](DialogView& view) {
        EXPECT_EQ(view.dialog.windowTitle(), "Configure: 00-30-11-AA-BB-CC");
        EXPECT_TRUE(view.dhcpOn->isChecked());
        QTest::mouseClick(view.set, Qt::LeftButton);
    });

    // Stops the test here if no request was made, since the lines below read the first one.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].dhcp, 1);
    EXPECT_TRUE(std::equal(std::begin(record.mac), std::end(record.mac), requests[0].mac));
    EXPECT_EQ(lastConfiguredMac, MacOf(record));
}

TEST_F(ListDoubleClickTest, CancelLeavesTheLastConfiguredModule) {
    const VORN_ModuleScanResponseType first = FullRecord();
    VORN_ModuleScanResponseType second = FullRecord();
    second.mac[5] = 0xDD;
    second.ip = 0xC0A80015;
    list.AddModule(first);
    list.AddModule(second);
    // Configures the first module, so that there is a remembered MAC which the later "Cancel"
    // could wrongly replace.
    DoubleClick("00-30-11-AA-BB-CC", [](DialogView& view) { QTest::mouseClick(view.set, Qt::LeftButton); });

    DoubleClick("00-30-11-AA-BB-DD", [](DialogView& view) {
        EXPECT_EQ(view.dialog.windowTitle(), "Configure: 00-30-11-AA-BB-DD");
        EXPECT_EQ(view.ip->GetAddress(), 0xC0A80015u);
        // Makes "Cancel" drop an edited dialog and not just an untouched one.
        QTest::keyClicks(view.password, "secret");
        QTest::mouseClick(view.cancel, Qt::LeftButton);
    });

    // Still the one request from the first module's "Set".
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_EQ(lastConfiguredMac, MacOf(first));
}

} // namespace
