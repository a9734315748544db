/*
 * Shows a running batch and lets the user stop it, then save its report. The controller does the
 * work and the window follows its signals: RowChanged refreshes progress and the summary line, and
 * Finished swaps the usable buttons from Cancel to Save and Close. Until the run is done, each way
 * of closing goes through OnCancel, so the window stays open while a module is under way. The
 * signals are connected before Start, so the first row's change is not missed.
 */
#include "app/batch/batch_dlg.h"

#include "app/batch/batch_password_dlg.h"
#include "app/batch/batch_table_model.h"
#include "app/modules/list_file_dialog.h"

#include "core/batch/batch_cells.h"
#include "core/batch/batch_report.h"
#include "core/modules/list_export.h"
#include "core/modules/mac_text.h"
#include "platform/whole_file.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

CBatchDlg::CBatchDlg(EngineSession& session, BatchController::FindListed findListed,
                     WindowChangeLog& changeLog, std::vector<PlannedModule> modules, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(kBatchTitle);
    controller = new BatchController(
        session, std::move(findListed),
        [this](const MacAddress& mac) {
            // Made anew for each question and gone when it is answered, with this window as its
            // parent.
            BatchPasswordDlg question(mac, this);
            return question.Ask();
        },
        changeLog, std::move(modules));
    // The constructor takes no parent, so ownership is handed to the window here.
    controller->setParent(this);
    model = new BatchTableModel(*controller, this);

    table = new QTableView(this);
    table->setModel(model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    // One line a module; a detail too long for its cell shows whole as the cell's tooltip.
    table->setWordWrap(false);
    table->resizeColumnsToContents();

    progress = new QProgressBar(this);
    // Counted in modules: with four rows, one ended row fills a quarter of the bar.
    progress->setRange(0, static_cast<int>(controller->Run().Rows().size()));
    progress->setValue(0);
    summaryLine = new QLabel(this);
    // The outcome is selected and copied with the mouse or, reached with Tab, with the keyboard.
    summaryLine->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    summaryLine->setFocusPolicy(Qt::StrongFocus);
    logLine = new QLabel(this);
    logLine->setWordWrap(true);
    logLine->hide();

    saveButton = new QPushButton("Save report...", this);
    // Enabled in OnFinished: a report saved earlier would lack the outcomes of the remaining rows.
    saveButton->setEnabled(false);
    cancelButton = new QPushButton("Cancel", this);
    closeButton = new QPushButton("Close", this);
    closeButton->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveButton);
    buttons->addStretch();
    buttons->addWidget(cancelButton);
    buttons->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addWidget(progress);
    layout->addWidget(summaryLine);
    layout->addWidget(logLine);
    layout->addLayout(buttons);
    resize(760, 360);

    connect(saveButton, &QPushButton::clicked, this, &CBatchDlg::OnSaveReport);
    connect(cancelButton, &QPushButton::clicked, this, &CBatchDlg::OnCancel);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    // The signal carries a row and the slot takes none; Qt drops the argument, as the slot
    // refreshes the window's lines as a whole.
    connect(controller, &BatchController::RowChanged, this, &CBatchDlg::OnRowChanged);
    connect(controller, &BatchController::Finished, this, &CBatchDlg::OnFinished);
    connect(controller, &BatchController::LogFailed, this, [this](const std::string& text) {
        logLine->setText(QString::fromStdString(text));
        logLine->show();
    });
    OnRowChanged();
    // A run that is done from the start has no row left to end, so Start would not lead to
    // Finished; the final state is set directly instead.
    if (controller->Run().IsDone()) {
        OnFinished();
    } else {
        controller->Start();
    }
}

CBatchDlg::~CBatchDlg() = default;

void CBatchDlg::OnRowChanged() {
    const BatchRun& run = controller->Run();
    // The state word grows as a row goes on, from "waiting" to "invalid password": its column follows.
    table->resizeColumnToContents(BatchColumnIndex(BatchColumn::Outcome));
    progress->setValue(static_cast<int>(run.EndedCount()));
    // The last row's RowChanged comes just before Finished. From then on the summary line belongs
    // to OnFinished, so it is not overwritten here.
    if (run.IsDone()) {
        return;
    }
    std::string text;
    // Between two rows none is under way and the line is empty for a moment. After a cancel, the
    // module still being configured is named with "Cancelling after".
    if (const std::optional<std::size_t> sending = run.UnderWay()) {
        text = (run.IsCancelled() ? "Cancelling after " : "Configuring ") +
               FormatMacText(run.Rows()[*sending].planned.mac) + "...";
    }
    summaryLine->setText(QString::fromStdString(text));
}

void CBatchDlg::OnFinished() {
    progress->setValue(progress->maximum());
    summaryLine->setText(QString::fromStdString(BatchSummaryText(controller->Run())));
    cancelButton->setEnabled(false);
    saveButton->setEnabled(true);
    closeButton->setEnabled(true);
    // Enter now closes the window, and the focus leaves the Cancel button that was just disabled.
    closeButton->setDefault(true);
    closeButton->setFocus();
}

void CBatchDlg::OnCancel() {
    // Disabled first, so a second click has no effect while the module under way comes to its end.
    cancelButton->setEnabled(false);
    controller->Cancel();
    // Changes the line to "Cancelling after" without waiting for a signal from the row. If the
    // cancel already finished the run, this call returns before it touches the summary.
    OnRowChanged();
}

// Escape arrives here. The base class would hide the dialog, so while the batch runs the request
// becomes a cancel, and a second one closes the window once the run is done.
void CBatchDlg::reject() {
    if (IsRunning()) {
        OnCancel();
        return;
    }
    QDialog::reject();
}

void CBatchDlg::closeEvent(QCloseEvent* event) {
    if (IsRunning()) {
        OnCancel();
        // An ignored event keeps the window open, so the row under way can still show its outcome.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Nothing returned means the report was written. It takes the run as it stands; waiting for the
// end is up to the Save button, not to this method.
std::optional<std::string> CBatchDlg::SaveReportTo(const std::string& file) const {
    // The extension decides: "report.csv" gives CSV, while "report.txt" returns the reason below
    // and no file is written.
    const std::optional<ListFileFormat> format = ListFileFormatOf(file);
    if (!format) {
        return "the file name ends in neither .csv nor .json";
    }
    return platform::SaveWholeFile(file, BatchReportText(controller->Run(), *format));
}

void CBatchDlg::OnSaveReport() {
    const std::optional<std::string> file = AskListFileName(*this, "Save report");
    // No name means there is nothing to save to, so the method ends without a message.
    if (!file) {
        return;
    }
    // A failure is told with the file's name and reason. The window stays as it is, so the user
    // can try again under another name.
    if (const std::optional<std::string> error = SaveReportTo(*file)) {
        QMessageBox::warning(
            this, "Save report",
            QString::fromStdString("The report could not be saved to " + *file + ": " + *error));
    }
}
