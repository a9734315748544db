/*
 * Drives the dialog that gives a run of addresses to several modules, and checks what it shows and
 * what it hands over. The fixture builds the dialog on three modules, a longer list of known
 * modules and a made-up station address; AssignView then finds its controls. The cases set or type
 * values, read the preview table and the summary line, and at the end compare Planned() with the
 * changes expected. Where the dialog runs modally, the user's action is queued before exec(),
 * which blocks until the dialog closes.
 */
#include "app/assign/assign_dlg.h"

#include "app/configure/ip_address_ctrl.h"
#include "core/configure/host_name_rule.h"
#include "tests/support/modal_driver.h"
#include "tests/support/module_records.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The last byte orders these as A, B, C, while the fixture lists them as C, A, B, so a preview
// sorted by MAC would show.
constexpr MacAddress kMacA = {0x00, 0x0A, 0x1B, 0x2C, 0x3D, 0x01};
constexpr MacAddress kMacB = {0x00, 0x0A, 0x1B, 0x2C, 0x3D, 0x02};
constexpr MacAddress kMacC = {0x00, 0x0A, 0x1B, 0x2C, 0x3D, 0x03};
constexpr MacAddress kOtherMac = {0x00, 0x0A, 0x1B, 0x2C, 0x3D, 0x99};

constexpr std::uint32_t kMask = Address(255, 255, 255, 0);
constexpr std::uint32_t kGateway = Address(192, 168, 1, 1);

VORN_ModuleScanResponseType Module(const MacAddress& mac, std::uint32_t ip) {
    return RecordBuilder().Mac(mac).Ip(ip).SubnetMask(kMask).Gateway(kGateway).Build();
}

// The dialog's controls as a user finds them: by kind, in their order down the dialog.
struct AssignView {
    explicit AssignView(CAssignDlg& dialog) : dialog(dialog) {
        // Laid out, so that the controls stand where a user sees them.
        dialog.layout()->activate();
        // findChildren knows nothing of places on the screen, so the three address controls are
        // told apart by their height in the dialog, topmost first.
        auto ctrls = dialog.findChildren<CIPAddressCtrl*>(Qt::FindDirectChildrenOnly);
        const auto byTop = [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); };
        std::sort(ctrls.begin(), ctrls.end(), byTop);
        // A wrong count is recorded without stopping here; value() then gives null for a missing
        // control instead of reading past the list's end.
        EXPECT_EQ(ctrls.size(), 3);
        firstIp = ctrls.value(0);
        subnetMask = ctrls.value(1);
        gateway = ctrls.value(2);
        // Direct children only, so that a line edit nested inside another control is not taken for
        // the pattern.
        pattern = dialog.findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
        preview = dialog.findChild<QTableView*>();
        assign = Button(dialog, "Assign");
        // The line between the fields and the preview.
        for (QLabel* label : dialog.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            // The label is known by its place alone, so the pattern and the preview must have been
            // found first. If several labels lie between them, the last one found is kept.
            if (label->y() > pattern->y() && label->y() < preview->y()) {
                summary = label;
            }
        }
    }

    // Reads the display text through the model, so a hidden column can be read as well.
    [[nodiscard]] QString Cell(int row, int column) const {
        return preview->model()->index(row, column).data().toString();
    }
    [[nodiscard]] std::vector<QString> Column(int column) const {
        std::vector<QString> texts;
        for (int row = 0; row < preview->model()->rowCount(); ++row) {
            texts.push_back(Cell(row, column));
        }
        return texts;
    }
    // Finds a column by its heading, so the cases don't depend on the column order. An unknown
    // heading fails the test but does not end it, and gives -1.
    [[nodiscard]] int ColumnOf(const QString& heading) const {
        for (int column = 0; column < preview->model()->columnCount(); ++column) {
            if (preview->model()->headerData(column, Qt::Horizontal).toString() == heading) {
                return column;
            }
        }
        ADD_FAILURE() << "no column " << heading.toStdString();
        return -1;
    }
    [[nodiscard]] std::vector<QString> Column(const QString& heading) const {
        return Column(ColumnOf(heading));
    }

    CAssignDlg& dialog;
    CIPAddressCtrl* firstIp = nullptr;
    CIPAddressCtrl* subnetMask = nullptr;
    CIPAddressCtrl* gateway = nullptr;
    QLineEdit* pattern = nullptr;
    QTableView* preview = nullptr;
    QPushButton* assign = nullptr;
    QLabel* summary = nullptr;
};

// The members are built in the order they are declared, and each needs those above it: listed
// copies modules, the dialog takes both, and the view searches the finished dialog.
class AssignDlgTest : public testing::Test {
protected:
    // Three modules to assign in the list's order (not their MACs' or addresses'), and one more listed.
    std::vector<VORN_ModuleScanResponseType> modules = {Module(kMacC, Address(192, 168, 1, 20)),
                                                        Module(kMacA, Address(192, 168, 1, 30)),
                                                        Module(kMacB, Address(10, 0, 0, 5))};
    std::vector<VORN_ModuleScanResponseType> listed = [this] {
        std::vector<VORN_ModuleScanResponseType> all = modules;
        all.push_back(Module(kOtherMac, Address(192, 168, 1, 22)));
        return all;
    }();
    // This computer: on 10.9.9.9/8, which no case assigns.
    CAssignDlg dialog{
        modules,
        listed,
        {std::vector<platform::StationInterface>{{Address(10, 9, 9, 9), Address(255, 0, 0, 0)}}, ""}};
    AssignView view{dialog};
};

TEST_F(AssignDlgTest, OpensWithTheFirstModulesValuesAndItsFirstAddressFocused) {
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.windowTitle(), "Assign addresses");
    EXPECT_EQ(view.firstIp->GetAddress(), Address(192, 168, 1, 20));
    EXPECT_EQ(view.subnetMask->GetAddress(), kMask);
    EXPECT_EQ(view.gateway->GetAddress(), kGateway);
    EXPECT_EQ(view.pattern->text(), "");
    ASSERT_NE(dialog.focusWidget(), nullptr);
    // The address control passes its focus on to a widget inside it, so the focused widget is
    // compared with its proxy and not with the control itself.
    EXPECT_EQ(dialog.focusWidget(), view.firstIp->focusProxy());
    ASSERT_NE(view.assign, nullptr);
    EXPECT_TRUE(view.assign->isDefault());
    EXPECT_TRUE(view.assign->isEnabled());
    // No pattern, no host names to show.
    EXPECT_TRUE(view.preview->isColumnHidden(view.ColumnOf("New host name")));
}

TEST_F(AssignDlgTest, PreviewKeepsTheGivenOrderAndMarksWhatLooksWrong) {
    EXPECT_EQ(view.Column("MAC"),
              (std::vector<QString>{"00-0A-1B-2C-3D-03", "00-0A-1B-2C-3D-01", "00-0A-1B-2C-3D-02"}));
    EXPECT_EQ(view.Column("Current IP"), (std::vector<QString>{"192.168.1.20", "192.168.1.30", "10.0.0.5"}));
    EXPECT_EQ(view.Column("New IP"), (std::vector<QString>{"192.168.1.20", "192.168.1.21", "192.168.1.22"}));
    EXPECT_EQ(view.Column("Marks"), (std::vector<QString>{"", "", "in use by 00-0A-1B-2C-3D-99"}));
    EXPECT_EQ(view.summary->text(),
              "3 modules get 192.168.1.20 to 192.168.1.22; 1 marked, asked about before sending");
    // Row 2 is the marked one: the cell of the new address carries an icon, and its tooltip
    // repeats the text of the Marks column.
    const QModelIndex marked = view.preview->model()->index(2, view.ColumnOf("New IP"));
    EXPECT_FALSE(marked.data(Qt::DecorationRole).isNull());
    EXPECT_EQ(marked.data(Qt::ToolTipRole).toString(), "in use by 00-0A-1B-2C-3D-99");

    // Counting carries into the third number: .254, then .255, then 192.168.2.0. The second is the
    // broadcast address of the /24, and the third leaves the subnet of the first, so it collects
    // three reasons, joined by semicolons.
    view.firstIp->SetAddress(Address(192, 168, 1, 254));
    EXPECT_EQ(view.Column("New IP"), (std::vector<QString>{"192.168.1.254", "192.168.1.255", "192.168.2.0"}));
    EXPECT_EQ(view.Column("Marks"),
              (std::vector<QString>{
                  "", "IP address 192.168.1.255 is the broadcast address of its subnet 192.168.1.0/24",
                  "outside the subnet 192.168.1.0/24; Default gateway 192.168.1.1 lies outside the new "
                  "subnet 192.168.2.0/24; IP address 192.168.2.0 is the network address of its subnet "
                  "192.168.2.0/24"}));
}

TEST_F(AssignDlgTest, ThePreviewFollowsWhatIsTyped) {
    dialog.show();
    // The keys go to the application's focus widget, which exists only once the window is active;
    // being exposed is not enough here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    view.firstIp->ClearAddress();
    // A dot moves on to the next number, as in the configuration dialog.
    QTest::keyClicks(QApplication::focusWidget(), "10");
    // The focus widget is looked up once per keyClicks call, so a call may end with a dot but must
    // not go on after it: the next number belongs to another widget.
    QTest::keyClicks(QApplication::focusWidget(), ".");
    QTest::keyClicks(QApplication::focusWidget(), "1.");
    QTest::keyClicks(QApplication::focusWidget(), "2.");
    // Three of the four numbers are filled in. The rows stay but their new addresses are empty,
    // and Assign is off until the last number comes.
    EXPECT_EQ(view.Column("New IP"), (std::vector<QString>{"", "", ""}));
    EXPECT_EQ(view.summary->text(), "First IP address: a number is left blank; fill in all four");
    EXPECT_FALSE(view.assign->isEnabled());
    QTest::keyClicks(QApplication::focusWidget(), "7");
    EXPECT_EQ(view.Column("New IP"), (std::vector<QString>{"10.1.2.7", "10.1.2.8", "10.1.2.9"}));
    EXPECT_TRUE(view.assign->isEnabled());

    // {n} counts from 1 in the preview's order, and a pattern brings the hidden host name column
    // back.
    QTest::keyClicks(view.pattern, "line3_{n}");
    EXPECT_FALSE(view.preview->isColumnHidden(view.ColumnOf("New host name")));
    EXPECT_EQ(view.Column("New host name"), (std::vector<QString>{"line3_1", "line3_2", "line3_3"}));
    // The pattern is now line3_{n}-, and the hyphen is outside the allowed characters. Unlike a
    // mark, which is only asked about, this blocks Assign.
    QTest::keyClicks(view.pattern, "-");
    EXPECT_EQ(view.summary->text(),
              "Host name pattern: \"-\" is not allowed; use only the letters a-z and A-Z, "
              "the digits 0-9 and \"_\"");
    EXPECT_FALSE(view.assign->isEnabled());
}

TEST_F(AssignDlgTest, AProblemKeepsTheDialogOpenAndSaysWhy) {
    view.subnetMask->SetAddress(Address(255, 0, 255, 0));
    EXPECT_EQ(view.summary->text(), "Subnet mask: 255.0.255.0 is not a run of ones followed by zeros");
    EXPECT_FALSE(view.assign->isEnabled());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Calls accept() directly, past the disabled button, to show that the dialog checks its values
    // itself and plans nothing while there is a problem.
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.Planned().empty());
}

// Enter is Assign: one "Send anyway?" for every marked address, then the changes in the preview's order.
TEST_F(AssignDlgTest, EnterAsksOnceForAllMarksThenHandsOverTheChanges) {
    view.firstIp->SetAddress(Address(192, 168, 1, 254));
    view.pattern->setText("line3_{n}");
    ModalPlayer player({}, &dialog);
    player.answer = QMessageBox::Yes;
    // exec() blocks, so the key press is queued first and runs from the dialog's own event loop.
    // It goes to the focused widget, and Return reaches Assign as the default button.
    QTimer::singleShot(0, &dialog, [&] { QTest::keyClick(dialog.focusWidget(), Qt::Key_Return); });
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);

    // Two rows are marked but one box is shown. Its text has a line for each of them and leaves
    // out the first module, which has no mark.
    ASSERT_EQ(player.Seen().size(), 1u);
    EXPECT_EQ(player.Seen()[0].caption, "Assign addresses");
    EXPECT_EQ(
        player.Seen()[0].text,
        "00-0A-1B-2C-3D-01 gets 192.168.1.255: IP address 192.168.1.255 is the broadcast address of its "
        "subnet 192.168.1.0/24.\n00-0A-1B-2C-3D-02 gets 192.168.2.0: outside the subnet 192.168.1.0/24; "
        "Default gateway 192.168.1.1 lies outside the new subnet 192.168.2.0/24; IP address 192.168.2.0 is "
        "the network address of its subnet 192.168.2.0/24.\n\nSend anyway?");
    // Each change carries the mask and the gateway along with the address, even though the modules
    // already have these values.
    const auto change = [](std::uint32_t ip, std::string name) {
        return ConfigureChanges{
            .ip = ip, .subnetMask = kMask, .gateway = kGateway, .hostName = std::move(name)};
    };
    EXPECT_EQ(dialog.Planned(),
              (std::vector<PlannedModule>{{0, kMacC, change(Address(192, 168, 1, 254), "line3_1")},
                                          {0, kMacA, change(Address(192, 168, 1, 255), "line3_2")},
                                          {0, kMacB, change(Address(192, 168, 2, 0), "line3_3")}}));
}

// The dialog opens with its third address marked as in use, so a click on Assign is enough to
// bring up the question.
TEST_F(AssignDlgTest, NoToSendAnywayKeepsTheDialogOpen) {
    ModalPlayer player({}, &dialog);
    player.answer = QMessageBox::No;
    bool stayedOpen = false;
    QTimer::singleShot(0, &dialog, [&] {
        view.assign->click();
        // Must be read before reject(), which hides the dialog and ends exec(); afterwards nothing
        // would tell a refused question from an accepted one.
        stayedOpen = dialog.isVisible() && dialog.Planned().empty();
        dialog.reject();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(player.Seen().size(), 1u);
    EXPECT_TRUE(stayedOpen);
}

TEST_F(AssignDlgTest, WithoutMarksAssignAsksNothing) {
    // .100, .101 and .102 are free, inside the subnet and neither its network nor its broadcast
    // address, so no row is marked.
    view.firstIp->SetAddress(Address(192, 168, 1, 100));
    ModalPlayer player({}, &dialog);
    QTimer::singleShot(0, &dialog, [&] { view.assign->click(); });
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(player.Seen().empty());
    ASSERT_EQ(dialog.Planned().size(), 3u);
    EXPECT_EQ(dialog.Planned()[2].changes.ip, Address(192, 168, 1, 102));
    // Without a pattern the host name is left unset, which differs from a change to an empty name.
    EXPECT_EQ(dialog.Planned()[2].changes.hostName, std::nullopt);
}

} // namespace
