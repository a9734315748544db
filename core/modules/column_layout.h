// The column layout of the module list: entries of a heading, a comma and a width in pixels, separated by
// ";", as in "IP,90;SN,90". Parsing ends quietly at the first entry without a comma. Pure; any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ColumnLayoutEntry {
    std::string heading; // any characters but ","; may be empty
    int width = 0;       // the leading decimal number of the width text, 0 when it has none

    bool operator==(const ColumnLayoutEntry&) const = default;
};

// The columns to create, in order.
[[nodiscard]] std::vector<ColumnLayoutEntry> ParseColumnLayout(std::string_view layout);
