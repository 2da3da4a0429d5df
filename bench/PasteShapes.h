#pragma once

// Texts users paste onto the stage, of a given size: plain lines as copied from a text editor,
// tops with one child each, and an outline of a few levels with entries of random lengths.
#include "GeneratedDocument.h"

#include <QString>
#include <QStringList>
#include <random>

namespace generated {

// Plain lines of one to six words, as many as fill bytes of UTF-8.
inline QString LinesOfBytes(qint64 bytes) {
    QStringList text;
    for (qint64 size = 0; size < bytes; size += text.back().toUtf8().size() + 1)
        text << Words(int(text.size()));
    return text.join(QLatin1Char('\n'));
}

// Tessels lines of a tab-indented outline: a top-level item, then one child under it, and so on.
inline QString TopsWithOneChild(int tessels) {
    QStringList text;
    for (int i = 0; i < tessels; ++i)
        text << (i % 2 == 0 ? QString() : QStringLiteral("\t")) + Words(i);
    return text.join(QLatin1Char('\n'));
}

// Entries lines of a tab-indented outline of depth up to 2, the same for the same seed: each
// entry at most one level below the one before, "entry N" and 0 to 20 letters.
inline QString SeededOutline(int entries, unsigned seed) {
    std::mt19937 random(seed);
    QStringList text;
    int depth = 0;
    for (int i = 0; i < entries; ++i) {
        depth = i == 0 ? 0 : std::uniform_int_distribution<int>(0, std::min(depth + 1, 2))(random);
        QString entry = QString(depth, QLatin1Char('\t')) + QStringLiteral("entry ") + QString::number(i);
        const int letters = std::uniform_int_distribution<int>(0, 20)(random);
        if (letters > 0)
            entry += QLatin1Char(' ');
        for (int k = 0; k < letters; ++k)
            entry += QChar(char16_t(u'a' + std::uniform_int_distribution<int>(0, 25)(random)));
        text << entry;
    }
    return text.join(QLatin1Char('\n'));
}

} // namespace generated
