#include "sim_server.h"

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace vornsim {

namespace {

// Work done per wake-up, so that neither receiving nor sending starves the other.
constexpr std::size_t kReceiveBatch = 1024;
constexpr std::size_t kSendBatch = 1024;

} // namespace

SimServer::SimServer(SimField& simField, UdpSocket& simSocket, int signals, const Setup& serverSetup)
    : field(simField), socket(simSocket), signalFd(signals), setup(serverSetup),
      schedule(simField.Size(), serverSetup.spread), targetText(PeerText(setup.targetAddress, setup.port)) {}

void SimServer::Run() {
    for (;;) {
        timespec wait{};
        timespec* timeout = nullptr;
        if (const auto due = schedule.NextDue()) {
            const auto left =
                std::max(*due - ScanSchedule::Clock::now(), ScanSchedule::Clock::duration::zero());
            const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
            wait.tv_sec = static_cast<time_t>(nanoseconds / 1000000000);
            wait.tv_nsec = static_cast<long>(nanoseconds % 1000000000);
            timeout = &wait;
        }
        pollfd fds[2] = {{socket.Descriptor(), POLLIN, 0}, {signalFd, POLLIN, 0}};
        if (::ppoll(fds, 2, timeout, nullptr) < 0 && errno != EINTR) {
            std::fprintf(stderr, "vorn-sim: poll: %s\n", std::strerror(errno));
            return;
        }
        if (fds[1].revents & POLLIN) {
            signalfd_siginfo info{};
            (void)::read(signalFd, &info, sizeof info);
            return;
        }
        if (fds[0].revents & POLLIN) {
            Receive();
        }
        SendDue();
        if (setup.log != nullptr) {
            std::fflush(setup.log);
        }
    }
}

void SimServer::Receive() {
    for (const ReceivedDatagram& datagram : socket.ReceiveWaiting(kReceiveBatch)) {
        if (datagram.length > datagram.bytes.size()) {
            Log(Direction::Received, datagram.peer, datagram.bytes,
                "ignored: " + std::to_string(datagram.length) + " bytes, more than the receive buffer");
            continue;
        }
        Reaction reaction = field.Handle(datagram.bytes, ScanSchedule::Clock::now());
        if (reaction.kind == Reaction::Kind::Scan && !schedule.AddRound(ScanSchedule::Clock::now())) {
            reaction.note = "ignored: too many scans pending";
        }
        Log(Direction::Received, datagram.peer, datagram.bytes, reaction.note);
        if (reaction.kind == Reaction::Kind::Configure) {
            const std::string_view reply = reaction.reply;
            Send(std::span(&reply, 1), "notice");
        }
    }
}

void SimServer::SendDue() {
    for (;;) {
        const std::vector<std::size_t> due = schedule.TakeDue(ScanSchedule::Clock::now(), kSendBatch);
        if (due.empty()) {
            return;
        }
        const ScanSchedule::Clock::time_point now = ScanSchedule::Clock::now();
        std::vector<std::string_view> answers;
        answers.reserve(due.size());
        for (const std::size_t index : due) {
            // A rebooting module misses the scan.
            if (field.IsAnswering(index, now)) {
                answers.emplace_back(field.Answer(index));
            }
        }
        Send(answers, "answer");
    }
}

void SimServer::Send(std::span<const std::string_view> datagrams, std::string_view note) {
    const std::vector<int> errors = socket.SendAll(datagrams, setup.targetAddress, setup.port);
    if (setup.log == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < datagrams.size(); ++i) {
        Log(Direction::Sent, targetText, datagrams[i],
            errors[i] == 0 ? std::string(note)
                           : std::string(note) + ": not sent: " + std::strerror(errors[i]));
    }
}

void SimServer::Log(Direction direction, std::string_view peer, std::string_view datagram,
                    std::string_view note) {
    if (setup.log == nullptr) {
        return;
    }
    const std::chrono::duration<double> since = ScanSchedule::Clock::now() - started;
    const std::string line = LogLine(since.count(), direction, peer, datagram, note);
    std::fputs(line.c_str(), setup.log);
    std::fputc('\n', setup.log);
}

} // namespace vornsim
