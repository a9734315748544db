/*
 * Runs the simulator as one loop on one thread: wait for a datagram, the next due answer or the
 * stop, take in what came, send what is due, flush the log. The field decides how a datagram is
 * met and the schedule decides when a scan's answers go out. The notice of a configure request
 * skips the schedule and is sent straight from Receive. All sending goes through Send, which also
 * writes the log lines of what was sent.
 */
#include "tools/vorn-sim/sim_server.h"

#include <algorithm>
#include <vector>

namespace vornsim {

namespace {

// Work done per wake-up, so that neither receiving nor sending starves the other.
constexpr std::size_t kReceiveBatch = 1024;
constexpr std::size_t kSendBatch = 1024;

} // namespace

// The field, socket and wait are kept by reference and must outlive the server. targetText reads
// the member setup, which is declared before it and so already holds its value. The schedule takes
// the field's size once, here.
SimServer::SimServer(SimField& simField, UdpSocket& simSocket, SimWait& simWait, const Setup& serverSetup)
    : field(simField), socket(simSocket), wait(simWait), setup(serverSetup),
      schedule(simField.Size(), serverSetup.spread), targetText(PeerText(setup.targetAddress, setup.port)) {}

void SimServer::Run() {
    for (;;) {
        std::optional<std::chrono::nanoseconds> timeout;
        // With nothing scheduled the timeout stays empty, and the wait lasts until a datagram or
        // the stop comes.
        if (const auto due = schedule.NextDue()) {
            // An answer overdue by 5 ms gives a wait of 0, not -5 ms: the Windows wait casts the
            // time to an unsigned number, which would make a negative one last for weeks.
            const auto left =
                std::max(*due - ScanSchedule::Clock::now(), ScanSchedule::Clock::duration::zero());
            timeout = std::chrono::duration_cast<std::chrono::nanoseconds>(left);
        }
        std::string error;
        const SimWait::Woken woken = wait.Wait(socket, timeout, error);
        if (!error.empty()) {
            std::fprintf(stderr, "vorn-sim: %s\n", error.c_str());
        }
        // A failed wait comes back as Stop too, so its error is printed before this return.
        // Answers still scheduled are not sent.
        if (woken == SimWait::Woken::Stop) {
            return;
        }
        if (woken == SimWait::Woken::Datagrams) {
            Receive();
        }
        // Done after each wake-up, not just after a timeout, so that a steady stream of datagrams
        // does not hold the answers back.
        SendDue();
        FlushLog();
    }
}

void SimServer::Receive() {
    for (const ReceivedDatagram& datagram : socket.ReceiveWaiting(kReceiveBatch)) {
        // bytes is cut at the receive limit while length is the real one: a datagram of 3000 bytes
        // arrives as 2048. A cut request is logged but does not reach the field.
        if (datagram.length > datagram.bytes.size()) {
            Log(Direction::Received, datagram.peer, datagram.bytes,
                "ignored: " + std::to_string(datagram.length) + " bytes, more than the receive buffer");
            continue;
        }
        Reaction reaction = field.Handle(datagram.bytes, ScanSchedule::Clock::now());
        // A round is added for scans only. When the schedule refuses it, this scan gets no
        // answers, and the note in the log tells why.
        if (reaction.kind == Reaction::Kind::Scan && !schedule.AddRound(ScanSchedule::Clock::now())) {
            reaction.note = "ignored: too many scans pending";
        }
        // Logged after the handling, to carry its note, and before the notice is sent, so that the
        // lines stand in order.
        Log(Direction::Received, datagram.peer, datagram.bytes, reaction.note);
        if (reaction.kind == Reaction::Kind::Configure) {
            const std::string_view reply = reaction.reply;
            Send(std::span(&reply, 1), "notice");
        }
    }
}

// Takes batch after batch until nothing is due. The clock is read anew for each, so answers that
// fall due while one batch is sent still go out in this call.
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
    // The lines of what came in are written before anything goes out: whoever got an answer or a
    // notice finds the line of the scan or the request that it answers.
    FlushLog();
    const std::vector<std::string> errors = socket.SendAll(datagrams, setup.targetAddress, setup.port);
    if (setup.log == nullptr) {
        return;
    }
    // errors[i] belongs to datagrams[i]; an empty text means that it was sent.
    for (std::size_t i = 0; i < datagrams.size(); ++i) {
        Log(Direction::Sent, targetText, datagrams[i],
            errors[i].empty() ? std::string(note) : std::string(note) + ": not sent: " + errors[i]);
    }
}

void SimServer::Log(Direction direction, std::string_view peer, std::string_view datagram,
                    std::string_view note) {
    if (setup.log == nullptr) {
        return;
    }
    // Counted from the making of the server, not from the call of Run.
    const std::chrono::duration<double> since = ScanSchedule::Clock::now() - started;
    const std::string line = LogLine(since.count(), direction, peer, datagram, note);
    std::fputs(line.c_str(), setup.log);
    std::fputc('\n', setup.log);
}

void SimServer::FlushLog() {
    if (setup.log != nullptr) {
        std::fflush(setup.log);
    }
}

} // namespace vornsim
