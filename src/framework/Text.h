#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The one place that decides how the program compares text: without regard to case.
namespace framework {

bool TextEquals(QStringView a, QStringView b);
// Negative, zero or positive as a sorts before, with or after b.
int TextCompare(QStringView a, QStringView b);
// Index of needle in haystack at or after from, or -1.
qsizetype TextIndexOf(QStringView haystack, QStringView needle, qsizetype from = 0);
bool TextContains(QStringView haystack, QStringView needle);
bool TextStartsWith(QStringView text, QStringView prefix);
bool TextEndsWith(QStringView text, QStringView suffix);
// Index of the first element equal to text, or -1.
qsizetype TextArrayIndexOf(const QStringList& list, QStringView text);

// Orders text without regard to case, for sorted containers.
struct TextLess {
    bool operator()(const QString& a, const QString& b) const { return TextCompare(a, b) < 0; }
};

} // namespace framework
