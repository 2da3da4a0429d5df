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
#include <algorithm>

namespace {

const QString kSizeType = QStringLiteral("sizeType");

// A new kind needs a case here as well as in the enum: StandIn dereferences the result, so a null
// for a real kind would break KindOf for all names searched past it.
qnElementPtr NewElement(int kind) {
    switch (kind) {
    case qnElementGroup::kImage:
        return std::make_shared<qnElemImage>();
    case qnElementGroup::kCheck:
        return std::make_shared<qnElemCheck>();
    case qnElementGroup::kLink:
        return std::make_shared<qnElemLink>();
    case qnElementGroup::kLabel:
        return std::make_shared<qnElemLabel>();
    case qnElementGroup::kNumber:
        return std::make_shared<qnElemNumber>();
    case qnElementGroup::kStatus:
        return std::make_shared<qnElemStatus>();
    case qnElementGroup::kVisible:
        return std::make_shared<qnElemVisible>();
    case qnElementGroup::kNote:
        return std::make_shared<qnElemNote>();
    default:
        return nullptr;
    }
}

// The elements that kinds not made read as: never connected, never changed.
qnElement& StandIn(int kind) {
    // Built once, on first use, and then shared by all groups. A write through one of these would
    // change what every tessel without that kind reads.
    static const std::array<qnElementPtr, qnElementGroup::kKindCount> standIns = [] {
        std::array<qnElementPtr, qnElementGroup::kKindCount> made;
        for (int k = 0; k < qnElementGroup::kKindCount; ++k)
            made[std::size_t(k)] = NewElement(k);
        return made;
    }();
    return *standIns[std::size_t(kind)];
}

// The picture kind read without a size rule.
qnElement& BlankSizePictureStandIn() {
    static const qnElementPtr standIn = [] {
        auto picture = std::make_shared<qnElemImage>();
        picture->sizeType.clear();
        return picture;
    }();
    return *standIn;
}

} // namespace

void qnElementGroup::InstallFactory() {
    qnNodeElements::Factory() = [] { return qnNodeElementsPtr(std::make_shared<qnElementGroup>()); };
}

qnElementGroup::~qnElementGroup() = default;

int qnElementGroup::KindOf(const QString& elementName) {
    for (int kind = 0; kind < kKindCount; ++kind) {
        // The names come from the elements themselves, so there is no separate table to maintain:
        // isHidden gives kVisible, and an unknown name gives kKindCount, which is no valid index
        // into _made.
        if (framework::TextEquals(StandIn(kind).name, elementName))
            return kind;
    }
    return kKindCount;
}

qnElement& qnElementGroup::Reader(int kind) {
    if (const auto& element = _made[std::size_t(kind)])
        return *element;
    // The flag matters only while the slot is empty; a made picture element carries its own size
    // rule.
    if (kind == kImage && _blankPictureSize)
        return BlankSizePictureStandIn();
    return StandIn(kind);
}

qnElement& qnElementGroup::Made(int kind) {
    // A reference to the slot, so the assignment below stores the new element in the group.
    qnElementPtr& element = _made[std::size_t(kind)];
    if (element)
        return *element;
    element = NewElement(kind);
    // Carries the blank rule over, so that making the element does not change what the picture
    // kind reads as.
    if (kind == kImage && _blankPictureSize)
        element->SetaProp(kSizeType, QString());
    if (_tessel)
        element->NodeConnect(_tessel);
    return *element;
}

qnElementPtr qnElementGroup::Element(const QString& elementName) {
    const int kind = KindOf(elementName);
    if (kind == kKindCount)
        return nullptr;
    Made(kind);
    return _made[std::size_t(kind)];
}

void qnElementGroup::PutElement(const qnElementPtr& element) {
    const int kind = KindOf(element->name);
    // Replaces whatever was in the slot without connecting the new element or disconnecting the
    // old one. An element with an unknown name is ignored.
    if (kind < kKindCount)
        _made[std::size_t(kind)] = element;
}

int qnElementGroup::MadeCount() const {
    return int(
        std::count_if(_made.begin(), _made.end(), [](const auto& element) { return element != nullptr; }));
}

void qnElementGroup::Draw(double scale) {
    for (const qnElementPtr& element : _made) {
        // Scale 0 passes over elements that are not flagged; any other scale draws all the made
        // ones.
        if (!element || (!element->isNeedToDraw && scale == 0))
            continue;
        element->Draw(scale);
        element->isNeedToDraw = false;
    }
}

void qnElementGroup::NodeConnect(qnNode* tessel) {
    // Remembered so that elements made later can be connected as well.
    _tessel = tessel;
    for (const qnElementPtr& element : _made) {
        if (element)
            element->NodeConnect(tessel);
    }
}

void qnElementGroup::NodeDisconnect() {
    _tessel = nullptr;
    for (const qnElementPtr& element : _made) {
        if (element)
            element->NodeDisconnect();
    }
}

void qnElementGroup::Update3(bool& textChanged, bool& layoutChanged, bool& lineChanged,
                             const qnLayout& widths, const qnLayout& heights) {
    for (const qnElementPtr& element : _made) {
        if (element)
            element->Update3(textChanged, layoutChanged, lineChanged, widths, heights);
    }
}

void qnElementGroup::Update1(bool force, bool& textChanged, bool& layoutChanged, bool& lineChanged,
                             qnLayout& widths, qnLayout& heights) {
    // Two kinds follow the tessel rather than their own value: the note shows the tessel's note
    // and the hide-children button takes up the tessel's flag.
    if (_tessel && !_tessel->note.isEmpty())
        Made(kNote);
    if (_tessel && _tessel->isHideChildren)
        Made(kVisible);
    // The same flags and sums run through all the elements, so order matters: a layoutChanged
    // raised by an earlier kind makes the number element measure its text again.
    for (const qnElementPtr& element : _made) {
        if (element)
            element->Update1(force, textChanged, layoutChanged, lineChanged, widths, heights);
    }
}

void qnElementGroup::Update2(bool force, bool& textChanged, bool& layoutChanged, bool& lineChanged,
                             qnLayout& widths, qnLayout& heights) {
    for (const qnElementPtr& element : _made) {
        if (element)
            element->Update2(force, textChanged, layoutChanged, lineChanged, widths, heights);
    }
}

void qnElementGroup::UpdateColours() {
    for (const qnElementPtr& element : _made) {
        if (element)
            element->UpdateColours();
    }
}

void qnElementGroup::AddMenuItems(framework::MenuItem& menu, const qnNodeList& tessels) {
    // The menu blocks read only the values, which a stand-in answers as a new element would.
    for (int kind = 0; kind < kKindCount; ++kind)
        Reader(kind).AddMenuItems(menu, tessels);
}

bool qnElementGroup::DoMenu(framework::MenuItem& item) {
    // A chosen item may act on the tessel (a link appended, a subtree shown): each kind needs
    // an element of its own here. Only the first selected tessel gets them.
    for (int kind = 0; kind < kKindCount; ++kind) {
        // Making stops at the element that takes the item: one taken by the number kind leaves the
        // five kinds up to it made and the later ones as they were.
        if (Made(kind).DoMenu(item, false))
            return true;
    }
    return false;
}

bool qnElementGroup::DoMouseEvent(HwSprite* sprite, const QString& eventName, int x, int y) {
    // An element not made has no sprite that an event could be on.
    for (const qnElementPtr& element : _made) {
        if (element && element->DoMouseEvent(sprite, eventName, x, y)) {
            MarkTesselChanged();
            return true;
        }
    }
    return false;
}

void qnElementGroup::MarkTesselChanged() {
    // The tessel's next update reads the elements' values again.
    if (_tessel)
        _tessel->MarkChanged();
}

void qnElementGroup::ToString(QString& prefixText, QString& titleText, QString& suffixText,
                              QString& noteText) {
    // Each element edits the texts left by the ones before it, so the number goes in front of a
    // prefix that an earlier kind has written.
    for (int kind = 0; kind < kKindCount; ++kind)
        Reader(kind).ToString(prefixText, titleText, suffixText, noteText);
}

bool qnElementGroup::PassesFilter(const qnElement& element, const QString& typeFilter) {
    return typeFilter.isEmpty() || framework::TextEquals(element.type, typeFilter);
}

void qnElementGroup::XmlSave(framework::XmlNode& el, const QString& typeFilter) {
    for (int kind = 0; kind < kKindCount; ++kind) {
        qnElement& element = Reader(kind);
        if (PassesFilter(element, typeFilter))
            element.XmlSave(el);
    }
}

void qnElementGroup::XmlLoad(const framework::XmlNode& el, const QString& typeFilter) {
    for (int kind = 0; kind < kKindCount; ++kind) {
        if (!PassesFilter(Reader(kind), typeFilter))
            continue;
        // An element already made reads in place and stays in its slot, even if the read leaves it
        // empty.
        if (const auto& element = _made[std::size_t(kind)]) {
            element->XmlLoad(el);
            continue;
        }
        // Read into a new element, which is kept only when the file set something in it.
        const qnElementPtr element = NewElement(kind);
        if (_tessel)
            element->NodeConnect(_tessel);
        element->XmlLoad(el);
        if (!element->IsUnset()) {
            _made[std::size_t(kind)] = element;
            continue;
        }
        if (kind == kImage)
            _blankPictureSize = element->GetaProp(kSizeType).isEmpty();
        // The dropped element was connected only for the read and has to let go of the tessel.
        if (_tessel)
            element->NodeDisconnect();
    }
    MarkTesselChanged();
}

namespace {

// Splits "name.property..." into the element name and the property ("" without a dot).
std::pair<QString, QString> SplitPath(const QString& path) {
    // The added dot guarantees a second part: number gives number and an empty property,
    // status.value gives status and value. Anything after a second dot is ignored.
    const QStringList parts = (path + QLatin1Char('.')).split(QLatin1Char('.'));
    return {parts.value(0), parts.value(1)};
}

} // namespace

QString qnElementGroup::GetaProp(const QString& path) {
    const auto [elementName, property] = SplitPath(path);
    const int kind = KindOf(elementName);
    // Reading goes through Reader, so asking for a property makes no element.
    return kind < kKindCount ? Reader(kind).GetaProp(property) : QString();
}

void qnElementGroup::SetaProp(const QString& path, const QString& newValue) {
    const auto [elementName, property] = SplitPath(path);
    const int kind = KindOf(elementName);
    if (kind < kKindCount)
        Made(kind).SetaProp(property, newValue);
    MarkTesselChanged();
}

void qnElementGroup::DeclareReferences(framework::ReferenceVisitor& visitor) const {
    std::vector<const framework::Object*> items;
    for (const qnElementPtr& element : _made)
        items.push_back(element.get());
    visitor.ArrayItems(QStringLiteral("_made"), items);
}
