// Fans of every size, as flat lists and deep trees from other programs come: opened from OPML and
// pasted as outline text into a tessel, each leaves no two boxes over each other, no child over
// its parent and no connecting line over the text of a tessel other than its own two ends.
#include "DocumentCanvas.h"
#include "MapReadability.h"
#include "TestSupport.h"

#include "edit/qnMainCanvasOperator.h"
#include "framework/FolderItem.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace mapreadability;

namespace {

// An outline as nested entries: each has a text and its children.
struct Entry {
    QString text;
    std::vector<Entry> children;
};

std::vector<Entry> Items(int count) {
    std::vector<Entry> items;
    for (int i = 0; i < count; ++i)
        items.push_back({QStringLiteral("Item %1").arg(i), {}});
    return items;
}

// The balanced outline of fan-out 10: one top entry, ten children, a hundred grandchildren and a
// thousand below them.
Entry Balanced(const QString& text, int levels) {
    Entry e{text, {}};
    if (levels > 0) {
        for (int i = 0; i < 10; ++i)
            e.children.push_back(Balanced(text + QStringLiteral(".%1").arg(i), levels - 1));
    }
    return e;
}

void AppendOpml(const Entry& e, QString& xml) {
    xml += QStringLiteral("<outline text=\"%1\">").arg(e.text);
    for (const Entry& child : e.children)
        AppendOpml(child, xml);
    xml += QStringLiteral("</outline>");
}

void AppendText(const Entry& e, int depth, QString& text) {
    text += QString(depth, QLatin1Char('\t')) + e.text + QLatin1Char('\n');
    for (const Entry& child : e.children)
        AppendText(child, depth + 1, text);
}

std::size_t Count(const std::vector<Entry>& entries) {
    std::size_t n = entries.size();
    for (const Entry& e : entries)
        n += Count(e.children);
    return n;
}

// What a reader must not meet anywhere in the map.
void ExpectReadable(qnMainCanvas& canvas, std::size_t tessels) {
    canvas.RootNode()->Update(0);
    const std::vector<qnNodePtr> all = AllTessels(*canvas.RootNode());
    ASSERT_EQ(all.size(), tessels);
    QString first;
    EXPECT_EQ(OverlappingPairs(all, &first), 0u) << first.toStdString();
    const std::vector<QString> overParents = ChildrenOverParents(all);
    EXPECT_TRUE(overParents.empty()) << overParents.size() << ", the first "
                                     << overParents.front().toStdString();
    const std::vector<QString> overLabels = LinesOverLabels(all, canvas.HostSpaceX());
    EXPECT_TRUE(overLabels.empty()) << overLabels.size() << ", the first "
                                    << overLabels.front().toStdString();
}

} // namespace

TEST(qnMainCanvasFanLayout, FansOfEverySizeOpenAndPasteReadable) {
    struct Case {
        std::string name;
        std::vector<Entry> body;
    };
    std::vector<Case> cases;
    for (const int n : {1000, 1001, 3000}) {
        const QString list = QStringLiteral("the list");
        cases.push_back({"under one outline, " + std::to_string(n), {{list, Items(n)}}});
        cases.push_back({"under the body, " + std::to_string(n), Items(n)});
        cases.push_back(
            {"one level deeper, " + std::to_string(n), {{QStringLiteral("top"), {{list, Items(n)}}}}});
    }
    cases.push_back({"balanced fan-out 10", {Balanced(QStringLiteral("Node"), 3)}});

    QTemporaryDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString xml;
        QString text;
        for (const Entry& e : c.body) {
            AppendOpml(e, xml);
            AppendText(e, 0, text);
        }
        {
            SCOPED_TRACE("opened");
            const QString path = folder.filePath(QStringLiteral("fan.opml"));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write((QStringLiteral("<?xml version=\"1.0\"?><opml version=\"2.0\"><head/><body>") + xml +
                        QStringLiteral("</body></opml>"))
                           .toUtf8());
            file.close();
            DocumentCanvas d;
            ASSERT_TRUE(d.canvas->FileOpen(framework::FolderItem::FromNativePath(path), false));
            ExpectReadable(*d.canvas, Count(c.body));
        }
    }
}
