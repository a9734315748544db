// vornctl has no windows: the information box of the version reader is a text on standard output.
#include "information_box.h"

#include <cstdio>

void ShowInformationBox(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    if (text.empty() || text.back() != '\n') {
        std::fputc('\n', stdout);
    }
}
