/*
 * Finds the running program through /proc/self/exe and searches its directory, then the install
 * directory derived from it.
 */
#include "core/binding/engine_file.h"

#include <system_error>

namespace {

std::filesystem::path ProgramDirectory() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // An empty path here makes both search directories drop out, so ResolveEngineFile returns
    // nothing.
    return error ? std::filesystem::path() : program.parent_path();
}

} // namespace

std::optional<std::filesystem::path> ResolveEngineFile() {
    const std::filesystem::path programDirectory = ProgramDirectory();
    const std::vector<std::filesystem::path> directories =
        EngineSearchDirectories(programDirectory, InstalledEngineDirectory(programDirectory));
    return FindEngineFile(directories);
}
