#include "elements/qnFileReferences.h"

#include "foundation/files/HwFile.h"
#include "foundation/files/HwFolderItem2.h"
#include "foundation/files/HwQlLib0805Paths.h"
#include "framework/FolderItem.h"
#include "framework/XmlNode.h"
#include "model/qnAppContext.h"
#include "services/alerts/HwSystem.h"

#include <QStringList>

namespace qnFileReferences {

namespace {

QString DocumentFolderURL(const framework::FolderItemPtr& document) {
    return HwFolderItem2::HwURLPath(document->Parent());
}

QString WrappedBase64(const QByteArray& data) {
    const QString text = QString::fromLatin1(data.toBase64());
    QStringList lines;
    for (qsizetype i = 0; i < text.size(); i += 76)
        lines << text.mid(i, 76);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

void Write(framework::XmlNode& el, const QString& name, const QString& value) {
    const auto document = qnAppContext::Instance().saveInfoBase;
    if (!document)
        return;
    const auto file = HwFile::HwGetFolderItem(value);
    if (!file)
        return;
    el.SetAttribute(name + QStringLiteral(".saveInfo"), WrappedBase64(file->GetSaveInfo(document, 1)));
    el.SetAttribute(name + QStringLiteral(".saveInfo2"),
                    HwQlLib0805::HwURLGetRelative(value, DocumentFolderURL(document)));
    HwSystem::HwLog(QStringLiteral("XmlSave.saveInfo2:"),
                    el.GetAttribute(name + QStringLiteral(".saveInfo2")));
}

QString Read(const framework::XmlNode& el, const QString& name, const QString& fallback) {
    const auto document = qnAppContext::Instance().saveInfoBase;
    if (!document)
        return fallback;
    framework::FolderItemPtr relative;
    const QString saveInfo = el.GetAttribute(name + QStringLiteral(".saveInfo"));
    if (!saveInfo.isEmpty())
        relative = document->GetRelative(QByteArray::fromBase64(saveInfo.toLatin1()));
    if (relative)
        return relative->Exists() ? relative->URLPath() : fallback;
    const QString saveInfo2 = el.GetAttribute(name + QStringLiteral(".saveInfo2"));
    HwSystem::HwLog(QStringLiteral("XmlLoad.saveInfo2:"), saveInfo2);
    if (saveInfo2.isEmpty())
        return fallback;
    const auto found =
        HwFile::HwGetFolderItem(HwQlLib0805::HwURLJoinRelative(saveInfo2, DocumentFolderURL(document)));
    return found && found->Exists() ? found->URLPath() : fallback;
}

} // namespace qnFileReferences
