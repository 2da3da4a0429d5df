#pragma once

#include "framework/FolderItem.h"
#include "framework/Object.h"
#include "framework/Variant.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

// An INI text read once, when the object is made, into one flat store: each value under its
// full key (section, "_", key), as a Double when it is a number and as a String otherwise.
// Lines may end with CR, LF or CR LF. Full keys match without regard to case.
class HwINIObject : public framework::Object {
public:
    // source: a FolderItem, whose whole text is read (a missing file reads as empty), or
    // anything else, whose text form is read.
    explicit HwINIObject(const framework::Variant& source);
    QString ClassName() const override { return QStringLiteral("HwINIObject"); }

    // The value under section + "_" + key, or the default when there is none.
    framework::Variant Read(const QString& section, const QString& key, const framework::Variant& def) const;
    // The value under the full key, or the default when there is none.
    framework::Variant Read2(const QString& fullKey, const framework::Variant& def) const;
    // The key names stored under section + "_", in the order they were first met. Keys of a
    // section whose name continues the asked one after "_" come too, as "Rest_Key".
    QStringList GetKeysInSection(const QString& section) const;
    // The section names in text order; a name met twice is listed twice.
    const QStringList& GetSections() const { return _sections; }

    // The file the text came from, or nil.
    framework::FolderItemPtr file;

private:
    void Parse(const QString& text);
    void Store(const QString& fullKey, const framework::Variant& value);

    QStringList _sections;
    std::vector<std::pair<QString, framework::Variant>> _dict;
    QHash<QString, std::size_t> _index; // folded full key -> position in _dict
    // The full keys as they were asked for -> position in _dict, or -1 for none: the program
    // asks for a few keys again and again (a preference read with every tessel drawn), and
    // folding each would cost more than the lookup. The store never changes after the read.
    mutable QHash<QString, std::ptrdiff_t> _asked;
};
