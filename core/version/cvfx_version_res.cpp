/*
 * Keeps a version record and turns it into a report. Show prints or displays what Format builds,
 * and Format relies on IsEmpty to choose between the report and a fixed message. Reset and IsEmpty
 * each name the fields one by one, so a field added to the record has to be added to both.
 */
#include "core/version/cvfx_version_res.h"

#include <cstdio>

CVFXVersionRes::CVFXVersionRes() {
    // Inside a constructor the virtual call runs this class's own Reset, not an override.
    Reset();
}

CVFXVersionRes::~CVFXVersionRes() = default;

void CVFXVersionRes::Show(ShowTarget target, MessageBoxes& boxes) const {
    const std::string text = Format();
    if (target == ShowTarget::Console) {
        // The text holds strings read from a file, so it is passed as an argument: a percent sign
        // in it must not act as a format.
        std::printf("%s", text.c_str());
    } else {
        boxes.Show(MessageIcon::Information, kProgramCaption, text);
    }
}

void CVFXVersionRes::Reset() {
    fileName.clear();
    fileMajor = 0;
    fileMinor = 0;
    fileBuild = 0;
    fileRevision = 0;
    productMajor = 0;
    productMinor = 0;
    productBuild = 0;
    productRevision = 0;
    fileVersion.clear();
    productVersion.clear();
    companyName.clear();
    fileDescription.clear();
    internalName.clear();
    legalCopyright.clear();
    originalFilename.clear();
    productName.clear();
    comments.clear();
    legalTrademarks.clear();
    privateBuild.clear();
    specialBuild.clear();
}

// One non-zero number is enough to make a record non-empty: with fileMajor 1 and no strings,
// Format still lists all its labels, with nothing after them.
bool CVFXVersionRes::IsEmpty() const {
    return fileName.empty() && fileMajor == 0 && fileMinor == 0 && fileBuild == 0 && fileRevision == 0 &&
           productMajor == 0 && productMinor == 0 && productBuild == 0 && productRevision == 0 &&
           fileVersion.empty() && productVersion.empty() && companyName.empty() && fileDescription.empty() &&
           internalName.empty() && legalCopyright.empty() && originalFilename.empty() &&
           productName.empty() && comments.empty() && legalTrademarks.empty() && privateBuild.empty() &&
           specialBuild.empty();
}

// The assignment copies every member, so a field added later cannot be forgotten here.
void CVFXVersionRes::CopyFrom(const CVFXVersionRes& other) {
    CVFXVersionRes::operator=(other);
}

std::string CVFXVersionRes::Format() const {
    if (IsEmpty()) {
        return "No version information is available";
    }
    std::string text = "VS_VERSION_INFO for " + fileName + ":\n\n";
    const auto line = [&text](const char* label, const std::string& value) {
        text += label;
        text += value;
        text += '\n';
    };
    line("FileVersion: ", fileVersion);
    line("ProductVersion: ", productVersion);
    line("CompanyName: ", companyName);
    line("FileDescription: ", fileDescription);
    line("InternalName: ", internalName);
    line("LegalCopyright: ", legalCopyright);
    line("OriginalFileName: ", originalFilename);
    line("ProductName: ", productName);
    line("Comments ", comments);
    line("LegalTradeMarks: ", legalTrademarks);
    line("PrivateBuild: ", privateBuild);
    line("SpecialBuild: ", specialBuild);
    return text;
}
