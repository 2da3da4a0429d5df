/*
 * Looks for the shell in the installed context at each call, and otherwise shares one static plain
 * object.
 */
#include "canvas/qnCanvasShell.h"

#include "model/qnAppContext.h"

qnCanvasShell& qnCanvasShell::Instance() {
    if (auto* shell = dynamic_cast<qnCanvasShell*>(&qnAppContext::Instance()))
        return *shell;
    static qnCanvasShell plain;
    return plain;
}

qnTesselEditor* qnCanvasShell::EditWindow() {
    return nullptr;
}

QString qnCanvasShell::ChooseFont(framework::Window*) {
    return {};
}
