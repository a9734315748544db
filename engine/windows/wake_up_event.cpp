#include "engine/wake_up_event.h"

namespace vorn {

// Both events reset as the wait takes them: the signal event by itself, the socket's when its network
// events are read. Winsock signals FD_READ again after each receive while datagrams are left, and at
// the next arrival once a receive found none.
struct WakeUpEvent::Handles {
    HANDLE signal = nullptr;
    WSAEVENT datagrams = WSA_INVALID_EVENT;

    ~Handles() {
        if (signal != nullptr) {
            ::CloseHandle(signal);
        }
        if (datagrams != WSA_INVALID_EVENT) {
            ::WSACloseEvent(datagrams);
        }
    }
};

WakeUpEvent::WakeUpEvent() : handles(std::make_unique<Handles>()) {
    handles->signal = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);
    handles->datagrams = ::WSACreateEvent();
}

WakeUpEvent::~WakeUpEvent() = default;

bool WakeUpEvent::Usable() const {
    return handles->signal != nullptr && handles->datagrams != WSA_INVALID_EVENT;
}

void WakeUpEvent::Signal() {
    ::SetEvent(handles->signal);
}

void WakeUpEvent::WaitForTraffic(NativeSocketHandle socket) {
    HANDLE watched[2] = {handles->signal, handles->datagrams};
    DWORD count = 1;
    // WSAEventSelect keeps the socket non-blocking, as it is anyway.
    if (socket != kNoSocket && ::WSAEventSelect(socket, handles->datagrams, FD_READ) == 0) {
        count = 2;
    }
    if (::WaitForMultipleObjects(count, watched, FALSE, INFINITE) == WAIT_OBJECT_0 + 1) {
        WSANETWORKEVENTS happened{};
        ::WSAEnumNetworkEvents(socket, handles->datagrams, &happened);
    }
}

} // namespace vorn
