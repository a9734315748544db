/*
 * Asks the system for the message of an error number and trims line breaks and full stops from its
 * end.
 */
#include "platform/windows/error_text.h"

#include <windows.h>

namespace platform {

std::string ErrorText(unsigned long error) {
    char text[256] = {};
    const DWORD length = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                          error, 0, text, sizeof text, nullptr);
    // A failed call gives length 0, so result is empty and the number is shown instead.
    std::string result(text, length);
    while (!result.empty() && (result.back() == '\n' || result.back() == '\r' || result.back() == '.')) {
        result.pop_back();
    }
    return result.empty() ? "error " + std::to_string(error) : result;
}

} // namespace platform
