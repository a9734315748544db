#include "module_row_item.h"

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

ModuleRowItem::ModuleRowItem(RowTexts texts)
    : QTreeWidgetItem(ShownTexts(texts), kItemType), rowTexts(std::move(texts)) {}
