#include "engine_session.h"

#include "notification_queue.h"

namespace vornctl {

BindResult CEngineSession::Start(const std::optional<std::filesystem::path>& engineFile) {
    const BindResult result = BindEngine(engineFile, library);
    if (result != BindResult::Bound) {
        return result;
    }
    CNotificationQueue::Clear();
    const EngineEntryPoints& engine = library.EntryPoints();
    engine.registerCallBack(&CNotificationQueue::Notify);
    engine.start();
    return result;
}

CEngineSession::~CEngineSession() {
    if (library.IsBound()) {
        library.EntryPoints().stop();
    }
}

} // namespace vornctl
