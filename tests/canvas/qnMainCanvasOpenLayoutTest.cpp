// Outlines of other programs carry no places: opened, they are laid out by the placement rules
// and pushed apart, so that no two boxes overlap, neither right after the open nor after the
// document was saved and opened again, and "Resolve" finds nothing left to move.
#include "CanvasOverlaps.h"
#include "DocumentCanvas.h"
#include "TestSupport.h"

#include "framework/FolderItem.h"
#include "model/qnNode.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<qnNodePtr> AllTessels(qnMainCanvas& canvas) {
    std::vector<qnNodePtr> list;
    canvas.RootNode()->GetAllNodes(list);
    return list;
}

std::vector<std::pair<std::int32_t, std::int32_t>> Places(qnMainCanvas& canvas) {
    std::vector<std::pair<std::int32_t, std::int32_t>> places;
    for (const qnNodePtr& t : AllTessels(canvas))
        places.emplace_back(t->x, t->y);
    return places;
}

// A plain outline of `count` tessels, ten top tessels and ten children to a tessel, a note on
// every seventh, as exported outlines of many entries are.
QString FanOutOutline(int count) {
    std::vector<std::vector<int>> children(static_cast<std::size_t>(count));
    for (int i = 10; i < count; ++i)
        children[std::size_t((i - 10) / 10)].push_back(i);
    QString xml;
    const auto add = [&](const auto& self, int n) -> void {
        xml += QStringLiteral("<outline text=\"entry %1\"").arg(n);
        if (n % 7 == 0)
            xml += QStringLiteral(" _note=\"a note of entry %1&#10;in two lines\"").arg(n);
        xml += QStringLiteral(">");
        for (int child : children[std::size_t(n)])
            self(self, child);
        xml += QStringLiteral("</outline>");
    };
    for (int i = 0; i < 10; ++i)
        add(add, i);
    return QStringLiteral("<?xml version=\"1.0\"?><opml version=\"2.0\"><head/><body>") + xml +
           QStringLiteral("</body></opml>");
}

// One top tessel with `children` children and nothing else, as long flat lists come.
QString OneFan(int children) {
    QString xml = QStringLiteral("<outline text=\"the list\">");
    for (int i = 0; i < children; ++i)
        xml += QStringLiteral("<outline text=\"item %1\"/>").arg(i);
    return QStringLiteral("<?xml version=\"1.0\"?><opml version=\"2.0\"><head/><body>") + xml +
           QStringLiteral("</outline></body></opml>");
}

// Top outlines of a few children each, as a podcast list or a list of feed subscriptions is.
QString ListOfTops(int tops, int children) {
    QString xml;
    for (int i = 0; i < tops; ++i) {
        xml += QStringLiteral("<outline text=\"channel %1\" type=\"rss\">").arg(i);
        for (int j = 0; j < children; ++j)
            xml += QStringLiteral("<outline text=\"episode %1 of channel %2\"/>").arg(j).arg(i);
        xml += QStringLiteral("</outline>");
    }
    return QStringLiteral(
               "<?xml version=\"1.0\"?><opml version=\"2.0\"><head><title>list</title></head><body>") +
           xml + QStringLiteral("</body></opml>");
}

void Write(const QString& path, const QString& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

} // namespace

TEST(qnMainCanvasOpenLayout, OutlinesWithoutPlacesOpenWithNoTesselsOverEachOther) {
    QTemporaryDir folder;
    const QString generated = folder.filePath(QStringLiteral("fan-out.opml"));
    Write(generated, FanOutOutline(1111));
    const QString fan = folder.filePath(QStringLiteral("one fan.opml"));
    Write(fan, OneFan(1000));
    const struct {
        QString path;
        std::size_t tessels;
    } cases[] = {
        // Three levels with notes under one top tessel.
        {testsupport::FixturePath(QStringLiteral("documents/three-levels.opml")), 18},
        // Several top-level entries, as exported feed lists are.
        {testsupport::FixturePath(QStringLiteral("documents/several-tops.opml")), 15},
        {generated, 1111},
        // A top tessel of as many children as are spread apart.
        {fan, 1001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QString saved = folder.filePath(QStringLiteral("saved.quor"));
        std::vector<std::pair<std::int32_t, std::int32_t>> opened;
        {
            DocumentCanvas d;
            ASSERT_TRUE(d.canvas->FileOpen(framework::FolderItem::FromNativePath(c.path), false));
            ASSERT_EQ(AllTessels(*d.canvas).size(), c.tessels);
            const std::vector<QString> pairs = canvastest::OverlappingPairs(*d.canvas);
            EXPECT_TRUE(pairs.empty())
                << pairs.size() << " pairs, the first " << (pairs.empty() ? "" : pairs.front().toStdString());

            // The read left nothing for the push-down: resolving every tessel moves none.
            opened = Places(*d.canvas);
            d.canvas->DoSelect(QStringLiteral("RemoveAll"));
            for (const qnNodePtr& t : AllTessels(*d.canvas))
                d.canvas->DoSelect(QStringLiteral("Add"), t);
            d.canvas->DoControl(QStringLiteral("Resolve"), {});
            EXPECT_EQ(Places(*d.canvas), opened);
            d.canvas->FileSave(framework::FolderItem::FromNativePath(saved));
        }
        // The places are stored as laid out and read back as they were.
        DocumentCanvas again;
        ASSERT_TRUE(again.canvas->FileOpen(framework::FolderItem::FromNativePath(saved), false));
        EXPECT_EQ(Places(*again.canvas), opened);
        EXPECT_TRUE(canvastest::OverlappingPairs(*again.canvas).empty());
    }
}

TEST(qnMainCanvasOpenLayout, AnOutlineOpensOnAStageThatHoldsEveryTesselWithTheRowsAroundItsCentre) {
    QTemporaryDir folder;
    const struct {
        int tops;
        int children;
    } cases[] = {{4, 3}, {112, 4}, {173, 2}, {1, 173}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tops);
        const QString path = folder.filePath(QStringLiteral("list %1.opml").arg(c.tops));
        Write(path, c.tops == 1 ? OneFan(c.children) : ListOfTops(c.tops, c.children));
        DocumentCanvas d;
        const HwRect windowFit = *d.canvas->StageArea();
        ASSERT_TRUE(d.canvas->FileOpen(framework::FolderItem::FromNativePath(path), false));
        const HwRect stage = *d.canvas->StageArea();
        const HwRect all = *d.canvas->RootNode()->GetBounds(true);
        EXPECT_TRUE(stage.Holds(all))
            << stage.ToString().toStdString() << " " << all.ToString().toStdString();
        EXPECT_TRUE(stage.Holds(windowFit)) << stage.ToString().toStdString();
        // Where the stage grew, the map stands in its middle: the trees were measured by their
        // boxes as read, which the drawn bounds pass by a few pixels.
        if (stage.width() > windowFit.width()) {
            EXPECT_LE(std::abs((all.left - stage.left) - (stage.right - all.right)), 40);
        }
        if (stage.height() > windowFit.height()) {
            EXPECT_LE(std::abs((all.top - stage.top) - (stage.bottom - all.bottom)), 40);
        }
    }
}
