#include "platform/module_path.h"

#include <dlfcn.h>
#include <filesystem>
#include <link.h>
#include <system_error>

namespace platform {

std::optional<std::string> OwnExecutablePath() {
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || path.empty()) {
        return std::nullopt;
    }
    return path.string();
}

std::optional<std::string> ModulePathOf(const void* address) {
    Dl_info info{};
    link_map* module = nullptr;
    if (address == nullptr ||
        ::dladdr1(address, &info, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP) == 0 ||
        module == nullptr) {
        return std::nullopt;
    }
    // The loader records the main program without a name (dladdr would offer argv[0] instead, which may
    // be relative or anything the caller chose), so the executable's own link is asked.
    if (module->l_name == nullptr || module->l_name[0] == '\0') {
        return OwnExecutablePath();
    }
    return std::string(module->l_name);
}

} // namespace platform
