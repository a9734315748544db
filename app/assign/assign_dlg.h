// "Assign addresses": consecutive IP addresses, one subnet mask and gateway and, on request, numbered
// host names for several modules, in the order they are given (the list's). The fields open with the
// first module's values (core/plan/address_assignment.h) and the first IP address focused; a preview
// table shows each module's MAC, current IP and new IP (and new host name), and the marks on new
// addresses, updated at each key. While the input has a problem it is said in words and "Assign" is
// disabled. "Assign", the default button, asks "Send anyway?" once for every marked address (No keeps
// the dialog open), then accepts with the changes to send. The dialog works on copies of the records.
// User-interface thread only.
#pragma once

#include "core/plan/address_assignment.h"
#include "core/plan/planned_module.h"

#include <vorn/vorn.h>

#include <QDialog>

#include <vector>

class CAssignmentPreviewModel;
class CIPAddressCtrl;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

inline constexpr const char* kAssignTitle = "Assign addresses";

class CAssignDlg : public QDialog {
    Q_OBJECT

public:
    // modules: those to assign, in order; listed: every listed module, those to assign among them;
    // station: this computer's addresses, for the questions about them.
    CAssignDlg(std::vector<VORN_ModuleScanResponseType> modules,
               std::vector<VORN_ModuleScanResponseType> listed, platform::StationInterfacesReading station,
               QWidget* parent = nullptr);

    // The changes to send, in the preview's order; empty until the dialog was accepted.
    [[nodiscard]] const std::vector<PlannedModule>& Planned() const { return planned; }

    void accept() override;

private:
    [[nodiscard]] AssignmentInput Input() const;
    void UpdatePreview();

    std::vector<VORN_ModuleScanResponseType> modules;
    std::vector<VORN_ModuleScanResponseType> listed;
    platform::StationInterfacesReading station;
    AddressAssignment assignment;
    std::vector<PlannedModule> planned;

    CIPAddressCtrl* firstIpCtrl = nullptr;
    CIPAddressCtrl* subnetMaskCtrl = nullptr;
    CIPAddressCtrl* gatewayCtrl = nullptr;
    QLineEdit* patternEdit = nullptr;
    QLabel* summaryLine = nullptr;
    QTableView* preview = nullptr;
    CAssignmentPreviewModel* previewModel = nullptr; // child of this dialog
    QPushButton* assignButton = nullptr;
};
