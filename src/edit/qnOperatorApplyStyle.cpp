// The ApplyStyle command: a whole style, given or each tessel's level default, on every
// selected tessel; undo gives each its own old style back.
#include "edit/qnMainCanvasOperator.h"
#include "edit/qnOperatorSupport.h"
#include "model/qnAppContext.h"

using namespace qnOperatorSupport;

void qnMainCanvasOperator::ApplyStyle_Redo(const HwUndoCommandPtr& command) {
    HwUndoCommand& cmd = *command;
    const auto style = cmd.Value(QStringLiteral("arg1")).ObjectAs<framework::XmlNode>();
    const bool useDefaults = cmd.Value(QStringLiteral("arg2")).BooleanValue();
    Positions before;
    if (!cmd.isRedo)
        RecordTessels(
            cmd, c->SelNodes(), QStringLiteral("style_"),
            [](qnNode& t) { return t.XmlGetStyle(nullptr, false); }, before);
    SelectNone(*c);
    ForEachRecorded(cmd, QStringLiteral("nd_"), [&](int, const qnNodePtr& t) {
        // A tessel without a level default, or a style that is no element, keeps its style.
        const framework::XmlNodePtr applied = useDefaults ? qnAppContext::Instance().DefaultStyle(*t) : style;
        if (applied)
            t->XmlApplyStyle(applied);
        t->Update(0);
        SelectAdd(*c, t);
    });
    PushClearOrRestore(*c, cmd, before);
    SelectUpdate(*c);
}

void qnMainCanvasOperator::ApplyStyle_Undo(const HwUndoCommandPtr& command) {
    const HwUndoCommand& cmd = *command;
    SelectNone(*c);
    ForEachRecorded(cmd, QStringLiteral("nd_"), [&](int i, const qnNodePtr& t) {
        t->XmlApplyStyle(cmd.Entry(QStringLiteral("style_"), i).ObjectAs<framework::XmlNode>());
        t->Update(0);
        SelectAdd(*c, t);
    });
    RestorePushed(*c, cmd, false);
    SelectUpdate(*c);
}
