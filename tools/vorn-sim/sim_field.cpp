/*
 * Decides what one datagram does to the modules and gives the log note and any reply. Handle
 * classifies the text, finds the module by its MAC and applies the request, then renews that
 * module's scan answer and, if it reboots, the time it is back. The modules, their answers and
 * those times share one index, which byMac supplies.
 */
#include "tools/vorn-sim/sim_field.h"

#include "tools/vorn-sim/configure_apply.h"
#include "tools/vorn-sim/received_configure.h"
#include "tools/vorn-sim/scan_answer.h"

namespace vornsim {

// upAgain takes its size from the member, not from the parameter already moved from; this works
// because modules is declared first. The earliest time point lets each module answer from the
// start.
SimField::SimField(std::vector<SimModule> fieldModules)
    : modules(std::move(fieldModules)), upAgain(modules.size(), Clock::time_point::min()) {
    answers.reserve(modules.size());
    for (std::size_t i = 0; i < modules.size(); ++i) {
        answers.push_back(ScanAnswer(modules[i]));
        // emplace keeps an existing entry, so of two modules with the same MAC only the first is
        // found by a configure request.
        byMac.emplace(modules[i].mac, i);
    }
}

bool SimField::IsAnswering(std::size_t index, Clock::time_point now) const {
    return now >= upAgain[index];
}

Reaction SimField::Handle(std::string_view datagram, Clock::time_point now) {
    const std::string_view text = DatagramText(datagram);
    if (IsScanRequest(text)) {
        // No reply is filled in: the answers to a scan are read through Answer(), one for each
        // module.
        return {Reaction::Kind::Scan, "scan", {}};
    }
    if (!IsConfigureRequest(text)) {
        return {Reaction::Kind::Ignored, "ignored", {}};
    }
    const ConfigureParse parse = ParseConfigureRequest(text);
    if (!parse.request) {
        return {Reaction::Kind::Ignored, "ignored: malformed configure request: " + parse.error, {}};
    }
    const auto found = byMac.find(parse.request->mac);
    if (found == byMac.end()) {
        return {Reaction::Kind::Ignored, "ignored: configure request for another module", {}};
    }
    const std::size_t index = found->second;
    SimModule& module = modules[index];
    const std::string mac = MacText(module.mac);
    if (!IsAnswering(index, now)) {
        return {Reaction::Kind::Ignored, "ignored: configure request for " + mac + ", which reboots", {}};
    }
    const ConfigureOutcome outcome = ApplyConfigure(module, *parse.request);
    if (outcome == ConfigureOutcome::InvalidPassword) {
        // Returns before the answer is renewed or a reboot begins, so a wrong password does not
        // silence the module.
        return {Reaction::Kind::Configure, "configure " + mac + ": invalid password",
                ConfigureReply(outcome, module.mac)};
    }
    // Must follow ApplyConfigure, or later scans would still show the old settings.
    answers[index] = ScanAnswer(module);
    std::string note = "configure " + mac + ": reconfigured";
    if (module.reboot.count() > 0) {
        // With a reboot of 3000 ms the module is silent until now + 3000 ms and answers again at
        // exactly that time.
        upAgain[index] = now + module.reboot;
        note += ", reboots for " + std::to_string(module.reboot.count()) + " ms";
    }
    return {Reaction::Kind::Configure, std::move(note), ConfigureReply(outcome, module.mac)};
}

} // namespace vornsim
