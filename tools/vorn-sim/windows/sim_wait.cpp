#include "tools/vorn-sim/sim_wait.h"

#include "platform/windows/error_text.h"

#include <windows.h>

namespace vornsim {
namespace {

// The console's control handler runs on a thread of its own and knows no object: the stop event is
// the process's one.
HANDLE stopEvent = nullptr;

BOOL WINAPI OnConsoleControl(DWORD /*event*/) {
    ::SetEvent(stopEvent);
    // The run ends of its own once it sees the event; until then the process must not be ended.
    return TRUE;
}

} // namespace

struct SimWait::State {
    HANDLE datagrams = nullptr;

    ~State() {
        if (datagrams != nullptr) {
            ::WSACloseEvent(datagrams);
        }
    }
};

SimWait::SimWait(std::unique_ptr<State> waitState) : state(std::move(waitState)) {}

SimWait::~SimWait() = default;

std::unique_ptr<SimWait> SimWait::Prepare(std::string& error) {
    stopEvent = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (stopEvent == nullptr || ::SetConsoleCtrlHandler(&OnConsoleControl, TRUE) == 0) {
        error = "the stop request cannot be caught: " + platform::ErrorText(::GetLastError());
        return nullptr;
    }
    auto state = std::make_unique<State>();
    state->datagrams = ::WSACreateEvent();
    if (state->datagrams == WSA_INVALID_EVENT) {
        state->datagrams = nullptr;
        error = "WSACreateEvent: " + platform::ErrorText(static_cast<unsigned long>(::WSAGetLastError()));
        return nullptr;
    }
    return std::unique_ptr<SimWait>(new SimWait(std::move(state)));
}

// FD_READ is signalled again after each receive while datagrams are left, so a drain that stopped
// half-way is woken at once.
SimWait::Woken SimWait::Wait(const UdpSocket& socket, std::optional<std::chrono::nanoseconds> timeout,
                             std::string& error) {
    if (::WSAEventSelect(socket.Descriptor(), state->datagrams, FD_READ) != 0) {
        error = "WSAEventSelect: " + platform::ErrorText(static_cast<unsigned long>(::WSAGetLastError()));
        return Woken::Stop;
    }
    DWORD milliseconds = INFINITE;
    if (timeout) {
        // Rounded up, so that a schedule due in less than a millisecond is not woken too early in a loop.
        milliseconds = static_cast<DWORD>((timeout->count() + 999999) / 1000000);
    }
    const HANDLE events[2] = {state->datagrams, stopEvent};
    const DWORD result = ::WaitForMultipleObjects(2, events, FALSE, milliseconds);
    switch (result) {
    case WAIT_OBJECT_0: {
        WSANETWORKEVENTS happened{};
        (void)::WSAEnumNetworkEvents(socket.Descriptor(), state->datagrams, &happened);
        return Woken::Datagrams;
    }
    case WAIT_OBJECT_0 + 1:
        return Woken::Stop;
    case WAIT_TIMEOUT:
        return Woken::Timeout;
    default:
        error = "WaitForMultipleObjects: " + platform::ErrorText(::GetLastError());
        return Woken::Stop;
    }
}

} // namespace vornsim
