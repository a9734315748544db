#include "scan_command.h"

#include "module_scan.h"
#include "scan_output.h"

namespace vornctl {

ExitStatus RunScanCommand(const EngineEntryPoints& engine, const VornctlCommand& command, std::ostream& out,
                          std::ostream& err) {
    ModuleCollector modules;
    if (ScanForModules(engine, modules, Clock::now() + command.wait) == ScanSent::NotSent) {
        err << "vornctl: " << kScanNotSentMessage << '\n';
        return ExitStatus::EngineFailed;
    }
    const std::vector<VORN_ModuleScanResponseType> records = modules.Records();
    out << FormatScan(ScanRowsInAddressOrder(records), command.format);
    out.flush();
    if (records.empty()) {
        err << "vornctl: no module answered within " << FormatWait(command.wait) << '\n';
        return ExitStatus::NothingFound;
    }
    return ExitStatus::Success;
}

} // namespace vornctl
