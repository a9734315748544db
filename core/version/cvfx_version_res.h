// CVFXVersionRes: the record that a version reader fills from a file's version resource, the file name,
// the eight fixed version numbers and twelve standard string values, as UTF-8 texts of at most 255
// bytes each. A new record is empty. A plain value owned by whoever reads into it; not shared between
// threads.
#pragma once

#include "core/messages/message_boxes.h"

#include <cstdint>
#include <string>

// Where Show puts the report.
enum class ShowTarget { MessageBox, Console };

class CVFXVersionRes {
public:
    CVFXVersionRes();
    virtual ~CVFXVersionRes();
    CVFXVersionRes(const CVFXVersionRes&) = default;
    CVFXVersionRes& operator=(const CVFXVersionRes&) = default;

    // Console: the Format text on standard output; MessageBox: in an information box of boxes, under
    // the program's name.
    virtual void Show(ShowTarget target, MessageBoxes& boxes) const;
    // Every text empty, every number 0.
    virtual void Reset();
    [[nodiscard]] virtual bool IsEmpty() const;
    virtual void CopyFrom(const CVFXVersionRes& other);
    // The report of the string values; the numbers are not in it.
    [[nodiscard]] virtual std::string Format() const;

    std::string fileName;
    std::uint16_t fileMajor = 0;
    std::uint16_t fileMinor = 0;
    std::uint16_t fileBuild = 0;
    std::uint16_t fileRevision = 0;
    std::uint16_t productMajor = 0;
    std::uint16_t productMinor = 0;
    std::uint16_t productBuild = 0;
    std::uint16_t productRevision = 0;
    std::string fileVersion;
    std::string productVersion;
    std::string companyName;
    std::string fileDescription;
    std::string internalName;
    std::string legalCopyright;
    std::string originalFilename;
    std::string productName;
    std::string comments;
    std::string legalTrademarks;
    std::string privateBuild;
    std::string specialBuild;
};
