/*
 * Builds the ordered list of directories that may hold the engine and picks the first one that
 * does. The order decides which copy wins, so a file beside the program comes before an installed
 * one, and both before the loader's directories.
 */
#include "engine_file.h"

#include <system_error>

namespace {

// The loader's trusted directories, after its cache: the multiarch ones first, as on Debian.
std::vector<std::filesystem::path> LoaderDefaultDirectories() {
    std::vector<std::filesystem::path> directories;
    const std::string_view multiarch = LANSET_LIBRARY_ARCHITECTURE;
    // With x86_64-linux-gnu as the architecture the list is /lib/x86_64-linux-gnu,
    // /usr/lib/x86_64-linux-gnu, /lib, /usr/lib; with none it is just the last two.
    for (const char* base : {"/lib", "/usr/lib"}) {
        if (!multiarch.empty()) {
            directories.push_back(std::filesystem::path(base) / multiarch);
        }
    }
    directories.emplace_back("/lib");
    directories.emplace_back("/usr/lib");
    return directories;
}

} // namespace

std::vector<std::filesystem::path> EngineSearchDirectories(const std::filesystem::path& programDirectory,
                                                           const std::filesystem::path& installDirectory,
                                                           std::string_view loaderPath) {
    std::vector<std::filesystem::path> directories;
    if (!programDirectory.empty()) {
        directories.push_back(programDirectory);
    }
    if (!installDirectory.empty()) {
        directories.push_back(installDirectory);
    }
    // Takes one entry per turn: "/a::b:/c" gives "/a", "", "b" and "/c", of which "/a" and "/c"
    // are kept. Without a colon, substr takes the whole rest and the loop ends.
    while (!loaderPath.empty()) {
        const std::size_t colon = loaderPath.find(':');
        const std::filesystem::path entry(loaderPath.substr(0, colon));
        if (entry.is_absolute()) {
            directories.push_back(entry);
        }
        loaderPath = colon == std::string_view::npos ? std::string_view() : loaderPath.substr(colon + 1);
    }
    for (std::filesystem::path& directory : LoaderDefaultDirectories()) {
        directories.push_back(std::move(directory));
    }
    return directories;
}

std::optional<std::filesystem::path> FindEngineFile(std::span<const std::filesystem::path> directories) {
    for (const std::filesystem::path& directory : directories) {
        std::filesystem::path file = directory / kEngineFileName;
        std::error_code error;
        // The error_code form does not throw, so a missing or unreadable directory just counts as
        // no match and the search goes on. Symbolic links are followed.
        if (std::filesystem::is_regular_file(file, error)) {
            return file;
        }
    }
    return std::nullopt;
}

std::filesystem::path InstalledEngineDirectory(const std::filesystem::path& programDirectory) {
    // Without this, the result would be a relative path that depends on the current directory;
    // EngineSearchDirectories skips an empty one.
    if (programDirectory.empty()) {
        return {};
    }
    // The path is folded as text, without asking the file system: /usr/bin with ../lib becomes
    // /usr/lib.
    return (programDirectory / LANSET_ENGINE_DIR_FROM_PROGRAMS).lexically_normal();
}
