// Any bytes, taken both as a file to find a version block in and as a block to query.
#include "platform/version_resource/fixed_file_info.h"
#include "platform/version_resource/memory_byte_source.h"
#include "platform/version_resource/version_resource.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace {

// The last path stops at a string table without naming a value, and the others vary the language
// and the letter case of the table key.
constexpr std::array<const char*, 8> kPaths{
    "\\",
    "",
    R"(\VarFileInfo\Translation)",
    R"(\StringFileInfo\040904b0\ProductVersion)",
    R"(\StringFileInfo\040904B0\FileVersion)",
    R"(\StringFileInfo\040904b0\LegalCopyright)",
    R"(\StringFileInfo\040704b0\Comments)",
    R"(\StringFileInfo\040904b0)",
};

// The results are dropped: the check is that each call returns. A false answer from IsVersionBlock
// stops nothing, so refused blocks are queried too.
void Query(std::span<const std::uint8_t> block) {
    (void)platform::IsVersionBlock(block);
    for (const char* path : kPaths) {
        if (const auto value = platform::QueryVersionValue(block, path)) {
            (void)platform::ParseFixedFileInfo(*value);
        }
        (void)platform::QueryVersionString(block, path);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    if (const auto block = platform::LoadVersionBlock(platform::MemoryByteSource(bytes))) {
        Query(*block);
    }
    // This runs even when the loader found nothing, so the queries also meet bytes that no loader
    // has selected.
    Query(bytes);
    return 0;
}
