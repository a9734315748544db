#pragma once

// CPlanReviewDlg, titled "Apply plan", shows a plan's review against the list (core/plan/listed_plan.h)
// before anything is sent: a summary line, a row per line of the plan (its line, MAC and what it says of
// the module, each change a row under it), and the problems, each naming its plan line. Apply is the
// default button and only there while something is to be sent; with problems it asks "Send anyway?"
// once, No keeping the dialog open. Accepted, it holds the modules to send. It sends nothing itself.
// GUI thread.
#include "core/plan/plan_review.h"

#include <QDialog>

#include <vector>

class QPushButton;
class QTreeWidget;

// The dialog's title, and the caption of its question and of the boxes about a plan file.
inline constexpr const char* kApplyPlanCaption = "Apply plan";

class CPlanReviewDlg : public QDialog {
    Q_OBJECT

public:
    CPlanReviewDlg(const PlanReview& review, const QString& planName, QWidget* parent = nullptr);

    // The planned modules to send, in plan order; for the batch once the dialog is accepted.
    [[nodiscard]] const std::vector<PlannedModule>& ModulesToSend() const { return toSend; }

    [[nodiscard]] QTreeWidget& Modules() const { return *modules; }
    [[nodiscard]] QTreeWidget& Problems() const { return *problems; }
    [[nodiscard]] QPushButton& ApplyButton() const { return *applyButton; }

private:
    void OnApply();

    std::vector<PlannedModule> toSend;
    std::size_t problemCount = 0;
    QTreeWidget* modules = nullptr;  // child of this dialog
    QTreeWidget* problems = nullptr; // child of this dialog
    QPushButton* applyButton = nullptr;
};
