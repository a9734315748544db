/*
 * Turns one batch row into the texts of its table cells. The MAC and the detail come from the row
 * itself, the address and host name from the module's listed record if there is one, and the
 * change text from the caller.
 */
#include "core/batch/batch_cells.h"

#include "core/modules/cell_texts.h"
#include "core/modules/column_table.h"
#include "core/modules/mac_text.h"
#include "core/modules/module_text.h"

std::string_view BatchColumnHeading(BatchColumn column) {
    switch (column) {
    case BatchColumn::Mac:
        return "MAC";
    case BatchColumn::Ip:
        return "IP address";
    case BatchColumn::HostName:
        return "Host name";
    case BatchColumn::Change:
        return "Change";
    case BatchColumn::Outcome:
        return "Outcome";
    // Detail leaves the switch for the return below it, so the function returns a text on every
    // path, and with no default a compiler can warn about a column without a case.
    case BatchColumn::Detail:
        break;
    }
    return "Detail";
}

std::string BatchCellText(BatchColumn column, const BatchRow& row,
                          const std::optional<VORN_ModuleScanResponseType>& listed,
                          const std::string& changeText) {
    switch (column) {
    case BatchColumn::Mac:
        return FormatMacText(row.planned.mac);
    case BatchColumn::Ip:
        return listed ? ColumnText(kIpColumn, *listed) : std::string(kNotAvailableText);
    case BatchColumn::HostName:
        return listed ? PlainText(ColumnText(kHostNameColumn, *listed)) : std::string(kNotAvailableText);
    case BatchColumn::Change:
        return PlainText(changeText);
    case BatchColumn::Outcome:
        return std::string(BatchRowWord(row));
    case BatchColumn::Detail:
        break;
    }
    // Empty while the row waits or sends, since the detail comes with its ending.
    return row.ending ? PlainText(row.ending->detail) : std::string();
}
