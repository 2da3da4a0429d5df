#pragma once

#include "framework/Object.h"

#include <QByteArray>
#include <QString>

namespace framework {

// Writes a text file as UTF-8. The text is collected and the file replaced whole at Close;
// a stream dropped without Close changes nothing on disk.
class TextOutputStream : public Object {
public:
    // initial: what the file holds before the first Write (the old content when appending).
    TextOutputStream(QString path, QByteArray initial) : _path(std::move(path)), _bytes(std::move(initial)) {}
    QString ClassName() const override { return QStringLiteral("TextOutputStream"); }

    void Write(const QString& text);
    // The text followed by a line feed.
    void WriteLine(const QString& text);
    // Replaces the file with everything written; raises IOException when that fails, and the
    // file then keeps its previous content. A second Close does nothing.
    void Close();

private:
    QString _path;
    QByteArray _bytes;
    bool _closed = false;
};

} // namespace framework
