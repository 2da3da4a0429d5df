// FIXME: stand-ins for the canvas commands that the document window calls, until the canvas's
// document, stage and input commands land. Each does nothing.
#include "canvas/qnMainCanvas.h"

void qnMainCanvas::FileNew() {
    // FIXME: sets up an empty untitled document with the default stage.
}

bool qnMainCanvas::FileOpen(const std::shared_ptr<framework::FolderItem>& file, bool asTemplate) {
    // FIXME: reads the file into the canvas; no document can be read yet.
    (void)file, (void)asTemplate;
    return false;
}

bool qnMainCanvas::DoMenu(const QString& name, const framework::Variant& index) {
    // FIXME: the menu commands of the document window.
    (void)name, (void)index;
    return false;
}

void qnMainCanvas::DoSettings(const QString& command, const framework::Variant& value) {
    // FIXME: the document settings.
    (void)command, (void)value;
}
