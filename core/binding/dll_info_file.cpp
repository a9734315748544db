/*
 * Reads a file's version block into memory, looks up its "FileVersion" string and copies it into
 * the caller's buffer. FileVersionPath first asks the block which string table to use, and
 * GetFileVersionText then queries the same block with that path. GetFileVersionNumbers passes the
 * resulting text to SplitVersionText, and leaves the three numbers untouched when no text could be
 * read.
 */
#include "core/binding/dll_info.h"

#include "core/binding/user_language.h"

#include "platform/version_resource/file_version.h"
#include "platform/version_resource/version_resource.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

// The string table path for "FileVersion": the one language and code page pair of the translation
// list, or the user's language with Unicode when the list is not exactly one pair.
std::string FileVersionPath(std::span<const std::uint8_t> block) {
    char path[64];
    const std::optional<std::vector<std::uint8_t>> translation =
        platform::FileVersionValue(block, "\\VarFileInfo\\Translation");
    if (translation && translation->size() == 4) {
        const std::vector<std::uint8_t>& pair = *translation;
        // Both values are stored low byte first: the bytes 09 04 B0 04 give 0409 and 04B0, hence
        // the table name 040904B0.
        const unsigned language = pair[0] | pair[1] << 8;
        const unsigned codePage = pair[2] | pair[3] << 8;
        std::snprintf(path, sizeof path, "\\StringFileInfo\\%04X%04X\\FileVersion", language, codePage);
    } else {
        std::snprintf(path, sizeof path, "\\StringFileInfo\\%04X%04X\\FileVersion",
                      static_cast<unsigned>(UserDefaultLangId()),
                      static_cast<unsigned>(platform::kCodePageUnicode));
    }
    return path;
}

} // namespace

bool CDllInfo::GetFileVersionText(const std::string& fileName, std::span<char> text) const {
    if (text.empty()) {
        return false;
    }
    const std::uint32_t size = platform::FileVersionInfoSize(fileName);
    if (size == 0) {
        return false;
    }
    // The vector is zero-filled and only the first size bytes are handed out for reading, so the
    // block always ends in a zero byte.
    std::vector<std::uint8_t> block(std::size_t{size} + 1);
    if (!platform::FileVersionInfo(fileName, std::span(block).first(size))) {
        return false;
    }
    const std::optional<std::string> value = platform::FileVersionString(block, FileVersionPath(block));
    if (!value) {
        return false;
    }
    // The subtraction cannot wrap because an empty span was refused above; a span of one receives
    // just the terminator.
    const std::size_t length = std::min(value->size(), text.size() - 1);
    value->copy(text.data(), length);
    text[length] = '\0';
    return true;
}

bool CDllInfo::GetFileVersionNumbers(const std::string& fileName, int& major, int& minor, int& build) const {
    char text[kVersionTextSize] = {};
    if (!GetFileVersionText(fileName, text)) {
        return false;
    }
    return SplitVersionText(text, major, minor, build);
}
