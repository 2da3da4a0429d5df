// Commands of the canvas that the edit operator sends and whose behaviour comes with the
// canvas's input, document and view commands. Until then they keep the operator working.
#include "canvas/qnMainCanvas.h"

#include "framework/Text.h"
#include "model/qnNode.h"

using framework::TextEquals;
using framework::Variant;

void qnMainCanvas::DoCallback(const QString& command, const Variant& value, const Variant& a1,
                              const Variant& a2, const Variant& a3) {
    if (TextEquals(command, u"Modified")) {
        // The modified mark of the window that holds the canvas.
        if (QWidget* holder = window(); holder && holder != this)
            holder->setWindowModified(value.BooleanValue());
        return;
    }
    if (TextEquals(command, u"EditTessel"))
        DoEdit(QStringLiteral("Finish"), a1.ObjectAs<qnNode>(), a2, a3);
    else if (TextEquals(command, u"DoEagle.Update"))
        DoEagle(QStringLiteral("Update"));
}

void qnMainCanvas::DoEvent(const QString& command, const Variant& arg1, const Variant& arg2) {
    // FIXME: "UpdateCursor" and the window's events come with the canvas's input commands.
    (void)command, (void)arg1, (void)arg2;
}

void qnMainCanvas::DoEdit(const QString& mode, const qnNodePtr& tessel, const Variant& command,
                          const Variant& option) {
    // FIXME: the floating editor comes with the canvas's input commands; until then a text is
    // typed nowhere and an Input command keeps the tessel's strings.
    (void)mode, (void)tessel, (void)command, (void)option;
}
