/*
 * Moves the main window's settings between the user's store, the window and its list. Restoring
 * loads everything into one WindowSettings, shows or hides the optional columns, sets widths and
 * sort order, and places the window last; keeping gathers the same values from both and writes
 * them together. A value that could not be read stays empty in WindowSettings, and the step that
 * would apply it is skipped or falls back to the window's own.
 */
#include "app/main/window_settings.h"

#include "app/main/window_placement.h"
#include "app/resources/pixel_rect_qt.h"

#include "app/modules/vorn_list_ctrl.h"
#include "core/modules/column_table.h"
#include "core/modules/sort_state.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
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

// These names and texts are the stored format: after a change to one of them, values kept by
// earlier runs are no longer found or, for the sort order, no longer recognised.
constexpr const char* kOrganisation = "Tervo";
constexpr const char* kApplication = "Lanset";
constexpr const char* kSizeKey = "mainWindow/size";
constexpr const char* kFrameKey = "mainWindow/frame";
constexpr const char* kWidthsKey = "moduleList/columnWidths";
constexpr const char* kShownKey = "moduleList/shownColumns";
constexpr const char* kSortColumnKey = "moduleList/sortColumn";
constexpr const char* kSortOrderKey = "moduleList/sortOrder";
constexpr const char* kAscendingText = "ascending";
constexpr const char* kDescendingText = "descending";

// For shownExtraColumns, no value and an empty list differ: the first leaves the list's columns as
// they are, the second hides every optional one.
struct WindowSettings {
    std::optional<QSize> size;     // the client area
    std::optional<QRect> frame;    // the frame's place and size on the desktop
    std::vector<int> columnWidths; // every column, in column order; empty for none kept
    std::optional<std::vector<std::string>> shownExtraColumns; // headings
    std::optional<SortState> sort;
};

WindowSettings LoadWindowSettings() {
    const QSettings stored(kOrganisation, kApplication);
    WindowSettings settings;
    // A missing key converts to a size of -1 by -1, which is not valid, so it is passed over like
    // an unreadable one.
    if (const QSize size = stored.value(kSizeKey).toSize(); size.isValid()) {
        settings.size = size;
    }
    if (const QRect frame = stored.value(kFrameKey).toRect(); frame.isValid()) {
        settings.frame = frame;
    }
    for (const QVariant& width : stored.value(kWidthsKey).toList()) {
        bool number = false;
        const int value = width.toInt(&number);
        // One bad entry drops all the widths: they belong to columns by position, so leaving out a
        // single one would shift the rest onto the wrong columns.
        if (!number) {
            settings.columnWidths.clear();
            break;
        }
        settings.columnWidths.push_back(value);
    }
    // The key itself is looked for, since a missing key and a kept empty list would both convert
    // to an empty list.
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
    // Column and order count only together. The upper limit of the column is not known here;
    // RestoreWindowSettings checks it against the list.
    if (number && column >= 0 && (order == kAscendingText || order == kDescendingText)) {
        settings.sort =
            SortState{column, order == kAscendingText ? SortDirection::Ascending : SortDirection::Descending};
    }
    return settings;
}

// Returns the error's text, or nothing on success. A missing size, frame or sort leaves the stored
// one untouched, while widths and shown columns are written even when empty.
std::optional<std::string> SaveWindowSettings(const WindowSettings& settings) {
    QSettings stored(kOrganisation, kApplication);
    if (settings.size) {
        stored.setValue(kSizeKey, *settings.size);
    }
    if (settings.frame) {
        stored.setValue(kFrameKey, *settings.frame);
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
    // Writes the changes out now, so that the status read next covers the write; left to the
    // destructor, a failure would come too late to be reported.
    stored.sync();
    if (stored.status() != QSettings::NoError) {
        return "the settings could not be written to " + stored.fileName().toStdString();
    }
    return std::nullopt;
}

ClientSize ToClientSize(const QSize& size) {
    return {size.width(), size.height()};
}

void Place(QWidget& window, const WindowSettings& settings) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    std::vector<PixelRect> others;
    for (const QScreen* screen : QGuiApplication::screens()) {
        // The primary screen goes to PlaceWindow as a parameter of its own, so it is left out of
        // the others.
        if (screen != primary) {
            others.push_back(ToPixelRect(screen->availableGeometry()));
        }
    }
    KeptPlacement kept;
    if (settings.size) {
        kept.size = ToClientSize(*settings.size);
    }
    if (settings.frame) {
        kept.frame = ToPixelRect(*settings.frame);
    }
    // The window's present size serves as its own size when none was kept, so its default and
    // minimum sizes have to be set before this call.
    const WindowPlacement placement =
        PlaceWindow(kept, ToClientSize(window.size()), ToClientSize(window.minimumSize()),
                    ToPixelRect(primary->availableGeometry()), others);
    window.resize(placement.size.width, placement.size.height);
    // Before the window shows, a move places its frame.
    window.move(placement.frameX, placement.frameY);
}

// The heading of a column that the list shows on request, as the kept settings name it.
std::string_view OptionalColumnHeading(int column) {
    // The warnings column has its heading in a constant of its own; the other optional ones take
    // theirs from the column table.
    return column == kWarningsColumn ? kWarningsHeading : ListColumnAt(column).heading;
}

} // namespace

void RestoreWindowSettings(QWidget& window, CVornListCtrl& list) {
    const WindowSettings settings = LoadWindowSettings();
    if (settings.shownExtraColumns) {
        // Optional columns are numbered on from kCellTextCount, and matched by heading rather than
        // by number. A kept heading that matches none of them is ignored.
        for (int i = 0; i < kOptionalColumnCount; ++i) {
            const std::string heading(OptionalColumnHeading(kCellTextCount + i));
            const auto& shown = *settings.shownExtraColumns;
            list.SetColumnShown(kCellTextCount + i,
                                std::find(shown.begin(), shown.end(), heading) != shown.end());
        }
    }
    list.SetColumnWidths(settings.columnWidths);
    // A kept column number may lie beyond this list's columns: 12 in a list of 9 is ignored, and
    // no sort is applied.
    if (settings.sort && settings.sort->column < list.ColumnCount()) {
        list.SortByColumn(settings.sort->column, settings.sort->direction);
    }
    Place(window, settings);
}

void KeepWindowSettings(const QWidget& window, const CVornListCtrl& list) {
    WindowSettings settings;
    settings.size = window.size();
    // Unlike size(), this includes the frame; PlaceWindow takes the difference of the two as the
    // frame's extra size.
    settings.frame = window.frameGeometry();
    settings.columnWidths = list.ColumnWidths();
    settings.sort = list.Sort();
    std::vector<std::string> shown;
    for (int i = 0; i < kOptionalColumnCount; ++i) {
        if (list.IsColumnShown(kCellTextCount + i)) {
            shown.emplace_back(OptionalColumnHeading(kCellTextCount + i));
        }
    }
    settings.shownExtraColumns = shown;
    if (const std::optional<std::string> error = SaveWindowSettings(settings)) {
        std::cerr << QCoreApplication::applicationName().toStdString() << ": " << *error << '\n';
    }
}
