#include "socket_probe.h"

#include "unique_fd.h"

#include <sys/socket.h>

bool ProbeSocketLayer() {
    return UniqueFd(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)).IsValid();
}
