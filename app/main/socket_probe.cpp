/*
 * Turns the outcome of one socket call into a yes or no.
 */
#include "app/main/socket_probe.h"

#include "platform/unique_fd.h"

#include <sys/socket.h>

bool ProbeSocketLayer() {
    return static_cast<bool>(platform::UniqueFd(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)));
}
