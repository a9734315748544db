/*
 * Paints the header sections that IsOwnerDrawn picks and leaves the others to QHeaderView.
 * SetSortIndicator records the sorted column, adds it to the owner-drawn ones and asks for a
 * repaint. When that comes, the section's rectangle, pressed state and sort mark go to
 * LayOutHeaderItem, and the text and strokes it returns are drawn.
 */
#include "app/modules/sort_header_ctrl.h"

#include "app/modules/header_geometry.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QStyleOptionHeader>

namespace {

// Restores the painter on every way out of the drawing code.
class PainterStateGuard {
public:
    explicit PainterStateGuard(QPainter& painter) : painter(painter) { painter.save(); }
    ~PainterStateGuard() { painter.restore(); }
    // A copy would restore the painter a second time for a single save.
    PainterStateGuard(const PainterStateGuard&) = delete;
    PainterStateGuard& operator=(const PainterStateGuard&) = delete;

private:
    QPainter& painter;
};

// Without a valid alignment, or with vertical flags alone, the text goes left.
Qt::Alignment HorizontalAlignment(const QVariant& alignment) {
    const Qt::Alignment flags = alignment.isValid() ? Qt::Alignment(alignment.toInt()) : Qt::Alignment();
    if (flags & Qt::AlignHCenter) {
        return Qt::AlignHCenter;
    }
    if (flags & Qt::AlignRight) {
        return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

void DrawStroke(QPainter& painter, const QColor& color, const std::vector<HeaderPoint>& stroke) {
    QPolygon pixels;
    // Drawn as single points rather than lines, so that StrokePixels alone decides which pixels
    // are set, the ends of a stroke included.
    for (const HeaderPoint& pixel : StrokePixels(stroke)) {
        pixels.append(QPoint(pixel.x, pixel.y));
    }
    painter.setPen(QPen(color, 1));
    painter.drawPoints(pixels);
}

} // namespace

CSortHeaderCtrl::CSortHeaderCtrl(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

void CSortHeaderCtrl::SetSortIndicator(int column, SortDirection direction) {
    sortState = {column, direction};
    // The column marked before is not taken out here; if painted by this class again, it gets no
    // mark, since only sortState.column has one.
    ownerDrawn.insert(column);
    viewport()->update();
}

void CSortHeaderCtrl::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!IsOwnerDrawn(logicalIndex)) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    PaintOwnerDrawnSection(*painter, rect, logicalIndex);
}

void CSortHeaderCtrl::PaintOwnerDrawnSection(QPainter& painter, const QRect& rect, int logicalIndex) const {
    const PainterStateGuard guard(painter);
    // Intersecting keeps the clip the painter came with, so the drawing stays inside both it and
    // the section.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(rect, palette().button());

    QStyleOptionHeader option;
    initStyleOptionForIndex(&option, logicalIndex);
    const std::uint32_t itemState = (option.state & QStyle::State_Sunken) ? kHeaderItemPressed : 0;
    SortMark mark = SortMark::None;
    if (logicalIndex == sortState.column) {
        mark = sortState.direction == SortDirection::Ascending ? SortMark::Ascending : SortMark::Descending;
    }
    // Right and bottom are exclusive here, unlike QRect::right(), which is one less: left 10 and
    // width 50 give 60, not 59. The text's width below is therefore right minus left, with nothing
    // added.
    const HeaderRect item{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
    const HeaderItemLayout layout = LayOutHeaderItem(item, itemState, mark);

    if (layout.drawsText) {
        const QRect textRect(layout.textRect.left, layout.textRect.top,
                             layout.textRect.right - layout.textRect.left,
                             layout.textRect.bottom - layout.textRect.top);
        const QString label = model()
                                  ->headerData(logicalIndex, orientation(), Qt::DisplayRole)
                                  .toString()
                                  .left(kMaxHeaderTextLength);
        const Qt::Alignment alignment =
            HorizontalAlignment(model()->headerData(logicalIndex, orientation(), Qt::TextAlignmentRole));
        // The label is shortened to the width here because TextDontClip lets a longer one run past
        // textRect, up to the section's clip.
        const QString shown =
            QFontMetrics(painter.font()).elidedText(label, Qt::ElideRight, textRect.width());
        painter.setPen(palette().color(QPalette::ButtonText));
        // Drawn as plain text: an "&" shows as itself rather than marking a shortcut.
        painter.drawText(textRect, alignment | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                         shown);
    }
    // Both edges in the text's colour: the default palettes' light and shadow colours lie too close to
    // the face for the triangle to be seen.
    const QColor markColour = palette().color(QPalette::ButtonText);
    DrawStroke(painter, markColour, layout.lightStroke);
    DrawStroke(painter, markColour, layout.shadowStroke);
}
