#include "module_row_item.h"

#include <QApplication>
#include <QIcon>
#include <QStringList>
#include <QStyle>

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

ModuleRowItem::ModuleRowItem(RowTexts texts)
    : QTreeWidgetItem(ShownTexts(texts), kItemType), rowTexts(std::move(texts)) {}

void ModuleRowItem::SetWarnings(const std::string& reasons) {
    if (reasons == warnings) {
        return;
    }
    warnings = reasons;
    setIcon(0,
            warnings.empty() ? QIcon() : QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning));
}
