#include "framework/FileType.h"

#include "framework/Text.h"

#include <vector>

namespace framework {

namespace {

// What the file dialogs know of a type: its name and extensions when it was made known.
struct KnownType {
    QString name;
    QStringList extensions;
};

std::vector<KnownType>& KnownTypes() {
    static std::vector<KnownType> known;
    return known;
}

QString FilterOf(const KnownType& type) {
    QStringList patterns;
    for (const QString& extension : type.extensions)
        patterns << QStringLiteral("*.") + extension;
    return QStringLiteral("%1 (%2)").arg(type.name, patterns.join(QLatin1Char(' ')));
}

} // namespace

QString FileType::ToString() {
    if (!_known) {
        _known = true;
        KnownTypes().push_back({Name, ExtensionList()});
    }
    return Name;
}

QStringList FileType::ExtensionList() const {
    QStringList extensions;
    for (const QString& part : Extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = part.trimmed();
        extensions << (trimmed.startsWith(QLatin1Char('.')) ? trimmed.mid(1) : trimmed);
    }
    return extensions;
}

QStringList FileType::DialogFilters(const QString& typeNames) {
    QStringList filters;
    for (const QString& name : typeNames.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // The newest registration of a name wins, as in the program's own registry.
        for (auto type = KnownTypes().rbegin(); type != KnownTypes().rend(); ++type) {
            if (TextEquals(type->name, name)) {
                filters << FilterOf(*type);
                break;
            }
        }
    }
    return filters;
}

} // namespace framework
