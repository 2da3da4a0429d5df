#include "elements/qnElementGroup.h"

#include "elements/qnElemCheck.h"
#include "elements/qnElemImage.h"
#include "elements/qnElemLabel.h"
#include "elements/qnElemLink.h"
#include "elements/qnElemNote.h"
#include "elements/qnElemNumber.h"
#include "elements/qnElemStatus.h"
#include "elements/qnElemVisible.h"
#include "framework/Text.h"
#include "model/qnNode.h"

#include <QStringList>

void qnElementGroup::InstallFactory() {
    qnNodeElements::Factory() = [] {
        auto group = std::make_shared<qnElementGroup>();
        group->Constructor();
        return qnNodeElementsPtr(group);
    };
}

qnElementGroup::~qnElementGroup() = default;

void qnElementGroup::Constructor() {
    // The registry: this order decides the XML attribute order, the layout claims within a
    // column, the outline contributions, the menu blocks and who sees an event first.
    const qnElementPtr kinds[] = {
        std::make_shared<qnElemImage>(),   std::make_shared<qnElemCheck>(),  std::make_shared<qnElemLink>(),
        std::make_shared<qnElemLabel>(),   std::make_shared<qnElemNumber>(), std::make_shared<qnElemStatus>(),
        std::make_shared<qnElemVisible>(), std::make_shared<qnElemNote>(),
    };
    // Each kind has its own name: appended without a search.
    Reserve(int(std::size(kinds)));
    for (const auto& element : kinds)
        Insert(Count(), element->name, element);
}

qnElementPtr qnElementGroup::ElementAt(int index) const {
    // Every entry is an element by construction.
    return std::static_pointer_cast<qnElement>(ValueAt(index));
}

qnElementPtr qnElementGroup::Element(const QString& elementName) const {
    return std::dynamic_pointer_cast<qnElement>(Value(elementName));
}

void qnElementGroup::Draw(double scale) {
    // Called on every update: the entries are read in place, each an element by construction.
    for (const framework::ObjectPtr& entry : Values()) {
        auto& element = static_cast<qnElement&>(*entry);
        if (!element.isNeedToDraw && scale == 0)
            continue;
        element.Draw(scale);
        element.isNeedToDraw = false;
    }
}

void qnElementGroup::NodeConnect(qnNode* tessel) {
    for (int i = 0; i < Count(); ++i)
        ElementAt(i)->NodeConnect(tessel);
}

void qnElementGroup::NodeDisconnect() {
    for (int i = 0; i < Count(); ++i)
        ElementAt(i)->NodeDisconnect();
}

void qnElementGroup::Update3(bool& textChanged, bool& layoutChanged, bool& lineChanged,
                             const qnLayout& widths, const qnLayout& heights) {
    for (const framework::ObjectPtr& element : Values())
        static_cast<qnElement&>(*element).Update3(textChanged, layoutChanged, lineChanged, widths, heights);
}

void qnElementGroup::Update1(bool force, bool& textChanged, bool& layoutChanged, bool& lineChanged,
                             qnLayout& widths, qnLayout& heights) {
    for (const framework::ObjectPtr& element : Values())
        static_cast<qnElement&>(*element).Update1(force, textChanged, layoutChanged, lineChanged, widths,
                                                  heights);
}

void qnElementGroup::Update2(bool force, bool& textChanged, bool& layoutChanged, bool& lineChanged,
                             qnLayout& widths, qnLayout& heights) {
    for (const framework::ObjectPtr& element : Values())
        static_cast<qnElement&>(*element).Update2(force, textChanged, layoutChanged, lineChanged, widths,
                                                  heights);
}

void qnElementGroup::AddMenuItems(framework::MenuItem& menu, const qnNodeList& tessels) {
    for (int i = 0; i < Count(); ++i)
        ElementAt(i)->AddMenuItems(menu, tessels);
}

bool qnElementGroup::DoMenu(framework::MenuItem& item) {
    for (int i = 0; i < Count(); ++i) {
        if (ElementAt(i)->DoMenu(item, false))
            return true;
    }
    return false;
}

bool qnElementGroup::DoMouseEvent(HwSprite* sprite, const QString& eventName, int x, int y) {
    for (int i = 0; i < Count(); ++i) {
        if (ElementAt(i)->DoMouseEvent(sprite, eventName, x, y)) {
            MarkTesselChanged();
            return true;
        }
    }
    return false;
}

void qnElementGroup::MarkTesselChanged() {
    // The tessel's next update reads the elements' values again.
    if (Count() > 0) {
        if (qnNode* tessel = ElementAt(0)->n)
            tessel->MarkChanged();
    }
}

void qnElementGroup::ToString(QString& prefixText, QString& titleText, QString& suffixText,
                              QString& noteText) {
    for (int i = 0; i < Count(); ++i)
        ElementAt(i)->ToString(prefixText, titleText, suffixText, noteText);
}

bool qnElementGroup::PassesFilter(const qnElement& element, const QString& typeFilter) const {
    return typeFilter.isEmpty() || framework::TextEquals(element.type, typeFilter);
}

void qnElementGroup::XmlSave(framework::XmlNode& el, const QString& typeFilter) {
    for (int i = 0; i < Count(); ++i) {
        const auto element = ElementAt(i);
        if (PassesFilter(*element, typeFilter))
            element->XmlSave(el);
    }
}

void qnElementGroup::XmlLoad(const framework::XmlNode& el, const QString& typeFilter) {
    for (int i = 0; i < Count(); ++i) {
        const auto element = ElementAt(i);
        if (PassesFilter(*element, typeFilter))
            element->XmlLoad(el);
    }
    MarkTesselChanged();
}

namespace {

// Splits "name.property..." into the element name and the property ("" without a dot).
std::pair<QString, QString> SplitPath(const QString& path) {
    const QStringList parts = (path + QLatin1Char('.')).split(QLatin1Char('.'));
    return {parts.value(0), parts.value(1)};
}

} // namespace

QString qnElementGroup::GetaProp(const QString& path) {
    const auto [elementName, property] = SplitPath(path);
    const auto element = Element(elementName);
    return element ? element->GetaProp(property) : QString();
}

void qnElementGroup::SetaProp(const QString& path, const QString& newValue) {
    const auto [elementName, property] = SplitPath(path);
    if (const auto element = Element(elementName))
        element->SetaProp(property, newValue);
    MarkTesselChanged();
}
