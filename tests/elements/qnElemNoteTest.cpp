// The note element: the block under the title, its layout, its picture and its double click.
#include "elements/qnElemNote.h"
#include "edit/qnMainCanvasOperator.h"
#include "elements/qnElementGroup.h"
#include "framework/Clock.h"
#include "model/ModelTestSupport.h"
#include "sprites/HwSprite.h"

#include <QThread>
#include <gtest/gtest.h>

namespace {

class RecordingOperator : public qnMainCanvasOperator {
public:
    void Operate(const QString& type, const framework::Variant& first, const framework::Variant& second,
                 const framework::Variant&) override {
        // Packs a call into one text: operation, first value, and 1 or 0 for whether a tessel was
        // passed. "Input Note 1" is the request to edit the note of a given tessel.
        sent << type + QStringLiteral(" ") + first.StringValue() + QStringLiteral(" ") +
                    QString::number(second.ObjectAs<qnNode>() != nullptr);
    }
    QStringList sent;
};

std::shared_ptr<qnElemNote> NoteOf(const qnNodePtr& t) {
    return std::dynamic_pointer_cast<qnElemNote>(t->Elements->Element(QStringLiteral("noteMode")));
}

class Notes : public modeltest::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        canvas->SetOperator(recorder);
    }
    // Writes the fields directly, which by itself draws nothing, so the Update at the end is what
    // makes the note's sprite. Tessels stand 80 apart: the second is at y = 180.
    qnNodePtr Tessel(const QString& note, std::int32_t textSize = 12) {
        auto t = modeltest::AddAt(root, 100, 100 + 80 * int(root->Children().size()));
        t->text = QStringLiteral("title");
        t->textSize = textSize;
        t->note = note;
        t->Update(0);
        return t;
    }
    std::shared_ptr<RecordingOperator> recorder = std::make_shared<RecordingOperator>();
};

} // namespace

TEST_F(Notes, ANoteAddsABlockUnderTheTitleInASmallerText) {
    const auto plain = Tessel(QString());
    EXPECT_FALSE(NoteOf(plain)->_sp) << "no note, no sprite";

    struct Case {
        std::int32_t titleSize;
        std::int32_t noteSize;
    };
    // The block is the note's text size plus 8 high: a title of 12 gives a note of 10 and 18 more
    // in height, a title of 20 gives 16 and 24.
    for (const Case& c : {Case{12, 10}, Case{20, 16}}) {
        const auto without = Tessel(QString(), c.titleSize);
        const auto t = Tessel(QStringLiteral("Plan"), c.titleSize);
        const auto note = NoteOf(t);
        ASSERT_TRUE(note->_sp);
        EXPECT_EQ(note->_sp->name, QStringLiteral("Note"));
        EXPECT_EQ(note->textSize, c.noteSize) << c.titleSize;
        EXPECT_EQ(t->LayoutHeights()[5] - without->LayoutHeights()[5], c.noteSize + 8) << c.titleSize;
        EXPECT_EQ(note->_sp->y, t->LayoutHeights()[0] + t->LayoutHeights()[7] + t->LayoutHeights()[1] +
                                    t->LayoutHeights()[2])
            << "right under the content line";
    }

    // Cleared, the block goes and the tessel shrinks back.
    const auto t = Tessel(QStringLiteral("Plan"));
    // Unlike the properties set through the group, this plain field takes effect only with the
    // next Update.
    t->note.clear();
    t->Update(0);
    EXPECT_FALSE(NoteOf(t)->_sp);
    EXPECT_EQ(t->LayoutHeights()[5], plain->LayoutHeights()[5]);
}

TEST_F(Notes, ALongNoteShowsThreeLinesEndingInDots) {
    // Single letters with blanks between them give the first paragraph places to wrap, and three
    // more paragraphs follow, so the text needs more than the three lines allowed.
    const QString longNote = QString(40, QLatin1Char('w')).split(QString()).join(QStringLiteral(" ")) +
                             QStringLiteral("\rsecond paragraph\rthird\rfourth");
    const auto note = NoteOf(Tessel(longNote));
    EXPECT_LE(note->note.count(QChar(13)), 2) << "at most three lines";
    EXPECT_TRUE(note->note.endsWith(QStringLiteral("...")));
    // One line at the text size plus two more at 1.4 times that size, each cut to a whole number:
    // for size 10 that is 10 + 14 * 2 = 38.
    EXPECT_EQ(note->textSize + int(note->textSize * 1.4) * 2, note->_autoSize[1]);
}

TEST_F(Notes, PrintingAtScale2DoublesThePictureAndLeavesTheScreen) {
    const auto t = Tessel(QStringLiteral("Plan"));
    const auto sprite = NoteOf(t)->_sp;
    const auto shown = sprite->image();
    const int x = sprite->x;
    // Printing fills a picture of its own in the sprite; the one on the screen and the position
    // have to stay as they were.
    NoteOf(t)->Draw(2);
    ASSERT_TRUE(sprite->printImage);
    EXPECT_EQ(sprite->printImage->Width(), shown->Width() * 2);
    EXPECT_EQ(sprite->printImage->Height(), shown->Height() * 2);
    EXPECT_EQ(sprite->image(), shown);
    EXPECT_EQ(sprite->x, x);
}

TEST_F(Notes, TwoQuickPressesOnOneNoteOpenTheEditor) {
    const auto a = Tessel(QStringLiteral("Plan"));
    const auto b = Tessel(QStringLiteral("Other"));
    HwSprite* spriteA = NoteOf(a)->_sp.get();
    HwSprite* spriteB = NoteOf(b)->_sp.get();
    const auto press = [](const qnNodePtr& t, HwSprite* s) {
        return NoteOf(t)->DoMouseEvent(s, QStringLiteral("MouseDown"), 0, 0);
    };
    // The order is a, b, a, a. The third press follows one on b and so starts a new pair; only the
    // fourth completes it.
    EXPECT_FALSE(press(a, spriteA)) << "the first press goes on to the canvas";
    EXPECT_FALSE(press(b, spriteB)) << "a press on another tessel's note breaks the pair";
    EXPECT_FALSE(press(a, spriteA));
    EXPECT_TRUE(recorder->sent.isEmpty());
    EXPECT_TRUE(press(a, spriteA));
    EXPECT_EQ(recorder->sent, QStringList{QStringLiteral("Input Note 1")});
    EXPECT_FALSE(NoteOf(a)->DoMouseEvent(a->TextSprite().get(), QStringLiteral("MouseDown"), 0, 0))
        << "another sprite is not the note's";

    recorder->sent.clear();
    EXPECT_FALSE(press(b, spriteB));
    // Polls the same clock that the element's limit is measured in, so at least 26 ticks pass
    // however long the sleeps really take.
    const std::int32_t until = framework::Ticks() + 26;
    while (framework::Ticks() < until)
        QThread::msleep(5);
    EXPECT_FALSE(press(b, spriteB)) << "25 ticks apart: two single clicks";
    EXPECT_TRUE(recorder->sent.isEmpty());
}
