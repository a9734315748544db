#pragma once

// CBatchDlg is the batch view, "Configure modules": a table of every planned module with its current
// values, its planned change and its state as it happens, a progress bar, a line under way and at the
// end "N of M confirmed" (a Tab stop, selected and copied as a label's text is), and a line that tells
// once that the change log could not be written. The controller (batch_controller.h) configures the
// modules; Cancel (also Escape and the close box while it runs) stops after the module under way. Once
// every row has ended, "Save report..." writes the report as vornctl apply does, CSV or JSON by the
// file's extension (a name with neither takes the kind chosen in the file dialog), and Close, which
// then has the keyboard, closes. GUI thread.
#include "app/batch/batch_controller.h"

#include <QDialog>

#include <string>
#include <vector>

class BatchTableModel;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;

inline constexpr const char* kBatchTitle = "Configure modules";

class CBatchDlg : public QDialog {
    Q_OBJECT

public:
    // The session and the window's change log outlive the view; the batch starts from the event loop
    // once the view is constructed.
    CBatchDlg(EngineSession& session, BatchController::FindListed findListed, WindowChangeLog& changeLog,
              std::vector<PlannedModule> modules, QWidget* parent);
    ~CBatchDlg() override;

    [[nodiscard]] const BatchController& Controller() const { return *controller; }
    [[nodiscard]] bool IsRunning() const { return !controller->Run().IsDone(); }

    // Writes the report to the file; the reason in words when it could not be written.
    [[nodiscard]] std::optional<std::string> SaveReportTo(const std::string& file) const;

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void OnRowChanged();
    void OnFinished();
    void OnSaveReport();
    void OnCancel();

    BatchController* controller = nullptr; // child of this window
    BatchTableModel* model = nullptr;
    QTableView* table = nullptr;
    QProgressBar* progress = nullptr;
    QLabel* summaryLine = nullptr;
    QLabel* logLine = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* closeButton = nullptr;
};
