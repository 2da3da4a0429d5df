#pragma once

#include "framework/FolderItem.h"

namespace framework {
class Window;
}

// The document window's modified mark, grow box and proxy file. A null window raises
// NilObjectException.
namespace CarbonDeclares {

void SetWindowModified(framework::Window* window, bool modified);
void SetWindowGrowTab(framework::Window* window, bool on);
// A nil file or a volume does nothing; a file that does not exist only beeps.
void SetWindowProxyAlias(framework::Window* window, const framework::FolderItemPtr& file);

} // namespace CarbonDeclares
