#pragma once

#include "framework/Object.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace framework {

class BinaryStream;
class FolderItem;
class TextInputStream;
class TextOutputStream;

using FolderItemPtr = std::shared_ptr<FolderItem>;

// A reference to a path in the file system; the item it names may or may not exist.
// Paths are absolute and kept in clean form (no "." and no closing "/", and ".." resolved as the
// system resolves it, see CleanPath).
class FolderItem : public Object {
public:
    explicit FolderItem(const QString& absolutePath);
    QString ClassName() const override { return QStringLiteral("FolderItem"); }

    // The item of an absolute native path; nil for a relative or empty path.
    static FolderItemPtr FromNativePath(const QString& path);
    // The item a "file://" URL names, existing or not. Nil when the text is no file URL or
    // when the folder that would hold the item does not exist.
    static FolderItemPtr FromURLPath(const QString& url);

    QString NativePath() const { return _path; }
    QString AbsolutePath() const { return _path; }
    // The last component of the path; empty for the root folder.
    QString Name() const;
    // The percent-encoded file URL ("file:///home/a%20b/c.txt"); an existing folder's ends
    // with "/".
    QString URLPath() const;

    bool Exists() const;
    bool Directory() const;
    // Hidden items (names beginning with ".") are not visible, as a file manager shows them.
    bool Visible() const;
    bool IsReadable() const;
    bool IsWriteable() const;
    qint64 Length() const;
    QDateTime ModificationDate() const;
    QDateTime CreationDate() const;

    // The folder that holds the item; nil for the root folder.
    FolderItemPtr Parent() const;
    // The item of that name inside this folder, existing or not.
    FolderItemPtr Child(const QString& name) const;
    // The items of the folder, hidden ones included, in name order without regard to case.
    // Count lists the folder afresh; Item reuses the last listing, indexed from 1. Item gives
    // nil for an index outside 1 to Count.
    int Count() const;
    FolderItemPtr Item(int index) const;

    // These raise IOException when the system refuses.
    void Delete() const;
    void CreateAsFolder() const;
    // Opens the item with the application the desktop assigns to it. False when that fails.
    bool Launch() const;

    // Mac four-character codes: accepted and kept on this object, but Linux files carry none.
    QString MacType() const { return _macType; }
    void SetMacType(const QString& code) { _macType = code; }
    QString MacCreator() const { return _macCreator; }
    void SetMacCreator(const QString& code) { _macCreator = code; }

    // Streams. Reading raises IOException for an item that is missing, a folder or unreadable.
    // Writing streams collect what is written and replace the file at Close, through
    // WriteFileAtomically; a stream dropped without Close leaves the file as it was.
    std::shared_ptr<TextInputStream> OpenAsTextFile() const;
    std::shared_ptr<TextOutputStream> CreateTextFile() const;
    std::shared_ptr<TextOutputStream> AppendToTextFile() const;
    std::shared_ptr<BinaryStream> OpenAsBinaryFile(bool write = false) const;
    // The file type name ("PDF Document") is accepted and ignored: Linux files carry none.
    std::shared_ptr<BinaryStream> CreateBinaryFile(const QString& fileType = {}) const;

    // A stored reference to this item, to be kept in a document: its path relative to base (a
    // folder, or the folder of a file) and its absolute path. The mode is accepted and ignored.
    QByteArray GetSaveInfo(const FolderItemPtr& base, int mode = 0) const;
    // The item a save-info names, relative to this item (a folder, or the folder of a file)
    // when it exists there, else at its absolute path; nil for data that is no save-info.
    FolderItemPtr GetRelative(const QByteArray& saveInfo) const;

    // The whole content as bytes; IOException when it cannot be read.
    QByteArray ReadAllBytes() const;

private:
    QString _path;
    QString _macType;
    QString _macCreator;
    mutable std::optional<QStringList> _listing;
};

} // namespace framework
