/*
 * Gathers text as UTF-8 in memory until Close hands it all to one write; after that, Write throws.
 */
#include "framework/TextOutputStream.h"

#include "framework/AtomicWrite.h"
#include "framework/Exceptions.h"

namespace framework {

void TextOutputStream::Write(const QString& text) {
    if (_closed)
        throw IOException(QStringLiteral("Write on a closed stream: %1").arg(_path));
    _bytes += text.toUtf8();
}

void TextOutputStream::WriteLine(const QString& text) {
    Write(text + QLatin1Char('\n'));
}

void TextOutputStream::Close() {
    if (_closed)
        return;
    // Set before the write, so when that throws, a later Close does not try again.
    _closed = true;
    WriteFileAtomically(_path, _bytes);
}

} // namespace framework
