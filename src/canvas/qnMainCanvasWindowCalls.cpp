// FIXME: stand-ins for the canvas commands that the document window calls, until the canvas's
// document, stage and input commands land. Each does nothing.
#include "canvas/qnMainCanvas.h"

bool qnMainCanvas::DoMenu(const QString& name, const framework::Variant& index) {
    // FIXME: the menu commands of the document window.
    (void)name, (void)index;
    return false;
}
