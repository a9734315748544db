// Moves the calling thread into a named network namespace (one of /run/netns, as `ip netns` makes
// them). Sockets it opens afterwards belong to that namespace; the process's other threads stay where
// they are. Needs root.
#pragma once

#include <string>

// False, and the thread where it was, when the namespace cannot be entered; error says why.
[[nodiscard]] bool EnterNetworkNamespace(const std::string& name, std::string& error);
