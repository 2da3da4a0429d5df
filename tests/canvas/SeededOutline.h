#pragma once

// A tab-indented outline of a fixed seed, as a user copies one from an editor: entries "entry N"
// and up to twenty letters, each at most one level deeper than the one before it and at most
// two levels below a top entry.
#include <QString>
#include <algorithm>
#include <cstdint>

namespace canvastest {

inline QString SeededOutline(int entries, std::uint32_t seed) {
    const auto draw = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    QString text;
    int depth = 0;
    for (int i = 0; i < entries; ++i) {
        depth = i == 0 ? 0 : int(draw() % std::uint32_t(std::min(depth + 1, 2) + 1));
        text += QString(depth, QLatin1Char('\t')) + QStringLiteral("entry %1").arg(i);
        for (int letters = int(draw() % 21); letters > 0; --letters)
            text += QChar(u'a' + char16_t(draw() % 26));
        text += QLatin1Char('\n');
    }
    return text;
}

} // namespace canvastest
