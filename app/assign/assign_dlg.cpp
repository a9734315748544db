/*
 * Turns three address fields and a host name pattern into a preview of new addresses and, once
 * accepted, into a list of planned changes. A change to a field runs UpdatePreview, which reads
 * the fields through Input, recomputes the assignment member from the copied records, and hands
 * the result to the table model, the button and the summary line. accept repeats that computation,
 * so its decision rests on the same member the user sees. It stops at a problem or a declined
 * question, and fills planned just before the dialog closes.
 */
#include "app/assign/assign_dlg.h"

#include "app/assign/assignment_preview_model.h"
#include "app/configure/ip_address_ctrl.h"
#include "app/resources/send_anyway_box.h"
#include "core/modules/cell_texts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// As the configuration dialog's edit boxes: the longest text a field of the records holds.
constexpr int kLongestPattern = VORN_TEXT_SIZE - 1;

// The length is passed along, so a null byte inside the text does not cut it short.
QString Latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A half-typed address counts as no address: the blank test comes first, so GetAddress is not
// asked for a number while a part is missing.
std::optional<std::uint32_t> AddressOf(const CIPAddressCtrl& ctrl) {
    return ctrl.HasBlankField() ? std::nullopt : std::optional(ctrl.GetAddress());
}

// Counterpart of AddressOf for opening values: a missing one clears the control, so the user sees
// that it has to be typed.
void Fill(CIPAddressCtrl& ctrl, const std::optional<std::uint32_t>& address) {
    if (address) {
        ctrl.SetAddress(*address);
    } else {
        ctrl.ClearAddress();
    }
}

} // namespace

CAssignDlg::CAssignDlg(std::vector<VORN_ModuleScanResponseType> modules,
                       std::vector<VORN_ModuleScanResponseType> listed,
                       platform::StationInterfacesReading station, QWidget* parent)
    : QDialog(parent), modules(std::move(modules)), listed(std::move(listed)), station(std::move(station)) {
    setWindowTitle(kAssignTitle);
    firstIpCtrl = new CIPAddressCtrl(this);
    subnetMaskCtrl = new CIPAddressCtrl(this);
    gatewayCtrl = new CIPAddressCtrl(this);
    patternEdit = new QLineEdit(this);
    patternEdit->setMaxLength(kLongestPattern);
    patternEdit->setPlaceholderText(
        QString("optional, such as line3_%1").arg(kModuleNumberPlaceholder.data()));
    // arg replaces each occurrence of %1, so one call fills both places in this text.
    patternEdit->setToolTip(QString("%1 becomes each module's number: line3_%1 gives line3_1, line3_2, ...")
                                .arg(kModuleNumberPlaceholder.data()));

    auto* fields = new QFormLayout;
    fields->addRow("&First IP address:", firstIpCtrl);
    fields->addRow("&Subnet mask:", subnetMaskCtrl);
    fields->addRow("&Gateway:", gatewayCtrl);
    fields->addRow("&Host name pattern:", patternEdit);

    summaryLine = new QLabel(this);
    // Without a fixed format the label would guess whether a text is rich text; problem texts are
    // to show literally.
    summaryLine->setTextFormat(Qt::PlainText);
    summaryLine->setWordWrap(true);

    previewModel = new CAssignmentPreviewModel(style()->standardIcon(QStyle::SP_MessageBoxWarning), this);
    preview = new QTableView(this);
    preview->setModel(previewModel);
    preview->setSelectionBehavior(QAbstractItemView::SelectRows);
    preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preview->verticalHeader()->hide();
    preview->horizontalHeader()->setStretchLastSection(true);
    preview->setWordWrap(false);

    auto* buttons = new QDialogButtonBox(this);
    assignButton = buttons->addButton("Assign", QDialogButtonBox::AcceptRole);
    assignButton->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CAssignDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CAssignDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(summaryLine);
    layout->addWidget(preview, 1);
    layout->addWidget(buttons);

    // The constructor's parameter hides the member of the same name and was moved from in the
    // initializer list, so without this-> the vector would be empty and the fields would open
    // blank.
    const AssignmentInput proposal =
        this->modules.empty() ? AssignmentInput{} : ProposeAssignment(this->modules.front());
    Fill(*firstIpCtrl, proposal.firstIp);
    Fill(*subnetMaskCtrl, proposal.subnetMask);
    Fill(*gatewayCtrl, proposal.gateway);
    // Connected after the fields are filled; otherwise each Fill could compute a preview from
    // partly filled fields.
    for (CIPAddressCtrl* ctrl : {firstIpCtrl, subnetMaskCtrl, gatewayCtrl}) {
        connect(ctrl, &CIPAddressCtrl::AddressChanged, this, &CAssignDlg::UpdatePreview);
    }
    connect(patternEdit, &QLineEdit::textChanged, this, &CAssignDlg::UpdatePreview);
    // No signal has reached UpdatePreview yet, so the first preview is made by hand. It comes
    // before the columns are sized, because they are measured by the rows it brings in.
    UpdatePreview();
    preview->resizeColumnsToContents();
    // The size hint counts where it is larger than 560 by 400: a hint of 700 by 300 opens at 700
    // by 400.
    resize(std::max(sizeHint().width(), 560), std::max(sizeHint().height(), 400));
    firstIpCtrl->setFocus(Qt::OtherFocusReason);
}

void CAssignDlg::accept() {
    UpdatePreview();
    // The disabled button stops clicks, but accept is public and can be called directly, so
    // problems are tested here too.
    if (!assignment.problems.empty()) {
        return;
    }
    if (const std::vector<SendQuestion> questions = AssignmentQuestions(assignment); !questions.empty()) {
        if (!AskSendAnyway(*this, kAssignTitle, Latin1(SendAnywayText(questions)))) {
            firstIpCtrl->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // Set before QDialog::accept, which emits accepted: a slot connected to it may already read
    // Planned.
    planned = PlannedModules(assignment, Input());
    QDialog::accept();
}

// The first three members have one type, so swapping two of them would still compile; the order
// has to stay first IP, subnet mask, gateway.
AssignmentInput CAssignDlg::Input() const {
    return {AddressOf(*firstIpCtrl), AddressOf(*subnetMaskCtrl), AddressOf(*gatewayCtrl),
            patternEdit->text().toLatin1().toStdString()};
}

void CAssignDlg::UpdatePreview() {
    const AssignmentInput input = Input();
    assignment = AssignAddresses(modules, listed, input, station);
    previewModel->SetAssignment(assignment);
    // The model keeps this column in place whatever the pattern is; hiding it is left to the view,
    // so column numbers do not shift.
    preview->setColumnHidden(CAssignmentPreviewModel::kNewHostNameColumn, input.hostNamePattern.empty());
    assignButton->setEnabled(assignment.problems.empty());

    QStringList lines;
    for (const std::string& problem : assignment.problems) {
        lines << Latin1(problem);
    }
    // The summary appears just when there is no problem. The dereferences of newIp below count on
    // that: the first and last module then need to have a new address.
    if (lines.isEmpty() && !assignment.modules.empty()) {
        const int marked = MarkedCount(assignment);
        const QString first = Latin1(FormatDottedQuad(*assignment.modules.front().newIp));
        // One module gives "1 module gets" and its address; three give "3 modules get" with the
        // first and last address. The last arg call fills %2 and %3 in one pass.
        QString summary = assignment.modules.size() == 1
                              ? QString("1 module gets %1").arg(first)
                              : QString("%1 modules get %2 to %3")
                                    .arg(assignment.modules.size())
                                    .arg(first, Latin1(FormatDottedQuad(*assignment.modules.back().newIp)));
        if (marked > 0) {
            summary += QString("; %1 marked, asked about before sending").arg(marked);
        }
        lines << summary;
    }
    summaryLine->setText(lines.join('\n'));
}
