/*
 * Binds the engine library and starts the engine, then stops it on destruction, but only if the
 * binding succeeded.
 */
#include "tools/vornctl/engine_session.h"

#include "tools/vornctl/notification_queue.h"

namespace vornctl {

BindResult EngineSession::Start(const std::optional<std::filesystem::path>& engineFile) {
    const BindResult result = BindEngine(engineFile, library);
    if (result != BindResult::Bound) {
        return result;
    }
    // Cleared and registered before the start, so that notifications from the starting engine are
    // neither wiped nor missed.
    NotificationQueue::Clear();
    const EngineEntryPoints& engine = library.EntryPoints();
    engine.registerCallBack(&NotificationQueue::Notify);
    engine.start();
    return result;
}

EngineSession::~EngineSession() {
    if (library.IsBound()) {
        library.EntryPoints().stop();
    }
}

} // namespace vornctl
