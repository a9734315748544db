/*
 * Adjusts the standard delegate in two places: painting drops the focus state, and the size hint
 * takes its height from the text alone. The list also calls the height calculation directly,
 * without an index, to set its fixed row height.
 */
#include "app/modules/text_height_delegate.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

void CTextHeightDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    cell.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, cell, index);
}

QSize CTextHeightDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (index.data(Qt::DecorationRole).isNull()) {
        return size;
    }
    QStyleOptionViewItem textOnly = option;
    // This fills in the index's icon along with its text and font, so the decoration is stripped
    // only afterwards.
    initStyleOption(&textOnly, index);
    textOnly.features &= ~QStyleOptionViewItem::HasDecoration;
    textOnly.icon = QIcon();
    textOnly.decorationSize = QSize();
    // Only the height is replaced; the width still has room for the icon.
    size.setHeight(RowHeight(textOnly));
    return size;
}

int CTextHeightDelegate::RowHeight(const QStyleOptionViewItem& option) {
    QStyleOptionViewItem line = option;
    line.features |= QStyleOptionViewItem::HasDisplay;
    // An option not filled from an index has no text to size.
    if (line.text.isEmpty()) {
        line.text = QStringLiteral("x");
    }
    const QStyle* style = option.widget != nullptr ? option.widget->style() : QApplication::style();
    return style->sizeFromContents(QStyle::CT_ItemViewItem, &line, QSize(), option.widget).height();
}
