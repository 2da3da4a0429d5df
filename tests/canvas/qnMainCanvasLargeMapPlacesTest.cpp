// The places of a large map read back as they were written, however far out its layout set its
// tessels: a document saved and opened again, and a subtree copied and pasted, have the same
// places and no box over another.
#include "CanvasOverlaps.h"
#include "DocumentCanvas.h"

#include "edit/qnMainCanvasOperator.h"
#include "framework/FolderItem.h"
#include "framework/XmlDocument.h"
#include "model/qnNode.h"
#include "services/alerts/HwSystem.h"

#include <QFile>
#include <QScopedValueRollback>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using Places = std::vector<std::array<std::int32_t, 2>>;

// An outline of count tessels under one top tessel, each with up to fanOut children, filled
// breadth first; own writes a document of the own format without places, otherwise plain OPML.
void WriteOutline(const QString& path, int count, int fanOut, bool own) {
    QString xml =
        own ? QStringLiteral("<?xml version=\"1.0\"?><opml version=\"1.0\"><head version=\"0.568\"/><body>")
            : QStringLiteral("<?xml version=\"1.0\"?><opml version=\"2.0\"><head/><body>");
    // Tessel i's children are fanOut * i + 1 and on; a closing entry is -1 - i.
    std::vector<int> stack{0};
    while (!stack.empty()) {
        const int n = stack.back();
        stack.pop_back();
        if (n < 0) {
            xml += QStringLiteral("</outline>");
            continue;
        }
        const std::int64_t first = std::int64_t(fanOut) * n + 1;
        xml += QStringLiteral("<outline text=\"t%1\"").arg(n);
        if (first >= count) {
            xml += QStringLiteral("/>");
            continue;
        }
        xml += u'>';
        stack.push_back(-1 - n);
        for (auto c = std::min<std::int64_t>(count, first + fanOut) - 1; c >= first; --c)
            stack.push_back(int(c));
    }
    xml += QStringLiteral("</body></opml>");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(xml.toUtf8());
}

// The places of the tessels under top, top itself first, in the order of the tree.
Places PlacesUnder(const qnNode& top) {
    Places places{{top.x, top.y}};
    std::vector<const qnNode*> stack{&top};
    while (!stack.empty()) {
        const qnNode* t = stack.back();
        stack.pop_back();
        for (auto child = t->Children().rbegin(); child != t->Children().rend(); ++child) {
            places.push_back({(*child)->x, (*child)->y});
            stack.push_back(child->get());
        }
    }
    return places;
}

// How many places differ, the first of them named, the top tessel's own place left out.
void ExpectSamePlacesBelowTheTop(const Places& read, const Places& written) {
    ASSERT_EQ(read.size(), written.size());
    std::size_t differ = 0;
    std::size_t first = 0;
    for (std::size_t i = 1; i < read.size(); ++i) {
        if (read[i] != written[i] && differ++ == 0)
            first = i;
    }
    EXPECT_EQ(differ, 0u) << "the first, tessel " << first << ", at " << read[first][0] << ", "
                          << read[first][1] << " instead of " << written[first][0] << ", "
                          << written[first][1];
}

struct Opened {
    Places places;
    std::optional<QString> overlap;
};

// Opens the file as the program does, with its first frame drawn, optionally saving it again.
Opened Open(const QString& path, const QString& saveAs = {}) {
    DocumentCanvas d;
    EXPECT_TRUE(d.canvas->FileOpen(framework::FolderItem::FromNativePath(path), false));
    d.canvas->root->Update(0);
    Opened opened{PlacesUnder(*d.canvas->RootNode()->Children().at(0)),
                  canvastest::AnyOverlappingPair(*d.canvas)};
    if (!saveAs.isEmpty())
        d.canvas->FileSave(framework::FolderItem::FromNativePath(saveAs));
    return opened;
}

struct Shape {
    const char* id;
    int count;
    int fanOut;
    bool own; // of the own format without places, else plain OPML
};

// A tessel of 50,000 children, set in a column on either side, reaches some 400,000 pixels out;
// one top outline of 111,111 (ten to a tessel) some 850,000 pixels down.
const Shape kShapes[] = {
    {"OneTopOutlineOf111111FromOpml", 111111, 10, false},
    {"TesselOf50000ChildrenWithoutPlaces", 50001, 50000, true},
};

} // namespace

class qnMainCanvasLargeMapPlaces : public ::testing::Test {
protected:
    // The file of the shape's outline, written anew.
    QString Written(const Shape& shape) {
        const QString path =
            folder.filePath(shape.own ? QStringLiteral("map.quor") : QStringLiteral("map.opml"));
        WriteOutline(path, shape.count, shape.fanOut, shape.own);
        return path;
    }

    // As the program runs out of debug mode: a log line of every tessel read costs more than the read.
    const QScopedValueRollback<bool> quiet{HwSystem::isIgnoreLog, true};
    QTemporaryDir folder;
};

// Each shape a test of its own, so that each stays within a test's time under the sanitizers.
class qnMainCanvasLargeMapShapes : public qnMainCanvasLargeMapPlaces,
                                   public ::testing::WithParamInterface<Shape> {};

INSTANTIATE_TEST_SUITE_P(Shapes, qnMainCanvasLargeMapShapes, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& shapeInfo) {
                             return std::string(shapeInfo.param.id);
                         });

TEST_P(qnMainCanvasLargeMapShapes, ADocumentSavedAndOpenedAgainHasTheSamePlaces) {
    const Shape& shape = GetParam();
    const QString source = Written(shape);
    const QString saved = folder.filePath(QStringLiteral("saved.quor"));
    const Opened first = Open(source, saved);
    ASSERT_EQ(first.places.size(), std::size_t(shape.count));
    EXPECT_FALSE(first.overlap) << first.overlap->toStdString();
    const Opened again = Open(saved);
    ExpectSamePlacesBelowTheTop(again.places, first.places);
    EXPECT_EQ(again.places.front(), first.places.front()) << "the top tessel";
    EXPECT_FALSE(again.overlap) << again.overlap->toStdString();
}

TEST_P(qnMainCanvasLargeMapShapes, ASubtreeCopiedAndPastedKeepsItsPlaces) {
    const Shape& shape = GetParam();
    const QString source = Written(shape);
    DocumentCanvas d;
    ASSERT_TRUE(d.canvas->FileOpen(framework::FolderItem::FromNativePath(source), false));
    d.canvas->root->Update(0);
    const qnNodePtr top = d.canvas->RootNode()->Children().at(0);
    const Places copied = PlacesUnder(*top);
    // The clipboard holds the copied tessels' XML under a root element.
    const framework::XmlDocumentPtr clip = framework::XmlDocument::Create();
    top->XmlGet(clip->AppendChild(clip->CreateElement(QStringLiteral("root"))));

    // Duplicated beside itself, the copy reads its places back from the XML of the subtree;
    // pasted, it is laid out anew, as the same copy pasted onto an empty stage is: the paste
    // sets the whole tree apart from the others without changing it.
    d.canvas->DoSelect(QStringLiteral("Add"), top);
    d.canvas->DoSelect(QStringLiteral("Update"));
    d.canvas->Operator()->Operate(QStringLiteral("Move"), 20, 20, true);
    const std::vector<qnNodePtr> before = d.canvas->RootNode()->Children();
    ASSERT_EQ(before.size(), 2u);
    const qnNodePtr duplicate = before.at(before.at(0) == top ? 1 : 0);
    d.canvas->Operator()->Operate(QStringLiteral("AddXml"), framework::Variant(d.canvas->RootNode()),
                                  framework::Variant(clip), {});
    d.canvas->root->Update(0);
    const auto& tops = d.canvas->RootNode()->Children();
    ASSERT_EQ(tops.size(), 3u);
    const auto pasted = std::find_if(tops.begin(), tops.end(),
                                     [&](const qnNodePtr& t) { return t != top && t != duplicate; });
    ASSERT_NE(pasted, tops.end());
    {
        SCOPED_TRACE("duplicated");
        ExpectSamePlacesBelowTheTop(PlacesUnder(*duplicate), copied);
    }
    DocumentCanvas empty;
    empty.canvas->Operator()->Operate(QStringLiteral("AddXml"), framework::Variant(empty.canvas->RootNode()),
                                      framework::Variant(clip), {});
    empty.canvas->root->Update(0);
    {
        SCOPED_TRACE("pasted");
        ExpectSamePlacesBelowTheTop(PlacesUnder(**pasted),
                                    PlacesUnder(*empty.canvas->RootNode()->Children().at(0)));
    }
}

TEST_F(qnMainCanvasLargeMapPlaces, PlacesAtAndPastTheBoundOpenAndDrawWithoutOverflow) {
    // Two chains as deep as a file may nest, one going out to the right and down at every step,
    // the other to the left and up: each tessel is clamped so that it stands within the bound
    // of the scene's origin, and the scene's arithmetic over them (bounds, lines, stage, the
    // frames at every zoom, show all) stays within 32 bits, as the sanitizer build checks.
    const std::int64_t bound = qnNode::kMaxReadCoordinate;
    const QString values[][2] = {
        {QString::number(bound), QString::number(-bound)},
        {QString::number(bound + 1), QString::number(-bound - 1)},
        {QStringLiteral("2147483647"), QStringLiteral("-2147483648")},
        {QStringLiteral("1e309"), QStringLiteral("-1e309")},
    };
    for (const auto& value : values) {
        SCOPED_TRACE(value[0].toStdString());
        const int depth = qnNode::kMaxReadDepth - 1;
        QString xml = QStringLiteral("<?xml version=\"1.0\"?><opml version=\"1.0\"><head version=\"0.568\" "
                                     "canvas_stageWd=\"900\" canvas_stageHt=\"600\"/><body>");
        for (const QString& place : value) {
            for (int i = 0; i < depth; ++i)
                xml += QStringLiteral("<outline text=\"%1\" x=\"%2\" y=\"%2\">").arg(i).arg(place);
            xml += QStringLiteral("</outline>").repeated(depth);
        }
        xml += QStringLiteral("</body></opml>");
        const QString path = folder.filePath(QStringLiteral("far.quor"));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(xml.toUtf8());
        }
        DocumentCanvas d;
        ASSERT_TRUE(d.canvas->FileOpen(framework::FolderItem::FromNativePath(path), false));
        ASSERT_EQ(d.canvas->RootNode()->Children().size(), 2u);
        for (const qnNodePtr& top : d.canvas->RootNode()->Children()) {
            const qnNode* deepest = top.get();
            while (!deepest->Children().empty())
                deepest = deepest->Children().front().get();
            const auto at = deepest->ScenePlace();
            EXPECT_LE(std::max(std::abs(at[0]), std::abs(at[1])), bound);
        }
        for (const char* zoom : {"ZoomIn", "ZoomIn", "ZoomOut", "ZoomOut", "ZoomOut"}) {
            d.canvas->DoZoom(QString::fromLatin1(zoom));
            d.canvas->Redraw(true, nullptr);
        }
        d.canvas->SetNodesRect(d.canvas->RootNode()->GetBounds(true)->Duplicate());
        d.canvas->DoZoom(QStringLiteral("Set"), -1.0);
        d.canvas->Redraw(true, nullptr);
        d.canvas->FileSave(
            framework::FolderItem::FromNativePath(folder.filePath(QStringLiteral("saved.quor"))));
    }
}
