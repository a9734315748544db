// The modules that answered, as the notification dispatch hands them over: taken into a module table
// by the list's rule (an answer heard again held once, each clone of a MAC held). Answers that carry no MAC
// are left out: they name no module (the engine hears its own configure requests, and other stations', as
// answers without one). Main thread only.
#pragma once

#include "core/modules/module_table.h"
#include "core/notifications/notification_dispatch.h"

#include <vorn/vorn.h>

#include <optional>
#include <vector>

namespace vornctl {

class ModuleCollector : public ModuleListSink {
public:
    void AddModule(const VORN_ModuleScanResponseType& record) override;
    void ClearModules() override;
    [[nodiscard]] std::optional<VORN_ModuleScanResponseType> FindByMac(const MacAddress& mac) const {
        return table.FindByMac(mac);
    }
    // Oldest first.
    [[nodiscard]] std::vector<VORN_ModuleScanResponseType> Records() const;

private:
    ModuleTable table;
};

} // namespace vornctl
