#pragma once

#include "framework/Object.h"

#include <QByteArray>
#include <QString>

namespace framework {

// Random access to the bytes of a file, held in memory while the stream is open. A writable
// stream replaces the file whole at Close; dropped without Close it changes nothing on disk.
class BinaryStream : public Object {
public:
    enum class Access { Read, ReadWrite };

    BinaryStream(QString path, QByteArray bytes, Access access)
        : _path(std::move(path)), _bytes(std::move(bytes)), _access(access) {}
    QString ClassName() const override { return QStringLiteral("BinaryStream"); }

    qint64 Length() const { return _bytes.size(); }
    // Cuts the content or pads it with zero bytes; the position stays within it.
    void SetLength(qint64 length);
    qint64 Position() const { return _position; }
    void SetPosition(qint64 position);
    bool EndOfFile() const { return _position >= _bytes.size(); }

    // Up to count bytes from the position on.
    QByteArray Read(qint64 count);
    // Overwrites and extends from the position on.
    void Write(const QByteArray& bytes);

    // A writable stream replaces the file with its content; IOException when that fails, and
    // the file then keeps its previous content. A second Close does nothing.
    void Close();

private:
    void RequireWritable() const;

    QString _path;
    QByteArray _bytes;
    Access _access;
    qint64 _position = 0;
    bool _closed = false;
};

} // namespace framework
