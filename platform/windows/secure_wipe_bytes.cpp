/*
 * Zeroes the given bytes with SecureZeroMemory, whose writes the compiler may not drop.
 */
#include "platform/secure_wipe.h"

#include <windows.h>

void SecureWipe(std::span<char> bytes) {
    ::SecureZeroMemory(bytes.data(), bytes.size());
}
