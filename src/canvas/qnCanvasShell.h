#pragma once

#include <QString>

class qnTesselEditor;
namespace framework {
class Window;
} // namespace framework

// What a canvas asks of the application beyond its context: the one floating editor and the
// shared font panel. The application's context fills it too, so it comes with the context the
// application installs; until then, or for a context that does not fill it, this plain object has
// no editor and chooses no font.
class qnCanvasShell {
public:
    virtual ~qnCanvasShell() = default;

    // The installed application context's shell, or the plain one.
    static qnCanvasShell& Instance();

    // The floating editor, or null before it is made and after it is closed.
    virtual qnTesselEditor* EditWindow();
    // The font chosen in the shared font panel within window, or "" when cancelled.
    virtual QString ChooseFont(framework::Window* window);
};
