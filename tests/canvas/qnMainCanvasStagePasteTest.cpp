// Outlines pasted onto the stage, nothing selected: each pasted tree stands apart from every box
// already on the stage and from the trees pasted before it, whatever its depth, and undo and
// redo give back the same places.
#include "DocumentCanvas.h"
#include "SeededOutline.h"

#include "edit/qnMainCanvasOperator.h"
#include "model/qnNode.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

struct Placed {
    const qnNode* top;
    HwRect box;
};

// Every shown box of the map with the top tessel whose tree holds it.
std::vector<Placed> Boxes(qnMainCanvas& canvas) {
    std::vector<Placed> boxes;
    for (const qnNodePtr& top : canvas.RootNode()->Children()) {
        std::vector<qnNodePtr> tree{top};
        top->GetAllNodes(tree);
        for (const qnNodePtr& t : tree) {
            const HwRect box = t->NodeBoxG();
            if (t->IsVisible() && box.width() > 0 && box.height() > 0)
                boxes.push_back({top.get(), box});
        }
    }
    return boxes;
}

// The pairs of boxes of different trees that meet, swept from top to bottom: a box meets only
// those above it whose bottom it has not passed yet.
int PairsAcrossTrees(qnMainCanvas& canvas) {
    std::vector<Placed> boxes = Boxes(canvas);
    std::sort(boxes.begin(), boxes.end(),
              [](const Placed& a, const Placed& b) { return a.box.top < b.box.top; });
    std::vector<const Placed*> open;
    int pairs = 0;
    for (const Placed& p : boxes) {
        std::erase_if(open, [&](const Placed* o) { return o->box.bottom <= p.box.top; });
        for (const Placed* o : open)
            pairs += o->top != p.top && o->box.Meets(p.box) ? 1 : 0;
        open.push_back(&p);
    }
    return pairs;
}

// Every tessel's place and scene box, in the order of the tree.
std::vector<std::array<std::int32_t, 6>> Places(qnMainCanvas& canvas) {
    std::vector<qnNodePtr> all;
    canvas.RootNode()->GetAllNodes(all);
    std::vector<std::array<std::int32_t, 6>> places;
    for (const qnNodePtr& t : all) {
        const HwRect box = t->NodeBoxG();
        places.push_back({t->x, t->y, box.left, box.top, box.right, box.bottom});
    }
    return places;
}

// The second paste undone gives back the places after the first, redone those after both.
void ExpectUndoAndRedoGiveBack(qnMainCanvas& canvas, const std::vector<std::array<std::int32_t, 6>>& once,
                               const std::vector<std::array<std::int32_t, 6>>& twice) {
    canvas.Operator()->Undo();
    canvas.root->Update(0);
    EXPECT_EQ(Places(canvas), once) << "undone";
    canvas.Operator()->Redo();
    canvas.root->Update(0);
    EXPECT_EQ(Places(canvas), twice) << "redone";
}

} // namespace

TEST(qnMainCanvasStagePaste, PastedTreesStandApartFromEveryBox) {
    const struct {
        const char* name;
        QString text;
    } rows[] = {
        {"two tops with a child each",
         QStringLiteral("e0xxxxxxxxxxxxxxxxx\n\te1xxxxxxxxxxxxxxxxxxxxxxxx\n"
                        "e2xxxxxxxxxxxxxxxxxxxxxxx\n\te3xxxxxxxxxxxxxxxxxxxxxxxxxxx")},
        {"1,000 entries", canvastest::SeededOutline(1000, 52)},
        {"8,000 entries", canvastest::SeededOutline(8000, 52)},
    };
    // Without a point, or at the point the control box gives a paste in a new document's window.
    for (const auto& [row, point] : {std::pair{rows[0], QString()},
                                     {rows[0], QStringLiteral("450,300")},
                                     {rows[1], QString()},
                                     {rows[1], QStringLiteral("450,300")},
                                     {rows[2], QString()}}) {
        SCOPED_TRACE(std::string(row.name) + " at " + point.toStdString());
        DocumentCanvas d;
        qnMainCanvasOperator& op = *d.canvas->Operator();
        const auto paste = [&] {
            op.Operate(QStringLiteral("AddText"), framework::Variant(d.canvas->RootNode()),
                       framework::Variant(row.text),
                       point.isEmpty() ? framework::Variant() : framework::Variant(point));
            d.canvas->root->Update(0);
        };
        paste();
        EXPECT_EQ(PairsAcrossTrees(*d.canvas), 0) << "onto the empty stage";
        const auto once = Places(*d.canvas);
        paste();
        EXPECT_EQ(PairsAcrossTrees(*d.canvas), 0) << "onto the stage holding the first";
        const auto twice = Places(*d.canvas);
        ASSERT_EQ(twice.size(), 2 * once.size());
        ExpectUndoAndRedoGiveBack(*d.canvas, once, twice);
    }
}

// Pasted at a point, an outline's trees go down from there clear of the rectangles that hold the
// boxes of the trees already on the stage, not only of their boxes: a tree that came to rest in
// the gap between a tessel and its children would stand inside another tree, across its lines.
TEST(qnMainCanvasStagePaste, TreesPastedAtPointsRestClearOfTheRectanglesOfTheTreesThere) {
    const QString text = canvastest::SeededOutline(2000, 52);
    // Clicked on the empty stage at the first point, then at the second; or pasted twice without.
    for (const auto& [first, second] : {std::pair{"100,100", "60,60"}, {"", ""}}) {
        SCOPED_TRACE(std::string(first) + " then " + second);
        DocumentCanvas d;
        qnMainCanvasOperator& op = *d.canvas->Operator();
        const auto paste = [&](const char* point) {
            op.Operate(QStringLiteral("AddText"), framework::Variant(d.canvas->RootNode()),
                       framework::Variant(text),
                       *point ? framework::Variant(QString::fromLatin1(point)) : framework::Variant());
            d.canvas->root->Update(0);
        };
        paste(first);
        const auto once = Places(*d.canvas);
        paste(second);
        // The rectangle of each tree, and the first box of another tree within it.
        const std::vector<Placed> boxes = Boxes(*d.canvas);
        std::map<const qnNode*, HwRect> rectangles;
        for (const Placed& p : boxes) {
            const auto [at, made] = rectangles.emplace(p.top, p.box);
            if (!made)
                at->second.Unite(p.box);
        }
        int within = 0;
        for (const Placed& p : boxes) {
            for (const auto& [top, rectangle] : rectangles) {
                if (top != p.top && rectangle.Meets(p.box) && within++ == 0)
                    ADD_FAILURE() << "a box of \"" << p.top->text.toStdString() << "\" at "
                                  << p.box.ToString().toStdString() << " within \"" << top->text.toStdString()
                                  << "\", " << rectangle.ToString().toStdString();
            }
        }
        EXPECT_EQ(within, 0);
        const auto twice = Places(*d.canvas);
        ExpectUndoAndRedoGiveBack(*d.canvas, once, twice);
    }
}
