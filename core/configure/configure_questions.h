// The questions asked before values that the rules let through are sent, when they give the module a
// new static addressing that looks wrong: the reasons to ask "Send anyway?", in words, by the warning
// rules of the module list. Used by the dialog (Yes sends, No keeps it open) and by vornctl (refused
// unless --force). Pure.
//
// Whatever is sent: the module's MAC is reported by other listed modules with other contents (clones),
// so the request reaches every one of them (their IP addresses named).
// The rest only when DHCP is sent off and the IP address, mask or gateway differ from what the module
// reported (a value given where it reported none differs), or the module reported DHCP on: a module that
// keeps its addressing is not asked about it again (the list shows its warnings). The reasons, in this order:
// - the new IP address is reported by another listed module (named by its MAC);
// - it is one of this computer's addresses;
// - the subnet mask is not a run of ones followed by zeros;
// - the gateway lies outside the new subnet;
// - the IP address is the network or broadcast address of its subnet;
// - this computer's addresses could not be read, so the address was not checked against them.
#pragma once

#include "core/configure/config_dialog_data.h"
#include "core/configure/config_field.h"

#include "core/modules/module_warnings.h"
#include "platform/station_interfaces.h"

#include <vorn/vorn.h>

#include <span>
#include <string>
#include <vector>

struct SendQuestion {
    ConfigField field; // the field to go back to when the user answers No
    std::string reason;
    bool operator==(const SendQuestion&) const = default;
};

// `data` holds the values at "Set", `reported` the answer the dialog was filled from, `listed` the
// modules in the list (the configured one may be among them) and `station` this computer's addresses
// as platform::ReadStationInterfaces read them.
[[nodiscard]] std::vector<SendQuestion> FindSendQuestions(const ConfigDialogData& data,
                                                          const VORN_ModuleScanResponseType& reported,
                                                          std::span<const VORN_ModuleScanResponseType> listed,
                                                          const platform::StationInterfacesReading& station);

// The text of the "Send anyway?" box: the reasons, one per line, then the question.
[[nodiscard]] std::string SendAnywayText(std::span<const SendQuestion> questions);
