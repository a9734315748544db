// The cells of the module list drawn as the style draws them, rows as high as their text: a warning's
// icon draws within that height instead of raising its row, so every row stands where the font alone
// puts it. User-interface thread only.
#pragma once

#include <QStyledItemDelegate>

class CTextHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
