// The lines of the simulator's log, one per datagram received or sent:
//
//   <seconds since start> <recv|send> <address:port> <length> "<bytes>" <what was made of it>
//
// Bytes outside printable ASCII are written as \xHH (NUL as \0), '"' and '\' with a backslash. In a
// received datagram every password value is replaced by "***": the value after "password" followed by
// ":" or "=" (letters in any case), up to where a configure request's password value ends, so no
// password the simulator receives reaches the log in clear.
#pragma once

#include <string>
#include <string_view>

namespace vornsim {

enum class Direction { Received, Sent };

[[nodiscard]] std::string MaskPasswords(std::string_view datagram);

[[nodiscard]] std::string EscapeBytes(std::string_view bytes);

// One log line without its line end.
[[nodiscard]] std::string LogLine(double seconds, Direction direction, std::string_view peer,
                                  std::string_view datagram, std::string_view note);

} // namespace vornsim
