#include "app/main/socket_probe.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdlib>

namespace {

TEST(ProbeSocketLayer, SucceedsWhereSocketsCanBeMade) {
    EXPECT_TRUE(ProbeSocketLayer());
}

// Runs in a child process that may open no descriptor at all.
[[noreturn]] void ProbeWithoutDescriptors() {
    const rlimit none{0, 0};
    setrlimit(RLIMIT_NOFILE, &none);
    std::_Exit(ProbeSocketLayer() ? 0 : 3);
}

TEST(ProbeSocketLayerDeathTest, FailsWhenNoSocketCanBeMade) {
    EXPECT_EXIT(ProbeWithoutDescriptors(), testing::ExitedWithCode(3), "");
}

} // namespace
