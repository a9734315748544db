/*
 * Clears the result before any check, so each failure leaves it empty, and turns away another
 * process's id before looking up a path.
 */
#include "core/version/cvfx_get_module_name.h"

#include "platform/module_path.h"

#include <unistd.h>

bool CVFXGetModuleName::Get(std::string& text, std::optional<pid_t> process, const void* module) const {
    text.clear();
    if (process.value_or(::getpid()) != ::getpid()) {
        return false;
    }
    const auto path = module == nullptr ? platform::OwnExecutablePath() : platform::ModulePathOf(module);
    if (!path || path->empty()) {
        return false;
    }
    text = *path;
    return true;
}
