#include "app/modules/vorn_list_ctrl.h"

#include "app/modules/copy_text.h"
#include "app/modules/text_height_delegate.h"
#include "core/modules/column_layout.h"
#include "core/modules/column_table.h"
#include "core/modules/mac_text.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

CVornListCtrl::CVornListCtrl(QWidget* parent)
    : QTableView(parent), listModel(new CModuleListModel(this)), sortHeader(new CSortHeaderCtrl(this)),
      columns(*this, *listModel, [this] {
          QStyleOptionViewItem option;
          initViewItemOption(&option);
          return option;
      }) {
    listModel->SetWarningIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    QFont bold = font();
    bold.setBold(true);
    listModel->SetWatchLook(palette().brush(QPalette::Disabled, QPalette::Text), bold);
    setHorizontalHeader(sortHeader);
    setModel(listModel);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    // A list of rows: Tab leaves it, and it scrolls sideways by the pixel.
    setTabKeyNavigation(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setItemDelegate(new CTextHeightDelegate(this));
    // A warning's icon fits a line of text.
    const int iconSide = std::max(1, fontMetrics().height() - 2);
    setIconSize(QSize(iconSide, iconSide));
    // Rows have no heading and all one height, which the view knows without asking any row: a batch of
    // rows is placed without going over the rows before it.
    QStyleOptionViewItem rowOption;
    initViewItemOption(&rowOption);
    QHeaderView* rowHeader = verticalHeader();
    rowHeader->hide();
    rowHeader->setSectionResizeMode(QHeaderView::Fixed);
    rowHeader->setMinimumSectionSize(0);
    rowHeader->setDefaultSectionSize(CTextHeightDelegate::RowHeight(rowOption));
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
    connect(
        sortHeader, &QHeaderView::sectionResized, this,
        [this](int column, int /*oldWidth*/, int newWidth) { columns.OnSectionResized(column, newWidth); });
    connect(sortHeader, &QWidget::customContextMenuRequested, this, &CVornListCtrl::OnHeaderMenu);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected) {
                if (selectionModel()->hasSelection()) {
                    keptMac.reset();
                }
                for (const QModelIndex& index : selected.indexes()) {
                    if (index.column() == 0) {
                        listModel->MarkSeen(index.row());
                    }
                }
                emit SelectionChanged();
            });
    batchTimer.setSingleShot(true);
    connect(&batchTimer, &QTimer::timeout, this, &CVornListCtrl::TakeInBatchNow);
    sinceBatch.start();
}

bool CVornListCtrl::SetColumns(const std::string& layout) {
    std::vector<ColumnLayoutEntry> entries = ParseColumnLayout(layout);
    const bool whole = entries.size() <= static_cast<std::size_t>(kCellTextCount);
    entries.resize(std::min(entries.size(), static_cast<std::size_t>(kCellTextCount)));
    const std::size_t layoutColumns = entries.size();
    for (int column = kCellTextCount; column < kListColumnCount; ++column) {
        entries.push_back({std::string(ListColumnAt(column).heading), 0});
    }
    entries.push_back({std::string(kWarningsHeading), 0});
    std::vector<std::string> headings;
    for (const ColumnLayoutEntry& entry : entries) {
        headings.push_back(entry.heading);
    }
    listModel->SetHeadings(headings);
    std::vector<int> widths;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        setColumnHidden(static_cast<int>(i), i >= layoutColumns);
        widths.push_back(entries[i].width);
    }
    columns.Reset();
    columns.SetWidths(widths);
    columns.Fit();
    return whole;
}

void CVornListCtrl::AddModule(const VORN_ModuleScanResponseType& record) {
    if (!listModel->AddModule(record)) {
        return;
    }
    const SortState sort = Sort();
    if (!sortHeader->IsOwnerDrawn(sort.column)) {
        sortHeader->SetSortIndicator(sort.column, sort.direction);
    }
    ScheduleBatch();
}

void CVornListCtrl::ScheduleBatch() {
    if (!batchTimer.isActive()) {
        const auto since = std::chrono::milliseconds(sinceBatch.elapsed());
        batchTimer.start(std::max(std::chrono::milliseconds(0), kBatchInterval - since));
    }
}

void CVornListCtrl::ClearModules() {
    if (const std::optional<int> row = FirstSelectedRow()) {
        keptMac = RowText(*row, kMacColumn);
    }
    if (const std::optional<RowPosition> top = ScrolledTopRow()) {
        keptTopMac = MacOf(listModel->Rows().Record(*top));
    }
    pressedMac.reset();
    batchTimer.stop();
    listModel->ClearModules();
    columns.Reset();
    emit ContentsChanged();
}

void CVornListCtrl::BeginWatch() {
    TakeInBatch();
    listModel->BeginWatch();
}

void CVornListCtrl::BeginWatchScan() {
    listModel->BeginWatchScan();
    ScheduleBatch();
}

void CVornListCtrl::EndWatchScan() {
    listModel->EndWatchScan();
    ScheduleBatch();
}

int CVornListCtrl::NotAnsweringCount() const {
    TakeInBatch();
    return listModel->Rows().NotAnsweringCount();
}

void CVornListCtrl::SetConfigureHandler(ConfigureHandler handler) {
    configureHandler = std::move(handler);
}

void CVornListCtrl::SetPickHandler(std::function<void()> handler) {
    pickHandler = std::move(handler);
}

bool CVornListCtrl::ConfigureSelected() {
    const std::optional<int> row = FirstSelectedRow();
    if (!row) {
        return false;
    }
    Configure(*row);
    return true;
}

bool CVornListCtrl::SelectFirstRow() {
    if (ShownRowCount() == 0) {
        return false;
    }
    SelectRow(0);
    return true;
}

void CVornListCtrl::SelectModule(const MacAddress& mac) {
    TakeInBatch();
    if (const std::optional<std::size_t> row = listModel->Rows().FirstShownRowOf(mac)) {
        SelectRow(static_cast<int>(*row));
    }
}

void CVornListCtrl::SortByColumn(int column, SortDirection direction) {
    TakeInBatch();
    sortHeader->SetSortIndicator(column, direction);
    listModel->SetSort({column, direction});
    if (currentIndex().isValid()) {
        scrollTo(currentIndex());
    }
}

void CVornListCtrl::SetFilter(const std::string& filter) {
    TakeInBatch();
    // The model shows other rows now: the current module keeps its place if it is still shown.
    const std::optional<int> selected = FirstSelectedRow();
    const std::optional<RowPosition> kept =
        selected ? std::optional(listModel->PositionOf(*selected)) : std::nullopt;
    listModel->SetFilter(filter);
    if (const std::optional<std::size_t> row = kept ? listModel->Rows().ShownRowOf(*kept) : std::nullopt) {
        SelectRow(static_cast<int>(*row));
    }
    emit ContentsChanged();
}

std::vector<ExportRow> CVornListCtrl::ExportRows() const {
    TakeInBatch();
    return ExportRowsInAddressOrder(Table().Records(), listModel->Rows().Station());
}

int CVornListCtrl::RowCount() const {
    TakeInBatch();
    return Table().Count();
}

int CVornListCtrl::ShownRowCount() const {
    TakeInBatch();
    return listModel->rowCount();
}

int CVornListCtrl::WarningRowCount() const {
    TakeInBatch();
    return listModel->Rows().WarningRowCount();
}

std::optional<int> CVornListCtrl::FirstSelectedRow() const {
    TakeInBatch();
    std::optional<int> first;
    for (const QModelIndex& index : selectionModel()->selectedRows()) {
        if (!first || index.row() < *first) {
            first = index.row();
        }
    }
    return first;
}

std::vector<int> CVornListCtrl::SelectedRows() const {
    TakeInBatch();
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    std::ranges::sort(rows);
    return rows;
}

std::vector<VORN_ModuleScanResponseType> CVornListCtrl::SelectedRecords() const {
    std::vector<VORN_ModuleScanResponseType> records;
    for (const int row : SelectedRows()) {
        records.push_back(listModel->Rows().Record(listModel->PositionOf(row)));
    }
    return records;
}

std::optional<int> CVornListCtrl::CurrentSelectedRow() const {
    TakeInBatch();
    const QModelIndex current = currentIndex();
    if (current.isValid() && selectionModel()->isRowSelected(current.row(), current.parent())) {
        return current.row();
    }
    return FirstSelectedRow();
}

std::vector<ModuleWarning> CVornListCtrl::SelectedWarnings() const {
    const std::optional<int> row = CurrentSelectedRow();
    return row ? listModel->Rows().Warnings(listModel->PositionOf(*row)) : std::vector<ModuleWarning>{};
}

std::string CVornListCtrl::RowText(int row, int column) const {
    TakeInBatch();
    return listModel->CellText(row, column);
}

std::string CVornListCtrl::SelectedRowsCopyText() const {
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) {
        return {};
    }
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> cells(rows.size());
    for (int column = 0; column < ColumnCount(); ++column) {
        if (IsColumnShown(column)) {
            headings.push_back(listModel->headerData(column, Qt::Horizontal).toString().toStdString());
            for (std::size_t i = 0; i < rows.size(); ++i) {
                cells[i].push_back(RowText(rows[i], column));
            }
        }
    }
    return CopyText(headings, cells);
}

std::vector<int> CVornListCtrl::ColumnWidths() const {
    return columns.Widths();
}

void CVornListCtrl::SetColumnWidths(const std::vector<int>& widths) {
    columns.SetWidths(widths);
}

void CVornListCtrl::SetColumnShown(int column, bool shown) {
    if (column < 0 || column >= ColumnCount() || shown == IsColumnShown(column)) {
        return;
    }
    TakeInBatch();
    columns.SetShown(column, shown);
}

QModelIndex CVornListCtrl::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // The keys move from row to row, never from cell to cell: Home and End go to the first and last
    // row, Left and Right scroll sideways.
    switch (action) {
    case MoveHome:
    case MoveEnd:
        return QTableView::moveCursor(action, modifiers | Qt::ControlModifier);
    case MoveLeft:
    case MoveRight: {
        QScrollBar& bar = *horizontalScrollBar();
        bar.setValue(bar.value() + (action == MoveLeft ? -bar.singleStep() : bar.singleStep()));
        return currentIndex();
    }
    default:
        return QTableView::moveCursor(action, modifiers);
    }
}

void CVornListCtrl::mousePressEvent(QMouseEvent* event) {
    const std::optional<int> row = RowAt(event->position().toPoint().y());
    pressedMac = row ? std::optional(listModel->CellText(*row, kMacColumn)) : std::nullopt;
    QTableView::mousePressEvent(event);
}

void CVornListCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
    // Taken first: the toolkit treats a double-click on another row than the press as a new press.
    const std::optional<std::string> firstClickMac = std::exchange(pressedMac, std::nullopt);
    QTableView::mouseDoubleClickEvent(event);
    const std::optional<int> row = RowAt(event->position().toPoint().y());
    // Answers may have moved the rows between the two clicks: only the module that the first click
    // hit opens, and only while it is still under the pointer.
    if (!row || !firstClickMac || listModel->CellText(*row, kMacColumn) != *firstClickMac) {
        return;
    }
    if (pickHandler) {
        SelectRow(*row);
        pickHandler();
        return;
    }
    Configure(*row);
}

void CVornListCtrl::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    columns.StretchLastColumn();
}

void CVornListCtrl::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    // The focus frame goes round the whole current row, whichever cell is current.
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !(hasFocus() || viewport()->hasFocus())) {
        return;
    }
    QStyleOptionViewItem row;
    initViewItemOption(&row);
    QStyleOptionFocusRect frame;
    frame.QStyleOption::operator=(row);
    frame.state |= QStyle::State_KeyboardFocusChange;
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Normal : QPalette::Disabled;
    frame.backgroundColor = palette().color(group, selectionModel()->isSelected(current) ? QPalette::Highlight
                                                                                         : QPalette::Window);
    frame.rect = QRect(-horizontalOffset(), rowViewportPosition(current.row()), horizontalHeader()->length(),
                       rowHeight(current.row()));
    QPainter painter(viewport());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

bool CVornListCtrl::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QTableView::viewportEvent(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    QStringList parts;
    if (index.isValid()) {
        const RowPosition position = listModel->PositionOf(index.row());
        if (index.column() == 0 && listModel->Rows().HasWarnings(position)) {
            const std::string reasons = listModel->Rows().WarningsText(position);
            parts.append(QString::fromLocal8Bit(reasons.data(), static_cast<qsizetype>(reasons.size())));
        }
        if (columns.CellWidth(index.row(), index.column()) > columnWidth(index.column())) {
            parts.append(index.data().toString());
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

void CVornListCtrl::TakeInBatch() const {
    // Reading the list shows what the next paint would: the batch comes in now rather than later. The
    // view's state is changed by that, not the module list that the caller reads.
    const_cast<CVornListCtrl*>(this)->TakeInBatchNow();
}

void CVornListCtrl::TakeInBatchNow() {
    batchTimer.stop();
    const QModelIndex current = currentIndex();
    const bool currentInView = current.isValid() && viewport()->rect().intersects(visualRect(current));
    const std::optional<RowPosition> top = ScrolledTopRow();
    if (!listModel->TakeInBatch()) {
        return;
    }
    sinceBatch.restart();
    columns.Measure(listModel->Rows().LastBatch());
    columns.Measure(listModel->Rows().LastBatchRewarned());
    columns.Measure(listModel->Rows().LastBatchRestyled());
    if (const std::optional<std::size_t> row =
            keptTopMac ? listModel->Rows().FirstShownRowOf(*keptTopMac) : std::nullopt) {
        ScrollToTop(*row);
        keptTopMac.reset();
    } else if (const std::optional<std::size_t> topRow =
                   top ? listModel->Rows().ShownRowOf(*top) : std::nullopt) {
        ScrollToTop(*topRow);
    }
    const std::optional<MacAddress> kept = keptMac ? ParseMacText(*keptMac) : std::nullopt;
    const std::optional<std::size_t> keptRow = kept ? listModel->Rows().FirstShownRowOf(*kept) : std::nullopt;
    if (keptRow) {
        SelectRow(static_cast<int>(*keptRow));
    } else if (currentInView) {
        scrollTo(currentIndex());
    }
    emit ContentsChanged();
}

std::optional<RowPosition> CVornListCtrl::ScrolledTopRow() const {
    if (verticalScrollBar()->value() == 0) {
        return std::nullopt;
    }
    const std::optional<int> row = RowAt(0);
    return row ? std::optional(listModel->PositionOf(*row)) : std::nullopt;
}

void CVornListCtrl::ScrollToTop(std::size_t row) {
    scrollTo(listModel->index(static_cast<int>(row), 0), QAbstractItemView::PositionAtTop);
}

void CVornListCtrl::OnColumnClicked(int column) {
    const SortState next = SortStateAfterClick(Sort(), column);
    SortByColumn(next.column, next.direction);
}

void CVornListCtrl::OnHeaderMenu(const QPoint& position) {
    QMenu menu(this);
    for (int column = ColumnCount() - kOptionalColumnCount; column < ColumnCount(); ++column) {
        QAction* action = menu.addAction(listModel->headerData(column, Qt::Horizontal).toString());
        action->setCheckable(true);
        action->setChecked(IsColumnShown(column));
        connect(action, &QAction::toggled, this,
                [this, column](bool shown) { SetColumnShown(column, shown); });
    }
    menu.exec(sortHeader->mapToGlobal(position));
}

std::optional<int> CVornListCtrl::RowAt(int y) const {
    const QModelIndex index = indexAt(QPoint(2, y));
    return index.isValid() ? std::optional(index.row()) : std::nullopt;
}

void CVornListCtrl::Configure(int row) {
    const std::string macText = listModel->CellText(row, kMacColumn);
    const VORN_ModuleScanResponseType record = listModel->Rows().Record(listModel->PositionOf(row));
    if (!configureHandler) {
        return;
    }
    // The handler may run a dialog during which the list is emptied: it gets copies only.
    configureHandler(record, "Configure: " + macText);
}

void CVornListCtrl::SelectRow(int row) {
    const QModelIndex index = listModel->index(row, 0);
    // This row alone, whatever modifier keys are held while it happens.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}
