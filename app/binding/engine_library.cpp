/*
 * Loads the engine library and looks up its nine functions, all or nothing. The handle and the
 * table of entry points change together, so either both are filled or both are empty. Loading
 * frees the library held before, so a failed load leaves none.
 */
#include "engine_library.h"

#include "library_loader.h"

namespace {

// The cast takes the field's declared type on trust: nothing checks it against the exported
// function, so the two must be kept in step by hand.
template <typename Function> bool Bind(void* library, std::string_view name, Function& entry) {
    entry = reinterpret_cast<Function>(FindExport(library, name));
    return entry != nullptr;
}

} // namespace

void CEngineLibrary::HandleCloser::operator()(void* library) const {
    CloseLibrary(library);
}

CEngineLibrary::~CEngineLibrary() {
    FreeEngineLibrary();
}

bool CEngineLibrary::LoadEngineLibrary(const std::filesystem::path& file) {
    FreeEngineLibrary();
    std::unique_ptr<void, HandleCloser> library(OpenLibrary(file));
    if (!library) {
        return false;
    }
    EngineEntryPoints bound;
    void* const raw = library.get();
    // Each index must pair with its own field, so a change to the order of engineEntryNames has to
    // be made here too. The chain stops at the first name not found.
    const bool complete = Bind(raw, engineEntryNames[0], bound.getResponse) &&
                          Bind(raw, engineEntryNames[1], bound.getInvPswdMacId) &&
                          Bind(raw, engineEntryNames[2], bound.removeFirstInvPswdMacId) &&
                          Bind(raw, engineEntryNames[3], bound.start) &&
                          Bind(raw, engineEntryNames[4], bound.stop) &&
                          Bind(raw, engineEntryNames[5], bound.sendModuleScan) &&
                          Bind(raw, engineEntryNames[6], bound.sendConfigure) &&
                          Bind(raw, engineEntryNames[7], bound.registerCallBack) &&
                          Bind(raw, engineEntryNames[8], bound.dllGetVersion);
    if (!complete) {
        // Returning here closes the new library through its unique_ptr; the members have not been
        // touched yet.
        return false;
    }
    handle = std::move(library);
    entryPoints = bound;
    return true;
}

bool CEngineLibrary::FreeEngineLibrary() {
    // Cleared before the library closes, as the pointers lead into its code. With nothing loaded
    // the call returns false and changes nothing else.
    entryPoints = {};
    if (!handle) {
        return false;
    }
    handle.reset();
    return true;
}
