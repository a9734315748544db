/*
 * Makes a uniquely named directory, writes and reads files in it, and deletes it at the end.
 * Failures to create or write are reported as test failures that do not stop the test. An empty
 * path marks a directory that was never made, and the destructor then removes nothing.
 */
#include "tests/support/temp_directory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>

// A random name, made again should it be taken: the C library's mkdtemp is POSIX only.
TempDirectory::TempDirectory() {
    std::random_device random;
    std::error_code error;
    for (int attempt = 0; attempt < 100 && path.empty(); ++attempt) {
        const auto candidate = std::filesystem::temp_directory_path(error) /
                               ("lanset-test-" + std::to_string(random()) + std::to_string(random()));
        // For a directory that already exists this returns false without an error, so the loop
        // draws another name.
        if (!error && std::filesystem::create_directory(candidate, error)) {
            path = candidate;
        }
    }
    EXPECT_FALSE(path.empty()) << "no temporary directory: " << error.message();
}

TempDirectory::~TempDirectory() {
    if (!path.empty()) {
        // The overload with an error code reports a failed removal without throwing, which a
        // destructor must not do.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
}

std::string TempDirectory::Write(std::string_view name, std::span<const std::uint8_t> bytes) const {
    const auto file = path / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    EXPECT_TRUE(out.good()) << "cannot write " << file;
    return file.string();
}

std::string TempDirectory::Write(std::string_view name, std::string_view text) const {
    return Write(name, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string TempDirectory::Read(std::string_view name) const {
    std::ifstream file(path / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
