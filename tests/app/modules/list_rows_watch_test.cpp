// ListRows while watched: which record an answer updates, and when it is a new row.
#include "app/modules/list_rows.h"

#include "core/modules/column_table.h"
#include "tests/app/modules/list_rows_fixture.h"
#include "tests/support/module_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr MacAddress kMac{0x00, 0x30, 0x11, 0x00, 0x00, 0x01};

VORN_ModuleScanResponseType Answer(std::uint8_t last) {
    return RecordBuilder().Mac(kMac).Ip(Address(10, 0, 0, last)).Build();
}

// Answers that replaced a listed record are keyed and placed again before the batch, as the list does
// while it watches.
class ListRowsWatchTest : public ListRowsFixture {
protected:
    void TakeIn() {
        for (const RowPosition position : rows.TakeReplaced()) {
            rows.Rekey(position);
            rows.Relist(position);
        }
        ListRowsFixture::TakeIn();
    }
};

TEST_F(ListRowsWatchTest, ASecondAnswerOfAMacInOneScanIsAClone) {
    rows.Add(Answer(5));
    TakeIn();
    rows.BeginWatch();
    rows.BeginWatchScan();
    EXPECT_TRUE(rows.Add(Answer(9))) << "the module's new settings";
    EXPECT_TRUE(rows.Add(Answer(7))) << "a clone: the one listed has answered this scan";
    EXPECT_FALSE(rows.Add(Answer(7))) << "heard twice";
    TakeIn();
    EXPECT_EQ(Shown(kIpColumn), (std::vector<std::string>{"10.0.0.7", "10.0.0.9"}));
    EXPECT_EQ(rows.WarningRowCount(), 2) << "both duplicate-mac";
}

TEST_F(ListRowsWatchTest, ClonesThatAnswerAsBeforeKeepTheirRows) {
    rows.Add(Answer(5));
    rows.Add(Answer(6));
    TakeIn();
    rows.BeginWatch();
    for (int scan = 0; scan < 3; ++scan) {
        rows.BeginWatchScan();
        EXPECT_FALSE(rows.Add(Answer(6)));
        EXPECT_FALSE(rows.Add(Answer(5)));
        EXPECT_FALSE(rows.HasWaitingRows());
    }
    EXPECT_EQ(rows.Table().Count(), 2);
}

TEST_F(ListRowsWatchTest, UnwatchedAnAnswerWithOtherSettingsIsAClone) {
    rows.Add(Answer(5));
    EXPECT_TRUE(rows.Add(Answer(9)));
    EXPECT_EQ(rows.Table().Count(), 2);
}

} // namespace
