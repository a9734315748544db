#include "tools/vornctl/interrupt_request.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <atomic>

namespace vornctl {
namespace {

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
        EXPECT_FALSE(interrupt.Requested());
        ASSERT_EQ(::raise(SIGINT), 0);
        EXPECT_TRUE(interrupt.Requested());
        EXPECT_EQ(earlierHandlerCalls.load(), 0);
    }
    ASSERT_EQ(::raise(SIGINT), 0);
    EXPECT_EQ(earlierHandlerCalls.load(), 1);
    {
        const InterruptRequest next;
        EXPECT_FALSE(next.Requested());
    }
    ::sigaction(SIGINT, &saved, nullptr);
}

} // namespace
} // namespace vornctl
