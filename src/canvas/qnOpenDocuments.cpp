/*
 * Walks the program's windows in index order and gives back the first document window whose canvas
 * says it holds the file, passing over other windows and the excepted canvas.
 */
#include "canvas/qnOpenDocuments.h"

#include "canvas/qnMainCanvas.h"
#include "canvas/qnMapWindow.h"

namespace qnOpenDocuments {

qnMapWindow* Showing(const framework::FolderItem& file, const qnMainCanvas* except) {
    for (int i = 0; i < framework::Window::WindowCount(); ++i) {
        auto* window = dynamic_cast<qnMapWindow*>(framework::Window::WindowAt(i));
        const qnMainCanvas* canvas = window ? window->MainCanvas() : nullptr;
        if (canvas && canvas != except && canvas->HoldsFile(file))
            return window;
    }
    return nullptr;
}

} // namespace qnOpenDocuments
