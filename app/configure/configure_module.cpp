#include "configure_module.h"

#include "config_dlg.h"
#include "configure_questions.h"
#include "configure_refusals.h"
#include "module_box_caption.h"

#include "mac_address.h"

#include <QApplication>

void ConfigureModule(const VORN_ModuleScanResponseType& record, const std::string& caption,
                     const std::vector<VORN_ModuleScanResponseType>& listed,
                     const std::function<std::int32_t(const VORN_ConfigureRequestType*)>& sendConfigure,
                     const std::function<void(const MacAddress&)>& setLastConfiguredMac,
                     MessageBoxes& boxes) {
    // The window that took the double-click; it outlives the dialog, which runs modal over it.
    QWidget* const owner = QApplication::activeWindow();
    const std::string boxCaption = ModuleBoxCaption(MacOf(record));
    const platform::StationInterfacesReading station = platform::ReadStationInterfaces();
    CConfigDlg dialog(owner);
    dialog.SetModule(
        record, [&record](const ConfigDialogData& data) { return FindRefusals(data, record); },
        [&](const ConfigDialogData& data) { return FindSendQuestions(data, record, listed, station); },
        QString::fromStdString(boxCaption));
    const ConfigureActions actions{
        .sendConfigure = sendConfigure,
        .setLastConfiguredMac = setLastConfiguredMac,
        .showMessage = [&boxes, &boxCaption](
                           const std::string& text) { boxes.Show(MessageIcon::Warning, boxCaption, text); },
    };
    RunConfigureSequence(
        dialog, record, caption, [&dialog] { return dialog.DoModal(); }, actions);
}
