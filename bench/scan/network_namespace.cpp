/*
 * Opens the namespace's file and switches the calling thread to it with setns.
 */
#include "bench/scan/network_namespace.h"

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

bool EnterNetworkNamespace(const std::string& name, std::string& error) {
    const std::string path = "/run/netns/" + name;
    const int ns = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (ns < 0) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    // CLONE_NEWNET makes setns refuse a descriptor of another namespace type; the descriptor is
    // closed either way.
    const bool entered = ::setns(ns, CLONE_NEWNET) == 0;
    if (!entered) {
        error = "setns " + path + ": " + std::strerror(errno);
    }
    ::close(ns);
    return entered;
}
