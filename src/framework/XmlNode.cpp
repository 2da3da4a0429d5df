/*
 * Gives shared handles onto the nodes of a pugixml tree held by an XmlStore, for navigation,
 * editing and writing out as text. A handle pairs a node pointer with a share in the store, so the
 * tree stays alive for old handles after the document has loaded other content. Wrap makes the
 * handles that navigation returns and hides the store's holder, the parent of nodes not yet
 * placed. Handles also cache positions, counts and an index of attribute names. These are checked
 * against change counters in the store, so code that adds, moves or renames must raise the
 * matching counter.
 */
#include "framework/XmlNode.h"

#include "framework/Exceptions.h"
#include "framework/XmlCharacters.h"
#include "framework/XmlDocument.h"
#include "framework/XmlStore.h"

#include <cstring>

namespace framework {

namespace {

QString FromUtf8(const char* text) {
    return QString::fromUtf8(text);
}

// A name in UTF-8 as a C string, made without allocating when it is short and ASCII.
class Utf8Name {
public:
    // Names of up to 63 characters fit with their terminator. A zero or non-ASCII character
    // anywhere sends the whole name through toUtf8, whatever was already copied.
    explicit Utf8Name(const QString& name) {
        if (name.size() < qsizetype(sizeof _short)) {
            qsizetype i = 0;
            for (; i < name.size(); ++i) {
                const char16_t c = name[i].unicode();
                if (c == 0 || c >= 0x80)
                    break;
                _short[i] = char(c);
            }
            if (i == name.size()) {
                _short[i] = 0;
                return;
            }
        }
        _long = name.toUtf8();
        _data = _long.constData();
    }
    // _data may point into the object's own _short, so a copied pointer would lead into the
    // original.
    Utf8Name(const Utf8Name&) = delete;
    Utf8Name& operator=(const Utf8Name&) = delete;
    const char* Data() const { return _data; }

private:
    char _short[64];
    QByteArray _long;
    const char* _data = _short;
};

// Up to this many attributes an element is searched by hash in document order.
constexpr std::size_t kMostWalkedAttributes = 32;

std::uint32_t NameHash(const char* name) {
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (const char* c = name; *c; ++c)
        hash = (hash ^ std::uint8_t(*c)) * 16777619u;
    return hash;
}

} // namespace

XmlNode::XmlNode(Key, XmlDocumentPtr owner, std::shared_ptr<XmlStore> store, pugi::xml_node_struct* node)
    : _owner(std::move(owner)), _store(std::move(store)), _node(node) {}

XmlNode::~XmlNode() = default;

// The cursors point into the old tree and carry counts of the old store, which say nothing about
// the new one, so they are dropped.
void XmlNode::Rebind(std::shared_ptr<XmlStore> store, pugi::xml_node_struct* node) {
    _store = std::move(store);
    _node = node;
    _childCursor = {};
    _attributeCursor = {};
    // A value that cannot pass as equal to the new store's counter in practice.
    _attributesByNameChanges = ~0ull;
}

XmlNodeType XmlNode::Type() const {
    switch (pugi::xml_node(_node).type()) {
    case pugi::node_document:
        return XmlNodeType::Document;
    case pugi::node_pcdata:
        return XmlNodeType::Text;
    case pugi::node_cdata:
        return XmlNodeType::CData;
    case pugi::node_comment:
        return XmlNodeType::Comment;
    case pugi::node_pi:
        return XmlNodeType::ProcessingInstruction;
    // Elements, and also any pugixml type without a case above.
    default:
        return XmlNodeType::Element;
    }
}

QString XmlNode::Name() const {
    switch (Type()) {
    case XmlNodeType::Element:
    case XmlNodeType::ProcessingInstruction:
        return FromUtf8(pugi::xml_node(_node).name());
    case XmlNodeType::Text:
        return QStringLiteral("#text");
    case XmlNodeType::CData:
        return QStringLiteral("#cdata-section");
    case XmlNodeType::Comment:
        return QStringLiteral("#comment");
    case XmlNodeType::Document:
        return QStringLiteral("#document");
    }
    return {};
}

QString XmlNode::Value() const {
    const XmlNodeType type = Type();
    if (type == XmlNodeType::Element || type == XmlNodeType::Document)
        return {};
    return FromUtf8(pugi::xml_node(_node).value());
}

XmlDocumentPtr XmlNode::OwnerDocument() const {
    // Only the document itself is made without an owner, which is what makes the cast below valid.
    if (_owner)
        return _owner;
    return std::static_pointer_cast<XmlDocument>(std::const_pointer_cast<XmlNode>(shared_from_this()));
}

// Makes a new handle unless the node is the document's root, so two handles to one node can be
// different objects with separate caches. The holder yields null, which is why an unplaced node
// has no parent.
XmlNodePtr XmlNode::Wrap(pugi::xml_node_struct* node) const {
    if (!node || _store->IsHolder(pugi::xml_node(node)))
        return nullptr;
    // After LoadXml, a handle to old content still holds the old store. The root of that store
    // gets a plain node handle, since the document object now stands for the new root.
    XmlDocumentPtr owner = OwnerDocument();
    // The root of the document's current content is the document object itself.
    if (node == _store->document.internal_object() && owner->Store() == _store)
        return owner;
    return std::make_shared<XmlNode>(Key{}, std::move(owner), _store, node);
}

XmlNodePtr XmlNode::Parent() const {
    if (Type() == XmlNodeType::Document)
        return nullptr;
    return Wrap(pugi::xml_node(_node).parent().internal_object());
}

// The counter covers the whole store: a child or attribute added anywhere makes all cursors in the
// tree stale, at the cost of a fresh walk.
bool XmlNode::IsCurrent(unsigned long long changes) const {
    return changes == _store->changes;
}

int XmlNode::ChildCount() const {
    // A count of -1 means not counted yet, as Child may store a position without one.
    if (IsCurrent(_childCursor.changes) && _childCursor.count >= 0)
        return _childCursor.count;
    int count = 0;
    for (pugi::xml_node child : pugi::xml_node(_node).children())
        if (!_store->IsHolder(child))
            ++count;
    // A stale cursor is replaced whole. In a current one only the count is filled in, so that a
    // loop calling both ChildCount and Child keeps its place.
    if (!IsCurrent(_childCursor.changes))
        _childCursor = {_store->changes, -1, nullptr, count};
    else
        _childCursor.count = count;
    return count;
}

// Walks on from the last position found, so a loop over rising indexes takes one step a call.
// After Child(5), Child(6) moves on by one sibling, while Child(4) starts again at the first
// child.
XmlNodePtr XmlNode::Child(int index) const {
    pugi::xml_node child;
    int i = 0;
    // The item is tested because a cursor that holds only a count has index -1 and no item, and
    // the walk would start from null.
    if (IsCurrent(_childCursor.changes) && _childCursor.item && _childCursor.index <= index) {
        child = pugi::xml_node(_childCursor.item);
        i = _childCursor.index;
    } else {
        child = _store->SkipHolder(pugi::xml_node(_node).first_child());
    }
    for (; child && i < index; ++i)
        child = _store->SkipHolder(child.next_sibling());
    // A negative index passes the loop untouched and is caught here. The cursor keeps its old
    // state when this raises.
    if (index < 0 || !child)
        throw OutOfBoundsException(QStringLiteral("No child node at index %1").arg(index));
    const int count = IsCurrent(_childCursor.changes) ? _childCursor.count : -1;
    _childCursor = {_store->changes, index, child.internal_object(), count};
    return Wrap(child.internal_object());
}

XmlNodePtr XmlNode::FirstChild() const {
    return Wrap(_store->SkipHolder(pugi::xml_node(_node).first_child()).internal_object());
}

XmlNodePtr XmlNode::LastChild() const {
    return Wrap(_store->SkipHolderBackwards(pugi::xml_node(_node).last_child()).internal_object());
}

XmlNodePtr XmlNode::NextSibling() const {
    // Unplaced nodes are siblings of one another under the holder, but must not be seen as such.
    const pugi::xml_node node(_node);
    if (_store->IsHolder(node.parent()))
        return nullptr;
    return Wrap(_store->SkipHolder(node.next_sibling()).internal_object());
}

XmlNodePtr XmlNode::PreviousSibling() const {
    const pugi::xml_node node(_node);
    if (_store->IsHolder(node.parent()))
        return nullptr;
    return Wrap(_store->SkipHolderBackwards(node.previous_sibling()).internal_object());
}

// Moves the child, from the holder or from its present place in the tree, to the end of this
// node's children. Appending a node that is already a child therefore makes it the last one.
XmlNodePtr XmlNode::AppendChild(const XmlNodePtr& child) {
    CheckNotNil(child, "XML node");
    // Compares stores, not documents, so a node of content that LoadXml has replaced is refused as
    // well.
    if (child->_store != _store)
        throw XmlException(QStringLiteral("The node belongs to another document"));
    const bool isText = child->Type() == XmlNodeType::Text || child->Type() == XmlNodeType::CData;
    if (isText && Type() == XmlNodeType::Document)
        throw XmlException(QStringLiteral("Text cannot stand outside the root element"));
    // pugixml refuses to move a node into itself or its own descendants, or under a node that
    // takes no children, such as text.
    if (!pugi::xml_node(_node).append_move(pugi::xml_node(child->_node)))
        throw XmlException(QStringLiteral("A %1 node cannot be appended to %2").arg(child->Name(), Name()));
    ++_store->changes;
    return child;
}

// Giving an existing attribute a new value raises no counter: cursors and name indexes point to
// the attribute itself and so lead to the new value.
void XmlNode::SetAttribute(const QString& name, const QString& value) {
    if (Type() != XmlNodeType::Element)
        throw XmlException(QStringLiteral("Only elements have attributes"));
    CheckXmlName(name);
    const Utf8Name utf8Name(name);
    pugi::xml_attribute attribute(FindAttribute(utf8Name.Data()));
    if (!attribute) {
        attribute = pugi::xml_node(_node).append_attribute(utf8Name.Data());
        ++_store->changes;
        // The index that the look-up above made current takes the new attribute in.
        _attributesByNameChanges = ++_store->attributeNameChanges;
        // Done before the test below, because the 33rd attribute turns the list into a table in
        // this very call, and the change must then be noted.
        IndexAttribute(attribute.internal_object());
        if (_attributeTable)
            _store->tableNameChanges[_node] = _attributesByNameChanges;
    }
    attribute.set_value(XmlUtf8(value, XmlTextKind::Value).constData());
}

// The counter is shared by all elements of the store, so a new attribute elsewhere makes it differ
// too. A list of up to 32 entries is then simply rebuilt, while a table is first checked against
// the last change noted for its own element.
void XmlNode::IndexAttributesByName() const {
    if (_attributesByNameChanges == _store->attributeNameChanges)
        return;
    // Every handle that changes an element with a table has one too (attributes are never
    // removed) and so notes the change: none noted since means none happened.
    if (_attributeTable) {
        // With the table current as of 7, the store at 9 and this element's last change at 5, the
        // table is kept and marked 9. A last change at 8 would have it rebuilt.
        const auto changed = _store->tableNameChanges.find(_node);
        if (changed == _store->tableNameChanges.end() || changed->second <= _attributesByNameChanges) {
            _attributesByNameChanges = _store->attributeNameChanges;
            return;
        }
    }
    // The old table has to go before the loop, as IndexAttribute would add to it and leave
    // outdated names in place.
    _attributesByName.clear();
    _attributesByName.reserve(16); // a tessel's element has about as many: one allocation
    _attributeTable.reset();
    _attributesByNameChanges = _store->attributeNameChanges;
    for (pugi::xml_attribute attribute : pugi::xml_node(_node).attributes())
        IndexAttribute(attribute.internal_object());
}

// Keeps a list in document order for up to 32 attributes and changes to a table at the 33rd. Where
// a name occurs twice, both forms lead to the first in document order.
void XmlNode::IndexAttribute(pugi::xml_attribute_struct* attribute) const {
    const char* name = pugi::xml_attribute(attribute).name();
    if (_attributeTable) {
        _attributeTable->emplace(name, attribute); // the first of a name stays
        return;
    }
    _attributesByName.push_back({NameHash(name), attribute});
    if (_attributesByName.size() <= kMostWalkedAttributes)
        return;
    _attributeTable = std::make_unique<AttributeTable>();
    for (const NamedAttribute& entry : _attributesByName)
        _attributeTable->emplace(pugi::xml_attribute(entry.attribute).name(), entry.attribute);
    _attributesByName.clear();
    _attributesByName.shrink_to_fit();
}

pugi::xml_attribute_struct* XmlNode::FindAttribute(const char* name) const {
    IndexAttributesByName();
    if (_attributeTable) {
        const auto found = _attributeTable->find(name);
        return found == _attributeTable->end() ? nullptr : found->second;
    }
    const std::uint32_t hash = NameHash(name);
    // Equal hashes do not prove equal names, so strcmp has the last word.
    for (const NamedAttribute& entry : _attributesByName)
        if (entry.nameHash == hash && std::strcmp(pugi::xml_attribute(entry.attribute).name(), name) == 0)
            return entry.attribute;
    return nullptr;
}

// A missing attribute reads as an empty string, since pugixml gives one for a null attribute;
// HasAttribute tells the two apart. The temporary Utf8Name lives until the full expression ends,
// so its pointer holds during the look-up.
QString XmlNode::GetAttribute(const QString& name) const {
    return FromUtf8(pugi::xml_attribute(FindAttribute(Utf8Name(name).Data())).value());
}

bool XmlNode::HasAttribute(const QString& name) const {
    return FindAttribute(Utf8Name(name).Data()) != nullptr;
}

int XmlNode::AttributeCount() const {
    if (IsCurrent(_attributeCursor.changes) && _attributeCursor.count >= 0)
        return _attributeCursor.count;
    int count = 0;
    for ([[maybe_unused]] pugi::xml_attribute attribute : pugi::xml_node(_node).attributes())
        ++count;
    // As in ChildCount, a position that is still current is kept.
    if (!IsCurrent(_attributeCursor.changes))
        _attributeCursor = {_store->changes, -1, nullptr, count};
    else
        _attributeCursor.count = count;
    return count;
}

// Uses its cursor as Child does, but attributes need no holder skipped. The store keeps ownership
// of the result.
pugi::xml_attribute_struct* XmlNode::AttributeStructAt(int index) const {
    pugi::xml_attribute attribute;
    int i = 0;
    if (IsCurrent(_attributeCursor.changes) && _attributeCursor.item && _attributeCursor.index <= index) {
        attribute = pugi::xml_attribute(_attributeCursor.item);
        i = _attributeCursor.index;
    } else {
        attribute = pugi::xml_node(_node).first_attribute();
    }
    for (; attribute && i < index; ++i)
        attribute = attribute.next_attribute();
    if (index < 0 || !attribute)
        throw OutOfBoundsException(QStringLiteral("No attribute at index %1").arg(index));
    // A count taken before the last change is not carried over; -1 has AttributeCount count again.
    const int count = IsCurrent(_attributeCursor.changes) ? _attributeCursor.count : -1;
    _attributeCursor = {_store->changes, index, attribute.internal_object(), count};
    return attribute.internal_object();
}

XmlAttribute XmlNode::AttributeAt(int index) const {
    const pugi::xml_attribute attribute(AttributeStructAt(index));
    return {FromUtf8(attribute.name()), FromUtf8(attribute.value())};
}

// The name is checked first, so a bad one raises before anything is touched. The attribute keeps
// its place and value.
void XmlNode::RenameAttributeAt(int index, const QString& name) {
    CheckXmlName(name);
    pugi::xml_attribute(AttributeStructAt(index)).set_name(name.toUtf8().constData());
    ++_store->changes;
    // The attributes are found by name, in this handle's index too.
    _store->tableNameChanges[_node] = ++_store->attributeNameChanges;
}

// Only a document gets an XML declaration, written afresh because parsing does not keep one.
// Skipping the holder keeps unplaced nodes out of the text.
QString XmlNode::ToString() const {
    const pugi::xml_node node(_node);
    if (Type() != XmlNodeType::Document)
        return SerializeXmlNode(node);
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    for (pugi::xml_node child : node.children())
        if (!_store->IsHolder(child))
            text += SerializeXmlNode(child);
    return text;
}

} // namespace framework
