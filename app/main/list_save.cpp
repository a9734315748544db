/*
 * Asks for a file name, formats the list's rows and writes them out; a cancelled dialog ends it
 * without a message.
 */
#include "app/main/list_save.h"

#include "app/modules/list_file_dialog.h"
#include "app/modules/vorn_list_ctrl.h"
#include "core/messages/message_boxes.h"
#include "core/modules/list_export.h"

#include "platform/whole_file.h"

#include <optional>
#include <string>

void SaveListAs(QWidget& window, const CVornListCtrl& list, MessageBoxes& boxes) {
    const std::optional<std::string> file = AskListFileName(window, "Save list as");
    if (!file) {
        return;
    }
    // The dereference relies on the dialog returning a name whose extension gives a format.
    const std::string contents = FormatList(list.ExportRows(), *ListFileFormatOf(*file));
    if (const std::optional<std::string> error = platform::SaveWholeFile(*file, contents)) {
        boxes.Show(MessageIcon::Warning, "Save list as",
                   "The list could not be saved to " + *file + ": " + *error);
    }
}
