// Both pastes, of an outline text and of copied tessels, onto the stage and into a tessel of the
// small document: the place of every tessel and the saved document after the paste are compared
// with tests/fixtures/paste, and undo and redo give back the document before and after. How the
// paste brings the map up to date may change; where the tessels end up may not.
//
// QUORLANE_WRITE_PASTE_FIXTURES=1 writes the fixtures afresh from the current code.
#include "edit/EditTestSupport.h"

#include "TestSupport.h"

#include <QStringList>
#include <functional>

using edittest::EditTest;
using framework::Variant;

namespace {

// Three top-level entries, one of them with a note, nested three deep.
const QString kOutline = QStringLiteral("plan\n\tbudget\n\t\tfirst draft\n\t\treview\n\tschedule\n"
                                        "meeting\n  the agenda\n  and the minutes\n\tattendees\n"
                                        "release\n\tnotes\n\t\tchanges\n\t\tknown problems\n\tdate");

class PasteFixtures : public EditTest {
protected:
    // Every tessel in tree order: its depth, text, place and scene box.
    QString Places() const {
        QStringList lines;
        const auto add = [&](const auto& self, const qnNode& t, int depth) -> void {
            const HwRect box = t.NodeBoxG();
            lines << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                         .arg(depth)
                         .arg(t.text)
                         .arg(std::int32_t(t.x))
                         .arg(std::int32_t(t.y))
                         .arg(box.left)
                         .arg(box.top)
                         .arg(box.right)
                         .arg(box.bottom);
            for (const auto& child : t.Children())
                self(self, *child, depth + 1);
        };
        for (const auto& top : root->Children())
            add(add, *top, 0);
        return lines.join(QLatin1Char('\n'));
    }

    // A copy of the given tessels with their subtrees, as the clipboard gives it.
    static framework::XmlDocumentPtr CopyOf(const std::vector<qnNodePtr>& tessels) {
        const auto document = framework::XmlDocument::Create();
        const auto container = document->AppendChild(document->CreateElement(QStringLiteral("root")));
        for (const auto& t : tessels)
            t->XmlGet(container);
        return document;
    }
};

} // namespace

TEST_F(PasteFixtures, PlacesAndDocumentAsBefore) {
    struct Row {
        const char* name;
        QString type;
        std::function<qnNodePtr()> parent;
        std::function<Variant()> content;
    };
    const auto text = [] { return Variant(kOutline); };
    const auto tessels = [this] { return Variant(CopyOf({A, B1, A2})); };
    const Row rows[] = {
        {"text-onto-stage", QStringLiteral("AddText"), [this] { return root; }, text},
        {"text-into-top", QStringLiteral("AddText"), [this] { return A; }, text},
        {"text-into-branch", QStringLiteral("AddText"), [this] { return B1; }, text},
        {"tessels-onto-stage", QStringLiteral("AddXml"), [this] { return root; }, tessels},
        {"tessels-into-top", QStringLiteral("AddXml"), [this] { return A; }, tessels},
        {"tessels-into-branch", QStringLiteral("AddXml"), [this] { return B1; }, tessels},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string before = DocumentXml();
        op->Operate(row.type, row.parent(), row.content(), {});
        const std::string after = DocumentXml();
        testsupport::ExpectTextFixture(QStringLiteral("paste/%1.txt").arg(QString::fromLatin1(row.name)),
                                       Places() + QStringLiteral("\n") + QString::fromStdString(after),
                                       "QUORLANE_WRITE_PASTE_FIXTURES");
        op->Undo();
        EXPECT_EQ(DocumentXml(), before) << "undo";
        op->Redo();
        EXPECT_EQ(DocumentXml(), after) << "redo";
        op->Undo();
    }
}

// Several top-level entries pasted onto the stage at a point: the first stands at the point, each
// later one below the one pasted before it, and no pasted top tessel's box meets another box.
TEST_F(PasteFixtures, TopsPastedAtAPointStandBelowOneAnother) {
    const auto tessels = [this] { return Variant(CopyOf({A, B1, A2, B})); };
    const std::pair<QString, std::function<Variant()>> pastes[] = {
        {QStringLiteral("AddText"), [] { return Variant(kOutline + QStringLiteral("\nlast\n\tleaf")); }},
        {QStringLiteral("AddXml"), tessels},
    };
    for (const auto& [type, content] : pastes) {
        SCOPED_TRACE(type.toStdString());
        const std::size_t earlier = root->Children().size();
        op->Operate(type, root, content(), QStringLiteral("450,400"));
        Frame();
        std::vector<qnNodePtr> pasted;
        for (const auto& top : root->Children())
            if (top != A && top != B)
                pasted.push_back(top);
        ASSERT_EQ(pasted.size(), 4u);
        ASSERT_EQ(root->Children().size(), earlier + 4);
        EXPECT_EQ(std::int32_t(pasted.front()->x), 450);
        EXPECT_EQ(std::int32_t(pasted.front()->y), 400);
        std::vector<qnNodePtr> all;
        root->GetAllNodes(all);
        for (std::size_t i = 0; i < pasted.size(); ++i) {
            const HwRect box = pasted[i]->NodeBoxG();
            if (i > 0) {
                EXPECT_GT(box.top, pasted[i - 1]->NodeBoxG().bottom) << pasted[i]->text.toStdString();
            }
            for (const auto& t : all) {
                if (t != pasted[i]) {
                    EXPECT_FALSE(box.Meets(t->NodeBoxG()))
                        << pasted[i]->text.toStdString() << " meets " << t->text.toStdString();
                }
            }
        }
        op->Undo();
    }
}

// Thousands of plain lines onto the stage, as copied from a text editor: each new top tessel goes
// down the column below the ones pasted before it, passing long stacks of them at once. Every
// one stands where tests/fixtures/paste/many-lines-onto-stage.txt says (x, y and the box's top,
// one line a top tessel), and undo and redo give back the document before and after.
TEST_F(PasteFixtures, ThousandsOfLinesOntoTheStageStandAsBefore) {
    const QStringList words = {QStringLiteral("計画"),   QStringLiteral("review"),   QStringLiteral("会議"),
                               QStringLiteral("budget"), QStringLiteral("来週まで"), QStringLiteral("notes")};
    QStringList lines;
    for (int i = 0; i < 6000; ++i) {
        QStringList line;
        for (int w = 0; w <= i % 5; ++w)
            line << words[(i * 7 + w * 5) % words.size()];
        lines << line.join(QLatin1Char(' '));
    }
    const std::string before = DocumentXml();
    op->Operate(QStringLiteral("AddText"), root, Variant(lines.join(QLatin1Char('\n'))), {});
    Frame();
    ASSERT_EQ(root->Children().size(), 6002u);
    QStringList places;
    for (const auto& top : root->Children())
        places << QStringLiteral("%1 %2 %3")
                      .arg(std::int32_t(top->x))
                      .arg(std::int32_t(top->y))
                      .arg(top->NodeBoxG().top);
    testsupport::ExpectTextFixture(QStringLiteral("paste/many-lines-onto-stage.txt"),
                                   places.join(QLatin1Char('\n')), "QUORLANE_WRITE_PASTE_FIXTURES");
    const std::string after = DocumentXml();
    op->Undo();
    EXPECT_EQ(DocumentXml(), before) << "undo";
    op->Redo();
    EXPECT_EQ(DocumentXml(), after) << "redo";
}
