#include "app/modules/text_height_delegate.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

QSize CTextHeightDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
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
