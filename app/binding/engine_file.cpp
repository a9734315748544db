#include "engine_file.h"

#include <system_error>

namespace {

std::filesystem::path ProgramDirectory() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

} // namespace

std::vector<std::filesystem::path> EngineSearchDirectories(const std::filesystem::path& programDirectory,
                                                           const std::filesystem::path& installDirectory) {
    std::vector<std::filesystem::path> directories;
    for (const std::filesystem::path& directory : {programDirectory, installDirectory}) {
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

std::optional<std::filesystem::path> ResolveEngineFile() {
    const std::filesystem::path programDirectory = ProgramDirectory();
    const std::vector<std::filesystem::path> directories =
        EngineSearchDirectories(programDirectory, InstalledEngineDirectory(programDirectory));
    return FindEngineFile(directories);
}
