/*
 * Counts and finds XML nodes and makes new ones from text. The two counting functions share the
 * walk in CountBelow and differ only in the test they pass to it.
 */
#include "foundation/HwXML.h"

#include "framework/Exceptions.h"
#include "framework/Text.h"
#include "framework/XmlDocument.h"

#include <vector>

using framework::XmlNodePtr;

namespace HwXML {

namespace {

// The nodes below node for which counts is true, walked without recursion: a file may nest its
// elements deeper than the stack goes.
template <typename Counts> int CountBelow(const XmlNodePtr& node, Counts counts) {
    framework::CheckNotNil(node, "XML node");
    int sum = 0;
    std::vector<XmlNodePtr> pending{node};
    while (!pending.empty()) {
        // Moved out before pop_back destroys the slot; a reference would dangle, and the pushes
        // below may reallocate the vector as well.
        const XmlNodePtr current = std::move(pending.back());
        pending.pop_back();
        for (XmlNodePtr child = current->FirstChild(); child; child = child->NextSibling()) {
            if (counts(*child))
                ++sum;
            // Each child is queued whether it was counted or not, so the walk goes on below nodes
            // that the test turns down. The starting node itself is never counted.
            pending.push_back(child);
        }
    }
    return sum;
}

} // namespace

int HwCountFamily(const XmlNodePtr& node) {
    return CountBelow(node, [](const framework::XmlNode&) { return true; });
}

int HwCountElements(const XmlNodePtr& node) {
    return CountBelow(
        node, [](const framework::XmlNode& n) { return n.Type() == framework::XmlNodeType::Element; });
}

XmlNodePtr HwFindChild(const XmlNodePtr& node, const QString& name) {
    framework::CheckNotNil(node, "XML node");
    for (XmlNodePtr child = node->FirstChild(); child; child = child->NextSibling())
        if (framework::TextEquals(child->Name(), name))
            return child;
    return nullptr;
}

XmlNodePtr HwNewXmlNode(const QString& text) {
    framework::XmlDocumentPtr document =
        text.isEmpty() ? framework::XmlDocument::Create() : framework::XmlDocument::Create(text);
    // An empty text arrives here with a document that has no nodes yet, so Child(0) below needs
    // this element to exist.
    if (document->ChildCount() == 0)
        document->AppendChild(document->CreateElement(QStringLiteral("untitled")));
    return document->Child(0);
}

} // namespace HwXML
