/*
 * Chooses a family to draw with for a stored font name and remembers each answer, so later calls
 * skip the font database.
 */
#include "framework/FontMap.h"

#include "framework/Text.h"

#include <QFontDatabase>
#include <QHash>

namespace framework {

namespace {

bool IsMinchoName(const QString& name) {
    return TextContains(name, u"Mincho") || name.contains(u"明朝") || TextContains(name, u"Serif") ||
           TextContains(name, u"Times");
}

} // namespace

QString InstalledFontFamily(const QString& name) {
    static QHash<QString, QString> known;
    const auto found = known.constFind(name);
    if (found != known.constEnd())
        return *found;
    // Kept until the process ends: a family installed later is not noticed for a name already
    // looked up.
    QString family;
    if (!name.isEmpty() && QFontDatabase::hasFamily(name))
        family = name;
    else
        family = IsMinchoName(name) ? QStringLiteral("IPAMincho") : QStringLiteral("IPAGothic");
    known.insert(name, family);
    return family;
}

} // namespace framework
