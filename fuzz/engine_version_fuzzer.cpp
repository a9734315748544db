// Any bytes, taken both as the engine file whose version the program checks before it loads the file,
// and as a version text that the program splits into numbers. The text read is terminated within its
// buffer, numbers are never negative, and a text of three pieces between dots always gives three
// numbers. The split never writes outside the text it is given.
#include "fuzz/fuzz_require.h"
#include "fuzz/memory_file.h"

#include "core/binding/dll_info.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>

namespace {

using vorn::fuzz::MemoryFile;
using vorn::fuzz::Require;

// Pieces between separators, empty ones skipped, in the text up to its first NUL.
std::size_t Pieces(std::span<const char> text, char separator) {
    const auto end = std::find(text.begin(), text.end(), '\0');
    std::size_t pieces = 0;
    bool inPiece = false;
    for (auto it = text.begin(); it != end; ++it) {
        if (*it == separator) {
            inPiece = false;
        } else if (!inPiece) {
            inPiece = true;
            ++pieces;
        }
    }
    return pieces;
}

void CheckSplit(const CDllInfo& info, const std::uint8_t* data, std::size_t size) {
    // A heap copy of exactly the input's size, so that a write past the text is caught.
    const auto text = std::make_unique<char[]>(size);
    std::memcpy(text.get(), data, size);
    const std::span<char> span(text.get(), size);
    const std::size_t dotted = Pieces(span, '.');
    int major = -1;
    int minor = -1;
    int build = -1;
    const bool three = info.SplitVersionText(span, major, minor, build);
    if (dotted >= 3) {
        Require(three, "three pieces between dots give three numbers");
    }
    if (three) {
        Require(major >= 0 && minor >= 0 && build >= 0, "version numbers are never negative");
    }
}

void CheckFile(const CDllInfo& info, const std::string& path) {
    char text[kVersionTextSize];
    std::memset(text, 'x', sizeof text);
    if (info.GetFileVersionText(path, text)) {
        Require(std::memchr(text, '\0', sizeof text) != nullptr, "the version text is terminated");
    }
    int major = -1;
    int minor = -1;
    int build = -1;
    if (info.GetFileVersionNumbers(path, major, minor, build)) {
        Require(major >= 0 && minor >= 0 && build >= 0, "version numbers are never negative");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const MemoryFile file;
    const CDllInfo info;
    CheckFile(info, file.Hold({data, size}));
    CheckSplit(info, data, size);
    return 0;
}
