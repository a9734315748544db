/*
 * Overwrites the bytes through explicit_bzero, which optimization does not remove.
 */
#include "platform/secure_wipe.h"

#include <string.h>

void SecureWipe(std::span<char> bytes) {
    explicit_bzero(bytes.data(), bytes.size());
}
