#pragma once

#include "framework/FolderItem.h"
#include "framework/XmlDocument.h"

namespace HwXML {

// Replaces the document's content by the XML file's, after a fixed clean-up: the text is
// decoded from the encoding its declaration names (UTF-8 when it names none or one this
// system does not know), the declaration is rewritten to name UTF-8, newline character
// references become carriage-return references ("&#13;"), and every control character
// (line ends and tabs included) is removed. A missing file parses as empty text and fails.
// Raises NilObjectException for a nil document or file, XmlException when the text does not
// parse (the document then keeps its content).
void HwLoadXmlAsUTF8(const framework::XmlDocumentPtr& document, const framework::FolderItemPtr& file);

} // namespace HwXML
