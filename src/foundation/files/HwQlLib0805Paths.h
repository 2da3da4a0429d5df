#pragma once

#include <QString>

// Name and relative-reference functions of the library module HwQlLib0805. Pure text: the
// relative references stored in documents are made and resolved here without touching a file.
namespace HwQlLib0805 {

// The name without its last "." and what follows; a name without "." comes back whole.
QString HwGetNameBody(const QString& name);

// The URL of an item made relative to a base folder URL (ending with "/"): "../" for every
// base folder the item does not share, then the item's remaining segments. Segments compare
// without regard to case, on the encoded text.
QString HwURLGetRelative(const QString& url, const QString& baseFolderURL);

// The URL a relative reference stands for against a base folder URL: the two joined, then
// every whole folder segment followed by "/../" cancelled together with it. Segments of dots
// only are never cancelled; a surplus "../" stays in the result.
QString HwURLJoinRelative(const QString& relative, const QString& baseFolderURL);

} // namespace HwQlLib0805
