/*
 * Runs one modal configuration dialog and turns its outcome into an optional result that stays
 * empty unless the engine took the request. Data leaves through the callbacks given to
 * RunConfigureSequence: the modal callback stores the user's edits in kept, and the send callback
 * then moves them into sent with the settings. The callbacks share local variables by reference,
 * so they are valid only during this call.
 */
#include "app/configure/configure_module.h"

#include "app/configure/config_dlg.h"
#include "app/configure/module_box_caption.h"
#include "core/configure/configure_questions.h"
#include "core/configure/configure_refusals.h"

#include "core/modules/mac_text.h"

#include <QApplication>

std::optional<ConfigureSent>
ConfigureModule(const VORN_ModuleScanResponseType& record, const std::string& caption,
                const std::vector<VORN_ModuleScanResponseType>& listed,
                const std::function<std::int32_t(const VORN_ConfigureRequestType*)>& sendConfigure,
                const std::function<void(const MacAddress&)>& setLastConfiguredMac, MessageBoxes& boxes,
                const KeptEdits* edits, const std::function<void()>& notSent) {
    // The window that took the double-click; it outlives the dialog, which runs modal over it.
    QWidget* const owner = QApplication::activeWindow();
    const std::string boxCaption = ModuleBoxCaption(MacOf(record));
    // Read once before the dialog opens, so each press of "Set" is judged against the same
    // reading.
    const platform::StationInterfacesReading station = platform::ReadStationInterfaces();
    CConfigDlg dialog(owner);
    dialog.SetModule(
        record, [&record](const ConfigDialogData& data) { return FindRefusals(data, record); },
        [&](const ConfigDialogData& data) { return FindSendQuestions(data, record, listed, station); },
        QString::fromStdString(boxCaption));
    if (edits != nullptr) {
        // Assigns only the data base of the dialog; the checks given to SetModule and the controls
        // stay as they are.
        static_cast<ConfigDialogData&>(dialog) = edits->Data();
        dialog.FocusAtOpening(ConfigField::Password);
    }
    std::optional<ConfigureSent> sent;
    // The engine refused the request: the one message that follows says why.
    bool refused = false;
    // Taken as the dialog closes, before the sequence wipes the passwords of its data.
    std::unique_ptr<KeptEdits> kept;
    const ConfigureActions actions{
        .sendConfigure =
            [&](const VORN_ConfigureRequestType* request) {
                const std::int32_t result = sendConfigure(request);
                if (result != 0) {
                    // The settings are copied here because the request belongs to the sequence and
                    // is gone when it returns.
                    sent = ConfigureSent{SentSettingsOf(*request), std::move(kept)};
                } else {
                    refused = true;
                }
                return result;
            },
        .setLastConfiguredMac = setLastConfiguredMac,
        .showMessage =
            [&](const std::string& text) {
                // A message that comes without a send attempt, such as one for an illegal host
                // name, leaves refused false and so does not call notSent.
                if (refused && notSent) {
                    notSent();
                }
                boxes.Show(MessageIcon::Warning, boxCaption, text);
            },
    };
    RunConfigureSequence(
        dialog, record, caption,
        [&dialog, &kept] {
            const DialogResult result = dialog.DoModal();
            if (result == DialogResult::Ok) {
                kept = std::make_unique<KeptEdits>(dialog);
            }
            return result;
        },
        actions, edits != nullptr ? DialogStart::FromEdits : DialogStart::FromModule);
    return sent;
}
