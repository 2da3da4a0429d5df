#include "canvas/qnCanvasShell.h"

namespace {
qnCanvasShell& (*installed)() = nullptr;
} // namespace

qnCanvasShell& qnCanvasShell::Instance() {
    if (installed)
        return installed();
    static qnCanvasShell plain;
    return plain;
}

void qnCanvasShell::SetProvider(qnCanvasShell& (*provider)()) {
    installed = provider;
}

qnTesselEditor* qnCanvasShell::EditWindow() {
    return nullptr;
}

QString qnCanvasShell::ChooseFont(framework::Window*) {
    return {};
}
