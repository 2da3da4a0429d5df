#pragma once

#include <QString>
#include <QStringView>
#include <pugixml.hpp>
#include <unordered_map>

namespace framework {

// The pugixml tree behind one XmlDocument's content. Elements that were created but not yet
// appended wait under a hidden holder element, so that moving them into place keeps their
// handles valid (pugixml moves nodes only within one document). Every node handle holds the
// store of its node, so the tree lives as long as any of its nodes is referenced.
struct XmlStore {
    XmlStore();

    pugi::xml_document document;
    pugi::xml_node holder;
    // Counts every change of the tree, so that a node's remembered walk position knows when
    // it is stale.
    unsigned long long changes = 0;
    // Counts the attributes added or renamed on any element, so that a node's index of its
    // attributes by name knows when it is stale; children added leave it as it is.
    unsigned long long attributeNameChanges = 0;
    // That count at the last such change of each element indexed by a table (one of many
    // attributes), and of each element renamed: a table stays valid while only other elements
    // change, as a settings element's does while a nested dictionary is written under it.
    std::unordered_map<const pugi::xml_node_struct*, unsigned long long> tableNameChanges;

    bool IsHolder(const pugi::xml_node& node) const { return node == holder; }
    // The node itself when it is visible, else the next visible sibling.
    pugi::xml_node SkipHolder(pugi::xml_node node) const;
    pugi::xml_node SkipHolderBackwards(pugi::xml_node node) const;
};

// Parses text into store; raises XmlException, leaving store unusable, when it is not well-formed.
void ParseXmlInto(XmlStore& store, const QString& text);

// The XML text of one node, without a declaration.
QString SerializeXmlNode(const pugi::xml_node& node);

// Whether text is an XML 1.0 Name, as element and attribute names must be.
bool IsXmlName(QStringView text);
// Raises XmlException when name is no XML Name.
void CheckXmlName(const QString& name);

} // namespace framework
