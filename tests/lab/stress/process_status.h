// What a lab test reads about its own process and network namespace from /proc: resident memory,
// threads, open descriptors, and the receive drops of the UDP sockets on a port.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <sys/types.h>

namespace lab {

// VmRSS in bytes; nothing when it can't be read.
[[nodiscard]] std::optional<std::uint64_t> ResidentBytes();
[[nodiscard]] std::size_t ThreadCount();
// True once the process has exactly count threads, within limit. A thread that was joined can still be
// listed for a moment while the kernel finishes its exit.
[[nodiscard]] bool ThreadsSettleAt(std::size_t count, std::chrono::milliseconds limit);
[[nodiscard]] std::size_t OpenDescriptors();
// The datagrams the kernel dropped for want of room, summed over the IPv4 UDP sockets bound to the
// port in this network namespace, or in that of the process pid; nothing when its table can't be read.
[[nodiscard]] std::optional<std::uint64_t> UdpDrops(std::uint16_t port);
[[nodiscard]] std::optional<std::uint64_t> UdpDrops(std::uint16_t port, pid_t pid);

} // namespace lab
