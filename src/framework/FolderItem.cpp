#include "framework/FolderItem.h"

#include "framework/FileRead.h"

#include "framework/BinaryStream.h"
#include "framework/Exceptions.h"
#include "framework/NativeNames.h"
#include "framework/Text.h"
#include "framework/TextInputStream.h"
#include "framework/TextOutputStream.h"
#include "framework/URLEncoding.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace framework {

namespace {

const QString kFileScheme = QStringLiteral("file://");

// A save info is a mark, the path relative to the base and the absolute path, a line each. The
// first form holds the paths' bytes as they are, the second each percent-encoded: it is written
// only for paths that hold a line end, so that earlier versions, which read only the first,
// still read what they can.
const QByteArray kSaveInfoMark = "QuorlaneSaveInfo1";
const QByteArray kEncodedSaveInfoMark = "QuorlaneSaveInfo2";

struct SaveInfoPaths {
    QByteArray relative;
    QByteArray absolute;
};

std::optional<SaveInfoPaths> ReadSaveInfo(const QByteArray& saveInfo) {
    const QList<QByteArray> lines = saveInfo.split('\n');
    if (lines.size() < 3)
        return std::nullopt;
    if (lines[0] == kEncodedSaveInfoMark && lines.size() == 3)
        return SaveInfoPaths{QByteArray::fromPercentEncoding(lines[1]),
                             QByteArray::fromPercentEncoding(lines[2])};
    if (lines[0] != kSaveInfoMark)
        return std::nullopt;
    if (lines.size() == 3)
        return SaveInfoPaths{lines[1], lines[2]};
    // Earlier versions wrote a path with a line end in the first form too. The relative path
    // never starts with "/": the absolute one starts at the one line that does, if only one does.
    qsizetype absolute = -1;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        if (!lines[i].startsWith('/'))
            continue;
        if (absolute >= 0)
            return std::nullopt;
        absolute = i;
    }
    if (absolute < 0)
        return std::nullopt;
    return SaveInfoPaths{lines.mid(1, absolute - 1).join('\n'), lines.mid(absolute).join('\n')};
}

// The folder that relative references start from: the item itself, or the folder holding it.
QString BaseFolderPath(const FolderItem& base) {
    return base.Directory() ? base.NativePath() : QFileInfo(base.NativePath()).path();
}

bool NameLess(const QString& a, const QString& b) {
    const int order = TextCompare(a, b);
    return order != 0 ? order < 0 : a < b;
}

QDateTime TimeOf(qint64 seconds, qint64 nanoseconds) {
    return QDateTime::fromMSecsSinceEpoch(seconds * 1000 + nanoseconds / 1000000);
}

// Whether the user may read or write the item, as the system decides for this process.
bool MayAccess(const QString& path, int mode) {
    return ::access(NativeFromPath(path).constData(), mode) == 0;
}

} // namespace

FolderItem::FolderItem(const QString& absolutePath) : _path(CleanPath(absolutePath)) {}

FolderItemPtr FolderItem::FromNativePath(const QString& path) {
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return nullptr;
    return std::make_shared<FolderItem>(path);
}

FolderItemPtr FolderItem::FromURLPath(const QString& url) {
    if (!TextStartsWith(url, kFileScheme))
        return nullptr;
    // What follows "file://" is a host (empty or "localhost": this machine) and the path.
    const QString rest = url.mid(kFileScheme.size());
    const qsizetype slash = rest.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return nullptr;
    const QString host = rest.left(slash);
    if (!host.isEmpty() && !TextEquals(host, u"localhost"))
        return nullptr;
    const QString path = PathFromNative(DecodeURLBytes(rest.mid(slash)));
    if (path.contains(QChar(0)))
        return nullptr;
    auto item = std::make_shared<FolderItem>(path);
    const FolderItemPtr parent = item->Parent();
    if (parent && !parent->Directory())
        return nullptr;
    return item;
}

QString FolderItem::Name() const {
    return QFileInfo(_path).fileName();
}

QString FolderItem::URLPath() const {
    QString url = kFileScheme;
    const QStringList components = _path.split(QLatin1Char('/'));
    for (qsizetype i = 1; i < components.size(); ++i)
        url += QLatin1Char('/') + QString::fromLatin1(NativeFromPath(components[i]).toPercentEncoding());
    if (Directory() && !url.endsWith(QLatin1Char('/')))
        url += QLatin1Char('/');
    return url;
}

bool FolderItem::Exists() const {
    // A link whose target is gone still exists as an item of its folder.
    return LinkStatusOf(_path).has_value();
}

bool FolderItem::Directory() const {
    const auto status = StatusOf(_path);
    return status && S_ISDIR(status->st_mode);
}

bool FolderItem::Visible() const {
    return !Name().startsWith(QLatin1Char('.'));
}

bool FolderItem::IsReadable() const {
    return MayAccess(_path, R_OK);
}

bool FolderItem::IsWriteable() const {
    return MayAccess(_path, W_OK);
}

qint64 FolderItem::Length() const {
    const auto status = StatusOf(_path);
    return status && S_ISREG(status->st_mode) ? qint64(status->st_size) : 0;
}

QDateTime FolderItem::ModificationDate() const {
    const auto status = StatusOf(_path);
    return status ? TimeOf(status->st_mtim.tv_sec, status->st_mtim.tv_nsec) : QDateTime();
}

QDateTime FolderItem::CreationDate() const {
    struct statx status {};
    if (::statx(AT_FDCWD, NativeFromPath(_path).constData(), 0, STATX_BTIME | STATX_CTIME, &status) != 0)
        return {};
    const struct statx_timestamp& time = status.stx_mask & STATX_BTIME ? status.stx_btime : status.stx_ctime;
    return TimeOf(time.tv_sec, time.tv_nsec);
}

FolderItemPtr FolderItem::Parent() const {
    if (_path == QLatin1String("/"))
        return nullptr;
    return std::make_shared<FolderItem>(QFileInfo(_path).path());
}

FolderItemPtr FolderItem::Child(const QString& name) const {
    return std::make_shared<FolderItem>(_path + QLatin1Char('/') + name);
}

int FolderItem::Count() const {
    QStringList names = NamesInFolder(_path);
    std::sort(names.begin(), names.end(), NameLess);
    _listing = std::move(names);
    return int(_listing->size());
}

FolderItemPtr FolderItem::Item(int index) const {
    if (!_listing)
        Count();
    if (index < 1 || index > _listing->size())
        return nullptr;
    return Child(_listing->at(index - 1));
}

void FolderItem::Delete() const {
    const auto status = LinkStatusOf(_path);
    const QByteArray native = NativeFromPath(_path);
    const bool removed = status && (S_ISDIR(status->st_mode) ? ::rmdir(native.constData())
                                                             : ::unlink(native.constData())) == 0;
    if (!removed)
        throw IOException(QStringLiteral("Cannot delete %1").arg(_path));
}

void FolderItem::CreateAsFolder() const {
    if (Directory())
        return;
    if (::mkdir(NativeFromPath(_path).constData(), 0777) != 0)
        throw IOException(QStringLiteral("Cannot create the folder %1").arg(_path));
}

bool FolderItem::Launch() const {
    // The URL carries the name's own bytes, which a path given to Qt would lose.
    return Exists() && QDesktopServices::openUrl(QUrl::fromEncoded(URLPath().toLatin1()));
}

QByteArray FolderItem::GetSaveInfo(const FolderItemPtr& base, int) const {
    const QString relative = base ? QDir(BaseFolderPath(*base)).relativeFilePath(_path) : QString();
    const QByteArray relativeBytes = NativeFromPath(relative);
    const QByteArray absoluteBytes = NativeFromPath(_path);
    if (!relativeBytes.contains('\n') && !absoluteBytes.contains('\n'))
        return kSaveInfoMark + '\n' + relativeBytes + '\n' + absoluteBytes;
    return kEncodedSaveInfoMark + '\n' + relativeBytes.toPercentEncoding("/") + '\n' +
           absoluteBytes.toPercentEncoding("/");
}

FolderItemPtr FolderItem::GetRelative(const QByteArray& saveInfo) const {
    const std::optional<SaveInfoPaths> paths = ReadSaveInfo(saveInfo);
    if (!paths)
        return nullptr;
    const QString relative = PathFromNative(paths->relative);
    if (!relative.isEmpty() && !QDir::isAbsolutePath(relative)) {
        // The relative path was made from the text of both paths, and is joined the same way.
        auto item = std::make_shared<FolderItem>(
            QDir::cleanPath(BaseFolderPath(*this) + QLatin1Char('/') + relative));
        if (item->Exists())
            return item;
    }
    return FromNativePath(PathFromNative(paths->absolute));
}

QByteArray FolderItem::ReadAllBytes() const {
    if (Directory())
        throw IOException(QStringLiteral("%1 is a folder, not a file").arg(_path));
    QString error;
    std::optional<QByteArray> bytes = ReadRegularFile(_path, kMaxTextFileBytes, &error);
    if (!bytes)
        throw IOException(error);
    return *std::move(bytes);
}

std::shared_ptr<TextInputStream> FolderItem::OpenAsTextFile() const {
    return std::make_shared<TextInputStream>(ReadAllBytes());
}

std::shared_ptr<TextOutputStream> FolderItem::CreateTextFile() const {
    return std::make_shared<TextOutputStream>(_path, QByteArray());
}

std::shared_ptr<TextOutputStream> FolderItem::AppendToTextFile() const {
    return std::make_shared<TextOutputStream>(_path, Exists() ? ReadAllBytes() : QByteArray());
}

std::shared_ptr<BinaryStream> FolderItem::OpenAsBinaryFile(bool write) const {
    const auto access = write ? BinaryStream::Access::ReadWrite : BinaryStream::Access::Read;
    return std::make_shared<BinaryStream>(_path, ReadAllBytes(), access);
}

std::shared_ptr<BinaryStream> FolderItem::CreateBinaryFile(const QString&) const {
    return std::make_shared<BinaryStream>(_path, QByteArray(), BinaryStream::Access::ReadWrite);
}

} // namespace framework
