#pragma once

#include "framework/RegEx.h"
#include "framework/Variant.h"

#include <QString>

// Regular-expression searches and replacements configured by option letters, and the display
// text of any value.
namespace HwString2 {

// Sets the options that the letters name, each found anywhere in options in either case:
// "i" case-sensitive, "d" the dot matches line ends, "g" not greedy, "a" no empty match,
// "r" replace every match, "b" the start of the target is no line start, "e" its end is no
// line end, "m" the target is one line. Other characters are ignored.
void HwApplyOptions(const std::shared_ptr<framework::RegEx>& regex, const QString& options);
// One replacement pass: the first match replaced, or every match with "r".
QString HwRegReplace2(const QString& text, const QString& pattern, const QString& replacement,
                      const QString& options);
// Replaces again and again until nothing matches or a pass changes nothing.
QString HwRegReplaceAll2(const QString& text, const QString& pattern, const QString& replacement,
                         const QString& options);
// The first match, or nil.
framework::RegExMatchPtr HwRegSearch(const QString& text, const QString& pattern, const QString& options);
// The text of sub-expression index (0 is the whole match); empty past the last one.
QString HwSubStr(const framework::RegExMatchPtr& match, int index);

// The display text of a value: a dictionary's own text form, "[Picture]", a Boolean as the
// integer it converts to, "Nil", "[Object]", or the value's text.
QString HwStr(const framework::Variant& value);

} // namespace HwString2
