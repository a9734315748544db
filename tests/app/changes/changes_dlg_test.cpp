/*
 * Opens the window of recorded changes over a log file in a temporary folder and checks what a
 * user would see and do there. Each test first puts the log, or something in its place, on disk
 * and then calls Open, because the window is built over the file as it stands. Results are read
 * back through the table's model and the note label, so sorting and filtering are included.
 * Exports run a modal file dialog, which a ModalPlayer created before the click answers.
 */
#include "app/changes/changes_dlg.h"

#include "core/changes/change_line.h"

#include "tests/support/modal_driver.h"
#include "tests/support/temp_directory.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Three programs' lines as they were appended, the oldest in the middle.
const std::string kLog =
    std::string(kChangeLogHeading) +
    "2026-12-19T10:00:00Z,lanset,02-00-00-00-00-0A,IP address: 10.0.0.1 -> 10.0.0.2,"
    "confirmed\n"
    "2026-12-18T09:00:00Z,vornctl,02-00-00-00-00-0B,DHCP: On -> Off,no answer\n"
    "2026-12-19T11:30:00Z,lanset,02-00-00-00-00-0C,\"Host name: \"\"a,b\"\" -> \"\"c\"\"\","
    "differs\n";

// The dialog is optional so that a test can prepare the file before the window exists. Rows,
// Column, Note and Button all reach into it and need Open to have been called.
class ChangesDlgTest : public testing::Test {
protected:
    // The window over the log as it stands now.
    CChangesDlg& Open() {
        // A second call destroys the window before and builds a new one, which lets one test look
        // at two states of the log.
        dialog.emplace(nullptr, ChangeLogLocation{file, {}});
        dialog->show();
        return *dialog;
    }

    [[nodiscard]] std::vector<std::vector<std::string>> Rows() const {
        // The model is asked from the view, so it gives the rows as shown, after order and filter,
        // not the log's lines.
        const QAbstractItemModel& model = *dialog->findChild<QTableView*>()->model();
        std::vector<std::vector<std::string>> rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            std::vector<std::string> texts;
            for (int column = 0; column < model.columnCount(); ++column) {
                texts.push_back(model.index(row, column).data().toString().toStdString());
            }
            rows.push_back(texts);
        }
        return rows;
    }

    // The column must exist in every row, as the index is not checked; 2 is the MAC.
    [[nodiscard]] std::vector<std::string> Column(int column) const {
        std::vector<std::string> texts;
        for (const std::vector<std::string>& row : Rows()) {
            texts.push_back(row[static_cast<std::size_t>(column)]);
        }
        return texts;
    }

    [[nodiscard]] QString Note() const {
        const QLabel* note = dialog->findChild<QLabel*>();
        // A hidden label counts as no note, whatever text it still holds. Visibility also depends
        // on the window being shown, which Open does.
        return note->isVisible() ? note->text() : QString();
    }

    // Fails the test when the window has no such button.
    QPushButton* Button(const QString& text) const {
        // The leading colons pick the free function of the same name; without them the method
        // would be looked up instead.
        QPushButton* const button = ::Button(*dialog, text);
        if (button == nullptr) {
            ADD_FAILURE() << "no button " << text.toStdString();
        }
        return button;
    }

    TempDirectory folder;
    // Initialized from the folder, so it has to stay declared after it. The dialog comes last and
    // is therefore destroyed before the folder is.
    std::filesystem::path file = folder.Path() / "changes.csv";
    std::optional<CChangesDlg> dialog;
};

TEST_F(ChangesDlgTest, ShowsTheHistoryNewestFirstUnderTheLogsHeadings) {
    static_cast<void>(folder.Write("changes.csv", kLog));
    Open();
    EXPECT_EQ(dialog->windowTitle(), "Changes");
    const QAbstractItemModel& model = *dialog->findChild<QTableView*>()->model();
    std::vector<std::string> headings;
    for (int column = 0; column < model.columnCount(); ++column) {
        headings.push_back(model.headerData(column, Qt::Horizontal).toString().toStdString());
    }
    EXPECT_EQ(headings, (std::vector<std::string>{"Time", "Program", "MAC", "Changes", "Outcome"}));
    // The log has 19 December 10:00, 18 December 09:00, then 19 December 11:30. Reading it
    // backwards would put the 18th in the middle, so this order shows that the rows are sorted by
    // time. The quoted field comes back without its outer quotes and with each doubled quote made
    // single.
    EXPECT_EQ(
        Rows(),
        (std::vector<std::vector<std::string>>{
            {"2026-12-19T11:30:00Z", "lanset", "02-00-00-00-00-0C", "Host name: \"a,b\" -> \"c\"", "differs"},
            {"2026-12-19T10:00:00Z", "lanset", "02-00-00-00-00-0A", "IP address: 10.0.0.1 -> 10.0.0.2",
             "confirmed"},
            {"2026-12-18T09:00:00Z", "vornctl", "02-00-00-00-00-0B", "DHCP: On -> Off", "no answer"},
        }));
    EXPECT_EQ(Note(), "");
}

// One filter text and the MACs of the rows that should stay, in the order shown. The name becomes
// part of the test's name, so it must be unique and hold only letters and digits.
struct FilterCase {
    const char* name;
    const char* filter;
    std::vector<std::string> macs;
    // Makes a failure print the case's name, where the framework would otherwise dump the bytes of
    // the struct.
    friend void PrintTo(const FilterCase& row, std::ostream* out) { *out << row.name; }
};

class ChangesFilterTest : public ChangesDlgTest, public testing::WithParamInterface<FilterCase> {};

// Typed into the filter box, as the main list's filter: any column's text, in any case.
TEST_P(ChangesFilterTest, KeepsTheRowsOneOfWhoseTextsHoldsIt) {
    static_cast<void>(folder.Write("changes.csv", kLog));
    Open();
    QLineEdit* filterBox = dialog->findChild<QLineEdit*>();
    // Some platforms give no widget the focus in a test run, so that is accepted; focus on another
    // widget is not.
    EXPECT_TRUE(filterBox->hasFocus() || QApplication::focusWidget() == nullptr);
    QTest::keyClicks(filterBox, GetParam().filter);
    EXPECT_EQ(Column(2), GetParam().macs);
    filterBox->clear();
    // Clearing the box must bring all three rows back, so a filter only hides them.
    EXPECT_EQ(Rows().size(), 3U);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChangesFilterTest,
                         testing::ValuesIn(std::vector<FilterCase>{
                             {"Program", "LANSET", {"02-00-00-00-00-0C", "02-00-00-00-00-0A"}},
                             {"Mac", "00-0b", {"02-00-00-00-00-0B"}},
                             {"Day", "2026-12-19", {"02-00-00-00-00-0C", "02-00-00-00-00-0A"}},
                             {"Changes", "10.0.0.2", {"02-00-00-00-00-0A"}},
                             {"Outcome", "no answer", {"02-00-00-00-00-0B"}},
                             {"Nothing", "password", {}},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChangesDlgTest, ExportWritesTheRowsShownInTheLogsOwnForm) {
    static_cast<void>(folder.Write("changes.csv", kLog));
    Open();
    QTest::keyClicks(dialog->findChild<QLineEdit*>(), "lanset");
    // Without the extension, which the export adds.
    const QString chosen = QString::fromStdString((folder.Path() / "handover").string());
    // The click below does not return until the file dialog closes, so the player has to be in
    // place before it.
    ModalPlayer user([&chosen](QDialog& shown) {
        auto& files = dynamic_cast<QFileDialog&>(shown);
        EXPECT_EQ(files.windowTitle(), "Export changes");
        files.selectFile(chosen);
        // QFileDialog declares accept as protected, while QDialog has it public. The call is
        // virtual, so the file dialog's own version still runs.
        static_cast<QDialog&>(files).accept();
    });
    QTest::mouseClick(Button("Export..."), Qt::LeftButton);
    EXPECT_EQ(user.DialogsPlayed(), 1);
    // A successful export brings up no message box.
    EXPECT_EQ(user.Seen(), std::vector<SeenMessageBox>{});
    // The vornctl row is filtered out and the other two follow the table's order, newest first,
    // not the log's. The host name's quotes are doubled again, so the line equals the one in the
    // log.
    EXPECT_EQ(
        folder.Read("handover.csv"),
        std::string(kChangeLogHeading) +
            "2026-12-19T11:30:00Z,lanset,02-00-00-00-00-0C,\"Host name: \"\"a,b\"\" -> \"\"c\"\"\",differs\n"
            "2026-12-19T10:00:00Z,lanset,02-00-00-00-00-0A,IP address: 10.0.0.1 -> 10.0.0.2,confirmed\n");
}

TEST_F(ChangesDlgTest, AnExportThatCannotBeWrittenSaysWhy) {
    static_cast<void>(folder.Write("changes.csv", kLog));
    Open();
    // The file the export makes of the name chosen is a folder, with a file in it.
    const std::filesystem::path taken = folder.Path() / "handover.csv";
    std::filesystem::create_directories(taken);
    // An empty folder could be removed to make room for the export; one that holds a file resists
    // a plain remove, and the file shows afterwards whether anything was lost.
    static_cast<void>(folder.Write("handover.csv/kept", "kept"));
    ModalPlayer user([this](QDialog& shown) {
        auto& files = dynamic_cast<QFileDialog&>(shown);
        files.selectFile(QString::fromStdString((folder.Path() / "handover").string()));
        static_cast<QDialog&>(files).accept();
    });
    QTest::mouseClick(Button("Export..."), Qt::LeftButton);
    // Stops the test here when no box came up, since the checks below index the first one.
    ASSERT_EQ(user.Seen().size(), 1U);
    EXPECT_TRUE(
        user.Seen()[0].text.starts_with("The changes could not be exported to " + taken.string() + ": "))
        << user.Seen()[0].text;
    EXPECT_EQ(user.Seen()[0].caption, "Export changes");
    EXPECT_EQ(folder.Read("handover.csv/kept"), "kept");
}

TEST_F(ChangesDlgTest, ALogNotWrittenYetIsAnEmptyTableThatSaysSo) {
    // Nothing was written to the folder, so the log's path leads nowhere; that is reported as an
    // empty history, not as a failure to read.
    Open();
    EXPECT_EQ(Rows().size(), 0U);
    EXPECT_EQ(Note().toStdString(), "No changes recorded yet: " + PathText(file) + " does not exist");
}

TEST_F(ChangesDlgTest, ALogThatCannotBeReadSaysWhyAndOfItsLinesWhichAreLeftOut) {
    // A folder in the log's place exists but cannot be read as a file, which sets this case apart
    // from a missing log.
    std::filesystem::create_directories(file);
    Open();
    EXPECT_EQ(Rows().size(), 0U);
    // The reason is the system's words.
    EXPECT_TRUE(Note().toStdString().starts_with("The change log cannot be read: " + PathText(file) + ": "))
        << Note().toStdString();

    // The folder has to go before a file can be written under the same name.
    std::filesystem::remove(file);
    static_cast<void>(folder.Write("changes.csv", kLog + "yesterday,lanset,02-00-00-00-00-0D,,confirmed\n"));
    Open();
    EXPECT_EQ(Rows().size(), 3U);
    EXPECT_EQ(Note().toStdString(), PathText(file) + ": line 5: not a time in the form 2026-12-19T16:47:33Z");
}

} // namespace
