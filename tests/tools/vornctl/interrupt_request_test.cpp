/*
 * Raises real signals in the test process to check how InterruptRequest takes over signal handling
 * and gives it back. Each test first installs its own handler, creates the object in an inner
 * scope, and restores the saved action at the end so that later tests are not affected.
 */
#include "tools/vornctl/interrupt_request.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <atomic>
#include <ostream>
#include <string>

namespace vornctl {
namespace {

// Atomic because it is changed inside a signal handler.
std::atomic<int> earlierHandlerCalls{0};

void EarlierHandler(int) {
    earlierHandlerCalls.fetch_add(1);
}

TEST(InterruptRequestTest, CtrlCIsARequestWhileItLivesAndTheEarlierHandlerAfterwards) {
    struct sigaction earlier {};
    earlier.sa_handler = &EarlierHandler;
    sigemptyset(&earlier.sa_mask);
    struct sigaction saved {};
    ASSERT_EQ(::sigaction(SIGINT, &earlier, &saved), 0);
    {
        const InterruptRequest interrupt;
        EXPECT_EQ(interrupt.Requested(), StopSignal::None);
        // raise returns only after the handler has run, so the request can be checked at once
        // without waiting.
        ASSERT_EQ(::raise(SIGINT), 0);
        EXPECT_EQ(interrupt.Requested(), StopSignal::Interrupt);
        EXPECT_EQ(earlierHandlerCalls.load(), 0);
    }
    // The object is gone, so the same signal now reaches the earlier handler and the count goes
    // from 0 to 1.
    ASSERT_EQ(::raise(SIGINT), 0);
    EXPECT_EQ(earlierHandlerCalls.load(), 1);
    {
        // A new object starts without a request, although the one before it had recorded an
        // interrupt.
        const InterruptRequest next;
        EXPECT_EQ(next.Requested(), StopSignal::None);
    }
    ::sigaction(SIGINT, &saved, nullptr);
}

struct SignalCase {
    const char* name;
    int number;
    StopSignal signal;
    ExitStatus status;
    friend void PrintTo(const SignalCase& row, std::ostream* out) { *out << row.name; }
};

class StopSignalTest : public testing::TestWithParam<SignalCase> {};

// The first of the three is the request; the second meets the default action again, so it is left to
// a handler of the test's here to see that it is not ours.
TEST_P(StopSignalTest, TheFirstIsTheRequestAndTheNextIsNotHeld) {
    // A stop signal different from the one raised: SIGHUP for the SIGTERM row, SIGTERM for the
    // other two.
    const int other = GetParam().number == SIGTERM ? SIGHUP : SIGTERM;
    struct sigaction earlier {};
    earlier.sa_handler = &EarlierHandler;
    sigemptyset(&earlier.sa_mask);
    struct sigaction saved {};
    ASSERT_EQ(::sigaction(other, &earlier, &saved), 0);
    earlierHandlerCalls.store(0);
    {
        const InterruptRequest interrupt;
        ASSERT_EQ(::raise(GetParam().number), 0);
        EXPECT_EQ(interrupt.Requested(), GetParam().signal);
        EXPECT_EQ(ExitCode(StopStatus(interrupt.Requested())), ExitCode(GetParam().status));
        struct sigaction now {};
        // The action is read rather than tried out, since raising a signal with its default action
        // would end the test process.
        ASSERT_EQ(::sigaction(other, nullptr, &now), 0);
        EXPECT_EQ(now.sa_handler, SIG_DFL);
    }
    ::sigaction(other, &saved, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Signals, StopSignalTest,
    testing::Values(SignalCase{"Sigint", SIGINT, StopSignal::Interrupt, ExitStatus::StoppedByInterrupt},
                    SignalCase{"Sigterm", SIGTERM, StopSignal::Terminate, ExitStatus::StoppedByTerminate},
                    SignalCase{"Sighup", SIGHUP, StopSignal::HangUp, ExitStatus::StoppedByHangUp}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vornctl
