#pragma once

#include <QString>
#include <QStringView>
#include <vector>

namespace framework {

// A text control lays a line out whole, and Qt's wrapping of a line with no place to break it
// takes time in the square of its length: a line of megabytes held the program for minutes. The
// text control therefore keeps a line past kLongestPiece characters as pieces of at most that
// many, each laid out on its own when it comes into view; the pieces join again into the line.
inline constexpr qsizetype kLongestPiece = 4096;

// Whether c ends a line for the text control: the line feed, and what Qt's text document
// takes as a paragraph's end (the paragraph separator and the marks of a frame's edges).
inline bool EndsTextLine(QChar c) {
    const char16_t u = c.unicode();
    return u == u'\n' || u == u'\r' || u == QChar::ParagraphSeparator || u == 0xFDD0 || u == 0xFDD1;
}

// The text with each carriage return, alone or before a line feed, made a line feed.
QString WithLineFeeds(const QString& text);

// The offsets in text at which its lines longer than longest are cut: each piece at most
// longest characters, ending after a space where one lies in its last eighth, never inside a
// character as the user sees it (a surrogate pair, a letter and its combining marks, an emoji
// sequence). Ascending; empty when every line
// is short enough.
std::vector<qsizetype> PieceCuts(QStringView text, qsizetype longest = kLongestPiece);

} // namespace framework
