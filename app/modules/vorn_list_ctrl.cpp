#include "app/modules/vorn_list_ctrl.h"

#include "app/modules/copy_text.h"
#include "app/modules/header_geometry.h"
#include "app/modules/module_row_item.h"
#include "app/modules/row_filter.h"
#include "core/modules/cell_texts.h"
#include "core/modules/column_layout.h"
#include "core/modules/mac_text.h"
#include "core/modules/row_order.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace {

// The widest a column grows to fit its texts, in average characters of the list's font: a longer
// text (a field-bus type can have 127 characters) stays cut and shows whole as its tooltip.
constexpr int kFitCeilingCharacters = 48;
// The most text widths kept for the texts to come.
constexpr qsizetype kKeptAdvances = 4096;
// Pixels by which a text may be wider than the sum of its characters' advances.
constexpr int kKerningAllowance = 3;

// The kept texts of a row; nothing for an item that some other code put into the view.
const RowTexts& TextsOf(const QTreeWidgetItem* item) {
    static const RowTexts kNone;
    if (item == nullptr || item->type() != ModuleRowItem::kItemType) {
        return kNone;
    }
    return static_cast<const ModuleRowItem*>(item)->rowTexts;
}

QString FromLocal8Bit(const std::string& text) {
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

// Rows as high as their text: a warning's icon draws within that height instead of raising its row,
// so every row stands where the font alone puts it.
class CTextHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (index.data(Qt::DecorationRole).isNull()) {
            return size;
        }
        QStyleOptionViewItem textOnly = option;
        initStyleOption(&textOnly, index);
        textOnly.features &= ~QStyleOptionViewItem::HasDecoration;
        textOnly.icon = QIcon();
        textOnly.decorationSize = QSize();
        const QStyle* style = option.widget != nullptr ? option.widget->style() : QApplication::style();
        size.setHeight(
            style->sizeFromContents(QStyle::CT_ItemViewItem, &textOnly, QSize(), option.widget).height());
        return size;
    }
};

} // namespace

CVornListCtrl::CVornListCtrl(QWidget* parent)
    : QTreeWidget(parent), sortHeader(new CSortHeaderCtrl(this)),
      warningIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning)),
      fitWidths(fontMetrics().averageCharWidth() * kFitCeilingCharacters) {
    setHeader(sortHeader);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new CTextHeightDelegate(this));
    // A warning's icon fits a line of text.
    const int iconSide = std::max(1, fontMetrics().height() - 2);
    setIconSize(QSize(iconSide, iconSide));
    // The rows are ordered here, and the header shows its own mark.
    setSortingEnabled(false);
    sortHeader->setSortIndicatorShown(false);
    sortHeader->setSectionsClickable(true);
    sortHeader->setSectionsMovable(false);
    sortHeader->setHighlightSections(false);
    // The last shown column is stretched here, never narrower than its texts.
    sortHeader->setStretchLastSection(false);
    // Columns get the width their entry of the column list gives, narrow ones included.
    sortHeader->setMinimumSectionSize(0);
    sortHeader->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(sortHeader, &QHeaderView::sectionClicked, this, &CVornListCtrl::OnColumnClicked);
    connect(sortHeader, &QHeaderView::sectionResized, this, &CVornListCtrl::OnSectionResized);
    connect(sortHeader, &QWidget::customContextMenuRequested, this, &CVornListCtrl::OnHeaderMenu);
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!selectedItems().isEmpty()) {
            keptMac.reset();
        }
    });
    characterAdvances.fill(-1);
    setColumnCount(0);
}

bool CVornListCtrl::SetColumns(const std::string& layout) {
    std::vector<ColumnLayoutEntry> entries = ParseColumnLayout(layout);
    const std::size_t layoutColumns = entries.size();
    for (const std::string_view heading : kExtraColumnHeadings) {
        entries.push_back({std::string(heading), 0});
    }
    bool created = true;
    const bool wasFitting = std::exchange(fitting, true);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ColumnLayoutEntry& entry = entries[i];
        const int column = columnCount();
        setColumnCount(column + 1);
        if (columnCount() != column + 1) {
            created = false;
            break;
        }
        QTreeWidgetItem* headings = headerItem();
        headings->setText(column, FromLocal8Bit(entry.heading));
        headings->setTextAlignment(column, Qt::AlignLeft | Qt::AlignVCenter);
        setColumnWidth(column, std::max(0, entry.width));
        setColumnHidden(column, i >= layoutColumns);
    }
    fitting = wasFitting;
    ResetFitWidths();
    FitColumns();
    return created;
}

void CVornListCtrl::AddModule(const VORN_ModuleScanResponseType& record) {
    // The program's own configure request, received back, carries no MAC: it is no module.
    if (record.macValid == 0 || moduleTable.Add(record) == AddResult::Dropped) {
        return;
    }
    auto cells = CellTexts(record);
    auto extras = ExtraCellTexts(record);
    RowTexts texts;
    texts.reserve(cells.size() + extras.size());
    std::move(cells.begin(), cells.end(), std::back_inserter(texts));
    std::move(extras.begin(), extras.end(), std::back_inserter(texts));
    const auto textsAt = [this](std::size_t row) -> const RowTexts& {
        return TextsOf(topLevelItem(static_cast<int>(row)));
    };
    const std::size_t index =
        RowInsertionIndex(static_cast<std::size_t>(topLevelItemCount()), textsAt, texts, sort);

    QTreeWidgetItem* selected = selectedItems().isEmpty() ? nullptr : selectedItems().first();
    const bool selectedInView =
        selected != nullptr && viewport()->rect().intersects(visualItemRect(selected));

    auto* item = new ModuleRowItem(std::move(texts));
    insertTopLevelItem(static_cast<int>(index), item);
    if (const int listedWithIp = listedAddresses.Add(record); listedWithIp == 1) {
        firstRowWithIp.emplace(record.ip, item);
    } else if (listedWithIp == 2) {
        // The module listed before with this address has become a duplicate too.
        ModuleRowItem& first = *firstRowWithIp.at(record.ip);
        const std::optional<MacAddress> mac = ParseMacText(::RowText(first.rowTexts, kMacColumn));
        if (const std::optional<VORN_ModuleScanResponseType> listed =
                mac ? moduleTable.FindByMac(*mac) : std::nullopt) {
            SetRowWarnings(first, *listed);
        }
    }
    SetRowWarnings(*item, record);
    const bool shown = RowMatchesFilter(item->rowTexts, filter);
    // A row comes shown; telling the view otherwise costs a search for the row and a new layout.
    if (!shown) {
        item->setHidden(true);
    }
    shownRows += shown ? 1 : 0;
    sortHeader->SetSortIndicator(sort.column, sort.direction);
    MeasureRow(*item);

    if (shown && keptMac && ::RowText(item->rowTexts, kMacColumn) == *keptMac) {
        setCurrentItem(item);
        scrollToItem(item);
    } else if (selectedInView) {
        scrollToItem(selected);
    }
    emit ContentsChanged();
}

void CVornListCtrl::ClearModules() {
    if (const std::optional<int> row = FirstSelectedRow()) {
        keptMac = RowText(*row, kMacColumn);
    }
    pressedMac.reset();
    clear();
    moduleTable.Clear();
    listedAddresses.Clear();
    firstRowWithIp.clear();
    shownRows = 0;
    warningRows = 0;
    ResetFitWidths();
    emit ContentsChanged();
}

void CVornListCtrl::SetConfigureHandler(ConfigureHandler handler) {
    configureHandler = std::move(handler);
}

bool CVornListCtrl::ConfigureSelected() {
    const std::optional<int> row = FirstSelectedRow();
    if (!row) {
        return false;
    }
    Configure(*static_cast<const ModuleRowItem*>(topLevelItem(*row)));
    return true;
}

void CVornListCtrl::SortByColumn(int column, SortDirection direction) {
    sort = {column, direction};
    sortHeader->SetSortIndicator(column, direction);
    SortRows();
}

void CVornListCtrl::SetFilter(const std::string& text) {
    filter = text;
    shownRows = 0;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = topLevelItem(row);
        const bool shown = RowMatchesFilter(TextsOf(item), filter);
        if (!shown && item->isSelected()) {
            item->setSelected(false);
        }
        item->setHidden(!shown);
        shownRows += shown ? 1 : 0;
    }
    if (QTreeWidgetItem* current = currentItem(); current != nullptr && !current->isHidden()) {
        scrollToItem(current);
    }
    emit ContentsChanged();
}

int CVornListCtrl::RowCount() const {
    return topLevelItemCount();
}

std::vector<ExportRow> CVornListCtrl::ExportRows() const {
    std::vector<VORN_ModuleScanResponseType> records;
    records.reserve(static_cast<std::size_t>(moduleTable.Count()));
    for (int position = 0; position < moduleTable.Count(); ++position) {
        records.push_back(*moduleTable.RecordAt(position));
    }
    return ExportRowsInAddressOrder(records, station);
}

std::optional<int> CVornListCtrl::FirstSelectedRow() const {
    std::optional<int> first;
    for (QTreeWidgetItem* item : selectedItems()) {
        const int row = indexOfTopLevelItem(item);
        if (row >= 0 && !item->isHidden() && (!first || row < *first)) {
            first = row;
        }
    }
    return first;
}

std::string CVornListCtrl::RowText(int row, int column) const {
    return ::RowText(TextsOf(topLevelItem(row)), column);
}

std::string CVornListCtrl::SelectedRowCopyText() const {
    const std::optional<int> row = FirstSelectedRow();
    if (!row) {
        return {};
    }
    std::vector<std::string> headings;
    std::vector<std::string> cells;
    for (int column = 0; column < columnCount(); ++column) {
        if (!isColumnHidden(column)) {
            headings.push_back(headerItem()->text(column).toStdString());
            cells.push_back(RowText(*row, column));
        }
    }
    return CopyText(headings, cells);
}

std::vector<int> CVornListCtrl::ColumnWidths() const {
    std::vector<int> widths;
    for (int column = 0; column < columnCount(); ++column) {
        // A hidden section reports no size; the header keeps the one it comes back with.
        widths.push_back(isColumnHidden(column) ? sortHeader->sectionSize(column) : columnWidth(column));
    }
    return widths;
}

void CVornListCtrl::SetColumnWidths(const std::vector<int>& widths) {
    const bool wasFitting = std::exchange(fitting, true);
    const int count = std::min(columnCount(), static_cast<int>(widths.size()));
    for (int column = 0; column < count; ++column) {
        setColumnWidth(column,
                       fitWidths.AfterDrag(column, std::max(0, widths[static_cast<std::size_t>(column)])));
    }
    fitting = wasFitting;
    StretchLastColumn();
}

void CVornListCtrl::SetColumnShown(int column, bool shown) {
    if (column < 0 || column >= columnCount() || shown == IsColumnShown(column)) {
        return;
    }
    const bool wasFitting = std::exchange(fitting, true);
    const int lastBefore = LastShownColumn();
    setColumnHidden(column, !shown);
    if (shown) {
        MeasureColumn(column);
        setColumnWidth(column, fitWidths.AfterDrag(column, columnWidth(column)));
    }
    // The column that took the rest of the width gives it up to the new last one.
    if (lastBefore >= 0 && lastBefore != LastShownColumn() && IsColumnShown(lastBefore)) {
        setColumnWidth(lastBefore, fitWidths.Needed(lastBefore));
    }
    fitting = wasFitting;
    FitColumns();
}

void CVornListCtrl::mousePressEvent(QMouseEvent* event) {
    const ModuleRowItem* item = ModuleRowAt(event->position().toPoint().y());
    pressedMac = item != nullptr ? std::optional(::RowText(item->rowTexts, kMacColumn)) : std::nullopt;
    QTreeWidget::mousePressEvent(event);
}

void CVornListCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
    // Taken first: the toolkit treats a double-click on another row than the press as a new press.
    const std::optional<std::string> firstClickMac = std::exchange(pressedMac, std::nullopt);
    QTreeWidget::mouseDoubleClickEvent(event);
    const ModuleRowItem* item = ModuleRowAt(event->position().toPoint().y());
    // Answers may have moved the rows between the two clicks: only the module that the first click
    // hit opens, and only while it is still under the pointer.
    if (item == nullptr || !firstClickMac || ::RowText(item->rowTexts, kMacColumn) != *firstClickMac) {
        return;
    }
    Configure(*item);
}

void CVornListCtrl::resizeEvent(QResizeEvent* event) {
    QTreeWidget::resizeEvent(event);
    StretchLastColumn();
}

bool CVornListCtrl::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QTreeWidget::viewportEvent(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const QTreeWidgetItem* item = itemFromIndex(index);
    QStringList parts;
    if (item != nullptr && item->type() == ModuleRowItem::kItemType) {
        const auto* row = static_cast<const ModuleRowItem*>(item);
        const int column = index.column();
        if (column == 0 && row->HasWarnings()) {
            parts.append(FromLocal8Bit(row->Warnings()));
        }
        if (CellWidth(*item, column) > columnWidth(column)) {
            parts.append(item->text(column));
        }
    }
    if (parts.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), parts.join('\n'), viewport(), visualRect(index));
    }
    return true;
}

void CVornListCtrl::OnColumnClicked(int column) {
    const SortState next = SortStateAfterClick(sort, column);
    SortByColumn(next.column, next.direction);
}

void CVornListCtrl::OnSectionResized(int column, int /*oldWidth*/, int newWidth) {
    if (fitting || isColumnHidden(column)) {
        return;
    }
    const bool wasFitting = std::exchange(fitting, true);
    const int kept = fitWidths.AfterDrag(column, newWidth);
    if (kept != newWidth) {
        setColumnWidth(column, kept);
    }
    fitting = wasFitting;
    StretchLastColumn();
}

void CVornListCtrl::OnHeaderMenu(const QPoint& position) {
    QMenu menu(this);
    for (int i = 0; i < kExtraCellTextCount; ++i) {
        const int column = kCellTextCount + i;
        if (column >= columnCount()) {
            break;
        }
        QAction* action = menu.addAction(headerItem()->text(column));
        action->setCheckable(true);
        action->setChecked(IsColumnShown(column));
        connect(action, &QAction::toggled, this,
                [this, column](bool shown) { SetColumnShown(column, shown); });
    }
    menu.exec(sortHeader->mapToGlobal(position));
}

void CVornListCtrl::SortRows() {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    QTreeWidgetItem* current = currentItem();
    QList<QTreeWidgetItem*> rows = invisibleRootItem()->takeChildren();
    std::stable_sort(rows.begin(), rows.end(), [this](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return CompareRows(TextsOf(a), TextsOf(b), sort) < 0;
    });
    addTopLevelItems(rows);
    // The rows left and came back: the selection, the current row and the hidden state go with them.
    for (QTreeWidgetItem* item : rows) {
        item->setHidden(!RowMatchesFilter(TextsOf(item), filter));
    }
    if (current != nullptr) {
        setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    }
    for (QTreeWidgetItem* item : selected) {
        item->setSelected(true);
    }
    if (current != nullptr && !current->isHidden()) {
        scrollToItem(current);
    }
}

void CVornListCtrl::ResetFitWidths() {
    const int headerHeight = sortHeader->sizeHint().height();
    const QFontMetrics metrics = sortHeader->fontMetrics();
    std::vector<int> headings;
    for (int column = 0; column < columnCount(); ++column) {
        headings.push_back(HeadingWidth(metrics.horizontalAdvance(headerItem()->text(column)), headerHeight));
    }
    fitWidths.Reset(headings);
    cellPaddings.assign(static_cast<std::size_t>(columnCount()), {});
    advances.clear();
    characterAdvances.fill(-1);
}

void CVornListCtrl::MeasureRow(const ModuleRowItem& item) {
    std::vector<int> widths;
    widths.reserve(static_cast<std::size_t>(columnCount()));
    for (int column = 0; column < columnCount(); ++column) {
        // A hidden column is measured when it is shown.
        if (isColumnHidden(column)) {
            widths.push_back(0);
            continue;
        }
        // Most texts are plainly narrower than their column already is: the sum of their characters'
        // advances tells so without laying the text out.
        const std::optional<int>& padding =
            cellPaddings[static_cast<std::size_t>(column)][column == 0 && item.HasWarnings() ? 1 : 0];
        const std::optional<int> bound = AdvanceBound(::RowText(item.rowTexts, column));
        if (padding && bound && *bound + *padding <= fitWidths.Needed(column)) {
            widths.push_back(0);
        } else {
            widths.push_back(CellWidth(item, column));
        }
    }
    if (fitWidths.Widen(widths)) {
        FitColumns();
    }
}

void CVornListCtrl::MeasureColumn(int column) {
    std::vector<int> widths(static_cast<std::size_t>(columnCount()), 0);
    for (int row = 0; row < topLevelItemCount(); ++row) {
        widths[static_cast<std::size_t>(column)] = CellWidth(*topLevelItem(row), column);
        fitWidths.Widen(widths);
    }
}

void CVornListCtrl::FitColumns() {
    const bool wasFitting = std::exchange(fitting, true);
    const int last = LastShownColumn();
    for (int column = 0; column < columnCount(); ++column) {
        if (column != last && !isColumnHidden(column) && columnWidth(column) < fitWidths.Needed(column)) {
            setColumnWidth(column, fitWidths.Needed(column));
        }
    }
    fitting = wasFitting;
    StretchLastColumn();
}

void CVornListCtrl::StretchLastColumn() {
    const int last = LastShownColumn();
    if (last < 0) {
        return;
    }
    int others = 0;
    for (int column = 0; column < last; ++column) {
        others += isColumnHidden(column) ? 0 : columnWidth(column);
    }
    const int width = LastColumnWidth(viewport()->width(), others, fitWidths.Needed(last));
    if (width != columnWidth(last)) {
        const bool wasFitting = std::exchange(fitting, true);
        setColumnWidth(last, width);
        fitting = wasFitting;
    }
}

int CVornListCtrl::LastShownColumn() const {
    for (int column = columnCount() - 1; column >= 0; --column) {
        if (!isColumnHidden(column)) {
            return column;
        }
    }
    return -1;
}

int CVornListCtrl::CellWidth(const QTreeWidgetItem& item, int column) const {
    // The style lays a cell's text out in full to size it, which costs far more than the text's
    // advance: it is asked once per column, with and without an icon, for what the cell adds to its
    // text, and every cell after that costs one advance.
    const QString text = item.text(column);
    const int advance = TextAdvance(text);
    std::optional<int>& padding =
        cellPaddings[static_cast<std::size_t>(column)][item.icon(column).isNull() ? 0 : 1];
    if (!padding) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const QModelIndex index = indexFromItem(&item, column);
        // One pixel more than measured: the style rounds its text's width up, the advance to nearest.
        padding = itemDelegateForIndex(index)->sizeHint(option, index).width() - advance + 1;
    }
    return advance + *padding;
}

int CVornListCtrl::TextAdvance(const QString& text) const {
    // Most texts repeat from module to module (masks, gateways, types, versions, "N/A"); a flood of
    // distinct ones empties the store instead of growing it without bound.
    if (const auto found = advances.constFind(text); found != advances.cend()) {
        return *found;
    }
    if (advances.size() >= kKeptAdvances) {
        advances.clear();
    }
    const int advance = fontMetrics().horizontalAdvance(text);
    advances.insert(text, advance);
    return advance;
}

std::optional<int> CVornListCtrl::AdvanceBound(std::string_view text) const {
    const QFontMetricsF metrics(font());
    qreal sum = 0;
    for (const char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        if (code >= characterAdvances.size()) {
            return std::nullopt;
        }
        qreal& advance = characterAdvances[code];
        if (advance < 0) {
            advance = metrics.horizontalAdvance(QChar(code));
        }
        sum += advance;
    }
    // Kerning draws some pairs of characters closer, rarely further apart: a few pixels cover that.
    return static_cast<int>(std::ceil(sum)) + kKerningAllowance;
}

const ModuleRowItem* CVornListCtrl::ModuleRowAt(int y) const {
    // The row is found at the left edge, whichever column was clicked.
    const QTreeWidgetItem* item = itemAt(QPoint(2, y));
    if (item == nullptr || item->type() != ModuleRowItem::kItemType) {
        return nullptr;
    }
    return static_cast<const ModuleRowItem*>(item);
}

void CVornListCtrl::SetRowWarnings(ModuleRowItem& item, const VORN_ModuleScanResponseType& record) {
    const bool before = item.HasWarnings();
    item.SetWarnings(WarningReasonsText(ModuleWarningsOf(record, listedAddresses, station)), warningIcon);
    warningRows += static_cast<int>(item.HasWarnings()) - static_cast<int>(before);
}

void CVornListCtrl::Configure(const ModuleRowItem& item) {
    const std::string macText = ::RowText(item.rowTexts, kMacColumn);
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
