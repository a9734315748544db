#include "engine.h"

#include "send_datagram.h"
#include "wire_build.h"
#include "wire_classify.h"
#include "wire_parse.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <system_error>

namespace vorn {
namespace {

// Room for a burst of thousands of answers between two wake-ups; the kernel caps the size at
// net.core.rmem_max.
constexpr int kReceiveBufferBytes = 4 * 1024 * 1024;

// The engine whose receive thread is the calling thread, if any.
thread_local const Engine* receivingEngine = nullptr;

sockaddr_in SocketAddress(std::uint32_t address, std::uint16_t port) {
    sockaddr_in result{};
    result.sin_family = AF_INET;
    result.sin_port = htons(port);
    result.sin_addr.s_addr = htonl(address);
    return result;
}

UniqueFd OpenSocket(std::uint16_t port, std::uint32_t bindAddress) {
    UniqueFd fd(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (!fd) {
        return {};
    }
    const int on = 1;
    if (::setsockopt(fd.Get(), SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0) {
        return {};
    }
    if (::setsockopt(fd.Get(), SOL_SOCKET, SO_RCVBUF, &kReceiveBufferBytes, sizeof kReceiveBufferBytes) !=
        0) {
        return {};
    }
    const sockaddr_in local = SocketAddress(bindAddress, port);
    if (::bind(fd.Get(), reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        return {};
    }
    // Every receive asks not to wait anyway, so a failure here changes nothing that matters.
    const int flags = ::fcntl(fd.Get(), F_GETFL);
    if (flags >= 0) {
        ::fcntl(fd.Get(), F_SETFL, flags | O_NONBLOCK);
    }
    return fd;
}

std::uint16_t PortOf(const UniqueFd& fd) {
    sockaddr_in local{};
    socklen_t length = sizeof local;
    if (!fd || ::getsockname(fd.Get(), reinterpret_cast<sockaddr*>(&local), &length) != 0) {
        return 0;
    }
    return ntohs(local.sin_port);
}

} // namespace

Engine::Engine(std::uint16_t port, std::uint32_t bindAddress, std::uint32_t targetAddress)
    : socket(OpenSocket(port, bindAddress)), boundPort(PortOf(socket)), targetAddress(targetAddress) {}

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
    if (responses.size() == kQueueBound) {
        wakeUp.Signal();
    }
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
        AfterBatch after;
        {
            const Lock guard = TakeLock();
            // Not obtained: tried again at once, each try waiting for the lock as long as a fetch does.
            after = guard.owns_lock() ? TakeBatch() : AfterBatch{true, -1};
        }
        // A Stop after this test signals the event and ends the wait.
        if (!after.more && !stopRequest) {
            wakeUp.WaitForTraffic(after.watched);
        }
    }
    stopped = true;
}

// Hands out one batch, received first when none is held. The size of the next datagram is never asked
// first: an empty datagram reports 0 bytes and would hold back every one behind it.
Engine::AfterBatch Engine::TakeBatch() {
    if (!socket) {
        return {};
    }
    // Never more at once than the response queue has room for; a fetch from a full queue signals.
    const std::size_t room = kQueueBound - std::min(responses.size(), kQueueBound);
    if (room == 0) {
        return {};
    }
    const std::size_t most = std::min(room, DatagramBatch::kCapacity);
    const std::size_t held = received.Receive(socket.Get(), most);
    while (!stopRequest) {
        const std::optional<std::span<const std::uint8_t>> datagram = received.Next();
        if (!datagram) {
            break;
        }
        Handle(DatagramText(datagram->data(), datagram->size()));
    }
    // A batch that came back short emptied the socket; what arrives later ends the wait.
    return {held == most, socket.Get()};
}

void Engine::Handle(std::string_view text) {
    switch (ClassifyDatagram(text)) {
    case DatagramKind::Reconfigured:
        Notify(VORN_NOTIFY_RECONFIGURED);
        break;
    case DatagramKind::InvalidPassword:
        if (invalidPasswordMacs.size() < kQueueBound) {
            invalidPasswordMacs.push_back(ReadInvalidPasswordMac(text));
            Notify(VORN_NOTIFY_INVALID_PASSWORD);
        }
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
