/*
 * Cuts display names and protocol-free text out of URLs by plain text search, without checking
 * that the URL is valid.
 */
#include "foundation/files/HwURL.h"

#include "foundation/strings/HwString.h"
#include "framework/URLEncoding.h"

#include <QStringList>

namespace HwURL {

QString HwGetNameFromURL(const QString& url) {
    if (!HwString::HwContains(url, QStringLiteral("/")))
        return url;
    const QStringList segments = url.split(u'/');
    // The text holds a "/", so there are at least two segments. Decoding follows the split, so
    // "a/b%2Fc" gives "b/c".
    QString name = segments.last();
    if (name.isEmpty())
        name = segments.at(segments.size() - 2);
    return framework::DecodeURLComponent(name);
}

QString HwRemoveURLProtocol(const QString& url) {
    const QString separator = QStringLiteral("://");
    const qsizetype at = url.indexOf(separator);
    if (at < 0)
        return url;
    return url.mid(at + separator.size());
}

} // namespace HwURL
