#pragma once

#include "framework/Object.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pugi {
struct xml_node_struct;
struct xml_attribute_struct;
} // namespace pugi

namespace framework {

class XmlDocument;
class XmlNode;
struct XmlStore;
using XmlNodePtr = std::shared_ptr<XmlNode>;
using XmlDocumentPtr = std::shared_ptr<XmlDocument>;

// The kinds of node a document holds (numbered as in the DOM).
enum class XmlNodeType {
    Element = 1,
    Text = 3,
    CData = 4,
    ProcessingInstruction = 7,
    Comment = 8,
    Document = 9
};

// One attribute, read by its index.
struct XmlAttribute {
    QString Name;
    QString Value;
};

// A node of an XML document: an element, a text, a comment, a processing instruction or the
// document itself. A node handle keeps its document alive. Children are counted and indexed
// from 0 in document order over every kind of node.
class XmlNode : public Object, public std::enable_shared_from_this<XmlNode> {
protected:
    struct Key {
        explicit Key() = default;
    };

public:
    XmlNode(Key, XmlDocumentPtr owner, std::shared_ptr<XmlStore> store, pugi::xml_node_struct* node);
    ~XmlNode() override;

    QString ClassName() const override { return QStringLiteral("XmlNode"); }

    XmlNodeType Type() const;
    // The element's or processing instruction's name; "#text", "#comment", "#cdata-section" or
    // "#document" for the other kinds.
    QString Name() const;
    // The text of a text, comment or processing-instruction node; empty for elements.
    QString Value() const;

    XmlDocumentPtr OwnerDocument() const;
    // Nil for the document and for an element that has not been appended anywhere.
    XmlNodePtr Parent() const;
    int ChildCount() const;
    // Raises OutOfBoundsException when index names no child.
    XmlNodePtr Child(int index) const;
    XmlNodePtr FirstChild() const;
    XmlNodePtr LastChild() const;
    XmlNodePtr NextSibling() const;
    XmlNodePtr PreviousSibling() const;

    // Appends child (a node of the same document, moved when it already has a place) as the last
    // child and returns it. Raises XmlException for a node of another document or one that
    // cannot go there (an ancestor of this node, a document, a child of a text).
    XmlNodePtr AppendChild(const XmlNodePtr& child);

    // Sets the attribute, replacing the value in place when the element has it already.
    // Raises XmlException when name is no XML name or this node is no element. Characters that
    // XML 1.0 does not allow are left out of the value (XmlUtf8).
    void SetAttribute(const QString& name, const QString& value);
    // The attribute's value, or the empty text when the element has none of that name.
    QString GetAttribute(const QString& name) const;
    bool HasAttribute(const QString& name) const;
    int AttributeCount() const;
    // The attribute at index in document order; raises OutOfBoundsException beyond the last.
    XmlAttribute AttributeAt(int index) const;
    // Renames the attribute at index, keeping its value and its place; raises
    // OutOfBoundsException beyond the last and XmlException when name is no XML name.
    void RenameAttributeAt(int index, const QString& name);

    // The node's XML text, well-formed XML 1.0; a document's begins with an XML declaration
    // naming UTF-8.
    QString ToString() const;

protected:
    XmlNodePtr Wrap(pugi::xml_node_struct* node) const;
    const std::shared_ptr<XmlStore>& Store() const { return _store; }
    void Rebind(std::shared_ptr<XmlStore> store, pugi::xml_node_struct* node);

private:
    // Where the last indexed look-up ended, so that a loop over the children or attributes
    // by index takes one step per item; valid while the store has seen no change since.
    template <typename Item> struct Cursor {
        unsigned long long changes = ~0ull;
        int index = -1;
        Item* item = nullptr;
        int count = -1;
    };
    bool IsCurrent(unsigned long long changes) const;
    pugi::xml_attribute_struct* AttributeStructAt(int index) const;
    // The first attribute of that name (UTF-8), or null.
    pugi::xml_attribute_struct* FindAttribute(const char* name) const;
    // Brings the index of the attributes by name up to date; adds one attribute to an index
    // that is.
    void IndexAttributesByName() const;
    void IndexAttribute(pugi::xml_attribute_struct* attribute) const;

    XmlDocumentPtr _owner; // empty for the document itself
    std::shared_ptr<XmlStore> _store;
    pugi::xml_node_struct* _node;
    mutable Cursor<pugi::xml_node_struct> _childCursor;
    mutable Cursor<pugi::xml_attribute_struct> _attributeCursor;
    // The attributes with a hash of each name, in document order: a reader asks an element for
    // many attributes by name, and comparing hashes first spares a text comparison with every
    // attribute before the one asked for. Beyond a few dozen attributes (a dictionary of
    // settings, the image cache) a table by name takes the place of the walk, so that writing
    // or reading N attributes by name costs in proportion to N. The walk is valid while no
    // attribute of the store has been added or renamed since, the table while none of this
    // element has, except by this handle, which keeps them up to date.
    struct NamedAttribute {
        std::uint32_t nameHash;
        pugi::xml_attribute_struct* attribute;
    };
    mutable std::vector<NamedAttribute> _attributesByName;
    // The first attribute of each name; the names are the document's own text.
    using AttributeTable = std::unordered_map<std::string_view, pugi::xml_attribute_struct*>;
    mutable std::unique_ptr<AttributeTable> _attributeTable;
    mutable unsigned long long _attributesByNameChanges = ~0ull;
};

} // namespace framework
