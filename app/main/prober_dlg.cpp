#include "app/main/prober_dlg.h"

#include "app/main/minimum_size.h"
#include "app/main/status_text.h"
#include "app/main/window_settings.h"

#include "app/binding/engine_callback.h"
#include "core/binding/engine_binding.h"

#include "app/configure/configure_module.h"
#include "app/resources/app_icon.h"
#include "app/resources/control_ids.h"
#include "app/resources/dialog_templates.h"
#include "app/resources/string_table.h"
#include "app/resources/template_builder.h"
#include "app/resources/widget_message_boxes.h"
#include "app/version/about_dlg.h"

#include "app/configure/module_box_caption.h"
#include "app/modules/vorn_list_ctrl.h"
#include "core/modules/column_table.h"
#include "core/modules/list_export.h"
#include "core/modules/mac_text.h"

#include "platform/station_interfaces.h"
#include "platform/whole_file.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <iostream>

namespace {

// How long the answers must have stopped before a scan counts as complete: every module answers a scan
// within milliseconds, so a second of silence means no further answer is coming.
constexpr auto kScanQuietTime = std::chrono::seconds(1);

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect ToQRect(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

PixelRect ToPixelRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

} // namespace

CProberDlg::CProberDlg(std::optional<std::filesystem::path> engineFile)
    : QDialog(nullptr), messageBoxes(this), appIcon(AppIcon()), engineFile(std::move(engineFile)) {
    const TemplateControls controls =
        BuildTemplate(*this, MainWindowTemplate(), [](const ControlTemplate& control, QWidget& parent) {
            return control.id == kModuleListId ? new CVornListCtrl(&parent) : nullptr;
        });
    moduleList = controls.Find<CVornListCtrl>(kModuleListId);
    scanButton = controls.Find<QPushButton>(kScanButtonId);
    exitButton = controls.Find<QPushButton>(kOkId);
    filterBox = controls.Find<QLineEdit>(kFilterBoxId);
    statusLine = controls.Find<QLabel>(kStatusLineId);
    filterBox->setPlaceholderText("Filter");
    filterBox->setClearButtonEnabled(true);
    statusLine->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // What it says can be selected and copied, into a report say.
    statusLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    scanQuiet = new QTimer(this);
    scanQuiet->setSingleShot(true);
    scanQuiet->setInterval(kScanQuietTime);
    connect(scanQuiet, &QTimer::timeout, this, [this] {
        scanning = false;
        UpdateStatusLine();
    });
    connect(scanButton, &QPushButton::clicked, this, &CProberDlg::OnScan);
    connect(exitButton, &QPushButton::clicked, this, &CProberDlg::OnExit);
    connect(filterBox, &QLineEdit::textChanged, this,
            [this](const QString& text) { moduleList->SetFilter(text.toStdString()); });
    connect(moduleList, &CVornListCtrl::ContentsChanged, this, &CProberDlg::UpdateStatusLine);
    moduleList->SetConfigureHandler(
        [this](const VORN_ModuleScanResponseType& record, const std::string& caption) {
            OnConfigureModule(record, caption);
        });
    watchTimer = new QTimer(this);
    watchTimer->setSingleShot(true);
    connect(watchTimer, &QTimer::timeout, this, &CProberDlg::OnWatchTimer);
}

CProberDlg::~CProberDlg() {
    OnDestroy();
}

ModalResult CProberDlg::DoModal() {
    ModalResult result = ModalResult::Cancel;
    if (OnInitDialog()) {
        result = exec() == QDialog::Accepted ? ModalResult::Ok : ModalResult::Cancel;
        KeepSettings();
    }
    OnDestroy();
    return result;
}

void CProberDlg::ShowStatusMessage(const std::string& message) {
    statusMessage = message;
    UpdateStatusLine();
}

QString CProberDlg::StatusText() const {
    return statusLine->text();
}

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
        AddListActions(about);
    }
    setWindowIcon(appIcon);
    exitButton->setText(exitCaption);
    selectedIp.clear();
    selectedMac.clear();

    switch (BindEngine(engineFile, engine)) {
    case BindResult::Bound:
        break;
    case BindResult::WrongVersion:
        messageBoxes.Show(MessageIcon::Warning, "Warning", kWrongVersionMessage);
        return false;
    case BindResult::LoadFailed:
        messageBoxes.Show(MessageIcon::Error, "Error", kLoadFailedMessage);
        return false;
    }

    LayoutControls(LayoutMode::Record);
    LayoutControls(LayoutMode::Apply);
    moduleList->setSelectionBehavior(QAbstractItemView::SelectRows);
    static_cast<void>(moduleList->SetColumns(ModuleListColumnLayout()));
    RestoreSettings();

    const EngineEntryPoints& entry = engine.EntryPoints();
    SetNotifyTarget(this);
    entry.registerCallBack(&EngineCallback);
    entry.start();
    if (const std::optional<std::string> warning = StartScan(entry, *this)) {
        // Over the window once it shows, which is when the run begins; the window keeps running so that
        // Scan tries again.
        QTimer::singleShot(0, this, [this, text = *warning] { ShowWarning(text); });
    }
    scanButton->setFocus();
    return true;
}

void CProberDlg::OnDestroy() {
    watchTimer->stop();
    configuredEdits.reset();
    if (NotifyTarget() == this) {
        SetNotifyTarget(nullptr);
    }
    moduleList->ClearModules();
    if (engine.IsBound()) {
        engine.EntryPoints().stop();
    }
    engine.FreeEngineLibrary();
    // The engine's thread has ended: what it posted before is dropped with the run.
    QCoreApplication::removePostedEvents(this, EngineNotifyEvent::EventType());
    notificationBacklog.Clear();
}

void CProberDlg::reject() {
    filterBox->clear();
}

void CProberDlg::closeEvent(QCloseEvent* event) {
    accept();
    event->accept();
}

void CProberDlg::customEvent(QEvent* event) {
    if (event->type() == EngineNotifyEvent::EventType()) {
        if (notificationBacklog.Add(TakeNotifications())) {
            ScheduleNotificationSlice();
        }
        return;
    }
    QDialog::customEvent(event);
}

void CProberDlg::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // Enter on a selected row acts on that row; without one it presses the default button, Scan.
    if (enter && modifiers == Qt::NoModifier && moduleList->FirstSelectedRow()) {
        if (programMode == ProgramMode::Picker) {
            OnExit();
        } else {
            static_cast<void>(moduleList->ConfigureSelected());
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

void CProberDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (layoutRecord) {
        LayoutControls(LayoutMode::Apply);
    }
    UpdateMinimumSize();
}

void CProberDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    UpdateMinimumSize();
}

void CProberDlg::OnScan() {
    statusMessage.clear();
    if (!engine.IsBound()) {
        return;
    }
    if (const std::optional<std::string> warning = StartScan(engine.EntryPoints(), *this)) {
        ShowWarning(*warning);
    }
}

void CProberDlg::OnExit() {
    if (const std::optional<int> row = moduleList->FirstSelectedRow()) {
        selectedIp = moduleList->RowText(*row, kIpColumn).substr(0, kSelectionTextLength);
        selectedMac = moduleList->RowText(*row, kMacColumn).substr(0, kSelectionTextLength);
    } else {
        selectedIp.clear();
        selectedMac.clear();
    }
    accept();
}

void CProberDlg::OnEngineNotify(std::int32_t code) {
    if (!engine.IsBound()) {
        return;
    }
    const std::optional<std::string> warning =
        notificationDispatch.Dispatch(code, engine.EntryPoints(), *this);
    if (code == VORN_NOTIFY_RECONFIGURED) {
        configureWatch.OnReconfigured(ConfigureWatch::Clock::now());
        ArmWatchTimer();
    }
    const bool passwordRefused = code == VORN_NOTIFY_INVALID_PASSWORD && warning;
    if (passwordRefused) {
        configureWatch.Stop();
        ArmWatchTimer();
    }
    if (warning) {
        ShowWarning(*warning);
    }
    if (passwordRefused) {
        // Opened from the event loop, not from within the notification being handled.
        QTimer::singleShot(0, this, &CProberDlg::OnConfigureAgain);
    }
}

// Queued behind the notifications posted so far, so that the loop turns before the slice runs.
void CProberDlg::ScheduleNotificationSlice() {
    QTimer::singleShot(0, this, &CProberDlg::OnNotificationSlice);
}

void CProberDlg::OnNotificationSlice() {
    if (notificationBacklog.RunSlice(NotificationBacklog::kSlice,
                                     [this](std::int32_t code) { OnEngineNotify(code); })) {
        ScheduleNotificationSlice();
    }
}

void CProberDlg::ShowWarning(const std::string& text) {
    messageBoxes.Show(MessageIcon::Warning, "Warning", text);
}

void CProberDlg::OnAbout() {
    CAboutDlg about(this);
    about.exec();
}

void CProberDlg::OnConfigureModule(const VORN_ModuleScanResponseType& record, const std::string& caption,
                                   const KeptEdits* edits) {
    std::vector<VORN_ModuleScanResponseType> listed;
    const ModuleTable& table = moduleList->Table();
    for (int position = 0; position < table.Count(); ++position) {
        if (const std::optional<VORN_ModuleScanResponseType> listedRecord = table.RecordAt(position)) {
            listed.push_back(*listedRecord);
        }
    }
    std::optional<ConfigureSent> sent = ConfigureModule(
        record, caption, listed, engine.EntryPoints().sendConfigure,
        [this](const MacAddress& mac) { notificationDispatch.SetLastConfiguredMac(mac); }, messageBoxes,
        edits);
    if (!sent) {
        return;
    }
    configureWatch.Start(MacOf(record), sent->settings, record, ConfigureWatch::Clock::now());
    configuredRecord = record;
    configuredCaption = caption;
    configuredEdits = std::move(sent->edits);
    ArmWatchTimer();
}

// The module refused the password: the dialog again, with the edits of the try before.
void CProberDlg::OnConfigureAgain() {
    if (!configuredEdits) {
        return;
    }
    const std::unique_ptr<KeptEdits> edits = std::move(configuredEdits);
    OnConfigureModule(configuredRecord, configuredCaption, edits.get());
}

void CProberDlg::ArmWatchTimer() {
    const std::optional<ConfigureWatch::Clock::time_point> due = configureWatch.NextDue();
    if (!due) {
        watchTimer->stop();
        return;
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*due - ConfigureWatch::Clock::now());
    watchTimer->start(std::max(wait, std::chrono::milliseconds(0)));
}

void CProberDlg::OnWatchTimer() {
    const ConfigureWatch::TimerStep step = configureWatch.OnTimer(ConfigureWatch::Clock::now());
    std::optional<std::string> warning;
    if (step.scan && engine.IsBound()) {
        // The list keeps its rows: the module's fresh answer is the one not listed yet.
        warning = SendScanRequest(engine.EntryPoints());
        if (warning) {
            configureWatch.Stop();
        }
    }
    ArmWatchTimer();
    if (warning) {
        ShowWarning(*warning);
    }
    if (step.outcome) {
        ReportWatchOutcome(*step.outcome);
    }
}

void CProberDlg::ReportWatchOutcome(const WatchOutcome& outcome) {
    // A confirmation asks nothing of the user: it goes on the status line; anything else warns.
    if (outcome.kind == WatchOutcome::Kind::Confirmed) {
        ShowStatusMessage(WatchOutcomeText(outcome));
        return;
    }
    messageBoxes.Show(MessageIcon::Warning, ModuleBoxCaption(outcome.mac), WatchOutcomeText(outcome));
}

void CProberDlg::SelectModule(const MacAddress& mac) {
    moduleList->SelectModule(mac);
}

void CProberDlg::LayoutControls(LayoutMode mode) {
    const ClientSize client{width(), height()};
    if (mode == LayoutMode::Record) {
        layoutRecord =
            RecordLayout(client, {ToPixelRect(moduleList->geometry()), ToPixelRect(scanButton->geometry()),
                                  ToPixelRect(exitButton->geometry()), ToPixelRect(filterBox->geometry()),
                                  ToPixelRect(statusLine->geometry())});
    } else if (layoutRecord) {
        const ControlPlaces places = ApplyLayout(*layoutRecord, client);
        moduleList->setGeometry(ToQRect(places.list));
        scanButton->setGeometry(ToQRect(places.scan));
        exitButton->setGeometry(ToQRect(places.exit));
        filterBox->setGeometry(ToQRect(places.filter));
        statusLine->setGeometry(ToQRect(places.status));
    }
    update();
}

void CProberDlg::UpdateMinimumSize() {
    const QSize frameExtra = frameGeometry().size() - geometry().size();
    setMinimumSize(MinimumClientWidth(frameExtra.width()), MinimumClientHeight(frameExtra.height()));
}

void CProberDlg::AddListActions(QAction* about) {
    auto* configure = new QAction("Configure...", moduleList);
    configure->setShortcut(Qt::Key_F2);
    configure->setShortcutContext(Qt::WindowShortcut);
    connect(configure, &QAction::triggered, this,
            [this] { static_cast<void>(moduleList->ConfigureSelected()); });
    auto* copy = new QAction("Copy", moduleList);
    copy->setShortcut(QKeySequence::Copy);
    // Only in the list: in the filter box Ctrl+C copies its own text.
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, &CProberDlg::OnCopy);
    auto* save = new QAction("Save list as...", this);
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, &CProberDlg::OnSaveList);
    addAction(save);
    auto* separator = new QAction(moduleList);
    separator->setSeparator(true);
    moduleList->addActions({configure, copy, save, separator, about});
    moduleList->setContextMenuPolicy(Qt::ActionsContextMenu);

    // The filter box's own, so that the window's context menu does not list it.
    auto* findFilter = new QAction(filterBox);
    findFilter->setShortcut(QKeySequence::Find);
    findFilter->setShortcutContext(Qt::WindowShortcut);
    connect(findFilter, &QAction::triggered, this, [this] {
        filterBox->setFocus(Qt::ShortcutFocusReason);
        filterBox->selectAll();
    });
    filterBox->addAction(findFilter);
}

void CProberDlg::OnCopy() {
    const std::string text = moduleList->SelectedRowCopyText();
    if (!text.empty()) {
        QGuiApplication::clipboard()->setText(
            QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size())));
    }
}

void CProberDlg::OnSaveList() {
    const QString csvFilter = "CSV files (*.csv)";
    const QString jsonFilter = "JSON files (*.json)";
    QString chosenFilter = csvFilter;
    QString path = QFileDialog::getSaveFileName(this, "Save list as", QString(),
                                                csvFilter + ";;" + jsonFilter, &chosenFilter);
    if (path.isEmpty()) {
        return;
    }
    // A name without either extension takes the one of the kind chosen in the dialog.
    if (!ListFileFormatOf(path.toStdString())) {
        path += chosenFilter == jsonFilter ? ".json" : ".csv";
    }
    const std::string file = path.toStdString();
    const std::string contents = FormatList(moduleList->ExportRows(), *ListFileFormatOf(file));
    if (const std::optional<std::string> error = platform::SaveWholeFile(file, contents)) {
        messageBoxes.Show(MessageIcon::Warning, "Save list as",
                          "The list could not be saved to " + file + ": " + *error);
    }
}

void CProberDlg::UpdateStatusLine() {
    ListSummary summary{.scanning = scanning};
    // While answers arrive the line says "Scanning..." alone: no need to count per answer.
    if (!scanning) {
        summary.modules = moduleList->RowCount();
        summary.withWarnings = moduleList->WarningRowCount();
        summary.shown = moduleList->ShownRowCount();
    }
    statusLine->setText(FromUtf8(::StatusText(summary, statusMessage)));
}

void CProberDlg::RestoreSettings() {
    const WindowSettings settings = LoadWindowSettings();
    if (settings.shownExtraColumns) {
        for (int i = 0; i < kExtraCellTextCount; ++i) {
            const std::string heading(ListColumnAt(kCellTextCount + i).heading);
            const auto& shown = *settings.shownExtraColumns;
            moduleList->SetColumnShown(kCellTextCount + i,
                                       std::find(shown.begin(), shown.end(), heading) != shown.end());
        }
    }
    moduleList->SetColumnWidths(settings.columnWidths);
    if (settings.sort && settings.sort->column < moduleList->ColumnCount()) {
        moduleList->SortByColumn(settings.sort->column, settings.sort->direction);
    }
    if (settings.size) {
        resize(settings.size->expandedTo(minimumSize()));
    }
}

void CProberDlg::KeepSettings() {
    WindowSettings settings;
    settings.size = size();
    settings.columnWidths = moduleList->ColumnWidths();
    settings.sort = moduleList->Sort();
    std::vector<std::string> shown;
    for (int i = 0; i < kExtraCellTextCount; ++i) {
        if (moduleList->IsColumnShown(kCellTextCount + i)) {
            shown.emplace_back(ListColumnAt(kCellTextCount + i).heading);
        }
    }
    settings.shownExtraColumns = shown;
    if (const std::optional<std::string> error = SaveWindowSettings(settings)) {
        // The window has closed: standard error is where the user can still be told.
        std::cerr << QCoreApplication::applicationName().toStdString() << ": " << *error << '\n';
    }
}

void CProberDlg::AddModule(const VORN_ModuleScanResponseType& record) {
    const std::optional<WatchOutcome> outcome = configureWatch.OnAnswer(record);
    moduleList->AddModule(record);
    if (scanning) {
        scanQuiet->start();
    }
    if (!outcome) {
        return;
    }
    ArmWatchTimer();
    SelectModule(outcome->mac);
    // Reported from the event loop: a box shown here would run a loop inside the notification slice.
    QTimer::singleShot(0, this, [this, reported = *outcome] { ReportWatchOutcome(reported); });
}

std::size_t CProberDlg::DropWaitingAnswers() {
    return DropNotifiedAnswers() + notificationBacklog.DropAnswers();
}

void CProberDlg::ClearModules() {
    moduleList->ClearModules();
    // Read again for every scan: an interface may have come up or gone since.
    platform::StationInterfacesReading reading = platform::ReadStationInterfaces();
    if (!reading.interfaces) {
        statusMessage = "this computer's addresses could not be read (" + reading.error + ")";
    }
    moduleList->SetStationNetworks(std::move(reading.interfaces));
    scanning = true;
    scanQuiet->start();
    UpdateStatusLine();
}
