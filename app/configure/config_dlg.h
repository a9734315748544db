// The configuration dialog: template 103 with the controls of one module's network settings. The
// caller fills the members of ConfigDialogData, runs DoModal and reads the members afterwards; the
// values at closing (the five addresses and the three texts) are taken whether "Set" or "Cancel"
// ended the dialog. The data exchange moves the entries, the DHCP choice and the check box between
// members and controls in both directions. Texts cross as 8-bit characters, one byte per character.
// "Set" first puts the values to the rules that the caller gives: a refusal is shown in a message box
// and the dialog stays open with the user's edits, the faulty field focused; questions are asked with
// "Send anyway?", Yes sending and No (the default) keeping the dialog open likewise. DHCP "On" keeps the IP
// address, mask and gateway as the module reported them, disabled. An address the module did not
// report opens as an empty field; it is sent only when a value is typed into it (its known flag is
// set at closing), so the module keeps its own value otherwise. Passwords are wiped from the
// members when the dialog is destroyed. User-interface thread only.
#pragma once

#include "core/configure/config_dialog_data.h"
#include "core/configure/configure_sequence.h"

#include "core/configure/config_field.h"
#include "core/configure/configure_questions.h"
#include "core/configure/configure_refusals.h"

#include <QDialog>
#include <QIcon>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class CIPAddressCtrl;
class QButtonGroup;
class QCheckBox;
class QLineEdit;

class CConfigDlg : public QDialog, public ConfigDialogData {
    Q_OBJECT

public:
    // Without a parent the dialog has no owner window.
    explicit CConfigDlg(QWidget* parent = nullptr);
    ~CConfigDlg() override;

    using RefusalCheck = std::function<std::vector<ConfigRefusal>(const ConfigDialogData&)>;
    using QuestionCheck = std::function<std::vector<SendQuestion>(const ConfigDialogData&)>;

    // The module's answer that the members were filled from, the rules that "Set" must pass and the
    // caption of the dialog's message boxes. Before DoModal.
    void SetModule(const VORN_ModuleScanResponseType& reported, RefusalCheck refusals,
                   QuestionCheck questions, QString boxCaption);

    // The field that has the keyboard when the dialog opens; before DoModal.
    void FocusAtOpening(ConfigField field) { focusAtOpening = field; }

    // Opens the dialog filled from the members and returns Ok only after "Set".
    [[nodiscard]] DialogResult DoModal();

    void accept() override;
    void done(int result) override;

private:
    enum class DataDirection { Load, Save };

    void DoDataExchange(DataDirection direction);
    void OnInitDialog();
    void OnChangePasswordClicked();
    void OnDhcpChosen();
    void ReadAddresses();
    [[nodiscard]] bool PassesTheRules();
    void OnDestroy();
    [[nodiscard]] QWidget* FieldWidget(ConfigField field) const;

    QLineEdit* hostNameEdit = nullptr;
    CIPAddressCtrl* dns2Ctrl = nullptr;
    CIPAddressCtrl* dns1Ctrl = nullptr;
    QLineEdit* newPasswordEdit = nullptr;
    QLineEdit* passwordEdit = nullptr;
    CIPAddressCtrl* subnetMaskCtrl = nullptr;
    CIPAddressCtrl* ipCtrl = nullptr;
    CIPAddressCtrl* gatewayCtrl = nullptr;
    QButtonGroup* dhcpGroup = nullptr;
    QCheckBox* changePasswordCheck = nullptr;
    QLineEdit* confirmNewPasswordEdit = nullptr;
    QIcon icon;
    VORN_ModuleScanResponseType reported{};
    RefusalCheck refusalCheck;
    QuestionCheck questionCheck;
    QString boxCaption;
    std::optional<ConfigField> focusAtOpening;
};
