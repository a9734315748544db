// vorn-sim: a field of simulated modules of the VORN configuration protocol (vorn-sim --help).
#include "core/version/version_text.h"
#include "platform/quoted_argument.h"
#include "tools/vorn-sim/field_file_read.h"
#include "tools/vorn-sim/field_generator.h"
#include "tools/vorn-sim/sim_field.h"
#include "tools/vorn-sim/sim_options.h"
#include "tools/vorn-sim/sim_server.h"
#include "tools/vorn-sim/sim_wait.h"
#include "tools/vorn-sim/udp_socket.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using vornsim::SimModule;

// Lets unique_ptr close the log on every return path; unique_ptr does not call it for a null file.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// A field file, when named, takes precedence, and the module count and seed are then not used. On
// failure the reason is printed here, so the caller only has to return.
std::optional<std::vector<SimModule>> LoadField(const vornsim::SimOptions& options) {
    if (options.fieldFile.empty()) {
        return vornsim::GenerateField(options.modules, options.seed);
    }
    vornsim::FieldFileParse parse = vornsim::ReadFieldFile(options.fieldFile);
    if (!parse.modules) {
        std::fprintf(stderr, "vorn-sim: %s\n", parse.error.c_str());
    }
    return std::move(parse.modules);
}

} // namespace

int main(int argc, char** argv) {
    // Skips argv[0], the program's name. The views point into argv, which lasts as long as main.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const vornsim::SimOptionsParse parse = vornsim::ParseSimOptions(arguments);
    if (!parse.options) {
        std::fprintf(stderr, "vorn-sim: %s (vorn-sim --help lists the options)\n", parse.error.c_str());
        // Exit status 2 is kept for a bad command line; failures further down return 1.
        return 2;
    }
    const vornsim::SimOptions& options = *parse.options;
    if (options.help) {
        std::fputs(vornsim::UsageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        return PrintOwnVersion("vorn-sim", std::cout, std::cerr) ? 0 : 1;
    }
    std::optional<std::vector<SimModule>> modules = LoadField(options);
    if (!modules) {
        return 1;
    }
    // A dump ends here, before an existing log file is emptied by mode "w" or a port is taken.
    if (options.dump) {
        std::fputs(vornsim::FormatFieldFile(*modules).c_str(), stdout);
        return 0;
    }

    std::unique_ptr<std::FILE, FileCloser> log;
    if (!options.logFile.empty()) {
        log.reset(std::fopen(options.logFile.c_str(), "w"));
        if (!log) {
            std::fprintf(stderr, "vorn-sim: cannot write %s\n", QuotedArgument(options.logFile).c_str());
            return 1;
        }
    }

    std::string error;
    // On POSIX this blocks SIGINT and SIGTERM. Done before the socket opens, it keeps a stop
    // request that comes during the remaining setup pending for the server's wait.
    const std::unique_ptr<vornsim::SimWait> wait = vornsim::SimWait::Prepare(error);
    if (!wait) {
        std::fprintf(stderr, "vorn-sim: %s\n", error.c_str());
        return 1;
    }

    vornsim::OpenedSocket opened = vornsim::UdpSocket::Open(options.bindAddress, options.port);
    if (!opened.socket) {
        std::fprintf(stderr, "vorn-sim: %s\n", opened.error.c_str());
        return 1;
    }
    // The modules move into the field, so the local list must not be used below this line; the
    // count comes from Size().
    vornsim::SimField field(std::move(*modules));
    std::printf("vorn-sim: listening on %s with %zu modules, answering to %s\n",
                vornsim::PeerText(options.bindAddress, options.port).c_str(), field.Size(),
                vornsim::PeerText(options.targetAddress, options.port).c_str());
    // stdout is fully buffered when it goes to a pipe or a file, so without the flush a program
    // waiting for this line might not see it while the server runs.
    std::fflush(stdout);

    // The log is lent as a raw pointer, null when no log was asked for. main keeps the ownership,
    // and the earlier declaration makes the log outlive the server.
    vornsim::SimServer server(field, *opened.socket, *wait,
                              {options.targetAddress, options.port, options.spread, log.get()});
    server.Run();
    return 0;
}
