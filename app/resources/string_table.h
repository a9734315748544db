#pragma once

// The program's string table: fixed English texts looked up by resource id.
#include <optional>
#include <string>

// The string with this id, or nothing when the table has none.
[[nodiscard]] std::optional<std::string> LoadString(int id);
