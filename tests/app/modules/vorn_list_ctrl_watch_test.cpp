// The module list while the window watches the segment: rows updated in place, greyed after two
// missed scans and back, new modules bold until selected, and the selection and the top row kept as
// rows come, go and move.
#include "app/modules/vorn_list_ctrl.h"

#include "core/modules/column_table.h"
#include "tests/app/modules/list_ctrl_fixture.h"
#include "tests/app/modules/numbered_module.h"
#include "tests/support/module_records.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Plays watch scans into the module list and checks rows, colours, fonts, warnings, selection and
// scroll position after them. A module's number fixes its MAC, so the tests find its row again
// after its address or place has changed. A watch test adds modules, calls BeginWatch, then feeds
// WatchScan, which brackets its answers with BeginWatchScan and EndWatchScan; a module left out of
// the answers has missed that scan. The scroll tests reuse these helpers on a list too long for
// its window.
VORN_ModuleScanResponseType Module(int i, std::uint32_t ip) {
    return RecordBuilder().Mac(MacNumber(i)).Ip(ip).SubnetMask(Address(255, 255, 255, 0)).Build();
}

// The number fills the last two bytes of the address, so 300 gives 10.0.1.44. Different numbers up
// to 65535 get different addresses, which keeps the duplicate warning away, and rows in address
// order are also in number order.
VORN_ModuleScanResponseType Module(int i) {
    return Module(i, Address(10, 0, static_cast<std::uint8_t>(i >> 8), static_cast<std::uint8_t>(i)));
}

class VornListCtrlWatchTest : public ListCtrlFixture {
protected:
    // One scan of the watch, over, with the answers of these modules.
    void WatchScan(const std::vector<VORN_ModuleScanResponseType>& answers) {
        list.BeginWatchScan();
        for (const VORN_ModuleScanResponseType& answer : answers) {
            list.AddModule(answer);
        }
        list.EndWatchScan();
    }

    // Searches the shown rows only, so a module hidden by the filter gives nullopt just like one
    // that is not listed. The row is good only until rows move, so the helpers below look it up
    // anew.
    std::optional<int> RowOf(int i) const {
        for (int row = 0; row < list.ShownRowCount(); ++row) {
            if (list.RowText(row, kMacColumn) == FormatMacText(MacNumber(i))) {
                return row;
            }
        }
        return std::nullopt;
    }

    QVariant Data(int i, int role) const {
        const std::optional<int> row = RowOf(i);
        // EXPECT, because ASSERT cannot be used in a function that returns a value. The invalid
        // QVariant returned for a missing row would pass an isNull check, so this failure is what
        // reveals it.
        EXPECT_TRUE(row.has_value()) << "module " << i << " not shown";
        return row ? list.model()->index(*row, kIpColumn).data(role) : QVariant();
    }

    std::string WarningsText(int i) const {
        const std::optional<int> row = RowOf(i);
        // The text for a module without a shown row differs from the empty text of a row without
        // warnings.
        return row ? list.RowText(*row, list.ColumnCount() - 1) : "(not shown)";
    }

    std::string TopMac() const {
        const QModelIndex top = list.indexAt(QPoint(2, 0));
        return top.isValid() ? list.RowText(top.row(), kMacColumn) : "";
    }

    void Select(int i) {
        const std::optional<int> row = RowOf(i);
        // ASSERT leaves this helper only; the calling test goes on.
        ASSERT_TRUE(row.has_value());
        list.selectionModel()->select(list.model()->index(*row, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
};

TEST_F(VornListCtrlWatchTest, AModuleMissingTwoScansInARowIsGreyedUntilItAnswers) {
    list.AddModule(Module(1));
    list.AddModule(Module(2));
    list.BeginWatch();
    WatchScan({Module(1), Module(2)});
    // Module 2 misses its first scan here and its second in the next WatchScan; only the second in
    // a row greys it.
    WatchScan({Module(1)});
    EXPECT_EQ(list.NotAnsweringCount(), 0) << "one scan missed";
    EXPECT_TRUE(Data(2, Qt::ForegroundRole).isNull());

    WatchScan({Module(1)});
    EXPECT_EQ(list.RowCount(), 2) << "it stays listed";
    EXPECT_EQ(list.NotAnsweringCount(), 1);
    EXPECT_EQ(list.WarningRowCount(), 1);
    EXPECT_FALSE(Data(2, Qt::ForegroundRole).isNull());
    EXPECT_TRUE(Data(1, Qt::ForegroundRole).isNull());
    EXPECT_EQ(WarningsText(2), "not-answering");
    Select(2);
    EXPECT_EQ(list.Selection().Warnings(), std::vector{ModuleWarning::NotAnswering});

    // No EndWatchScan follows: the answer alone must clear the grey, the warning and both counts.
    list.BeginWatchScan();
    list.AddModule(Module(2));
    EXPECT_EQ(list.NotAnsweringCount(), 0) << "back at its answer, before the scan is over";
    EXPECT_TRUE(Data(2, Qt::ForegroundRole).isNull());
    EXPECT_EQ(WarningsText(2), "");
    EXPECT_EQ(list.WarningRowCount(), 0);
}

TEST_F(VornListCtrlWatchTest, AnAnswerWithOtherSettingsUpdatesItsRowInPlace) {
    Show();
    list.AddModule(Module(1, Address(10, 0, 0, 1)));
    list.AddModule(Module(2, Address(10, 0, 0, 2)));
    list.AddModule(Module(3, Address(10, 0, 0, 3)));
    Select(1);
    list.BeginWatch();
    WatchScan(
        {Module(1, Address(10, 0, 0, 9)), Module(2, Address(10, 0, 0, 2)), Module(3, Address(10, 0, 0, 3))});
    EXPECT_EQ(list.RowCount(), 3);
    EXPECT_EQ(list.RowText(2, kIpColumn), "10.0.0.9") << "at its new place";
    EXPECT_EQ(list.Selection().FirstRow(), 2) << "the selection moves with it";
    // Onto another module's address: both are duplicates, and no longer once it moves off again.
    WatchScan(
        {Module(1, Address(10, 0, 0, 2)), Module(2, Address(10, 0, 0, 2)), Module(3, Address(10, 0, 0, 3))});
    EXPECT_EQ(WarningsText(1), "duplicate-ip");
    EXPECT_EQ(WarningsText(2), "duplicate-ip");
    WatchScan(
        {Module(1, Address(10, 0, 0, 4)), Module(2, Address(10, 0, 0, 2)), Module(3, Address(10, 0, 0, 3))});
    EXPECT_EQ(list.WarningRowCount(), 0);
    EXPECT_EQ(list.RowCount(), 3);
}

TEST_F(VornListCtrlWatchTest, AChangedModuleFollowsTheFilter) {
    list.AddModule(Module(1, Address(10, 0, 0, 1)));
    list.AddModule(Module(2, Address(10, 0, 0, 2)));
    list.SetFilter("10.0.0.2");
    ASSERT_EQ(list.ShownRowCount(), 1);
    list.BeginWatch();
    // Module 2 leaves the filter with its new address, while module 1, silent in this scan, is
    // still hidden at 10.0.0.1. Nothing is shown, though both stay listed.
    WatchScan({Module(2, Address(10, 0, 0, 7))});
    EXPECT_EQ(list.ShownRowCount(), 0);
    EXPECT_EQ(list.RowCount(), 2);
    WatchScan({Module(1, Address(10, 0, 0, 2))});
    ASSERT_EQ(list.ShownRowCount(), 1);
    EXPECT_EQ(list.RowText(0, kMacColumn), FormatMacText(MacNumber(1)));
}

TEST_F(VornListCtrlWatchTest, AModuleNewSinceWatchingBeganIsBoldUntilSelected) {
    list.AddModule(Module(1));
    list.BeginWatch();
    // Module 2 was not listed at BeginWatch, but the first scan still counts as the starting
    // state. Only module 3, first heard in the second scan, turns bold.
    WatchScan({Module(1), Module(2)});
    WatchScan({Module(1), Module(2), Module(3)});
    EXPECT_TRUE(Data(1, Qt::FontRole).isNull());
    EXPECT_TRUE(Data(2, Qt::FontRole).isNull()) << "it answered the first scan";
    ASSERT_FALSE(Data(3, Qt::FontRole).isNull());
    EXPECT_TRUE(Data(3, Qt::FontRole).value<QFont>().bold());
    Select(3);
    EXPECT_TRUE(Data(3, Qt::FontRole).isNull());
    WatchScan({Module(1), Module(2), Module(3)});
    EXPECT_TRUE(Data(3, Qt::FontRole).isNull()) << "seen for good";
}

TEST_F(VornListCtrlWatchTest, EmptyingTheListEndsWatching) {
    list.AddModule(Module(1));
    list.BeginWatch();
    WatchScan({});
    WatchScan({});
    ASSERT_EQ(list.NotAnsweringCount(), 1);
    list.ClearModules();
    EXPECT_FALSE(list.IsWatched());
    EXPECT_EQ(list.NotAnsweringCount(), 0);
    // The same module comes back with no trace of the two scans it missed.
    list.AddModule(Module(1));
    EXPECT_TRUE(Data(1, Qt::ForegroundRole).isNull());
}

class VornListCtrlScrollTest : public VornListCtrlWatchTest {
protected:
    static constexpr int kModules = 60;

    void SetUp() override {
        VornListCtrlWatchTest::SetUp();
        list.resize(500, 200);
        Show();
        // Numbers start at 10 to leave lower ones free for modules that sort above.
        for (int i = 10; i < 10 + kModules; ++i) {
            list.AddModule(Module(i));
        }
        ASSERT_EQ(list.RowCount(), kModules);
    }

    // Scrolled down so that this module is the top row.
    void ScrollTo(int i) {
        // Laid out first, as the loop would: until then the scroll bar's range holds no row.
        list.doItemsLayout();
        // The row is dereferenced unchecked, so the module must be shown.
        list.scrollTo(list.model()->index(*RowOf(i), 0), QAbstractItemView::PositionAtTop);
        ASSERT_EQ(TopMac(), FormatMacText(MacNumber(i)));
    }
};

TEST_F(VornListCtrlScrollTest, AScanThatEmptiesTheListKeepsTheTopRowAndTheSelection) {
    ScrollTo(30);
    Select(35);
    list.ClearModules();
    // Back in another order, in batches as the loop turns.
    for (int i = 10 + kModules - 1; i >= 10; --i) {
        list.AddModule(Module(i));
        // Pauses at 63, 56 and so on down to 14, two batch intervals each, so the rows arrive in
        // several batches and module 30 is still missing during the first ones.
        if (i % 7 == 0) {
            QTest::qWait(2 * static_cast<int>(CVornListCtrl::kBatchInterval.count()));
        }
    }
    ASSERT_EQ(list.RowCount(), kModules);
    EXPECT_EQ(TopMac(), FormatMacText(MacNumber(30)));
    EXPECT_EQ(list.Selection().FirstRow(), RowOf(35));
}

TEST_F(VornListCtrlScrollTest, RowsComingAboveInPlaceLeaveTheTopRow) {
    ScrollTo(30);
    list.BeginWatch();
    std::vector<VORN_ModuleScanResponseType> answers;
    for (int i = 10; i < 10 + kModules; ++i) {
        answers.push_back(Module(i));
    }
    // Modules 1 and 2 sort above all the others. Had the list kept its scroll offset instead of
    // its top row, module 28 would now be on top.
    answers.push_back(Module(1));
    answers.push_back(Module(2));
    WatchScan(answers);
    EXPECT_EQ(list.RowCount(), kModules + 2);
    EXPECT_EQ(TopMac(), FormatMacText(MacNumber(30)));
}

TEST_F(VornListCtrlScrollTest, AtTheTopRowsComingAboveShow) {
    ASSERT_EQ(TopMac(), FormatMacText(MacNumber(10)));
    list.BeginWatch();
    // With the list unscrolled its top row is not held, so module 1 appears above module 10.
    WatchScan({Module(1)});
    EXPECT_EQ(TopMac(), FormatMacText(MacNumber(1)));
}

} // namespace
