#pragma once

#include "elements/Forward.h"
#include "elements/qnElement.h"
#include "foundation/keyarray/HwKeyArrayAsObject.h"
#include "model/qnNodeElements.h"

#include <QString>

// The elements of one tessel: one instance of each kind, keyed by element name, in a fixed
// registry order. Every operation is a fan-out over the elements in that order.
class qnElementGroup : public HwKeyArrayAsObject, public qnNodeElements {
public:
    qnElementGroup() = default;
    ~qnElementGroup() override;

    QString ClassName() const override { return QStringLiteral("qnElementGroup"); }

    // Makes every new tessel's elements from here on; called once at the program's start.
    static void InstallFactory();

    // Makes the eight elements in registry order.
    void Constructor();

    const framework::Object* AsObject() const override { return this; }

    // Draws the flagged elements, or every element when scale is not 0, and clears their flags.
    void Draw(double scale) override;
    void NodeConnect(qnNode* tessel) override;
    void NodeDisconnect() override;
    void Update3(bool& textChanged, bool& layoutChanged, bool& lineChanged, const qnLayout& widths,
                 const qnLayout& heights) override;
    void Update1(bool force, bool& textChanged, bool& layoutChanged, bool& lineChanged, qnLayout& widths,
                 qnLayout& heights) override;
    void Update2(bool force, bool& textChanged, bool& layoutChanged, bool& lineChanged, qnLayout& widths,
                 qnLayout& heights) override;
    void AddMenuItems(framework::MenuItem& menu, const qnNodeList& tessels) override;
    // The first element that takes the item ends the offer.
    bool DoMenu(framework::MenuItem& item) override;
    // The first element that takes the event ends the offer.
    bool DoMouseEvent(HwSprite* sprite, const QString& eventName, int x, int y) override;
    void ToString(QString& prefixText, QString& titleText, QString& suffixText, QString& noteText) override;
    // To the elements of that type ("Style" or "Data"), or to all with "".
    void XmlSave(framework::XmlNode& el, const QString& typeFilter) override;
    void XmlLoad(const framework::XmlNode& el, const QString& typeFilter) override;

    // A property path is an element name, optionally followed by "." and a property name.
    // An unknown element reads as "" and ignores writes.
    QString GetaProp(const QString& path) override;
    void SetaProp(const QString& path, const QString& newValue) override;

    // The element of that name, or null.
    qnElementPtr Element(const QString& elementName) const override;

private:
    qnElementPtr ElementAt(int index) const;
    void MarkTesselChanged();
    bool PassesFilter(const qnElement& element, const QString& typeFilter) const;
};

using qnElementGroupPtr = std::shared_ptr<qnElementGroup>;
