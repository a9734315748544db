/*
 * Changes only the size of the application's font, and measures whatever font it is given, so the
 * units follow the font really used.
 */
#include "app/resources/dialog_font.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QString>

QFont DialogFont(const DialogTemplate& dialogTemplate) {
    QFont font = QGuiApplication::font();
    font.setPointSize(dialogTemplate.fontPointSize);
    return font;
}

DialogBaseUnits BaseUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    return {AverageCharWidth(metrics.horizontalAdvance(QString::fromLatin1(kAverageWidthSample))),
            metrics.height()};
}
