// The ChangeProp command: one of the nine plain settings of a tessel set to one value on every
// selected tessel, each tessel's old value kept for the undo.
#include "edit/qnMainCanvasOperator.h"
#include "edit/qnOperatorSupport.h"
#include "framework/Text.h"

#include <array>

using namespace qnOperatorSupport;
using framework::Variant;

namespace {

// A settable field of the tessel: text, or a 32-bit integer.
struct Property {
    const char16_t* name;
    QString qnNode::*text;
    std::int32_t qnNode::*number;
};

const std::array<Property, 9> kProperties{{
    {u"text", &qnNode::text, nullptr},
    {u"note", &qnNode::note, nullptr},
    {u"boxStyle", &qnNode::boxStyle, nullptr},
    {u"lineSize", nullptr, &qnNode::lineSize},
    {u"lineColor", &qnNode::lineColor, nullptr},
    {u"textFont", &qnNode::textFont, nullptr},
    {u"textSize", nullptr, &qnNode::textSize},
    {u"textColor", &qnNode::textColor, nullptr},
    {u"numberType", &qnNode::numberType, nullptr},
}};

// Nil for a name outside the nine.
const Property* FindProperty(const QString& name) {
    for (const Property& property : kProperties)
        if (framework::TextEquals(name, QStringView(property.name)))
            return &property;
    return nullptr;
}

Variant Read(const Property* property, const qnNode& t) {
    if (!property)
        return {};
    return property->text ? Variant(t.*property->text) : Variant(int(t.*property->number));
}

void Write(const Property* property, qnNode& t, const Variant& value) {
    if (!property)
        return;
    if (property->text)
        t.*property->text = value.StringValue();
    else
        t.*property->number = value.IntegerValue();
}

// Sets each recorded tessel's property to the value given for it, updates it and selects it.
// The caller ends with "Update" of the selection.
template <typename ValueFor>
void ApplyAndSelect(qnEditHost& canvas, const HwUndoCommand& cmd, const Property* property,
                    ValueFor valueFor) {
    SelectNone(canvas);
    ForEachRecorded(cmd, QStringLiteral("nd_"), [&](int i, const qnNodePtr& t) {
        Write(property, *t, valueFor(i));
        t->Update(0);
        SelectAdd(canvas, t);
    });
}

} // namespace

void qnMainCanvasOperator::ChangeProp_Redo(const HwUndoCommandPtr& command) {
    HwUndoCommand& cmd = *command;
    const Property* property = FindProperty(cmd.Value(QStringLiteral("arg1")).StringValue());
    const Variant value = cmd.Value(QStringLiteral("arg2"));
    Positions before;
    if (!cmd.isRedo)
        RecordTessels(
            cmd, c->SelNodes(), QStringLiteral("propBkup_"), [&](qnNode& t) { return Read(property, t); },
            before);
    ApplyAndSelect(*c, cmd, property, [&](int) { return value; });
    PushClearOrRestore(*c, cmd, before);
    SelectUpdate(*c);
}

void qnMainCanvasOperator::ChangeProp_Undo(const HwUndoCommandPtr& command) {
    const HwUndoCommand& cmd = *command;
    const Property* property = FindProperty(cmd.Value(QStringLiteral("arg1")).StringValue());
    ApplyAndSelect(*c, cmd, property, [&](int i) { return cmd.Entry(QStringLiteral("propBkup_"), i); });
    RestorePushed(*c, cmd, false);
    SelectUpdate(*c);
}
