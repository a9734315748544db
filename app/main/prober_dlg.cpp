#include "prober_dlg.h"

#include "minimum_size.h"

#include "engine_binding.h"
#include "engine_callback.h"

#include "about_dlg.h"
#include "app_icon.h"
#include "configure_module.h"
#include "control_ids.h"
#include "dialog_templates.h"
#include "string_table.h"
#include "template_builder.h"
#include "widget_message_boxes.h"

#include "cell_texts.h"
#include "vorn_list_ctrl.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>

#include <chrono>

namespace {

// The most time one turn of the event loop spends on waiting notifications. A scan of thousands of
// modules brings them faster than the list takes them in; in slices the window keeps answering input.
constexpr auto kNotificationSlice = std::chrono::milliseconds(16);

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
    connect(scanButton, &QPushButton::clicked, this, &CProberDlg::OnScan);
    connect(exitButton, &QPushButton::clicked, this, &CProberDlg::OnExit);
    moduleList->SetConfigureHandler(
        [this](const VORN_ModuleScanResponseType& record, const std::string& caption) {
            OnConfigureModule(record, caption);
        });
}

CProberDlg::~CProberDlg() {
    OnDestroy();
}

ModalResult CProberDlg::DoModal() {
    ModalResult result = ModalResult::Cancel;
    if (OnInitDialog()) {
        result = exec() == QDialog::Accepted ? ModalResult::Ok : ModalResult::Cancel;
    }
    OnDestroy();
    return result;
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
    static_cast<void>(moduleList->SetColumns(std::string(kModuleListColumnLayout)));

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

void CProberDlg::reject() {}

void CProberDlg::closeEvent(QCloseEvent* event) {
    accept();
    event->accept();
}

void CProberDlg::customEvent(QEvent* event) {
    if (event->type() == EngineNotifyEvent::EventType()) {
        if (notificationBacklog.Add(static_cast<EngineNotifyEvent*>(event)->Code())) {
            ScheduleNotificationSlice();
        }
        return;
    }
    QDialog::customEvent(event);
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
    if (const std::optional<std::string> warning =
            notificationDispatch.Dispatch(code, engine.EntryPoints(), *this)) {
        ShowWarning(*warning);
    }
}

// Queued behind the notifications posted so far, so that the loop turns before the slice runs.
void CProberDlg::ScheduleNotificationSlice() {
    QTimer::singleShot(0, this, &CProberDlg::OnNotificationSlice);
}

void CProberDlg::OnNotificationSlice() {
    if (notificationBacklog.RunSlice(kNotificationSlice,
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

void CProberDlg::OnConfigureModule(const VORN_ModuleScanResponseType& record, const std::string& caption) {
    std::vector<VORN_ModuleScanResponseType> listed;
    const ModuleTable& table = moduleList->Table();
    for (int position = 0; position < table.Count(); ++position) {
        if (const std::optional<VORN_ModuleScanResponseType> listedRecord = table.RecordAt(position)) {
            listed.push_back(*listedRecord);
        }
    }
    ConfigureModule(
        record, caption, listed, engine.EntryPoints().sendConfigure,
        [this](const MacAddress& mac) { notificationDispatch.SetLastConfiguredMac(mac); }, messageBoxes);
}

void CProberDlg::LayoutControls(LayoutMode mode) {
    const ClientSize client{width(), height()};
    if (mode == LayoutMode::Record) {
        layoutRecord =
            RecordLayout(client, {ToPixelRect(moduleList->geometry()), ToPixelRect(scanButton->geometry()),
                                  ToPixelRect(exitButton->geometry())});
    } else if (layoutRecord) {
        const ControlPlaces places = ApplyLayout(*layoutRecord, client);
        moduleList->setGeometry(ToQRect(places.list));
        scanButton->setGeometry(ToQRect(places.scan));
        exitButton->setGeometry(ToQRect(places.exit));
    }
    update();
}

void CProberDlg::UpdateMinimumSize() {
    const QSize frameExtra = frameGeometry().size() - geometry().size();
    setMinimumSize(MinimumClientWidth(frameExtra.width()), MinimumClientHeight(frameExtra.height()));
}

void CProberDlg::AddModule(const VORN_ModuleScanResponseType& record) {
    moduleList->AddModule(record);
}

void CProberDlg::ClearModules() {
    moduleList->ClearModules();
}
