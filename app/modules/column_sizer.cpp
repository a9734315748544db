/*
 * Keeps the list's columns wide enough for their texts and lets the last shown one fill the view.
 * Reset starts from the headings and has to run before Measure and CellWidth, which look up
 * paddings by column; Measure feeds text widths into fitWidths and calls Fit when a column needs
 * more. Widths set from here go through SetWidthQuietly, whose flag, fitting, keeps
 * OnSectionResized from taking them for a user's drag.
 */
#include "app/modules/column_sizer.h"

#include "app/modules/header_geometry.h"
#include "app/modules/module_list_model.h"
#include "app/modules/text_advances.h"
#include "core/modules/column_table.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace {

// The widest a column grows to fit its texts, in average characters of the list's font: a longer
// text (a field-bus type can have 127 characters) stays cut and shows whole as its tooltip.
constexpr int kFitCeilingCharacters = 48;

} // namespace

// The ceiling is worked out once, from the view's font at this moment: an average character of 7
// pixels gives 336.
CColumnSizer::CColumnSizer(QTableView& view, const CModuleListModel& model,
                           std::function<QStyleOptionViewItem()> itemOption)
    : view(view), model(model), itemOption(std::move(itemOption)),
      fitWidths(view.fontMetrics().averageCharWidth() * kFitCeilingCharacters) {}

// Forgets the measured texts and the cached paddings, so rows still in the list have to be
// measured again. No column changes its width here.
void CColumnSizer::Reset() {
    const QHeaderView& header = *view.horizontalHeader();
    const int headerHeight = header.sizeHint().height();
    const QFontMetrics metrics = header.fontMetrics();
    std::vector<int> headings;
    for (int column = 0; column < model.columnCount(); ++column) {
        headings.push_back(HeadingWidth(
            metrics.horizontalAdvance(model.headerData(column, Qt::Horizontal).toString()), headerHeight));
    }
    fitWidths.Reset(headings);
    cellPaddings.assign(static_cast<std::size_t>(model.columnCount()), {});
}

// Measures one column when only is given, even a hidden one, otherwise those shown. Estimates pick
// the widest text, and just that one is laid out exactly, at most two per column however many rows
// there are. A skipped column keeps width 0, which changes nothing because Widen only raises.
void CColumnSizer::Measure(std::span<const RowPosition> positions, std::optional<int> only) {
    CTextAdvances advances(view.font());
    const ListRows& rows = model.Rows();
    std::vector<int> widths(static_cast<std::size_t>(model.columnCount()), 0);
    for (int column = 0; column < model.columnCount(); ++column) {
        if (only ? column != *only : view.isColumnHidden(column)) {
            continue;
        }
        const int tableColumn = model.TableColumnOf(column);
        // The widest text by its characters' advances, apart for the rows with an icon.
        std::array<qreal, 2> widest{-1, -1};
        // Index 1 is for rows with an icon. Both candidates are needed, since a shorter text
        // beside an icon can take more room than a longer one without; -1 marks a group without
        // rows.
        std::array<std::string, 2> widestText;
        CellBuffer buffer;
        for (const RowPosition position : positions) {
            const std::string_view text = rows.CellText(position, tableColumn, buffer);
            const std::size_t icon = column == 0 && rows.HasWarnings(position) ? 1 : 0;
            if (const qreal estimate = advances.Estimate(text); estimate > widest[icon]) {
                widest[icon] = estimate;
                // Copied, because the view may point into buffer, which the next row's call
                // reuses.
                widestText[icon] = text;
            }
        }
        int& width = widths[static_cast<std::size_t>(column)];
        for (std::size_t icon = 0; icon < widest.size(); ++icon) {
            if (widest[icon] >= 0) {
                // Laid out, the text may be a pixel or two wider than its advances where it kerns.
                const int text =
                    std::max(static_cast<int>(std::ceil(widest[icon])), advances.Exact(widestText[icon]));
                // A text of 90 with padding 12 needs 102, one of 80 with an icon's padding 32
                // needs 112, so the column asks for 112.
                width = std::max(width, text + CellPadding(column, icon == 1));
            }
        }
    }
    if (fitWidths.Widen(widths)) {
        Fit();
    }
}

// Only widens the columns before the last, so one the user made wider stays so. The last is
// stretched afterwards, because its share depends on the others' final widths.
void CColumnSizer::Fit() {
    const int last = LastShownColumn();
    for (int column = 0; column < model.columnCount(); ++column) {
        if (column != last && !view.isColumnHidden(column) &&
            view.columnWidth(column) < fitWidths.Needed(column)) {
            SetWidthQuietly(column, fitWidths.Needed(column));
        }
    }
    StretchLastColumn();
}

void CColumnSizer::StretchLastColumn() {
    const int last = LastShownColumn();
    // No column is shown, so there is none to stretch.
    if (last < 0) {
        return;
    }
    int others = 0;
    for (int column = 0; column < last; ++column) {
        others += view.isColumnHidden(column) ? 0 : view.columnWidth(column);
    }
    // In a viewport of 800 with 500 taken by the others, a last column that needs 200 gets 300.
    const int width = LastColumnWidth(view.viewport()->width(), others, fitWidths.Needed(last));
    if (width != view.columnWidth(last)) {
        SetWidthQuietly(last, width);
    }
}

std::vector<int> CColumnSizer::Widths() const {
    std::vector<int> widths;
    for (int column = 0; column < model.columnCount(); ++column) {
        // A hidden section reports no size; the header keeps the one it comes back with.
        widths.push_back(view.isColumnHidden(column) ? view.horizontalHeader()->sectionSize(column)
                                                     : view.columnWidth(column));
    }
    return widths;
}

// The two counts may differ: surplus widths are ignored, and columns without one stay as they are.
// A negative width counts as 0 and is then raised to what the column needs.
void CColumnSizer::SetWidths(const std::vector<int>& widths) {
    const int count = std::min(model.columnCount(), static_cast<int>(widths.size()));
    for (int column = 0; column < count; ++column) {
        SetWidthQuietly(column,
                        fitWidths.AfterDrag(column, std::max(0, widths[static_cast<std::size_t>(column)])));
    }
    StretchLastColumn();
}

void CColumnSizer::SetShown(int column, bool shown) {
    const int lastBefore = LastShownColumn();
    // The header reports hiding or showing a section as a resize, which must not pass for a drag.
    const bool wasFitting = std::exchange(fitting, true);
    view.setColumnHidden(column, !shown);
    fitting = wasFitting;
    if (shown) {
        // Measure passes over hidden columns, so rows that arrived meanwhile are taken in now. The
        // column is already visible here, as Fit would otherwise leave it out.
        Measure(model.Rows().Shown(), column);
        SetWidthQuietly(column, fitWidths.AfterDrag(column, view.columnWidth(column)));
    }
    // The column that took the rest of the width gives it up to the new last one.
    if (lastBefore >= 0 && lastBefore != LastShownColumn() && !view.isColumnHidden(lastBefore)) {
        // Stretched to 400 where its texts need 120, it would otherwise keep the 400 and crowd the
        // new last column. It is skipped when it is the very column just hidden.
        SetWidthQuietly(lastBefore, fitWidths.Needed(lastBefore));
    }
    Fit();
}

void CColumnSizer::OnSectionResized(int column, int newWidth) {
    if (fitting || view.isColumnHidden(column)) {
        return;
    }
    // A column that needs 120 goes back to 120 when dragged to 90, and stays at 150 when dragged
    // there.
    const int kept = fitWidths.AfterDrag(column, newWidth);
    if (kept != newWidth) {
        SetWidthQuietly(column, kept);
    }
    // Also undoes a drag of the last column itself, whose width follows from the others.
    StretchLastColumn();
}

// The ceiling does not apply here, so for a long text the result can exceed what Needed gives for
// the column.
int CColumnSizer::CellWidth(int row, int column) {
    const ListRows& rows = model.Rows();
    const RowPosition position = model.PositionOf(row);
    CellBuffer buffer;
    const std::string_view text = rows.CellText(position, model.TableColumnOf(column), buffer);
    return CTextAdvances(view.font()).Exact(text) +
           CellPadding(column, column == 0 && rows.HasWarnings(position));
}

void CColumnSizer::SetWidthQuietly(int column, int width) {
    // The earlier value is put back rather than false, so that a nested call does not end the
    // outer one's protection.
    const bool wasFitting = std::exchange(fitting, true);
    view.setColumnWidth(column, width);
    fitting = wasFitting;
}

int CColumnSizer::LastShownColumn() const {
    for (int column = model.columnCount() - 1; column >= 0; --column) {
        if (!view.isColumnHidden(column)) {
            return column;
        }
    }
    return -1;
}

// What the style adds around a text, measured once per column and icon state and cached until
// Reset. A one-letter sample is sized and its advance taken off: a size of 15 with a letter of 7
// gives 9, the extra pixel included.
int CColumnSizer::CellPadding(int column, bool withIcon) {
    std::optional<int>& padding = cellPaddings[static_cast<std::size_t>(column)][withIcon ? 1 : 0];
    if (!padding) {
        QStyleOptionViewItem option = itemOption();
        option.features |= QStyleOptionViewItem::HasDisplay;
        option.text = QStringLiteral("x");
        if (withIcon) {
            option.features |= QStyleOptionViewItem::HasDecoration;
            option.icon = view.style()->standardIcon(QStyle::SP_MessageBoxWarning);
        }
        const int size =
            view.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &view).width();
        // One pixel more than measured: the style rounds its text's width up, the advance to nearest.
        padding = size - view.fontMetrics().horizontalAdvance(option.text) + 1;
    }
    return *padding;
}
