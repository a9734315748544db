// The configuration dialog: template 103 with the controls of one module's network settings. The
// caller fills the members of ConfigDialogData, runs DoModal and reads the members afterwards; the
// values at closing (the five addresses and the three texts) are taken whether "Set" or "Cancel"
// ended the dialog. The data exchange moves the entries, the DHCP choice and the check box between
// members and controls in both directions. Texts cross as 8-bit characters, one byte per character.
// Passwords are wiped from the members when the dialog is destroyed. User-interface thread only.
#pragma once

#include "config_dialog_data.h"
#include "configure_sequence.h"

#include <QDialog>
#include <QIcon>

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

    // Opens the dialog filled from the members and returns Ok only after "Set".
    [[nodiscard]] DialogResult DoModal();

    void accept() override;
    void done(int result) override;

private:
    enum class DataDirection { Load, Save };

    void DoDataExchange(DataDirection direction);
    void OnInitDialog();
    void OnChangePasswordClicked();
    void OnDestroy();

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
    QIcon icon;
};
