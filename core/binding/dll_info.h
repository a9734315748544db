// CDllInfo reads the version of a library file from its version resource and splits the "FileVersion"
// text into numbers. It holds no state; create it where the check runs. The file is read from disk and
// never loaded. Texts are zero-terminated within the span handed in; one that has no terminator ends
// with the span. Any thread may use it.
#pragma once

#include <cstddef>
#include <span>
#include <string>

// Size of the buffer that receives a version text, terminator included.
inline constexpr std::size_t kVersionTextSize = 256;

class CDllInfo {
public:
    virtual ~CDllInfo() = default;

    // Reads the file's "FileVersion" text and splits it, first at ".", and when that yields fewer than
    // three pieces again at "," on what the first split left. A number the second split does not reach
    // keeps the value of the first. True when either split yielded three pieces.
    [[nodiscard]] bool GetFileVersionNumbers(const std::string& fileName, int& major, int& minor,
                                             int& build) const;

    // Copies the file's "FileVersion" text into text (at most text.size() - 1 characters, always
    // terminated); the string table is the one the translation list names, or the user's language.
    [[nodiscard]] bool GetFileVersionText(const std::string& fileName, std::span<char> text) const;

    // The two splits of GetFileVersionNumbers on a text already read; text is changed in place.
    [[nodiscard]] bool SplitVersionText(std::span<char> text, int& major, int& minor, int& build) const;

    // Cuts text in place into pieces at separator, skipping empty pieces; the first three are read as
    // decimal numbers into major, minor and build, each stored as soon as its piece is found. True when
    // three pieces were found.
    [[nodiscard]] bool SplitVersion(std::span<char> text, int& major, int& minor, int& build,
                                    char separator) const;
};
