#include "framework/URLEncoding.h"

#include <QByteArray>

namespace framework {

QString EncodeURLComponent(const QString& component) {
    return QString::fromLatin1(component.toUtf8().toPercentEncoding());
}

QString DecodeURLComponent(const QString& text) {
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.toUtf8()));
}

} // namespace framework
