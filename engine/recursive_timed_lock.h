// A lock that the thread holding it may take again, taken with a bounded wait. Each successful
// try_lock_for is matched by one unlock on the same thread. The members carry the standard names so
// that std::unique_lock can drive it.
//
// Threads that wait get it in the order they came: a thread that releases it and asks again at once
// waits behind those already waiting, so a thread that takes it over and over (the receive thread,
// batch after batch) never keeps out another for the whole of its wait.
//
// It stands in for std::recursive_timed_mutex, whose timed wait (pthread_mutex_clocklock) the thread
// sanitizer of this toolchain cannot see: it would report every unlock as wrong and miss real races
// on what the lock guards. A mutex and a condition variable are visible to it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

namespace vorn {

class RecursiveTimedLock {
public:
    [[nodiscard]] bool try_lock_for(std::chrono::milliseconds wait);
    void unlock();

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::thread::id owner;
    unsigned depth = 0;
    // The tickets of the waiting threads, oldest first; the lock goes to the first when it is free.
    std::deque<std::uint64_t> waiting;
    std::uint64_t nextTicket = 0;
};

} // namespace vorn
