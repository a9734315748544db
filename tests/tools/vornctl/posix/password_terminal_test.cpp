#include "password_input.h"

#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace vornctl {
namespace {

// A pseudo-terminal: what the program writes to the terminal (prompts, echo) arrives at the master.
class TerminalTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(::openpty(&master, &terminal, nullptr, nullptr, nullptr), 0); }
    void TearDown() override {
        ::close(master);
        ::close(terminal);
    }

    std::string Shown() const {
        std::string shown;
        pollfd ready{master, POLLIN, 0};
        char buffer[256];
        while (::poll(&ready, 1, 0) == 1 && (ready.revents & POLLIN) != 0) {
            const ssize_t got = ::read(master, buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            shown.append(buffer, static_cast<std::size_t>(got));
        }
        return shown;
    }

    bool Echoes() const {
        termios settings{};
        return ::tcgetattr(terminal, &settings) == 0 && (settings.c_lflag & ECHO) != 0;
    }

    int master = -1;
    int terminal = -1;
};

TEST_F(TerminalTest, AsksForEachLineWithoutEchoingIt) {
    ASSERT_TRUE(Echoes());
    // The user types once the prompt is up and the echo is off.
    std::thread user([this] {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Echoes() && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        static_cast<void>(::write(master, "hush\n", 5));
    });
    PasswordInput input;
    const std::vector<PasswordLine> lines{PasswordLine::Current};
    EXPECT_EQ(input.Read(terminal, terminal, lines), "");
    user.join();
    EXPECT_EQ(input.Entries().current, "hush");
    const std::string shown = Shown();
    EXPECT_EQ(shown.find("hush"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Password: "), std::string::npos) << shown;
    EXPECT_TRUE(Echoes());
}

} // namespace
} // namespace vornctl
