/*
 * Drives CVornListCtrl, a table of scanned modules, the way a user and a running scan do: answers
 * are added, headings and rows clicked, keys pressed, and the resulting rows, widths, marks and
 * selection read back. Added answers wait in a batch that enters the model when the list is next
 * read or the event loop turns, so a RowCount() or RowText() between two AddModule() calls also
 * decides where one batch ends. Row numbers are places in the current sort order, counted over the
 * rows the filter leaves shown. Tests that click, press keys or measure call Show() or show a
 * window first, and the derived fixtures begin with three modules in known rows.
 */
#include "app/modules/vorn_list_ctrl.h"

#include "app/modules/header_geometry.h"
#include "core/modules/column_table.h"
#include "core/modules/row_order.h"
#include "tests/app/modules/list_ctrl_fixture.h"
#include "tests/support/module_records.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

// The four differ in their last byte alone, 0x0A to 0x0D, so an ascending MAC sort puts them in
// the order A, B, C, D. Tests pair them with addresses in another order to tell a MAC sort from an
// IP sort.
constexpr MacAddress kMacA{0x00, 0x30, 0x11, 0xAA, 0xBB, 0x0A};
constexpr MacAddress kMacB{0x00, 0x30, 0x11, 0xAA, 0xBB, 0x0B};
constexpr MacAddress kMacC{0x00, 0x30, 0x11, 0xAA, 0xBB, 0x0C};
constexpr MacAddress kMacD{0x00, 0x30, 0x11, 0xAA, 0xBB, 0x0D};

// Asks the model rather than the header widget, and returns a std::string so that a failed
// comparison prints readable text.
std::string Heading(const CVornListCtrl& list, int column) {
    return list.model()->headerData(column, Qt::Horizontal).toString().toStdString();
}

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

// Adds to the shared fixture the means to read a whole column and to find the points to click. The
// list is a member that each test gets anew, so no sort, filter or selection carries over.
class VornListCtrlTest : public ListCtrlFixture {
protected:
    // Reads the texts from top to bottom, so comparing the result with a literal vector checks
    // both the contents and the sort order. The loop runs to RowCount(), so it suits tests without
    // a filter; under a filter ShownRowCount() is the bound.
    std::vector<std::string> Column(int column) const {
        std::vector<std::string> texts;
        for (int row = 0; row < list.RowCount(); ++row) {
            texts.push_back(list.RowText(row, column));
        }
        return texts;
    }

    // Sends a real click through the header, so the test covers the way from mouse to sort and not
    // only SortByColumn(). The middle of the section is used because a press near a section's edge
    // starts a resize instead. The section positions hold for a laid-out header, hence Show()
    // before the first call.
    void ClickHeading(int column) {
        CSortHeaderCtrl& header = list.SortHeader();
        const QPoint centre(header.sectionViewportPosition(column) + header.sectionSize(column) / 2,
                            header.height() / 2);
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, centre);
    }

    // Gives a point in viewport coordinates, 5 pixels in from the left edge of the column and
    // halfway down the row. The height comes from the cell in column 0, as the cells of a row
    // share it.
    QPoint RowPoint(int row, int column) const {
        // EXPECT and not ASSERT, since ASSERT returns without a value and this method must return
        // a point. Reading the count also brings waiting answers in before the row is measured.
        EXPECT_GT(list.ShownRowCount(), row);
        const QRect rect = list.visualRect(list.model()->index(row, 0));
        return {list.columnViewportPosition(column) + 5, rect.center().y()};
    }

    // The shown row as a user selects it: the batch with it is in the list by then.
    void Select(int row) {
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_GT(list.ShownRowCount(), row);
        // Goes through the selection model and leaves the current index where it was, unlike
        // setCurrentIndex(), which some tests use where the row must be current too.
        list.selectionModel()->select(list.model()->index(row, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
};

TEST_F(VornListCtrlTest, CreatesTheColumnsOfTheLayoutThenTheFurtherOnesHidden) {
    // ASSERT, because the loop below indexes the 13 headings by column and a larger count would
    // read past the array. The thirteenth column is the warnings column, one past
    // kListColumnCount.
    ASSERT_EQ(list.ColumnCount(), kListColumnCount + 1);
    const char* headings[] = {"IP",        "SN",       "GW",       "DHCP",  "Version", "Type",    "MAC",
                              "Host name", "Password", "Protocol", "DNS 1", "DNS 2",   "Warnings"};
    const int widths[] = {90, 90, 90, 50, 50, 114, 115};
    for (int column = 0; column < list.ColumnCount(); ++column) {
        EXPECT_EQ(Heading(list, column), headings[column]);
        // The role also carries a vertical alignment, so the mask keeps the horizontal part for
        // the comparison.
        EXPECT_EQ(
            list.model()->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>() &
                Qt::AlignHorizontal_Mask,
            Qt::AlignLeft);
        // The first seven columns, indexes 0 to 6, start out shown; those from \"Host name\" at
        // index 7 on start hidden.
        EXPECT_EQ(list.IsColumnShown(column), column < kCellTextCount) << headings[column];
    }
    // The layout's widths where the headings fit them; the last shown column takes the rest.
    for (int column = 0; column < kMacColumn; ++column) {
        EXPECT_EQ(list.columnWidth(column), std::max(widths[column], list.FitWidths().Needed(column)))
            << headings[column];
    }
    // Only a lower bound: this column stretches over what the others leave, so its exact width
    // depends on the window.
    EXPECT_GE(list.columnWidth(kMacColumn), widths[kMacColumn]);
}

TEST(VornListCtrlColumns, StopsAtTheFirstEntryWithoutComma) {
    CVornListCtrl list;
    // Entries are split at semicolons and each holds a heading, a comma and a width. \"B\" has no
    // comma, so reading ends there with column A alone, and the call still reports success.
    EXPECT_TRUE(list.SetColumns("A,10;B"));
    ASSERT_EQ(list.ColumnCount(), 1 + kOptionalColumnCount);
    EXPECT_EQ(Heading(list, 0), "A");
    EXPECT_EQ(Heading(list, 1), "Host name");
    EXPECT_TRUE(list.IsColumnShown(0));
    EXPECT_FALSE(list.IsColumnShown(1));
    // The further columns show their own texts after a shorter layout too.
    list.AddModule(RecordBuilder().Mac(kMacA).Ip(Address(10, 0, 0, 1)).HostName("plc").Build());
    // Texts go by position and not by heading: column 0 shows the address although it is called
    // \"A\". The host name is at index 7 in the full layout and here at index 1, so the further
    // columns are counted from the end of the layout.
    EXPECT_EQ(list.RowText(0, 0), "10.0.0.1");
    EXPECT_EQ(list.RowText(0, 1), "plc");

    CVornListCtrl empty;
    EXPECT_TRUE(empty.SetColumns(""));
    EXPECT_EQ(empty.ColumnCount(), kOptionalColumnCount);
}

// The layout describes the seven columns whose texts the list makes: an eighth is refused.
TEST(VornListCtrlColumns, ALayoutOfMoreThanTheSevenColumnsIsRefused) {
    CVornListCtrl list;
    // The call returns false but still leaves a usable list: the seven columns before \"Extra\"
    // are there, and index 7 is \"Host name\" and not the refused entry.
    EXPECT_FALSE(list.SetColumns(ModuleListColumnLayout() + ";Extra,40"));
    ASSERT_EQ(list.ColumnCount(), kListColumnCount + 1);
    EXPECT_EQ(Heading(list, kMacColumn), "MAC");
    EXPECT_EQ(Heading(list, kMacColumn + 1), "Host name");
}

TEST(VornListCtrlColumns, AColumnIsNeverNarrowerThanItsHeading) {
    CVornListCtrl list;
    list.resize(400, 200);
    // \"A,\" has a comma and so is a column, though without a width; \"Heading,20\" asks for less
    // than its text needs. Both end up at the width of their heading.
    EXPECT_TRUE(list.SetColumns("A,;Heading,20;C,300"));
    const CSortHeaderCtrl& header = list.SortHeader();
    for (int column = 0; column < 2; ++column) {
        // The expected width is worked out from the header's own font and height, so the test
        // holds whatever font the platform uses.
        const int heading = HeadingWidth(
            header.fontMetrics().horizontalAdvance(QString::fromStdString(Heading(list, column))),
            header.sizeHint().height());
        EXPECT_EQ(list.columnWidth(column), heading) << column;
    }
    // The last column takes the rest of the width.
    EXPECT_EQ(list.columnWidth(2), list.viewport()->width() - list.columnWidth(0) - list.columnWidth(1));
}

TEST_F(VornListCtrlTest, ShowsTheCellTextsOfEachModule) {
    const VORN_ModuleScanResponseType record = Module(kMacC, Address(192, 168, 0, 10));
    list.AddModule(record);

    ASSERT_EQ(list.RowCount(), 1);
    // Compares the list's own accessor and the model's data with the same ColumnText(), so what is
    // copied or filtered cannot drift from what the view paints. The warnings column lies past
    // this range and is checked by itself.
    for (int column = 0; column < kListColumnCount; ++column) {
        EXPECT_EQ(list.RowText(0, column), ColumnText(column, record));
        EXPECT_EQ(list.model()->index(0, column).data().toString().toStdString(), ColumnText(column, record));
    }
    EXPECT_EQ(list.RowText(0, kMacColumn), "00-30-11-AA-BB-0C");
    // A row or column one past the end gives an empty text and no failure; callers need not check
    // the range first.
    EXPECT_EQ(list.RowText(1, 0), "");
    // The module's gateway 10.0.0.254 lies outside its subnet.
    EXPECT_EQ(list.RowText(0, kWarningsColumn), "gateway-outside-subnet");
    EXPECT_EQ(list.RowText(0, list.ColumnCount()), "");
    EXPECT_EQ(list.Table().Count(), 1);
}

// The same answer twice is one module heard twice; another answer with its MAC is a clone, listed
// too, and picking the MAC picks the first clone.
TEST_F(VornListCtrlTest, ListsARepeatedAnswerOnceAndEachCloneOfAMac) {
    list.AddModule(Module(kMacA, Address(10, 0, 0, 1)));
    // The record is the same in every field, so it adds no row. The third answer differs in its
    // address alone, and that is enough to make it a module of its own.
    list.AddModule(Module(kMacA, Address(10, 0, 0, 1)));
    ASSERT_EQ(list.RowCount(), 1);
    EXPECT_EQ(list.RowText(0, kIpColumn), "10.0.0.1");
    list.AddModule(Module(kMacA, Address(10, 0, 0, 2)));
    ASSERT_EQ(list.RowCount(), 2);
    EXPECT_EQ(list.RowText(1, kIpColumn), "10.0.0.2");
    EXPECT_EQ(list.RowText(1, kMacColumn), "00-30-11-AA-BB-0A");
    list.SelectModule(kMacA);
    EXPECT_EQ(list.Selection().FirstRow(), 0);
}

// Such as the program's own configure request, received back: no module to configure or pick.
TEST_F(VornListCtrlTest, LeavesOutAnswersWithoutMac) {
    list.AddModule(RecordBuilder().Ip(Address(10, 0, 0, 1)).Build());
    // This record has the bytes of the MAC but not the rest of what Mac() sets, so it counts as
    // one without a MAC. The next answer has the same bytes, set through Mac(), and is listed.
    list.AddModule(RecordBuilder().Ip(Address(10, 0, 0, 2)).MacBytesOnly(kMacB).Build());
    list.AddModule(Module(kMacB, Address(10, 0, 0, 3)));
    ASSERT_EQ(list.RowCount(), 1);
    EXPECT_EQ(list.RowText(0, kIpColumn), "10.0.0.3");
    // The two answers are kept out of the table behind the rows as well, not just hidden from
    // view.
    EXPECT_EQ(list.Table().Count(), 1);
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

    // The list is already sorted by IP ascending before any click, so the first click on this
    // heading turns it to descending.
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
    // The first click makes MAC the sorted column, ascending; the second flips it.
    ClickHeading(kMacColumn);
    ClickHeading(kMacColumn);
    ASSERT_EQ(list.Sort().direction, SortDirection::Descending);

    // The answers come as A, D, C around the B already there, so they must go below it, above it
    // and in between to give D, C, B, A.
    list.AddModule(Module(kMacA, Address(10, 0, 0, 1)));
    list.AddModule(Module(kMacD, Address(10, 0, 0, 4)));
    list.AddModule(Module(kMacC, Address(10, 0, 0, 3)));

    EXPECT_EQ(Column(kMacColumn), (std::vector<std::string>{"00-30-11-AA-BB-0D", "00-30-11-AA-BB-0C",
                                                            "00-30-11-AA-BB-0B", "00-30-11-AA-BB-0A"}));
    // The header keeps its own copy of the sort for drawing the mark; arriving answers must leave
    // it in step with the list's.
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
    // MAC descending puts B first. Sorting by IP ascending would give the same two rows, so the
    // next line asks for the sorted column itself.
    EXPECT_EQ(Column(kIpColumn), (std::vector<std::string>{"10.0.0.2", "10.0.0.3"}));
    EXPECT_EQ(list.Sort().column, kMacColumn);
}

// Whatever the order of arrival, the rows stand as a stable sort of all answers would put them.
TEST_F(VornListCtrlTest, RowsStandAsAFullSortOfTheAnswersWouldPutThem) {
    // A fixed seed repeats the same records on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> octet(0, 3);
    std::uniform_int_distribution<int> kind(0, 5);
    std::vector<VORN_ModuleScanResponseType> records;
    for (int i = 0; i < 120; ++i) {
        // The fifth byte is the loop index, which makes each MAC unique. The check at the end can
        // therefore tell from the MAC column alone which record is in a row.
        const MacAddress mac{0x00,
                             0x30,
                             0x11,
                             static_cast<std::uint8_t>(i >> 8),
                             static_cast<std::uint8_t>(i),
                             static_cast<std::uint8_t>(octet(random))};
        RecordBuilder builder;
        builder.Mac(mac);
        // About one record in six lacks the field, so missing values are sorted too. The addresses
        // are 10.x.0.y with four values for x and for y, 16 in all, so many of the 120 records tie
        // and the order of arrival has to decide.
        if (kind(random) != 0) {
            builder.Ip(Address(10, static_cast<std::uint32_t>(octet(random)), 0,
                               static_cast<std::uint32_t>(octet(random) * 5)));
        }
        if (kind(random) != 0) {
            builder.Dhcp(static_cast<std::uint8_t>(octet(random)));
        }
        if (kind(random) != 0) {
            // Mixes a type that looks like an address, one that starts with a digit and a plain
            // word, so the type column meets texts of different forms.
            builder.Type(kind(random) < 2 ? "1.2.3.4" : (kind(random) < 3 ? "0abc" : "PROFIBUS"));
        }
        records.push_back(builder.Build());
    }
    for (int column = 0; column < kCellTextCount; ++column) {
        for (const SortDirection direction : {SortDirection::Ascending, SortDirection::Descending}) {
            // Without emptying the list, the same records added again would count as repeats and
            // the row count would stay at 120.
            list.ClearModules();
            list.SortByColumn(column, direction);
            RowOrder order;
            // The expected order uses the list's own comparison, so the test is about placing rows
            // batch by batch and not about how two values compare.
            order.Reset(list.Sort(), records);
            // Holds indexes into records: expected[row] is the record that belongs in that row.
            // Starting from 0, 1, 2 and so on, the stable sort leaves equal records in the order
            // of their arrival.
            std::vector<std::uint32_t> expected(records.size());
            std::iota(expected.begin(), expected.end(), 0u);
            std::stable_sort(expected.begin(), expected.end(),
                             [&](std::uint32_t a, std::uint32_t b) { return order.Before(a, b); });
            // In batches of every size, as answers come between two turns of the event loop.
            std::size_t next = 0;
            // The sizes 1, 2, 3 up to 15 add up to exactly 120. Reading RowCount() after each one
            // ends the batch, so the next answers are merged into rows already sorted.
            for (std::size_t batch = 1; next < records.size(); ++batch) {
                for (std::size_t i = 0; i < batch && next < records.size(); ++i) {
                    list.AddModule(records[next++]);
                }
                ASSERT_EQ(list.RowCount(), static_cast<int>(next));
            }
            for (int row = 0; row < list.RowCount(); ++row) {
                // ASSERT stops at the first wrong row; one misplaced record would otherwise report
                // every row after it, for each of the 14 sorts.
                ASSERT_EQ(list.RowText(row, kMacColumn),
                          ColumnText(kMacColumn, records[expected[static_cast<std::size_t>(row)]]))
                    << "column " << column << " row " << row;
            }
        }
    }
}

// Answers that come between two batches are told to the view as one insertion of rows, then one move
// to their places, however many they are and wherever they belong.
TEST_F(VornListCtrlTest, ABatchOfAnswersIsOneInsertionOfRows) {
    std::vector<std::pair<int, int>> inserted;
    int layouts = 0;
    // Listens to the model's signals, since they are what the view has to work through: one signal
    // per answer would make a large scan slow to show.
    QObject::connect(list.model(), &QAbstractItemModel::rowsInserted, &list,
                     [&](const QModelIndex&, int first, int last) { inserted.emplace_back(first, last); });
    QObject::connect(list.model(), &QAbstractItemModel::layoutChanged, &list, [&] { ++layouts; });
    for (std::uint8_t i = 0; i < 50; ++i) {
        list.AddModule(Module({0, 0x30, 0x11, 0, 1, i}, Address(10, 0, 1, 49 - i)));
    }
    // This read brings the 50 answers in as one batch and separates them from the 20 that follow.
    ASSERT_EQ(list.RowCount(), 50);
    EXPECT_EQ(inserted, (std::vector<std::pair<int, int>>{{0, 49}}));
    EXPECT_EQ(layouts, 0) << "the first batch sorts among itself";
    for (std::uint8_t i = 0; i < 20; ++i) {
        // The addresses 0, 2, 4 up to 38 fall between the existing rows. They are still announced
        // at the end, as rows 50 to 69, and a single layout change then moves them to their
        // places.
        list.AddModule(Module({0, 0x30, 0x11, 0, 2, i}, Address(10, 0, 1, i * 2)));
    }
    ASSERT_EQ(list.RowCount(), 70);
    EXPECT_EQ(inserted, (std::vector<std::pair<int, int>>{{0, 49}, {50, 69}}));
    EXPECT_EQ(layouts, 1);
    EXPECT_EQ(list.RowText(0, kIpColumn), "10.0.1.0");
    EXPECT_EQ(list.RowText(69, kIpColumn), "10.0.1.49");
}

// The warnings column and the selection's warnings name a module's warnings in their order.
TEST_F(VornListCtrlTest, TheWarningsColumnAndTheSelectionNameTheRowsWarnings) {
    list.AddModule(RecordBuilder().Mac(kMacA).Ip(0).SubnetMask(Address(255, 0, 255, 0)).Build());
    list.AddModule(Module(kMacB, Address(10, 0, 0, 2)));
    ASSERT_EQ(list.RowText(0, kIpColumn), "0.0.0.0");
    EXPECT_EQ(list.RowText(0, kWarningsColumn), "invalid-mask, unconfigured");
    // The cell has its text even while the column is hidden, so showing the column later needs no
    // new answer.
    EXPECT_EQ(list.model()->index(0, kWarningsColumn).data().toString(), "invalid-mask, unconfigured");
    EXPECT_EQ(list.RowText(1, kWarningsColumn), "");
    EXPECT_FALSE(list.IsColumnShown(kWarningsColumn));
    EXPECT_TRUE(list.Selection().Warnings().empty());
    Select(0);
    EXPECT_EQ(list.Selection().Warnings(),
              (std::vector<ModuleWarning>{ModuleWarning::InvalidMask, ModuleWarning::Unconfigured}));
    Select(1);
    EXPECT_TRUE(list.Selection().Warnings().empty());
}

// A module listed in an earlier batch shows its icon once a later one reports its address too: the
// view is told of that row alone.
TEST_F(VornListCtrlTest, ADuplicateInALaterBatchWarnsTheRowBefore) {
    list.AddModule(Module(kMacB, Address(10, 0, 0, 2)));
    list.AddModule(Module(kMacC, Address(10, 0, 0, 3)));
    // Brings the first two modules in before the signal is connected, so the changes recorded
    // below come from the third answer alone.
    ASSERT_EQ(list.RowCount(), 2);
    std::vector<std::pair<int, int>> changed; // row and column
    QObject::connect(list.model(), &QAbstractItemModel::dataChanged, &list,
                     [&](const QModelIndex& first, const QModelIndex& last) {
                         // Spreads the reported range into cells. A signal that covered more than
                         // the affected row would then show up as extra entries.
                         for (int row = first.row(); row <= last.row(); ++row) {
                             for (int column = first.column(); column <= last.column(); ++column) {
                                 changed.emplace_back(row, column);
                             }
                         }
                     });
    list.AddModule(Module(kMacA, Address(10, 0, 0, 3)));
    ASSERT_EQ(list.RowCount(), 3);
    // Its icon and its warnings column.
    EXPECT_EQ(changed, (std::vector<std::pair<int, int>>{{1, 0}, {1, kWarningsColumn}}));
    EXPECT_EQ(list.RowText(1, kWarningsColumn), "duplicate-ip");
    EXPECT_EQ(list.WarningRowCount(), 2);
    EXPECT_TRUE(list.model()->index(0, 0).data(Qt::DecorationRole).isNull());
    EXPECT_FALSE(list.model()->index(1, 0).data(Qt::DecorationRole).isNull());
    EXPECT_FALSE(list.model()->index(2, 0).data(Qt::DecorationRole).isNull());
}

// Nothing need read the list: its batch comes in as the event loop turns.
TEST_F(VornListCtrlTest, AnswersComeInAsTheLoopTurns) {
    list.AddModule(Module(kMacA, Address(10, 0, 0, 1)));
    list.AddModule(Module(kMacB, Address(10, 0, 0, 2)));
    // Asks the model directly, because list.RowCount() would itself bring the batch in and prove
    // nothing. The wait runs the event loop and gives up after 5 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return list.model()->rowCount() == 2; }, 5000));
}

TEST_F(VornListCtrlTest, SelectionStaysWithItsRowWhenSorted) {
    list.AddModule(Module(kMacA, Address(10, 0, 0, 1)));
    list.AddModule(Module(kMacB, Address(10, 0, 0, 2)));
    list.AddModule(Module(kMacC, Address(10, 0, 0, 3)));
    Select(0);
    ASSERT_EQ(list.Selection().FirstRow(), 0);

    list.SortByColumn(kIpColumn, SortDirection::Descending);
    // Three rows turned round take the module from row 0 to row 2; the selection follows the
    // module and does not stay at the row number.
    ASSERT_EQ(list.Selection().FirstRow(), 2);
    EXPECT_EQ(list.RowText(2, kIpColumn), "10.0.0.1");
}

TEST_F(VornListCtrlTest, NothingSelectedGivesNoRow) {
    list.AddModule(Module(kMacA, Address(10, 0, 0, 1)));
    EXPECT_FALSE(list.Selection().FirstRow().has_value());
}

TEST_F(VornListCtrlTest, MarksTheSortedColumnFromTheFirstAnswerOrClickOn) {
    EXPECT_FALSE(list.SortHeader().IsOwnerDrawn(kIpColumn));
    list.AddModule(Module(kMacA, Address(10, 0, 0, 1)));
    // The first answer marks the IP column although nobody clicked it, as the rows are sorted by
    // it from the start.
    EXPECT_TRUE(list.SortHeader().IsOwnerDrawn(kIpColumn));
    EXPECT_FALSE(list.SortHeader().IsOwnerDrawn(3));

    list.SortByColumn(3, SortDirection::Ascending);
    list.ClearModules();
    // A column once marked stays owner-drawn after the sort moves on and after the list is
    // emptied. The indicator, in contrast, names only the column sorted by now.
    EXPECT_TRUE(list.SortHeader().IsOwnerDrawn(kIpColumn));
    EXPECT_TRUE(list.SortHeader().IsOwnerDrawn(3));
    EXPECT_EQ(list.SortHeader().SortIndicator().column, 3);
}

TEST(VornListCtrlMarks, AClickMarksBeforeAnyAnswer) {
    CVornListCtrl list;
    ASSERT_TRUE(list.SetColumns(ModuleListColumnLayout()));
    // With no answer yet, the IP column has not been marked by default, so the chosen column is
    // the only one marked.
    list.SortByColumn(5, SortDirection::Ascending);
    EXPECT_TRUE(list.SortHeader().IsOwnerDrawn(5));
    EXPECT_FALSE(list.SortHeader().IsOwnerDrawn(kIpColumn));
}

TEST_F(VornListCtrlTest, ShowsNoToolkitSortIndicator) {
    list.SortByColumn(kMacColumn, SortDirection::Descending);
    // The list sorts its own rows and its header draws the mark, so Qt's sorting and arrow stay
    // off; either would act or be drawn beside the list's own.
    EXPECT_FALSE(list.isSortingEnabled());
    EXPECT_FALSE(list.SortHeader().isSortIndicatorShown());
    EXPECT_TRUE(list.verticalHeader()->isHidden());
    EXPECT_FALSE(list.showGrid());
}

// The keys go from row to row as in a list, whichever cell is current, and Tab leaves the list.
TEST_F(VornListCtrlTest, KeysMoveByRowAndTabLeaves) {
    QWidget window;
    list.setParent(&window);
    auto* next = new QLineEdit(&window);
    for (std::uint8_t i = 1; i <= 4; ++i) {
        list.AddModule(Module({0, 0x30, 0x11, 0, 0, i}, Address(10, 0, 0, i)));
    }
    // Brings the rows in, since an index for a row not yet in the model would be invalid and
    // setCurrentIndex() would have no row to go to.
    ASSERT_EQ(list.RowCount(), 4);
    window.show();
    // Keys and focus need a window that is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    list.setFocus();
    // Starts in the last shown column, where a plain table view would move sideways for Home and
    // Left.
    list.setCurrentIndex(list.model()->index(2, kMacColumn));
    // From row 2, Home goes to row 0, Down to 1, End to 3, Left stays at 3 and Up ends at 2. Each
    // step starts where the one before it ended, so the order matters.
    const std::pair<Qt::Key, int> steps[] = {
        {Qt::Key_Home, 0}, {Qt::Key_Down, 1}, {Qt::Key_End, 3}, {Qt::Key_Left, 3}, {Qt::Key_Up, 2}};
    for (const auto& [key, row] : steps) {
        QTest::keyClick(&list, key);
        EXPECT_EQ(list.currentIndex().row(), row) << QKeySequence(key).toString().toStdString();
        EXPECT_EQ(list.Selection().FirstRow(), row) << QKeySequence(key).toString().toStdString();
    }
    QTest::keyClick(&list, Qt::Key_Tab);
    EXPECT_TRUE(next->hasFocus());
    // The list is a member of the fixture and not a heap object. It must leave the window before
    // the window is destroyed, as a Qt parent deletes its children and the fixture would then
    // destroy the list a second time.
    list.setParent(nullptr);
}

class VornListCtrlDoubleClickTest : public VornListCtrlTest {
protected:
    void SetUp() override {
        VornListCtrlTest::SetUp();
        // One call adds to both vectors, so handedRecords[i] and captions[i] belong to the same
        // double-click, and an empty captions means that nothing opened.
        list.SetConfigureHandler(
            [this](const VORN_ModuleScanResponseType& record, const std::string& caption) {
                handedRecords.push_back(record);
                captions.push_back(caption);
            });
        list.AddModule(Module(kMacB, Address(10, 0, 0, 2)));
        list.AddModule(Module(kMacC, Address(10, 0, 0, 3)));
        list.AddModule(Module(kMacA, Address(10, 0, 0, 1)));
        Show();
    }

    // The two clicks of a double-click, as the window system delivers them: a press and a release,
    // then a double-click and a release. (QTest would take a press soon after an earlier test's click
    // for a double-click of its own.)
    void DoubleClick(const QPoint& point) {
        FirstClick(point);
        SecondClick(point);
    }
    // Kept apart from SecondClick() so that a test can let an answer arrive between the two.
    void FirstClick(const QPoint& point) {
        Send(QEvent::MouseButtonPress, point);
        Send(QEvent::MouseButtonRelease, point);
    }
    // Qt delivers the second press of a double-click as MouseButtonDblClick in place of a
    // MouseButtonPress.
    void SecondClick(const QPoint& point) {
        Send(QEvent::MouseButtonDblClick, point);
        Send(QEvent::MouseButtonRelease, point);
    }
    // The event goes to the viewport, whose coordinates the points are in. sendEvent() returns
    // after the event has been handled, so the handlers have run by the time the test checks them.
    void Send(QEvent::Type type, const QPoint& point) {
        // For a release, Qt's list of held buttons no longer includes the button just let go,
        // while for a press it does.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, point, list.viewport()->mapToGlobal(point), Qt::LeftButton, held,
                          Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &event);
    }

    std::vector<VORN_ModuleScanResponseType> handedRecords;
    std::vector<std::string> captions;
};

TEST_F(VornListCtrlDoubleClickTest, HandsTheRowsRecordAndCaption) {
    ASSERT_EQ(list.RowText(1, kMacColumn), "00-30-11-AA-BB-0B");
    DoubleClick(RowPoint(1, kMacColumn));

    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0], "Configure: 00-30-11-AA-BB-0B");
    // The address and the MAC together show that the record is the one of the clicked row and not
    // merely one with a matching caption.
    EXPECT_EQ(handedRecords[0].ip, Address(10, 0, 0, 2));
    EXPECT_TRUE(std::equal(kMacB.begin(), kMacB.end(), handedRecords[0].mac));
}

// In picker mode the row is picked, with its module selected, and no configuration opens.
TEST_F(VornListCtrlDoubleClickTest, WithAPickHandlerPicksTheSelectedRowInstead) {
    std::vector<std::string> picked;
    // The handler dereferences FirstRow() unchecked, which works only because the list selects the
    // row before it calls the handler.
    list.SetPickHandler([&] { picked.push_back(list.RowText(*list.Selection().FirstRow(), kMacColumn)); });
    DoubleClick(RowPoint(2, kIpColumn));
    EXPECT_EQ(picked, std::vector<std::string>{"00-30-11-AA-BB-0C"});
    EXPECT_TRUE(captions.empty());
}

TEST_F(VornListCtrlDoubleClickTest, FindsTheRowFromAnyColumn) {
    DoubleClick(RowPoint(0, kIpColumn));
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0], "Configure: 00-30-11-AA-BB-0A");
}

TEST_F(VornListCtrlDoubleClickTest, FindsTheRowAtTheRightEnd) {
    // Three pixels from the right edge of the viewport, far from where the text of the last column
    // begins.
    const QPoint point(list.viewport()->width() - 3, RowPoint(1, kMacColumn).y());
    DoubleClick(point);
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0], "Configure: 00-30-11-AA-BB-0B");
}

TEST_F(VornListCtrlDoubleClickTest, BelowTheLastRowHandsNothing) {
    const QRect last = list.visualRect(list.model()->index(list.RowCount() - 1, 0));
    // Makes sure that the point below the rows is still inside the viewport; otherwise the click
    // would miss for a reason that has nothing to do with rows.
    ASSERT_LT(last.bottom() + 10, list.viewport()->height());
    DoubleClick(QPoint(20, last.bottom() + 10));
    EXPECT_TRUE(captions.empty());
}

// A double-click is two clicks: when an answer moved another module under the pointer in between,
// neither module opens.
TEST_F(VornListCtrlDoubleClickTest, RowsMovedBetweenTheClicksOpenNothing) {
    const QPoint point = RowPoint(1, kIpColumn);
    ASSERT_EQ(list.RowText(1, kIpColumn), "10.0.0.2");
    FirstClick(point);
    list.AddModule(Module(kMacD, Address(10, 0, 0, 0)));
    ASSERT_EQ(list.RowText(1, kIpColumn), "10.0.0.1");
    SecondClick(point);
    EXPECT_TRUE(captions.empty());
}

TEST_F(VornListCtrlDoubleClickTest, RowsMovedElsewhereStillOpenTheClickedModule) {
    const QPoint point = RowPoint(1, kIpColumn);
    FirstClick(point);
    list.AddModule(Module(kMacD, Address(10, 0, 0, 9)));
    ASSERT_EQ(list.RowText(3, kIpColumn), "10.0.0.9");
    SecondClick(point);
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0], "Configure: 00-30-11-AA-BB-0B");
}

TEST_F(VornListCtrlDoubleClickTest, ConfigureSelectedOpensTheSelectedShownRow) {
    EXPECT_FALSE(list.ConfigureSelected());
    Select(2);
    EXPECT_TRUE(list.ConfigureSelected());
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0], "Configure: 00-30-11-AA-BB-0C");
    list.SetFilter("10.0.0.1");
    EXPECT_FALSE(list.ConfigureSelected());
    EXPECT_EQ(captions.size(), 1u);
}

// Every cell and heading shows its text whole: the column is as wide as the view's own measure of each
// cell, and the sorted heading's text rectangle holds the heading.
void ExpectEveryTextFits(const CVornListCtrl& list) {
    const CSortHeaderCtrl& header = list.SortHeader();
    for (int column = 0; column < list.ColumnCount(); ++column) {
        // A hidden column has a width of 0 and would fail both checks.
        if (!list.IsColumnShown(column)) {
            continue;
        }
        const int heading = HeadingWidth(
            header.fontMetrics().horizontalAdvance(QString::fromStdString(Heading(list, column))),
            header.sizeHint().height());
        EXPECT_GE(list.columnWidth(column), heading) << "heading of column " << column;
        for (int row = 0; row < list.RowCount(); ++row) {
            const QModelIndex index = list.model()->index(row, column);
            // The size hint comes from the view's delegate and includes margins and the icon, so
            // it asks for more than the bare text width.
            EXPECT_GE(list.columnWidth(column), list.sizeHintForIndex(index).width())
                << "row " << row << " column " << column << " " << list.RowText(row, column);
        }
    }
}

TEST_F(VornListCtrlTest, ColumnsWidenToTheirWidestTextAsAnswersArrive) {
    Show();
    list.AddModule(Module(kMacA, Address(10, 0, 0, 1)));
    ExpectEveryTextFits(list);
    // Long values in many columns at once. The version \"255.100.65535\" outgrows the 50 pixels
    // the layout gives that column.
    list.AddModule(RecordBuilder()
                       .Mac(kMacB)
                       .Ip(Address(198, 19, 255, 255))
                       .SubnetMask(Address(255, 255, 255, 255))
                       .Gateway(Address(198, 19, 255, 254))
                       .Dhcp(1)
                       .Version(255, 100, 65535)
                       .Type("EtherNet/IP adapter")
                       .Build());
    ExpectEveryTextFits(list);
    EXPECT_GT(list.columnWidth(4), 50);
    // A shorter answer later narrows nothing.
    const int gateway = list.columnWidth(2);
    list.AddModule(Module(kMacC, Address(1, 1, 1, 1)));
    EXPECT_EQ(list.columnWidth(2), gateway);
    ExpectEveryTextFits(list);
}

// Each type a narrow character longer than the one before, between types of the same width: texts
// that the list takes as plainly narrower than their column are left unmeasured, and none of these is.
TEST_F(VornListCtrlTest, ATextAPixelWiderStillWidensItsColumn) {
    Show();
    std::string type(12, 'M');
    // The type grows from 12 to 23 characters, by one narrow \"i\" a round. The second answer of a
    // round has as many characters but only \"l\", so the number of characters alone does not tell
    // which text is wider.
    for (std::uint8_t i = 0; i < 12; ++i, type += 'i') {
        list.AddModule(RecordBuilder().Mac({0, 0x30, 0x11, 0, 1, i}).Type(type).Build());
        list.AddModule(
            RecordBuilder().Mac({0, 0x30, 0x11, 0, 2, i}).Type(std::string(type.size(), 'l')).Build());
    }
    ExpectEveryTextFits(list);
}

TEST_F(VornListCtrlTest, ShownFurtherColumnsFitTheirTextsToo) {
    Show();
    list.AddModule(RecordBuilder().Mac(kMacA).HostName("a-rather-long-host-name-for-a-module").Build());
    // The host name arrived while its column was hidden, so its width has to be right when the
    // column is shown and not only for answers that come later.
    list.SetColumnShown(kCellTextCount, true);
    ExpectEveryTextFits(list);
}

TEST_F(VornListCtrlTest, TheLastShownColumnTakesTheRestOfTheWidth) {
    Show();
    list.AddModule(Module(kMacA, Address(10, 0, 0, 1)));
    // Hidden columns count as 0. A sum equal to the viewport's width means neither a gap at the
    // right nor a horizontal scroll bar.
    const auto shownWidth = [this] {
        int width = 0;
        for (int column = 0; column < list.ColumnCount(); ++column) {
            width += list.IsColumnShown(column) ? list.columnWidth(column) : 0;
        }
        return width;
    };
    EXPECT_EQ(shownWidth(), list.viewport()->width());
    list.resize(1200, 300);
    // Lets the events that follow the resize run, so the widths read next are the adjusted ones.
    QApplication::processEvents();
    EXPECT_EQ(shownWidth(), list.viewport()->width());
    // This column stands to the right of the MAC column, so it becomes the last one shown and
    // takes over the stretching; the MAC column has to give back the extra width.
    list.SetColumnShown(kListColumnCount - 1, true);
    EXPECT_EQ(shownWidth(), list.viewport()->width());
    // Too narrow for all: the last column keeps what it needs, and the view scrolls.
    list.resize(200, 300);
    QApplication::processEvents();
    EXPECT_GT(shownWidth(), list.viewport()->width());
    ExpectEveryTextFits(list);
}

TEST_F(VornListCtrlTest, DraggingWidensButNeverCutsAText) {
    Show();
    list.AddModule(Module(kMacA, Address(198, 19, 255, 255)));
    CSortHeaderCtrl& header = list.SortHeader();
    // resizeSection() takes the same path as a drag of the section's edge. The IP column is not
    // the last one shown, so it does not stretch and 400 is kept exactly.
    header.resizeSection(kIpColumn, 400);
    EXPECT_EQ(list.columnWidth(kIpColumn), 400);
    // 5 pixels would cut the address, so the list sets the column back to the width its widest
    // text or heading needs.
    header.resizeSection(kIpColumn, 5);
    EXPECT_EQ(list.columnWidth(kIpColumn), list.FitWidths().Needed(kIpColumn));
    ExpectEveryTextFits(list);
}

TEST_F(VornListCtrlTest, AVeryLongTypeStaysCutAndShowsWholeAsTooltip) {
    Show();
    // Wider than a column is allowed to grow for its texts, which is the one case where a cell
    // stays cut.
    const std::string type(120, 'W');
    list.AddModule(Module(kMacA, Address(10, 0, 0, 1)));
    list.AddModule(RecordBuilder().Mac(kMacB).Ip(Address(10, 0, 0, 2)).Type(type).Build());
    ASSERT_EQ(list.RowCount(), 2);
    const QModelIndex cut = list.model()->index(1, 5);
    // The tooltip check below means something only if this cell really is cut.
    ASSERT_LT(list.columnWidth(5), list.sizeHintForIndex(cut).width());
    EXPECT_LT(list.columnWidth(5), list.viewport()->width());

    const QPoint inside = list.visualRect(cut).center();
    // A tooltip request is an event of its own, so sending it spares the test the wait with a
    // resting pointer.
    QHelpEvent help(QEvent::ToolTip, inside, list.viewport()->mapToGlobal(inside));
    QApplication::sendEvent(list.viewport(), &help);
    EXPECT_EQ(QToolTip::text().toStdString(), type);

    // A cell that shows whole has no tooltip.
    const QPoint whole = list.visualRect(list.model()->index(0, 5)).center();
    QHelpEvent none(QEvent::ToolTip, whole, list.viewport()->mapToGlobal(whole));
    QApplication::sendEvent(list.viewport(), &none);
    // The tooltip shown before goes after a moment.
    for (int waited = 0; QToolTip::isVisible() && waited < 2000; waited += 20) {
        QTest::qWait(20);
    }
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(VornListCtrlTest, VersionColumnSortsByItsNumbers) {
    list.AddModule(RecordBuilder().Mac(kMacA).Version(2, 65, 614).Build());
    list.AddModule(RecordBuilder().Mac(kMacB).Version(10, 0, 1).Build());
    list.AddModule(RecordBuilder().Mac(kMacC).Build());
    list.AddModule(RecordBuilder().Mac(kMacD).Version(2, 65, 7).Build());
    list.SortByColumn(kVersionColumn, SortDirection::Ascending);
    // The parts compare as numbers: 7 comes before 614 and 2 before 10, where texts would put both
    // pairs the other way round. The second part is shown with at least two digits, so 10, 0, 1
    // reads \"10.00.1\".
    EXPECT_EQ(Column(kVersionColumn), (std::vector<std::string>{"2.65.7", "2.65.614", "10.00.1", "N/A"}));
    list.SortByColumn(kVersionColumn, SortDirection::Descending);
    // The exact reverse of the ascending order, so the missing version moves from the last place
    // to the first.
    EXPECT_EQ(Column(kVersionColumn), (std::vector<std::string>{"N/A", "10.00.1", "2.65.614", "2.65.7"}));
}

TEST_F(VornListCtrlTest, HeaderMenuShowsAndHidesTheFurtherColumns) {
    Show();
    QStringList offered;
    // Starts as true, so the check below fails if the menu never opened and the callback stopped
    // early.
    bool checkedBefore = true;
    // The menu runs its own event loop and holds up the emit below until it closes. The callback
    // is therefore set up beforehand and runs inside that loop, while the locals it refers to are
    // still alive.
    QTimer::singleShot(0, &list, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions()) {
            offered.append(action->text());
        }
        // value() gives a null pointer when there are too few actions, which the next line
        // catches. Entry 2 is the third further column, so it belongs to column kCellTextCount +
        // 2.
        QAction* protocol = menu->actions().value(2);
        ASSERT_NE(protocol, nullptr);
        checkedBefore = protocol->isChecked();
        protocol->trigger();
        // Without this the menu could stay open and the emit would not return.
        menu->close();
    });
    emit list.SortHeader().customContextMenuRequested(QPoint(5, 5));
    EXPECT_EQ(offered, (QStringList{"Host name", "Password", "Protocol", "DNS 1", "DNS 2", "Warnings"}));
    EXPECT_FALSE(checkedBefore);
    EXPECT_TRUE(list.IsColumnShown(kCellTextCount + 2));
    EXPECT_FALSE(list.IsColumnShown(kCellTextCount));
    list.SetColumnShown(kCellTextCount + 2, false);
    EXPECT_FALSE(list.IsColumnShown(kCellTextCount + 2));
}

// Each module can be found by another text: A by a host name in a hidden column, B and C by types
// that share \"profi\" in different case.
class VornListCtrlFilterTest : public VornListCtrlTest {
protected:
    void SetUp() override {
        VornListCtrlTest::SetUp();
        list.AddModule(RecordBuilder().Mac(kMacA).Ip(Address(10, 0, 0, 1)).HostName("press-line").Build());
        list.AddModule(RecordBuilder().Mac(kMacB).Ip(Address(10, 0, 0, 2)).Type("PROFINET IO").Build());
        list.AddModule(RecordBuilder().Mac(kMacC).Ip(Address(10, 0, 0, 3)).Type("Profibus DP").Build());
    }

    // Row numbers count shown rows, so this reads from 0 to ShownRowCount() and sees what the user
    // sees, in sorted order.
    std::vector<std::string> ShownIps() const {
        std::vector<std::string> ips;
        for (int row = 0; row < list.ShownRowCount(); ++row) {
            ips.push_back(list.RowText(row, kIpColumn));
        }
        return ips;
    }
};

TEST_F(VornListCtrlFilterTest, HidesRowsWithoutTheTextInAnyColumnShownOrNot) {
    list.SetFilter("PROFI");
    // Case does not matter: \"PROFI\" finds both \"PROFINET IO\" and \"Profibus DP\".
    EXPECT_EQ(ShownIps(), (std::vector<std::string>{"10.0.0.2", "10.0.0.3"}));
    EXPECT_EQ(list.ShownRowCount(), 2);
    // The filter changes what is shown and not what is listed; RowCount() still counts the hidden
    // module.
    EXPECT_EQ(list.RowCount(), 3);
    list.SetFilter("LINE");
    // \"LINE\" occurs only in the host name \"press-line\", whose column is hidden, so hidden
    // columns are searched too.
    EXPECT_EQ(ShownIps(), (std::vector<std::string>{"10.0.0.1"}));
    list.SetFilter("");
    EXPECT_EQ(list.ShownRowCount(), 3);
}

TEST_F(VornListCtrlFilterTest, NewAnswersAndSortsObeyTheFilter) {
    list.SetFilter("profi");
    list.AddModule(RecordBuilder().Mac(kMacD).Ip(Address(10, 0, 0, 0)).Type("DeviceNet").Build());
    list.AddModule(
        RecordBuilder().Mac({0, 0x30, 0x11, 0, 0, 1}).Ip(Address(10, 0, 0, 9)).Type("PROFI").Build());
    EXPECT_EQ(ShownIps(), (std::vector<std::string>{"10.0.0.2", "10.0.0.3", "10.0.0.9"}));
    EXPECT_EQ(list.ShownRowCount(), 3);
    list.SortByColumn(kIpColumn, SortDirection::Descending);
    EXPECT_EQ(ShownIps(), (std::vector<std::string>{"10.0.0.9", "10.0.0.3", "10.0.0.2"}));
}

TEST_F(VornListCtrlFilterTest, AHiddenRowIsNoSelection) {
    Select(0);
    ASSERT_EQ(list.Selection().FirstRow(), 0);
    list.SetFilter("profinet");
    EXPECT_FALSE(list.Selection().FirstRow().has_value());
    // With A hidden, row 0 is now B, the first shown module, so the same row number selects
    // another module than before.
    Select(0);
    EXPECT_EQ(list.Selection().FirstRow(), 0);
    // The text is a line of headings and a line for each row, with tabs between cells. Values that
    // the module did not report are copied as N/A, so the cells stay under their headings.
    EXPECT_EQ(list.Selection().ClipboardText(),
              "IP\tSN\tGW\tDHCP\tVersion\tType\tMAC\n10.0.0.2\tN/A\tN/A\tN/A\tN/"
              "A\tPROFINET IO\t00-30-11-AA-BB-0B\n");
}

TEST_F(VornListCtrlFilterTest, ClearingKeepsTheFilter) {
    list.SetFilter("profinet");
    // Emptying the list removes the modules but not the filter, so of the two answers that follow
    // only the one of type \"Profinet\" is shown.
    list.ClearModules();
    EXPECT_EQ(list.ShownRowCount(), 0);
    list.AddModule(RecordBuilder().Mac(kMacA).Type("Profinet").Build());
    list.AddModule(RecordBuilder().Mac(kMacB).Type("Modbus").Build());
    EXPECT_EQ(list.ShownRowCount(), 1);
}

TEST_F(VornListCtrlTest, CopyTakesTheShownColumns) {
    list.AddModule(RecordBuilder().Mac(kMacA).Ip(Address(10, 0, 0, 1)).HostName("plc").Build());
    // With no row selected the text is empty, without even the line of headings.
    EXPECT_EQ(list.Selection().ClipboardText(), "");
    Select(0);
    // A further column joins the copied text as soon as it is shown, at its place in the table.
    list.SetColumnShown(kCellTextCount, true);
    EXPECT_EQ(list.Selection().ClipboardText(),
              "IP\tSN\tGW\tDHCP\tVersion\tType\tMAC\tHost name\n"
              "10.0.0.1\tN/A\tN/A\tN/A\tN/A\tN/A\t00-30-11-AA-BB-0A\tplc\n");
}

// Scan keeps the user's place: the module selected before the list was emptied is selected again
// when it answers, whatever answers before it.
TEST_F(VornListCtrlTest, TheSelectedModuleIsSelectedAgainWhenItAnswers) {
    Show();
    list.AddModule(Module(kMacA, Address(10, 0, 0, 1)));
    list.AddModule(Module(kMacB, Address(10, 0, 0, 2)));
    ASSERT_EQ(list.RowCount(), 2);
    // Makes B the current and selected row; its MAC is what the list has to remember, as the row
    // number is lost when the list is emptied.
    list.setCurrentIndex(list.model()->index(1, 0));
    list.ClearModules();
    list.AddModule(Module(kMacC, Address(10, 0, 0, 3)));
    EXPECT_FALSE(list.Selection().FirstRow().has_value());
    list.AddModule(Module(kMacB, Address(10, 0, 0, 2)));
    // B sorts before C and so comes back as row 0. When A answers as well, B moves to row 1 and
    // the selection moves with it.
    ASSERT_EQ(list.Selection().FirstRow(), 0);
    list.AddModule(Module(kMacA, Address(10, 0, 0, 1)));
    ASSERT_EQ(list.Selection().FirstRow(), 1);
    EXPECT_EQ(list.RowText(1, kMacColumn), "00-30-11-AA-BB-0B");
}

TEST_F(VornListCtrlTest, ASelectionOfTheUsersOwnWinsOverTheKeptOne) {
    list.AddModule(Module(kMacA, Address(10, 0, 0, 1)));
    ASSERT_EQ(list.RowCount(), 1);
    list.setCurrentIndex(list.model()->index(0, 0));
    list.ClearModules();
    list.AddModule(Module(kMacB, Address(10, 0, 0, 2)));
    ASSERT_EQ(list.RowCount(), 1);
    // The user picks B while A, selected before the list was emptied, has not answered yet.
    list.setCurrentIndex(list.model()->index(0, 0));
    list.AddModule(Module(kMacA, Address(10, 0, 0, 1)));
    // A sorts before B and pushes it to row 1. The selection stays on B, so the remembered module
    // no longer takes it over.
    ASSERT_EQ(list.Selection().FirstRow(), 1);
    EXPECT_EQ(list.RowText(1, kMacColumn), "00-30-11-AA-BB-0B");
}

TEST_F(VornListCtrlTest, TheSelectedRowStaysInSightAsAnswersArriveAboveIt) {
    // A window only 150 pixels high cannot hold 40 rows, so the selected row leaves the view
    // unless the list scrolls with it.
    list.resize(500, 150);
    Show();
    for (std::uint8_t i = 0; i < 40; ++i) {
        list.AddModule(Module({0, 0x30, 0x11, 0, 1, i}, Address(10, 0, 1, i)));
    }
    ASSERT_EQ(list.RowCount(), 40);
    list.setCurrentIndex(list.model()->index(39, 0));
    list.scrollTo(list.currentIndex());
    for (std::uint8_t i = 0; i < 40; ++i) {
        // The addresses 10.0.0.x all sort before 10.0.1.x, so each answer goes in above the
        // selected row and pushes it down by one, from row 39 to row 79 at the end.
        list.AddModule(Module({0, 0x30, 0x11, 0, 0, i}, Address(10, 0, 0, i)));
        // Reading the count after each answer makes it a batch of its own, so the scrolling is
        // tested 40 times and not once.
        ASSERT_EQ(list.RowCount(), 41 + i);
        ASSERT_EQ(list.Selection().FirstRow(), 40 + i);
        // A row partly in sight is enough. The loop counter is a byte, which a stream would print
        // as a character, hence the int in the message.
        ASSERT_TRUE(list.viewport()->rect().intersects(list.visualRect(list.currentIndex())))
            << "after answer " << int(i);
    }
}

// The icon of a warning leaves a row as high as one without, so rows stand where the font puts them.
TEST_F(VornListCtrlTest, AWarningIconLeavesTheRowHeight) {
    Show();
    list.AddModule(Module(kMacA, Address(10, 0, 0, 1)));
    ASSERT_EQ(list.RowCount(), 1);
    const int plain = list.visualRect(list.model()->index(0, 0)).height();
    // A station on another subnet: the module's address is in none of its subnets.
    list.SetStationNetworks(std::vector<platform::StationInterface>{
        {.address = Address(192, 168, 1, 1), .mask = Address(255, 255, 255, 0)}});
    list.AddModule(Module(kMacB, Address(10, 0, 0, 2)));
    ASSERT_EQ(list.WarningRowCount(), 1);
    const QModelIndex warned = list.model()->index(1, 0);
    ASSERT_FALSE(warned.data(Qt::DecorationRole).isNull());
    EXPECT_TRUE(list.model()->index(0, 0).data(Qt::DecorationRole).isNull());
    EXPECT_EQ(list.visualRect(warned).height(), plain);
    // Checks the delegate's size hint besides the painted height, because the hint is what a view
    // uses when it fits a row to its contents.
    EXPECT_EQ(list.sizeHintForIndex(warned).height(), plain);
}

// Shift+Down, Ctrl+A, Ctrl+click and Shift+click select several rows; readers get them in the list's
// order, and the warnings are those of the row the user moved to.
TEST_F(VornListCtrlTest, SeveralRowsAreSelectedAndReadInTheListsOrder) {
    Show();
    list.setFocus();
    // Addresses run against the MACs, so row 0 is C, row 1 is B and row 2 is A. B alone has a
    // warning, for its mask.
    list.AddModule(Module(kMacA, Address(10, 0, 0, 3)));
    list.AddModule(
        RecordBuilder().Mac(kMacB).Ip(Address(10, 0, 0, 2)).SubnetMask(Address(255, 0, 255, 0)).Build());
    list.AddModule(Module(kMacC, Address(10, 0, 0, 1)));
    ASSERT_EQ(Column(kMacColumn),
              (std::vector<std::string>{"00-30-11-AA-BB-0C", "00-30-11-AA-BB-0B", "00-30-11-AA-BB-0A"}));
    // Reads the selected records as MACs, which shows both which rows are selected and in what
    // order they are handed out.
    const auto selectedMacs = [this] {
        std::vector<MacAddress> macs;
        for (const VORN_ModuleScanResponseType& record : list.Selection().Records()) {
            macs.push_back(MacOf(record));
        }
        return macs;
    };

    list.setCurrentIndex(list.model()->index(0, 0));
    // Extends the selection from row 0 to row 1 and makes row 1 current. The warning is therefore
    // B's, although row 0 is selected too.
    QTest::keyClick(&list, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(list.Selection().Rows(), (std::vector<int>{0, 1}));
    EXPECT_EQ(selectedMacs(), (std::vector<MacAddress>{kMacC, kMacB}));
    EXPECT_EQ(list.Selection().CurrentRow(), 1);
    EXPECT_EQ(list.Selection().Warnings(), (std::vector<ModuleWarning>{ModuleWarning::InvalidMask}));
    EXPECT_EQ(list.Selection().ClipboardText(),
              "IP\tSN\tGW\tDHCP\tVersion\tType\tMAC\n"
              "10.0.0.1\t255.255.255.0\t10.0.0.254\tOff\t1.02.3\tPROFINET IO\t"
              "00-30-11-AA-BB-0C\n"
              "10.0.0.2\t255.0.255.0\tN/A\tN/A\tN/A\tN/A\t00-30-11-AA-BB-0B\n");

    QTest::keyClick(&list, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(list.Selection().Rows(), (std::vector<int>{0, 1, 2}));
    list.SortByColumn(kIpColumn, SortDirection::Descending);
    // The same three records now come in the reverse order: readers get the order on screen and
    // not the order of selecting or arriving.
    EXPECT_EQ(selectedMacs(), (std::vector<MacAddress>{kMacA, kMacB, kMacC}));

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, RowPoint(0, 0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, RowPoint(2, 0));
    EXPECT_EQ(list.Selection().Rows(), (std::vector<int>{0, 2}));
    // The Ctrl+click made row 2 current, and that is C, which has no warning.
    EXPECT_TRUE(list.Selection().Warnings().empty());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, RowPoint(2, 0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ShiftModifier, RowPoint(1, 0));
    // The lower row was clicked first, and the rows are still given from top to bottom.
    EXPECT_EQ(list.Selection().Rows(), (std::vector<int>{1, 2}));
    // Making a row the list's selection, as a rescan or the filter box does, selects it alone.
    list.SelectFirstRow();
    EXPECT_EQ(list.Selection().Rows(), (std::vector<int>{0}));
}

} // namespace
