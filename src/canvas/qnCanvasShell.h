#pragma once

#include <QString>

class qnTesselEditor;
namespace framework {
class Window;
} // namespace framework

// What a canvas asks of the application beyond its context: the one floating editor and the
// shared font panel. The application fills it and installs itself; until it does, this plain
// object has no editor and chooses no font.
class qnCanvasShell {
public:
    virtual ~qnCanvasShell() = default;

    static qnCanvasShell& Instance();
    static void SetProvider(qnCanvasShell& (*provider)());

    // The floating editor, or null before it is made and after it is closed.
    virtual qnTesselEditor* EditWindow();
    // The font chosen in the shared font panel within window, or "" when cancelled.
    virtual QString ChooseFont(framework::Window* window);
};
