#include "sim_field.h"

#include "configure_apply.h"
#include "configure_request.h"
#include "scan_answer.h"

namespace vornsim {

SimField::SimField(std::vector<SimModule> fieldModules) : modules(std::move(fieldModules)) {
    answers.reserve(modules.size());
    for (std::size_t i = 0; i < modules.size(); ++i) {
        answers.push_back(ScanAnswer(modules[i]));
        byMac.emplace(modules[i].mac, i);
    }
}

Reaction SimField::Handle(std::string_view datagram) {
    const std::string_view text = DatagramText(datagram);
    if (IsScanRequest(text)) {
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
    const ConfigureOutcome outcome = ApplyConfigure(modules[index], *parse.request);
    const std::string mac = MacText(modules[index].mac);
    if (outcome == ConfigureOutcome::InvalidPassword) {
        return {Reaction::Kind::Configure, "configure " + mac + ": invalid password",
                ConfigureReply(outcome, modules[index].mac)};
    }
    answers[index] = ScanAnswer(modules[index]);
    return {Reaction::Kind::Configure, "configure " + mac + ": reconfigured",
            ConfigureReply(outcome, modules[index].mac)};
}

} // namespace vornsim
