/*
 * Takes a picked file to a list of modules in stages, each of which can end the run with nullopt:
 * the pick, the read, the parse and the dialog. Read and parse failures are shown in a box first,
 * while a cancelled pick or dialog ends silently. One parse error is enough to stop before the
 * review, so a partly valid plan never reaches the dialog.
 */
#include "app/plan/plan_open.h"

#include "app/plan/plan_review_dlg.h"

#include "core/messages/message_boxes.h"
#include "core/plan/configure_plan.h"
#include "core/plan/listed_plan.h"
#include "core/plan/plan_text.h"
#include "platform/quoted_argument.h"
#include "platform/station_interfaces.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include <filesystem>
#include <string>

namespace {

// A box stays readable with a plan full of errors: the first ones, then how many more.
constexpr std::size_t kErrorsShown = 20;

std::string ErrorsText(const std::string& name, const std::vector<std::string>& errors) {
    std::string text = "The plan " + name + " cannot be used:";
    for (std::size_t i = 0; i < errors.size() && i < kErrorsShown; ++i) {
        text += "\n" + errors[i];
    }
    // With 23 errors the box lists 20 and ends with "(and 3 more)"; with exactly 20 this line is
    // left out.
    if (errors.size() > kErrorsShown) {
        text += "\n(and " + std::to_string(errors.size() - kErrorsShown) + " more)";
    }
    return text;
}

} // namespace

std::optional<std::vector<PlannedModule>>
ReviewPlanFile(QWidget& window, std::span<const VORN_ModuleScanResponseType> listed, MessageBoxes& boxes) {
    const QString path =
        QFileDialog::getOpenFileName(&window, "Open plan", QString(), "CSV files (*.csv);;All files (*)");
    if (path.isEmpty()) {
        return std::nullopt;
    }
    const std::string file = QFile::encodeName(path).toStdString();
    const std::string name = QuotedArgument(QFileInfo(path).fileName().toStdString());
    std::string text;
    if (const std::string error = ReadPlanFile(std::filesystem::path(file), "The plan " + name, text);
        !error.empty()) {
        boxes.Show(MessageIcon::Warning, kApplyPlanCaption, error + ".");
        return std::nullopt;
    }
    const PlanRead read = ParseConfigurePlan(text);
    if (!read.errors.empty()) {
        boxes.Show(MessageIcon::Warning, kApplyPlanCaption, ErrorsText(name, read.errors));
        return std::nullopt;
    }
    const PlanReview review = ReviewPlanAgainstList(read.modules, listed, platform::ReadStationInterfaces());
    CPlanReviewDlg dialog(review, QString::fromStdString(name), &window);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // The dialog returns a reference to its own vector, so the modules are copied here before the
    // dialog is destroyed.
    return dialog.ModulesToSend();
}
