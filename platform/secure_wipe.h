// Overwrites secrets in place with writes the compiler may not drop, so a password does not linger in
// memory that is later reused (explicit_bzero on Linux, SecureZeroMemory on Windows). A wiped string is left
// empty; a wiped buffer is left all zero.
#pragma once

#include <span>
#include <string>

void SecureWipe(std::span<char> bytes);
void SecureWipe(std::string& text);
