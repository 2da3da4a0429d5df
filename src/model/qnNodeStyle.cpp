// The default style of a tessel's level, applied so that what the user changed survives.
#include "model/qnNode.h"

#include "framework/Numbers.h"
#include "framework/Text.h"
#include "framework/XmlDocument.h"
#include "model/qnAppContext.h"
#include "model/qnMapHost.h"
#include "services/alerts/HwSystem.h"

#include <algorithm>
#include <array>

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

// The number at the start of text, clamped to low..high with a log line, as a style read from
// a file is.
std::int32_t Bounded(const QString& text, const char16_t* name, std::int32_t low, std::int32_t high) {
    const std::int32_t value = framework::ToInt32(framework::Val(text));
    if (value >= low && value <= high)
        return value;
    HwSystem::HwLog(QStringLiteral("qnNode.XmlAdd: clamped out of range"), QString::fromUtf16(name), value);
    return std::clamp(value, low, high);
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
    // The level's default style is read where it stands (it is shared by every tessel of the
    // level), each value taken from it or kept from the tessel as a style element read from a
    // file would give it.
    const XmlNodePtr fresh = qnAppContext::Instance().DefaultStyle(*this);
    const bool loading = _host ? _host->HostIsLoadingFile() : false;

    std::array<QString, std::size(kLevelValues)> values;
    for (std::size_t i = 0; i < std::size(kLevelValues); ++i) {
        const StyleValue& value = kLevelValues[i];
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
        values[i] = !takesDefault ? current : fresh ? fresh->GetAttribute(attribute) : QString();
    }
    boxStyle = values[0];
    lineSize = Bounded(values[2], u"lineSize", -1, kMaxReadLineSize);
    lineColor = values[3];
    textSize = Bounded(values[1], u"textSize", 0, kMaxReadTextSize);
    textFont = values[4];
    textColor = values[5];
    boxWd = Bounded(QString::number(boxWd), u"boxWd", 0, kMaxReadBoxSize);
    boxHt = Bounded(QString::number(boxHt), u"boxHt", 0, kMaxReadBoxSize);
    if (fresh && fresh->HasAttribute(QStringLiteral("numberType"))) {
        numberType = fresh->GetAttribute(QStringLiteral("numberType"));
        Elements->XmlLoad(*fresh, QStringLiteral("Style"));
    }
}
