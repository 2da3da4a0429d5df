// The default style of a tessel's level, applied so that what the user changed survives.
#include "model/qnNode.h"

#include "framework/Numbers.h"
#include "framework/Text.h"
#include "framework/XmlDocument.h"
#include "model/qnAppContext.h"
#include "model/qnMapHost.h"

using framework::XmlNodePtr;

namespace {

enum class Kind { Text, Number };

struct StyleValue {
    const char16_t* name;
    Kind kind;
};

// The six values that follow the level, in the order they are decided.
constexpr StyleValue kLevelValues[] = {
    {u"boxStyle", Kind::Text},  {u"textSize", Kind::Number}, {u"lineSize", Kind::Number},
    {u"lineColor", Kind::Text}, {u"textFont", Kind::Text},   {u"textColor", Kind::Text},
};

QString CurrentValue(const qnNode& t, const QString& name) {
    if (name == u"boxStyle")
        return t.boxStyle;
    if (name == u"textSize")
        return QString::number(t.textSize);
    if (name == u"lineSize")
        return QString::number(t.lineSize);
    if (name == u"lineColor")
        return t.lineColor;
    if (name == u"textFont")
        return t.textFont;
    return t.textColor;
}

bool EqualsDefault(const QString& current, const XmlNodePtr& old, const QString& name, Kind kind) {
    const QString stored = old ? old->GetAttribute(name) : QString();
    if (kind == Kind::Number)
        return framework::Val(current) == framework::Val(stored);
    return framework::TextEquals(current, stored);
}

// A private copy of a default element, parsed from its text, so the shared one stays as it is.
XmlNodePtr CopyOf(const XmlNodePtr& element) {
    framework::XmlDocumentPtr document =
        element ? framework::XmlDocument::Create(element->ToString()) : framework::XmlDocument::Create();
    if (document->ChildCount() == 0)
        document->AppendChild(document->CreateElement(QStringLiteral("untitled")));
    for (int i = 0; i < document->ChildCount(); ++i) {
        if (document->Child(i)->Type() == framework::XmlNodeType::Element)
            return document->Child(i);
    }
    return document->FirstChild();
}

} // namespace

void qnNode::XmlApplyDefaultStyle(std::int32_t level) {
    if (level == -1)
        level = LevelOfPlace();
    const std::int32_t previous = lastLevel;
    if (level == previous)
        return;
    const XmlNodePtr old = qnAppContext::Instance().DefaultStyle(*this);
    lastLevel = level;
    MarkChanged();
    const XmlNodePtr fresh = CopyOf(qnAppContext::Instance().DefaultStyle(*this));
    const bool loading = _host ? _host->HostIsLoadingFile() : false;

    for (const StyleValue& value : kLevelValues) {
        const QString attribute = QString::fromUtf16(value.name);
        const QString current = CurrentValue(*this, attribute);
        bool takesDefault = false;
        if (previous == -1)
            takesDefault = true;
        else if (previous >= 0)
            takesDefault = !loading && EqualsDefault(current, old, attribute, value.kind);
        else if (previous == -2 && attribute == u"boxStyle")
            takesDefault = current.isEmpty();
        else if (previous == -2 && attribute == u"textSize")
            takesDefault = textSize == 0;
        if (!takesDefault)
            fresh->SetAttribute(attribute, current);
    }
    fresh->SetAttribute(QStringLiteral("boxWd"), QString::number(boxWd));
    fresh->SetAttribute(QStringLiteral("boxHt"), QString::number(boxHt));
    XmlApplyStyle(fresh);
}
