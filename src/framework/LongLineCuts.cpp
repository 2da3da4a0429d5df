#include "framework/LongLineCuts.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace framework {

QString WithLineFeeds(const QString& text) {
    QString plain = text;
    if (plain.contains(QChar(13))) {
        plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        plain.replace(QChar(13), QChar(10));
    }
    return plain;
}

namespace {

// Whether a character ends at offset at of text, looked at in the few characters around: no
// surrogate pair, combining mark or emoji sequence goes on across it.
bool EndsCharacter(QStringView text, qsizetype at) {
    constexpr qsizetype kAround = 16;
    const qsizetype from = std::max<qsizetype>(0, at - kAround);
    const QString around = text.mid(from, std::min(text.size(), at + kAround) - from).toString();
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, around);
    graphemes.setPosition(int(at - from));
    return graphemes.isAtBoundary();
}

// Where a piece of line [start, end) that begins at start and may hold longest characters ends.
qsizetype PieceEnd(QStringView text, qsizetype start, qsizetype longest) {
    const qsizetype most = start + longest;
    for (qsizetype cut = most; cut > most - longest / 8; --cut) {
        if (text[cut - 1].isSpace() && EndsCharacter(text, cut))
            return cut;
    }
    qsizetype cut = most;
    while (cut > start + 1 && !EndsCharacter(text, cut))
        --cut;
    return cut;
}

} // namespace

std::vector<qsizetype> PieceCuts(QStringView text, qsizetype longest) {
    std::vector<qsizetype> cuts;
    if (longest < 8 || text.size() <= longest)
        return cuts;
    const QChar* chars = text.data();
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !EndsTextLine(chars[i]))
            continue;
        while (i - start > longest) {
            start = PieceEnd(text, start, longest);
            cuts.push_back(start);
        }
        start = i + 1;
    }
    return cuts;
}

} // namespace framework
