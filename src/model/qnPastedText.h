// Clipboard text as a paste reads it into tessels: the outline form it is written in, and the
// lines of a text in which that form finds no entry.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace qnPastedText {

// The reader's pattern for the text's form: the dot form when a line begins with ".", the tab
// form otherwise.
const QString& PatternOf(const QString& text);

// The outline text to read: the text itself when its form's pattern finds an entry in it; else
// its lines that hold more than blanks, each trimmed, as entries of one level; nil when no line
// does, so that nothing is pasted.
std::optional<QString> OutlineOf(const QString& text);

// How many tessels reading the outline text can make at most, counted without reading it: its
// lines that start an entry in its form. What a paste needs is told from it before the paste.
std::int64_t EntryCount(const QString& outline);

} // namespace qnPastedText
