/*
 * Runs the module configuration dialog and keeps its state twice: in the widgets while it is open,
 * and in members that the checks and the caller read. SetModule and the members to show come
 * first, then DoModal loads them into the widgets and runs the event loop. "Set" saves the widgets
 * back and applies the rules, and a failed rule keeps the dialog open. Every way of closing goes
 * through done, which takes the final values and empties the password boxes.
 */
#include "app/configure/config_dlg.h"

#include "app/configure/ip_address_ctrl.h"
#include "platform/secure_wipe.h"

#include "app/resources/app_icon.h"
#include "app/resources/control_ids.h"
#include "app/resources/dialog_templates.h"
#include "app/resources/send_anyway_box.h"
#include "app/resources/template_builder.h"
#include "app/resources/widget_message_boxes.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <span>

namespace {

// Builds the one kind of control handled here and returns null for every other kind.
QWidget* CreateIPAddressCtrl(const ControlTemplate& control, QWidget& parent) {
    return control.kind == ControlKind::IpAddress ? new CIPAddressCtrl(&parent) : nullptr;
}

// Latin-1 maps each byte to one character, the reverse of SetEntry, so a byte such as 0xE9 comes
// back unchanged after a load and a save.
QString ToQString(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The edit boxes take at most 127 characters, so one byte each makes a text that fits its field.
// The entry is written in place and the transient bytes are wiped, as they may hold a password.
void SetEntry(std::string& entry, const QLineEdit* edit) {
    QByteArray bytes = edit->text().toLatin1();
    // Wiped before the assignment, because a longer text can make the string take a new buffer and
    // release the old one with the former password still in it.
    SecureWipe(entry);
    entry.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    SecureWipe(std::span<char>(bytes.data(), static_cast<std::size_t>(bytes.size())));
}

// An address the module did not report opens empty; it is sent only when the user types one into it.
void LoadAddress(CIPAddressCtrl* ctrl, std::uint8_t known, std::uint32_t value) {
    if (known == 1) {
        ctrl->SetAddress(value);
    } else {
        ctrl->ClearAddress();
    }
}

// At closing the known flag says whether the address is sent: reported, or typed into its empty field.
void ReadAddress(const CIPAddressCtrl* ctrl, std::uint8_t reportedValid, std::uint8_t& known,
                 std::uint32_t& value) {
    value = ctrl->GetAddress();
    // A reported address stays known whatever the user does to its field. One not reported is
    // known only if its field is not blank at this moment.
    known = reportedValid == 1 || !ctrl->IsBlank() ? 1 : 0;
}

} // namespace

CConfigDlg::CConfigDlg(QWidget* parent) : QDialog(parent), icon(AppIcon()) {
    const TemplateControls controls = BuildTemplate(*this, ConfigDialogTemplate(), CreateIPAddressCtrl);
    hostNameEdit = controls.Find<QLineEdit>(kHostNameId);
    dns2Ctrl = controls.Find<CIPAddressCtrl>(kDns2Id);
    dns1Ctrl = controls.Find<CIPAddressCtrl>(kDns1Id);
    newPasswordEdit = controls.Find<QLineEdit>(kNewPasswordId);
    passwordEdit = controls.Find<QLineEdit>(kPasswordId);
    subnetMaskCtrl = controls.Find<CIPAddressCtrl>(kSubnetMaskId);
    ipCtrl = controls.Find<CIPAddressCtrl>(kIpAddressId);
    gatewayCtrl = controls.Find<CIPAddressCtrl>(kGatewayId);
    dhcpGroup = controls.RadioGroup(kDhcpOnId);
    changePasswordCheck = controls.Find<QCheckBox>(kChangePasswordId);
    confirmNewPasswordEdit = controls.Find<QLineEdit>(kConfirmNewPasswordId);

    for (QLineEdit* const edit : {hostNameEdit, passwordEdit, newPasswordEdit, confirmNewPasswordEdit}) {
        edit->setMaxLength(static_cast<int>(kMaxTextLength));
    }
    // "Set" and "Cancel" end the dialog as a dialog's OK and Cancel buttons do.
    connect(controls.Find<QPushButton>(kOkId), &QPushButton::clicked, this, &CConfigDlg::accept);
    connect(controls.Find<QPushButton>(kCancelId), &QPushButton::clicked, this, &CConfigDlg::reject);
    // clicked comes only from the user, unlike toggled, which setChecked in a Load would also
    // raise. The slot saves all the entries, so running it in the middle of a Load would overwrite
    // those not yet shown with empty texts.
    connect(changePasswordCheck, &QCheckBox::clicked, this, &CConfigDlg::OnChangePasswordClicked);
    // Switching from one radio button to the other raises this twice, once for each button; only
    // the one now checked matters.
    connect(dhcpGroup, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) {
            OnDhcpChosen();
        }
    });
}

CConfigDlg::~CConfigDlg() {
    WipePasswords(*this);
}

// Call it before DoModal: the reported values decide what the address fields show under DHCP and
// which addresses count as known. Either check may be an empty function and is then skipped. The
// caption given here is for the message boxes; the window title comes from the member named
// caption.
void CConfigDlg::SetModule(const VORN_ModuleScanResponseType& module, RefusalCheck refusals,
                           QuestionCheck questions, QString caption) {
    reported = module;
    refusalCheck = std::move(refusals);
    questionCheck = std::move(questions);
    boxCaption = std::move(caption);
}

DialogResult CConfigDlg::DoModal() {
    OnInitDialog();
    return exec() == QDialog::Accepted ? DialogResult::Ok : DialogResult::Cancel;
}

void CConfigDlg::accept() {
    // The checks receive this dialog and read its members, so both saves must come before the
    // rules. Without them the rules would judge the values from the opening.
    DoDataExchange(DataDirection::Save);
    ReadAddresses();
    if (PassesTheRules()) {
        QDialog::accept();
    }
}

// Refusals come first and cannot be overridden; questions can be, by the user's consent. Only the
// first refusal is shown, so the user mends one field at a time, while all the questions go into a
// single box. In both cases a failure puts the focus on the first field concerned.
bool CConfigDlg::PassesTheRules() {
    if (refusalCheck) {
        const std::vector<ConfigRefusal> refusals = refusalCheck(*this);
        if (!refusals.empty()) {
            WidgetMessageBoxes(this).Show(MessageIcon::Warning, boxCaption.toStdString(),
                                          refusals.front().message);
            FieldWidget(refusals.front().field)->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    if (questionCheck) {
        const std::vector<SendQuestion> questions = questionCheck(*this);
        if (!questions.empty()) {
            if (!AskSendAnyway(*this, boxCaption, QString::fromStdString(SendAnywayText(questions)))) {
                FieldWidget(questions.front().field)->setFocus(Qt::OtherFocusReason);
                return false;
            }
        }
    }
    return true;
}

// Both accept and reject end here, so the clean-up runs for OK, Cancel and Escape alike. It comes
// before the base call, so the members are final when DoModal returns.
void CConfigDlg::done(int result) {
    OnDestroy();
    QDialog::done(result);
}

// Moves the texts, the DHCP choice and the check box between members and widgets. The addresses
// are not part of it: LoadAddress and ReadAddresses handle them, as they also carry a known flag.
void CConfigDlg::DoDataExchange(DataDirection direction) {
    if (direction == DataDirection::Load) {
        newPasswordEdit->setText(ToQString(newPasswordEntry));
        passwordEdit->setText(ToQString(passwordEntry));
        // kDhcpNone names no button: both stay as built, unchecked.
        if (QAbstractButton* const chosen = dhcpGroup->button(dhcpChoice)) {
            chosen->setChecked(true);
        }
        changePasswordCheck->setChecked(changePasswordChecked == 1);
        hostNameEdit->setText(ToQString(hostNameEntry));
        confirmNewPasswordEdit->setText(ToQString(confirmNewPasswordEntry));
    } else {
        SetEntry(newPasswordEntry, newPasswordEdit);
        SetEntry(passwordEntry, passwordEdit);
        // With no button checked, Qt gives -1 here.
        dhcpChoice = dhcpGroup->checkedId();
        changePasswordChecked = changePasswordCheck->isChecked() ? 1 : 0;
        SetEntry(hostNameEntry, hostNameEdit);
        SetEntry(confirmNewPasswordEntry, confirmNewPasswordEdit);
    }
}

// The order matters: the general load comes first, then the module's host name and addresses go on
// top, then the DHCP rule, and the focus last.
void CConfigDlg::OnInitDialog() {
    DoDataExchange(DataDirection::Load);
    setWindowIcon(icon);
    setWindowTitle(ToQString(caption));
    if (hostNameKnown == 1) {
        // Replaces the text the load put in from hostNameEntry. The conversion stops at the first
        // null byte, so the text must be terminated.
        hostNameEdit->setText(QString::fromLatin1(hostNameText.data()));
    } else {
        hostNameEdit->setEnabled(false);
    }
    LoadAddress(subnetMaskCtrl, subnetMaskKnown, subnetMaskValue);
    LoadAddress(ipCtrl, ipKnown, ipValue);
    LoadAddress(gatewayCtrl, gatewayKnown, gatewayValue);
    LoadAddress(dns1Ctrl, dns1Known, dns1Value);
    LoadAddress(dns2Ctrl, dns2Known, dns2Value);
    // A module without a password has no current one to give, so the box stays visible but takes
    // no typing.
    if (hasPassword == 0) {
        passwordEdit->setReadOnly(true);
    }
    newPasswordEdit->setReadOnly(changePasswordChecked != 1);
    confirmNewPasswordEdit->setReadOnly(changePasswordChecked != 1);
    // Needed even though a checked button raised it during the load: LoadAddress has since written
    // the fields again, and with no button chosen it has not run at all.
    OnDhcpChosen();
    // Must follow the DHCP rule, which enables and disables address fields, as a disabled widget
    // does not take the focus.
    if (focusAtOpening) {
        FieldWidget(*focusAtOpening)->setFocus(Qt::OtherFocusReason);
    }
}

void CConfigDlg::OnChangePasswordClicked() {
    // Brings changePasswordChecked up to date for the two lines below. The other entries are saved
    // along with it, which does no harm as the widgets hold the current texts.
    DoDataExchange(DataDirection::Save);
    newPasswordEdit->setReadOnly(changePasswordChecked != 1);
    confirmNewPasswordEdit->setReadOnly(changePasswordChecked != 1);
}

// With DHCP on, the module takes its addresses from the network: the fields show, and the request
// carries, what the module reported (nothing where it reported none), and the user cannot edit them.
void CConfigDlg::OnDhcpChosen() {
    const bool on = dhcpGroup->checkedId() == kDhcpOn;
    const auto apply = [on](CIPAddressCtrl* ctrl, std::uint8_t reportedValid, std::uint32_t reportedValue) {
        if (on && reportedValid == 1) {
            ctrl->SetAddress(reportedValue);
        } else if (on) {
            ctrl->ClearAddress();
        }
        ctrl->setEnabled(!on);
    };
    apply(ipCtrl, reported.ipValid, reported.ip);
    apply(subnetMaskCtrl, reported.subnetMaskValid, reported.subnetMask);
    apply(gatewayCtrl, reported.gatewayValid, reported.gateway);
}

// Runs at each "Set" and once more at closing, so it works from the reported flags and not from
// the known flags of an earlier run. A DNS address typed, refused and then emptied is thus unknown
// again.
void CConfigDlg::ReadAddresses() {
    ReadAddress(subnetMaskCtrl, reported.subnetMaskValid, subnetMaskKnown, subnetMaskValue);
    ReadAddress(ipCtrl, reported.ipValid, ipKnown, ipValue);
    ReadAddress(gatewayCtrl, reported.gatewayValid, gatewayKnown, gatewayValue);
    ReadAddress(dns1Ctrl, reported.dns1Valid, dns1Known, dns1Value);
    ReadAddress(dns2Ctrl, reported.dns2Valid, dns2Known, dns2Value);
    ipBlank = ipCtrl->HasBlankField() ? 1 : 0;
    gatewayBlank = gatewayCtrl->HasBlankField() ? 1 : 0;
}

QWidget* CConfigDlg::FieldWidget(ConfigField field) const {
    switch (field) {
    case ConfigField::IpAddress:
        return ipCtrl;
    case ConfigField::SubnetMask:
        return subnetMaskCtrl;
    case ConfigField::DefaultGateway:
        return gatewayCtrl;
    case ConfigField::PrimaryDns:
        return dns1Ctrl;
    case ConfigField::SecondaryDns:
        return dns2Ctrl;
    case ConfigField::HostName:
        return hostNameEdit;
    case ConfigField::Password:
        return passwordEdit;
    case ConfigField::NewPassword:
        return newPasswordEdit;
    case ConfigField::ConfirmNewPassword:
        return confirmNewPasswordEdit;
    case ConfigField::Dhcp:
        // With neither button checked, the "on" button stands for the pair, so the focus still has
        // somewhere to go.
        return dhcpGroup->checkedButton() != nullptr ? dhcpGroup->checkedButton()
                                                     : dhcpGroup->button(kDhcpOn);
    }
    // Reached only for a value outside the listed fields; callers use the result without a null
    // check.
    return ipCtrl;
}

// On Cancel only the addresses are read afresh; the text entries keep what the last save put
// there.
void CConfigDlg::OnDestroy() {
    ReadAddresses();
    CopyEntriesToTexts(*this);
    // The boxes go with the window; their texts must not outlive it in the hidden widgets.
    passwordEdit->clear();
    newPasswordEdit->clear();
    confirmNewPasswordEdit->clear();
}
