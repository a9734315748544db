// One row of the module list: the item shows the cell texts and keeps its own copy of them, which the
// row order reads instead of asking the view for its cells.
#pragma once

#include "row_order.h"

#include <QTreeWidgetItem>

class ModuleRowItem : public QTreeWidgetItem {
public:
    static constexpr int kItemType = QTreeWidgetItem::UserType + 1;

    explicit ModuleRowItem(RowTexts texts);

    const RowTexts rowTexts;
};
