/*
 * Drives a sprite canvas through its own entry points and checks what comes out: which rectangles
 * wait in its dirty queue, who listens to events and in what order, and which pixels reach the
 * front image or a printed page. Nearly all tests start from a Shown fixture, fill its root group
 * through Add, change sprite properties and then call _DoEvent, PerformAction, Redraw or Print by
 * hand, so that each step happens at a known point. The recording sprites and the recording canvas
 * write what they hear into string logs. Sprites that share one log show the order of calls
 * between them. Logs are cleared just before the step under test, because setting up a scene can
 * write to them too.
 */
#include "SpriteTestSupport.h"
#include "TestSupport.h"
#include "framework/Thread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

using framework::Color;
using spritetest::FrontPixel;
using spritetest::RecordingCanvas;
using spritetest::RecordingGroup;
using spritetest::RecordingSprite;
using spritetest::SolidPicture;

namespace {

const auto kRed = Color::RGB(255, 0, 0);
const auto kBlue = Color::RGB(0, 0, 255);
// The colour a redraw leaves where no sprite lies, as long as a test does not set backColor
// itself.
const auto kGrey = Color::RGB(221, 221, 221);

// A shown canvas of 200 x 100 (the offscreen platform needs no display), opened and set up.
struct Shown {
    // Held by value, so the end of a Shown's scope destroys the canvas. The test about outliving
    // sprites depends on this.
    RecordingCanvas canvas;
    // The size is given before the canvas is shown. Tests count on the view starting out equal to
    // it, so that one control pixel is one scene pixel until drawArea is changed.
    explicit Shown(int w = 200, int h = 100) {
        canvas.resize(w, h);
        canvas.show();
    }
    // Puts a solid w x h sprite into the given group, or into the root when none is given. T needs
    // a constructor taking name, picture, x and y. Siblings get their index in the order of the
    // calls, and a later one lies on top of an earlier one.
    template <typename T = RecordingSprite>
    std::shared_ptr<T> Add(const QString& name, int x, int y, int w = 10, int h = 10, Color colour = kRed,
                           const HwSpriteGroupPtr& group = nullptr) {
        // Returned under its own type T, so that a test can reach members such as log, victim or
        // looked without a cast.
        auto sprite = std::make_shared<T>(name, SolidPicture(w, h, colour), x, y);
        (group ? group : canvas.root)->AddSprite(sprite);
        return sprite;
    }
    // Gives the queue as texts of the form "[left, top, right, bottom] (width, height)", in queue
    // order. The entries are pointers, so comparing them directly would compare identity and not
    // extent.
    QStringList Queued() const {
        QStringList queued;
        for (const auto& r : canvas._drawRs)
            queued << r->ToString();
        return queued;
    }
};

} // namespace

TEST(HwSpriteCanvas, OpeningPreparesTheScene) {
    Shown shown;
    auto& canvas = shown.canvas;
    ASSERT_NE(canvas.root, nullptr);
    EXPECT_EQ(canvas.root->canvas, &canvas);
    EXPECT_TRUE(canvas.root->parent.expired());
    EXPECT_EQ(canvas.drawArea->ToString(), QStringLiteral("[0, 0, 200, 100] (200, 100)"));
    EXPECT_EQ(canvas.wholeArea->ToString(), canvas.drawArea->ToString());
    EXPECT_EQ(canvas.fps, 30);
    EXPECT_EQ(canvas.alphaHitThreshold, 128);
    EXPECT_EQ(canvas.bufferDepth, 32);
    // There is no buffer image until the first redraw makes one.
    EXPECT_EQ(canvas.GetImage(), nullptr);
    canvas.Run();
    EXPECT_EQ(canvas.TimerMode(), 2);
    // At 30 frames a second the period is 1000 / 30 = 33.3, cut to 33.
    EXPECT_EQ(canvas.TimerPeriod(), 33);
    canvas.Stop();
    EXPECT_EQ(canvas.TimerMode(), 0);
}

TEST(HwSpriteCanvas, DirtyRectanglesMergeOnlyAboveThreeHundredPixels) {
    Shown shown;
    auto& canvas = shown.canvas;
    // Each row adds its rectangles in the given order to an empty queue. The measure is the area
    // of the overlap: 10 x 30 = 300 keeps two apart, 10 x 31 = 310 joins them. In the fourth row
    // the third rectangle meets the first in only 5 x 50 = 250 but the second in 65 x 10 = 650.
    // Joined with the second it becomes [30, 0, 100, 60], which now meets the first in 10 x 60 =
    // 600, so all three end as one.
    struct Row {
        const char* what;
        std::vector<HwRectPtr> rects;
        QStringList queued;
    } rows[] = {
        {"overlap 10 x 30 stays apart",
         {HwRect::New(0, 0, 20, 30), HwRect::New(10, 0, 40, 30)},
         {QStringLiteral("[0, 0, 20, 30] (20, 30)"), QStringLiteral("[10, 0, 40, 30] (30, 30)")}},
        {"overlap 10 x 31 merges",
         {HwRect::New(0, 0, 20, 31), HwRect::New(10, 0, 40, 31)},
         {QStringLiteral("[0, 0, 40, 31] (40, 31)")}},
        {"one rectangle over two queued ones takes both",
         {HwRect::New(0, 0, 20, 30), HwRect::New(60, 0, 80, 30), HwRect::New(5, 0, 75, 30)},
         {QStringLiteral("[0, 0, 80, 30] (80, 30)")}},
        {"the grown rectangle is tested against the rest",
         {HwRect::New(0, 0, 40, 60), HwRect::New(30, 0, 100, 20), HwRect::New(35, 10, 100, 60)},
         {QStringLiteral("[0, 0, 100, 60] (100, 60)")}},
        {"inside a queued rectangle, however small, adds nothing",
         {HwRect::New(0, 0, 100, 60), HwRect::New(50, 30, 51, 31), HwRect::New(0, 0, 100, 60),
          HwRect::New(90, 50, 100, 60)},
         {QStringLiteral("[0, 0, 100, 60] (100, 60)")}},
        {"touching the buffer's edge is refused, straddling it is queued whole",
         {HwRect::New(200, 0, 220, 10), HwRect::New(190, -10, 220, 10)},
         {QStringLiteral("[190, -10, 220, 10] (30, 20)")}},
    };
    for (const Row& row : rows) {
        // Without this, rectangles left by the row before would merge with those of this one.
        canvas._drawRs.clear();
        for (const auto& r : row.rects)
            canvas._AddDrawRect(r);
        EXPECT_EQ(shown.Queued(), row.queued) << row.what;
    }
    const auto mine = HwRect::New(0, 0, 5, 5);
    canvas._drawRs.clear();
    // The answer tells whether the rectangle was accepted: true here, false below for one that
    // lies wholly to the right of the buffer.
    EXPECT_TRUE(canvas._AddDrawRect(mine));
    // Compares pointers, not extents. With a copy in the queue, a merge cannot grow the caller's
    // rectangle, nor can the caller move a queued one.
    EXPECT_NE(canvas._drawRs.front(), mine) << "the queue keeps a copy";
    EXPECT_FALSE(canvas._AddDrawRect(HwRect::New(300, 0, 310, 10)));
}

TEST(HwSpriteCanvas, RegistryKeepsOneEntryAndSortsByTreeAddress) {
    Shown shown;
    auto& canvas = shown.canvas;
    auto group = shown.Add<RecordingGroup>(QStringLiteral("Node5"), 0, 0);
    auto body = shown.Add(QStringLiteral("body"), 0, 0, 10, 10, kRed, group);
    auto later = shown.Add(QStringLiteral("later"), 0, 0);
    // An address is made of one four-digit index for each level, followed by the type and the
    // name. The argument true leaves out that last part.
    EXPECT_EQ(group->_GetAddress(false), QStringLiteral("0000/Type2 <Node5>"));
    EXPECT_EQ(body->_GetAddress(false), QStringLiteral("0000/0000/Type1 <body>"));
    EXPECT_EQ(body->_GetAddress(true), QStringLiteral("0000/0000/"));

    // The sprite "later" is registered twice and must still count once, hence three listeners
    // below.
    for (const HwSpritePtr& s : std::vector<HwSpritePtr>{later, group, body, later})
        canvas.EventRegister(QStringLiteral("Mouse"), s, true);
    canvas.EventRegister(QStringLiteral("Key"), body, true);
    canvas.EventRegister(QStringLiteral("Frame"), body, false);
    EXPECT_EQ(canvas.MouseListeners().size(), 3u);
    // Entry 0 belongs to the mouse list. Registering only marks the list as unsorted; the order is
    // made when _EventSort runs.
    EXPECT_TRUE(canvas._eIsNeedSort[0]);
    EXPECT_FALSE(canvas._eIsNeedSort[1]);
    canvas._EventSort(QStringLiteral("Mouse"));
    // Compared as text, "0000/0000/..." comes before "0000/Type2..." because a digit sorts before
    // a letter. That is why a group stands after its own descendants, and both stand before
    // "0001/...".
    EXPECT_EQ(canvas.MouseListeners(), (std::vector<HwSpritePtr>{body, group, later}));
}

TEST(HwSpriteCanvas, LeavingAndRegisteringAgainKeepsOrderWhateverTheCount) {
    Shown shown;
    auto& canvas = shown.canvas;
    std::vector<HwSpritePtr> sprites;
    // Registered in tree order, and nothing in this test sorts the list, so what is checked is
    // purely the order of registration.
    for (int i = 0; i < 300; ++i) {
        sprites.push_back(shown.Add(QStringLiteral("s%1").arg(i), 0, 0));
        canvas.EventRegister(QStringLiteral("Frame"), sprites.back(), true);
    }
    // Most leave from the front and the middle; one comes back and stands last.
    for (int i = 0; i < 250; ++i)
        canvas.EventRegister(QStringLiteral("Frame"), sprites[std::size_t(i < 200 ? i : 299 - (i - 200))],
                             false);
    // In, out and in again: the entry must neither double nor return to its old place among the
    // others.
    canvas.EventRegister(QStringLiteral("Frame"), sprites[10], true);
    canvas.EventRegister(QStringLiteral("Frame"), sprites[10], false);
    canvas.EventRegister(QStringLiteral("Frame"), sprites[10], true);
    // The loop above takes out 0 to 199 and then 299 down to 250, which leaves 200 to 249. Sprite
    // 10 follows them although its address is lower, since no sort has run.
    std::vector<HwSpritePtr> expected(sprites.begin() + 200, sprites.begin() + 250);
    expected.push_back(sprites[10]);
    EXPECT_EQ(canvas.FrameListeners(), expected);
}

// Once a list stands in order, a few leavers' entries are emptied where they stand and more are
// taken out together: the tick reaches only those still listening, the list keeps their order,
// and a leaver that comes back is put in its place again.
TEST(HwSpriteCanvas, LeaversOfAListInOrderLeaveTheOthersInTheirPlaces) {
    const struct {
        const char* what;
        std::vector<int> leaving;
    } rows[] = {
        {"one from the middle", {20}},
        {"a few, the first and the last among them", {0, 39, 7, 8, 30}},
        {"more than are emptied in place", {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25}},
    };
    for (const auto& row : rows) {
        Shown shown;
        auto& canvas = shown.canvas;
        // One log for all forty sprites, so that it shows the order between them.
        auto log = std::make_shared<QStringList>();
        std::vector<std::shared_ptr<RecordingSprite>> sprites;
        for (int i = 0; i < 40; ++i) {
            sprites.push_back(shown.Add(QStringLiteral("s%1").arg(i), 0, 0));
            sprites.back()->log = log;
        }
        // 7 and 40 have no common factor, so k * 7 % 40 meets each index exactly once but out of
        // order: 0, 7, 14, 21, 28, 35, 2 and so on. The list therefore really has to be sorted.
        for (int k = 0; k < 40; ++k)
            sprites[std::size_t(k * 7 % 40)]->setHasEvents(QStringLiteral("Frame"), true);
        // The first tick puts the list in order. The leavers must go after it, or they would leave
        // an unsorted list and another case would be tested.
        canvas.PerformAction();
        for (const int i : row.leaving)
            sprites[std::size_t(i)]->setHasEvents(QStringLiteral("Frame"), false);
        std::vector<HwSpritePtr> staying;
        QStringList heard;
        for (int i = 0; i < 40; ++i) {
            if (std::find(row.leaving.begin(), row.leaving.end(), i) == row.leaving.end()) {
                staying.push_back(sprites[std::size_t(i)]);
                // Prepended because a tick calls its listeners from last to first, whereas the
                // list itself is compared in ascending order.
                heard.prepend(QStringLiteral("s%1 NextFrame").arg(i));
            }
        }
        log->clear();
        canvas.PerformAction();
        EXPECT_EQ(*log, heard) << row.what;
        EXPECT_EQ(canvas.FrameListeners(), staying) << row.what;

        // The first leaver of a row comes back and is expected directly before its next sibling.
        // This needs that sibling to have stayed, as 21, 1 and 2 do in these rows; a new row has
        // to keep to it.
        const int back = row.leaving.front();
        sprites[std::size_t(back)]->setHasEvents(QStringLiteral("Frame"), true);
        staying.insert(std::find(staying.begin(), staying.end(), sprites[std::size_t(back + 1)]),
                       sprites[std::size_t(back)]);
        canvas.PerformAction();
        EXPECT_EQ(canvas.FrameListeners(), staying) << row.what << ", one back";
    }
}

TEST(HwSpriteCanvas, IndexTenThousandSortsBeforeItsEarlierSibling) {
    // No canvas is needed: an address is worked out from the tree alone.
    auto root = std::make_shared<HwSpriteGroup>(QString(), nullptr, 0, 0);
    for (int i = 0; i <= 10000; ++i)
        root->AddSprite(std::make_shared<HwSprite>(QStringLiteral("s"), nullptr, 0, 0));
    const QString a9999 = root->Sprite(9999)->_GetAddress(false);
    const QString a10000 = root->Sprite(10000)->_GetAddress(false);
    EXPECT_TRUE(a10000.startsWith(QStringLiteral("10000/")));
    // Indices are padded to four digits, so 10000 takes five and the texts differ at the first
    // character, '1' against '9'. The order of the texts is thus not the order of the indices, and
    // a sort must follow the texts.
    EXPECT_LT(QString::compare(a10000, a9999), 0);
}

// Many listeners are put in order by a walk of the tree; the order must be the one of their
// address texts, five-digit indices, groups after their descendants and listeners off the tree
// included. The tick leaves the mouse listeners to the next event that looks under the pointer.
TEST(HwSpriteCanvas, ManyListenersSortAsTheirAddressTextsWhenAnEventReadsThem) {
    for (const bool offTheTree : {false, true}) {
        Shown shown;
        auto& canvas = shown.canvas;
        auto wide = shown.Add<RecordingGroup>(QStringLiteral("wide"), 0, 0);
        const auto picture = SolidPicture(2, 2, kRed);
        // 10002 children give indices up to 10001, enough to have both four-digit and five-digit
        // ones among the listeners.
        for (int i = 0; i < 10002; ++i)
            wide->AddSprite(std::make_shared<HwSprite>(QStringLiteral("w%1").arg(i), picture, 0, 0));
        auto outer = shown.Add<RecordingGroup>(QStringLiteral("outer"), 0, 0);
        auto inner = shown.Add<RecordingGroup>(QStringLiteral("inner"), 0, 0, 10, 10, kRed, outer);
        std::vector<HwSpritePtr> nested;
        // Even numbers go into outer and odd ones into inner, itself a child of outer, so
        // listeners stand on two levels below the root's children.
        for (int i = 0; i < 30; ++i)
            nested.push_back(
                shown.Add(QStringLiteral("n%1").arg(i), 0, 0, 10, 10, kRed, i % 2 ? inner : outer));
        auto last = shown.Add(QStringLiteral("last"), 0, 0);

        // Registered far from their final order: the last sprite first, groups ahead of their
        // descendants, and the nested sprites backwards.
        std::vector<HwSpritePtr> listeners{last, outer, inner};
        for (int i : {10001, 0, 9999, 1000, 10000, 999, 1001, 5})
            listeners.push_back(wide->Sprite(i));
        for (std::size_t i = nested.size(); i-- > 0;)
            listeners.push_back(nested[i]);
        if (offTheTree)
            listeners.insert(listeners.begin() + 4,
                             std::make_shared<HwSprite>(QStringLiteral("off"), picture, 0, 0));
        // Registered straight with the canvas, so that the sprite without a parent can be a
        // listener as well.
        for (const HwSpritePtr& s : listeners)
            canvas.EventRegister(QStringLiteral("Mouse"), s, true);

        // The reference order is built here from the address texts themselves, apart from the
        // canvas's own sorting. The sort is stable, so equal texts would stay in the order of
        // registration.
        std::vector<std::pair<QString, HwSpritePtr>> keyed;
        for (const HwSpritePtr& s : listeners)
            keyed.emplace_back(s->_GetAddress(false), s);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return QString::compare(a.first, b.first) < 0; });
        std::vector<HwSpritePtr> expected;
        for (const auto& entry : keyed)
            expected.push_back(entry.second);

        // After the tick the mouse list must still be flagged and stand as registered.
        canvas.PerformAction();
        EXPECT_TRUE(canvas._eIsNeedSort[0]);
        EXPECT_EQ(canvas.MouseListeners(), listeners);
        // The point lies outside the 200 x 100 view and hits no sprite. Looking for one is enough
        // to have the list sorted.
        canvas._DoEvent(QStringLiteral("MouseMove"), 500, 500, 0);
        EXPECT_FALSE(canvas._eIsNeedSort[0]);
        EXPECT_EQ(canvas.MouseListeners(), expected) << "off the tree: " << offTheTree;
    }
}

TEST(HwSpriteCanvas, APressCapturesTheTopmostListenerUntilRelease) {
    Shown shown;
    auto& canvas = shown.canvas;
    auto below = shown.Add(QStringLiteral("below"), 10, 10, 40, 40);
    auto above = shown.Add(QStringLiteral("above"), 20, 20, 40, 40);
    // Both sprites write into one log, which makes a call to the wrong sprite visible in the same
    // text.
    auto log = above->log;
    below->log = log;
    below->setHasEvents(QStringLiteral("Mouse"), true);
    above->setHasEvents(QStringLiteral("Mouse"), true);
    canvas.root->Update(0);
    log->clear();

    // The point 30, 30 lies in both sprites, 10 to 50 and 20 to 60. The one added last is on top
    // and takes the press.
    EXPECT_TRUE(canvas._DoEvent(QStringLiteral("MouseDown"), 30, 30, 0));
    EXPECT_EQ(canvas._mouseDownSprite, above);
    // 150, 90 lies outside both sprites. The drag and the release still reach "above", because the
    // press captured it; the release then ends the capture.
    canvas._DoEvent(QStringLiteral("MouseDrag"), 150, 90, 0);
    canvas._DoEvent(QStringLiteral("MouseUp"), 150, 90, 0);
    EXPECT_EQ(canvas._mouseDownSprite, nullptr);
    EXPECT_EQ(log->join(u','),
              QStringLiteral("above MouseDown 30 30,above MouseDrag 150 90,above MouseUp 150 90"));
    EXPECT_EQ(canvas.log.join(u','),
              QStringLiteral("MouseDown 30 30 above,MouseDrag 150 90 above,MouseUp 150 90 above"));

    // A press the derived class takes reaches no sprite and captures nothing.
    log->clear();
    canvas.log.clear();
    canvas.takeMouseDown = true;
    // 15, 15 lies in "below" only. The canvas is told which sprite was hit, but the sprite's own
    // log stays empty, and the drag that follows names no sprite because nothing was captured.
    EXPECT_TRUE(canvas._DoEvent(QStringLiteral("MouseDown"), 15, 15, 0));
    canvas._DoEvent(QStringLiteral("MouseDrag"), 16, 16, 0);
    EXPECT_TRUE(log->isEmpty());
    EXPECT_EQ(canvas.log.join(u','), QStringLiteral("MouseDown 15 15 below,MouseDrag 16 16 nil"));

    // A press on nothing answers what the derived class answers.
    canvas.takeMouseDown = false;
    // 190, 5 misses both sprites. With takeMouseDown off again the answer is false.
    EXPECT_FALSE(canvas._DoEvent(QStringLiteral("MouseDown"), 190, 5, 0));
    EXPECT_EQ(canvas._mouseDownSprite, nullptr);

    // A cancelled press changes nothing and answers False.
    canvas.cancelNames << QStringLiteral("MouseDown");
    EXPECT_FALSE(canvas._DoEvent(QStringLiteral("MouseDown"), 30, 30, 0));
    EXPECT_EQ(canvas._mouseDownSprite, nullptr);
    // Still the position of the press before. The cancelled one at 30, 30 did not store its own.
    EXPECT_EQ(canvas.eventMouseX, 190);
}

TEST(HwSpriteCanvas, HoverSendsExitBeforeEnter) {
    Shown shown;
    auto& canvas = shown.canvas;
    auto a = shown.Add(QStringLiteral("a"), 0, 0, 20, 20);
    auto b = shown.Add(QStringLiteral("b"), 50, 0, 20, 20);
    b->log = a->log;
    a->setHasEvents(QStringLiteral("Mouse"), true);
    b->setHasEvents(QStringLiteral("Mouse"), true);
    canvas.root->Update(0);
    a->log->clear();
    canvas._DoEvent(QStringLiteral("MouseMove"), 5, 5, 0);
    canvas._DoEvent(QStringLiteral("MouseMove"), 55, 5, 0);
    // The coordinates lie far outside the scene, so no sprite is under the pointer and the hovered
    // one gets its exit.
    canvas._DoEvent(QStringLiteral("MouseExit"), -100000, -100000, 0);
    EXPECT_EQ(a->log->join(u','), QStringLiteral("a MouseEnter,a MouseExit,b MouseEnter,b MouseExit"));
    EXPECT_EQ(canvas._mouseOverSprite, nullptr);

    // A hovered sprite that leaves the canvas gets no exit.
    a->log->clear();
    canvas._DoEvent(QStringLiteral("MouseMove"), 5, 5, 0);
    // Removed while the pointer is over it. It hears Disconnect in place of an exit, and the next
    // move must go on to enter b without turning back to it.
    canvas.root->Remove(a);
    canvas._DoEvent(QStringLiteral("MouseMove"), 55, 5, 0);
    EXPECT_EQ(a->log->join(u','), QStringLiteral("a MouseEnter,a Disconnect,b MouseEnter"));
}

TEST(HwSpriteCanvas, ControlPointsMapThroughTheView) {
    Shown shown;
    auto& canvas = shown.canvas;
    // A view 100 wide and 50 high on a control of 200 x 100 shows the scene at twice its size. The
    // control point 50, 20 is therefore 100 + 50 / 2 = 125 and 0 + 20 / 2 = 10 in the scene. The
    // wheel value 3 passes through unscaled.
    canvas.drawArea = HwRect::New(100, 0, 200, 50);
    canvas._DoEvent(QStringLiteral("MouseMove"), 50, 20, 3);
    EXPECT_EQ(canvas.eventMouseX, 125);
    EXPECT_EQ(canvas.eventMouseY, 10);
    EXPECT_EQ(canvas.eventMouseDelta, 3);
    // The way back: (125 - 100) * 2 = 50 and 10 * 2 = 20. The corners of the view land on the
    // corners of the control.
    EXPECT_EQ(canvas.GetScreenXY(125, 10), (std::array<std::int32_t, 2>{50, 20}));
    EXPECT_EQ(canvas.GetScreenXY(100, 0), (std::array<std::int32_t, 2>{0, 0}));
    EXPECT_EQ(canvas.GetScreenXY(200, 50), (std::array<std::int32_t, 2>{200, 100}));
}

namespace {

// A frame listener whose handler unregisters another listener.
class Unregistering : public RecordingSprite {
public:
    using RecordingSprite::RecordingSprite;
    // The listener to take out; while it is null the handler only records the call.
    HwSpritePtr victim;

protected:
    void Event_NextFrame() override {
        // Recorded before the victim goes, so the log shows this call whatever the removal does to
        // the list.
        RecordingSprite::Event_NextFrame();
        if (victim)
            victim->setHasEvents(QStringLiteral("Frame"), false);
    }
};

} // namespace

TEST(HwSpriteCanvas, FrameListenersHearNextFrameFromLastToFirst) {
    Shown shown;
    auto& canvas = shown.canvas;
    auto first = shown.Add(QStringLiteral("first"), 0, 0);
    auto second = shown.Add(QStringLiteral("second"), 0, 0);
    auto third = shown.Add<Unregistering>(QStringLiteral("third"), 0, 0);
    first->log = second->log = third->log;
    // The pointers are converted one by one because the list needs a single element type and third
    // is of another class.
    for (const HwSpritePtr& s : {HwSpritePtr(first), HwSpritePtr(second), HwSpritePtr(third)})
        s->setHasEvents(QStringLiteral("Frame"), true);
    third->victim = second;
    third->log->clear();
    canvas.PerformAction();
    // The third is called first and takes out the second in the middle of the walk. The second
    // must then not be called, and the first must be neither skipped nor called twice.
    EXPECT_EQ(third->log->join(u','), QStringLiteral("third NextFrame,first NextFrame"));
    EXPECT_EQ(canvas.log.first(), QStringLiteral("NextFrame"));

    third->log->clear();
    // Cancelling the event on the canvas keeps it from every listener, and the canvas's own log
    // has no NextFrame either.
    canvas.cancelNames << QStringLiteral("NextFrame");
    canvas.log.clear();
    canvas.PerformAction();
    EXPECT_TRUE(third->log->isEmpty());
    EXPECT_EQ(canvas.log, QStringList{QStringLiteral("Painted")}) << "the redraw of the tick still runs";
}

TEST(HwSpriteCanvas, FirstRedrawFillsTheBufferAndCopiesTheView) {
    Shown shown;
    auto& canvas = shown.canvas;
    shown.Add(QStringLiteral("red"), 10, 20, 30, 10);
    canvas.log.clear();
    canvas.Redraw(false, nullptr);
    ASSERT_NE(canvas.GetImage(), nullptr);
    EXPECT_EQ(canvas.GetImage()->Width(), 200);
    EXPECT_EQ(FrontPixel(canvas, 15, 25), kRed);
    EXPECT_EQ(FrontPixel(canvas, 5, 5), kGrey);
    // The last pixel of the view, to show that the copy reaches the right and bottom edges.
    EXPECT_EQ(FrontPixel(canvas, 199, 99), kGrey);
    EXPECT_EQ(canvas.log, QStringList{QStringLiteral("Painted")});
    // A redraw that ran through leaves nothing queued for the next one.
    EXPECT_TRUE(canvas._drawRs.empty());
}

TEST(HwSpriteCanvas, AMovedSpriteRepaintsOnlyItsOldAndNewPlace) {
    Shown shown;
    auto& canvas = shown.canvas;
    auto moving = shown.Add(QStringLiteral("moving"), 10, 10, 10, 10);
    shown.Add(QStringLiteral("still"), 100, 10, 10, 10, kBlue);
    canvas.Redraw(false, nullptr);
    // Paint over the front image where the redraw must not come.
    canvas.FrontImage().setPixel(150, 80, qRgb(0, 255, 0));
    // Writing the property is all a caller does. The next redraw finds the change and repaints 10
    // to 20, where the sprite was, and 40 to 50, where it is now.
    moving->x = 40;
    canvas.Redraw(false, nullptr);
    EXPECT_EQ(FrontPixel(canvas, 15, 15), kGrey);
    EXPECT_EQ(FrontPixel(canvas, 45, 15), kRed);
    EXPECT_EQ(FrontPixel(canvas, 105, 15), kBlue);
    EXPECT_EQ(FrontPixel(canvas, 150, 80), Color::RGB(0, 255, 0));

    // A tick with nothing changed paints nothing but still reports Painted.
    canvas.log.clear();
    canvas.Redraw(false, nullptr);
    EXPECT_EQ(FrontPixel(canvas, 150, 80), Color::RGB(0, 255, 0));
    EXPECT_EQ(canvas.log, QStringList{QStringLiteral("Painted")});
}

// After a first pass over the buffer, every later frame paints only what changed, leaving out
// what lies off the buffer: the view must still show what repainting all of it shows, also once
// it scrolls to where sprites moved while they were off the buffer.
TEST(HwSpriteCanvas, PartialRedrawsAfterAFullPassEqualAFullRedraw) {
    Shown shown;
    auto& canvas = shown.canvas;
    // The whole area is far larger than the view, so that sprites can lie in the scene and yet off
    // the buffer.
    canvas.wholeArea = HwRect::New(0, 0, 3000, 1500);
    canvas.drawArea = HwRect::New(0, 0, 200, 100);
    auto group = shown.Add<RecordingGroup>(QStringLiteral("group"), 20, 10);
    auto inGroup = shown.Add(QStringLiteral("inGroup"), 10, 10, 40, 30, kBlue, group);
    auto onView = shown.Add(QStringLiteral("onView"), 30, 30, 50, 40);
    auto far = shown.Add(QStringLiteral("far"), 2500, 1200, 40, 40, kBlue);
    auto farther = shown.Add(QStringLiteral("farther"), 2600, 1300, 30, 30);
    onView->alpha = 0.5;
    canvas.Redraw(false, nullptr);
    ASSERT_LT(canvas.BufferArea().right, 2500) << "the buffer holds the view, not the map";
    // The order matters: the partial redraw comes first, while the change is still waiting, and
    // its result is copied because the full redraw paints over the same front image. Both images
    // must be equal pixel for pixel.
    const auto matchesAFullRedraw = [&](const char* what) {
        canvas.Redraw(false, nullptr);
        const QImage partial = canvas.FrontImage().copy();
        canvas.Redraw(true, HwRect::New(0, 0, 200, 100));
        EXPECT_EQ(partial, canvas.FrontImage()) << what;
    };
    // The steps build on each other: each starts from the scene the one before has left, so
    // changing their order changes what they test.
    const struct {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"a sprite from off the buffer into the view", [&] { far->x = 60, far->y = 20; }},
        {"a sprite from the view off the buffer", [&] { onView->x = 2550, onView->y = 1250; }},
        {"a group moved", [&] { group->x = 50; }},
        {"a group written and written back", [&] { group->y = 300, group->y = 10; }},
        {"a group shown half through", [&] { group->alpha = 0.5; }},
        {"the view scrolled to what moved off the buffer",
         [&] {
             // This view reaches from y 1180 to 1280. It shows the upper 30 rows of onView, which
             // an earlier step moved to 2550, 1250 while that place was off the buffer.
             farther->x = 2520;
             canvas.drawArea = HwRect::New(2450, 1180, 2650, 1280);
         }},
        {"and back", [&] { canvas.drawArea = HwRect::New(0, 0, 200, 100); }},
    };
    for (const auto& step : steps) {
        step.change();
        matchesAFullRedraw(step.what);
    }
    // far now covers 60 to 100 across and 20 to 60 down, and lies above the group's
    // half-transparent sprite because it was added later.
    EXPECT_EQ(FrontPixel(canvas, 85, 45), kBlue) << "the sprite moved in shows";
    // Both sprites that once covered this point have left it: onView went off the buffer, and
    // inGroup now starts at 50 + 10 = 60.
    EXPECT_EQ(FrontPixel(canvas, 40, 40), kGrey) << "the sprite moved away is gone";
    (void)inGroup;
}

namespace {

// A group that counts the frames that look below it for rectangles to queue.
class CountingGroup : public HwSpriteGroup {
public:
    using HwSpriteGroup::HwSpriteGroup;
    // Counts calls since construction and is not reset between frames, so the expected values
    // below are running totals.
    int looked = 0;
    void _PrepareDrawRects() override {
        ++looked;
        // The base must still run: it is what looks at the children, and without it their changes
        // would not be queued.
        HwSpriteGroup::_PrepareDrawRects();
    }
};

} // namespace

// A full pass paints the whole buffer, so the frame after it looks below no group for what
// waited to be drawn before it (on a large map, every sprite), yet still paints what changed
// since; the full pass of another canvas leaves this canvas's changes waiting.
TEST(HwSpriteCanvas, TheFrameAfterAFullPassLooksOnlyAtWhatChangedSince) {
    Shown shown;
    auto& canvas = shown.canvas;
    canvas.wholeArea = HwRect::New(0, 0, 3000, 1500);
    auto near = shown.Add<CountingGroup>(QStringLiteral("near"), 20, 10);
    auto nearLeaf = shown.Add(QStringLiteral("nearLeaf"), 0, 0, 10, 10, kBlue, near);
    auto far = shown.Add<CountingGroup>(QStringLiteral("far"), 2500, 1200);
    shown.Add(QStringLiteral("farLeaf"), 0, 0, 10, 10, kBlue, far);
    canvas.Redraw(false, nullptr);
    // The first redraw makes the buffer and paints all of it; this second one is the frame after
    // it. Both counters must still be 0 after the two.
    canvas.Redraw(false, nullptr);
    EXPECT_EQ(near->looked, 0);
    EXPECT_EQ(far->looked, 0);

    nearLeaf->x = 30;
    canvas.Redraw(false, nullptr);
    // Only the group holding the changed leaf is looked into; the distant one is passed over
    // without a visit.
    EXPECT_EQ(near->looked, 1);
    EXPECT_EQ(far->looked, 0);
    // The leaf now starts at 20 + 30 = 50, so 55 lies in it and 25 in the place it left.
    EXPECT_EQ(FrontPixel(canvas, 55, 15), kBlue);
    EXPECT_EQ(FrontPixel(canvas, 25, 15), kGrey);

    // A second canvas with a change still waiting, while the first one runs a full pass.
    Shown other;
    auto moving = other.Add(QStringLiteral("moving"), 10, 10);
    other.canvas.Redraw(false, nullptr);
    moving->x = 60;
    // A different whole area makes the first canvas paint its buffer anew. If that pass marked
    // changes as done for every canvas, the moved sprite of the other would stay at its old place
    // on screen.
    canvas.wholeArea = HwRect::New(0, 0, 3000, 1600);
    canvas.Redraw(false, nullptr);
    other.canvas.Redraw(false, nullptr);
    EXPECT_EQ(FrontPixel(other.canvas, 65, 15), kRed);
    EXPECT_EQ(FrontPixel(other.canvas, 15, 15), kGrey);
}

TEST(HwSpriteCanvas, ACancelledRedrawKeepsItsQueue) {
    Shown shown;
    auto& canvas = shown.canvas;
    auto sprite = shown.Add(QStringLiteral("s"), 10, 10);
    canvas.Redraw(false, nullptr);
    sprite->x = 50;
    canvas._AddDrawRect(HwRect::New(0, 0, 5, 5));
    canvas.cancelNames << QStringLiteral("Redraw");
    canvas.log.clear();
    canvas.Redraw(false, nullptr);
    // One entry is the rectangle added by hand. The cancelled redraw neither used it up nor queued
    // the moved sprite's places, and it did not report Painted.
    EXPECT_EQ(canvas._drawRs.size(), 1u);
    EXPECT_TRUE(canvas.log.isEmpty());
    canvas.cancelNames.clear();
    canvas.Redraw(false, nullptr);
    // The move made before the cancelled redraw was not lost: this redraw paints both places.
    EXPECT_EQ(FrontPixel(canvas, 55, 15), kRed);
    EXPECT_EQ(FrontPixel(canvas, 15, 15), kGrey);
}

TEST(HwSpriteCanvas, ZoomedCopiesCoverTheWholeView) {
    // The view shows a scene three times the control's width: every control pixel must be
    // painted, also where the zoom times the block size lies just below a whole number.
    struct Row {
        int viewWidth;
        // Blocks of blockA buffer pixels become blockC control pixels. For 267 the zoom is 200 /
        // 267 = 0.749, and 4 * 0.749 = 2.996; for 601 it is 3 * 0.3328 = 0.998. Simply cutting
        // these off would give 2 and 0 in place of 3 and 1.
        int blockA, blockC;
    } rows[] = {{400, 2, 1}, {267, 4, 3}, {601, 3, 1}};
    for (const Row& row : rows) {
        Shown shown;
        auto& canvas = shown.canvas;
        canvas.wholeArea = HwRect::New(0, 0, 700, 300);
        canvas.drawArea = HwRect::New(0, 0, row.viewWidth, row.viewWidth / 2);
        canvas.backColor = kBlue;
        // The front image starts green and the background is blue, so a pixel the copy leaves out
        // can be told from a painted one.
        canvas.FrontImage().fill(qRgb(0, 255, 0));
        canvas.Redraw(false, nullptr);
        EXPECT_EQ(canvas._oIntegers[HwSpriteCanvas::kBlockA], row.blockA) << row.viewWidth;
        EXPECT_EQ(canvas._oIntegers[HwSpriteCanvas::kBlockC], row.blockC) << row.viewWidth;
        int unpainted = 0;
        // One row is enough to find gaps between columns, and all 200 columns of the control are
        // looked at.
        for (int x = 0; x < 200; ++x)
            unpainted += FrontPixel(canvas, x, 10) != kBlue;
        EXPECT_EQ(unpainted, 0) << row.viewWidth;
    }
}

TEST(HwSpriteCanvas, HalfZoomMapsTwoBufferPixelsToOne) {
    Shown shown;
    auto& canvas = shown.canvas;
    canvas.wholeArea = HwRect::New(0, 0, 400, 200);
    canvas.drawArea = HwRect::New(0, 0, 400, 200);
    // Covers 100 to 140 and 40 to 60 in the scene, which is 50 to 70 and 20 to 30 on the control
    // at half size.
    shown.Add(QStringLiteral("s"), 100, 40, 40, 20);
    canvas.Redraw(false, nullptr);
    EXPECT_EQ(FrontPixel(canvas, 55, 25), kRed);
    EXPECT_EQ(FrontPixel(canvas, 45, 25), kGrey);
    EXPECT_EQ(FrontPixel(canvas, 75, 25), kGrey);

    // Scrolling copies the whole view again from the same buffer.
    const auto buffer = canvas.GetImage();
    // Moves the rectangle in place, without assigning a new one; the canvas must notice this too.
    // The sprite then shows from (100 - 100) / 2 = 0 to 20.
    canvas.drawArea->Offset(100, 0);
    canvas.Redraw(false, nullptr);
    // The same image object, so scrolling within it made no new buffer.
    EXPECT_EQ(canvas.GetImage(), buffer);
    EXPECT_EQ(FrontPixel(canvas, 5, 25), kRed);
    EXPECT_EQ(FrontPixel(canvas, 55, 25), kGrey);
}

namespace {

// The ink of a pixel: how far it is from white, 0 to 255.
int Ink(QRgb pixel) {
    // White gives 0 and black 255. Grey values in between come from lines and letters blended with
    // the paper.
    return 255 - qGray(pixel);
}

// A grid of one-pixel lines with a small text under it. The vertical lines are 9 pixels apart,
// so that they fall on every place within the zoom's blocks of 4.
framework::PicturePtr GridAndText() {
    auto picture = SolidPicture(400, 200, Color::RGB(255, 255, 255));
    framework::Graphics& g = picture->GetGraphics();
    g.SetForeColor(Color::RGB(0, 0, 0));
    // Starting at 4, the lines stand at 4, 13, 22, 31, which leave 0, 1, 2 and 3 when divided by
    // 4.
    for (int x = 4; x < 400; x += 9)
        g.FillRect(x, 0, 1, 100);
    for (int y = 5; y < 100; y += 10)
        g.FillRect(0, y, 400, 1);
    g.SetTextSize(10);
    // Placed well below the grid, which ends at row 100, so that the text can be checked by
    // itself.
    g.DrawString(QStringLiteral("two lines, one text"), 10, 150);
    return picture;
}

} // namespace

TEST(HwSpriteCanvas, ZoomedOutViewKeepsOnePixelLinesAndTextStrokes) {
    // At 75 %, four buffer pixels make three on the control. Every vertical grid line and
    // every pixel of the text keeps ink where it lands; taking the nearest pixel drops one
    // column and row in four.
    Shown shown(300, 150);
    auto& canvas = shown.canvas;
    const framework::PicturePtr picture = GridAndText();
    // Added directly because Add makes only pictures of one colour.
    canvas.root->AddSprite(std::make_shared<RecordingSprite>(QStringLiteral("grid"), picture, 0, 0));
    canvas.wholeArea = HwRect::New(0, 0, 400, 200);
    canvas.drawArea = HwRect::New(0, 0, 400, 200);
    canvas.Redraw(true, nullptr);
    ASSERT_EQ(canvas._oIntegers[HwSpriteCanvas::kBlockA], 4);
    // A reference, not a copy: later redraws show through it, and the comparison at the end relies
    // on that.
    const QImage& front = canvas.FrontImage();
    front.save(testsupport::BuildPath(QStringLiteral("zoom75-grid-and-text.png")));

    const QImage& source = picture->Image();
    // Row 30 of the control comes from about row 40 of the picture, between the horizontal lines
    // at 35 and 45, so the ink found there is that of the vertical lines alone.
    for (int x = 4; x < 400; x += 9) {
        int darkest = 0;
        // A line may be spread over neighbouring columns. For x = 13 the target is 39 / 4 = 9, and
        // columns 8 to 10 are searched for the darkest one.
        for (int column = x * 3 / 4 - 1; column <= x * 3 / 4 + 1; ++column)
            darkest = std::max(darkest, Ink(front.pixel(column, 30)));
        EXPECT_GE(darkest, 100) << "grid line at " << x;
    }
    int textPixels = 0;
    for (int y = 120; y < 200; ++y)
        for (int x = 0; x < 400; ++x)
            if (Ink(source.pixel(x, y)) > 64) {
                ++textPixels;
                // Only strokes clearly dark in the picture are followed, and for them any ink at
                // the target is enough, since blending makes thin strokes paler.
                EXPECT_GT(Ink(front.pixel(x * 3 / 4, y * 3 / 4)), 0) << "text at " << x << ", " << y;
            }
    // Guards the loop above: if no text had been drawn, it would have had nothing to check and
    // would have passed.
    EXPECT_GT(textPixels, 100);

    // A partial repaint shows what a copy of the whole view shows: no seams at its edges.
    auto moving = shown.Add(QStringLiteral("moving"), 37, 41, 13, 7, kBlue);
    canvas.Redraw(true, nullptr);
    moving->x = 91;
    canvas.Redraw(false, nullptr);
    const QImage piecewise = front.copy();
    canvas.Redraw(true, nullptr);
    EXPECT_TRUE(piecewise == front);
}

TEST(HwSpriteCanvas, PrintRendersTheSceneAtScaleTwo) {
    Shown shown;
    auto& canvas = shown.canvas;
    auto sprite = shown.Add(QStringLiteral("s"), 10, 10, 10, 10);
    canvas.Redraw(false, nullptr);
    sprite->x = 20;
    auto page = SolidPicture(100, 100, kBlue);
    // 40 scene pixels go onto 80 page pixels, hence scale 2. The sprite at 20, 10 lands at 10 + 2
    // * 20 = 50 and 10 + 2 * 10 = 30 and is 20 wide.
    canvas.Print(page->GetGraphics(), HwRect::New(10, 10, 90, 90), HwRect::New(0, 0, 40, 40));
    EXPECT_EQ(spritetest::PixelOf(page, 5, 5), kBlue) << "outside destRect";
    EXPECT_EQ(spritetest::PixelOf(page, 15, 15), Color::RGB(255, 255, 255)) << "cleared, not backColor";
    EXPECT_EQ(spritetest::PixelOf(page, 10 + 45, 10 + 25), kRed);
    // Page column 45 is scene column 17, the sprite's place before the move. White here means that
    // the print shows the scene as it is now and not what the screen last showed.
    EXPECT_EQ(spritetest::PixelOf(page, 10 + 35, 10 + 25), Color::RGB(255, 255, 255));
    // The sprite moved before the print: the screen still repaints it.
    canvas.Redraw(false, nullptr);
    EXPECT_EQ(FrontPixel(canvas, 25, 15), kRed);
    EXPECT_EQ(FrontPixel(canvas, 15, 15), kGrey);

    canvas.SetBackdrop(SolidPicture(2, 2, Color::RGB(0, 255, 0)));
    // The printed part of the scene holds no sprite, so what shows is the backdrop, in place of
    // the white of the print before.
    canvas.Print(page->GetGraphics(), HwRect::New(0, 0, 10, 10), HwRect::New(100, 100, 110, 110));
    EXPECT_EQ(spritetest::PixelOf(page, 5, 5), Color::RGB(0, 255, 0));
    auto untouched = SolidPicture(10, 10, kBlue);
    // A source of width 0 draws nothing, not even the clearing, and the page stays as it was.
    canvas.Print(untouched->GetGraphics(), HwRect::New(0, 0, 10, 10), HwRect::New(0, 0, 0, 10));
    EXPECT_EQ(spritetest::PixelOf(untouched, 5, 5), kBlue);
}

TEST(HwSpriteCanvas, DestroyLeavesNoTimerRootOrListeners) {
    Shown shown;
    auto& canvas = shown.canvas;
    auto sprite = shown.Add(QStringLiteral("s"), 0, 0);
    sprite->setHasEvents(QStringLiteral("Mouse"), true);
    sprite->setHasEvents(QStringLiteral("Frame"), true);
    canvas.root->Update(0);
    canvas.Run();
    // The press gives the canvas a captured sprite, so that Destroy has that pointer to drop along
    // with the timer, the root and the listeners.
    canvas._DoEvent(QStringLiteral("MouseDown"), 5, 5, 0);
    canvas.Destroy();
    EXPECT_FALSE(canvas.HasTimer());
    EXPECT_EQ(canvas.TimerMode(), 0);
    EXPECT_EQ(canvas.root, nullptr);
    EXPECT_EQ(canvas._mouseDownSprite, nullptr);
    EXPECT_TRUE(canvas.MouseListeners().empty());
    EXPECT_TRUE(canvas.FrameListeners().empty());
    // The test still holds the sprite, so it outlives the tree and must no longer refer to the
    // canvas.
    EXPECT_EQ(sprite->canvas, nullptr);
}

TEST(HwSpriteCanvas, SpritesOutlivingTheCanvasForgetIt) {
    HwSpritePtr survivor;
    {
        Shown shown;
        survivor = shown.Add(QStringLiteral("s"), 0, 0);
        // Registered as a listener too, so that the canvas goes away while its registry still
        // holds the sprite. Here no Destroy is called; the end of the scope does the work.
        survivor->setHasEvents(QStringLiteral("Mouse"), true);
    }
    EXPECT_EQ(survivor->canvas, nullptr);
    EXPECT_TRUE(survivor->parent.expired());
}

namespace {

// Prints the canvas's scene from a cooperative thread, as the PDF export does.
class PrintingThread : public framework::Thread {
public:
    // The canvas is held by reference and must outlive the thread. The page is shared.
    PrintingThread(HwSpriteCanvas& canvas, framework::PicturePtr page)
        : _canvas(canvas), _page(std::move(page)) {}
    // Set after Print has returned, so true means the whole page is drawn.
    bool done = false;

protected:
    void Event_Run() override {
        _canvas.Print(_page->GetGraphics(), HwRect::New(0, 0, 400, 200), HwRect::New(0, 0, 400, 200));
        done = true;
    }

private:
    HwSpriteCanvas& _canvas;
    framework::PicturePtr _page;
};

} // namespace

TEST(HwSpriteCanvas, PrintsFromACooperativeThreadWhileFramesRun) {
    Shown shown(400, 200);
    auto& canvas = shown.canvas;
    // Set before Run, so that the timer starts at this rate and many frames fall into the time of
    // the print.
    canvas.fps = 100;
    canvas.Run();
    // 40 sprites of 10 x 4 in a row and 50 rows fill the 400 x 200 scene exactly. As 40 is even,
    // the colours stand in columns: blue at 0 to 10, red at 10 to 20.
    for (int i = 0; i < 2000; ++i)
        shown.Add(QStringLiteral("s"), (i % 40) * 10, (i / 40) * 4, 10, 4, i % 2 ? kRed : kBlue);
    auto page = SolidPicture(400, 200, Color::RGB(255, 255, 255));
    PrintingThread thread(canvas, page);
    thread.Run();
    QElapsedTimer clock;
    clock.start();
    // Handling events here lets the canvas's frames run while the print is under way. The limit of
    // ten seconds turns a print that does not end into a failed test instead of an endless wait.
    while (!thread.done && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_TRUE(thread.done);
    EXPECT_EQ(spritetest::PixelOf(page, 5, 1), kBlue);
    EXPECT_EQ(spritetest::PixelOf(page, 15, 1), kRed);
    // This pixel belongs to sprite 1999, the last one, at 390, 196, so the print got to the end of
    // the scene.
    EXPECT_EQ(spritetest::PixelOf(page, 395, 197), kRed);
}
