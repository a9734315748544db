/*
 * Loads the engine and resolves its exports into a table of typed function pointers. Loading works
 * on local copies and moves them into the members only once every name is bound, so callers see a
 * full table or an empty one.
 */
#include "core/binding/engine_library.h"

#include "core/binding/library_loader.h"

namespace {

template <typename Function> bool Bind(void* library, std::string_view name, Function& entry) {
    entry = reinterpret_cast<Function>(FindExport(library, name));
    return entry != nullptr;
}

} // namespace

void EngineLibrary::HandleCloser::operator()(void* library) const {
    CloseLibrary(library);
}

EngineLibrary::~EngineLibrary() {
    FreeEngineLibrary();
}

bool EngineLibrary::LoadEngineLibrary(const std::filesystem::path& file) {
    FreeEngineLibrary();
    // The local owner closes the library on the early return below when a name is missing.
    std::unique_ptr<void, HandleCloser> library(OpenLibrary(file));
    if (!library) {
        return false;
    }
    EngineEntryPoints bound;
    void* const raw = library.get();
    // Each index must pair with its own member: the cast in Bind accepts any signature, so a
    // swapped name would compile and call the wrong function.
    const bool complete = Bind(raw, kEngineEntryNames[0], bound.getResponse) &&
                          Bind(raw, kEngineEntryNames[1], bound.getInvPswdMacId) &&
                          Bind(raw, kEngineEntryNames[2], bound.removeFirstInvPswdMacId) &&
                          Bind(raw, kEngineEntryNames[3], bound.start) &&
                          Bind(raw, kEngineEntryNames[4], bound.stop) &&
                          Bind(raw, kEngineEntryNames[5], bound.sendModuleScan) &&
                          Bind(raw, kEngineEntryNames[6], bound.sendConfigure) &&
                          Bind(raw, kEngineEntryNames[7], bound.registerCallBack) &&
                          Bind(raw, kEngineEntryNames[8], bound.dllGetVersion);
    if (!complete) {
        return false;
    }
    handle = std::move(library);
    entryPoints = bound;
    return true;
}

bool EngineLibrary::FreeEngineLibrary() {
    // Cleared before the library is closed, so the table does not keep addresses into unloaded
    // code.
    entryPoints = {};
    if (!handle) {
        return false;
    }
    handle.reset();
    return true;
}
