#pragma once

#include <QString>

// Text tests and repetition.
namespace HwString {

// True when part is empty or occurs in text, letters compared without regard to case.
bool HwContains(const QString& text, const QString& part);
// Whether the key press (its first character) is a control key: a code below 32. With exempt
// set, backspace, tab, return and the four arrow keys do not count. An empty key is none.
bool HwIsControl(const QString& key, bool exempt);
// text repeated count times; the empty text for a count of 0 or less.
QString HwGetRepeatString(const QString& text, int count);
// Replaces the first match of pattern by replacement, with the default options, again and again
// until nothing matches or a pass changes nothing.
QString HwRegReplaceAll(const QString& text, const QString& pattern, const QString& replacement);

} // namespace HwString
