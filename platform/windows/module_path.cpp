/*
 * Finds the file a module was loaded from: the running program's own, or that of the module
 * holding a given address.
 */
#include "platform/module_path.h"

#include <windows.h>

#include <vector>

namespace platform {
namespace {

// GetModuleFileNameA cuts a path that does not fit without failing; the buffer grows until it fits.
std::optional<std::string> FileNameOf(HMODULE module) {
    std::vector<char> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = ::GetModuleFileNameA(module, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            return std::nullopt;
        }
        // A cut path reports the full buffer size, so only a smaller length proves that all of it
        // fitted.
        if (length < buffer.size()) {
            return std::string(buffer.data(), length);
        }
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace

std::optional<std::string> OwnExecutablePath() {
    return FileNameOf(nullptr);
}

std::optional<std::string> ModulePathOf(const void* address) {
    HMODULE module = nullptr;
    // The flags make the name argument an address and leave the module's reference count alone, so
    // there is nothing to release.
    if (address == nullptr || ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                                       GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                                   static_cast<LPCSTR>(address), &module) == 0) {
        return std::nullopt;
    }
    return FileNameOf(module);
}

} // namespace platform
