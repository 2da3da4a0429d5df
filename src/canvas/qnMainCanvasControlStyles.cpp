// DoControl's style and stage commands: tessel properties and element values through the undo
// operator, the default style of each tessel level through the application, the colour picker
// and the font panel that ask before their follow-up command, and the stage picture and mode.
#include "canvas/qnMainCanvas.h"

#include "canvas/qnCanvasShell.h"
#include "edit/qnMainCanvasOperator.h"
#include "foundation/strings/HwColor.h"
#include "framework/Color.h"
#include "framework/Text.h"
#include "framework/XmlNode.h"
#include "model/qnAppContext.h"
#include "model/qnNode.h"
#include "services/alerts/HwSystem.h"

#include <QColorDialog>

using framework::TextEquals;
using framework::Variant;

namespace {

struct PropertyCommand {
    std::u16string_view command;
    const char16_t* property;
};
// The commands that set one tessel property on the selection, unchanged.
constexpr PropertyCommand kPropertyCommands[] = {
    {u"ChangeNumber", u"numberType"}, {u"ChangeBox", u"boxStyle"},    {u"ChangeLineSize", u"lineSize"},
    {u"ChangeFont", u"textFont"},     {u"ChangeTxSize", u"textSize"}, {u"ChangeTxColor", u"textColor"},
};

const framework::Color kWhite = framework::Color::RGB(255, 255, 255);

// The commands a chosen colour is handed to: the colour is their last value.
bool TakesColour(const QString& command) {
    return TextEquals(command, u"ChangeLineColor") || TextEquals(command, u"ChangeTxColor");
}

// The colour picker, started at colour; True when the user confirmed, colour then the choice.
bool PickColour(const std::function<bool(framework::Color&)>& chooser, QWidget* parent,
                framework::Color& colour) {
    if (chooser)
        return chooser(colour);
    const QColor chosen = QColorDialog::getColor(colour.ToQColor(), parent);
    if (!chosen.isValid())
        return false;
    colour = framework::Color::RGB(chosen.red(), chosen.green(), chosen.blue());
    return true;
}

} // namespace

bool qnMainCanvas::_DoStyleControl(const QString& command, const Variant& arg) {
    const auto is = [&](std::u16string_view name) { return TextEquals(command, name); };
    if (is(u"ChangeFont_ShowPanel")) {
        _ChangeFontFromPanel();
        return true;
    }
    for (const PropertyCommand& entry : kPropertyCommands) {
        if (is(entry.command)) {
            _operator->Operate(QStringLiteral("ChangeProp"), QString::fromUtf16(entry.property), arg, {});
            return true;
        }
    }
    if (is(u"ApplyDefault")) {
        _operator->Operate(QStringLiteral("ApplyStyle"), {}, true, {});
    } else if (is(u"SetDefault")) {
        if (SelNodes().empty())
            return true;
        const qnNodePtr first = SelNodes().front();
        qnAppContext::Instance().DoStyles(QStringLiteral("SetDefault"), Variant(first),
                                          Variant(first->XmlGetStyle(nullptr, true)));
    } else if (is(u"ResetDefault")) {
        if (SelNodes().empty())
            return true;
        const qnNodePtr first = SelNodes().front();
        qnAppContext& app = qnAppContext::Instance();
        app.DoStyles(QStringLiteral("SetDefault"), Variant(first), {});
        const Variant style = app.DoStyles(QStringLiteral("GetDefault"), Variant(first), {});
        if (!style.ObjectAs<framework::XmlNode>())
            return true;
        _operator->Operate(QStringLiteral("ApplyStyle"), style, {}, {});
    } else if (is(u"ChangeElement")) {
        const QStringList parts = arg.StringValue().split(QChar(0));
        if (parts.size() == 2)
            _operator->Operate(QStringLiteral("ChangeElement"), parts[0], parts[1], {});
    } else if (is(u"ChangeLineColor")) {
        QString text = arg.StringValue();
        if (text == QStringLiteral("-1")) {
            if (SelNodes().empty())
                return true;
            framework::Color colour = HwColor::HwColor(SelNodes().front()->lineColor, kWhite);
            const bool confirmed = PickColour(_colorChooser, window(), colour);
            if (!confirmed)
                return true;
            text = HwColor::HwToString(colour);
        }
        _operator->Operate(QStringLiteral("ChangeProp"), QStringLiteral("lineColor"), text, {});
    } else if (is(u"ChangeStage")) {
        _operator->Operate(QStringLiteral("ChangeStage"), arg, StageMode(), {});
    } else if (is(u"ChangeStageMode")) {
        _operator->Operate(QStringLiteral("ChangeStage"), StageImg(), arg, {});
    } else {
        return false;
    }
    return true;
}

void qnMainCanvas::_ChooseColor(const QString& arg) {
    // The tag is the current colour, the command and its leading values. The colour comes from
    // the document and may hold anything, the character 0 included, so the command is read from
    // the end of the tag, and only the commands that take a colour are run.
    QStringList list = arg.split(QChar(0));
    QStringList command;
    if (list.size() >= 2 && TakesColour(list.back())) {
        command = {list.takeLast()};
    } else if (list.size() >= 3 && TextEquals(list[list.size() - 2], u"ChangeElement")) {
        command = list.mid(list.size() - 2);
        list = list.mid(0, list.size() - 2);
    } else {
        return;
    }
    framework::Color colour = HwColor::HwColor(list.join(QChar(0)), kWhite);
    const bool confirmed = PickColour(_colorChooser, window(), colour);
    if (!confirmed)
        return;
    const QString next = command.takeFirst();
    command.append(HwColor::HwToString(colour));
    DoControl(next, command.join(QChar(0)));
}

void qnMainCanvas::_ChangeFontFromPanel() {
    const QString font = _fontChooser ? _fontChooser() : qnCanvasShell::Instance().ChooseFont(GetWindow());
    if (font.isEmpty())
        return;
    DoControl(QStringLiteral("ChangeFont"), font);
    qnAppContext& app = qnAppContext::Instance();
    const QString stored = app.PrefValue(QStringLiteral("recentFonts")).StringValue();
    QStringList fonts = stored.isEmpty() ? QStringList() : stored.split(u',');
    if (const qsizetype at = fonts.indexOf(font); at >= 0)
        fonts.removeAt(at);
    fonts.prepend(font);
    while (fonts.size() > app.PrefValue(QStringLiteral("System_FontMenuItems")).IntegerValue())
        fonts.removeLast();
    app.SetPrefValue(QStringLiteral("recentFonts"), fonts.join(u','));
}
