#pragma once

#include "framework/XmlNode.h"

namespace framework {

// An XML document: the root node, which owns the tree and makes new elements.
// Parsing keeps text, comments and processing instructions; the XML declaration and any
// document type declaration are dropped, and entities other than the predefined ones are not
// expanded. Characters that XML 1.0 does not allow, and character references to them, are
// left out of the text parsed.
class XmlDocument : public XmlNode {
public:
    explicit XmlDocument(Key);

    // An empty document.
    static XmlDocumentPtr Create();
    // A document parsed from text; raises XmlException when it is not well-formed.
    static XmlDocumentPtr Create(const QString& text);

    QString ClassName() const override { return QStringLiteral("XmlDocument"); }

    // A new element of this document, not yet placed anywhere (AppendChild places it).
    // Raises XmlException when name is no XML name.
    XmlNodePtr CreateElement(const QString& name);
    // A new text node of this document, not yet placed anywhere; characters that XML 1.0 does
    // not allow are left out of the text.
    XmlNodePtr CreateTextNode(const QString& text);

    // Replaces the content by the parsed text (see above for the characters left out). Raises XmlException
    // when it is not well-formed, and then leaves the content unchanged. Nodes of the old content stay usable
    // but belong to no document tree any more.
    void LoadXml(const QString& text);
};

} // namespace framework
