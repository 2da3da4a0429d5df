/*
 * Rewrites old paths and attribute names in a parsed XML document, in place. Both upgrades and the
 * test for old attributes share one walk, ForEachElement, and differ only in what they do at an
 * element. Path values pass through an ordered table of replacements, while attribute names are
 * mapped one at a time. The test and the renaming are separate, so the caller decides whether the
 * renaming runs.
 */
#include "canvas/qnDocumentUpgrade.h"

#include "framework/Text.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

using framework::XmlNodePtr;

namespace qnDocumentUpgrade {

namespace {

// The replacements of the box-style and stage paths, in the order they must run: the older
// folder names first, then the renamed shapes, then the later folder names.
const std::vector<std::pair<QString, QString>>& PathReplacements() {
    // Rows run from top to bottom on the result of the rows before. "Resources/Boxes/Round.box"
    // first becomes "Resources/Shapes/Round.box" and then "Resources/Shapes/Round-Type1.box". The
    // rows for Line.box and Transparent.box must stay above the row of their folder, which would
    // otherwise change the path before they could match. No replacement contains a searched text,
    // so a value already upgraded stays the same.
    static const std::vector<std::pair<QString, QString>> table = {
        {QStringLiteral("Resources/Boxes/Line.box"), QStringLiteral("line")},
        {QStringLiteral("Resources/Boxes/Transparent.box"), QString()},
        {QStringLiteral("Resources/Boxes/"), QStringLiteral("Resources/Shapes/")},
        {QStringLiteral("/SolidWhite.box"), QStringLiteral("/SolidWhite-S.box")},
        {QStringLiteral("/SmokeGrass.box"), QStringLiteral("/SmokeGrass-M.box")},
        {QStringLiteral("/Round.box"), QStringLiteral("/Round-Type1.box")},
        {QStringLiteral("/Diamond.box"), QStringLiteral("/Diamond-Type1.box")},
        {QStringLiteral("/Bakudan.box"), QStringLiteral("/Bakudan-Type1.box")},
        {QStringLiteral("/Sticker.box"), QStringLiteral("/Sticker-Yellow.box")},
        {QStringLiteral("/Date.box"), QStringLiteral("/Memo.box")},
        {QStringLiteral("Resources/BoxStyles/Line.box"), QStringLiteral("line")},
        {QStringLiteral("Resources/BoxStyles/Transparent.box"), QStringLiteral("none")},
        {QStringLiteral("Resources/StagePatterns/Grid.png"),
         QStringLiteral("Resources/StageThemes/Grid.pat.png")},
        {QStringLiteral("Resources/Controls/"), QStringLiteral("Resources/System/")},
        {QStringLiteral("Resources/BoxStyles/"), QStringLiteral("Resources/Shapes/")},
    };
    return table;
}

bool IsPathAttribute(const QString& name) {
    return framework::TextEquals(name, u"boxStyle") || framework::TextEquals(name, u"canvas_stageImg");
}

// Every element of the document, each before its children, without recursion.
void ForEachElement(const framework::XmlDocumentPtr& document,
                    const std::function<void(const XmlNodePtr&)>& visit) {
    std::vector<XmlNodePtr> pending;
    for (XmlNodePtr child = document->FirstChild(); child; child = child->NextSibling())
        pending.push_back(child);
    // The stack is popped from its end, so reversing the top-level nodes makes the first one come
    // out first.
    std::reverse(pending.begin(), pending.end());
    while (!pending.empty()) {
        const XmlNodePtr node = std::move(pending.back());
        pending.pop_back();
        // Text, comments and other nodes are dropped here, and nothing below them is visited.
        if (node->Type() != framework::XmlNodeType::Element)
            continue;
        visit(node);
        // Only the children pushed after this mark are reversed; the waiting siblings below keep
        // their order. For children B and C the stack ends in C, B, so B and its whole subtree
        // come before C.
        const std::size_t mark = pending.size();
        for (XmlNodePtr child = node->FirstChild(); child; child = child->NextSibling())
            pending.push_back(child);
        std::reverse(pending.begin() + std::ptrdiff_t(mark), pending.end());
    }
}

// Today's name of an attribute of the oldest files, or empty when it has none.
QString NewElementAttributeName(const QString& name) {
    if (framework::TextEquals(name, u"Image"))
        return QStringLiteral("image");
    if (name.startsWith(QStringLiteral("Image."), Qt::CaseInsensitive))
        return QStringLiteral("image") + name.mid(5);
    // Only the five letters of "Image" are replaced and the rest keeps its spelling: "Image.Width"
    // becomes "image.Width".
    if (framework::TextEquals(name, u"Link"))
        return QStringLiteral("link");
    if (framework::TextEquals(name, u"numbering"))
        return QStringLiteral("number");
    if (framework::TextEquals(name, u"LabelColor"))
        return QStringLiteral("labelColor");
    return {};
}

} // namespace

QString UpgradePathValue(const QString& value) {
    QString text = value;
    // The search ignores case and replaces every occurrence, so "resources/boxes/line.BOX" also
    // becomes "line".
    for (const auto& [find, replacement] : PathReplacements())
        text.replace(find, replacement, Qt::CaseInsensitive);
    return text;
}

void UpgradePaths(const framework::XmlDocumentPtr& document) {
    ForEachElement(document, [](const XmlNodePtr& element) {
        for (int i = 0; i < element->AttributeCount(); ++i) {
            const framework::XmlAttribute attribute = element->AttributeAt(i);
            if (!IsPathAttribute(attribute.Name))
                continue;
            const QString upgraded = UpgradePathValue(attribute.Value);
            // Values that no row changed are not written back.
            if (upgraded != attribute.Value)
                element->SetAttribute(attribute.Name, upgraded);
        }
    });
}

bool HasOldElementAttributes(const framework::XmlDocumentPtr& document) {
    bool found = false;
    ForEachElement(document, [&found](const XmlNodePtr& element) {
        // The check of found in the loop condition is needed: without it the next attribute would
        // overwrite a true result with false. The walk itself has no early end, but once found is
        // set the remaining elements skip their attributes.
        for (int i = 0; i < element->AttributeCount() && !found; ++i)
            found = framework::TextEquals(element->AttributeAt(i).Name, u"numbering");
    });
    return found;
}

// Does not look for the mark of the oldest files itself, so it renames matching attributes in
// whatever document it is given. Renaming goes by position and leaves the values alone.
void RenameOldElementAttributes(const framework::XmlDocumentPtr& document) {
    ForEachElement(document, [](const XmlNodePtr& element) {
        for (int i = 0; i < element->AttributeCount(); ++i) {
            const QString renamed = NewElementAttributeName(element->AttributeAt(i).Name);
            if (!renamed.isEmpty())
                element->RenameAttributeAt(i, renamed);
        }
    });
}

} // namespace qnDocumentUpgrade
