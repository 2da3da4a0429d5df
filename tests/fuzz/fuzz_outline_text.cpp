// The outline text reader as the program runs it: the input on the clipboard as text, pasted
// onto the stage with Edit > ペースト, in the tab-indented or the dot-marked form or as plain
// lines, as the text itself says. The first byte, when odd, pastes the text a second time into
// the first tessel the paste left selected. Then undo and redo of every paste.
#include "FuzzSupport.h"
#include "ModelSupport.h"

#include "edit/qnMainCanvasOperator.h"
#include "framework/Exceptions.h"
#include "model/qnNode.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// Chooses the menu item. An outline nested deeper than the reader takes is refused with an
// error that the event boundary would catch.
void Choose(qnMainCanvas& canvas, const QString& item) {
    try {
        canvas.DoMenu(item);
    } catch (const framework::RuntimeException&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Start();
    if (size < 1)
        return 0;
    qnMainCanvas& canvas = fuzzsupport::Canvas();
    QGuiApplication::clipboard()->setText(fuzzsupport::Text(data + 1, size - 1));
    canvas.DoSelect(QStringLiteral("RemoveAll"));
    Choose(canvas, QStringLiteral("Edit_Paste"));
    if (data[0] % 2 && !canvas.SelNodes().empty())
        Choose(canvas, QStringLiteral("Edit_Paste"));
    while (canvas.Operator()->isUndoable)
        Choose(canvas, QStringLiteral("Edit_Undo"));
    while (canvas.Operator()->isRedoable)
        Choose(canvas, QStringLiteral("Edit_Redo"));
    canvas.RootNode()->Update(0);
    canvas.RootNode()->ToString(nullptr, 0);
    fuzzsupport::ClearCanvas();
    return 0;
}
