/*
 * Turns a change record into one CSV line of the log. ChangesText joins the settings into a single
 * text, and FormatChangeLine places it among the other columns.
 */
#include "core/changes/change_line.h"

#include "core/changes/utc_time.h"
#include "core/modules/list_export.h"
#include "core/modules/mac_text.h"
#include "core/modules/module_text.h"

namespace {

bool IsPassword(ConfigField field) {
    return field == ConfigField::Password || field == ConfigField::NewPassword ||
           field == ConfigField::ConfirmNewPassword;
}

} // namespace

std::string ChangesText(const ChangeRecord& record) {
    std::string text;
    const auto add = [&text](std::string_view change) {
        text += (text.empty() ? "" : "; ") + std::string(change);
    };
    // Several password fields and the flag collapse into one mention, added after the other
    // settings whatever their order in the record.
    bool password = record.passwordChanged;
    for (const ChangedSetting& change : record.changes) {
        // A password's words are never kept, whoever puts one here.
        if (IsPassword(change.field)) {
            password = true;
            continue;
        }
        add(std::string(ConfigFieldName(change.field)) + ": " + change.before + " -> " + change.after);
    }
    if (password) {
        add(kPasswordChangedText);
    }
    return text;
}

std::string FormatChangeLine(const ChangeRecord& record) {
    // PlainText runs before CsvField, so a line break inside a value is escaped and cannot split
    // the record over two lines.
    return CsvField(FormatUtcTime(record.time)) + ',' + CsvField(PlainText(record.program)) + ',' +
           FormatMacText(record.mac) + ',' + CsvField(PlainText(ChangesText(record))) + ',' +
           CsvField(ConfigureOutcomeWord(record.outcome)) + '\n';
}
