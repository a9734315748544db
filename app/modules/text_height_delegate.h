// The cells of the module list drawn as the style draws them, rows as high as their text: a warning's
// icon draws within that height instead of raising its row, so every row stands where the font alone
// puts it. The view gives its rows that height, and draws the current row's focus frame across the row
// itself: a cell draws none. User-interface thread only.
#pragma once

#include <QStyledItemDelegate>

class CTextHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The height of a row: a cell of one line of text drawn with option, as the style sizes it.
    [[nodiscard]] static int RowHeight(const QStyleOptionViewItem& option);
};
