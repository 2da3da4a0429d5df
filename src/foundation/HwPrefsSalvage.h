#pragma once

#include <QString>

// What can still be read of a damaged preferences file: its root element's start tag, closed
// after the last attribute before the first one that is cut short or malformed (each checked by
// the XML parser on its own), as XML text. Empty when not even the start of the root element
// is there. Entries that the file holds as child elements are lost.
QString HwReadableSettings(const QString& text);
