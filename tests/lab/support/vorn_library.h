// The engine library as a program uses it: loaded by its path with dlopen, its nine exports resolved
// by name, unloaded when the object goes. The caller stops the engine before the object goes.
// Notifications arrive through a NotificationRecorder, whose function a test registers with the engine.
#pragma once

#include <vorn/vorn.h>

#include <cstdint>
#include <optional>
#include <string>

namespace lab {

class VornLibrary {
public:
    // Nothing, and the reason in error, when the file does not load or an export is missing.
    [[nodiscard]] static std::optional<VornLibrary> Load(const std::string& path, std::string& error);

    VornLibrary(VornLibrary&& other) noexcept;
    VornLibrary& operator=(VornLibrary&&) = delete;
    VornLibrary(const VornLibrary&) = delete;
    VornLibrary& operator=(const VornLibrary&) = delete;
    ~VornLibrary();

    decltype(&::VORN_Start) Start = nullptr;
    decltype(&::VORN_Stop) Stop = nullptr;
    decltype(&::VORN_SendModuleScan) SendModuleScan = nullptr;
    decltype(&::VORN_SendConfigure) SendConfigure = nullptr;
    decltype(&::VORN_RegisterCallBack) RegisterCallBack = nullptr;
    decltype(&::VORN_GetResponse) GetResponse = nullptr;
    decltype(&::VORN_GetInvPswdMacId) GetInvPswdMacId = nullptr;
    decltype(&::VORN_RemoveFirstInvPswdMacId) RemoveFirstInvPswdMacId = nullptr;
    decltype(&::DllGetVersion) GetVersion = nullptr;

private:
    explicit VornLibrary(void* library) : handle(library) {}

    void* handle = nullptr;
};

// Where the build put libvorn.so.
[[nodiscard]] std::string VornLibraryPath();

} // namespace lab
