/*
 * Reads figures about the running process, and the UDP drop counters of a network namespace, from
 * /proc afresh on each call, with no state kept in between. Threads and descriptors are counted as
 * directory entries; memory and drops are parsed from text. Both UdpDrops overloads share one
 * parser and differ only in the table path they give it.
 */
#include "tests/lab/stress/process_status.h"

#include "tests/support/wait_until.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>

namespace lab {
namespace {

// The error_code overloads don't throw: a directory that can't be opened counts as 0, and an error
// part way ends the loop with the entries counted so far.
std::size_t Entries(const char* directory) {
    std::error_code error;
    std::size_t count = 0;
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        ++count;
    }
    return count;
}

} // namespace

std::optional<std::uint64_t> ResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            // Extraction skips the padding after the label and stops before the unit: "VmRSS:
            // 2048 kB" yields 2048, returned as 2097152 bytes.
            std::istringstream fields(line.substr(6));
            std::uint64_t kilobytes = 0;
            if (fields >> kilobytes) {
                return kilobytes * 1024;
            }
        }
    }
    return std::nullopt;
}

std::size_t ThreadCount() {
    return Entries("/proc/self/task");
}

bool ThreadsSettleAt(std::size_t count, std::chrono::milliseconds limit) {
    return vorn::test::WaitUntil([count] { return ThreadCount() == count; }, limit);
}

std::size_t OpenDescriptors() {
    return Entries("/proc/self/fd");
}

namespace {

// Lines of /proc/net/udp: "sl local_address rem_address st tx_queue:rx_queue tr:tm->when retrnsmt uid
// timeout inode ref pointer drops", the local address as hexadecimal ADDRESS:PORT.
std::optional<std::uint64_t> UdpDropsIn(const std::string& tablePath, std::uint16_t port) {
    std::ifstream table(tablePath);
    if (!table) {
        return std::nullopt;
    }
    std::string line;
    std::getline(table, line);
    std::uint64_t drops = 0;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, last, field;
        fields >> slot >> local;
        // The drop count is the last column, so reading to the end of the line finds it without
        // counting the columns between.
        while (fields >> field) {
            last = field;
        }
        const auto colon = local.find(':');
        // The port is in hexadecimal: a local address ending in ":0CB2" is port 3250.
        if (colon == std::string::npos || std::stoul(local.substr(colon + 1), nullptr, 16) != port) {
            continue;
        }
        drops += std::stoull(last);
    }
    return drops;
}

} // namespace

std::optional<std::uint64_t> UdpDrops(std::uint16_t port) {
    return UdpDropsIn("/proc/net/udp", port);
}

std::optional<std::uint64_t> UdpDrops(std::uint16_t port, pid_t pid) {
    return UdpDropsIn("/proc/" + std::to_string(pid) + "/net/udp", port);
}

} // namespace lab
