#include "core/binding/engine_binding.h"

#include "core/binding/dll_info.h"

BindResult BindEngine(const std::optional<std::filesystem::path>& engineFile, EngineLibrary& library) {
    // The numbers decide, not the result: "1.3" splits into two pieces only and is accepted.
    int major = 0;
    int minor = 0;
    int build = 0;
    if (engineFile) {
        static_cast<void>(CDllInfo().GetFileVersionNumbers(engineFile->string(), major, minor, build));
    }
    if (major != kRequiredEngineMajor || minor != kRequiredEngineMinor) {
        return BindResult::WrongVersion;
    }
    return library.LoadEngineLibrary(*engineFile) ? BindResult::Bound : BindResult::LoadFailed;
}
