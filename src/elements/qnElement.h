#pragma once

#include "elements/Forward.h"
#include "framework/Object.h"

#include <QString>

// The base of the small add-ons of a tessel (picture, check box, label colour, ...). An
// element keeps its whole state in one text, value; the empty text means it is absent.
// Every operation is virtual; the base does what an element without that feature does.
class qnElement : public framework::Object {
public:
    qnElement() = default;
    ~qnElement() override;

    QString ClassName() const override { return QStringLiteral("qnElement"); }
    void DeclareReferences(framework::ReferenceVisitor& visitor) const override;

    // Places the sprite (scale 0) or prepares its print picture (any other scale).
    virtual void Draw(double scale);
    virtual void NodeConnect(qnNode* tessel);
    virtual void NodeDisconnect();
    // Second layout step, with the tessel's stored layout.
    virtual void Update3(bool& textChanged, bool& layoutChanged, bool& lineChanged, const qnLayout& widths,
                         const qnLayout& heights);
    // First layout step: follows the value and claims space in widths and heights.
    virtual void Update1(bool force, bool& textChanged, bool& layoutChanged, bool& lineChanged,
                         qnLayout& widths, qnLayout& heights);
    // Appends the element's block to the settings menu of the selection.
    virtual void AddMenuItems(framework::MenuItem& menu, const qnNodeList& tessels);
    // Writes and reads the attribute named after the element.
    virtual void XmlSave(framework::XmlNode& el);
    virtual void XmlLoad(const framework::XmlNode& el);
    // The property "" or "value" is the value; any other name is traced and ignored.
    virtual void SetaProp(const QString& prop, const QString& newValue);
    virtual QString GetaProp(const QString& prop);
    // True when the sprite is the element's own and the event was handled.
    virtual bool DoMouseEvent(HwSprite* sprite, const QString& eventName, int x, int y);
    // The element's share of the tessel's line in the plain-text outline.
    virtual void ToString(QString& prefixText, QString& titleText, QString& suffixText, QString& noteText);
    // True when the chosen item's tag is the element's own and it was carried out.
    virtual bool DoMenu(framework::MenuItem& item, bool thisNodeOnly);
    // Once the tessel's line colour of the update is known, before Update3: tints that follow it
    // and a choice of the tessel's text colour.
    virtual void UpdateColours() {}
    // Takes the arguments of Update1; no element uses it.
    virtual void Update2(bool force, bool& textChanged, bool& layoutChanged, bool& lineChanged,
                         qnLayout& widths, qnLayout& heights);

    // Whether the element holds nothing that a new element of its kind does not, once read:
    // its tessel then needs none made.
    virtual bool IsUnset() const { return value.isEmpty(); }

    // Must place or redraw its sprite at the next Draw; the element group clears it.
    bool isNeedToDraw = false;
    // The owning tessel while it is on a canvas; not owned.
    qnNode* n = nullptr;
    QString value;
    QString name;
    // "Style" or "Data": whether the element travels with the tessel's style or its data.
    QString type;

protected:
    // Whether prop names the element's value ("" or "value").
    static bool IsValueProperty(const QString& prop);
};

using qnElementPtr = std::shared_ptr<qnElement>;
