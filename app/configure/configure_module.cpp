#include "configure_module.h"

#include "config_dlg.h"

#include <QApplication>

void ConfigureModule(const VORN_ModuleScanResponseType& record, const std::string& caption,
                     const std::function<std::int32_t(const VORN_ConfigureRequestType*)>& sendConfigure,
                     const std::function<void(const MacAddress&)>& setLastConfiguredMac,
                     MessageBoxes& boxes) {
    // The window that took the double-click; it outlives the dialog, which runs modal over it.
    QWidget* const owner = QApplication::activeWindow();
    CConfigDlg dialog(owner);
    const ConfigureActions actions{
        .sendConfigure = sendConfigure,
        .setLastConfiguredMac = setLastConfiguredMac,
        .showMessage =
            [&boxes](const std::string& text) { boxes.Show(MessageIcon::Warning, kProgramCaption, text); },
    };
    RunConfigureSequence(
        dialog, record, caption, [&dialog] { return dialog.DoModal(); }, actions);
}
