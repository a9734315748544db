// Where the program finds its engine library, a private plugin that an install keeps out of the
// loader's public directories. The file is looked up once, in the program's own directory (the build
// tree puts them together), then (not on Windows, where it ships beside the programs) in the
// directory the engine is installed to; the version check and the load both use the one path found,
// so the file that was checked is the file that runs. Neither LD_LIBRARY_PATH (PATH on Windows) nor
// the loader's own directories are searched: a stray engine file there is not ours. Only regular
// files count. Pure apart from the file-system reads; any thread.
#pragma once

#include "engine_file_name.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The directories searched, in order; an empty one (an unknown program directory) is left out.
[[nodiscard]] std::vector<std::filesystem::path>
EngineSearchDirectories(const std::filesystem::path& programDirectory,
                        const std::filesystem::path& installDirectory);

// The directory an install puts the engine in, found from the directory of the running program (for
// /usr/bin: /usr/lib/lanset), so an install works wherever its prefix lies; empty for an unknown
// program.
[[nodiscard]] std::filesystem::path InstalledEngineDirectory(const std::filesystem::path& programDirectory);

// The first directory that holds a regular file named kEngineFileName, as the path of that file.
[[nodiscard]] std::optional<std::filesystem::path>
FindEngineFile(std::span<const std::filesystem::path> directories);

// The engine file for this process: the search above with the running program's directory and the
// install directory beside it; on Windows the program's directory alone.
[[nodiscard]] std::optional<std::filesystem::path> ResolveEngineFile();
