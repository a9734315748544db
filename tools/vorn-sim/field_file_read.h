// Reading a field file from disk: the whole file, at most kMaxFieldFileBytes, parsed with
// ParseFieldFile. A file that cannot be read (missing, a directory, a read error) is an error like a
// malformed one, so vorn-sim never starts with fewer modules than the file describes. Errors begin
// with the file's name, quoted. Main thread.
#pragma once

#include "tools/vorn-sim/field_file.h"

#include <cstddef>
#include <string>

namespace vornsim {

inline constexpr std::size_t kMaxFieldFileBytes = 64 * 1024 * 1024;

[[nodiscard]] FieldFileParse ReadFieldFile(const std::string& path);

} // namespace vornsim
