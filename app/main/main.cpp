// Lanset: commissions field-bus interface modules on an Ethernet segment.
#include "engine_file.h"
#include "prober_app.h"
#include "socket_probe.h"

#include <QApplication>

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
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
