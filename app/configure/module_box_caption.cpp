#include "app/configure/module_box_caption.h"

#include "app/resources/string_table.h"
#include "core/modules/mac_text.h"

namespace {

// The string that also titles the main window.
constexpr int programNameString = 104;

} // namespace

std::string ModuleBoxCaption(const std::array<std::uint8_t, VORN_MAC_SIZE>& mac) {
    return LoadString(programNameString).value_or("") + ": " + FormatMacText(mac);
}
