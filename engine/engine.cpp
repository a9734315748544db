#include "engine.h"

#include "send_datagram.h"
#include "socket_setup.h"
#include "wire_build.h"
#include "wire_classify.h"
#include "wire_parse.h"

#include <system_error>

namespace vorn {
namespace {

// The engine whose receive thread is the calling thread, if any.
thread_local const Engine* receivingEngine = nullptr;

} // namespace

Engine::Engine(std::uint16_t port, std::uint32_t bindAddress, std::uint32_t targetAddress)
    : socket(OpenEngineSocket(port, bindAddress)), boundPort(BoundPortOf(socket)),
      targetAddress(targetAddress) {}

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
        responses.clear();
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
    return text && Send(*text);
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
    if (!guard.owns_lock() || responses.empty()) {
        return false;
    }
    buffer = responses.front();
    responses.pop_front();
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
    return Lock(lock, kLockWait);
}

bool Engine::OnReceiveThread() const {
    return receivingEngine == this;
}

bool Engine::Send(const std::string& text) {
    const Lock guard = TakeLock();
    if (!guard.owns_lock() || !socket) {
        return false;
    }
    // The NUL after the text belongs to the datagram.
    return SendDatagram(socket.Get(), {text.c_str(), text.size() + 1}, targetAddress, boundPort);
}

void Engine::Receive() {
    receivingEngine = this;
    while (!stopRequest) {
        NativeSocketHandle watched = noSocket;
        {
            const Lock guard = TakeLock();
            if (guard.owns_lock()) {
                watched = Drain();
            }
        }
        // A lock not obtained leaves the socket undrained and readable, so the wait returns at once
        // and the drain is tried again. A Stop after this test signals the event and ends the wait.
        if (!stopRequest) {
            wakeUp.WaitForTraffic(watched);
        }
    }
    stopped = true;
}

// Receives until the socket has nothing left, a batch at a time. The size of the next datagram is never
// asked first: an empty datagram reports 0 bytes and would hold back every one behind it.
NativeSocketHandle Engine::Drain() {
    if (!socket) {
        return noSocket;
    }
    bool more = true;
    while (!stopRequest) {
        if (const std::optional<std::span<const std::uint8_t>> datagram = received.Next()) {
            Handle(DatagramText(datagram->data(), datagram->size()));
            continue;
        }
        // A batch that came back short emptied the socket; what arrives later ends the next wait.
        if (!more) {
            break;
        }
        const std::size_t count = received.Receive(socket.Get());
        if (count == 0) {
            break;
        }
        more = count == DatagramBatch::kCapacity;
    }
    return socket.Get();
}

void Engine::Handle(std::string_view text) {
    switch (ClassifyDatagram(text)) {
    case DatagramKind::Reconfigured:
        Notify(VORN_NOTIFY_RECONFIGURED);
        break;
    case DatagramKind::InvalidPassword:
        invalidPasswordMacs.push_back(ReadInvalidPasswordMac(text));
        Notify(VORN_NOTIFY_INVALID_PASSWORD);
        break;
    case DatagramKind::ModuleScan:
        break;
    case DatagramKind::Answer:
        responses.push_back(ParseAnswer(text));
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
