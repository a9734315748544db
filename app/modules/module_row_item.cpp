/*
 * Shows the cell texts converted from the local 8-bit encoding, keeps the original bytes beside
 * them, and touches the icon only when the warning reasons change.
 */
#include "app/modules/module_row_item.h"

#include <QStringList>

namespace {

QStringList ShownTexts(const RowTexts& texts) {
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& text : texts) {
        shown.append(QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size())));
    }
    return shown;
}

} // namespace

// The base is initialised first, so ShownTexts reads texts before they are moved into rowTexts.
ModuleRowItem::ModuleRowItem(RowTexts texts)
    : QTreeWidgetItem(ShownTexts(texts), kItemType), rowTexts(std::move(texts)) {}

void ModuleRowItem::SetWarnings(const std::string& reasons, const QIcon& icon) {
    if (reasons == warnings) {
        return;
    }
    warnings = reasons;
    setIcon(0, warnings.empty() ? QIcon() : icon);
}
