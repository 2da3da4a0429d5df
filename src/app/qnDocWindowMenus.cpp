// The document window's menu bindings: each hands one command to the canvas's DoMenu.
#include "app/qnDocWindow.h"

#include "canvas/qnMainCanvas.h"
#include "dialogs/qnFontPanel.h"
#include "services/alerts/HwSystem.h"

// Binds the window's menu items to handlers that send a command name, with or without the item's
// index, through Forward to the main canvas. AddMenuHandlers fills the table; a handler that
// forwards answers what DoMenu answers, or false when there is no main canvas to ask. Debug_Item
// alone is dealt with in the window itself.
bool qnDocWindow::Forward(const QString& command, const framework::Variant& argument) {
    qnMainCanvas* canvas = MainCanvas();
    return canvas && canvas->DoMenu(command, argument);
}

void qnDocWindow::AddMenuHandlers() {
    framework::MenuHandlerTable& table = MenuHandlers();
    const auto plain = [this](const QString& command) {
        // The handler outlives this call, so it keeps its own copy of command, where a reference
        // would dangle. It also keeps the bare window pointer, so it must not run once the window
        // is gone.
        return [this, command](int) { return Forward(command); };
    };
    const auto indexed = [this](const QString& command) {
        // Index 2 of Window_Zoom arrives as Forward("Window_Zoom", 2).
        return [this, command](int index) { return Forward(command, index); };
    };
    table.Add(QStringLiteral("File_Save"), plain(QStringLiteral("File_Save")));
    table.Add(QStringLiteral("File_SaveAs"), plain(QStringLiteral("File_SaveAs")));
    table.Add(QStringLiteral("Edit_Undo"), plain(QStringLiteral("Edit_Undo")));
    table.Add(QStringLiteral("Edit_Redo"), plain(QStringLiteral("Edit_Redo")));
    table.Add(QStringLiteral("File_Close"), plain(QStringLiteral("File_Close")));
    // The item's name and the command differ here: EditSelectAll sends Edit_SelectAll.
    table.Add(QStringLiteral("EditSelectAll"), plain(QStringLiteral("Edit_SelectAll")));
    table.Add(QStringLiteral("EditPaste"), plain(QStringLiteral("EditPaste")));
    // The copy item's index is not passed on: the canvas takes none as 0.
    table.Add(QStringLiteral("EditCopy"), plain(QStringLiteral("EditCopy")));
    table.Add(QStringLiteral("EditCut"), plain(QStringLiteral("EditCut")));
    table.Add(QStringLiteral("Window_Fullscreen"), plain(QStringLiteral("Window_Fullscreen")));
    table.Add(QStringLiteral("File_PageSetup"), plain(QStringLiteral("File_PageSetup")));
    table.Add(QStringLiteral("File_Print"), plain(QStringLiteral("File_Print")));
    table.Add(QStringLiteral("File_Revert"), plain(QStringLiteral("File_Revert")));
    table.Add(QStringLiteral("Window_Zoom"), indexed(QStringLiteral("Window_Zoom")));
    table.Add(QStringLiteral("Window_EagleView"), plain(QStringLiteral("Window_EagleView")));
    table.Add(QStringLiteral("File_DocSettings"), plain(QStringLiteral("File_DocSettings")));
    table.Add(QStringLiteral("Debug_Item"), [this](int index) {
        _Debug_Item_Action(index);
        return false;
    });
    table.Add(QStringLiteral("Edit_Copy"), indexed(QStringLiteral("Edit_Copy")));
}

void qnDocWindow::_Debug_Item_Action(int index) {
    // Index 0 alone opens the panel; index 1, say, does nothing.
    if (index != 0)
        return;
    // The panel's answer is the chosen font's name, or the empty text when it was cancelled.
    HwSystem::HwResult = qnFontPanel::Choose(this);
    HwSystem::HwAlert(HwSystem::HwResult);
}
