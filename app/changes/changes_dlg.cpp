/*
 * Shows the change log in a filterable table and exports what is shown. The constructor does
 * nearly all the work: it builds the widgets, reads the log once into the model, sizes the window
 * to the content and only then connects the signals. After that, typing changes the model's
 * filter, and OnExport takes its rows from the same model, so the file matches the table.
 */
#include "app/changes/changes_dlg.h"

#include "app/changes/change_table_model.h"
#include "app/resources/widget_message_boxes.h"
#include "core/changes/change_history.h"

#include "platform/whole_file.h"

#include <QAction>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <optional>
#include <string>

namespace {

constexpr std::string_view kExportCaption = "Export changes";
constexpr std::string_view kCsvExtension = ".csv";

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The separator goes in only once there is text, so {"a", "b"} gives "a\nb" with no newline at the
// end, and an empty list gives an empty text.
std::string JoinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}

} // namespace

CChangesDlg::CChangesDlg(QWidget* owner, const ChangeLogLocation& location) : QDialog(owner) {
    setWindowTitle("Changes");
    model = new ChangeTableModel(this);
    filterBox = new QLineEdit(this);
    filterBox->setPlaceholderText("Filter");
    filterBox->setClearButtonEnabled(true);
    noteLine = new QLabel(this);
    // Plain text keeps characters such as < in a note from being taken as markup.
    noteLine->setTextFormat(Qt::PlainText);
    noteLine->setWordWrap(true);
    noteLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    table = new QTableView(this);
    table->setModel(model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    auto* exportButton = new QPushButton("Export...", this);
    auto* closeButton = new QPushButton("Close", this);
    // Push buttons in a dialog are auto-default, so Enter in the filter box would otherwise click
    // one of them and export or close.
    exportButton->setAutoDefault(false);
    closeButton->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(exportButton);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(filterBox);
    layout->addWidget(noteLine);
    layout->addWidget(table, 1);
    layout->addLayout(buttons);

    const ChangeHistory history = ReadChangeHistory(location);
    model->SetChanges(history.changes);
    noteLine->setText(FromUtf8(JoinedLines(history.notes)));
    // A hidden label takes no room in the layout, so without notes the table moves up.
    noteLine->setVisible(!history.notes.empty());
    // Widths come from the cells, so this has to follow SetChanges. It runs once, and the columns
    // stay put while the user filters.
    table->resizeColumnsToContents();
    // The window opens at its preferred size but never below 720 by 360, each side judged by
    // itself: a hint of 900 by 300 gives 900 by 360.
    resize(sizeHint().expandedTo(QSize(720, 360)));

    // Every keystroke filters all the records again; emptying the box passes an empty filter.
    connect(filterBox, &QLineEdit::textChanged, this,
            [this](const QString& text) { model->SetFilter(text.toStdString()); });
    connect(exportButton, &QPushButton::clicked, this, &CChangesDlg::OnExport);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    // The action belongs to the window, so the platform's Find shortcut works from the table too,
    // not just from the filter box.
    auto* findFilter = new QAction(this);
    findFilter->setShortcut(QKeySequence::Find);
    connect(findFilter, &QAction::triggered, this, [this] {
        filterBox->setFocus(Qt::ShortcutFocusReason);
        filterBox->selectAll();
    });
    addAction(findFilter);
    filterBox->setFocus();
}

void CChangesDlg::OnExport() {
    QString path =
        QFileDialog::getSaveFileName(this, FromUtf8(kExportCaption), "changes.csv", "CSV files (*.csv)");
    // An empty path means the user cancelled the file dialog.
    if (path.isEmpty()) {
        return;
    }
    // "log" becomes "log.csv", while "LOG.CSV" stays as typed.
    if (!path.endsWith(FromUtf8(kCsvExtension), Qt::CaseInsensitive)) {
        path += FromUtf8(kCsvExtension);
    }
    const std::string file = path.toStdString();
    // A value here is the error text; no value means the file was written, and nothing is shown
    // then.
    if (const std::optional<std::string> error =
            platform::SaveWholeFile(file, FormatChangeLogCsv(model->ShownChanges()))) {
        WidgetMessageBoxes(this).Show(MessageIcon::Warning, kExportCaption,
                                      "The changes could not be exported to " + file + ": " + *error);
    }
}
