#include "framework/FileChooser.h"

#include "framework/FileType.h"

#include <QFileDialog>

namespace framework {

namespace {

FileChooserStandIn& StandIn() {
    static FileChooserStandIn standIn;
    return standIn;
}

QString NameFilter(const QString& typeNames) {
    const QStringList filters = FileType::DialogFilters(typeNames);
    return filters.join(QStringLiteral(";;"));
}

} // namespace

void SetFileChooserStandIn(FileChooserStandIn standIn) {
    StandIn() = std::move(standIn);
}

FolderItemPtr ChooseFileToOpen(QWidget* parent, const QString& typeNames, const QString& title) {
    if (StandIn())
        return StandIn()(QStringLiteral("Open"), typeNames, QString());
    const QString path = QFileDialog::getOpenFileName(parent, title, QString(), NameFilter(typeNames));
    return path.isEmpty() ? nullptr : FolderItem::FromNativePath(path);
}

FolderItemPtr ChooseFileToSave(QWidget* parent, const QString& typeNames, const QString& suggestedName) {
    if (StandIn())
        return StandIn()(QStringLiteral("Save"), typeNames, suggestedName);
    const QString path =
        QFileDialog::getSaveFileName(parent, QString(), suggestedName, NameFilter(typeNames));
    return path.isEmpty() ? nullptr : FolderItem::FromNativePath(path);
}

FolderItemPtr ChooseFolder(QWidget* parent, const QString& title) {
    if (StandIn())
        return StandIn()(QStringLiteral("Folder"), QString(), QString());
    const QString path = QFileDialog::getExistingDirectory(parent, title);
    return path.isEmpty() ? nullptr : FolderItem::FromNativePath(path);
}

} // namespace framework
