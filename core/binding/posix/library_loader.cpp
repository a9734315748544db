#include "core/binding/library_loader.h"

#include <dlfcn.h>

#include <string>

void* OpenLibrary(const std::filesystem::path& file) {
    // A name without a slash would make dlopen search; the path found by the caller is the one to load.
    const std::filesystem::path path = file.has_parent_path() ? file : std::filesystem::path(".") / file;
    return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* FindExport(void* library, std::string_view name) {
    return dlsym(library, std::string(name).c_str());
}

void CloseLibrary(void* library) {
    dlclose(library);
}
