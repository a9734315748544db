#include "app/modules/vorn_list_ctrl.h"

#include "app/modules/text_height_delegate.h"
#include "core/modules/column_layout.h"
#include "core/modules/column_table.h"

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
      columns(*this, *listModel,
              [this] {
                  QStyleOptionViewItem option;
                  initViewItemOption(&option);
                  return option;
              }),
      place(*this, *listModel) {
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
                    place.ForgetSelected();
                }
                // Only watching makes rows new. The rows whose first cell is selected, by range rather
                // than by cell: Ctrl+A selects every cell of every row.
                for (const QItemSelectionRange& range : selected) {
                    if (!IsWatched() || range.left() != 0) {
                        continue;
                    }
                    for (int row = range.top(); row <= range.bottom(); ++row) {
                        listModel->MarkSeen(row);
                    }
                }
                emit SelectionChanged();
            });
    batchTimer.setSingleShot(true);
    connect(&batchTimer, &QTimer::timeout, this, &CVornListCtrl::TakeInBatchNow);
    sinceBatch.start();
}

bool CVornListCtrl::SetColumns(const std::string& layout) {
    const ListColumnSet set = ListColumnsOfLayout(layout);
    std::vector<std::string> headings;
    for (const ColumnLayoutEntry& column : set.columns) {
        headings.push_back(column.heading);
    }
    listModel->SetHeadings(headings);
    std::vector<int> widths;
    for (std::size_t i = 0; i < set.columns.size(); ++i) {
        setColumnHidden(static_cast<int>(i), i >= set.shownCount);
        widths.push_back(set.columns[i].width);
    }
    columns.Reset();
    columns.SetWidths(widths);
    columns.Fit();
    return set.whole;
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
    place.KeepForRefill();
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
    const std::optional<int> row = Selection().FirstRow();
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
    place.SelectRow(0);
    return true;
}

void CVornListCtrl::SelectModule(const MacAddress& mac) {
    TakeInBatch();
    if (const std::optional<std::size_t> row = listModel->Rows().FirstShownRowOf(mac)) {
        place.SelectRow(static_cast<int>(*row));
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
    const std::optional<int> selected = Selection().FirstRow();
    const std::optional<RowPosition> kept =
        selected ? std::optional(listModel->PositionOf(*selected)) : std::nullopt;
    listModel->SetFilter(filter);
    if (const std::optional<std::size_t> row = kept ? listModel->Rows().ShownRowOf(*kept) : std::nullopt) {
        place.SelectRow(static_cast<int>(*row));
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

ListSelection CVornListCtrl::Selection() const {
    TakeInBatch();
    return {*this, *listModel};
}

std::string CVornListCtrl::RowText(int row, int column) const {
    TakeInBatch();
    return listModel->CellText(row, column);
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
    const std::optional<int> row = place.RowAt(event->position().toPoint().y());
    pressedMac = row ? std::optional(listModel->CellText(*row, kMacColumn)) : std::nullopt;
    QTableView::mousePressEvent(event);
}

void CVornListCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
    // Taken first: the toolkit treats a double-click on another row than the press as a new press.
    const std::optional<std::string> firstClickMac = std::exchange(pressedMac, std::nullopt);
    QTableView::mouseDoubleClickEvent(event);
    const std::optional<int> row = place.RowAt(event->position().toPoint().y());
    // Answers may have moved the rows between the two clicks: only the module that the first click
    // hit opens, and only while it is still under the pointer.
    if (!row || !firstClickMac || listModel->CellText(*row, kMacColumn) != *firstClickMac) {
        return;
    }
    if (pickHandler) {
        place.SelectRow(*row);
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
    // Every reader of the list comes here, mostly with nothing waiting: then there is no place to keep.
    if (!listModel->Rows().HasWaitingRows()) {
        return;
    }
    const CListPlace::BeforeBatch before = place.Note();
    listModel->TakeInBatch();
    sinceBatch.restart();
    columns.Measure(listModel->Rows().LastBatch());
    columns.Measure(listModel->Rows().LastBatchRewarned());
    columns.Measure(listModel->Rows().LastBatchRestyled());
    place.Restore(before);
    emit ContentsChanged();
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

void CVornListCtrl::Configure(int row) {
    const std::string macText = listModel->CellText(row, kMacColumn);
    const VORN_ModuleScanResponseType record = listModel->Rows().Record(listModel->PositionOf(row));
    if (!configureHandler) {
        return;
    }
    // The handler may run a dialog during which the list is emptied: it gets copies only.
    configureHandler(record, "Configure: " + macText);
}
