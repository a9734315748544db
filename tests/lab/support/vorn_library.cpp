#include "vorn_library.h"

#include <dlfcn.h>

#include <algorithm>
#include <utility>

namespace lab {

namespace {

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
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* reason = ::dlerror();
        error = reason != nullptr ? reason : "dlopen failed";
        return std::nullopt;
    }
    VornLibrary library(handle);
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

std::mutex NotificationLog::mutex;
std::condition_variable NotificationLog::arrived;
std::vector<std::int32_t> NotificationLog::codes;

void NotificationLog::Notify(std::int32_t code) {
    {
        const std::lock_guard lock(mutex);
        codes.push_back(code);
    }
    arrived.notify_all();
}

void NotificationLog::Clear() {
    const std::lock_guard lock(mutex);
    codes.clear();
}

std::size_t NotificationLog::Count(std::int32_t code) {
    const std::lock_guard lock(mutex);
    return static_cast<std::size_t>(std::count(codes.begin(), codes.end(), code));
}

bool NotificationLog::WaitForCount(std::int32_t code, std::size_t count, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex);
    return arrived.wait_for(lock, limit, [&] {
        return static_cast<std::size_t>(std::count(codes.begin(), codes.end(), code)) >= count;
    });
}

} // namespace lab
