// The width each column of the list needs so that every text in it shows whole: the widest text
// measured so far, its heading included, up to a ceiling beyond which a text is left cut (a very long
// field-bus type would otherwise push every other column out of sight). A shown column's texts are
// measured once, as they arrive, a hidden column's when it is shown. Widths are pixels; the caller measures.
// Pure; user-interface thread.
#pragma once

#include <span>
#include <vector>

class ColumnFitWidths {
public:
    explicit ColumnFitWidths(int ceiling) : ceiling(ceiling) {}

    // Starts again from the headings' widths alone, one per column.
    void Reset(std::span<const int> headingWidths);

    // Takes in the widths of a new row's texts, one per column; true when some column needs more.
    bool Widen(std::span<const int> textWidths);

    // What column needs, at most the ceiling; 0 for a column it does not know.
    [[nodiscard]] int Needed(int column) const;

    // A width the user dragged a column to, kept at least at what the column needs.
    [[nodiscard]] int AfterDrag(int column, int dragged) const;

private:
    int ceiling;
    std::vector<int> widest;
};

// The last shown column takes what the others leave of the view's width, and never less than it needs.
[[nodiscard]] int LastColumnWidth(int viewWidth, int othersWidth, int needed);
