#pragma once

#include "framework/FolderItem.h"

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace framework {

// The framework's file choosers: the open-file dialog and the save-file dialog, filtered by
// registered file types named in a ";"-joined list ("Quorlane/Document;Quorlane/Opml"), shown
// modally over a window (or over none). Each answers the chosen item, or nil when cancelled.
// Each starts in StartFolder of the document it is asked for (nil when there is none).
FolderItemPtr ChooseFileToOpen(QWidget* parent, const QString& typeNames, const QString& title = {},
                               const FolderItemPtr& document = nullptr);
// A name chosen without an extension gets the extension of the suggested name.
FolderItemPtr ChooseFileToSave(QWidget* parent, const QString& typeNames, const QString& suggestedName,
                               const FolderItemPtr& document = nullptr);
// The folder chooser; the stand-in is asked with the kind "Folder".
FolderItemPtr ChooseFolder(QWidget* parent, const QString& title = {},
                           const FolderItemPtr& document = nullptr);

// The name filters of the open-file dialog for a ";"-joined list of type names: with more than
// one known type, first all of them together ("対応するすべてのファイル (*.opml *.quor)"), then
// each type alone in the list's order; empty when none is known, and the dialog shows every file.
QStringList OpenDialogFilters(const QString& typeNames);

// Where a file dialog starts: the folder of the document's file, else the folder of the file
// last chosen in this run, else the user's documents folder (the home folder when that is
// missing). Folders that no longer exist are passed over.
QString StartFolder(const FolderItemPtr& document);

// Answers in place of the dialogs while set, with the kind ("Open", "Save" or "Folder") and the
// type names, suggested name and start folder the dialog would have shown. Tests set it; the
// program never does.
using FileChooserStandIn = std::function<FolderItemPtr(
    const QString& kind, const QString& typeNames, const QString& suggestedName, const QString& startFolder)>;
void SetFileChooserStandIn(FileChooserStandIn standIn);

} // namespace framework
