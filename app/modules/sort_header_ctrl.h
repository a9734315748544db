// The column header of the module list. It paints the sections it has been told to mark itself, with
// the sorted one carrying a triangle outlined in the text's colour that points up for ascending and
// down for descending order; every other section keeps the toolkit's look. A section once marked stays
// marked. It decides nothing about sorting: it shows what SetSortIndicator says. User-interface thread only.
#pragma once

#include "core/modules/sort_state.h"

#include <QHeaderView>

#include <set>

class CSortHeaderCtrl : public QHeaderView {
    Q_OBJECT

public:
    explicit CSortHeaderCtrl(QWidget* parent = nullptr);

    // Moves the triangle to column, marks that column's section as painted here, repaints the header.
    void SetSortIndicator(int column, SortDirection direction);

    [[nodiscard]] bool IsOwnerDrawn(int column) const { return ownerDrawn.contains(column); }
    [[nodiscard]] SortState SortIndicator() const { return sortState; }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    void PaintOwnerDrawnSection(QPainter& painter, const QRect& rect, int logicalIndex) const;

    SortState sortState;
    std::set<int> ownerDrawn;
};
