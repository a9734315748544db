#include "tools/vornctl/password_input.h"

#include "tests/support/wait_until.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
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

    // Whether the terminal came to echo as wanted within the limit.
    bool WaitForEcho(bool wanted) const {
        return vorn::test::WaitUntil([&] { return Echoes() == wanted; });
    }

    // The prompt for one password, in a child process of its own process group, so that a signal sent
    // to it ends or stops it alone. It exits 0 when it read the line "hush".
    pid_t StartPrompt() const {
        const pid_t child = ::fork();
        if (child == 0) {
            ::setpgid(0, 0);
            PasswordInput input;
            const std::vector<PasswordLine> lines{PasswordLine::Current};
            const bool read =
                input.Read(terminal, terminal, lines).empty() && input.Entries().current == "hush";
            ::_exit(read ? 0 : 1);
        }
        return child;
    }

    // The child's status once it ended (or stopped, with WUNTRACED); nothing when the limit passed
    // first, and the child is then killed.
    static std::optional<int> WaitForChild(pid_t child, int options) {
        int status = 0;
        if (vorn::test::WaitUntil([&] { return ::waitpid(child, &status, options | WNOHANG) == child; })) {
            return status;
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return std::nullopt;
    }

    int master = -1;
    int terminal = -1;
};

TEST_F(TerminalTest, AsksForEachLineWithoutEchoingIt) {
    ASSERT_TRUE(Echoes());
    // The user types once the prompt is up and the echo is off.
    std::thread user([this] {
        static_cast<void>(vorn::test::WaitUntil([this] { return !Echoes(); }));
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

struct EndingSignal {
    const char* name;
    int signal;
};

class PromptSignalTest : public TerminalTest, public testing::WithParamInterface<EndingSignal> {};

// Ctrl-C, a hang-up or a kill at the prompt end the program as they would have, with the echo back on.
TEST_P(PromptSignalTest, EndsTheProgramWithTheEchoBackOn) {
    const pid_t child = StartPrompt();
    ASSERT_GT(child, 0);
    ASSERT_TRUE(WaitForEcho(false));
    ::kill(child, GetParam().signal);
    const std::optional<int> status = WaitForChild(child, 0);
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == GetParam().signal) << *status;
    EXPECT_TRUE(Echoes());
}

INSTANTIATE_TEST_SUITE_P(Signals, PromptSignalTest,
                         testing::ValuesIn(std::vector<EndingSignal>{{"Interrupt", SIGINT},
                                                                     {"Terminate", SIGTERM},
                                                                     {"HangUp", SIGHUP},
                                                                     {"Alarm", SIGALRM}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Ctrl-Z at the prompt: the program stops with the echo back on; continued, it asks again and reads
// the line typed then, with the echo off again.
TEST_F(TerminalTest, StopLeavesTheEchoOnAndContinuingAsksAgain) {
    const pid_t child = StartPrompt();
    ASSERT_GT(child, 0);
    ASSERT_TRUE(WaitForEcho(false));
    ASSERT_EQ(::write(master, "hu", 2), 2);
    ::kill(child, SIGTSTP);
    const std::optional<int> stopped = WaitForChild(child, WUNTRACED);
    ASSERT_TRUE(stopped);
    ASSERT_TRUE(WIFSTOPPED(*stopped)) << *stopped;
    EXPECT_TRUE(Echoes());

    ::kill(child, SIGCONT);
    ASSERT_TRUE(WaitForEcho(false));
    ASSERT_EQ(::write(master, "hush\n", 5), 5);
    const std::optional<int> ended = WaitForChild(child, 0);
    ASSERT_TRUE(ended);
    EXPECT_TRUE(WIFEXITED(*ended) && WEXITSTATUS(*ended) == 0) << *ended;
    EXPECT_TRUE(Echoes());
    const std::string shown = Shown();
    EXPECT_EQ(shown.find("hush"), std::string::npos) << shown;
    const std::size_t first = shown.find("Password: ");
    ASSERT_NE(first, std::string::npos) << shown;
    EXPECT_NE(shown.find("Password: ", first + 1), std::string::npos) << shown;
}

} // namespace
} // namespace vornctl
