// version_block_seeds DIRECTORY: writes small.bin and rich.bin, two real version blocks, as seeds for
// the version block fuzzer.
#include "platform/version_resource/version_block_builder.h"

#include <fstream>
#include <iostream>
#include <string>

namespace {

// False when no block can be built from the description, or when the stream has failed. A stream
// that did not open ignores the write and stays failed, so the one test at the end covers the
// opening too.
[[nodiscard]] bool Write(const std::string& path, const platform::VersionDescription& description) {
    const auto block = platform::BuildVersionBlock(description);
    if (!block) {
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(block->data()), static_cast<std::streamsize>(block->size()));
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: version_block_seeds DIRECTORY\n";
        return 2;
    }
    const std::string directory = argv[1];

    platform::VersionDescription small;
    small.fileVersion = {1, 3, 1, 1};
    small.productVersion = {1, 3, 1, 1};
    // The table's key is the translation pair below written as eight hex digits: 0x0409, then
    // 0x04B0.
    small.stringTables = {{"040904b0", {{"FileVersion", "1, 3, 1, 1"}}}};
    small.translations = {{0x0409, 0x04B0}};

    platform::VersionDescription rich = small;
    rich.fileFlagsMask = 0x3F;
    rich.fileOS = 0x4;
    rich.fileType = 0x1;
    // Covers a two-byte UTF-8 character, an empty value and a second table whose key has an
    // upper-case B.
    rich.stringTables = {{"040904b0",
                          {{"ProductVersion", "1, 6, 1, 1"},
                           {"LegalCopyright", "\xC2\xA9 2002-2009 Tervo"},
                           {"Comments", ""}}},
                         {"040704B0", {{"Comments", "zwei"}}}};
    rich.translations = {{0x0409, 0x04B0}, {0x0407, 0x04B0}};

    // The directory must exist, since ofstream creates none. If small.bin fails, rich.bin is not
    // tried.
    if (!Write(directory + "/small.bin", small) || !Write(directory + "/rich.bin", rich)) {
        std::cerr << "version_block_seeds: cannot write the seeds to " << directory << '\n';
        return 1;
    }
    return 0;
}
