#pragma once

#include "framework/Variant.h"

#include <QString>

// The program's one access to the system clipboard. What the clipboard holds is named by a
// type text: "Node" (copied tessels: the text of an XML document whose root "root" holds one
// "outline" element per tessel), "Style" (one tessel style: an XML document of one "outline"
// element), "Image" (a picture), "Text", "URL" (a one-line text holding "://") and "File" (a
// one-line absolute path of an existing file or folder); "" for nothing of these. Tessels and
// styles travel under MIME types of the program's own, tessels together with their outline as
// plain text, so that a copy also pastes into any text editor.
namespace qnClipboard {

// The MIME types of copied tessels and of a copied tessel style.
inline const QString kNodeMimeType = QStringLiteral("application/x-quorlane-node");
inline const QString kStyleMimeType = QStringLiteral("application/x-quorlane-style");

// The type of the clipboard's content, the first that holds in the order above.
QString GetType();
// The content of that first kind: the XML text for "Node" and "Style", the Picture for
// "Image", the text for "Text", "URL" and "File"; nil for an empty clipboard.
framework::Variant GetData();
// Puts the value on the clipboard as the type, compared without regard to case: "Node",
// "Style", "Image" (a Picture), "Text", "Url" (also spelled "URL") or "File". Any other type,
// or an image value that is no picture, leaves the clipboard as it was.
void SetData(const QString& type, const framework::Variant& value);

// The outline of copied tessels as indented plain text: each tessel's text on a line of its
// own behind one tab per level, its note on the lines below. Empty for text that is no
// tessel XML.
QString OutlineOfNodeXml(const QString& xml);

} // namespace qnClipboard
