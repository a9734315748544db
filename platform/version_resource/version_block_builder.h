// Lays a VersionDescription out as a VS_VERSIONINFO block in Microsoft's published form: every node a
// wLength / wValueLength / wType header, a NUL-terminated UTF-16LE key and its value, each node and
// value starting on a 32-bit boundary. The root "VS_VERSION_INFO" holds the VS_FIXEDFILEINFO, then
// "StringFileInfo" with one table per entry, then "VarFileInfo" with "Translation". A part with no
// entries is left out.
#pragma once

#include "platform/version_resource/version_description.h"

#include <optional>
#include <vector>

namespace platform {

// None when a text is not valid UTF-8 or a node would outgrow the 16-bit length field.
[[nodiscard]] std::optional<std::vector<std::uint8_t>>
BuildVersionBlock(const VersionDescription& description);

} // namespace platform
