// The engine library bound by name at run time. EngineLibrary owns the loaded library: it binds all
// nine entry points or none, and releasing it (explicitly or by destruction) forgets the handle and every
// entry point. Call it from one thread; the entry points are plain functions of the engine, usable until
// the library is released.
#pragma once

#include <vorn/vorn.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string_view>

// The exports, bound by these names in this order.
inline constexpr std::array<std::string_view, 9> kEngineEntryNames = {
    "VORN_GetResponse", "VORN_GetInvPswdMacId", "VORN_RemoveFirstInvPswdMacId", "VORN_Start",
    "VORN_Stop",        "VORN_SendModuleScan",  "VORN_SendConfigure",           "VORN_RegisterCallBack",
    "DllGetVersion",
};

struct EngineEntryPoints {
    decltype(&VORN_GetResponse) getResponse = nullptr;
    decltype(&VORN_GetInvPswdMacId) getInvPswdMacId = nullptr;
    decltype(&VORN_RemoveFirstInvPswdMacId) removeFirstInvPswdMacId = nullptr;
    decltype(&VORN_Start) start = nullptr;
    decltype(&VORN_Stop) stop = nullptr;
    decltype(&VORN_SendModuleScan) sendModuleScan = nullptr;
    decltype(&VORN_SendConfigure) sendConfigure = nullptr;
    decltype(&VORN_RegisterCallBack) registerCallBack = nullptr;
    decltype(&DllGetVersion) dllGetVersion = nullptr;
};

class EngineLibrary {
public:
    EngineLibrary() = default;
    EngineLibrary(const EngineLibrary&) = delete;
    EngineLibrary& operator=(const EngineLibrary&) = delete;
    ~EngineLibrary();

    // Loads the file at this path (no search) and binds the nine names. On any failure nothing stays
    // loaded or bound. A library loaded before is released first.
    [[nodiscard]] bool LoadEngineLibrary(const std::filesystem::path& file);

    // Releases the library; false when none was loaded.
    bool FreeEngineLibrary();

    [[nodiscard]] bool IsBound() const { return handle != nullptr; }

    // All null while nothing is bound.
    [[nodiscard]] const EngineEntryPoints& EntryPoints() const { return entryPoints; }

private:
    struct HandleCloser {
        void operator()(void* library) const;
    };

    std::unique_ptr<void, HandleCloser> handle;
    EngineEntryPoints entryPoints;
};
