#pragma once

#include "framework/XmlNode.h"

// Functions over the framework's XML nodes.
namespace HwXML {

// The number of every node below node (children, their children and so on, of every kind).
int HwCountFamily(const framework::XmlNodePtr& node);
// The number of the elements below node, at every depth.
int HwCountElements(const framework::XmlNodePtr& node);
// The first direct child whose name equals name without regard to case, or nil.
framework::XmlNodePtr HwFindChild(const framework::XmlNodePtr& node, const QString& name);
// The first node of a new document parsed from text; an empty text, or a document without a
// node, gives a new element "untitled". Raises XmlException for text that is not well-formed.
framework::XmlNodePtr HwNewXmlNode(const QString& text);

} // namespace HwXML
