// The change log's record of one configure request that lanset sent to a module, from its
// configuration dialog or its batch view alike: what the request changes, each setting as the module
// reported it before and as sent ("field: before -> after"), a new password only as the fact that one
// went out, and how the attempt ended. A setting counts as changed when its words differ; the empty host
// name and DHCP Off that every request carries are no change to a module that reports neither. Pure.
#pragma once

#include "core/changes/change_record.h"
#include "core/configure/configure_watch.h"
#include "core/configure/settings_confirmation.h"

#include <vorn/vorn.h>

#include <chrono>
#include <string_view>
#include <vector>

// The name lanset's lines carry.
inline constexpr std::string_view kLansetProgram = "lanset";

// The settings `sent` changes on the module whose answer was `before`, in the order of kComparedFields.
[[nodiscard]] std::vector<ChangedSetting> SentChanges(const VORN_ModuleScanResponseType& before,
                                                      const SentSettings& sent);

[[nodiscard]] ChangeRecord ConfigureAttemptRecord(std::string_view program, std::chrono::sys_seconds time,
                                                  const VORN_ModuleScanResponseType& before,
                                                  const SentSettings& sent, ConfigureOutcome outcome);

// The log's word for how the watch on a request ended: a module that said "Reconfigured:" and then
// answered no scan is unverified, one that said nothing at all no answer.
[[nodiscard]] ConfigureOutcome WatchedOutcome(WatchOutcome::Kind kind);
