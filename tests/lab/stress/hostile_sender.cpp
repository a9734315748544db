// hostile_sender [--rate N] [--seed S]: floods port 3250 of the lab with the hostile datagrams of every
// kind in turn, as limited broadcasts, about N a second (default 5000), until SIGTERM or SIGINT. Prints
// "hostile_sender: flooding" once it sends and, at the end, "hostile_sender: sent N" with the count of
// each kind. It runs only inside a network namespace of scripts/lab; anywhere else it refuses.
#include "tests/lab/stress/hostile_datagrams.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) {
    stopRequested = 1;
}

// The name under which scripts/lab made the network namespace this process runs in, as
// `ip netns identify` finds it: empty when the process runs on the machine's own network or in a
// namespace that is not a lab's.
std::string LabNamespace() {
    struct stat own {};
    if (::stat("/proc/self/ns/net", &own) != 0) {
        return {};
    }
    std::error_code error;
    for (std::filesystem::directory_iterator it("/run/netns", error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        struct stat named {};
        if (::stat(it->path().c_str(), &named) == 0 && named.st_ino == own.st_ino &&
            named.st_dev == own.st_dev && (name.starts_with("field") || name.starts_with("station"))) {
            return name;
        }
    }
    return {};
}

bool ParseNumber(const char* text, unsigned long& value) {
    char* end = nullptr;
    value = std::strtoul(text, &end, 10);
    return *text != '\0' && *end == '\0';
}

} // namespace

int main(int argc, char** argv) {
    unsigned long rate = 5000;
    unsigned long seed = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (i + 1 < argc && option == "--rate" && ParseNumber(argv[i + 1], rate) && rate > 0) {
            ++i;
        } else if (i + 1 < argc && option == "--seed" && ParseNumber(argv[i + 1], seed)) {
            ++i;
        } else {
            std::fprintf(stderr, "usage: hostile_sender [--rate N] [--seed S]\n");
            return 2;
        }
    }
    if (LabNamespace().empty()) {
        std::fprintf(stderr, "hostile_sender: refused: run it only inside a lab namespace (scripts/lab)\n");
        return 1;
    }

    struct sigaction action {};
    action.sa_handler = RequestStop;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);

    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    if (socket < 0 || ::setsockopt(socket, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0) {
        std::perror("hostile_sender: socket");
        return 1;
    }
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(3250);
    target.sin_addr.s_addr = htonl(INADDR_BROADCAST);

    lab::HostileDatagrams datagrams(seed);
    std::array<unsigned long, lab::kHostileKinds.size()> sent{};
    unsigned long total = 0;
    std::printf("hostile_sender: flooding\n");
    std::fflush(stdout);

    // One round of every kind per tick, as many ticks a second as the rate asks for.
    const long tick = static_cast<long>(1000000000.0 * lab::kHostileKinds.size() / static_cast<double>(rate));
    timespec next{};
    ::clock_gettime(CLOCK_MONOTONIC, &next);
    while (stopRequested == 0) {
        for (std::size_t k = 0; k < lab::kHostileKinds.size(); ++k) {
            const std::string bytes = datagrams.Make(lab::kHostileKinds[k]);
            if (::sendto(socket, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&target),
                         sizeof target) == static_cast<ssize_t>(bytes.size())) {
                ++sent[k];
                ++total;
            }
        }
        next.tv_nsec += tick;
        next.tv_sec += next.tv_nsec / 1000000000;
        next.tv_nsec %= 1000000000;
        ::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
    }
    ::close(socket);

    std::printf("hostile_sender: sent %lu", total);
    for (std::size_t k = 0; k < lab::kHostileKinds.size(); ++k) {
        std::printf("; %s %lu", std::string(lab::HostileKindName(lab::kHostileKinds[k])).c_str(), sent[k]);
    }
    std::printf("\n");
    return 0;
}
