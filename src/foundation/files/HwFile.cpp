/*
 * Resolves resource paths to items, reads and writes whole text files, and splits file names.
 * HwGetFolderItem fills in the start-up volume, turns away foreign schemes, encodes the components
 * and puts the application folder's URL in front of a relative path before the framework resolves
 * the result. The functions that open or save accept a nil item, whereas those that split names
 * raise on one through NameOf.
 */
#include "foundation/files/HwFile.h"

#include "foundation/HwINIObject.h"
#include "framework/AtomicWrite.h"
#include "framework/Exceptions.h"
#include "framework/SystemFolders.h"
#include "framework/Text.h"
#include "framework/TextInputStream.h"
#include "framework/Thread.h"
#include "framework/URLEncoding.h"

#include <QRegularExpression>
#include <QStringList>

namespace HwFile {

namespace {

const QString kFileURLMark = QStringLiteral("file://");

// "http:", "mailto:", "file:" ... at the start of a text: an address rather than a path.
QString URLSchemeOf(const QString& text) {
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):"));
    const QRegularExpressionMatch match = scheme.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString ReplaceSystemVolume(QString path) {
    return path.replace(QStringLiteral("%SystemVolume%"), framework::SpecialFolder::StartupVolumeName(),
                        Qt::CaseInsensitive);
}

// Each component decoded and encoded again, so plain and encoded forms come out alike. The
// bytes stay bytes: a name that is not UTF-8 keeps them.
QString EncodeComponents(const QString& path) {
    QStringList components = path.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < components.size(); ++i) {
        // A leading "file:" has to stay as it is, since encoding would turn its colon into "%3A"
        // and the text would no longer be a file URL.
        const bool isScheme = i == 0 && framework::TextEquals(components[i], u"file:");
        // Decoding first keeps an encoded name from being encoded twice: "a b" and "a%20b" both
        // end as "a%20b".
        if (!isScheme)
            components[i] = QString::fromLatin1(framework::DecodeURLBytes(components[i]).toPercentEncoding());
        framework::LoopYield();
    }
    return components.join(QLatin1Char('/'));
}

QString NameOf(const framework::FolderItemPtr& file) {
    return framework::CheckNotNil(file, "FolderItem")->Name();
}

} // namespace

framework::FolderItemPtr HwGetFolderItem(const QString& path) {
    const QString text = ReplaceSystemVolume(path);
    const bool isFileURL = framework::TextContains(text, kFileURLMark);
    if (!isFileURL) {
        const QString scheme = URLSchemeOf(text);
        if (!scheme.isEmpty() && !framework::TextEquals(scheme, u"file"))
            return nullptr;
    }
    QString url = EncodeComponents(text);
    if (!isFileURL) {
        const framework::FolderItemPtr application = framework::SpecialFolder::ApplicationFolder();
        if (!application)
            return nullptr;
        QString base = application->URLPath();
        if (!base.endsWith(QLatin1Char('/')))
            base += QLatin1Char('/');
        url = base + url;
    }
    return framework::FolderItem::FromURLPath(url);
}

QString HwOpenAsText(const framework::FolderItemPtr& file) {
    // HwINIObject relies on this: a missing defaults file becomes an object without entries
    // instead of an error.
    if (!file || !file->Exists())
        return {};
    auto stream = file->OpenAsTextFile();
    QString text = stream->ReadAll();
    stream->Close();
    return text;
}

void HwSaveAsText(const framework::FolderItemPtr& file, const QString& text, const QString& macType,
                  const QString& macCreator) {
    if (!file)
        return;
    // The write comes first, so the Mac codes are left alone when it raises.
    framework::WriteFileAtomically(file->NativePath(), text.toUtf8());
    if (!macType.isEmpty())
        file->SetMacType(macType);
    if (!macCreator.isEmpty())
        file->SetMacCreator(macCreator);
}

QString HwGetNameBody(const framework::FolderItemPtr& file) {
    QStringList parts = NameOf(file).split(QLatin1Char('.'));
    // Only the last part goes: "a.tar.gz" gives "a.tar", a name without a dot stays whole, and
    // ".profile" gives an empty text.
    if (parts.size() >= 2)
        parts.removeLast();
    return parts.join(QLatin1Char('.'));
}

QString HwGetNameExt(const framework::FolderItemPtr& file) {
    const QString name = NameOf(file);
    const QString last = name.section(QLatin1Char('.'), -1);
    // Without a dot, section returns the whole name, so equality means there is no extension.
    // "a.tar.gz" gives ".gz", and "a." gives a lone ".".
    if (framework::TextEquals(last, name))
        return {};
    return QLatin1Char('.') + last;
}

std::shared_ptr<HwINIObject> HwOpenAsINI(const framework::FolderItemPtr& file) {
    if (!file)
        return nullptr;
    return std::make_shared<HwINIObject>(framework::Variant(file));
}

} // namespace HwFile
