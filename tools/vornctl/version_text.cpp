#include "version_text.h"

#include "about_version_text.h"

namespace vornctl {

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

} // namespace vornctl
