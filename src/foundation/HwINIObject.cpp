/*
 * Parses INI text into a list of full keys and values, with a hash over the case-folded keys, and
 * answers reads from it. The constructor takes the text from a file or from a variant's text form
 * and hands it to Parse, which walks the lines and passes each entry to Store. Read joins section
 * and key and leaves the rest to Read2, which remembers the outcome for each spelling in _asked.
 * Those remembered positions stay right because Store runs during construction alone.
 */
#include "foundation/HwINIObject.h"

#include "foundation/files/HwFile.h"
#include "framework/Numbers.h"
#include "framework/Text.h"

#include <QRegularExpression>

namespace {

constexpr qsizetype kMostAskedKeys = 4096;

QString Folded(const QString& key) {
    return key.toCaseFolded();
}

bool IsSectionLine(const QString& line) {
    return line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'));
}

framework::Variant ValueOf(const QString& text) {
    if (framework::IsNumberText(text))
        return framework::Val(text);
    return text;
}

} // namespace

HwINIObject::HwINIObject(const framework::Variant& source) {
    if (auto item = source.ObjectAs<framework::FolderItem>()) {
        file = item;
        Parse(HwFile::HwOpenAsText(item));
        return;
    }
    Parse(source.StringValue());
}

void HwINIObject::Parse(const QString& text) {
    // Mac files end their lines with CR, Linux files with LF, others with CR LF.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QString section;
    for (const QString& raw : text.split(lineEnd)) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char(';')))
            continue;
        if (IsSectionLine(line)) {
            section = line.mid(1, line.size() - 2).trimmed();
            _sections.append(section);
            continue;
        }
        // Entries before the first section line are dropped, as are those under an empty "[]".
        if (section.isEmpty())
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        const QString key = equals < 0 ? line : line.left(equals).trimmed();
        if (key.isEmpty())
            continue;
        // The first "=" divides the line, so "a=b=c" gives key "a" and value "b=c"; a line without
        // one serves as both key and value.
        const QString value = equals < 0 ? line : line.mid(equals + 1).trimmed();
        Store(section + QLatin1Char('_') + key, ValueOf(value));
    }
}

void HwINIObject::Store(const QString& fullKey, const framework::Variant& value) {
    const QString folded = Folded(fullKey);
    const auto found = _index.constFind(folded);
    if (found != _index.constEnd()) {
        // A repeated key takes the later value but keeps the place and spelling of the first, so
        // positions in _index stay valid.
        _dict[*found].second = value;
        return;
    }
    _index.insert(folded, _dict.size());
    _dict.emplace_back(fullKey, value);
}

framework::Variant HwINIObject::Read(const QString& section, const QString& key,
                                     const framework::Variant& def) const {
    return Read2(section + QLatin1Char('_') + key, def);
}

framework::Variant HwINIObject::Read2(const QString& fullKey, const framework::Variant& def) const {
    auto asked = _asked.constFind(fullKey);
    if (asked == _asked.constEnd()) {
        // Keys made up at run time would otherwise grow the list without end.
        if (_asked.size() >= kMostAskedKeys)
            _asked.clear();
        const auto found = _index.constFind(Folded(fullKey));
        // Misses are remembered too, as -1, so an absent key is not folded again until the list is
        // cleared.
        asked = _asked.insert(fullKey, found == _index.constEnd() ? -1 : std::ptrdiff_t(*found));
    }
    return *asked < 0 ? def : _dict[std::size_t(*asked)].second;
}

QStringList HwINIObject::GetKeysInSection(const QString& section) const {
    const QString prefix = section + QLatin1Char('_');
    QStringList keys;
    for (const auto& entry : _dict)
        if (framework::TextStartsWith(entry.first, prefix))
            keys.append(entry.first.mid(prefix.size()));
    return keys;
}
