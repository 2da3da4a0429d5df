// The ApplyStyle command: a whole style, given or each tessel's level default, on every
// selected tessel; undo gives each its own old style back.
#include "app/App.h"
#include "edit/qnMainCanvasOperator.h"
#include "edit/qnOperatorSupport.h"

using namespace qnOperatorSupport;

void qnMainCanvasOperator::ApplyStyle_Redo(const HwUndoCommandPtr& command) {
    HwUndoCommand& cmd = *command;
    const auto style = cmd.Value(QStringLiteral("arg1")).ObjectAs<framework::XmlNode>();
    const bool useDefaults = cmd.Value(QStringLiteral("arg2")).BooleanValue();
    Positions before;
    if (!cmd.isRedo) {
        int bound = -1;
        cmd.Value(QStringLiteral("ndBound"), bound);
        for (const qnNodePtr& t : c->selNodes) {
            ++bound;
            cmd.Value(QStringLiteral("ndBound"), bound);
            cmd.SetEntry(QStringLiteral("nd_"), bound, t);
            cmd.SetEntry(QStringLiteral("style_"), bound, t->XmlGetStyle(nullptr, false));
            before.AddWithChildren(t);
        }
    }
    SelectNone(*c);
    const int bound = cmd.Bound();
    for (int i = 0; i <= bound; ++i) {
        const qnNodePtr t = NodeEntry(cmd, QStringLiteral("nd_"), i);
        // A tessel without a level default, or a style that is no element, keeps its style.
        const framework::XmlNodePtr applied = useDefaults ? App::Instance().DefaultStyle(*t) : style;
        if (applied)
            t->XmlApplyStyle(applied);
        t->Update(0);
        SelectAdd(*c, t);
        Yield();
    }
    if (!cmd.isRedo)
        RecordPushed(cmd, before);
    else
        RestorePushed(*c, cmd, true);
    SelectUpdate(*c);
}

void qnMainCanvasOperator::ApplyStyle_Undo(const HwUndoCommandPtr& command) {
    const HwUndoCommand& cmd = *command;
    SelectNone(*c);
    const int bound = cmd.Bound();
    for (int i = 0; i <= bound; ++i) {
        const qnNodePtr t = NodeEntry(cmd, QStringLiteral("nd_"), i);
        t->XmlApplyStyle(cmd.Entry(QStringLiteral("style_"), i).ObjectAs<framework::XmlNode>());
        t->Update(0);
        SelectAdd(*c, t);
        Yield();
    }
    RestorePushed(*c, cmd, false);
    SelectUpdate(*c);
}
