// Any bytes, taken as a file on disk whose version resource is read: by the block loader through the
// file and through memory, which must agree, and by CVFXVersionInfo as the About box reads a file.
// The texts read are valid UTF-8 of at most 255 bytes, and a read that fails leaves the record empty.
#include "fuzz/fuzz_require.h"
#include "fuzz/memory_file.h"

#include "core/version/cvfx_version_info.h"
#include "core/version/cvfx_version_res.h"

#include "platform/version_resource/fixed_file_info.h"
#include "platform/version_resource/memory_byte_source.h"
#include "platform/version_resource/utf16.h"
#include "platform/version_resource/version_resource.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace {

using vorn::fuzz::MemoryFile;
using vorn::fuzz::Require;

void CheckText(const std::string& text) {
    Require(text.size() <= 255, "a text value holds at most 255 bytes");
    Require(platform::Utf8ToUtf16(text).has_value(), "a text value is valid UTF-8");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const MemoryFile file;
    static CVFXVersionInfo reader(1200, 1033);

    const std::span<const std::uint8_t> bytes(data, size);
    const std::string path = file.Hold(bytes);
    const auto fromFile = platform::LoadVersionBlock(path);
    Require(fromFile == platform::LoadVersionBlock(platform::MemoryByteSource(bytes)),
            "a block reads the same from the file and from memory");
    if (fromFile) {
        Require(fromFile->size() <= size, "a block lies inside the file");
        Require(platform::IsVersionBlock(*fromFile), "a block found is a version block");
    }

    CVFXVersionRes record;
    const bool read = reader.Read(record, path);
    const auto fixed = fromFile ? platform::QueryVersionValue(*fromFile, "\\") : std::nullopt;
    Require(read == (fixed && platform::ParseFixedFileInfo(*fixed)),
            "a file reads exactly when its block has a fixed part");
    if (!read) {
        Require(record.IsEmpty(), "a failed read leaves the record empty");
        return 0;
    }
    Require(record.fileName == path, "the record names the file read");
    for (const std::string* text :
         {&record.fileVersion, &record.productVersion, &record.companyName, &record.fileDescription,
          &record.internalName, &record.legalCopyright, &record.originalFilename, &record.productName,
          &record.comments, &record.legalTrademarks, &record.privateBuild, &record.specialBuild}) {
        CheckText(*text);
    }
    return 0;
}
