#pragma once

// Where the program finds its engine library. The file is looked up once, in the program's own
// directory, then (not on Windows, where it ships beside the programs) the directory the engine is
// installed to, then the dynamic loader's path; the version check and the load both use the one path
// found, so the file that was checked is the file that runs. Only regular files count. Pure apart
// from the file-system reads; any thread.
#include "engine_file_name.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The directories searched, in order. loaderPath is a colon-separated list like LD_LIBRARY_PATH; its
// empty and relative entries are left out, as they would make the file found depend on the current
// directory. The loader's own default directories follow it.
[[nodiscard]] std::vector<std::filesystem::path>
EngineSearchDirectories(const std::filesystem::path& programDirectory,
                        const std::filesystem::path& installDirectory, std::string_view loaderPath);

// The directory an install puts the engine in, found from the directory of the running program (for
// /usr/bin: /usr/lib), so an install works wherever its prefix lies; empty for an unknown program.
[[nodiscard]] std::filesystem::path InstalledEngineDirectory(const std::filesystem::path& programDirectory);

// The first directory that holds a regular file named kEngineFileName, as the path of that file.
[[nodiscard]] std::optional<std::filesystem::path>
FindEngineFile(std::span<const std::filesystem::path> directories);

// The engine file for this process: the search above with the running program's directory, the
// install directory beside it and the loader path of the environment (ignored, as the loader
// ignores it, in a program running with raised privileges); on Windows the program's directory alone.
[[nodiscard]] std::optional<std::filesystem::path> ResolveEngineFile();
