#include "engine/engine.h"

#include "engine/send_datagram.h"
#include "engine/socket_setup.h"
#include "engine/wire_build.h"
#include "os_error.h"

#include <algorithm>
#include <system_error>

namespace vorn {
namespace {

// The engine whose receive thread is the calling thread, if any.
thread_local const Engine* receivingEngine = nullptr;

} // namespace

Engine::Engine(std::uint16_t port, std::uint32_t bindAddress, std::uint32_t targetAddress,
               std::chrono::milliseconds lockWait)
    : port(port), bindAddress(bindAddress), targetAddress(targetAddress), lockWait(lockWait) {
    static_cast<void>(HasSocket());
}

Engine::~Engine() {
    stopRequest = true;
    wakeUp.Signal();
    if (receiveThread.joinable()) {
        // Only a notification function that ends the process destroys the engine on its own receive
        // thread; that thread never comes back, and joining it would abort.
        if (OnReceiveThread()) {
            receiveThread.detach();
        } else {
            receiveThread.join();
        }
    }
}

bool Engine::Start() {
    if (OnReceiveThread()) {
        return false;
    }
    const std::lock_guard guard(lifecycle);
    // Without the event, nothing could wake the receive thread to end its run.
    if (!stopped || !wakeUp.Usable()) {
        return false;
    }
    // A run stopped from its own notification function has ended but was not joined yet.
    if (receiveThread.joinable()) {
        receiveThread.join();
    }
    {
        const Lock queues = TakeLock();
        if (!queues.owns_lock()) {
            return false;
        }
        stopRequest = false;
        // A run begins without a socket when it still cannot be set up: sends try again.
        static_cast<void>(HasSocket());
        responses.Clear();
        invalidPasswordMacs.clear();
    }
    stopped = false;
    try {
        receiveThread = std::thread(&Engine::Receive, this);
    } catch (const std::system_error&) {
        stopped = true;
        return false;
    }
    return true;
}

void Engine::Stop() {
    if (OnReceiveThread()) {
        stopRequest = true;
        wakeUp.Signal();
        return;
    }
    const std::lock_guard guard(lifecycle);
    stopRequest = true;
    wakeUp.Signal();
    if (receiveThread.joinable()) {
        receiveThread.join();
    }
}

bool Engine::SendModuleScan() {
    return Send(std::string(kScanText));
}

bool Engine::SendConfigure(const VORN_ConfigureRequestType& request) {
    const std::optional<std::string> text = BuildConfigureText(request);
    if (!text) {
        SetLastOsError(kTooLongReason);
        return false;
    }
    return Send(*text);
}

VORN_NotifyFunction Engine::RegisterCallBack(VORN_NotifyFunction function) {
    if (OnReceiveThread()) {
        // The call under way is the caller's own; the next one reads the new function.
        notify = function;
        return function;
    }
    const std::lock_guard guard(notifying);
    notify = function;
    return function;
}

bool Engine::GetResponse(VORN_ModuleScanResponseType& buffer) {
    const Lock guard = TakeLock();
    if (!guard.owns_lock()) {
        return false;
    }
    const bool full = responses.Size() == kQueueBound;
    if (!responses.Take(buffer)) {
        return false;
    }
    if (full) {
        wakeUp.Signal();
    }
    return true;
}

bool Engine::GetInvPswdMacId(std::span<std::uint8_t, VORN_MAC_SIZE> mac) {
    const Lock guard = TakeLock();
    if (!guard.owns_lock() || invalidPasswordMacs.empty()) {
        return false;
    }
    std::copy(invalidPasswordMacs.front().begin(), invalidPasswordMacs.front().end(), mac.begin());
    return true;
}

bool Engine::RemoveFirstInvPswdMacId() {
    const Lock guard = TakeLock();
    if (!guard.owns_lock()) {
        return false;
    }
    if (!invalidPasswordMacs.empty()) {
        invalidPasswordMacs.pop_front();
    }
    return true;
}

Engine::Lock Engine::TakeLock() {
    return Lock(lock, lockWait);
}

bool Engine::OnReceiveThread() const {
    return receivingEngine == this;
}

bool Engine::Send(const std::string& text) {
    int reason = 0;
    {
        const Lock guard = TakeLock();
        if (!guard.owns_lock()) {
            reason = kBusyReason;
        } else if (!HasSocket()) {
            reason = socketReason;
        } else if (SendDatagram(socket.Get(), {text.c_str(), text.size() + 1}, targetAddress, boundPort)) {
            // The NUL after the text belongs to the datagram.
            return true;
        } else {
            reason = LastOsError();
        }
    }
    // Set once the lock is released, so that nothing after it overwrites the reason.
    SetLastOsError(reason);
    return false;
}

bool Engine::HasSocket() {
    if (socket) {
        return true;
    }
    EngineSocket opened = OpenEngineSocket(port, bindAddress);
    socketReason = opened.reason;
    if (!opened.socket) {
        return false;
    }
    socket = std::move(opened.socket);
    boundPort = opened.port;
    // A receive thread waiting without a socket watches this one from its next wait on.
    wakeUp.Signal();
    return true;
}

void Engine::Receive() {
    receivingEngine = this;
    while (!stopRequest) {
        // Received and read without the lock, never more at once than the response queue had room for
        // when the lock was last held (a fetch from a full queue signals). The size of the next
        // datagram is never asked first: an empty datagram reports 0 bytes and would hold back every
        // one behind it. Nothing is asked for while the queue had no room; once it has, the socket may
        // still hold more, which is read at once rather than after another wait.
        const std::size_t most = std::min(room, DatagramBatch::kCapacity);
        const bool mayHoldMore =
            receiving != kNoSocket && (most == 0 || arrived.Receive(receiving, most) == most);
        AfterBatch after;
        {
            const Lock guard = TakeLock();
            // Not obtained: tried again at once, each try waiting for the lock as long as a fetch does.
            after = guard.owns_lock() ? HandOut(mayHoldMore) : AfterBatch{true, kNoSocket};
        }
        // A Stop after this test signals the event and ends the wait.
        if (!after.more && !stopRequest) {
            wakeUp.WaitForTraffic(after.watched);
        }
    }
    stopped = true;
}

Engine::AfterBatch Engine::HandOut(bool mayHoldMore) {
    while (!stopRequest) {
        const ArrivalBatch::Arrival* arrival = arrived.Next();
        if (arrival == nullptr) {
            break;
        }
        Handle(*arrival);
    }
    // The socket, once set up, lives as long as the engine, so its handle serves outside the lock.
    receiving = socket ? socket.Get() : kNoSocket;
    room = kQueueBound - std::min(responses.Size(), kQueueBound);
    if (!socket || room == 0) {
        return {};
    }
    // A batch that came back short emptied the socket; what arrives later ends the wait.
    return {mayHoldMore, receiving};
}

void Engine::Handle(const ArrivalBatch::Arrival& arrival) {
    switch (arrival.kind) {
    case DatagramKind::Reconfigured:
        Notify(VORN_NOTIFY_RECONFIGURED);
        break;
    case DatagramKind::InvalidPassword:
        if (invalidPasswordMacs.size() < kQueueBound) {
            invalidPasswordMacs.push_back(arrival.mac);
            Notify(VORN_NOTIFY_INVALID_PASSWORD);
        }
        break;
    case DatagramKind::ModuleScan:
        break;
    case DatagramKind::Answer:
        responses.Push(arrival.answer);
        Notify(VORN_NOTIFY_RESPONSE);
        break;
    }
}

void Engine::Notify(std::int32_t code) {
    const std::lock_guard guard(notifying);
    if (const VORN_NotifyFunction function = notify.load()) {
        function(code);
    }
}

} // namespace vorn
