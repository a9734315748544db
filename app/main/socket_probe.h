#pragma once

// Whether the socket layer works: one IPv4 datagram socket can be created (and is closed again at
// once). Nothing is bound or sent. Any thread.
[[nodiscard]] bool ProbeSocketLayer();
