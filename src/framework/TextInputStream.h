#pragma once

#include "framework/Object.h"

#include <QByteArray>
#include <QString>

namespace framework {

// Reads a text file that was loaded whole when the stream was opened.
class TextInputStream : public Object {
public:
    explicit TextInputStream(QByteArray bytes) : _bytes(std::move(bytes)) {}
    QString ClassName() const override { return QStringLiteral("TextInputStream"); }

    // The rest of the file read as UTF-8.
    QString ReadAll();
    // The rest of the file as stored, unconverted.
    QByteArray ReadAllBytes();
    // The next line read as UTF-8, without its end (CR, LF or CR LF).
    QString ReadLine();
    bool EndOfFile() const { return _position >= _bytes.size(); }
    void Close() {}

private:
    QByteArray _bytes;
    qsizetype _position = 0;
};

} // namespace framework
