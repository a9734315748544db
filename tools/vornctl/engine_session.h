// The engine for one run of vornctl, bound as lanset binds it: the engine file is found, its version
// checked and the library loaded with its nine entry points; then the notification queue is
// registered and the engine started. The destructor stops the engine (its receive thread has ended
// when the stop returns) before the library is released. Main thread only.
#pragma once

#include "core/binding/engine_binding.h"
#include "core/binding/engine_library.h"

#include <filesystem>
#include <optional>

namespace vornctl {

class EngineSession {
public:
    EngineSession() = default;
    EngineSession(const EngineSession&) = delete;
    EngineSession& operator=(const EngineSession&) = delete;
    ~EngineSession();

    // engineFile: the file ResolveEngineFile found, or nothing. On failure nothing is bound.
    [[nodiscard]] BindResult Start(const std::optional<std::filesystem::path>& engineFile);

    // All null unless Start bound the engine.
    [[nodiscard]] const EngineEntryPoints& Engine() const { return library.EntryPoints(); }

private:
    EngineLibrary library;
};

} // namespace vornctl
