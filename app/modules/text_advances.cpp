/*
 * Sums cached character advances, filling the cache on first use, and lays out the whole text
 * otherwise.
 */
#include "app/modules/text_advances.h"

#include <QString>

CTextAdvances::CTextAdvances(const QFont& font) : metrics(font), metricsF(font) {
    // Zero is a possible advance, so a negative value marks the unmeasured ones.
    characters.fill(-1);
}

qreal CTextAdvances::Estimate(std::string_view text) {
    qreal sum = 0;
    for (const char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        // One byte from 128 up discards the partial sum and measures the whole text.
        if (code >= characters.size()) {
            return Exact(text);
        }
        qreal& advance = characters[code];
        if (advance < 0) {
            advance = metricsF.horizontalAdvance(QChar(code));
        }
        sum += advance;
    }
    return sum;
}

int CTextAdvances::Exact(std::string_view text) const {
    return metrics.horizontalAdvance(
        QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size())));
}
