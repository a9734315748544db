#include "app/main/window_settings.h"

#include <QSettings>
#include <QStringList>
#include <QVariantList>

namespace {

constexpr const char* kOrganisation = "Tervo";
constexpr const char* kApplication = "Lanset";
constexpr const char* kSizeKey = "mainWindow/size";
constexpr const char* kWidthsKey = "moduleList/columnWidths";
constexpr const char* kShownKey = "moduleList/shownColumns";
constexpr const char* kSortColumnKey = "moduleList/sortColumn";
constexpr const char* kSortOrderKey = "moduleList/sortOrder";
constexpr const char* kAscendingText = "ascending";
constexpr const char* kDescendingText = "descending";

} // namespace

WindowSettings LoadWindowSettings() {
    const QSettings stored(kOrganisation, kApplication);
    WindowSettings settings;
    if (const QSize size = stored.value(kSizeKey).toSize(); size.isValid()) {
        settings.size = size;
    }
    for (const QVariant& width : stored.value(kWidthsKey).toList()) {
        bool number = false;
        const int value = width.toInt(&number);
        if (!number) {
            settings.columnWidths.clear();
            break;
        }
        settings.columnWidths.push_back(value);
    }
    if (stored.contains(kShownKey)) {
        std::vector<std::string> shown;
        for (const QString& heading : stored.value(kShownKey).toStringList()) {
            shown.push_back(heading.toStdString());
        }
        settings.shownExtraColumns = shown;
    }
    bool number = false;
    const int column = stored.value(kSortColumnKey).toInt(&number);
    const QString order = stored.value(kSortOrderKey).toString();
    if (number && column >= 0 && (order == kAscendingText || order == kDescendingText)) {
        settings.sort =
            SortState{column, order == kAscendingText ? SortDirection::Ascending : SortDirection::Descending};
    }
    return settings;
}

std::optional<std::string> SaveWindowSettings(const WindowSettings& settings) {
    QSettings stored(kOrganisation, kApplication);
    if (settings.size) {
        stored.setValue(kSizeKey, *settings.size);
    }
    QVariantList widths;
    for (const int width : settings.columnWidths) {
        widths.append(width);
    }
    stored.setValue(kWidthsKey, widths);
    QStringList shown;
    for (const std::string& heading : settings.shownExtraColumns.value_or(std::vector<std::string>{})) {
        shown.append(QString::fromStdString(heading));
    }
    stored.setValue(kShownKey, shown);
    if (settings.sort) {
        stored.setValue(kSortColumnKey, settings.sort->column);
        stored.setValue(kSortOrderKey, settings.sort->direction == SortDirection::Ascending
                                           ? kAscendingText
                                           : kDescendingText);
    }
    stored.sync();
    if (stored.status() != QSettings::NoError) {
        return "the settings could not be written to " + stored.fileName().toStdString();
    }
    return std::nullopt;
}
