// The engine's notification codes on their way from the engine's receive thread to the window thread.
// The engine thread posts each code; only the post that finds no wake-up pending asks for one, so a
// burst of thousands of answers wakes the window once instead of flooding its event queue. The window
// thread takes every code waiting when it wakes, oldest first, and the next post asks for a wake-up
// again. Codes keep their order; a run of equal codes is held as one count, so that the inbox stays
// small however many answers wait (the engine's queue bound limits them, one code per queued answer).
// Post may be called on any thread; the lock is held only to add or take codes and never across a call
// out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

// count notifications of code in a row.
struct NotificationRun {
    std::int32_t code = 0;
    std::size_t count = 0;

    bool operator==(const NotificationRun&) const = default;
};

using NotificationRuns = std::vector<NotificationRun>;

// Appends count codes to runs, joining the last run when it holds the same code.
void AppendRun(NotificationRuns& runs, std::int32_t code, std::size_t count);

class NotificationInbox {
public:
    // Adds code; true when the taker must be woken for it.
    [[nodiscard]] bool Post(std::int32_t code);

    // Every code waiting, oldest first.
    [[nodiscard]] NotificationRuns Take();

    // Forgets the answers (code 1) waiting; the other codes stay in their order. How many were dropped.
    std::size_t DropAnswers();

    // Forgets every code; the next post asks for a wake-up.
    void Clear();

private:
    std::mutex lock;
    NotificationRuns runs;
    bool wakePending = false;
};
