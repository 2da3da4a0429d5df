#include "framework/FileChooser.h"

#include "framework/FileType.h"
#include "framework/SystemFolders.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace framework {

namespace {

FileChooserStandIn& StandIn() {
    static FileChooserStandIn standIn;
    return standIn;
}

// The folder of the file last chosen in any of the dialogs.
QString& LastFolder() {
    static QString folder;
    return folder;
}

bool IsFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// Qt takes ";;" as the separator between name filters. When no type is known the result is empty,
// and the dialog shows every file.
QString NameFilter(const QString& typeNames) {
    return OpenDialogFilters(typeNames).join(QStringLiteral(";;"));
}

FolderItemPtr Chosen(const QString& path, bool isFolder) {
    // An empty path means a cancelled dialog; returning before LastFolder is touched keeps the
    // earlier folder.
    if (path.isEmpty())
        return nullptr;
    const QFileInfo info(path);
    // A chosen folder is remembered itself, a chosen file by the folder holding it: "/a/b.opml"
    // leaves "/a".
    LastFolder() = isFolder ? info.absoluteFilePath() : info.absolutePath();
    return FolderItem::FromNativePath(path);
}

FolderItemPtr Chosen(const FolderItemPtr& item, bool isFolder) {
    return item ? Chosen(item->NativePath(), isFolder) : nullptr;
}

// The extension of the suggested name, without its ".", when the chosen name has none.
QString WithExtension(const QString& path, const QString& suggestedName) {
    const QString extension = QFileInfo(suggestedName).suffix();
    // "notes" with the suggestion "Plan.opml" becomes "notes.opml"; "notes.v2" stays as it is,
    // since "v2" already counts as a suffix.
    if (path.isEmpty() || extension.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + extension;
}

} // namespace

QString StartFolder(const FolderItemPtr& document) {
    if (document) {
        // Only the folder has to exist, so a document whose file is gone still leads to its
        // folder.
        const QString own = QFileInfo(document->NativePath()).absolutePath();
        if (IsFolder(own))
            return own;
    }
    if (IsFolder(LastFolder()))
        return LastFolder();
    const FolderItemPtr documents = SpecialFolder::Get(SpecialFolder::Kind::Documents);
    if (documents && IsFolder(documents->NativePath()))
        return documents->NativePath();
    return QDir::homePath();
}

QStringList OpenDialogFilters(const QString& typeNames) {
    QStringList filters = FileType::DialogFilters(typeNames);
    // With a single type, a combined filter would only repeat it.
    if (filters.size() < 2)
        return filters;
    // The first filter shows the files of every listed type at once, so that none of them seems
    // missing until the user picks its type.
    const QString patterns = FileType::DialogPatterns(typeNames).join(QLatin1Char(' '));
    filters.prepend(QStringLiteral("対応するすべてのファイル (%1)").arg(patterns));
    return filters;
}

void SetFileChooserStandIn(FileChooserStandIn standIn) {
    // An empty function brings the dialogs back, since the choosers test it before calling.
    StandIn() = std::move(standIn);
}

FolderItemPtr ChooseFileToOpen(QWidget* parent, const QString& typeNames, const QString& title,
                               const FolderItemPtr& document) {
    const QString start = StartFolder(document);
    if (StandIn())
        return Chosen(StandIn()(QStringLiteral("Open"), typeNames, QString(), start), false);
    return Chosen(QFileDialog::getOpenFileName(parent, title, start, NameFilter(typeNames)), false);
}

FolderItemPtr ChooseFileToSave(QWidget* parent, const QString& typeNames, const QString& suggestedName,
                               const FolderItemPtr& document) {
    const QString start = StartFolder(document);
    if (StandIn()) {
        const FolderItemPtr item = StandIn()(QStringLiteral("Save"), typeNames, suggestedName, start);
        return item ? Chosen(WithExtension(item->NativePath(), suggestedName), false) : nullptr;
    }
    QFileDialog dialog(parent, QString(), start, NameFilter(typeNames));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog adds the extension before it asks whether to replace a file of that name.
    dialog.setDefaultSuffix(QFileInfo(suggestedName).suffix());
    dialog.selectFile(QDir(start).filePath(suggestedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return nullptr;
    // A name that the dialog has already completed has a suffix and passes through unchanged.
    return Chosen(WithExtension(dialog.selectedFiles().constFirst(), suggestedName), false);
}

FolderItemPtr ChooseFolder(QWidget* parent, const QString& title, const FolderItemPtr& document) {
    const QString start = StartFolder(document);
    if (StandIn())
        return Chosen(StandIn()(QStringLiteral("Folder"), QString(), QString(), start), true);
    return Chosen(QFileDialog::getExistingDirectory(parent, title, start), true);
}

} // namespace framework
