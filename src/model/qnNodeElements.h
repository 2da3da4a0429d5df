#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class HwSprite;
class qnNode;
class qnElement;
namespace framework {
class MenuItem;
class Object;
class XmlNode;
} // namespace framework

// One layout array of a tessel: eight widths or eight heights, indexes as the element
// protocol gives them (0 left/top margin, 1 picture row, 2 to 4 the text row's columns,
// 5 note row, 6 right/bottom margin, 7 text margin).
using qnLayout = std::array<std::int32_t, 8>;

// The selection handed to the element menus, first selected first.
using qnNodeList = std::vector<std::shared_ptr<qnNode>>;

// The elements of one tessel as the tessel sees them: every call is a fan-out over the
// elements. The element group implements it and installs the factory that makes one for each
// new tessel; an element kind that nothing was set in costs the tessel nothing.
class qnNodeElements {
public:
    virtual ~qnNodeElements() = default;

    // Makes the elements of a new tessel; set by the element group.
    static std::function<std::shared_ptr<qnNodeElements>()>& Factory();

    virtual const framework::Object* AsObject() const = 0;
    // Draws the flagged elements, or every element when scale is not 0, and clears their flags.
    virtual void Draw(double scale) = 0;
    virtual void NodeConnect(qnNode* tessel) = 0;
    virtual void NodeDisconnect() = 0;
    virtual void Update3(bool& textChanged, bool& layoutChanged, bool& lineChanged, const qnLayout& widths,
                         const qnLayout& heights) = 0;
    virtual void Update1(bool force, bool& textChanged, bool& layoutChanged, bool& lineChanged,
                         qnLayout& widths, qnLayout& heights) = 0;
    virtual void Update2(bool force, bool& textChanged, bool& layoutChanged, bool& lineChanged,
                         qnLayout& widths, qnLayout& heights) = 0;
    // Once the update knows the tessel's line colour, before Update3: the elements that tint
    // themselves with it or choose the colour of the tessel's text do so.
    virtual void UpdateColours() = 0;
    virtual void AddMenuItems(framework::MenuItem& menu, const qnNodeList& tessels) = 0;
    // The first element that takes the item ends the offer.
    virtual bool DoMenu(framework::MenuItem& item) = 0;
    // The first element that takes the event ends the offer.
    virtual bool DoMouseEvent(HwSprite* sprite, const QString& eventName, int x, int y) = 0;
    virtual void ToString(QString& prefixText, QString& titleText, QString& suffixText,
                          QString& noteText) = 0;
    // To the elements of that type ("Style" or "Data"), or to all with "".
    virtual void XmlSave(framework::XmlNode& el, const QString& typeFilter) = 0;
    virtual void XmlLoad(const framework::XmlNode& el, const QString& typeFilter) = 0;
    // A property path is an element name, optionally followed by "." and a property name.
    // An unknown element reads as "" and ignores writes.
    virtual QString GetaProp(const QString& path) = 0;
    virtual void SetaProp(const QString& path, const QString& newValue) = 0;
    // The element of that name, made now if it was not yet, or null for an unknown name.
    virtual std::shared_ptr<qnElement> Element(const QString& elementName) = 0;
};

using qnNodeElementsPtr = std::shared_ptr<qnNodeElements>;
