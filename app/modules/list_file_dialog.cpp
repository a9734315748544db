/*
 * Asks for a path and completes its ending from the filter left chosen.
 */
#include "app/modules/list_file_dialog.h"

#include "core/modules/list_export.h"

#include <QFileDialog>
#include <QString>

std::optional<std::string> AskListFileName(QWidget& parent, const QString& caption) {
    const QString csvFilter = "CSV files (*.csv)";
    const QString jsonFilter = "JSON files (*.json)";
    QString chosenFilter = csvFilter;
    QString path = QFileDialog::getSaveFileName(&parent, caption, QString(), csvFilter + ";;" + jsonFilter,
                                                &chosenFilter);
    if (path.isEmpty()) {
        return std::nullopt;
    }
    // An ending that is already there wins over the filter: "a.json" stays under the CSV filter,
    // where "a" becomes "a.csv".
    if (!ListFileFormatOf(path.toStdString())) {
        path += chosenFilter == jsonFilter ? ".json" : ".csv";
    }
    return path.toStdString();
}
