// The system's run-time library loading, for EngineLibrary: dlopen/dlsym/dlclose on Linux,
// LoadLibraryA/GetProcAddress/FreeLibrary on Windows. The library is opened from the path given and
// nowhere else; its symbols are bound at once.
#pragma once

#include <filesystem>
#include <string_view>

// The handle of the loaded library; null when it cannot be loaded.
[[nodiscard]] void* OpenLibrary(const std::filesystem::path& file);

// The address of the exported name; null when the library has none.
[[nodiscard]] void* FindExport(void* library, std::string_view name);

void CloseLibrary(void* library);
