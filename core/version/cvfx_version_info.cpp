/*
 * Reads a file's version resource into a CVFXVersionRes. Read settles the path, asks for the
 * resource's size, loads it into a block held by CVFXPointer, takes the numbers from the fixed
 * part and then each string through QueryString. The language and code page given to the
 * constructor choose which string table is searched. The object also switches the locale for as
 * long as it lives and puts the former one back at its end.
 */
#include "core/version/cvfx_version_info.h"

#include "core/version/cvfx_get_module_name.h"
#include "core/version/cvfx_pointer.h"

#include "platform/version_resource/file_version.h"
#include "platform/version_resource/fixed_file_info.h"
#include "platform/version_resource/utf16.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <new>

namespace {

// Room for a value of 255 bytes and its terminator.
constexpr std::size_t kStringBufferSize = 256;
constexpr std::size_t kLongestKey = 255;

// The string keys in the order they are read, with the record field of each.
struct StringField {
    const char* key;
    // A pointer to member, so that one loop in Read can fill a different field for each key.
    std::string CVFXVersionRes::*field;
};

constexpr std::array<StringField, 12> kStringFields{{
    {"ProductVersion", &CVFXVersionRes::productVersion},
    {"FileVersion", &CVFXVersionRes::fileVersion},
    {"CompanyName", &CVFXVersionRes::companyName},
    {"FileDescription", &CVFXVersionRes::fileDescription},
    {"InternalName", &CVFXVersionRes::internalName},
    {"LegalCopyright", &CVFXVersionRes::legalCopyright},
    {"OriginalFilename", &CVFXVersionRes::originalFilename},
    {"ProductName", &CVFXVersionRes::productName},
    {"Comments", &CVFXVersionRes::comments},
    {"LegalTrademarks", &CVFXVersionRes::legalTrademarks},
    {"PrivateBuild", &CVFXVersionRes::privateBuild},
    {"SpecialBuild", &CVFXVersionRes::specialBuild},
}};

// Falls back to the locale now current when the language has no name or no locale of that name is
// installed, so the caller always gets one to use.
[[nodiscard]] platform::ThreadLocale LocaleOfLanguage(std::uint16_t language) {
    if (const auto name = platform::LocaleNameOfLanguage(language)) {
        if (auto installed = platform::ThreadLocale::Installed(*name)) {
            return std::move(*installed);
        }
    }
    return platform::ThreadLocale::Current();
}

[[nodiscard]] std::string_view TrimWhiteSpace(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// The fixed version fields pack two 16-bit numbers into 32 bits: 0x00010006 gives 1 from High and
// 6 from Low.
[[nodiscard]] std::uint16_t High(std::uint32_t value) {
    return static_cast<std::uint16_t>(value >> 16);
}
[[nodiscard]] std::uint16_t Low(std::uint32_t value) {
    return static_cast<std::uint16_t>(value);
}

} // namespace

// When the chosen locale cannot be made current, the saved one is set again, so construction goes
// on under the caller's locale.
CVFXVersionInfo::CVFXVersionInfo(std::uint32_t codePage, std::uint16_t language)
    : language(language), codePage(codePage), savedLocale(platform::ThreadLocale::Current()),
      locale(LocaleOfLanguage(language)) {
    if (!locale.MakeCurrent()) {
        (void)savedLocale.MakeCurrent();
    }
}

CVFXVersionInfo::~CVFXVersionInfo() {
    (void)savedLocale.MakeCurrent();
}

// The record is reset first and filled only after the fixed part has parsed, so a false result
// leaves it as Reset made it. A missing string does not make the read fail.
bool CVFXVersionInfo::Read(CVFXVersionRes& record, std::string_view fileName) {
    CVFXPointer block(nullptr, BlockOwnership::Owns);
    record.Reset();
    std::string path(TrimWhiteSpace(fileName));
    // A name that is empty or only white space means the program's own executable.
    if (path.empty()) {
        if (!CVFXGetModuleName().Get(path)) {
            return false;
        }
    } else {
        // With an error code, exists reports a failed lookup as false instead of throwing.
        std::error_code error;
        if (!std::filesystem::exists(path, error)) {
            return false;
        }
    }
    const std::uint32_t size = GetInfoSize(path);
    if (size == 0) {
        return false;
    }
    block.Replace(AllocateBlock(size));
    if (block.IsNull()) {
        return false;
    }
    const std::span<std::uint8_t> bytes(block.Get(), size);
    if (!GetInfo(path, bytes)) {
        return false;
    }
    // The path "\\" names the root of the resource, where the fixed numbers are kept.
    const auto fixedValue = platform::FileVersionValue(bytes, "\\");
    const auto fixed = fixedValue ? platform::ParseFixedFileInfo(*fixedValue) : std::nullopt;
    if (!fixed) {
        return false;
    }
    record.fileName = path;
    record.fileMajor = High(fixed->fileVersionMS);
    record.fileMinor = Low(fixed->fileVersionMS);
    record.fileBuild = High(fixed->fileVersionLS);
    record.fileRevision = Low(fixed->fileVersionLS);
    record.productMajor = High(fixed->productVersionMS);
    record.productMinor = Low(fixed->productVersionMS);
    record.productBuild = High(fixed->productVersionLS);
    record.productRevision = Low(fixed->productVersionLS);
    for (const StringField& string : kStringFields) {
        std::array<char, kStringBufferSize> buffer{};
        // A key that is missing leaves its field empty, which is all the result would say.
        (void)QueryString(bytes, string.key, buffer);
        record.*string.field = buffer.data();
    }
    return true;
}

// Finds one string by its path in the table of this object's language and code page, and copies it
// cut to fit. The buffer is zeroed first, so it is an empty string on failure and stays terminated
// on success.
bool CVFXVersionInfo::QueryString(std::span<const std::uint8_t> block, std::string_view key,
                                  std::span<char> buffer) const {
    std::fill(buffer.begin(), buffer.end(), '\0');
    std::array<char, 16> table{};
    // The table's name is the language and code page in hexadecimal: language 0x0409 with code
    // page 1200 gives "040904b0". Even a code page of eight digits fits, at 12 characters and the
    // terminator.
    std::snprintf(table.data(), table.size(), "%04x%04x", static_cast<unsigned>(language),
                  static_cast<unsigned>(codePage));
    const std::string path =
        std::string("\\StringFileInfo\\") + table.data() + "\\" + std::string(key.substr(0, kLongestKey));
    const auto value = platform::FileVersionString(block, path);
    // The test for an empty buffer has to come before buffer.size() - 1 below, which would wrap
    // around to a huge length.
    if (!value || value->empty() || buffer.empty()) {
        return false;
    }
    const std::string_view kept = platform::Utf8Prefix(*value, buffer.size() - 1);
    std::copy(kept.begin(), kept.end(), buffer.begin());
    return true;
}

std::uint32_t CVFXVersionInfo::GetInfoSize(const std::string& path) const {
    return platform::FileVersionInfoSize(path);
}

bool CVFXVersionInfo::GetInfo(const std::string& path, std::span<std::uint8_t> buffer) const {
    return platform::FileVersionInfo(path, buffer);
}

// Returns null both for size 0 and when memory runs out, which Read checks through IsNull. The
// bytes start as zero, and the caller owns the array and must free it with delete[].
std::uint8_t* CVFXVersionInfo::AllocateBlock(std::uint32_t size) const {
    if (size == 0) {
        return nullptr;
    }
    return new (std::nothrow) std::uint8_t[size]();
}
