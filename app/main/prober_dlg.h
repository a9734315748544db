#pragma once

// CProberDlg is the program's main window: it runs the engine session and the configure controller
// for the time of its modal run and shows what they bring. The window manager sees a normal top-level
// window, not a modal dialog: the run is a loop of its own until the window is done. Exit keeps the
// selected row's IP and MAC texts; a close request ends it without them; Escape only empties the
// filter box (in picker mode, once that is empty, it is the close request). When its modal run ends it stops
// the configure controller and then the engine session (engine_session.h), after which no
// notification can arrive. The object outlives its run so that the selection can be read. GUI thread
// only; one per process, since the engine's notification function has one target.
//
// Around the list: a filter box above it (Ctrl+F, Escape empties it), a status line below it that says
// "Scanning..." until the answers have stopped for a second and then what the list holds, followed by
// the latest configure attempt's state (configure_controller.h), and the current selected row's warnings
// before that; Enter on a selected row that configures it (picks it, as OK does, in picker mode, as a
// double-click does there too) and scans without one, F2 that configures it; with several rows
// selected (not in picker mode, where one row is picked) Enter and F2 open "Assign addresses" for
// them, as Ctrl+I does for one or more; Ctrl+C that copies the selected rows, Ctrl+S and the list's
// context menu that save the whole list to a file, Ctrl+O and the context menu's "Apply plan..." that
// review a plan file against the list, the context menu's "Changes..." that shows the change log
// (changes_dlg.h), F5 that scans as Scan does. "Keep scanning" (F6 toggles it) has
// the session watch the segment (engine_session.h): the list is updated in place every watch period,
// and the status line counts the modules not answering. In the filter box, Down and Tab go into the
// list at its first shown row, and Enter, while the filter shows one row only, acts on that row as
// Enter on it does (filter_keys.h). Its place and size and the list's columns and order are kept between
// runs. What the engine does and what a configuration does are the session's and the controller's; the window
// lays out, shows and keeps.
#include "app/main/command_line.h"
#include "app/main/layout_controls.h"
#include "app/main/modal_result.h"
#include "app/session/engine_session.h"

#include "app/resources/widget_message_boxes.h"
#include "core/changes/window_change_log.h"
#include "core/plan/planned_module.h"

#include <QDialog>
#include <QIcon>
#include <QPointer>
#include <QString>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CBatchDlg;
class CVornListCtrl;
class ConfigureController;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What the window says above the list in picker mode.
inline constexpr std::string_view kPickerLineText =
    "Choose a module for the program that called Lanset, then OK";

// Longest selection text kept, as the list's cell buffer allows.
inline constexpr std::size_t kSelectionTextLength = 17;

class CProberDlg : public QDialog {
    Q_OBJECT

public:
    // engineFile: the engine library to check and load, or nothing when none was found.
    explicit CProberDlg(std::optional<std::filesystem::path> engineFile,
                        std::chrono::milliseconds scanQuietTime = kScanQuietTime);
    ~CProberDlg() override;

    void SetExitCaption(const QString& caption) { exitCaption = caption; }
    // In picker mode a line above the list says so, Enter on a selected row and a double-click on a
    // row pick it and Escape (with
    // no filter left to empty) ends the window as its close box does.
    void SetProgramMode(ProgramMode mode) { programMode = mode; }
    // The window opens with "Keep scanning" on, a scan every period for the whole run.
    void WatchFromStart(std::chrono::milliseconds period) { watchPeriod = period; }

    // Runs the window: Ok after Exit or a close request, Cancel when the engine could not be bound.
    [[nodiscard]] ModalResult DoModal();

    [[nodiscard]] const std::string& SelectedIp() const { return selectedIp; }
    [[nodiscard]] const std::string& SelectedMac() const { return selectedMac; }

    [[nodiscard]] CVornListCtrl& ModuleList() const { return *moduleList; }

    // Opens the batch view over the window with these modules (batch_dlg.h) and starts configuring them
    // at once, each with its record as the list holds it when its turn comes. The configuration dialog
    // gives up what it kept for another try: a refused password is the batch's now.
    void StartBatch(std::vector<PlannedModule> modules);
    // The batch view while it is open; null otherwise.
    [[nodiscard]] CBatchDlg* BatchView() const;

    // A message of the program's own about what it did, such as the state of the latest
    // configuration: the status line shows it after the list's summary until the user presses Scan.
    void ShowStatusMessage(const std::string& message);
    [[nodiscard]] QString StatusText() const;

public slots:
    // The cancel command (Escape) empties the filter box; in picker mode, with the filter box empty, it
    // is the close request.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // False when the engine could not be bound; the window then does not run.
    bool OnInitDialog();
    // Shows the window and runs until it is done; its result.
    int RunUntilDone();
    void OnDestroy();
    void OnScan();
    void OnKeepScanning(bool on);
    void OnExit();
    // Configures the selected rows, or in picker mode picks the selected one.
    void OpenSelectedRow();
    // One selected row opens its configuration dialog, several "Assign addresses".
    void ConfigureSelection();
    void OnAssign();
    void ShowWarning(const std::string& text);
    void OnAbout();
    void OnChanges();
    void LayoutControls(LayoutMode mode);
    [[nodiscard]] ControlPlaces ControlPlacesNow() const;
    void PlaceControls(const ControlPlaces& places);
    void AddPickerLine();
    void UpdateMinimumSize();
    // "Apply plan..." (Ctrl+O): a plan file reviewed against the list (app/plan/plan_open.h).
    void OnApplyPlan();
    void UpdateStatusLine();

    std::string selectedIp;
    std::string selectedMac;
    QString exitCaption;
    WidgetMessageBoxes messageBoxes;     // over this window
    CVornListCtrl* moduleList = nullptr; // child of this window
    QIcon appIcon;
    QPushButton* exitButton = nullptr;
    QPushButton* scanButton = nullptr;
    QCheckBox* keepScanning = nullptr;
    // Given on the command line: watching from the start, at this period.
    std::optional<std::chrono::milliseconds> watchPeriod;
    QLineEdit* filterBox = nullptr;
    QLabel* statusLine = nullptr;
    QLabel* pickerLine = nullptr; // in picker mode only
    ProgramMode programMode = ProgramMode::Normal;
    std::string statusMessage;
    std::optional<LayoutRecord> layoutRecord;
    // Where the run's configure attempts go; its place is read as the run begins.
    WindowChangeLog changeLog{UserChangeLogLocation()};
    // Both over the list, which outlives them: they go before the window's children.
    std::unique_ptr<EngineSession> session;
    std::unique_ptr<ConfigureController> configure;
    QPointer<CBatchDlg> batchView; // child of this window, deleted when it closes
};
