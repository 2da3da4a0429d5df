/*
 * Makes XML documents and replaces their content by building a complete XmlStore first and then
 * pointing the document handle at it with Rebind. New elements and text nodes start under the
 * store's holder node, which navigation skips, until AppendChild moves them into the tree.
 */
#include "framework/XmlDocument.h"

#include "framework/XmlCharacters.h"
#include "framework/XmlStore.h"

namespace framework {

XmlDocument::XmlDocument(Key key) : XmlNode(key, nullptr, nullptr, nullptr) {
    auto store = std::make_shared<XmlStore>();
    // Taken before the move below, which empties store.
    pugi::xml_node_struct* root = store->document.internal_object();
    Rebind(std::move(store), root);
}

XmlDocumentPtr XmlDocument::Create() {
    return std::make_shared<XmlDocument>(Key{});
}

XmlDocumentPtr XmlDocument::Create(const QString& text) {
    XmlDocumentPtr document = Create();
    document->LoadXml(text);
    return document;
}

XmlNodePtr XmlDocument::CreateElement(const QString& name) {
    CheckXmlName(name);
    // The change count stays as it is: Wrap makes no handle for the holder, so no cursor covers
    // its children.
    pugi::xml_node element = Store()->holder.append_child(name.toUtf8().constData());
    return Wrap(element.internal_object());
}

XmlNodePtr XmlDocument::CreateTextNode(const QString& text) {
    pugi::xml_node node = Store()->holder.append_child(pugi::node_pcdata);
    node.set_value(XmlUtf8(text, XmlTextKind::Value).constData());
    return Wrap(node.internal_object());
}

void XmlDocument::LoadXml(const QString& text) {
    // Parsed into a new tree so that a failure leaves the old content in place.
    auto store = std::make_shared<XmlStore>();
    ParseXmlInto(*store, text);
    pugi::xml_node_struct* root = store->document.internal_object();
    Rebind(std::move(store), root);
}

} // namespace framework
