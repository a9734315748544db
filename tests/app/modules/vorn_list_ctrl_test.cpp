#include "vorn_list_ctrl.h"

#include "cell_texts.h"
#include "module_records.h"
#include "row_order.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr MacAddress kMacA{0x00, 0x30, 0x11, 0xAA, 0xBB, 0x0A};
constexpr MacAddress kMacB{0x00, 0x30, 0x11, 0xAA, 0xBB, 0x0B};
constexpr MacAddress kMacC{0x00, 0x30, 0x11, 0xAA, 0xBB, 0x0C};
constexpr MacAddress kMacD{0x00, 0x30, 0x11, 0xAA, 0xBB, 0x0D};

VORN_ModuleScanResponseType Module(const MacAddress& mac, std::uint32_t ip) {
    return RecordBuilder()
        .Mac(mac)
        .Ip(ip)
        .SubnetMask(Address(255, 255, 255, 0))
        .Gateway(Address(10, 0, 0, 254))
        .Dhcp(0)
        .Version(1, 2, 3)
        .Type("PROFINET IO")
        .Build();
}

class VornListCtrlTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(list.SetColumns(std::string(kModuleListColumnLayout)));
        list.resize(700, 300);
    }

    // Shown and laid out, for tests that click.
    void Show() {
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    std::vector<std::string> Column(int column) const {
        std::vector<std::string> texts;
        for (int row = 0; row < list.RowCount(); ++row) {
            texts.push_back(list.RowText(row, column));
        }
        return texts;
    }

    void ClickHeading(int column) {
        CSortHeaderCtrl& header = list.SortHeader();
        const QPoint centre(header.sectionViewportPosition(column) + header.sectionSize(column) / 2,
                            header.height() / 2);
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, centre);
    }

    QPoint RowPoint(int row, int column) const {
        const QRect rect = list.visualItemRect(list.topLevelItem(row));
        return {list.columnViewportPosition(column) + 5, rect.center().y()};
    }

    CVornListCtrl list;
};

TEST_F(VornListCtrlTest, CreatesTheColumnsOfTheLayout) {
    ASSERT_EQ(list.columnCount(), kCellTextCount);
    const char* headings[] = {"IP", "SN", "GW", "DHCP", "Version", "Type", "MAC"};
    const int widths[] = {90, 90, 90, 50, 50, 114, 115};
    for (int column = 0; column < kCellTextCount; ++column) {
        EXPECT_EQ(list.headerItem()->text(column).toStdString(), headings[column]);
        EXPECT_EQ(list.columnWidth(column), widths[column]) << headings[column];
        EXPECT_EQ(list.headerItem()->textAlignment(column) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    }
}

TEST(VornListCtrlColumns, StopsAtTheFirstEntryWithoutComma) {
    CVornListCtrl list;
    EXPECT_TRUE(list.SetColumns("A,10;B"));
    ASSERT_EQ(list.columnCount(), 1);
    EXPECT_EQ(list.headerItem()->text(0).toStdString(), "A");
    EXPECT_EQ(list.columnWidth(0), 10);

    CVornListCtrl empty;
    EXPECT_TRUE(empty.SetColumns(""));
    EXPECT_EQ(empty.columnCount(), 0);
}

TEST(VornListCtrlColumns, GivesAnEmptyWidthZeroPixels) {
    CVornListCtrl list;
    EXPECT_TRUE(list.SetColumns("A,;B,20"));
    ASSERT_EQ(list.columnCount(), 2);
    EXPECT_EQ(list.columnWidth(0), 0);
    EXPECT_EQ(list.columnWidth(1), 20);
    EXPECT_EQ(list.headerItem()->text(1).toStdString(), "B");
}

TEST_F(VornListCtrlTest, ShowsTheCellTextsOfEachModule) {
    const VORN_ModuleScanResponseType record = Module(kMacC, Address(192, 168, 0, 10));
    list.AddModule(record);

    ASSERT_EQ(list.RowCount(), 1);
    const auto expected = CellTexts(record);
    const QTreeWidgetItem* item = list.topLevelItem(0);
    for (int column = 0; column < kCellTextCount; ++column) {
        EXPECT_EQ(list.RowText(0, column), expected[static_cast<std::size_t>(column)]);
        EXPECT_EQ(item->text(column).toStdString(), expected[static_cast<std::size_t>(column)]);
    }
    EXPECT_EQ(list.RowText(0, kMacColumn), "00-30-11-AA-BB-0C");
    EXPECT_EQ(list.RowText(1, 0), "");
    EXPECT_EQ(list.RowText(0, kCellTextCount), "");
    EXPECT_EQ(list.Table().Count(), 1);
}

TEST_F(VornListCtrlTest, ListsAModuleThatAnswersTwiceOnceWithItsFirstAnswer) {
    list.AddModule(Module(kMacA, Address(10, 0, 0, 1)));
    list.AddModule(Module(kMacA, Address(10, 0, 0, 2)));
    ASSERT_EQ(list.RowCount(), 1);
    EXPECT_EQ(list.RowText(0, kIpColumn), "10.0.0.1");
}

TEST_F(VornListCtrlTest, ListsOneOfTheAnswersWithoutMac) {
    list.AddModule(RecordBuilder().Ip(Address(10, 0, 0, 1)).Build());
    list.AddModule(RecordBuilder().Ip(Address(10, 0, 0, 2)).Build());
    ASSERT_EQ(list.RowCount(), 1);
    EXPECT_EQ(list.RowText(0, kIpColumn), "10.0.0.1");
    EXPECT_EQ(list.RowText(0, kMacColumn), "N/A");
}

TEST_F(VornListCtrlTest, SortsByIpAscendingUntilAColumnIsClicked) {
    list.AddModule(Module(kMacA, Address(10, 0, 0, 10)));
    list.AddModule(Module(kMacB, Address(9, 1, 1, 1)));
    list.AddModule(RecordBuilder().Mac(kMacC).Build());
    list.AddModule(Module(kMacD, Address(10, 0, 0, 2)));
    EXPECT_EQ(Column(kIpColumn), (std::vector<std::string>{"9.1.1.1", "10.0.0.2", "10.0.0.10", "N/A"}));
}

TEST_F(VornListCtrlTest, ClicksFlipTheSortedColumnAndStartOthersAscending) {
    Show();
    list.AddModule(Module(kMacB, Address(10, 0, 0, 10)));
    list.AddModule(Module(kMacA, Address(9, 1, 1, 1)));
    list.AddModule(Module(kMacC, Address(10, 0, 0, 2)));

    ClickHeading(kIpColumn);
    EXPECT_EQ(Column(kIpColumn), (std::vector<std::string>{"10.0.0.10", "10.0.0.2", "9.1.1.1"}));
    EXPECT_EQ(list.Sort().direction, SortDirection::Descending);

    ClickHeading(kIpColumn);
    EXPECT_EQ(Column(kIpColumn), (std::vector<std::string>{"9.1.1.1", "10.0.0.2", "10.0.0.10"}));

    ClickHeading(kMacColumn);
    EXPECT_EQ(Column(kIpColumn), (std::vector<std::string>{"9.1.1.1", "10.0.0.10", "10.0.0.2"}));
    EXPECT_EQ(list.Sort().column, kMacColumn);
    EXPECT_EQ(list.Sort().direction, SortDirection::Ascending);
}

TEST_F(VornListCtrlTest, NewAnswersTakeTheirPlaceInADescendingMacSort) {
    Show();
    list.AddModule(Module(kMacB, Address(10, 0, 0, 2)));
    ClickHeading(kMacColumn);
    ClickHeading(kMacColumn);
    ASSERT_EQ(list.Sort().direction, SortDirection::Descending);

    list.AddModule(Module(kMacA, Address(10, 0, 0, 1)));
    list.AddModule(RecordBuilder().Ip(Address(10, 0, 0, 9)).Build());
    list.AddModule(Module(kMacD, Address(10, 0, 0, 4)));
    list.AddModule(Module(kMacC, Address(10, 0, 0, 3)));

    EXPECT_EQ(Column(kMacColumn), (std::vector<std::string>{"N/A", "00-30-11-AA-BB-0D", "00-30-11-AA-BB-0C",
                                                            "00-30-11-AA-BB-0B", "00-30-11-AA-BB-0A"}));
    EXPECT_EQ(list.SortHeader().SortIndicator().column, kMacColumn);
    EXPECT_EQ(list.SortHeader().SortIndicator().direction, SortDirection::Descending);
    EXPECT_TRUE(list.SortHeader().IsOwnerDrawn(kMacColumn));
}

TEST_F(VornListCtrlTest, ClearKeepsTheSortOrderForTheNextScan) {
    list.SortByColumn(kMacColumn, SortDirection::Descending);
    list.AddModule(Module(kMacA, Address(10, 0, 0, 1)));
    list.ClearModules();
    EXPECT_EQ(list.RowCount(), 0);
    EXPECT_EQ(list.Table().Count(), 0);

    list.AddModule(Module(kMacA, Address(10, 0, 0, 3)));
    list.AddModule(Module(kMacB, Address(10, 0, 0, 2)));
    EXPECT_EQ(Column(kIpColumn), (std::vector<std::string>{"10.0.0.2", "10.0.0.3"}));
    EXPECT_EQ(list.Sort().column, kMacColumn);
}

// Whatever the order of arrival, the rows stand as a stable sort of all answers would put them.
TEST_F(VornListCtrlTest, RowsStandAsAFullSortOfTheAnswersWouldPutThem) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> octet(0, 3);
    std::uniform_int_distribution<int> kind(0, 5);
    std::vector<VORN_ModuleScanResponseType> records;
    for (int i = 0; i < 120; ++i) {
        const MacAddress mac{0x00,
                             0x30,
                             0x11,
                             static_cast<std::uint8_t>(i >> 8),
                             static_cast<std::uint8_t>(i),
                             static_cast<std::uint8_t>(octet(random))};
        RecordBuilder builder;
        builder.Mac(mac);
        if (kind(random) != 0) {
            builder.Ip(Address(10, static_cast<std::uint32_t>(octet(random)), 0,
                               static_cast<std::uint32_t>(octet(random) * 5)));
        }
        if (kind(random) != 0) {
            builder.Dhcp(static_cast<std::uint8_t>(octet(random)));
        }
        if (kind(random) != 0) {
            builder.Type(kind(random) < 2 ? "1.2.3.4" : (kind(random) < 3 ? "0abc" : "PROFIBUS"));
        }
        records.push_back(builder.Build());
    }
    for (int column = 0; column < kCellTextCount; ++column) {
        for (const SortDirection direction : {SortDirection::Ascending, SortDirection::Descending}) {
            list.ClearModules();
            list.SortByColumn(column, direction);
            std::vector<RowTexts> expected;
            for (const VORN_ModuleScanResponseType& record : records) {
                list.AddModule(record);
                const auto texts = CellTexts(record);
                expected.emplace_back(texts.begin(), texts.end());
            }
            std::stable_sort(expected.begin(), expected.end(), [&](const RowTexts& a, const RowTexts& b) {
                return CompareRows(a, b, list.Sort()) < 0;
            });
            ASSERT_EQ(list.RowCount(), static_cast<int>(expected.size()));
            for (int row = 0; row < list.RowCount(); ++row) {
                ASSERT_EQ(list.RowText(row, kMacColumn), expected[static_cast<std::size_t>(row)][kMacColumn])
                    << "column " << column << " row " << row;
            }
        }
    }
}

TEST_F(VornListCtrlTest, SelectionStaysWithItsRowWhenSorted) {
    list.AddModule(Module(kMacA, Address(10, 0, 0, 1)));
    list.AddModule(Module(kMacB, Address(10, 0, 0, 2)));
    list.AddModule(Module(kMacC, Address(10, 0, 0, 3)));
    list.topLevelItem(0)->setSelected(true);
    ASSERT_EQ(list.FirstSelectedRow(), 0);

    list.SortByColumn(kIpColumn, SortDirection::Descending);
    ASSERT_EQ(list.FirstSelectedRow(), 2);
    EXPECT_EQ(list.RowText(2, kIpColumn), "10.0.0.1");
}

TEST_F(VornListCtrlTest, NothingSelectedGivesNoRow) {
    list.AddModule(Module(kMacA, Address(10, 0, 0, 1)));
    EXPECT_FALSE(list.FirstSelectedRow().has_value());
}

TEST_F(VornListCtrlTest, MarksTheSortedColumnFromTheFirstAnswerOrClickOn) {
    EXPECT_FALSE(list.SortHeader().IsOwnerDrawn(kIpColumn));
    list.AddModule(Module(kMacA, Address(10, 0, 0, 1)));
    EXPECT_TRUE(list.SortHeader().IsOwnerDrawn(kIpColumn));
    EXPECT_FALSE(list.SortHeader().IsOwnerDrawn(3));

    list.SortByColumn(3, SortDirection::Ascending);
    list.ClearModules();
    EXPECT_TRUE(list.SortHeader().IsOwnerDrawn(kIpColumn));
    EXPECT_TRUE(list.SortHeader().IsOwnerDrawn(3));
    EXPECT_EQ(list.SortHeader().SortIndicator().column, 3);
}

TEST(VornListCtrlMarks, AClickMarksBeforeAnyAnswer) {
    CVornListCtrl list;
    ASSERT_TRUE(list.SetColumns(std::string(kModuleListColumnLayout)));
    list.SortByColumn(5, SortDirection::Ascending);
    EXPECT_TRUE(list.SortHeader().IsOwnerDrawn(5));
    EXPECT_FALSE(list.SortHeader().IsOwnerDrawn(kIpColumn));
}

TEST_F(VornListCtrlTest, ShowsNoToolkitSortIndicator) {
    list.SortByColumn(kMacColumn, SortDirection::Descending);
    EXPECT_FALSE(list.isSortingEnabled());
    EXPECT_FALSE(list.SortHeader().isSortIndicatorShown());
    EXPECT_FALSE(list.rootIsDecorated());
}

class VornListCtrlDoubleClickTest : public VornListCtrlTest {
protected:
    void SetUp() override {
        VornListCtrlTest::SetUp();
        list.SetConfigureHandler(
            [this](const VORN_ModuleScanResponseType& record, const std::string& caption) {
                handedRecords.push_back(record);
                captions.push_back(caption);
            });
        list.AddModule(Module(kMacB, Address(10, 0, 0, 2)));
        list.AddModule(RecordBuilder().Ip(Address(10, 0, 0, 3)).Build());
        list.AddModule(Module(kMacA, Address(10, 0, 0, 1)));
        Show();
    }

    std::vector<VORN_ModuleScanResponseType> handedRecords;
    std::vector<std::string> captions;
};

TEST_F(VornListCtrlDoubleClickTest, HandsTheRowsRecordAndCaption) {
    ASSERT_EQ(list.RowText(1, kMacColumn), "00-30-11-AA-BB-0B");
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, RowPoint(1, kMacColumn));

    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0], "Configure: 00-30-11-AA-BB-0B");
    EXPECT_EQ(handedRecords[0].ip, Address(10, 0, 0, 2));
    EXPECT_TRUE(std::equal(kMacB.begin(), kMacB.end(), handedRecords[0].mac));
}

TEST_F(VornListCtrlDoubleClickTest, FindsTheRowFromAnyColumn) {
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, RowPoint(0, kIpColumn));
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0], "Configure: 00-30-11-AA-BB-0A");
}

TEST_F(VornListCtrlDoubleClickTest, FindsTheRowRightOfTheLastColumn) {
    const int columnsEnd = list.columnViewportPosition(kMacColumn) + list.columnWidth(kMacColumn);
    ASSERT_LT(columnsEnd + 20, list.viewport()->width());
    const QPoint point(columnsEnd + 20, RowPoint(1, kMacColumn).y());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, point);
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0], "Configure: 00-30-11-AA-BB-0B");
}

TEST_F(VornListCtrlDoubleClickTest, BelowTheLastRowHandsNothing) {
    const QRect last = list.visualItemRect(list.topLevelItem(list.RowCount() - 1));
    ASSERT_LT(last.bottom() + 10, list.viewport()->height());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, QPoint(20, last.bottom() + 10));
    EXPECT_TRUE(captions.empty());
}

TEST_F(VornListCtrlDoubleClickTest, RowWithoutMacHandsNothing) {
    ASSERT_EQ(list.RowText(2, kMacColumn), "N/A");
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, RowPoint(2, kMacColumn));
    EXPECT_TRUE(captions.empty());
}

} // namespace
