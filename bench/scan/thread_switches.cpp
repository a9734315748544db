/*
 * Picks two counters out of the thread's status text, word by word, and yields them only if both
 * were read.
 */
#include "bench/scan/thread_switches.h"

#include <fstream>
#include <string>

std::optional<ThreadSwitches> ReadThreadSwitches(pid_t thread) {
    std::ifstream status("/proc/self/task/" + std::to_string(thread) + "/status");
    ThreadSwitches switches;
    int found = 0;
    std::string key;
    while (status >> key) {
        // The number is read within the condition, so a key without a readable number isn't
        // counted.
        if (key == "voluntary_ctxt_switches:" && status >> switches.voluntary) {
            ++found;
        } else if (key == "nonvoluntary_ctxt_switches:" && status >> switches.involuntary) {
            ++found;
        }
    }
    return found == 2 ? std::optional(switches) : std::nullopt;
}
