#include "core/binding/library_loader.h"

#include <windows.h>

#include <string>

// A full path names the file, so the library search path is never asked.
void* OpenLibrary(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(file, error);
    if (error) {
        return nullptr;
    }
    return ::LoadLibraryA(path.string().c_str());
}

void* FindExport(void* library, std::string_view name) {
    return reinterpret_cast<void*>(
        ::GetProcAddress(static_cast<HMODULE>(library), std::string(name).c_str()));
}

void CloseLibrary(void* library) {
    ::FreeLibrary(static_cast<HMODULE>(library));
}
