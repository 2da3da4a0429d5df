#include "foundation/files/HwQlLib0805Paths.h"

#include "foundation/strings/HwString.h"
#include "framework/Text.h"
#include "framework/Thread.h"

#include <QStringList>

namespace HwQlLib0805 {

namespace {

const QString kUp = QStringLiteral("../");

bool IsDotsOnly(QStringView segment) {
    for (QChar c : segment)
        if (c != u'.')
            return false;
    return true;
}

// Removes the leftmost "segment/../" whose segment holds a character other than "."; answers
// whether it found one.
bool CancelOneFolder(QString& text) {
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(u'/', start);
        if (end < 0)
            return false;
        const QStringView segment = QStringView(text).mid(start, end - start);
        if (!segment.isEmpty() && !IsDotsOnly(segment) && QStringView(text).mid(end + 1).startsWith(kUp)) {
            text.remove(start, end - start + 1 + kUp.size());
            return true;
        }
        start = end + 1;
    }
    return false;
}

} // namespace

QString HwGetNameBody(const QString& name) {
    QStringList parts = name.split(u'.');
    if (parts.size() >= 2)
        parts.removeLast();
    return parts.join(u'.');
}

QString HwURLGetRelative(const QString& url, const QString& baseFolderURL) {
    const QStringList item = url.split(u'/');
    const QStringList base = baseFolderURL.split(u'/');
    // Count the leading segments both share, leaving the last one when it is the last of both.
    qsizetype shared = 0;
    while (shared < item.size() && shared < base.size()) {
        if (!framework::TextEquals(item[shared], base[shared]))
            break;
        if (item.size() - shared == 1 && base.size() - shared == 1)
            break;
        ++shared;
        framework::LoopYield();
    }
    const qsizetype ups = base.size() - shared - 1;
    return HwString::HwGetRepeatString(kUp, int(ups)) + item.mid(shared).join(u'/');
}

QString HwURLJoinRelative(const QString& relative, const QString& baseFolderURL) {
    QString joined = baseFolderURL + relative;
    // Every pass shortens the text by at least five characters, so the loop ends.
    while (CancelOneFolder(joined))
        framework::LoopYield();
    return joined;
}

} // namespace HwQlLib0805
