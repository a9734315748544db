#pragma once

// The process's exit status, so that a calling program can tell how the run went.
enum ExitStatus : int {
    kExitSuccess = 0,
    kExitFailure = 1, // the socket layer failed or the engine could not be bound
    kExitUsage = 2,   // the command line cannot be used
};
