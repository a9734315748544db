/*
 * Copies an open file's bytes through a stack buffer into contents; both success and failure leave
 * the loop by a break, so the wiping below it is reached either way.
 */
#include "tools/vornctl/private_contents.h"

#include "tools/vornctl/private_file.h"

#include "platform/secure_wipe.h"

namespace vornctl {

std::string ReadPrivateContents(const std::string& name, std::uintmax_t size, const ChunkReader& read,
                                std::vector<char>& contents) {
    const std::string tooLarge = name + " is larger than 1 MiB";
    contents.clear();
    if (size > kLargestPrivateFile) {
        return tooLarge;
    }
    // Room taken once, so no partial copy of the secrets is left behind in freed memory.
    contents.reserve(kLargestPrivateFile + 1);
    char chunk[4096];
    std::string failure;
    for (;;) {
        std::string error;
        const std::optional<std::size_t> got = read(chunk, error);
        if (!got) {
            failure = name + " cannot be read: " + error;
            break;
        }
        if (*got == 0) {
            break;
        }
        // The size given beforehand need not hold for a pipe or a growing file, so the running
        // total is checked too: exactly 1 MiB passes, one byte more fails. This also keeps insert
        // within the reserved room.
        if (contents.size() + *got > kLargestPrivateFile) {
            failure = tooLarge;
            break;
        }
        contents.insert(contents.end(), chunk, chunk + *got);
    }
    SecureWipe(chunk);
    if (!failure.empty()) {
        // Wiped before clear, which only resets the size and leaves the bytes in memory.
        SecureWipe(contents);
        contents.clear();
    }
    return failure;
}

} // namespace vornctl
