#include "vorn_list_ctrl.h"

#include "cell_texts.h"
#include "column_layout.h"
#include "mac_address.h"
#include "module_row_item.h"
#include "row_order.h"

#include <QMouseEvent>

#include <algorithm>
#include <cstring>

namespace {

// The kept texts of a row; nothing for an item that some other code put into the view.
const RowTexts& TextsOf(const QTreeWidgetItem* item) {
    static const RowTexts kNone;
    if (item == nullptr || item->type() != ModuleRowItem::kItemType) {
        return kNone;
    }
    return static_cast<const ModuleRowItem*>(item)->rowTexts;
}

} // namespace

CVornListCtrl::CVornListCtrl(QWidget* parent) : QTreeWidget(parent), sortHeader(new CSortHeaderCtrl(this)) {
    setHeader(sortHeader);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The rows are ordered here, and the header shows its own mark.
    setSortingEnabled(false);
    sortHeader->setSortIndicatorShown(false);
    sortHeader->setSectionsClickable(true);
    sortHeader->setSectionsMovable(false);
    sortHeader->setHighlightSections(false);
    sortHeader->setStretchLastSection(false);
    // Columns get the width their entry of the column list gives, narrow ones included.
    sortHeader->setMinimumSectionSize(0);
    connect(sortHeader, &QHeaderView::sectionClicked, this, &CVornListCtrl::OnColumnClicked);
    setColumnCount(0);
}

bool CVornListCtrl::SetColumns(const std::string& layout) {
    for (const ColumnLayoutEntry& entry : ParseColumnLayout(layout)) {
        const int column = columnCount();
        setColumnCount(column + 1);
        if (columnCount() != column + 1) {
            return false;
        }
        QTreeWidgetItem* headings = headerItem();
        headings->setText(column, QString::fromLocal8Bit(entry.heading.data(),
                                                         static_cast<qsizetype>(entry.heading.size())));
        headings->setTextAlignment(column, Qt::AlignLeft | Qt::AlignVCenter);
        setColumnWidth(column, std::max(0, entry.width));
    }
    return true;
}

void CVornListCtrl::AddModule(const VORN_ModuleScanResponseType& record) {
    if (moduleTable.Add(record) == AddResult::Dropped) {
        return;
    }
    const auto cells = CellTexts(record);
    RowTexts texts(cells.begin(), cells.end());
    texts.resize(static_cast<std::size_t>(columnCount()));
    const auto textsAt = [this](std::size_t row) -> const RowTexts& {
        return TextsOf(topLevelItem(static_cast<int>(row)));
    };
    const std::size_t index =
        RowInsertionIndex(static_cast<std::size_t>(topLevelItemCount()), textsAt, texts, sort);
    insertTopLevelItem(static_cast<int>(index), new ModuleRowItem(std::move(texts)));
    sortHeader->SetSortIndicator(sort.column, sort.direction);
}

void CVornListCtrl::ClearModules() {
    clear();
    moduleTable.Clear();
}

void CVornListCtrl::SetConfigureHandler(ConfigureHandler handler) {
    configureHandler = std::move(handler);
}

void CVornListCtrl::SortByColumn(int column, SortDirection direction) {
    sort = {column, direction};
    sortHeader->SetSortIndicator(column, direction);
    SortRows();
}

int CVornListCtrl::RowCount() const {
    return topLevelItemCount();
}

std::optional<int> CVornListCtrl::FirstSelectedRow() const {
    std::optional<int> first;
    for (QTreeWidgetItem* item : selectedItems()) {
        const int row = indexOfTopLevelItem(item);
        if (row >= 0 && (!first || row < *first)) {
            first = row;
        }
    }
    return first;
}

std::string CVornListCtrl::RowText(int row, int column) const {
    return ::RowText(TextsOf(topLevelItem(row)), column);
}

void CVornListCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeWidget::mouseDoubleClickEvent(event);
    // The row is found at the left edge, whichever column was clicked.
    const QTreeWidgetItem* item = itemAt(QPoint(2, event->position().toPoint().y()));
    if (item == nullptr) {
        return;
    }
    const std::string macText = ::RowText(TextsOf(item), kMacColumn);
    const std::optional<MacAddress> mac = ParseMacText(macText);
    if (!mac) {
        return;
    }
    const std::optional<VORN_ModuleScanResponseType> record = moduleTable.FindByMac(*mac);
    if (!record || !configureHandler) {
        return;
    }
    // The handler may run a dialog during which the list is emptied: it gets copies only.
    configureHandler(*record, "Configure: " + macText);
}

void CVornListCtrl::OnColumnClicked(int column) {
    const SortState next = SortStateAfterClick(sort, column);
    SortByColumn(next.column, next.direction);
}

void CVornListCtrl::SortRows() {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    QTreeWidgetItem* current = currentItem();
    QList<QTreeWidgetItem*> rows = invisibleRootItem()->takeChildren();
    std::stable_sort(rows.begin(), rows.end(), [this](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return CompareRows(TextsOf(a), TextsOf(b), sort) < 0;
    });
    addTopLevelItems(rows);
    // The rows left and came back: the selection and the current row go with them.
    if (current != nullptr) {
        setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    }
    for (QTreeWidgetItem* item : selected) {
        item->setSelected(true);
    }
}
