// The one floating edit window: made, finished and closed on behalf of the canvases.
#include "app/App.h"

#include "framework/Text.h"

void App::DoEditWin(const QString& command) {
    // FIXME: the floating edit window comes with the canvas's text editing; until it lands
    // there is no edit window to open, finish or close.
    (void)command;
}
