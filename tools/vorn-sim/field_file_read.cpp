#include "tools/vorn-sim/field_file_read.h"

#include "platform/quoted_argument.h"
#include "tools/vorn-sim/field_generator.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace vornsim {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

FieldFileParse ReadFieldFile(const std::string& path) {
    const std::string name = QuotedArgument(path);
    const auto cannotRead = [&](int error) -> FieldFileParse {
        return {std::nullopt, "cannot read " + name + ": " + std::strerror(error)};
    };
    // Windows refuses to open a directory (EACCES), which would read as a matter of rights: both
    // systems say what it is.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        return cannotRead(EISDIR);
    }
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return cannotRead(errno);
    }
    // One byte more than allowed tells a file that is too large.
    std::string text(kMaxFieldFileBytes + 1, '\0');
    const std::size_t got = std::fread(text.data(), 1, text.size(), file.get());
    // On Linux a directory opens, and its first read fails (EISDIR).
    if (std::ferror(file.get()) != 0) {
        return cannotRead(errno);
    }
    if (got > kMaxFieldFileBytes) {
        return {std::nullopt, name + " is larger than 64 MiB"};
    }
    text.resize(got);
    FieldFileParse parse = ParseFieldFile(text);
    if (!parse.modules) {
        parse.error = name + ": " + parse.error;
    } else if (parse.modules->size() > kMaxModules) {
        return {std::nullopt, name + " holds more than " + std::to_string(kMaxModules) + " modules"};
    }
    return parse;
}

} // namespace vornsim
