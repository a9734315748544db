// The widths of the module list's columns: each shown column at least as wide as its heading and its
// widest text (up to ColumnFitWidths' ceiling), the last shown column taking the rest of the view's
// width, a width the user drags kept at least at what its column needs. Texts are measured by batch:
// of a batch's texts in a column only the widest by its characters' advances is laid out. A hidden
// column is measured when it is shown. It works on the view's header and leaves the rows, the order
// and the painting to the view and its model. User-interface thread only.
#pragma once

#include "app/modules/column_fit_widths.h"
#include "app/modules/list_rows.h"

#include <QStyleOptionViewItem>

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class CModuleListModel;
class QTableView;

class CColumnSizer {
public:
    // itemOption: the view's option for drawing a cell, which the style sizes cells by.
    CColumnSizer(QTableView& view, const CModuleListModel& model,
                 std::function<QStyleOptionViewItem()> itemOption);

    // Starts again from the headings' widths alone.
    void Reset();
    // The widest texts of positions in every shown column, or in column alone; widens what needs it.
    void Measure(std::span<const RowPosition> positions, std::optional<int> column = std::nullopt);
    // Every shown column at least at what it needs, the last one taking the rest of the width.
    void Fit();
    void StretchLastColumn();

    [[nodiscard]] std::vector<int> Widths() const;
    void SetWidths(const std::vector<int>& widths);
    void SetShown(int column, bool shown);
    // A section's width changed: kept at least at what the column needs, unless it was this class's.
    void OnSectionResized(int column, int newWidth);

    // How wide the cell's text is laid out, with what the cell adds.
    [[nodiscard]] int CellWidth(int row, int column);
    [[nodiscard]] const ColumnFitWidths& FitWidths() const { return fitWidths; }

private:
    void SetWidthQuietly(int column, int width);
    [[nodiscard]] int LastShownColumn() const;
    // What a cell adds to its text's width, without and with an icon; asked of the style once each.
    [[nodiscard]] int CellPadding(int column, bool withIcon);

    QTableView& view;
    const CModuleListModel& model;
    std::function<QStyleOptionViewItem()> itemOption;
    ColumnFitWidths fitWidths;
    std::vector<std::array<std::optional<int>, 2>> cellPaddings;
    bool fitting = false; // the widths being changed are this class's own, not the user's
};
