// Prints what the end-to-end tests' geometry needs of the module list's columns, as bash assignments
// that lanset_window.bash reads: the headings of the columns shown by default, in order, and the
// widths they start with before their texts widen them. The facts come from the column table that
// the program itself is built with.
#include "core/modules/column_table.h"

#include <iostream>

int main() {
    std::cout << "lanset_columns=(";
    const char* separator = "";
    for (const ListColumn& column : ListColumns()) {
        if (column.shownByDefault) {
            std::cout << separator << '\'' << column.heading << '\'';
            separator = " ";
        }
    }
    std::cout << ")\nlanset_column_widths=(";
    separator = "";
    for (const ListColumn& column : ListColumns()) {
        if (column.shownByDefault) {
            std::cout << separator << column.defaultWidth;
            separator = " ";
        }
    }
    std::cout << ")\n";
    return 0;
}
