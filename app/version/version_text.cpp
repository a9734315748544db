/*
 * Formats a version record as text and prints the running program's own: the text to one stream,
 * or a failure message to the other.
 */
#include "version_text.h"

#include "about_version_text.h"
#include "cvfx_version_info.h"

#include <cstdint>
#include <ostream>

namespace {

// The string table that the programs' version resources carry.
constexpr std::uint32_t kCodePageUnicode = 1200;
constexpr std::uint16_t kLanguageEnglishUnitedStates = 1033;

} // namespace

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
    CVFXVersionInfo reader(kCodePageUnicode, kLanguageEnglishUnitedStates);
    if (!reader.Read(record)) {
        // The message comes from the same record that Read was given.
        err << programName << ": " << record.Format() << '\n';
        return false;
    }
    out << VersionText(record);
    return true;
}
