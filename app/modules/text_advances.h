// How wide texts of the list's font are, measured cheaply: the sum of the exact advances of their
// characters, each character measured once, for texts of ASCII characters; a full layout of the text
// for any other (module texts are 8-bit in the local code page) and for the few texts whose width is
// wanted exactly. Kerning may set a pair of characters a little closer or further apart than their
// advances say: callers take the exact width of the widest candidates. User-interface thread only.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>

#include <array>
#include <string_view>

class CTextAdvances {
public:
    explicit CTextAdvances(const QFont& font);

    // The sum of the characters' advances, or the exact width for a text that is not all ASCII.
    [[nodiscard]] qreal Estimate(std::string_view text);
    // The width of the laid-out text, in whole pixels.
    [[nodiscard]] int Exact(std::string_view text) const;

private:
    QFontMetrics metrics;
    QFontMetricsF metricsF;
    // The advances of the ASCII characters; negative until measured.
    std::array<qreal, 128> characters{};
};
