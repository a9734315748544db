// Address order for the texts of the list: which texts count as dotted quads and how two of them
// compare. Both functions read nothing beyond the end of either text. Pure; any thread.
#pragma once

#include <string_view>

// True for a non-empty text of decimal digits and exactly three "."; empty components pass ("...",
// "1..2.3").
[[nodiscard]] bool IsDottedQuad(std::string_view text);

// -1, 0 or 1 as a goes before, with or after b. Two dotted quads compare as the unsigned numbers
// a1.a2.a3.a4 and b1.b2.b3.b4, an empty component counting 0. A component above 255 puts its text
// first, the earlier such component winning; two texts whose first component above 255 is at the same
// place are equal. A dotted quad goes before a text that is not one, and two texts that are not dotted
// quads are equal here: text order is not this function's business. These rules make the comparison
// a strict weak order, which a sort relies on.
[[nodiscard]] int CompareDottedQuads(std::string_view a, std::string_view b);
