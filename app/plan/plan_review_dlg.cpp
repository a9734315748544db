/*
 * Turns a finished review into two trees and a guarded Apply button. The constructor copies what
 * is needed later, the modules to send and the number of problems, and keeps no reference to the
 * review, which need not outlive construction. OnApply then decides from those two members and the
 * user's answer whether the dialog is accepted.
 */
#include "app/plan/plan_review_dlg.h"

#include "app/resources/send_anyway_box.h"

#include "core/modules/mac_text.h"
#include "core/plan/listed_plan.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QTreeWidget* NewTree(QWidget* parent, const QStringList& headings) {
    auto* tree = new QTreeWidget(parent);
    tree->setHeaderLabels(headings);
    // A single heading is hidden and its rows get no expander; with several, the headings show and
    // rows can be opened and closed.
    tree->setHeaderHidden(headings.size() == 1);
    tree->setUniformRowHeights(true);
    tree->setRootIsDecorated(headings.size() > 1);
    tree->header()->setStretchLastSection(true);
    return tree;
}

} // namespace

CPlanReviewDlg::CPlanReviewDlg(const PlanReview& review, const QString& planName, QWidget* parent)
    : QDialog(parent), toSend(::ModulesToSend(review)), problemCount(review.problems.size()) {
    setWindowTitle(kApplyPlanCaption);
    auto* layout = new QVBoxLayout(this);
    auto* summary = new QLabel(planName + ": " + FromUtf8(PlanSummaryText(review)), this);
    // Otherwise QLabel could take a file name with HTML tags in it for rich text.
    summary->setTextFormat(Qt::PlainText);
    layout->addWidget(summary);

    modules = NewTree(this, {"Line", "MAC", "Planned"});
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(review.modules.size()));
    for (const ModuleReview& module : review.modules) {
        auto* row = new QTreeWidgetItem({QString::number(module.planned.line),
                                         FromUtf8(FormatMacText(module.planned.mac)),
                                         FromUtf8(ReviewedModuleText(module))});
        for (const PlannedChange& change : module.changes) {
            row->addChild(new QTreeWidgetItem({QString(), QString(), FromUtf8(DescribeChange(change))}));
        }
        rows.append(row);
    }
    modules->addTopLevelItems(rows);
    // Works on items already in the tree, so it comes after the rows are added.
    modules->expandAll();
    modules->resizeColumnToContents(0);
    modules->resizeColumnToContents(1);
    // Shares spare height 3 to 1 with the problem tree; while that is hidden, the layout gives it
    // none.
    layout->addWidget(modules, 3);

    auto* problemsHeading = new QLabel(FromUtf8(ProblemsHeading(review.problems.size())), this);
    problemsHeading->setTextFormat(Qt::PlainText);
    layout->addWidget(problemsHeading);
    problems = NewTree(this, {"Problem"});
    QList<QTreeWidgetItem*> problemRows;
    for (const PlanProblem& problem : review.problems) {
        problemRows.append(new QTreeWidgetItem({FromUtf8(DescribeProblem(problem))}));
    }
    problems->addTopLevelItems(problemRows);
    problems->setVisible(!review.problems.empty());
    layout->addWidget(problems, 1);

    auto* buttons = new QDialogButtonBox(this);
    applyButton = buttons->addButton("Apply", QDialogButtonBox::AcceptRole);
    applyButton->setDefault(true);
    applyButton->setEnabled(!toSend.empty());
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPlanReviewDlg::OnApply);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Room for a change such as "Host name: line3_12 -> line3_13" beside its line and MAC.
    resize(fontMetrics().averageCharWidth() * 90, fontMetrics().height() * 28);
}

// Connected in place of QDialog::accept, so acceptance depends on the checks here: with 0 problems
// it is immediate, with 2 the question comes first.
void CPlanReviewDlg::OnApply() {
    if (toSend.empty()) {
        return;
    }
    if (problemCount > 0) {
        if (!AskSendAnyway(*this, kApplyPlanCaption, FromUtf8(PlanSendAnywayText(problemCount)))) {
            return;
        }
    }
    accept();
}
