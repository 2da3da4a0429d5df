#pragma once

#include "framework/MenuBar.h"

#include <QString>

// The one menu bar of the application and of every document window, built on first use.
framework::MenuBarPtr qnDocMenu();
// The bar that holds the Debug menu ("DebugMenu"), built on first use.
framework::MenuBarPtr qnDebugMenu();

// A shortcut written as "Cmd+Shift+S": "Cmd", "Shift", "Option" and the key joined by "+".
framework::MenuShortcut ParseMenuShortcut(const QString& text);
