#pragma once

#include "framework/FolderItem.h"

#include <QString>
#include <functional>

class QWidget;

namespace framework {

// The framework's file choosers: the open-file dialog and the save-file dialog, filtered by
// registered file types named in a ";"-joined list ("Quorlane/Document;Quorlane/Opml"), shown
// modally over a window (or over none). Each answers the chosen item, or nil when cancelled.
FolderItemPtr ChooseFileToOpen(QWidget* parent, const QString& typeNames, const QString& title = {});
FolderItemPtr ChooseFileToSave(QWidget* parent, const QString& typeNames, const QString& suggestedName);
// The folder chooser; the stand-in is asked with the kind "Folder".
FolderItemPtr ChooseFolder(QWidget* parent, const QString& title = {});

// Answers in place of both dialogs while set, with the kind ("Open" or "Save") and the type
// names and suggested name the dialog would have shown. Tests set it; the program never does.
using FileChooserStandIn =
    std::function<FolderItemPtr(const QString& kind, const QString& typeNames, const QString& suggestedName)>;
void SetFileChooserStandIn(FileChooserStandIn standIn);

} // namespace framework
