#include "app/main/window_settings.h"

#include "app/modules/vorn_list_ctrl.h"
#include "core/modules/cell_texts.h"
#include "core/modules/sort_state.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSize>
#include <QStringList>
#include <QVariantList>
#include <QWidget>

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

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

struct WindowSettings {
    std::optional<QSize> size;
    std::vector<int> columnWidths; // every column, in column order; empty for none kept
    std::optional<std::vector<std::string>> shownExtraColumns; // headings
    std::optional<SortState> sort;
};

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

} // namespace

void RestoreWindowSettings(QWidget& window, CVornListCtrl& list) {
    const WindowSettings settings = LoadWindowSettings();
    if (settings.shownExtraColumns) {
        for (int i = 0; i < kExtraCellTextCount; ++i) {
            const std::string heading(kExtraColumnHeadings[static_cast<std::size_t>(i)]);
            const auto& shown = *settings.shownExtraColumns;
            list.SetColumnShown(kCellTextCount + i,
                                std::find(shown.begin(), shown.end(), heading) != shown.end());
        }
    }
    list.SetColumnWidths(settings.columnWidths);
    if (settings.sort && settings.sort->column < list.columnCount()) {
        list.SortByColumn(settings.sort->column, settings.sort->direction);
    }
    if (settings.size) {
        window.resize(settings.size->expandedTo(window.minimumSize()));
    }
}

void KeepWindowSettings(const QWidget& window, const CVornListCtrl& list) {
    WindowSettings settings;
    settings.size = window.size();
    settings.columnWidths = list.ColumnWidths();
    settings.sort = list.Sort();
    std::vector<std::string> shown;
    for (int i = 0; i < kExtraCellTextCount; ++i) {
        if (list.IsColumnShown(kCellTextCount + i)) {
            shown.emplace_back(kExtraColumnHeadings[static_cast<std::size_t>(i)]);
        }
    }
    settings.shownExtraColumns = shown;
    if (const std::optional<std::string> error = SaveWindowSettings(settings)) {
        std::cerr << QCoreApplication::applicationName().toStdString() << ": " << *error << '\n';
    }
}
