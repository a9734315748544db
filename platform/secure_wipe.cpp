#include "platform/secure_wipe.h"

void SecureWipe(std::string& text) {
    // Bytes past size() may still hold a longer earlier value: take in the whole capacity first.
    text.resize(text.capacity());
    SecureWipe(std::span<char>(text.data(), text.size()));
    text.clear();
}
