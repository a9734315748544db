/*
 * Builds the version lines from a record and prints them for the running program.
 */
#include "core/version/version_text.h"

#include "core/version/about_version_text.h"
#include "core/version/cvfx_version_info.h"

#include <cstdint>
#include <ostream>

std::string VersionText(const CVFXVersionRes& record) {
    std::string text = record.originalFilename;
    if (!record.productName.empty()) {
        text += " (" + record.productName + ")";
    }
    text += ' ' + AboutVersionText(record.productVersion) + '\n';
    if (!record.legalCopyright.empty()) {
        text += record.legalCopyright + '\n';
    }
    return text;
}

bool PrintOwnVersion(std::string_view programName, std::ostream& out, std::ostream& err) {
    CVFXVersionRes record;
    // The string table that the programs' version resources carry.
    CVFXVersionInfo reader(platform::kCodePageUnicode, platform::kLanguageEnglishUnitedStates);
    if (!reader.Read(record)) {
        // A failed Read leaves the record reset, so Format gives its fixed message here rather
        // than a list of labels.
        err << programName << ": " << record.Format() << '\n';
        return false;
    }
    out << VersionText(record);
    return true;
}
