// version-res DESCRIPTION OUTPUT: turns a *.version description into a C++ source that embeds its
// version block in the binary it is compiled into. Exits 1 with "file:line: message" on a bad
// description, 2 when a file cannot be read or written.
#include "tools/version-res/version_source_writer.h"

#include "platform/version_resource/version_block_builder.h"
#include "platform/version_resource/version_description_parser.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

[[nodiscard]] bool ReadAll(const char* path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return static_cast<bool>(in);
}

[[nodiscard]] bool WriteAll(const char* path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: version-res DESCRIPTION OUTPUT\n";
        return 2;
    }
    std::string text;
    if (!ReadAll(argv[1], text)) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 2;
    }
    const auto parsed = platform::ParseVersionDescription(text);
    if (const auto* error = std::get_if<platform::DescriptionError>(&parsed)) {
        std::cerr << argv[1];
        if (error->line != 0) {
            std::cerr << ':' << error->line;
        }
        std::cerr << ": " << error->message << '\n';
        return 1;
    }
    const auto block = platform::BuildVersionBlock(std::get<platform::VersionDescription>(parsed));
    if (!block) {
        std::cerr << argv[1] << ": a text is not valid UTF-8, holds a NUL, or the block is too large\n";
        return 1;
    }
    if (!WriteAll(argv[2], VersionSource(*block, argv[1]))) {
        std::cerr << argv[2] << ": cannot be written\n";
        return 2;
    }
    return 0;
}
