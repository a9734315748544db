/*
 * Builds the ordered list of directories and returns the first regular engine file found in them.
 * The order of the list decides which of two copies wins.
 */
#include "core/binding/engine_file.h"

#include <system_error>

std::vector<std::filesystem::path> EngineSearchDirectories(const std::filesystem::path& programDirectory,
                                                           const std::filesystem::path& installDirectory) {
    std::vector<std::filesystem::path> directories;
    for (const std::filesystem::path& directory : {programDirectory, installDirectory}) {
        // An empty directory joined with the file name would leave a bare name, which is looked up
        // in the current directory.
        if (!directory.empty()) {
            directories.push_back(directory);
        }
    }
    return directories;
}

std::optional<std::filesystem::path> FindEngineFile(std::span<const std::filesystem::path> directories) {
    for (const std::filesystem::path& directory : directories) {
        std::filesystem::path file = directory / kEngineFileName;
        std::error_code error;
        // With the error_code overload an unreadable directory counts as a miss instead of
        // throwing, and the search goes on.
        if (std::filesystem::is_regular_file(file, error)) {
            return file;
        }
    }
    return std::nullopt;
}

std::filesystem::path InstalledEngineDirectory(const std::filesystem::path& programDirectory) {
    if (programDirectory.empty()) {
        return {};
    }
    return (programDirectory / LANSET_ENGINE_DIR_FROM_PROGRAMS).lexically_normal();
}
