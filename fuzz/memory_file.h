// One file in memory for the fuzz targets that read files by name: rewritten for every input and
// reached by a path like any file on disk, so no input ever touches the disk.
#pragma once

#include "fuzz/fuzz_require.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace vorn::fuzz {

class MemoryFile {
public:
    MemoryFile() : descriptor(::memfd_create("fuzz_input", MFD_CLOEXEC)) {
        Require(descriptor >= 0, "a memory file can be created");
    }
    ~MemoryFile() { ::close(descriptor); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    // Makes bytes the file's whole content; returns the file's path.
    [[nodiscard]] std::string Hold(std::span<const std::uint8_t> bytes) const {
        Require(::ftruncate(descriptor, 0) == 0, "the memory file can be emptied");
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t written =
                ::pwrite(descriptor, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
            Require(written > 0, "the memory file takes the input");
            done += static_cast<std::size_t>(written);
        }
        return "/proc/self/fd/" + std::to_string(descriptor);
    }

private:
    int descriptor;
};

} // namespace vorn::fuzz
