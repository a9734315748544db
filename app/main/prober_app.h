#pragma once

// CProberApp is the program's start-up: it checks the socket layer, reads the command line, runs the
// main window once, modally, and afterwards, in picker mode, sends the selection to the calling program
// from a socket of its own. The main window has stopped the engine by then, so no other thread runs.
// GUI thread; needs a QApplication.
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>

struct ProberAppSetup {
    std::optional<std::filesystem::path> engineFile; // where the engine library was found
    bool (*probeSocketLayer)();
    std::ostream* errors; // where a command line that cannot be used is reported
};

class CProberApp {
public:
    explicit CProberApp(ProberAppSetup setup) : setup(std::move(setup)) {}

    // arguments: the words after the program's name. Returns the process's exit status.
    [[nodiscard]] int InitInstance(std::span<const std::string> arguments);

private:
    ProberAppSetup setup;
};
