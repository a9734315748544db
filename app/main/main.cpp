// Lanset: commissions field-bus interface modules on an Ethernet segment.
#include "app/main/command_line.h"
#include "app/main/exit_status.h"
#include "app/main/help_text.h"
#include "app/main/prober_app.h"
#include "app/main/socket_probe.h"
#include "core/binding/engine_file.h"
#include "core/version/version_text.h"

#include <QApplication>

#include <iostream>
#include <string>
#include <vector>

namespace {

int PrintInformation(InformationRequest request) {
    if (request == InformationRequest::Help) {
        std::cout << HelpText();
        return kExitSuccess;
    }
    return PrintOwnVersion("lanset", std::cout, std::cerr) ? kExitSuccess : kExitFailure;
}

} // namespace

int main(int argc, char** argv) {
    // Before the application object: help and the version need neither a display nor the network.
    if (const std::optional<InformationRequest> request =
            InformationRequestOf(std::vector<std::string>(argv + 1, argv + argc))) {
        return PrintInformation(*request);
    }
    QApplication application(argc, argv);
    // Qt has taken its own options out of argv.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    CProberApp prober({
        .engineFile = ResolveEngineFile(),
        .probeSocketLayer = &ProbeSocketLayer,
        .errors = &std::cerr,
    });
    return prober.InitInstance(arguments);
}
