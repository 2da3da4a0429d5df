// Generated maps built the way the program builds them (outlines read without stored places,
// tessels added after a sibling, texts edited and arranged, "Resolve" on top tessels), with the
// place of every tessel compared against tests/fixtures/placement. How placement and push-down
// find their neighbours may change; where the tessels end up may not.
//
// QUORLANE_WRITE_PLACEMENT_FIXTURES=1 writes the fixtures afresh from the current code.
#include "ModelTestSupport.h"

#include "TestSupport.h"
#include "foundation/HwXML.h"

#include <QStringList>
#include <cstdint>

using namespace modeltest;

namespace {

const QStringList kWords = {QStringLiteral("計画"),     QStringLiteral("review"), QStringLiteral("会議"),
                            QStringLiteral("budget"),   QStringLiteral("資料"),   QStringLiteral("design"),
                            QStringLiteral("来週まで"), QStringLiteral("notes"),  QStringLiteral("確認する"),
                            QStringLiteral("release")};

// A fixed pseudo-random sequence, so that every run builds the same maps.
class Sequence {
public:
    explicit Sequence(std::uint32_t seed) : _state(seed) {}
    int Next(int below) {
        _state = _state * 1103515245u + 12345u;
        return int((_state >> 16) % std::uint32_t(below));
    }
    QString Words() {
        QStringList words;
        for (int i = 0, n = 1 + Next(4); i < n; ++i)
            words << kWords[Next(int(kWords.size()))];
        return words.join(QLatin1Char(' '));
    }

private:
    std::uint32_t _state;
};

// A plain outline with `tops` top tessels, each with a random tree below it of up to `depth`
// levels and up to `wide` children a tessel, with a note on some.
QString Outline(Sequence& random, int tops, int depth, int wide) {
    QString xml;
    const auto add = [&](const auto& self, int level) -> void {
        xml += QStringLiteral("<outline text='%1'").arg(random.Words().toHtmlEscaped());
        if (random.Next(5) == 0)
            xml += QStringLiteral(" _note='%1'").arg(random.Words().toHtmlEscaped());
        const int children = level < depth ? random.Next(wide + 1) : 0;
        if (children == 0) {
            xml += QStringLiteral("/>");
            return;
        }
        xml += QStringLiteral(">");
        for (int i = 0; i < children; ++i)
            self(self, level + 1);
        xml += QStringLiteral("</outline>");
    };
    for (int i = 0; i < tops; ++i)
        add(add, 0);
    return QStringLiteral("<body>") + xml + QStringLiteral("</body>");
}

// Reads an outline without stored places, as opening a foreign file does.
void ReadOutline(qnMainCanvas& canvas, const QString& body) {
    const framework::XmlNodePtr xml = HwXML::HwNewXmlNode(body);
    canvas.SetLoadingFile(true);
    std::vector<qnNodePtr> tops;
    for (int i = 0; i < xml->ChildCount(); ++i)
        tops.push_back(canvas.RootNode()->XmlAdd(xml->Child(i), 2));
    canvas.RootNode()->LocateTreesApart(tops, *canvas.drawArea);
    canvas.SetLoadingFile(false);
    canvas.root->Update(0);
}

std::vector<qnNodePtr> AllTessels(qnMainCanvas& canvas) {
    std::vector<qnNodePtr> all;
    canvas.RootNode()->GetAllNodes(all);
    return all;
}

int Depth(const qnNode& t) {
    int depth = 0;
    for (const qnNode* p = t.ParentNode(); p && p->ParentNode(); p = p->ParentNode())
        ++depth;
    return depth;
}

// One line a tessel in tree order: its depth, its place and its box in the scene.
QString Places(qnMainCanvas& canvas) {
    QString text;
    for (const qnNodePtr& t : AllTessels(canvas)) {
        const HwRectPtr box = t->GetNodeBounds(true);
        text += QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                    .arg(Depth(*t))
                    .arg(t->x)
                    .arg(t->y)
                    .arg(box->left)
                    .arg(box->top)
                    .arg(box->right)
                    .arg(box->bottom);
    }
    return text;
}

// Adds n tessels, each after a random tessel of the map or at the end of a random parent's
// children, as the add command does.
void AddTessels(qnMainCanvas& canvas, Sequence& random, int n) {
    for (int i = 0; i < n; ++i) {
        const std::vector<qnNodePtr> all = AllTessels(canvas);
        const qnNodePtr pick = all[std::size_t(random.Next(int(all.size())))];
        const qnNodePtr t = qnNode::New();
        t->text = random.Words();
        if (random.Next(2) == 0)
            pick->ParentNode()->NodeAdd(t, pick);
        else
            pick->NodeAdd(t, nullptr);
        canvas.root->Update(0);
    }
}

// Lengthens the texts of random tessels and arranges each, as finishing the editor does.
void EditTexts(qnMainCanvas& canvas, Sequence& random, int n) {
    for (int i = 0; i < n; ++i) {
        const std::vector<qnNodePtr> all = AllTessels(canvas);
        const qnNodePtr t = all[std::size_t(random.Next(int(all.size())))];
        t->text =
            random.Words() + QStringLiteral("\r") + random.Words() + QStringLiteral("\r") + random.Words();
        t->Update(0);
        t->Arrange(false, false);
        canvas.root->Update(0);
    }
}

// "Resolve" on every top tessel: each is pushed clear of the other trees.
void ResolveTops(qnMainCanvas& canvas) {
    const std::vector<qnNodePtr> tops = canvas.RootNode()->Children();
    for (const qnNodePtr& top : tops)
        top->Arrange(true, false);
    canvas.root->Update(0);
}

class PlacementFixtures : public MapTest {
protected:
    void SetUp() override {
        UseShippedDefaultStyles();
        canvas = MakeCanvas();
        root = canvas->RootNode();
        canvas->drawArea = HwRect::New(0, 0, 900, 600);
    }

    // One line a tessel, in tree order.
    void ExpectPlaces(const QString& name) {
        testsupport::ExpectTextFixture(QStringLiteral("placement/") + name + QStringLiteral(".txt"),
                                       Places(*canvas), "QUORLANE_WRITE_PLACEMENT_FIXTURES");
    }
};

} // namespace

// Branch lists on both sides of many top tessels, read without places; then tessels added
// beside siblings and at the ends of lists, texts lengthened so that branches collide and push
// each other down, and last the top tessels resolved against each other.
TEST_F(PlacementFixtures, ReadAddEditAndResolve) {
    Sequence random(12);
    ReadOutline(*canvas, Outline(random, 6, 3, 6));
    ExpectPlaces(QStringLiteral("read"));
    AddTessels(*canvas, random, 60);
    ExpectPlaces(QStringLiteral("added"));
    EditTexts(*canvas, random, 30);
    ExpectPlaces(QStringLiteral("edited"));
    ResolveTops(*canvas);
    ExpectPlaces(QStringLiteral("resolved"));
}

// Many children around one top tessel and in one long branch list, some added beside a
// sibling, so that the widest free angle and the shifted lists are exercised.
TEST_F(PlacementFixtures, ManyChildrenOfOneParent) {
    Sequence random(7);
    QString leaves;
    for (int i = 0; i < 150; ++i)
        leaves += QStringLiteral("<outline text='%1'/>").arg(random.Words());
    ReadOutline(*canvas, QStringLiteral("<body><outline text='top'>") + leaves +
                             QStringLiteral("<outline text='branch'>") + leaves +
                             QStringLiteral("</outline></outline></body>"));
    ExpectPlaces(QStringLiteral("many-read"));
    const qnNodePtr top = root->Children()[0];
    for (int i = 0; i < 40; ++i) {
        const qnNodePtr t = qnNode::New();
        t->text = random.Words();
        const qnNodePtr nextTo = top->Children()[std::size_t(random.Next(int(top->Children().size())))];
        if (i % 2 == 0) {
            top->NodeAdd(t, nextTo);
        } else if (!nextTo->Children().empty()) {
            nextTo->NodeAdd(t, nextTo->Children()[std::size_t(random.Next(int(nextTo->Children().size())))]);
        } else {
            top->NodeAdd(t, nullptr);
        }
        canvas->root->Update(0);
    }
    ExpectPlaces(QStringLiteral("many-added"));
}

// Folded tessels: children added under a folded parent stay hidden and out of the collision
// search; the tree then unfolds and is arranged again.
TEST_F(PlacementFixtures, HiddenChildren) {
    Sequence random(3);
    ReadOutline(*canvas, Outline(random, 3, 3, 5));
    std::vector<qnNodePtr> all = AllTessels(*canvas);
    std::vector<qnNodePtr> folded;
    for (std::size_t i = 0; i < all.size(); i += 4) {
        if (!all[i]->Children().empty() && !all[i]->IsTopNode()) {
            all[i]->isHideChildren = true;
            folded.push_back(all[i]);
        }
    }
    canvas->root->Update(0);
    AddTessels(*canvas, random, 40);
    EditTexts(*canvas, random, 15);
    ExpectPlaces(QStringLiteral("hidden-folded"));
    for (const qnNodePtr& t : folded) {
        t->isHideChildren = false;
        t->Update(0);
        t->Arrange(false, false);
        canvas->root->Update(0);
    }
    ResolveTops(*canvas);
    ExpectPlaces(QStringLiteral("hidden-unfolded"));
}
