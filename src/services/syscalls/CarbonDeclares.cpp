/*
 * Checks the window with CheckNotNil and then passes each request on to the kit call that carries
 * it out.
 */
#include "services/syscalls/CarbonDeclares.h"

#include "framework/Exceptions.h"
#include "framework/Window.h"
#include "kit/SystemCalls.h"

namespace CarbonDeclares {

void SetWindowModified(framework::Window* window, bool modified) {
    kit::SetWindowModified(*framework::CheckNotNil(window, "window"), modified);
}

void SetWindowGrowTab(framework::Window* window, bool on) {
    kit::SetWindowGrowBox(*framework::CheckNotNil(window, "window"), on);
}

void SetWindowProxyAlias(framework::Window* window, const framework::FolderItemPtr& file) {
    // Checked before the file, so a null window raises even when the file alone would end the
    // call.
    framework::CheckNotNil(window, "window");
    if (!file || !file->Parent())
        return;
    if (!file->Exists()) {
        kit::Beep();
        return;
    }
    kit::SetWindowProxyFile(*window, file->NativePath());
}

} // namespace CarbonDeclares
