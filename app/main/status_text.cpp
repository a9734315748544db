/*
 * Builds the line by appending to one string in a fixed order: the scan state or the counts, then
 * the notes, then the selected row's warnings. Nothing is kept between calls, so the same summary
 * and message give the same text.
 */
#include "app/main/status_text.h"

std::string StatusText(const ListSummary& summary, std::string_view message) {
    std::string text;
    if (summary.scanning) {
        text = "Scanning...";
    } else if (summary.modules == 0) {
        text = "No module answered";
    } else {
        text = std::to_string(summary.modules) + (summary.modules == 1 ? " module" : " modules");
        if (summary.withWarnings > 0) {
            text += ", " + std::to_string(summary.withWarnings) +
                    (summary.withWarnings == 1 ? " with a warning" : " with warnings");
        }
        if (summary.notAnswering > 0) {
            text += ", " + std::to_string(summary.notAnswering) + " not answering";
        }
        if (summary.shown < summary.modules) {
            text += ", " + std::to_string(summary.shown) + " shown";
        }
    }
    // Both notes are added during a scan too, so a message stays readable while the counts are
    // held back; an empty one adds no separator.
    for (const std::string_view note : {std::string_view(summary.stationNote), message}) {
        if (!note.empty()) {
            text += "; ";
            text += note;
        }
    }
    // Last, so that a long list of reasons never hides the outcome of a configuration.
    if (!summary.scanning && summary.modules > 0 && !summary.selectedWarnings.empty()) {
        text += "; " + summary.selectedIp + ":";
        for (const ModuleWarning warning : summary.selectedWarnings) {
            text += ' ';
            text += WarningReason(warning);
        }
    }
    return text;
}
