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

// Adds "*." and each extension of the type that patterns lacks.
void AddPatterns(const KnownType& type, QStringList& patterns) {
    for (const QString& extension : type.extensions)
        if (const QString pattern = QStringLiteral("*.") + extension; !patterns.contains(pattern))
            patterns << pattern;
}

QString FilterOf(const KnownType& type) {
    QStringList patterns;
    AddPatterns(type, patterns);
    return QStringLiteral("%1 (%2)").arg(type.name, patterns.join(QLatin1Char(' ')));
}

// The known types named in a ";"-joined list, in its order; the newest registration of a name
// wins, as in the program's own registry.
std::vector<const KnownType*> Named(const QString& typeNames) {
    std::vector<const KnownType*> named;
    for (const QString& name : typeNames.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        for (auto type = KnownTypes().rbegin(); type != KnownTypes().rend(); ++type) {
            if (TextEquals(type->name, name)) {
                named.push_back(&*type);
                break;
            }
        }
    }
    return named;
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
    for (const KnownType* type : Named(typeNames))
        filters << FilterOf(*type);
    return filters;
}

QStringList FileType::DialogPatterns(const QString& typeNames) {
    QStringList patterns;
    for (const KnownType* type : Named(typeNames))
        AddPatterns(*type, patterns);
    return patterns;
}

} // namespace framework
