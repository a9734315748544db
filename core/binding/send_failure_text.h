// The words for a request the engine could not send, for the user (lanset's box, vornctl's standard
// error). A failed send leaves its reason where the system keeps the calling thread's last error
// (vorn.h); it is read right after the send, before anything else can change it. Toolkit-free.
#pragma once

#include <string>

// The reason the engine left for the send that just failed on this thread.
[[nodiscard]] int LastSendFailureReason();

// The reason of a configure request that does not fit in one datagram, which the engine refuses.
[[nodiscard]] bool IsTooLongReason(int reason);

// Another program holding the engine's port is named as such; any other reason is the system's own
// text for it.
[[nodiscard]] std::string SendFailureText(int reason);

// What the system's folder (posix/, windows/) tells of a reason.
[[nodiscard]] bool IsPortInUseReason(int reason);
[[nodiscard]] std::string SystemErrorText(int reason);
