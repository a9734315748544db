#include "app/main/list_save.h"

#include "app/modules/vorn_list_ctrl.h"
#include "core/messages/message_boxes.h"
#include "core/modules/list_export.h"

#include "platform/whole_file.h"

#include <QFileDialog>
#include <QString>

#include <optional>
#include <string>

void SaveListAs(QWidget& window, const CVornListCtrl& list, MessageBoxes& boxes) {
    const QString csvFilter = "CSV files (*.csv)";
    const QString jsonFilter = "JSON files (*.json)";
    QString chosenFilter = csvFilter;
    QString path = QFileDialog::getSaveFileName(&window, "Save list as", QString(),
                                                csvFilter + ";;" + jsonFilter, &chosenFilter);
    if (path.isEmpty()) {
        return;
    }
    if (!ListFileFormatOf(path.toStdString())) {
        path += chosenFilter == jsonFilter ? ".json" : ".csv";
    }
    const std::string file = path.toStdString();
    const std::string contents = FormatList(list.ExportRows(), *ListFileFormatOf(file));
    if (const std::optional<std::string> error = platform::SaveWholeFile(file, contents)) {
        boxes.Show(MessageIcon::Warning, "Save list as",
                   "The list could not be saved to " + file + ": " + *error);
    }
}
