#pragma once

#include <QString>

namespace framework {
class Window;
}

// The system calls the program makes beside the framework, in their Linux form.
namespace kit {

// Shows or clears the window's document-modified mark (a marker in its title).
void SetWindowModified(framework::Window& window, bool modified);
// The Mac grow box has no Linux counterpart; resizing stays as the window design sets it.
void SetWindowGrowBox(framework::Window& window, bool on);
// Shows the file as the window's represented file (its proxy).
void SetWindowProxyFile(framework::Window& window, const QString& path);
// Whether a folder is presented as one file. Linux has no such folders: always False.
bool IsPackage(const QString& path);
// Moves the pointer to a point in global screen coordinates.
void MouseMove(int x, int y);
// The system's script language code: 11 for Japanese, 0 for any other language.
int SystemScriptLanguage();
// The system's alert sound.
void Beep();

} // namespace kit
