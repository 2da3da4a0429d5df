/*
 * Checks the progress dialog, the trace window with its line format, and two reports written to
 * that window: a list of live objects by class name, and a walk from one object through the
 * references it declares. The trace window is shared by the whole program, so its text would pass
 * from one test to the next. Tests that read it therefore close it first, and the next use makes
 * an empty one. Holder takes whatever class name a test gives it, so the reports can be checked
 * without the real classes.
 */
#include "framework/Exceptions.h"
#include "framework/Label.h"
#include "framework/Picture.h"
#include "framework/ProgressBar.h"
#include "services/diagnostics/HwProgressDialog.h"
#include "services/diagnostics/HwQlLib0904.h"
#include "services/diagnostics/HwTrace.h"
#include "services/diagnostics/HwTraceWindow.h"
#include "services/editfield/HwEditField.h"

#include <gtest/gtest.h>

using framework::Variant;

namespace {
// Has no text of its own, so a trace line shows it as [Object].
struct Thing : framework::Object {};

QStringList TraceLines() {
    // The field returns its text with carriage returns between lines. The return after the last
    // line leaves an empty piece, which is dropped so that one traced line gives a list of one.
    QStringList lines = HwTraceWindow::Instance()->EditField1()->text().split(QChar(13));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void FreshTrace() {
    HwTraceWindow::Instance()->Close();
}

// Holds objects the way a class of the program declares them to the reference finder.
class Holder : public framework::Object {
public:
    explicit Holder(QString name) : _name(std::move(name)) {}
    // The reports match on this name and print it, not the C++ type.
    QString ClassName() const override { return _name; }
    std::shared_ptr<framework::Object> single;
    std::vector<std::shared_ptr<framework::Object>> items;
    // The field names passed here appear in the report as the path to what was found, such as
    // "HwSpriteGroup.items.ArrayItem".
    void DeclareReferences(framework::ReferenceVisitor& visitor) const override {
        visitor.Field(QStringLiteral("single"), single.get());
        // The visitor gets plain pointers and the items stay owned by the holder. Null entries are
        // passed on, so the visitor has to cope with them.
        std::vector<const framework::Object*> raw;
        for (const auto& item : items)
            raw.push_back(item.get());
        visitor.ArrayItems(QStringLiteral("items"), raw);
    }

private:
    QString _name;
};
} // namespace

TEST(HwProgressDialog, StartsUntitledAndEmptyAndFollowsItsWidth) {
    auto dialog = std::make_shared<HwProgressDialog>();
    EXPECT_TRUE(dialog->Visible());
    EXPECT_EQ(dialog->Width(), 500);
    EXPECT_EQ(dialog->Height(), 74);
    ASSERT_NE(dialog->Bar(), nullptr);
    ASSERT_NE(dialog->Message(), nullptr);
    // Asking twice must give the same control, since callers fetch it anew for every change.
    EXPECT_EQ(dialog->Bar(), dialog->Bar());
    EXPECT_EQ(dialog->Message(), dialog->Message());
    EXPECT_EQ(dialog->Message()->Text(), QStringLiteral("Untitled"));
    EXPECT_EQ(dialog->Bar()->Maximum(), 100);
    EXPECT_EQ(dialog->Bar()->Value(), 0);
    // Margins of 20 on both sides of the dialog's 500 leave 460 for the message.
    EXPECT_EQ(QRect(dialog->Message()->Left(), dialog->Message()->Top(), dialog->Message()->Width(),
                    dialog->Message()->Height()),
              QRect(20, 13, 460, 20));

    // The canvas's progress commands: Start, GoTo, Next, Full, Finish.
    dialog->Message()->SetText(QStringLiteral("画像を作成しています..."));
    dialog->Bar()->SetMaximum(10);
    dialog->Bar()->SetValue(4);
    dialog->Bar()->SetValue(dialog->Bar()->Value() + 1);
    EXPECT_EQ(dialog->Bar()->Value(), 5);
    dialog->Bar()->SetValue(dialog->Bar()->Maximum());
    // The lower-case call reads what the bar shows; the upper-case one reads the value that was
    // set. The two may differ for a while in a long task.
    EXPECT_EQ(dialog->Bar()->value(), 10);
    // Stepped one by one through a long task, the bar shown stays within a thousandth of the
    // range behind and shows the end.
    dialog->Bar()->SetMaximum(100000);
    int behind = 0;
    for (int i = 0; i <= 100000; ++i) {
        dialog->Bar()->SetValue(i);
        behind = std::max(behind, i - dialog->Bar()->value());
    }
    // A thousandth of 100000 is 100 steps. The bar may skip small changes on the way, but it must
    // not skip the last one.
    EXPECT_LE(behind, 100);
    EXPECT_EQ(dialog->Bar()->value(), 100000);
    EXPECT_EQ(dialog->Bar()->Value(), 100000);
    dialog->Bar()->SetMaximum(0); // the export's bar without a range
    EXPECT_EQ(dialog->Bar()->Maximum(), 0);

    dialog->SetWidth(600);
    // 600 less the two margins of 20; only the widths follow the dialog, while the tops stay.
    EXPECT_EQ(dialog->Bar()->Width(), 560);
    EXPECT_EQ(dialog->Message()->Width(), 560);
    EXPECT_EQ(dialog->Bar()->Top(), 39);
    EXPECT_EQ(dialog->Message()->Top(), 13);
    dialog->Close();
    EXPECT_TRUE(dialog->IsClosed());
}

TEST(HwTrace, LineFormat) {
    // Values are joined by a comma and a space. Reals get four decimals, rounded, and no zero
    // before the point, so -0.5 gives "-.5000" and 12.34567 gives "12.3457"; a whole number such
    // as 2 stays as it is. Even an empty list gives a line ending.
    struct Row {
        std::vector<Variant> values;
        QString line;
    } rows[] = {
        {{Variant(QStringLiteral("only"))}, QStringLiteral("only\n")},
        {{Variant(QStringLiteral("t")), Variant(), Variant(std::make_shared<Thing>()), Variant(2)},
         QStringLiteral("t, Nil, [Object], 2\n")},
        {{Variant(2.5)}, QStringLiteral("2.5000\n")},
        {{Variant(-0.5), Variant(QStringLiteral("x"))}, QStringLiteral("-.5000, x\n")},
        {{Variant(0.0), Variant(12.34567)}, QStringLiteral(".0000, 12.3457\n")},
        {{Variant(QString())}, QStringLiteral("\n")},
        {{}, QStringLiteral("\n")},
        {{Variant(true)}, QStringLiteral("True\n")},
    };
    for (const Row& row : rows)
        EXPECT_EQ(HwTrace::HwTraceLine(row.values), row.line);
}

TEST(HwTrace, AppendsToTheWindowUntilItIsClosed) {
    FreshTrace();
    HwTrace::HwTrace(QStringLiteral("first"));
    HwTrace::HwTrace(QStringLiteral("second"), 2);
    EXPECT_EQ(TraceLines(), (QStringList{QStringLiteral("first"), QStringLiteral("second, 2")}));
    const auto window = HwTraceWindow::Instance();
    EXPECT_EQ(window->Title(), QStringLiteral("Comment"));
    EXPECT_TRUE(window->Visible());
    window->Close();
    // Tracing after the close opens a new window, so the two earlier lines are gone from the text.
    HwTrace::HwTrace(QStringLiteral("after"));
    EXPECT_NE(HwTraceWindow::Instance(), window);
    EXPECT_EQ(TraceLines(), QStringList{QStringLiteral("after")});
}

TEST(HwDebugClasses, ListsLiveObjectsWhoseClassContainsEachName) {
    FreshTrace();
    // Made before the census began: not counted.
    auto early = std::make_shared<Holder>(QStringLiteral("qnNode"));
    framework::Object::SetCensusOn(true);
    auto a = std::make_shared<Holder>(QStringLiteral("HwSprite"));
    auto b = std::make_shared<Holder>(QStringLiteral("HwSpriteGroup"));
    auto c = std::make_shared<Holder>(QStringLiteral("qnNode"));
    // Gives the sprite a second holder. The last number in its line is therefore 1, while objects
    // held by the test alone show 0.
    c->single = a;
    HwTraceWindow::Instance(); // made before the census, so it does not change the count
    // Spaces in the list are dropped and case is ignored. A class matches when its name contains
    // the word, so "hwsprite" finds HwSpriteGroup too; the number in brackets counts the matches
    // of one word from 0. A word without matches still gets its heading.
    HwQlLib0904::HwDebugClasses(QStringLiteral("qn Node, hwsprite,NoSuchClass"));
    const QStringList expected = {
        QStringLiteral("[qnNode]"),
        QStringLiteral("-- qnNode(0), %1, 0").arg(c->ObjectID()),
        QStringLiteral("[hwsprite]"),
        QStringLiteral("-- HwSprite(0), %1, 1").arg(a->ObjectID()),
        QStringLiteral("-- HwSpriteGroup(1), %1, 0").arg(b->ObjectID()),
        QStringLiteral("[NoSuchClass]"),
    };
    EXPECT_EQ(TraceLines(), expected);

    // Once it stops, new objects stay out, and a counted object leaves it when it is destroyed.
    framework::Object::SetCensusOn(false);
    auto late = std::make_shared<Holder>(QStringLiteral("qnNode"));
    // The test is the only holder, so this destroys the object. The early and the late one were
    // never counted, which leaves the heading alone.
    c.reset();
    FreshTrace();
    HwTraceWindow::Instance();
    HwQlLib0904::HwDebugClasses(QStringLiteral("qnNode"));
    EXPECT_EQ(TraceLines(), QStringList{QStringLiteral("[qnNode]")});
    EXPECT_LT(a->ObjectID(), late->ObjectID()) << "numbers do not depend on the census";
}

TEST(HwFindReference, ReportsListedFieldsAndWalksArraysOnceEach) {
    FreshTrace();
    auto canvas = std::make_shared<Holder>(QStringLiteral("qnMainCanvas"));
    auto sprite = std::make_shared<Holder>(QStringLiteral("HwSprite"));
    auto group = std::make_shared<Holder>(QStringLiteral("HwSpriteGroup"));
    sprite->single = canvas;
    group->items = {nullptr, sprite, group}; // a cycle back to the group itself
    HwQlLib0904::HwFindReference(group.get(), QStringLiteral("qnMainCanvas, HwSprite"), 0);
    // The walk reports the sprite in the array, then goes into it and finds the canvas. The null
    // entry adds no line, and the group's entry for itself does not start the walk again.
    EXPECT_EQ(TraceLines(), (QStringList{QStringLiteral("HwSprite >> HwSpriteGroup.items.ArrayItem"),
                                         QStringLiteral("qnMainCanvas >> HwSprite.single")}));
    EXPECT_THROW(HwQlLib0904::HwFindReference(nullptr, QStringLiteral("x"), 0),
                 framework::NilObjectException);
    group->items.clear(); // the cycle let go of
}

TEST(HwFindReference, PicturesAddTheirKilobytesToARunningTotal) {
    FreshTrace();
    auto holder = std::make_shared<Holder>(QStringLiteral("Holder"));
    // Each image takes 64 * 64 * 4 = 16384 bytes, which is 16 kilobytes, so the total reads 16 and
    // then 32. The second picture is made with a depth of 0 and counts the same.
    holder->items = {framework::Picture::FromImage(QImage(64, 64, QImage::Format_RGB32), 32),
                     framework::Picture::FromImage(QImage(64, 64, QImage::Format_RGB32), 0)};
    HwQlLib0904::HwFindReference(holder.get(), QStringLiteral("Picture"), 0);
    EXPECT_EQ(TraceLines(),
              (QStringList{QStringLiteral("Picture >> Holder.items.ArrayItem (total size: 16)"),
                           QStringLiteral("Picture >> Holder.items.ArrayItem (total size: 32)")}));
}
