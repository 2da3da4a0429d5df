#pragma once

#include "elements/Forward.h"
#include "elements/qnElement.h"
#include "framework/Object.h"
#include "model/qnNodeElements.h"

#include <QString>
#include <array>

// The elements of one tessel: one place for each kind, in a fixed registry order. Every
// operation is a fan-out over the kinds in that order. Most tessels set no element at all, so a
// kind is made only when something is set in it; until then it reads as a new element of its
// kind (a stand-in shared by every tessel) and takes no part in layout, drawing or events,
// where a new element does nothing.
class qnElementGroup : public framework::Object, public qnNodeElements {
public:
    // The kinds in registry order: this order decides the XML attribute order, the layout
    // claims within a column, the outline contributions, the menu blocks and who sees an event
    // first.
    enum Kind : int { kImage, kCheck, kLink, kLabel, kNumber, kStatus, kVisible, kNote, kKindCount };

    qnElementGroup() = default;
    ~qnElementGroup() override;

    QString ClassName() const override { return QStringLiteral("qnElementGroup"); }
    void DeclareReferences(framework::ReferenceVisitor& visitor) const override;

    // Makes every new tessel's elements from here on; called once at the program's start.
    static void InstallFactory();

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
    void UpdateColours() override;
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

    // The element of that name, made now if it was not yet, or null for an unknown name.
    qnElementPtr Element(const QString& elementName) override;
    // Puts element in the place of its kind, the one of its name; tests put their own there.
    void PutElement(const qnElementPtr& element);
    // How many kinds have an element made.
    int MadeCount() const;

private:
    // The kind of that element name (compared without regard to case), or kKindCount.
    static int KindOf(const QString& elementName);
    // The element of the kind, or what it reads as while it is not made: a stand-in that only
    // reads are asked of.
    qnElement& Reader(int kind);
    // The element of the kind, made and connected to the tessel now if it was not yet.
    qnElement& Made(int kind);
    void MarkTesselChanged();
    static bool PassesFilter(const qnElement& element, const QString& typeFilter);

    std::array<qnElementPtr, kKindCount> _made;
    // The tessel while it is connected; not owned.
    qnNode* _tessel = nullptr;
    // The picture kind not made was read without a size rule, which an outline from elsewhere
    // gives: it reads and is written with the blank rule, as such an element would be.
    bool _blankPictureSize = false;
};

using qnElementGroupPtr = std::shared_ptr<qnElementGroup>;
