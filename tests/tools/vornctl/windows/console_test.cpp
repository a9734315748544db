// vornctl on the Windows console: the echo switched off for a password, the console's Ctrl-C. The
// program needs a console of its own (cmake/windows/wine-console under Wine); the control events it
// generates reach every program on that console.
#include "tools/vornctl/interrupt_request.h"
#include "tools/vornctl/password_input.h"
#include "tools/vornctl/quiet_terminal.h"

#include "tests/support/wait_until.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <atomic>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace vornctl {
namespace {

// The console calls the handlers on a thread of its own, for which the tests wait.
using vorn::test::WaitUntil;

// The handler that was there before the one under test: it counts the events that reach it and
// keeps the console's input mode at that moment. It handles each, so that none ends the tests.
std::atomic<int> earlierCalls{0};
std::atomic<DWORD> modeSeenByEarlier{0};
HANDLE consoleInput = INVALID_HANDLE_VALUE;

BOOL WINAPI EarlierHandler(DWORD /*event*/) {
    DWORD mode = 0;
    static_cast<void>(::GetConsoleMode(consoleInput, &mode));
    modeSeenByEarlier = mode;
    earlierCalls.fetch_add(1);
    return TRUE;
}

// CONIN$, the console's input buffer, or CONOUT$, its screen buffer.
HANDLE OpenConsole(const char* name) {
    return ::CreateFileA(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, 0, nullptr);
}

class ConsoleTest : public testing::Test {
protected:
    void SetUp() override {
        consoleInput = OpenConsole("CONIN$");
        ASSERT_NE(consoleInput, INVALID_HANDLE_VALUE) << "no console: run under cmake/windows/wine-console";
        ASSERT_NE(::GetConsoleMode(consoleInput, &originalMode), 0);
        ASSERT_NE(originalMode & ENABLE_ECHO_INPUT, 0u) << "the console's echo is off already";
        // The descriptor owns the handle from here on.
        input = ::_open_osfhandle(reinterpret_cast<intptr_t>(consoleInput), _O_RDONLY);
        ASSERT_GE(input, 0);
        earlierCalls = 0;
        ASSERT_NE(::SetConsoleCtrlHandler(&EarlierHandler, TRUE), 0);
    }
    void TearDown() override {
        ::SetConsoleCtrlHandler(&EarlierHandler, FALSE);
        if (input >= 0) {
            static_cast<void>(::SetConsoleMode(consoleInput, originalMode));
            ::_close(input);
        } else if (consoleInput != INVALID_HANDLE_VALUE) {
            ::CloseHandle(consoleInput);
        }
        consoleInput = INVALID_HANDLE_VALUE;
    }

    [[nodiscard]] static DWORD Mode() {
        DWORD mode = 0;
        EXPECT_NE(::GetConsoleMode(consoleInput, &mode), 0);
        return mode;
    }

    static void PressCtrlC() { ASSERT_NE(::GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0), 0); }

    // Types text on the console's keyboard; '\r' is the Enter key.
    static void Type(std::string_view text) {
        std::vector<INPUT_RECORD> keys;
        for (const char character : text) {
            for (const BOOL down : {TRUE, FALSE}) {
                INPUT_RECORD key{};
                key.EventType = KEY_EVENT;
                key.Event.KeyEvent.bKeyDown = down;
                key.Event.KeyEvent.wRepeatCount = 1;
                key.Event.KeyEvent.wVirtualKeyCode = character == '\r' ? VK_RETURN : 0;
                key.Event.KeyEvent.uChar.AsciiChar = character;
                keys.push_back(key);
            }
        }
        DWORD written = 0;
        ASSERT_NE(::WriteConsoleInputA(consoleInput, keys.data(), static_cast<DWORD>(keys.size()), &written),
                  0);
        ASSERT_EQ(written, keys.size());
    }

    // Every character of the console's screen buffer, row after row.
    static std::string Screen() {
        const HANDLE output = OpenConsole("CONOUT$");
        CONSOLE_SCREEN_BUFFER_INFO info{};
        std::string screen;
        if (output != INVALID_HANDLE_VALUE && ::GetConsoleScreenBufferInfo(output, &info) != 0) {
            screen.resize(static_cast<std::size_t>(info.dwSize.X) * static_cast<std::size_t>(info.dwSize.Y));
            DWORD read = 0;
            static_cast<void>(::ReadConsoleOutputCharacterA(
                output, screen.data(), static_cast<DWORD>(screen.size()), COORD{0, 0}, &read));
            screen.resize(read);
        }
        if (output != INVALID_HANDLE_VALUE) {
            ::CloseHandle(output);
        }
        return screen;
    }

    int input = -1;
    DWORD originalMode = 0;
};

TEST_F(ConsoleTest, TheEchoIsOffWhileTheQuietTerminalLivesAndLineInputStaysOn) {
    {
        const QuietTerminal quiet(input);
        EXPECT_EQ(Mode() & ENABLE_ECHO_INPUT, 0u);
        EXPECT_EQ(Mode() & ENABLE_LINE_INPUT, originalMode & ENABLE_LINE_INPUT);
    }
    EXPECT_EQ(Mode(), originalMode);
}

TEST_F(ConsoleTest, CtrlCWhileTheEchoIsOffPutsItBackBeforeTheNextHandlerActs) {
    const QuietTerminal quiet(input);
    PressCtrlC();
    ASSERT_TRUE(WaitUntil([] { return earlierCalls.load() == 1; }));
    EXPECT_EQ(modeSeenByEarlier.load(), originalMode);
}

TEST_F(ConsoleTest, CtrlCIsARequestWhileItLivesAndTheEarlierHandlerAfterwards) {
    {
        const InterruptRequest interrupt;
        EXPECT_EQ(interrupt.Requested(), StopSignal::None);
        PressCtrlC();
        ASSERT_TRUE(WaitUntil([&] { return interrupt.Requested() == StopSignal::Interrupt; }));
        // The second Ctrl-C is left to the handler before, which would end the program.
        PressCtrlC();
        ASSERT_TRUE(WaitUntil([] { return earlierCalls.load() >= 1; }));
        EXPECT_EQ(earlierCalls.load(), 1);
    }
    PressCtrlC();
    ASSERT_TRUE(WaitUntil([] { return earlierCalls.load() >= 2; }));
    EXPECT_EQ(earlierCalls.load(), 2);
    const InterruptRequest next;
    EXPECT_EQ(next.Requested(), StopSignal::None);
}

TEST_F(ConsoleTest, APasswordTypedAtThePromptIsReadWithoutBeingShown) {
    const int screen = ::_open_osfhandle(reinterpret_cast<intptr_t>(OpenConsole("CONOUT$")), _O_WRONLY);
    ASSERT_GE(screen, 0);
    Type("hunter2\r");
    PasswordInput passwords;
    const PasswordLine lines[] = {PasswordLine::Current};
    EXPECT_EQ(passwords.Read(input, screen, lines), "");
    ::_close(screen);
    ASSERT_TRUE(passwords.Entries().current);
    EXPECT_EQ(*passwords.Entries().current, "hunter2");
    const std::string shown = Screen();
    EXPECT_NE(shown.find("Password: "), std::string::npos) << shown;
    EXPECT_EQ(shown.find("hunter2"), std::string::npos) << shown;
    EXPECT_EQ(Mode(), originalMode);
}

} // namespace
} // namespace vornctl
