// Fans of every size, as flat lists and deep trees from other programs come: opened from OPML and
// pasted as outline text into a tessel, each leaves no two boxes over each other, no child over
// its parent and no connecting line over the text of a tessel other than its own two ends.
#include "DocumentCanvas.h"
#include "MapReadability.h"
#include "TestSupport.h"

#include "edit/qnMainCanvasOperator.h"
#include "framework/FolderItem.h"
#include "framework/XmlDocument.h"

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
        {
            SCOPED_TRACE("pasted into a tessel");
            DocumentCanvas d;
            const qnNodePtr target = qnNode::New();
            target->text = QStringLiteral("pasted into");
            d.canvas->RootNode()->NodeAdd(target, nullptr);
            d.canvas->Operator()->Operate(QStringLiteral("AddText"), framework::Variant(target), text, {});
            ExpectReadable(*d.canvas, Count(c.body) + 1);
        }
    }
}

// A document of the own format whose children of one tessel carry no places, as a script or a
// converter writes it, opens spread apart; so do copied tessels pasted without a point, and the
// tessels that do carry places keep them.
TEST(qnMainCanvasFanLayout, TesselsWithoutPlacesOpenAndPasteSpreadApart) {
    QTemporaryDir folder;
    for (const int n : {1001, 3000, 10000}) {
        SCOPED_TRACE(n);
        QString children;
        for (int i = 0; i < n; ++i)
            children += QStringLiteral("<outline text=\"Item %1\"/>").arg(i);
        // The first frame of a document open draws every line through the parent's centre.
        if (n < 10000) {
            SCOPED_TRACE("own document");
            const QString path = folder.filePath(QStringLiteral("generated.quor"));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write((QStringLiteral("<?xml version=\"1.0\"?><opml version=\"1.0\"><head version=\"0.568\" "
                                       "canvas_stageWd=\"900\" canvas_stageHt=\"600\"/><body>"
                                       "<outline text=\"placed\" x=\"450\" y=\"300\">") +
                        children + QStringLiteral("</outline></body></opml>"))
                           .toUtf8());
            file.close();
            DocumentCanvas d;
            ASSERT_TRUE(d.canvas->FileOpen(framework::FolderItem::FromNativePath(path), false));
            const std::vector<qnNodePtr> all = AllTessels(*d.canvas->RootNode());
            ASSERT_EQ(all.size(), std::size_t(n + 1));
            EXPECT_EQ(all.front()->x, 450);
            EXPECT_EQ(all.front()->y, 300);
            QString first;
            EXPECT_EQ(OverlappingPairs(all, &first), 0u) << first.toStdString();
            EXPECT_TRUE(ChildrenOverParents(all).empty());
            // Clockwise from twelve o'clock, as a top tessel keeps its children, they stand in order.
            EXPECT_EQ(all[1]->text, QStringLiteral("Item 0"));
            EXPECT_EQ(all.back()->text, QStringLiteral("Item %1").arg(n - 1));
        }
        {
            SCOPED_TRACE("copied tessels pasted without a point");
            const auto copy =
                framework::XmlDocument::Create(QStringLiteral("<root><outline text=\"the list\">") +
                                               children + QStringLiteral("</outline></root>"));
            DocumentCanvas d;
            const qnNodePtr target = qnNode::New();
            target->text = QStringLiteral("pasted into");
            d.canvas->RootNode()->NodeAdd(target, nullptr);
            d.canvas->Operator()->Operate(QStringLiteral("AddXml"), framework::Variant(target),
                                          framework::Variant(copy), {});
            d.canvas->RootNode()->Update(0);
            const std::vector<qnNodePtr> all = AllTessels(*d.canvas->RootNode());
            ASSERT_EQ(all.size(), std::size_t(n + 2));
            QString first;
            EXPECT_EQ(OverlappingPairs(all, &first), 0u) << first.toStdString();
            EXPECT_TRUE(ChildrenOverParents(all).empty());
        }
    }
}

// Several top outlines from elsewhere stand in rows around the stage's centre, within the stage
// where they fit, the first of them no longer at the centre with the rest running off to the right.
TEST(qnMainCanvasFanLayout, SeveralTopOutlinesStandWithinTheStage) {
    DocumentCanvas d;
    const HwRect stage = *d.canvas->StageArea();
    ASSERT_GT(stage.width(), 600);
    ASSERT_TRUE(d.canvas->FileOpen(framework::FolderItem::FromNativePath(testsupport::FixturePath(
                                       QStringLiteral("documents/several-tops.opml"))),
                                   false));
    const std::vector<qnNodePtr> all = AllTessels(*d.canvas->RootNode());
    ASSERT_EQ(all.size(), 15u);
    HwRect used = all.front()->NodeBoxG();
    for (const qnNodePtr& t : all) {
        EXPECT_TRUE(stage.Holds(t->NodeBoxG())) << t->text.toStdString();
        used.Unite(t->NodeBoxG());
    }
    // Set around the centre: as much room left on either side.
    EXPECT_LE(std::abs((used.left - stage.left) - (stage.right - used.right)), 2 * d.canvas->HostSpaceX());
    EXPECT_EQ(OverlappingPairs(all), 0u);
}
