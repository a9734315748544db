#include "core/binding/engine_file.h"

#include "platform/module_path.h"

// On Windows the engine ships beside the programs and is taken from there only: neither the current
// directory nor PATH can put another vorn.dll in its place.
std::optional<std::filesystem::path> ResolveEngineFile() {
    const std::optional<std::string> program = platform::OwnExecutablePath();
    if (!program) {
        return std::nullopt;
    }
    const std::filesystem::path directory = std::filesystem::path(*program).parent_path();
    return FindEngineFile(std::span(&directory, 1));
}
