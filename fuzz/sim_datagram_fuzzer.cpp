// Any bytes, taken as a datagram that reaches vorn-sim's field of two modules, one of them protected by
// a password. Whatever the datagram, every module stays one that can be played, its answer fits in what
// the engine receives and gives the engine the module's MAC and IP address back, and a notice sent in
// reply reads in the engine as the notice it is, about the module addressed.
#include "fuzz/fuzz_require.h"

#include "engine/wire_classify.h"
#include "engine/wire_parse.h"
#include "tools/vorn-sim/sim_field.h"
#include "tools/vorn-sim/sim_module.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using vorn::fuzz::Require;

std::vector<vornsim::SimModule> TwoModules() {
    vornsim::SimModule locked;
    locked.mac = {0x00, 0x30, 0x11, 0x02, 0xA0, 0x5F};
    locked.ip = 0xC0A80014;
    locked.subnetMask = 0xFFFFFF00;
    locked.gateway = 0xC0A80001;
    locked.dhcp = false;
    locked.password = "secret";
    locked.hostName = "node1";
    locked.dns1 = 0xC0A80001;
    locked.dns2 = 0;
    locked.fbType = "TYPE-1";
    locked.moduleVersion = {2, 5, 300};

    vornsim::SimModule open;
    open.mac = {0x02, 0x56, 0x53, 0x00, 0x00, 0x01};
    open.ip = 0xC6120001;
    open.subnetMask = 0xFFFE0000;
    open.gateway = 0xC613FFFE;
    open.fbType = "CANopen";
    return {locked, open};
}

std::string_view TextOf(const std::string& datagram) {
    return vorn::DatagramText(reinterpret_cast<const std::uint8_t*>(datagram.data()), datagram.size());
}

void CheckModule(const vornsim::SimField& field, std::size_t index) {
    const vornsim::SimModule& module = field.Module(index);
    Require(vornsim::ModuleProblem(module).empty(), "a module stays one that can be played");
    const std::string& answer = field.Answer(index);
    Require(answer.size() <= 1500, "an answer fits in the engine's receive buffer");
    Require(!answer.empty() && answer.back() == '\0', "an answer ends in its NUL");
    const std::string_view text = TextOf(answer);
    Require(vorn::ClassifyDatagram(text) == vorn::DatagramKind::Answer, "an answer reads as an answer");
    const VORN_ModuleScanResponseType record = vorn::ParseAnswer(text);
    Require(record.macValid == 1 && std::equal(module.mac.begin(), module.mac.end(), record.mac),
            "the engine reads the module's MAC from its answer");
    Require(record.ipValid == 1 && record.ip == module.ip, "the engine reads the module's IP address");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vornsim::SimField field(TwoModules());
    const vornsim::Reaction reaction = field.Handle({reinterpret_cast<const char*>(data), size});

    if (reaction.kind == vornsim::Reaction::Kind::Configure) {
        const std::string_view notice = TextOf(reaction.reply);
        const vorn::DatagramKind kind = vorn::ClassifyDatagram(notice);
        Require(kind == vorn::DatagramKind::Reconfigured || kind == vorn::DatagramKind::InvalidPassword,
                "a reply reads as a notice");
        if (kind == vorn::DatagramKind::InvalidPassword) {
            const MacAddress mac = vorn::ReadInvalidPasswordMac(notice);
            Require(mac == field.Module(0).mac || mac == field.Module(1).mac,
                    "a refusal names a module of the field");
        }
    } else {
        Require(reaction.reply.empty(), "only a configure request is answered");
    }
    for (std::size_t i = 0; i < field.Size(); ++i) {
        CheckModule(field, i);
    }
    return 0;
}
