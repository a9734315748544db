// The scheduler's view of a thread of this process, from /proc/self/task/<tid>/stat, for a test that
// must know another thread is blocked before it goes on.
#pragma once

#include "tests/support/wait_until.h"

#include <sys/types.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace vorn::test {

// True once the thread sleeps in a wait or has ended; false when it still runs after the tests'
// kPatience.
inline bool WaitUntilAsleepOrGone(pid_t thread) {
    const std::string path = "/proc/self/task/" + std::to_string(thread) + "/stat";
    return WaitUntil([&path] {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        const std::string stat = text.str();
        // The state follows the name in parentheses, which may itself hold ") ".
        const std::size_t close = stat.rfind(") ");
        if (!file || close == std::string::npos || close + 2 >= stat.size()) {
            return true;
        }
        const char state = stat[close + 2];
        return state == 'S' || state == 'D' || state == 'Z' || state == 'X';
    });
}

} // namespace vorn::test
