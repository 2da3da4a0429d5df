#pragma once

#include "framework/FolderItem.h"
#include "framework/XmlDocument.h"

namespace HwXML {

// Replaces the document's content by the XML file's, after a fixed clean-up: the text is
// decoded from the encoding its byte order mark or declaration names (framework's
// DecodeXmlBytes), the declaration is rewritten to name UTF-8, newline character
// references become carriage-return references ("&#13;"), and every control character
// (line ends and tabs included) is removed. A missing file parses as empty text and fails.
// Raises NilObjectException for a nil document or file, XmlEncodingException when the
// declaration names an encoding that cannot be decoded, XmlException when the text does not
// parse (the document then keeps its content in both cases).
void HwLoadXmlAsUTF8(const framework::XmlDocumentPtr& document, const framework::FolderItemPtr& file);

} // namespace HwXML
