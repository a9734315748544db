/*
 * Makes a uniquely named directory, reads and writes files in it, and removes the tree on
 * destruction; an empty path means that creation failed and there is nothing to remove.
 */
#include "temp_directory.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace lab {

TempDirectory::TempDirectory() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/lab-test-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern then holds the real name.
    if (::mkdtemp(pattern.data()) != nullptr) {
        path = pattern;
    }
}

TempDirectory::~TempDirectory() {
    if (!path.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
}

std::string TempDirectory::Write(std::string_view name, std::string_view text) const {
    const std::filesystem::path file = path / name;
    // The temporary stream closes at the end of this statement, before the path is returned.
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
}

std::string TempDirectory::Read(std::string_view name) const {
    std::ifstream file(path / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace lab
