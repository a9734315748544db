/*
 * Binds the engine's exports at run time. Load opens the shared object, wraps the handle in a
 * VornLibrary before it looks up the first name, so that a later failure closes it again, and
 * fills the function pointers through one template. The handle has one owner at a time: the move
 * constructor hands it over, and the destructor closes it only where it is still held.
 */
#include "tests/lab/support/vorn_library.h"

#include <dlfcn.h>

#include <utility>

namespace lab {

namespace {

// The pointer type is deduced from the member passed in, so the cast follows the declaration in
// the engine's header; dlsym matches the name only, not the signature.
template <typename Function>
bool Resolve(void* handle, const char* name, Function& function, std::string& error) {
    function = reinterpret_cast<Function>(::dlsym(handle, name));
    if (function == nullptr) {
        error = std::string("the export ") + name + " is missing";
        return false;
    }
    return true;
}

} // namespace

std::optional<VornLibrary> VornLibrary::Load(const std::string& path, std::string& error) {
    // RTLD_NOW makes an undefined function fail here and not at its first call; RTLD_LOCAL keeps
    // the library's symbols out of lookups by objects loaded later.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        // dlerror may return null, from which a std::string must not be assigned.
        const char* reason = ::dlerror();
        error = reason != nullptr ? reason : "dlopen failed";
        return std::nullopt;
    }
    VornLibrary library(handle);
    // The chain stops at the first name not found, so error holds that one.
    if (!Resolve(handle, "VORN_Start", library.Start, error) ||
        !Resolve(handle, "VORN_Stop", library.Stop, error) ||
        !Resolve(handle, "VORN_SendModuleScan", library.SendModuleScan, error) ||
        !Resolve(handle, "VORN_SendConfigure", library.SendConfigure, error) ||
        !Resolve(handle, "VORN_RegisterCallBack", library.RegisterCallBack, error) ||
        !Resolve(handle, "VORN_GetResponse", library.GetResponse, error) ||
        !Resolve(handle, "VORN_GetInvPswdMacId", library.GetInvPswdMacId, error) ||
        !Resolve(handle, "VORN_RemoveFirstInvPswdMacId", library.RemoveFirstInvPswdMacId, error) ||
        !Resolve(handle, "DllGetVersion", library.GetVersion, error)) {
        return std::nullopt;
    }
    // Moved into the optional, as copying is deleted; the local's handle is null when its
    // destructor runs.
    return library;
}

VornLibrary::VornLibrary(VornLibrary&& other) noexcept
    : Start(other.Start), Stop(other.Stop), SendModuleScan(other.SendModuleScan),
      SendConfigure(other.SendConfigure), RegisterCallBack(other.RegisterCallBack),
      GetResponse(other.GetResponse), GetInvPswdMacId(other.GetInvPswdMacId),
      RemoveFirstInvPswdMacId(other.RemoveFirstInvPswdMacId), GetVersion(other.GetVersion),
      handle(std::exchange(other.handle, nullptr)) {}

VornLibrary::~VornLibrary() {
    if (handle != nullptr) {
        ::dlclose(handle);
    }
}

std::string VornLibraryPath() {
    return VORN_LIBRARY_PATH;
}

} // namespace lab
