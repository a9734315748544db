/*
 * Gathers one image per size into a single QIcon, from which Qt picks.
 */
#include "app/resources/app_icon.h"

#include <QString>

QIcon AppIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/lanset_%1.png").arg(size), QSize(size, size));
    }
    return icon;
}
