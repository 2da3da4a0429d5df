#pragma once

#include "framework/Variant.h"

#include <QString>

// Regular-expression searches and replacements configured by option letters, and the display
// text of any value.
namespace HwString2 {

// The display text of a value: a dictionary's own text form, "[Picture]", a Boolean as the
// integer it converts to, "Nil", "[Object]", or the value's text.
QString HwStr(const framework::Variant& value);

} // namespace HwString2
