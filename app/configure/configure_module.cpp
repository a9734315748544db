#include "configure_module.h"

#include "app_message_box.h"
#include "config_dlg.h"
#include "configure_questions.h"
#include "configure_refusals.h"
#include "module_box_caption.h"

#include "mac_address.h"

#include <QApplication>

void ConfigureModule(const VORN_ModuleScanResponseType& record, const std::string& caption,
                     const std::vector<VORN_ModuleScanResponseType>& listed,
                     const std::function<std::int32_t(const VORN_ConfigureRequestType*)>& sendConfigure,
                     const std::function<void(const MacAddress&)>& setLastConfiguredMac) {
    // The window that took the double-click; it outlives the dialog, which runs modal over it.
    QWidget* const owner = QApplication::activeWindow();
    const QString boxCaption = QString::fromStdString(ModuleBoxCaption(MacOf(record)));
    const platform::StationInterfacesReading station = platform::ReadStationInterfaces();
    CConfigDlg dialog(owner);
    dialog.SetModule(
        record, [&record](const ConfigDialogData& data) { return FindRefusals(data, record); },
        [&](const ConfigDialogData& data) { return FindSendQuestions(data, record, listed, station); },
        boxCaption);
    const ConfigureActions actions{
        .sendConfigure = sendConfigure,
        .setLastConfiguredMac = setLastConfiguredMac,
        .showMessage = [owner, &boxCaption](
                           const std::string& text) { ShowApplicationMessage(owner, boxCaption, text); },
    };
    RunConfigureSequence(
        dialog, record, caption, [&dialog] { return dialog.DoModal(); }, actions);
}
