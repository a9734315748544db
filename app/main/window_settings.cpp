#include "window_settings.h"

#include <QSettings>
#include <QStringList>
#include <QVariantList>

namespace {

constexpr const char* organisation = "Tervo";
constexpr const char* application = "Lanset";
constexpr const char* sizeKey = "mainWindow/size";
constexpr const char* widthsKey = "moduleList/columnWidths";
constexpr const char* shownKey = "moduleList/shownColumns";
constexpr const char* sortColumnKey = "moduleList/sortColumn";
constexpr const char* sortOrderKey = "moduleList/sortOrder";
constexpr const char* ascendingText = "ascending";
constexpr const char* descendingText = "descending";

} // namespace

WindowSettings LoadWindowSettings() {
    const QSettings stored(organisation, application);
    WindowSettings settings;
    if (const QSize size = stored.value(sizeKey).toSize(); size.isValid()) {
        settings.size = size;
    }
    for (const QVariant& width : stored.value(widthsKey).toList()) {
        bool number = false;
        const int value = width.toInt(&number);
        if (!number) {
            settings.columnWidths.clear();
            break;
        }
        settings.columnWidths.push_back(value);
    }
    if (stored.contains(shownKey)) {
        std::vector<std::string> shown;
        for (const QString& heading : stored.value(shownKey).toStringList()) {
            shown.push_back(heading.toStdString());
        }
        settings.shownExtraColumns = shown;
    }
    bool number = false;
    const int column = stored.value(sortColumnKey).toInt(&number);
    const QString order = stored.value(sortOrderKey).toString();
    if (number && column >= 0 && (order == ascendingText || order == descendingText)) {
        settings.sort =
            SortState{column, order == ascendingText ? SortDirection::Ascending : SortDirection::Descending};
    }
    return settings;
}

std::optional<std::string> SaveWindowSettings(const WindowSettings& settings) {
    QSettings stored(organisation, application);
    if (settings.size) {
        stored.setValue(sizeKey, *settings.size);
    }
    QVariantList widths;
    for (const int width : settings.columnWidths) {
        widths.append(width);
    }
    stored.setValue(widthsKey, widths);
    QStringList shown;
    for (const std::string& heading : settings.shownExtraColumns.value_or(std::vector<std::string>{})) {
        shown.append(QString::fromStdString(heading));
    }
    stored.setValue(shownKey, shown);
    if (settings.sort) {
        stored.setValue(sortColumnKey, settings.sort->column);
        stored.setValue(sortOrderKey, settings.sort->direction == SortDirection::Ascending ? ascendingText
                                                                                           : descendingText);
    }
    stored.sync();
    if (stored.status() != QSettings::NoError) {
        return "the settings could not be written to " + stored.fileName().toStdString();
    }
    return std::nullopt;
}
