// The fake engine bound as vornctl binds its engine (EngineSession: the file's version checked, the
// notification queue registered, the engine started), its call log then cleared of the binding's own
// calls, so that a test sees what the command under test calls. The fake's notifications reach
// vornctl's notification queue from a thread of the fake before the call that set them off returns.
// Test thread only.
#pragma once

#include "tests/support/fake_engine/fake_engine_control.h"
#include "tools/vornctl/engine_session.h"

namespace vornctl {

class BoundFakeEngine {
public:
    BoundFakeEngine() {
        if (!fake.IsOpen()) {
            return;
        }
        fake.Reset();
        bound = session.Start(FAKE_ENGINE_RECORDING) == BindResult::Bound;
        fake.ClearCalls();
    }

    [[nodiscard]] bool IsBound() const { return bound; }
    [[nodiscard]] const EngineEntryPoints& Engine() const { return session.Engine(); }

    // Opened first, so that it outlives the session's stop and release.
    const FakeEngine fake{FAKE_ENGINE_RECORDING};

private:
    EngineSession session;
    bool bound = false;
};

} // namespace vornctl
