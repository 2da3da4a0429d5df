// Tessel XML: one "outline" element per tessel, its children nested inside it.
#include "model/qnNode.h"

#include "framework/Exceptions.h"
#include "framework/Numbers.h"
#include "framework/Text.h"
#include "framework/Thread.h"
#include "framework/XmlDocument.h"
#include "model/qnMapHost.h"
#include "model/qnReadLayout.h"
#include "services/alerts/HwSystem.h"

#include <algorithm>

using framework::XmlNodePtr;

namespace {

QString BoolText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// The number at the start of the attribute's text, 0 when it has none or is absent.
std::int32_t IntAttribute(const framework::XmlNode& element, const QString& name) {
    return framework::ToInt32(framework::Val(element.GetAttribute(name)));
}

// The number as IntAttribute reads it, clamped to low..high with a log line.
std::int32_t BoundedAttribute(const framework::XmlNode& element, const QString& name, std::int32_t low,
                              std::int32_t high) {
    const std::int32_t value = IntAttribute(element, name);
    if (value >= low && value <= high)
        return value;
    HwSystem::HwLog(QStringLiteral("qnNode.XmlAdd: clamped out of range"), name, value);
    return std::clamp(value, low, high);
}

// The place read from the element's attribute name, clamped so that it puts its tessel, under a
// parent at parentAt, at most kMaxReadCoordinate from the scene's origin.
std::int32_t PlaceAttribute(const framework::XmlNode& element, const QString& name, std::int64_t parentAt) {
    constexpr std::int64_t bound = qnNode::kMaxReadCoordinate;
    const auto low = std::int32_t(std::clamp<std::int64_t>(-bound - parentAt, INT32_MIN, INT32_MAX));
    const auto high = std::int32_t(std::clamp<std::int64_t>(bound - parentAt, INT32_MIN, INT32_MAX));
    return BoundedAttribute(element, name, low, high);
}

// The place along one axis that puts a tessel, under a parent at parentAt, at most
// kMaxReadCoordinate from the scene's origin.
std::int32_t WithinReadBound(std::int32_t place, std::int64_t parentAt) {
    constexpr std::int64_t bound = qnNode::kMaxReadCoordinate;
    return std::int32_t(std::clamp<std::int64_t>(parentAt + place, -bound, bound) - parentAt);
}

// Keeps t's children and everything below them within the bound, t standing at (x, y).
void KeepChildrenWithinReadBound(qnNode& t, std::int64_t x, std::int64_t y) {
    for (const qnNodePtr& child : t.Children()) {
        child->x = WithinReadBound(child->x, x);
        child->y = WithinReadBound(child->y, y);
        KeepChildrenWithinReadBound(*child, x + child->x, y + child->y);
    }
}

// A new document whose root element is "untitled", as a parent for a tessel written alone.
XmlNodePtr NewUntitledRoot() {
    const framework::XmlDocumentPtr document = framework::XmlDocument::Create();
    return document->AppendChild(document->CreateElement(QStringLiteral("untitled")));
}

} // namespace

XmlNodePtr qnNode::XmlGet(const XmlNodePtr& parentElement) {
    if (IsRoot())
        return nullptr;
    const XmlNodePtr owner = parentElement ? parentElement : NewUntitledRoot();
    const XmlNodePtr e = owner->AppendChild(owner->OwnerDocument()->CreateElement(QStringLiteral("outline")));
    e->SetAttribute(QStringLiteral("text"), text);
    e->SetAttribute(QStringLiteral("note"), note);
    XmlGetStyle(e, false);
    Elements->XmlSave(*e, QStringLiteral("Data"));
    e->SetAttribute(QStringLiteral("x"), QString::number(x));
    e->SetAttribute(QStringLiteral("y"), QString::number(y));
    e->SetAttribute(QStringLiteral("boxWd"), QString::number(boxWd));
    e->SetAttribute(QStringLiteral("boxHt"), QString::number(boxHt));
    e->SetAttribute(QStringLiteral("isHideChildren"), BoolText(isHideChildren));
    e->SetAttribute(QStringLiteral("lastLevel"), QString::number(lastLevel));
    for (const auto& child : _ndChildren) {
        child->XmlGet(e);
        framework::LoopYield();
    }
    return e;
}

void qnNode::KeepReadPlacesWithinBound() {
    const std::array<std::int64_t, 2> at = ScenePlace();
    KeepChildrenWithinReadBound(*this, at[0], at[1]);
}

bool qnNode::IsStoredWithoutPlace(const framework::XmlNode& element) {
    return !element.HasAttribute(QStringLiteral("x")) && !element.HasAttribute(QStringLiteral("y"));
}

qnNodePtr qnNode::XmlAdd(const XmlNodePtr& element, std::int32_t mode) {
    return XmlAddAtDepth(element, mode, 0, ScenePlace());
}

std::array<std::int64_t, 2> qnNode::ScenePlace() const {
    std::array<std::int64_t, 2> at{0, 0};
    for (const qnNode* t = this; t; t = t->_ndParent) {
        at[0] += t->x;
        at[1] += t->y;
    }
    return at;
}

qnNodePtr qnNode::XmlAddAtDepth(const XmlNodePtr& element, std::int32_t mode, int depth,
                                std::array<std::int64_t, 2> parentAt, HwRect* extent) {
    if (!element)
        throw framework::NilObjectException(QStringLiteral("qnNode.XmlAdd: no element"));
    if (!_host)
        throw framework::NilObjectException(QStringLiteral("qnNode.XmlAdd: the tessel is not on a canvas"));
    if (depth >= kMaxReadDepth)
        throw framework::XmlException(
            QStringLiteral("The tessels are nested more than %1 levels deep.").arg(kMaxReadDepth),
            framework::UserReason{
                QStringLiteral("テッセルの入れ子が %1 段より深くなっています。").arg(kMaxReadDepth)});

    const qnNodePtr t = qnNode::New();
    t->text = element->GetAttribute(QStringLiteral("text"));
    const QString foreignNote = element->GetAttribute(QStringLiteral("_note"));
    t->note = foreignNote.isEmpty() ? element->GetAttribute(QStringLiteral("note")) : foreignNote;
    t->Elements->XmlLoad(*element, QStringLiteral("Data"));
    if (mode <= 1) {
        t->XmlApplyStyle(element);
        const QString level = element->GetAttribute(QStringLiteral("lastLevel"));
        t->lastLevel = level.isEmpty() ? -2 : framework::ToInt32(framework::Val(level));
    }
    // The place as stored; a tessel without one stands, until it is laid out, on its parent.
    const std::int32_t storedX = mode <= 0 ? PlaceAttribute(*element, QStringLiteral("x"), parentAt[0]) : 0;
    const std::int32_t storedY = mode <= 0 ? PlaceAttribute(*element, QStringLiteral("y"), parentAt[1]) : 0;
    if (mode <= 0) {
        t->x = storedX;
        t->y = storedY;
        t->boxWd = BoundedAttribute(*element, QStringLiteral("boxWd"), 0, kMaxReadBoxSize);
        t->boxHt = BoundedAttribute(*element, QStringLiteral("boxHt"), 0, kMaxReadBoxSize);
        t->isHideChildren =
            framework::TextEquals(element->GetAttribute(QStringLiteral("isHideChildren")), u"True");
    }
    const std::int32_t childMode = mode == -1 ? 1 : mode;
    _host->DoProgress(QStringLiteral("Next"), {}, {});
    // Children laid out anew are moved apart once this tessel's subtree is read (below), not
    // pushed while it grows: each push of a growing subtree would move its neighbours again.
    // This tessel itself, laid out anew, is moved by its own parent's sweep the same way. So is a
    // tessel of the own format stored without a place, as a script or a converter writes it:
    // kept at (0, 0), it would lie on its parent and its siblings. A place read stays as it was
    // stored, 0, 0 too: placed anew there, the tessel would move its siblings as well, and each
    // save and open would move them again.
    const bool childrenLaidOut = childMode >= 1;
    const bool laidOut = mode <= 0 && IsStoredWithoutPlace(*element);
    _NodeAdd(t, nullptr, mode <= 0 && !laidOut ? NewPlace::kKept : NewPlace::kLaidOutLater);
    std::vector<qnReadChild> laidOutChildren;
    // The children read with their places, which a sibling placed after them may have moved.
    std::vector<std::pair<qnNode*, std::array<std::int32_t, 2>>> keptChildren;
    for (XmlNodePtr child = element->FirstChild(); child; child = child->NextSibling()) {
        if (child->Type() != framework::XmlNodeType::Element)
            continue;
        HwRect childExtent;
        const qnNodePtr c = t->XmlAddAtDepth(child, childMode, depth + 1,
                                             {parentAt[0] + storedX, parentAt[1] + storedY}, &childExtent);
        if (childrenLaidOut || (childMode <= 0 && IsStoredWithoutPlace(*child)))
            laidOutChildren.push_back({c.get(), childExtent});
        else
            keptChildren.push_back({c.get(), {c->x, c->y}});
        framework::LoopYield();
    }
    if (mode <= 0 && !laidOut) {
        t->x = storedX;
        t->y = storedY;
    }
    if (!laidOutChildren.empty()) {
        // A child laid out beside few siblings centres them on their parent as it is placed;
        // those read with a place go back to it.
        for (const auto& [c, place] : keptChildren) {
            c->x = place[0];
            c->y = place[1];
        }
        const HwRect laid =
            qnLayOutReadChildren(*t, laidOutChildren, _host->HostSpaceX(), _host->HostSpaceY());
        if (extent)
            *extent = laid;
    } else if (extent && (mode >= 1 || laidOut)) {
        *extent = qnSubtreeExtent(*t);
    }
    return t;
}

XmlNodePtr qnNode::XmlGetStyle(const XmlNodePtr& element, bool stopAfterBoxSize) {
    XmlNodePtr e = element;
    if (!e) {
        const framework::XmlDocumentPtr document = framework::XmlDocument::Create();
        e = document->AppendChild(document->CreateElement(QStringLiteral("outline")));
    }
    e->SetAttribute(QStringLiteral("boxStyle"), boxStyle);
    e->SetAttribute(QStringLiteral("lineSize"), QString::number(lineSize));
    e->SetAttribute(QStringLiteral("lineColor"), lineColor);
    e->SetAttribute(QStringLiteral("textFont"), textFont);
    e->SetAttribute(QStringLiteral("textSize"), QString::number(textSize));
    e->SetAttribute(QStringLiteral("textColor"), textColor);
    e->SetAttribute(QStringLiteral("boxWd"), QString::number(boxWd));
    e->SetAttribute(QStringLiteral("boxHt"), QString::number(boxHt));
    if (!stopAfterBoxSize) {
        e->SetAttribute(QStringLiteral("numberType"), numberType);
        Elements->XmlSave(*e, QStringLiteral("Style"));
    }
    return e;
}

void qnNode::XmlApplyStyle(const XmlNodePtr& element) {
    const framework::XmlNode& e = *element;
    MarkChanged();
    boxStyle = e.GetAttribute(QStringLiteral("boxStyle"));
    lineSize = BoundedAttribute(e, QStringLiteral("lineSize"), -1, kMaxReadLineSize);
    lineColor = e.GetAttribute(QStringLiteral("lineColor"));
    textSize = BoundedAttribute(e, QStringLiteral("textSize"), 0, kMaxReadTextSize);
    textFont = e.GetAttribute(QStringLiteral("textFont"));
    textColor = e.GetAttribute(QStringLiteral("textColor"));
    boxWd = BoundedAttribute(e, QStringLiteral("boxWd"), 0, kMaxReadBoxSize);
    boxHt = BoundedAttribute(e, QStringLiteral("boxHt"), 0, kMaxReadBoxSize);
    if (e.HasAttribute(QStringLiteral("numberType"))) {
        numberType = e.GetAttribute(QStringLiteral("numberType"));
        Elements->XmlLoad(*element, QStringLiteral("Style"));
    }
}
