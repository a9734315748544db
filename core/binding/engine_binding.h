// Binding the engine at start-up: the version check of the engine file, then the load. A file whose
// "FileVersion" does not read 1 and 3 (in its first two numbers) is not loaded at all; a missing or
// unreadable file fails the same check. Window thread.
#pragma once

#include "core/binding/engine_library.h"

#include <filesystem>
#include <optional>

inline constexpr int kRequiredEngineMajor = 1;
inline constexpr int kRequiredEngineMinor = 3;

enum class BindResult {
    Bound,
    WrongVersion, // the file is missing, has no readable version, or another version
    LoadFailed,   // the file could not be loaded or lacks one of the nine exports
};

// What the user is told for each failure, by every program that binds the engine.
inline constexpr const char* kWrongVersionMessage = "Incorrect DLL version";
inline constexpr const char* kLoadFailedMessage = "Error loading VORN dll";

// engineFile: the file found by ResolveEngineFile, or nothing.
[[nodiscard]] BindResult BindEngine(const std::optional<std::filesystem::path>& engineFile,
                                    EngineLibrary& library);
