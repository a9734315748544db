// One row of the module list: the item shows the cell texts and keeps its own copy of them, which the
// row order and the filter read instead of asking the view for its cells. A row with warnings shows
// an icon in its first cell and their reasons as that cell's tooltip.
#pragma once

#include "core/modules/row_order.h"

#include <QIcon>
#include <QTreeWidgetItem>

#include <string>

class ModuleRowItem : public QTreeWidgetItem {
public:
    static constexpr int kItemType = QTreeWidgetItem::UserType + 1;

    explicit ModuleRowItem(RowTexts texts);

    // The reasons in words, one a line, shown with icon; the empty text for none, which shows no icon.
    void SetWarnings(const std::string& reasons, const QIcon& icon);
    [[nodiscard]] bool HasWarnings() const { return !warnings.empty(); }
    [[nodiscard]] const std::string& Warnings() const { return warnings; }

    const RowTexts rowTexts;

private:
    std::string warnings;
};
