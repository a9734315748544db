/*
 * Runs the main window and ties the module list, the engine session, the configure controller and
 * the batch view together. The constructor builds the widgets and makes most of the connections;
 * DoModal then sets the window up in OnInitDialog, runs an event loop until the window is
 * accepted, keeps the window settings and stops the engine. The session is given the list to work
 * on, and signals from both lead to UpdateStatusLine. The program mode, exit caption and watch
 * period have to be set before DoModal, since OnInitDialog reads them.
 */
#include "app/main/prober_dlg.h"

#include "app/assign/assign_dlg.h"
#include "app/batch/batch_dlg.h"
#include "app/main/configure_controller.h"
#include "app/main/filter_keys.h"
#include "app/main/list_actions.h"
#include "app/main/minimum_size.h"
#include "app/main/status_text.h"
#include "app/main/window_settings.h"
#include "app/session/engine_session.h"

#include "app/changes/changes_dlg.h"
#include "app/resources/app_icon.h"
#include "app/resources/control_ids.h"
#include "app/resources/dialog_templates.h"
#include "app/resources/pixel_rect_qt.h"
#include "app/resources/string_table.h"
#include "app/resources/template_builder.h"
#include "app/version/about_dlg.h"

#include "app/modules/vorn_list_ctrl.h"
#include "app/plan/plan_open.h"
#include "core/binding/engine_binding.h"
#include "core/changes/change_log_path.h"
#include "core/modules/column_table.h"
#include "platform/station_interfaces.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <span>
#include <vector>

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

CProberDlg::CProberDlg(std::optional<std::filesystem::path> engineFile,
                       std::chrono::milliseconds scanQuietTime)
    // A window of its own for the window manager, with minimise and maximise boxes: no dialog, which
    // would be shown as one, with no taskbar entry of its own under some desktops.
    : QDialog(nullptr, Qt::Window), messageBoxes(this), appIcon(AppIcon()) {
    const TemplateControls controls =
        BuildTemplate(*this, MainWindowTemplate(), [](const ControlTemplate& control, QWidget& parent) {
            return control.id == kModuleListId ? new CVornListCtrl(&parent) : nullptr;
        });
    moduleList = controls.Find<CVornListCtrl>(kModuleListId);
    scanButton = controls.Find<QPushButton>(kScanButtonId);
    keepScanning = controls.Find<QCheckBox>(kKeepScanningId);
    exitButton = controls.Find<QPushButton>(kOkId);
    filterBox = controls.Find<QLineEdit>(kFilterBoxId);
    statusLine = controls.Find<QLabel>(kStatusLineId);
    filterBox->setPlaceholderText("Filter");
    filterBox->setClearButtonEnabled(true);
    statusLine->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // What it says can be selected and copied, into a report say.
    statusLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    session = std::make_unique<EngineSession>(std::move(engineFile), *moduleList, scanQuietTime);
    // The controller is built on the session and the list, so both have to exist by now.
    configure =
        std::make_unique<ConfigureController>(*session, *moduleList, messageBoxes, changeLog,
                                              [this](const std::string& text) { ShowStatusMessage(text); });
    connect(session.get(), &EngineSession::ScanStateChanged, this, &CProberDlg::UpdateStatusLine);
    connect(session.get(), &EngineSession::Warning, this, &CProberDlg::ShowWarning);
    connect(scanButton, &QPushButton::clicked, this, &CProberDlg::OnScan);
    connect(exitButton, &QPushButton::clicked, this, &CProberDlg::OnExit);
    connect(new QShortcut(Qt::Key_F5, this), &QShortcut::activated, this, &CProberDlg::OnScan);
    connect(new QShortcut(Qt::Key_F6, this), &QShortcut::activated, keepScanning, &QCheckBox::toggle);
    // Clearing the box from code, as reject does, emits textChanged too, so the list follows
    // without a call of its own.
    connect(filterBox, &QLineEdit::textChanged, this,
            [this](const QString& text) { moduleList->SetFilter(text.toStdString()); });
    connect(moduleList, &CVornListCtrl::ContentsChanged, this, &CProberDlg::UpdateStatusLine);
    connect(moduleList, &CVornListCtrl::SelectionChanged, this, &CProberDlg::UpdateStatusLine);
    new CFilterKeys(*filterBox, *moduleList, [this] { OpenSelectedRow(); });
}

// DoModal calls OnDestroy as well, so after a run the teardown happens twice and has to stay
// repeatable. The call here covers a window that is destroyed without having been run.
CProberDlg::~CProberDlg() {
    OnDestroy();
}

// A failed OnInitDialog leaves the result at Cancel and skips the settings, as the window was
// never shown. OnDestroy comes before the return, so the engine is stopped by the time the caller
// reads the selection.
ModalResult CProberDlg::DoModal() {
    ModalResult result = ModalResult::Cancel;
    if (OnInitDialog()) {
        result = RunUntilDone() == QDialog::Accepted ? ModalResult::Ok : ModalResult::Cancel;
        KeepWindowSettings(*this, *moduleList);
    }
    OnDestroy();
    return result;
}

int CProberDlg::RunUntilDone() {
    // exec() would make the window application-modal, which the window manager shows as a modal
    // dialog; the run is the same loop, ended by the window's own result.
    QEventLoop loop;
    // finished passes its result code to exit, and exec returns that code, which DoModal compares
    // with Accepted.
    connect(this, &QDialog::finished, &loop, &QEventLoop::exit);
    show();
    return loop.exec(QEventLoop::DialogExec);
}

// The message is kept and handed to each later update of the line, until OnScan clears it.
void CProberDlg::ShowStatusMessage(const std::string& message) {
    statusMessage = message;
    UpdateStatusLine();
}

QString CProberDlg::StatusText() const {
    return statusLine->text();
}

// The steps depend on each other: the engine is bound before anything uses it, the picker's line
// is added before the layout is recorded, and the columns exist before the settings are restored.
// The session starts last, when the list is ready for answers. Returning false makes DoModal end
// without showing the window.
bool CProberDlg::OnInitDialog() {
    setWindowTitle(FromUtf8(LoadString(kWindowTitleString).value_or("")));
    const std::string aboutEntry = LoadString(kAboutEntryString).value_or("");
    if (!aboutEntry.empty()) {
        // No system menu exists on X11 or Wayland: the entry sits in the window's context menu and on F1.
        auto* about = new QAction(FromUtf8(aboutEntry), this);
        about->setShortcut(Qt::Key_F1);
        connect(about, &QAction::triggered, this, &CProberDlg::OnAbout);
        addAction(about);
        setContextMenuPolicy(Qt::ActionsContextMenu);
        AddListActions(*this, *moduleList, *filterBox, about, messageBoxes,
                       {.configure = [this] { ConfigureSelection(); },
                        .assign = [this] { OnAssign(); },
                        .applyPlan = [this] { OnApplyPlan(); },
                        .changes = [this] { OnChanges(); }});
    }
    setWindowIcon(appIcon);
    exitButton->setText(exitCaption);
    selectedIp.clear();
    selectedMac.clear();
    changeLog = WindowChangeLog(UserChangeLogLocation());

    switch (session->Bind()) {
    case BindResult::Bound:
        break;
    case BindResult::WrongVersion:
        messageBoxes.Show(MessageIcon::Warning, kWarningCaption, kWrongVersionMessage);
        return false;
    case BindResult::LoadFailed:
        messageBoxes.Show(MessageIcon::Error, "Error", kLoadFailedMessage);
        return false;
    }

    if (programMode == ProgramMode::Picker) {
        // The caller takes one module.
        moduleList->setSelectionMode(QAbstractItemView::SingleSelection);
        // Has to come before the layout is recorded, so that the record holds the shifted filter
        // box and list as well as the line itself.
        AddPickerLine();
        moduleList->SetPickHandler([this] { OnExit(); });
    }
    // Until this record exists resizeEvent places nothing; from here on the controls follow each
    // resize, including one caused by restoring the window settings.
    LayoutControls(LayoutMode::Record);
    LayoutControls(LayoutMode::Apply);
    moduleList->setSelectionBehavior(QAbstractItemView::SelectRows);
    static_cast<void>(moduleList->SetColumns(ModuleListColumnLayout()));
    RestoreWindowSettings(*this, *moduleList);

    if (watchPeriod) {
        session->SetWatchPeriod(*watchPeriod);
        // OnKeepScanning is not connected yet, so ticking the box does not reach the session; the
        // call after it does that.
        keepScanning->setChecked(true);
        static_cast<void>(session->SetWatching(true));
    }
    // Connected once the window is set up: the start's own state is no toggle of the user's.
    connect(keepScanning, &QCheckBox::toggled, this, &CProberDlg::OnKeepScanning);
    if (const std::optional<std::string> warning = session->Start()) {
        // Over the window once it shows, which is when the run begins; the window keeps running so that
        // Scan tries again.
        QTimer::singleShot(0, this, [this, text = *warning] { ShowWarning(text); });
    }
    // Without this the first control in the tab order would have the focus when the window opens.
    scanButton->setFocus();
    return true;
}

void CProberDlg::OnDestroy() {
    // The batch watches the session's notices: it goes first.
    delete batchView;
    // The controller works through the session, so it stops while the session is still running.
    configure->Stop();
    session->Stop();
}

// Both OnAssign and OnApplyPlan end here. One batch runs at a time: while a batch view exists, a
// further request is dropped and its modules with it. The controller gives way before the view is
// created, so the two do not use the session side by side.
void CProberDlg::StartBatch(std::vector<PlannedModule> modules) {
    if (batchView) {
        return;
    }
    configure->YieldToBatch();
    batchView = new CBatchDlg(
        *session, [this](const MacAddress& mac) { return moduleList->Table().FindByMac(mac); }, changeLog,
        std::move(modules), this);
    batchView->setAttribute(Qt::WA_DeleteOnClose);
    // open returns at once and leaves the window's own event loop running; the view then deletes
    // itself when it is closed.
    batchView->open();
}

CBatchDlg* CProberDlg::BatchView() const {
    return batchView.data();
}

// QDialog calls this on Escape. The base version is not called, so outside picker mode the key
// just empties the filter box and the window stays open.
void CProberDlg::reject() {
    // A picker's caller waits for an answer: Escape gives it the empty one, as the close box does, once
    // no filter is left to empty (so that emptying it never ends the window).
    if (programMode == ProgramMode::Picker && filterBox->text().isEmpty()) {
        close();
        return;
    }
    filterBox->clear();
}

// QDialog's own handler would call reject, which here clears the filter or calls close again, so
// it is replaced. Accepting makes DoModal return Ok. The selection texts are not filled in on this
// path: they stay empty as OnInitDialog left them, which is the empty answer a picker's caller
// gets.
void CProberDlg::closeEvent(QCloseEvent* event) {
    accept();
    event->accept();
}

void CProberDlg::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the numeric keypad arrives with KeypadModifier set; masking it out lets that key
    // count as a plain Enter.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // Enter on a selected row acts on that row; without one it presses the default button, Scan.
    if (enter && modifiers == Qt::NoModifier && moduleList->Selection().FirstRow()) {
        OpenSelectedRow();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The common end of Enter in the window and of the callback given to the filter keys, so both
// follow the program mode in the same way.
void CProberDlg::OpenSelectedRow() {
    if (programMode == ProgramMode::Picker) {
        OnExit();
    } else {
        ConfigureSelection();
    }
}

// The limit is more than one row, so an empty selection goes the same way as a single row, to
// ConfigureSelected.
void CProberDlg::ConfigureSelection() {
    // Several modules get their addresses together; one opens its own configuration.
    if (moduleList->Selection().Rows().size() > 1) {
        OnAssign();
    } else {
        static_cast<void>(moduleList->ConfigureSelected());
    }
}

// The selected records and the whole table are copied into the dialog before exec, because answers
// go on arriving while it is open and can change the table that the span points into. Nothing is
// sent from here: an accepted dialog yields the plan, and StartBatch carries it out.
void CProberDlg::OnAssign() {
    std::vector<VORN_ModuleScanResponseType> modules = moduleList->Selection().Records();
    if (modules.empty()) {
        return;
    }
    const std::span<const VORN_ModuleScanResponseType> listed = moduleList->Table().Records();
    CAssignDlg assign(std::move(modules), {listed.begin(), listed.end()}, platform::ReadStationInterfaces(),
                      this);
    if (assign.exec() != QDialog::Accepted) {
        return;
    }
    StartBatch(assign.Planned());
}

void CProberDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Resizes before OnInitDialog has recorded the layout leave the controls where the template
    // put them.
    if (layoutRecord) {
        LayoutControls(LayoutMode::Apply);
    }
    UpdateMinimumSize();
}

// The window manager adds the frame when the window is shown, so the minimum is worked out again
// here; before that the frame's extra size can still read as 0.
void CProberDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    UpdateMinimumSize();
}

void CProberDlg::OnScan() {
    // Drops the message of an earlier action, so that it does not stand beside the new scan's
    // state. The label itself changes at the next UpdateStatusLine.
    statusMessage.clear();
    if (const std::optional<std::string> warning = session->Scan()) {
        ShowWarning(*warning);
    }
}

void CProberDlg::OnKeepScanning(bool on) {
    if (const std::optional<std::string> warning = session->SetWatching(on)) {
        ShowWarning(*warning);
    }
    UpdateStatusLine();
}

// Reached from the exit button, from the picker's pick handler and from Enter in picker mode. It
// copies the first selected row's texts, cut to kSelectionTextLength, before accept ends the loop,
// because InitInstance reads them after the run. Without a selection both are emptied, so no
// earlier choice is passed on.
void CProberDlg::OnExit() {
    if (const std::optional<int> row = moduleList->Selection().FirstRow()) {
        selectedIp = moduleList->RowText(*row, kIpColumn).substr(0, kSelectionTextLength);
        selectedMac = moduleList->RowText(*row, kMacColumn).substr(0, kSelectionTextLength);
    } else {
        selectedIp.clear();
        selectedMac.clear();
    }
    accept();
}

void CProberDlg::ShowWarning(const std::string& text) {
    messageBoxes.Show(MessageIcon::Warning, kWarningCaption, text);
}

void CProberDlg::OnChanges() {
    CChangesDlg changes(this, UserChangeLogLocation());
    changes.exec();
}

void CProberDlg::OnAbout() {
    CAboutDlg about(this);
    about.exec();
}

// Record measures where the controls are now, Apply moves them to fit the present client size.
// Apply without a record moves nothing.
void CProberDlg::LayoutControls(LayoutMode mode) {
    const ClientSize client{width(), height()};
    if (mode == LayoutMode::Record) {
        layoutRecord = RecordLayout(client, ControlPlacesNow());
    } else if (layoutRecord) {
        PlaceControls(ApplyLayout(*layoutRecord, client));
    }
    update();
}

ControlPlaces CProberDlg::ControlPlacesNow() const {
    return {
        .list = ToPixelRect(moduleList->geometry()),
        .scan = ToPixelRect(scanButton->geometry()),
        .exit = ToPixelRect(exitButton->geometry()),
        .filter = ToPixelRect(filterBox->geometry()),
        .status = ToPixelRect(statusLine->geometry()),
        .pickerLine =
            pickerLine != nullptr ? std::optional(ToPixelRect(pickerLine->geometry())) : std::nullopt,
        .keepScanning = ToPixelRect(keepScanning->geometry()),
    };
}

void CProberDlg::PlaceControls(const ControlPlaces& places) {
    moduleList->setGeometry(ToQRect(places.list));
    scanButton->setGeometry(ToQRect(places.scan));
    exitButton->setGeometry(ToQRect(places.exit));
    filterBox->setGeometry(ToQRect(places.filter));
    statusLine->setGeometry(ToQRect(places.status));
    keepScanning->setGeometry(ToQRect(places.keepScanning));
    // Both have to be there: the label exists in picker mode alone, and the places hold a line
    // just when the layout was recorded with one.
    if (pickerLine != nullptr && places.pickerLine) {
        pickerLine->setGeometry(ToQRect(*places.pickerLine));
    }
}

void CProberDlg::AddPickerLine() {
    pickerLine = new QLabel(FromUtf8(std::string(kPickerLineText)), this);
    // Plain text keeps QLabel from guessing at markup in the text.
    pickerLine->setTextFormat(Qt::PlainText);
    // The new label has no useful geometry yet, but ControlPlacesNow already includes it;
    // WithPickerLine overwrites that entry with the filter box's old place.
    PlaceControls(WithPickerLine(ControlPlacesNow()));
}

// Qt's minimum size leaves the frame out, so the frame is measured as the difference between the
// outer and the inner geometry. With a frame adding 2 by 30 pixels, the minimum of 194 by 130
// becomes a client area of 192 by 100.
void CProberDlg::UpdateMinimumSize() {
    const QSize frameExtra = frameGeometry().size() - geometry().size();
    setMinimumSize(MinimumClientWidth(frameExtra.width()), MinimumClientHeight(frameExtra.height()));
}

void CProberDlg::OnApplyPlan() {
    std::optional<std::vector<PlannedModule>> modules =
        ReviewPlanFile(*this, moduleList->Table().Records(), messageBoxes);
    // No value means there is no plan to carry out, and the window stays as it was.
    if (modules) {
        StartBatch(std::move(*modules));
    }
}

// Builds the whole line anew from the session, the list and the kept message, so callers just call
// it after a change and need not say what changed. During an ordinary scan the counts keep their
// defaults, which spares a pass over the list for each answer.
void CProberDlg::UpdateStatusLine() {
    // A scan in place leaves the rows listed, and so the counts.
    ListSummary summary{.scanning = session->IsScanning() && !session->IsScanInPlace(),
                        .stationNote = session->StationNote()};
    // While answers arrive the line says "Scanning..." alone: no need to count per answer.
    if (!summary.scanning) {
        summary.modules = moduleList->RowCount();
        summary.withWarnings = moduleList->WarningRowCount();
        summary.notAnswering = moduleList->NotAnsweringCount();
        summary.shown = moduleList->ShownRowCount();
        const ListSelection selection = moduleList->Selection();
        summary.selectedWarnings = selection.Warnings();
        if (!summary.selectedWarnings.empty()) {
            // The dereference relies on warnings being there only when the selection has a current
            // row.
            summary.selectedIp = moduleList->RowText(*selection.CurrentRow(), kIpColumn);
        }
    }
    // The leading colons are needed: inside the class, StatusText alone would name the member that
    // reads the label.
    statusLine->setText(FromUtf8(::StatusText(summary, statusMessage)));
}
