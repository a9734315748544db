// The protocol engine: one UDP socket, a receive thread per run, one recursive lock, two queues (module
// answers, and the MACs of modules that refused a password) and one notification function.
//
// Any thread may call it, Start and Stop too, in any interleaving. The receive thread sleeps until a
// datagram arrives or it is woken, takes the datagrams waiting a batch at a time and reads them without
// the lock, then holds the lock while it queues the batch, and calls the notification function with it
// held, right after the entry it reports was appended; the function may call back into the engine,
// Stop included, without blocking. Threads waiting for the lock get it in the order they came, so no
// fetch is kept out by a flood. Every operation that needs the lock waits for it at most the lock wait
// given at construction (kLockWait, that of the exported engine, unless told otherwise) and fails when
// it doesn't get it. The socket is set up at construction and, while there is none, again at each Start
// and each send; once set up it lives until destruction.
// Without it sends fail and nothing arrives. Records leave the engine only as copies.
#pragma once

#include "engine/arrival_batch.h"
#include "engine/recursive_timed_lock.h"
#include "engine/response_queue.h"
#include "engine/wake_up_event.h"
#include "engine/wire_fields.h"
#include "socket_layer.h"

#include <vorn/vorn.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <span>
#include <string>
#include <thread>

namespace vorn {

class Engine {
public:
    static constexpr std::chrono::milliseconds kLockWait{1000};
    static constexpr std::size_t kLongestDatagram = 1500;
    // The most answers queued at once. While the queue holds that many, datagrams wait in the socket
    // until a fetch makes room; what the socket cannot hold then, the system drops and counts among
    // the socket's drops (the drops column of /proc/net/udp). The same bound holds for the
    // refused-password MACs, beyond which a report is passed over.
    static constexpr std::size_t kQueueBound = 100000;

    // Addresses are numbers with the first octet most significant, as in the records. Requests go to
    // targetAddress at the port bound; port 0 lets the system choose that port.
    Engine(std::uint16_t port, std::uint32_t bindAddress, std::uint32_t targetAddress,
           std::chrono::milliseconds lockWait = kLockWait);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Begins a run with empty queues; false when a run is active or none could be begun.
    [[nodiscard]] bool Start();
    // Ends the run and returns once no receive thread of this or an earlier run is left. Called on the
    // receive thread itself, it only asks the run to end: the thread ends once the notification
    // function returns.
    void Stop();

    // Each send sets the socket up first when there is none. False when nothing was sent, with the
    // reason left for LastOsError: the socket's set-up's (EADDRINUSE, WSAEADDRINUSE, when the port is
    // taken), the send's, kBusyReason when the lock was not obtained, kTooLongReason when a configure
    // text would not fit.
    [[nodiscard]] bool SendModuleScan();
    // False, and nothing sent, when the request doesn't fit in one configure text.
    [[nodiscard]] bool SendConfigure(const VORN_ConfigureRequestType& request);

    // Replaces the notification function; nullptr switches notifications off. Returns notify. Once it
    // has returned, the function replaced is never called again: it waits for a call under way on the
    // receive thread, unless it is called from that thread (by the notification function itself).
    VORN_NotifyFunction RegisterCallBack(VORN_NotifyFunction notify);

    // Moves the oldest answer into buffer; false, buffer untouched, when there is none.
    [[nodiscard]] bool GetResponse(VORN_ModuleScanResponseType& buffer);
    // Copies the oldest refused-password MAC, which stays queued; false when there is none.
    [[nodiscard]] bool GetInvPswdMacId(std::span<std::uint8_t, VORN_MAC_SIZE> mac);
    // Removes the oldest refused-password MAC, if any; false only when the lock wasn't obtained.
    [[nodiscard]] bool RemoveFirstInvPswdMacId();

    // The port the socket is bound to; 0 when there is no socket.
    [[nodiscard]] std::uint16_t BoundPort() const { return boundPort; }

private:
    using Lock = std::unique_lock<RecursiveTimedLock>;

    [[nodiscard]] Lock TakeLock();
    [[nodiscard]] bool OnReceiveThread() const;
    [[nodiscard]] bool Send(const std::string& text);
    // Sets the socket up when there is none; with the lock held, or before any other thread can call.
    [[nodiscard]] bool HasSocket();
    void Receive();
    // What the receive thread does after a batch: take the next at once, or wait for traffic on the
    // socket (kNoSocket: for a signal only).
    struct AfterBatch {
        bool more = false;
        NativeSocketHandle watched = kNoSocket;
    };
    // With the lock held: queues and notifies what arrived, and notes what the next receive may take;
    // mayHoldMore tells that the socket was not found empty: the receive before took as many as it
    // asked for, or asked for none.
    [[nodiscard]] AfterBatch HandOut(bool mayHoldMore);
    void Handle(const ArrivalBatch::Arrival& arrival);
    void Notify(std::int32_t code);

    std::uint16_t port;
    std::uint32_t bindAddress;
    std::uint32_t targetAddress;
    std::chrono::milliseconds lockWait;
    // Before the socket, so the socket layer outlives it.
    [[maybe_unused]] SocketLayer socketLayer; // holds the system's socket layer up; no calls go through it
    // Guarded by the lock: none until a set-up succeeds, then kept until destruction.
    NativeSocket socket;
    int socketReason = 0;
    std::atomic<std::uint16_t> boundPort{0};
    WakeUpEvent wakeUp;

    RecursiveTimedLock lock;
    ResponseQueue responses;
    std::deque<MacAddress> invalidPasswordMacs;

    // The receive thread's own: what it received and read, and, noted under the lock at the end of
    // each batch, the socket and how many answers the next receive may take.
    ArrivalBatch arrived{kLongestDatagram};
    NativeSocketHandle receiving = kNoSocket;
    std::size_t room = 0;

    std::atomic<VORN_NotifyFunction> notify{nullptr};
    // Held by the receive thread for each call of the notification function, so that a replacement
    // can wait for the call under way.
    std::mutex notifying;
    std::atomic<bool> stopRequest{false};
    std::atomic<bool> stopped{true};

    // Serialises Start and Stop of caller threads around the stop request and the thread object: a
    // Start between a Stop's request and its wait would otherwise clear the request of the run that
    // Stop then waits for.
    std::mutex lifecycle;
    std::thread receiveThread;
};

} // namespace vorn
