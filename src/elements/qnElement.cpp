/*
 * Gives the elements their default behaviour: one text value that is saved, loaded, set and read,
 * and empty steps for layout, drawing, menus and events. Derived elements override just what they
 * need and must set name, since it is the attribute under which the value is stored.
 */
#include "elements/qnElement.h"

#include "framework/Text.h"
#include "framework/XmlNode.h"
#include "model/qnNode.h"
#include "services/diagnostics/HwTrace.h"

qnElement::~qnElement() = default;

bool qnElement::IsValueProperty(const QString& prop) {
    return prop.isEmpty() || framework::TextEquals(prop, u"value");
}

void qnElement::Draw(double) {}

void qnElement::NodeConnect(qnNode* tessel) {
    n = tessel;
}

void qnElement::NodeDisconnect() {
    n = nullptr;
}

void qnElement::Update3(bool&, bool&, bool&, const qnLayout&, const qnLayout&) {}

void qnElement::Update1(bool, bool&, bool&, bool&, qnLayout&, qnLayout&) {}

void qnElement::AddMenuItems(framework::MenuItem&, const qnNodeList&) {}

void qnElement::XmlSave(framework::XmlNode& el) {
    // An empty value is written too.
    el.SetAttribute(name, value);
}

void qnElement::XmlLoad(const framework::XmlNode& el) {
    // Assigned without a test, so a value held before the read does not survive it.
    value = el.GetAttribute(name);
}

void qnElement::SetaProp(const QString& prop, const QString& newValue) {
    // Any other property leaves the value untouched.
    if (IsValueProperty(prop)) {
        value = newValue;
        return;
    }
    // The misspelling is the program's own trace text.
    HwTrace::HwTrace(prop + QStringLiteral(" not hundled in qnElement.SetaProp!"));
}

QString qnElement::GetaProp(const QString& prop) {
    if (IsValueProperty(prop))
        return value;
    HwTrace::HwTrace(prop + QStringLiteral(" not hundled in qnElement.GetaProp"));
    return {};
}

bool qnElement::DoMouseEvent(HwSprite*, const QString&, int, int) {
    // False lets the element group offer the event to the next element.
    return false;
}

void qnElement::ToString(QString&, QString&, QString&, QString&) {}

bool qnElement::DoMenu(framework::MenuItem&, bool) {
    return false;
}

void qnElement::Update2(bool, bool&, bool&, bool&, qnLayout&, qnLayout&) {}

void qnElement::DeclareReferences(framework::ReferenceVisitor& visitor) const {
    visitor.Field(QStringLiteral("n"), n);
}
