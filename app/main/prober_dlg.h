#pragma once

// CProberDlg is the program's main window and the driver of the whole system: while it runs it binds
// and starts the engine, scans, turns the engine's notifications into changes of the module list and
// warns when the module configured last refused its password. Exit keeps the selected row's IP and MAC
// texts; a close request ends it without them; Escape does nothing. When its modal run ends it stops
// the engine and releases the library, in that order, after which no notification can arrive. The
// object outlives its run so that the selection can be read. GUI thread only; one per process, since
// the engine's notification function has one target.
//
// Around the list: a filter box above it (Ctrl+F, Escape empties it), a status line below it that says
// "Scanning..." until the answers have stopped for a second and then what the list holds, Enter on a
// selected row that configures it (picks it, as OK does, in picker mode) and scans without one, F2
// that configures it, Ctrl+C that copies it, Ctrl+S and the list's context menu that save the whole
// list to a file. Its size and the list's columns and order are kept between runs.
#include "app/main/command_line.h"
#include "app/main/layout_controls.h"
#include "app/main/modal_result.h"
#include "core/notifications/notification_backlog.h"
#include "core/notifications/notification_dispatch.h"

#include "app/resources/widget_message_boxes.h"
#include "core/binding/engine_library.h"

#include "core/configure/config_dialog_data.h"
#include "core/configure/configure_watch.h"

#include <QDialog>
#include <QIcon>
#include <QString>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class CVornListCtrl;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// Longest selection text kept, as the list's cell buffer allows.
inline constexpr std::size_t kSelectionTextLength = 17;

class CProberDlg : public QDialog, private ModuleListSink {
    Q_OBJECT

public:
    // engineFile: the engine library to check and load, or nothing when none was found.
    explicit CProberDlg(std::optional<std::filesystem::path> engineFile);
    ~CProberDlg() override;

    void SetExitCaption(const QString& caption) { exitCaption = caption; }
    // In picker mode Enter on a selected row picks it.
    void SetProgramMode(ProgramMode mode) { programMode = mode; }

    // Runs the window: Ok after Exit or a close request, Cancel when the engine could not be bound.
    [[nodiscard]] ModalResult DoModal();

    [[nodiscard]] const std::string& SelectedIp() const { return selectedIp; }
    [[nodiscard]] const std::string& SelectedMac() const { return selectedMac; }

    [[nodiscard]] CVornListCtrl& ModuleList() const { return *moduleList; }

    // A message of the program's own about what it did, such as the outcome of a configuration: the
    // status line shows it after the list's summary until the user presses Scan.
    void ShowStatusMessage(const std::string& message);
    [[nodiscard]] QString StatusText() const;

public slots:
    // The cancel command (Escape) empties the filter box and closes nothing.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void customEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // False when the engine could not be bound; the window then does not run.
    bool OnInitDialog();
    void OnDestroy();
    void OnScan();
    void OnExit();
    void OnEngineNotify(std::int32_t code);
    void ScheduleNotificationSlice();
    void OnNotificationSlice();
    void ShowWarning(const std::string& text);
    void OnAbout();
    // edits: those of the try before, whose password the module refused.
    void OnConfigureModule(const VORN_ModuleScanResponseType& record, const std::string& caption,
                           const KeptEdits* edits = nullptr);
    void OnConfigureAgain();
    void ArmWatchTimer();
    void OnWatchTimer();
    void ReportWatchOutcome(const WatchOutcome& outcome);
    void SelectModule(const MacAddress& mac);
    void LayoutControls(LayoutMode mode);
    void UpdateMinimumSize();
    void AddListActions(QAction* about);
    void OnCopy();
    void OnSaveList();
    void UpdateStatusLine();
    void RestoreSettings();
    void KeepSettings();

    void AddModule(const VORN_ModuleScanResponseType& record) override;
    void ClearModules() override;
    std::size_t DropWaitingAnswers() override;

    std::string selectedIp;
    std::string selectedMac;
    QString exitCaption;
    WidgetMessageBoxes messageBoxes;     // over this window
    CVornListCtrl* moduleList = nullptr; // child of this window
    QIcon appIcon;
    QPushButton* exitButton = nullptr;
    QPushButton* scanButton = nullptr;
    QLineEdit* filterBox = nullptr;
    QLabel* statusLine = nullptr;
    ProgramMode programMode = ProgramMode::Normal;
    // Runs out a second after the last answer of a scan: the scan is then taken as complete.
    QTimer* scanQuiet = nullptr;
    bool scanning = false;
    std::string statusMessage;
    std::optional<std::filesystem::path> engineFile;
    EngineLibrary engine;
    std::optional<LayoutRecord> layoutRecord;
    NotificationBacklog notificationBacklog;
    NotificationDispatch notificationDispatch;
    // The configure request sent last: its read-back, and what the dialog opens with again when the
    // module refuses the password.
    ConfigureWatch configureWatch;
    QTimer* watchTimer = nullptr; // child of this window
    VORN_ModuleScanResponseType configuredRecord{};
    std::string configuredCaption;
    std::unique_ptr<KeptEdits> configuredEdits;
};
