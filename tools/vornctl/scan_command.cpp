/*
 * Runs a scan, turns the collected records into export rows and prints them, then derives the exit
 * status from those same records and rows. The module list goes to out and remarks go to err, so
 * out can be piped on. Unreadable interfaces cause a remark, not a failure.
 */
#include "tools/vornctl/scan_command.h"

#include "core/modules/export_row.h"
#include "tools/vornctl/module_scan.h"
#include "tools/vornctl/scan_output.h"

#include <algorithm>

namespace vornctl {

namespace {

std::string ModulesText(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " module" : " modules");
}

} // namespace

ExitStatus RunScanCommand(const EngineEntryPoints& engine, const VornctlCommand& command,
                          const platform::StationInterfacesReading& station, std::ostream& out,
                          std::ostream& err) {
    ModuleCollector modules;
    // No done function is given, so the scan goes on for the whole wait once the request is out.
    if (const std::optional<std::string> notSent =
            ScanForModules(engine, modules, Clock::now() + command.wait)) {
        err << "vornctl: " << *notSent << '\n';
        return ExitStatus::EngineFailed;
    }
    if (!station.interfaces) {
        err << "vornctl: this computer's network interfaces could not be read (" << station.error
            << "): no module is checked for station-address and outside-station-subnets\n";
    }
    const std::vector<VORN_ModuleScanResponseType> records = modules.Records();
    const std::vector<ExportRow> rows = ExportRowsInAddressOrder(records, station.interfaces);
    // Written even when no module answered; the flush puts it ahead of the remarks on err that
    // follow.
    out << FormatScan(rows, command.format);
    out.flush();
    if (records.empty()) {
        err << "vornctl: no module answered within " << FormatWait(command.wait) << '\n';
        return ExitStatus::NothingFound;
    }
    // Counts modules, not warnings: one module with three warnings among five gives "warnings on 1
    // of 5 modules".
    const auto warned = static_cast<std::size_t>(
        std::count_if(rows.begin(), rows.end(), [](const ExportRow& row) { return !row.warnings.empty(); }));
    if (command.failOnWarnings && warned > 0) {
        err << "vornctl: warnings on " << warned << " of " << ModulesText(rows.size()) << '\n';
        return ExitStatus::WarningsFound;
    }
    return ExitStatus::Success;
}

} // namespace vornctl
