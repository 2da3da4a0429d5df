// The control box: its sprite tree, the frame around the selection, the button bar and its
// place, the resize drag, the buttons' commands and the switch of designs.
#include "ControlBoxTestSupport.h"
#include "qnControlBoxTestAccess.h"
#include "sprites/AlertRecorder.h"

#include "controlbox/qnControlBoxDesign.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>

using namespace controlboxtest;

namespace {

// Names come out in child order, and the tests compare the whole list, so a sprite added, renamed
// or moved within its group fails them even when nothing else changes.
QStringList ChildNames(const HwSpriteGroupManager& group) {
    QStringList names;
    for (int i = 0; i < group.Count(); ++i)
        names << group.Sprite(i)->name;
    return names;
}

// The bounds asked for with true count in the position of the enclosing group: a handle at x 95 in
// a frame group at x 96 comes out with its left edge at 191.
QString Bounds(const HwSpritePtr& sprite) {
    const HwRectPtr b = sprite->GetBounds(true);
    return QStringLiteral("%1,%2,%3,%4").arg(b->left).arg(b->top).arg(b->right).arg(b->bottom);
}

QStringList Commands(const RecordingCanvas& canvas) {
    QStringList commands;
    for (const Sent& sent : canvas.sent)
        commands << sent.command;
    return commands;
}

} // namespace

// Lays the box out with pictures of known size, so that each expected coordinate can be worked out
// by hand. Show sets the state and rectangle directly, while Select goes through a selection as
// the canvas would.
class ControlBox : public ControlBoxTest {
protected:
    // The frame picture of the examples: margins of 4, corners of 8 x 8, edges 1 thick, and
    // a 12 x 12 handle.
    void UseExampleFrame() {
        // A 17 x 17 picture cut at 8 and 9 leaves a middle strip one pixel thick. The scale of an
        // edge sprite is therefore the length in pixels it has to cover.
        qnControlBoxTestAccess::SetFrameSlice(
            *box, files.Slice(QStringLiteral("frame"), 17, 17,
                              QStringLiteral("x1=8\nx2=9\ny1=8\ny2=9\nmarginLeft=4\nmarginTop=4\n"
                                             "marginRight=4\nmarginBottom=4")));
        // The handle gets a fixed size as well, because its expected place depends on its picture.
        // The pin keeps the picture of the design.
        Frame(8)->setImage(qnResManager::GetPicture(files.Picture(QStringLiteral("handle.png"), 12, 12)));
    }
    // The bar of the examples: background margins 10, 4, 10, 30 high; buttons 24 x 20.
    void UseExampleBar() {
        qnControlBoxTestAccess::SetBarSlice(
            *box, files.Slice(QStringLiteral("back"), 40, 30,
                              QStringLiteral("x1=12\nx2=28\ny1=10\ny2=20\nmarginLeft=10\nmarginTop=4\n"
                                             "marginRight=10\nmarginBottom=4")));
        // One picture serves all buttons, so the widths expected for states -1, 0 and 1 can all be
        // counted in steps of 24. The list asked for here has to cover the buttons of each of
        // those states.
        const auto button = qnResManager::GetPicture(files.Picture(QStringLiteral("button.png"), 24, 20));
        for (const QString& name : box->GetButtons(qnControlBox::kStateBeforeUpdate))
            Bar(name)->setImage(button);
    }
    // Skips the selection. The states used are -1 for nothing selected, 0 for one tessel and 1 for
    // several. The fields must be set before the update, which reads them, and level 3 is needed
    // because level 0 would leave the bar where it was.
    void Show(std::int32_t state, const HwRectPtr& rect) {
        box->controlState = state;
        box->boxRect = rect;
        box->boxVisible = true;
        box->controlVisible = true;
        box->Update(3);
    }
    Files files;
};

TEST_F(ControlBox, TheCanvasMakesItAboveEveryTessel) {
    EXPECT_EQ(ChildNames(*canvas->root), (QStringList{"Stage", "rootNode", "selBox"}));
    // Last among the root's children, after the node that holds the tessels, which is what puts
    // the box above them.
    ASSERT_EQ(canvas->root->Sprite(2), box);
    EXPECT_EQ(box->c, canvas.get());
    EXPECT_FALSE(box->isPrintable);
    EXPECT_EQ(ChildNames(*box), (QStringList{"target", "selBox", "control"}));
    EXPECT_EQ(ChildNames(*box->FrameGroup()),
              (QStringList{"slice_0", "slice_1", "slice_2", "slice_3", "slice_4", "slice_5", "slice_6",
                           "slice_7", "resizeBox", "resizePin"}));
    EXPECT_EQ(ChildNames(*box->BarGroup()),
              (QStringList{"back", "Add0Bt", "Add1Bt", "Add2Bt", "DeleteBt", "SettingBt"}));
    EXPECT_EQ(box->controlState, qnControlBox::kStateBeforeUpdate);
    EXPECT_TRUE(box->isShowRootControl);
    EXPECT_TRUE(box->SelectionSlice());
    // The handle, the pin and the buttons are mouse listeners that report to the control box.
    for (const HwSpritePtr& sprite : {Frame(8), Frame(9), Bar("Add0Bt"), Bar("SettingBt")}) {
        EXPECT_TRUE(sprite->hasEvents(QStringLiteral("Mouse"))) << sprite->name.toStdString();
        EXPECT_TRUE(sprite->isTellEventsToParent);
    }
    EXPECT_FALSE(Bar("back")->hasEvents(QStringLiteral("Mouse")));
    EXPECT_FALSE(box->TargetSprite()->visible);
    // The registration point is half the picture's width in, so placing the arrow at a point
    // centres it there.
    EXPECT_EQ(box->TargetSprite()->xReg, box->TargetSprite()->image()->Width() / 2);
}

TEST_F(ControlBox, ItFollowsTheSelection) {
    const auto a = Tessel(200, 100);
    const auto b = Tessel(200, 300);
    struct Row {
        const char* what;
        std::vector<qnNodePtr> selection;
        bool rootControl;
        std::int32_t state;
        bool frame, bar, target;
        QStringList buttons;
    };
    // The state follows the number of tessels: none gives -1, one gives 0, two give 1. The flag in
    // the third column matters only when nothing is selected.
    const Row rows[] = {
        {"nothing, target in force", {}, true, -1, false, true, true, {"back", "Add0Bt"}},
        {"one", {a}, true, 0, true, true, false, {"back", "Add1Bt", "Add2Bt", "DeleteBt", "SettingBt"}},
        {"several", {a, b}, false, 1, true, true, false, {"back", "DeleteBt", "SettingBt"}},
        {"nothing, no target", {}, false, -1, false, false, false, {"back", "Add0Bt"}},
    };
    for (const Row& row : rows) {
        // Set before Select, which acts on it. Each row sets it anew because selecting a tessel
        // clears it, as checked below.
        box->isShowRootControl = row.rootControl;
        Select(row.selection);
        EXPECT_EQ(box->controlState, row.state) << row.what;
        EXPECT_EQ(box->FrameGroup()->visible, row.frame) << row.what;
        EXPECT_EQ(box->BarGroup()->visible, row.bar) << row.what;
        EXPECT_EQ(box->TargetSprite()->visible, row.target) << row.what;
        // Compares the visibility of the buttons themselves, not of their group. That is why the
        // last row still lists the background and Add0Bt although the bar is hidden.
        EXPECT_EQ(ShownInBar(), row.buttons) << row.what;
        if (!row.selection.empty()) {
            EXPECT_FALSE(box->isShowRootControl) << row.what;
            // The expected frame is the union of the bounds of all selected tessels. Starting with
            // the first one and joining it again in the loop changes nothing.
            HwRectPtr frame = row.selection.front()->GetNodeBounds(true);
            for (const auto& t : row.selection)
                frame = frame->GetUnion(t->GetNodeBounds(true));
            EXPECT_TRUE(box->boxRect->IsSame(frame)) << row.what;
        }
    }
}

TEST_F(ControlBox, TheFrameLiesAroundTheSelection) {
    UseExampleFrame();
    Show(0, HwRect::New(100, 50, 200, 90));
    // The group starts one margin outside the rectangle: 100 - 4 = 96 and 50 - 4 = 46.
    EXPECT_EQ(box->FrameGroup()->x, 96);
    EXPECT_EQ(box->FrameGroup()->y, 46);
    struct Row {
        int sprite;
        int x, y;
        double xScale, yScale;
    };
    // The outer frame is 100 + 2 * 4 = 108 wide and 40 + 2 * 4 = 48 high. Less two corners of 8,
    // the edges cover 92 and 32, and the far corners start at 100 and 40. Positions are relative
    // to the group.
    const Row rows[] = {{0, 0, 0, 1, 1},    {1, 8, 0, 92, 1}, {2, 100, 0, 1, 1}, {3, 0, 8, 1, 32},
                        {4, 100, 8, 1, 32}, {5, 0, 40, 1, 1}, {6, 8, 40, 92, 1}, {7, 100, 40, 1, 1}};
    for (const Row& row : rows) {
        const HwSpritePtr s = Frame(row.sprite);
        EXPECT_EQ(s->x, row.x) << row.sprite;
        EXPECT_EQ(s->y, row.y) << row.sprite;
        EXPECT_DOUBLE_EQ(s->xScale, row.xScale) << row.sprite;
        EXPECT_DOUBLE_EQ(s->yScale, row.yScale) << row.sprite;
    }
    // The frame sprites show the cached slices themselves; the centre slice is left out.
    EXPECT_EQ(Frame(4)->image(), box->FrameSlice()->GetSlice(5));
    // The outer frame ends at 204, 94 on the stage. The 12 x 12 handle ends at 203, 93, one pixel
    // inside that corner: 96 + 95 + 12 = 203 and 46 + 35 + 12 = 93.
    EXPECT_EQ(Frame(8)->x, 95);
    EXPECT_EQ(Frame(8)->y, 35);
    EXPECT_EQ(Bounds(Frame(8)), QStringLiteral("191,81,203,93"));
    EXPECT_EQ(Frame(9)->x, 93);
    EXPECT_EQ(Frame(9)->y, 19);
}

TEST_F(ControlBox, AFrameWithoutAnInnerAreaIsLaidOutWithoutDividingByZero) {
    // Cut lines that meet leave edges of no length.
    qnControlBoxTestAccess::SetFrameSlice(
        *box, files.Slice(QStringLiteral("flat"), 16, 16,
                          QStringLiteral("x1=8\nx2=8\ny1=8\ny2=8\nmarginLeft=4\nmarginTop=4\n"
                                         "marginRight=4\nmarginBottom=4")));
    // The middle strip is 8 - 8 = 0 pixels thick here, so a scale of length over thickness would
    // be 92 / 0, which is infinite for a double.
    Show(0, HwRect::New(100, 50, 200, 90));
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(std::isfinite(Frame(i)->xScale)) << i;
        EXPECT_TRUE(std::isfinite(Frame(i)->yScale)) << i;
    }
    EXPECT_TRUE(box->FrameGroup()->visible);
}

TEST_F(ControlBox, SmallFramesAreHidden) {
    struct Row {
        HwRectPtr rect;
        bool boxVisible;
        bool shown;
    };
    // The limit lies between 5 and 6 pixels: 6 x 6 shows, while a width of 5 hides the frame
    // however tall it is. The last row is large enough but switched off by boxVisible.
    const Row rows[] = {{HwRect::New(10, 10, 11, 11), true, false},
                        {HwRect::New(10, 10, 16, 16), true, true},
                        {HwRect::New(10, 10, 15, 110), true, false},
                        {HwRect::New(10, 10, 110, 110), false, false}};
    for (const Row& row : rows) {
        Show(0, row.rect);
        // Show always turns boxVisible on, so the row's value has to be set afterwards. The level
        // 0 update then shows that visibility is worked out again even at the lowest level.
        box->boxVisible = row.boxVisible;
        box->Update(0);
        EXPECT_EQ(box->FrameGroup()->visible, row.shown) << row.rect->ToString().toStdString();
    }
}

TEST_F(ControlBox, TheBarSitsUnderTheFrameInsideTheView) {
    UseExampleFrame();
    UseExampleBar();
    struct Row {
        HwRectPtr view;
        HwRectPtr frame;
        const char* bar;
        int groupY;
    };
    // Under the frame the bar starts at 91, so its inner top edge, 91 + 4 = 95, is one pixel below
    // the outer frame's end at 94. With a view ending at 110, its bottom at 121 does not fit, so
    // it moves above, to 20. With the frame's top at 25 that place would be -5, outside the view,
    // so the bar is held at the lower edge: 110 - 30 = 80.
    const Row rows[] = {
        {HwRect::New(0, 0, 800, 600), HwRect::New(100, 50, 200, 90), "98,91,202,121", 91},
        // On the lower edge it goes above the frame when there is room there ...
        {HwRect::New(0, 0, 800, 110), HwRect::New(100, 50, 200, 90), "98,20,202,50", 20},
        // ... and stays over the frame when there is not.
        {HwRect::New(0, 0, 800, 110), HwRect::New(100, 25, 200, 90), "98,80,202,110", 80},
    };
    for (const Row& row : rows) {
        // The view must be in place before Show, since the bar is fitted into it during the
        // update.
        canvas->drawArea = row.view;
        Show(1, row.frame);
        EXPECT_EQ(Bounds(box->BarGroup()), QString::fromLatin1(row.bar));
        // The group's x is the middle of the frame, (100 + 200) / 2, and the bar spreads to both
        // sides of it: 150 - 52 = 98 and 150 + 52 = 202.
        EXPECT_EQ(box->BarGroup()->x, 150);
        EXPECT_EQ(box->BarGroup()->y, row.groupY);
    }
    // Level 3 places the bar again against the view as it is now; level 0 moves nothing.
    canvas->drawArea = HwRect::New(0, 0, 800, 600);
    box->Update(0);
    EXPECT_EQ(box->BarGroup()->y, 80);
    box->Update(3);
    EXPECT_EQ(box->BarGroup()->y, 91);
}

TEST_F(ControlBox, TheBarLaysOutTheButtonsOfTheState) {
    UseExampleBar();
    Show(1, HwRect::New(100, 50, 200, 90));
    // Margins 10 + 10, padding 15 + 15, two buttons of 24 and a gap of 6 between them make 104.
    EXPECT_EQ(Bar("back")->image()->Width(), 104);
    EXPECT_EQ(Bar("back")->image()->Height(), 30);
    EXPECT_EQ(Bar("back")->x, -52);
    EXPECT_EQ(Bar("back")->y, 0);
    // Buttons are placed from the bar's centre line: -52 + 10 + 15 = -27 for the first, then -27 +
    // 24 + 6 = 3 for the next.
    EXPECT_EQ(Bar("DeleteBt")->x, -27);
    EXPECT_EQ(Bar("SettingBt")->x, 3);
    EXPECT_EQ(Bar("SettingBt")->y, 7);
    EXPECT_FALSE(Bar("Add1Bt")->visible);

    struct Row {
        std::int32_t state;
        QStringList shown;
        int width;
    };
    const Row rows[] = {
        {-1, {"back", "Add0Bt"}, 10 + 15 + 24 + 15 + 10},
        {0, {"back", "Add1Bt", "Add2Bt", "DeleteBt", "SettingBt"}, 10 + 15 + 4 * 24 + 3 * 6 + 15 + 10},
        {2, {}, 0}};
    for (const Row& row : rows) {
        Show(row.state, HwRect::New(100, 50, 200, 90));
        EXPECT_EQ(ShownInBar(), row.shown) << row.state;
        // A width of 0 in the table marks a state without buttons, for which the background's size
        // is not checked.
        if (row.width) {
            EXPECT_EQ(Bar("back")->image()->Width(), row.width) << row.state;
        }
    }
}

TEST_F(ControlBox, WithNothingSelectedTheBarHangsUnderTheTarget) {
    UseExampleBar();
    box->TargetSprite()->setImage(
        qnResManager::GetPicture(files.Picture(QStringLiteral("arrow.png"), 20, 20)));
    // The registration point is set along with the picture, so that the 20 x 20 arrow is centred
    // on the target point and covers 390 to 410.
    box->TargetSprite()->xReg = 10;
    box->TargetSprite()->yReg = 10;
    box->targetVisible = true;
    // With nothing selected, a 1 x 1 rectangle stands for the target point, here 400, 300.
    Show(-1, HwRect::New(400, 300, 401, 301));
    EXPECT_EQ(Bounds(box->TargetSprite()), QStringLiteral("390,290,410,310"));
    EXPECT_TRUE(box->TargetSprite()->visible);
    const HwRectPtr bar = box->BarGroup()->GetBounds(true);
    // With one button the bar is 74 wide, so it starts at 400 - 37 = 363. Its top is 310 + 1 - 4 =
    // 307: the margin overlaps the arrow and the inner edge lies one pixel below it.
    EXPECT_EQ(bar->left, 363);
    EXPECT_EQ(bar->top, 307);
    EXPECT_FALSE(box->FrameGroup()->visible) << "a 1 x 1 frame is never shown";
}

TEST_F(ControlBox, EveryDesignHangsItsBarUnderItsOwnArrow) {
    // The offsets follow the design in force, not the first one placed in the run.
    UseDesigns({ShippedDesign("Control"), ShippedDesign("ControlBlue"), ShippedDesign("ControlLarge")}, 0);
    box->targetVisible = true;
    // The order returns to the first design after the others, so offsets kept from an earlier
    // design would show up as a wrong place.
    for (int index : {0, 2, 1, 0}) {
        App::Instance().SetPrefValue(QStringLiteral("System_ControlType"), index);
        box->UpdateType();
        Show(-1, HwRect::New(400, 300, 401, 301));
        const HwRectPtr arrow = box->TargetSprite()->GetBounds(true);
        const HwRectPtr bar = box->BarGroup()->GetBounds(true);
        EXPECT_EQ(arrow->xCenter(), 400) << index;
        EXPECT_EQ(arrow->yCenter(), 300) << index;
        // The background's inner top edge lies one pixel below the arrow.
        EXPECT_EQ(bar->top + box->BarSlice()->marginT, arrow->bottom + 1) << index;
        // Its single button sits under the target point.
        EXPECT_NEAR(Bar("Add0Bt")->GetBounds(true)->xCenter(), 400, 1) << index;
    }
    // A design chosen while the target shows moves the bar at the next frame.
    App::Instance().SetPrefValue(QStringLiteral("System_ControlType"), 2);
    box->UpdateType();
    box->Update(0);
    EXPECT_EQ(box->BarGroup()->GetBounds(true)->top + box->BarSlice()->marginT,
              box->TargetSprite()->GetBounds(true)->bottom + 1);
}

TEST_F(ControlBox, TheHandleShowsForOneTesselAndThePinForAFixedSize) {
    const auto a = Tessel(200, 100);
    const auto b = Tessel(200, 300);
    a->boxWd = 0;
    a->boxHt = 0;
    Select({a});
    EXPECT_TRUE(Frame(8)->visible);
    EXPECT_FALSE(Frame(9)->visible);
    // The pin depends on the tessel's box size, not on the selection, so a plain level 0 update
    // has to notice the change without a new Select.
    a->boxWd = 120;
    box->Update(0);
    EXPECT_TRUE(Frame(9)->visible);
    Select({a, b});
    EXPECT_FALSE(Frame(8)->visible);
    EXPECT_FALSE(Frame(9)->visible);
}

TEST_F(ControlBox, TheResizeDragKeepsTheLeftEdgeAndTheCentre) {
    box->boxRect = HwRect::New(100, 50, 200, 90);
    // Calls the drag handler directly, with the pointer position put where it reads it, on the
    // canvas. The rectangle is returned as text so that values are compared and not pointers.
    const auto at = [&](int x, int y, const char* event) {
        canvas->eventMouseX = x;
        canvas->eventMouseY = y;
        box->_DragResizeBox(QString::fromLatin1(event));
        return box->boxRect->ToString();
    };
    // Pressing at 203, 93 grips the box 3 pixels beyond its corner at 200, 90, and the drag keeps
    // that distance.
    at(203, 93, "MouseDown");
    // Width is 263 - 3 - 100 = 160. Height is 113 - 3 - 50 = 60, laid around the centre at 70,
    // which gives 40 to 100.
    EXPECT_EQ(at(263, 113, "MouseDrag"), HwRect(100, 40, 260, 100).ToString());
    // The same pointer position makes the box taller again, because the height is taken from the
    // current top: 110 - 40 = 70, again around 70. A repeated drag event is therefore not without
    // effect.
    EXPECT_EQ(at(263, 113, "MouseDrag"), HwRect(100, 35, 260, 105).ToString());
    EXPECT_EQ(at(500, 500, "MouseUp"), HwRect(100, 35, 260, 105).ToString()) << "other events do nothing";

    box->boxRect = HwRect::New(100, 50, 200, 90);
    at(203, 93, "MouseDown");
    // The pointer asks for a width of 50 - 3 - 100 = -53 and a height of 60 - 3 - 50 = 7. Both are
    // raised to the least side of 15, and the left edge stays.
    at(50, 60, "MouseDrag");
    EXPECT_EQ(box->boxRect->width(), 15);
    EXPECT_EQ(box->boxRect->height(), 15);
    EXPECT_EQ(box->boxRect->left, 100);
}

// Sends Qt mouse events to the canvas widget instead of calling the box's handlers, so finding the
// sprite under the pointer and passing its event up to the box are tested too.
class ControlBoxClicks : public ControlBoxTest {
protected:
    // Sprite bounds are in stage coordinates and mouse events in widget coordinates; the top left
    // of the visible area is the difference between them.
    QPoint CentreOf(const HwSpritePtr& sprite) const {
        const HwRectPtr b = sprite->GetBounds(true);
        return QPoint(b->xCenter() - canvas->drawArea->left, b->yCenter() - canvas->drawArea->top);
    }
    void Press(QPoint at) { QTest::mousePress(canvas.get(), Qt::LeftButton, {}, at); }
    void Release(QPoint at) { QTest::mouseRelease(canvas.get(), Qt::LeftButton, {}, at); }
    void DragTo(QPoint at) {
        // A move has no button that changed, hence NoButton, but lists the left one as held, which
        // is how Qt marks a drag. sendEvent delivers at once, so the result can be checked on
        // return.
        QMouseEvent move(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(canvas.get(), &move);
    }
};

TEST_F(ControlBoxClicks, AButtonSendsItsCommandWhenReleasedOverIt) {
    const auto t = Tessel(300, 200);
    Select({t});
    // Brings the sprites to their places before their centres are taken as points to click.
    canvas->root->Update(0);
    const HwSpritePtr del = Bar("DeleteBt");
    const auto shown = del->image();

    Press(CentreOf(del));
    EXPECT_NE(del->image(), shown) << "a press darkens the button";
    // The press alone sends nothing. The command goes out on release, so a user can still back out
    // by moving off the button.
    EXPECT_TRUE(canvas->sent.empty());
    Release(CentreOf(del));
    EXPECT_EQ(del->image(), shown);
    EXPECT_EQ(Commands(*canvas), QStringList{"Delete"});
    EXPECT_TRUE(canvas->sent.front().arg.IsNil());

    canvas->sent.clear();
    Press(CentreOf(del));
    Release(QPoint(850, 550));
    EXPECT_EQ(del->image(), shown) << "a release elsewhere restores the picture";
    EXPECT_TRUE(canvas->sent.empty());

    for (const char* name : {"Add1Bt", "Add2Bt"}) {
        Press(CentreOf(Bar(QString::fromLatin1(name))));
        Release(CentreOf(Bar(QString::fromLatin1(name))));
    }
    EXPECT_EQ(Commands(*canvas), (QStringList{"Add1", "Add2"}));
}

TEST_F(ControlBoxClicks, TheHandleResizesAndThePinRestores) {
    const auto t = Tessel(300, 200, 100, 40);
    Select({t});
    canvas->root->Update(0);
    const HwRectPtr before = box->boxRect->Duplicate();
    const QPoint handle = CentreOf(Frame(8));
    Press(handle);
    // A single move is sent on purpose, since the height grows again with every further move, even
    // at the same point.
    DragTo(handle + QPoint(60, 30));
    EXPECT_EQ(box->boxRect->left, before->left);
    EXPECT_EQ(box->boxRect->width(), before->width() + 60);
    EXPECT_EQ(box->boxRect->height(), before->height() + 30);
    EXPECT_TRUE(canvas->sent.empty()) << "the drag changes no tessel";
    // The release sends the size wherever the pointer is.
    Release(QPoint(5, 5));
    EXPECT_EQ(Commands(*canvas), QStringList{"Resize"});

    canvas->sent.clear();
    // Select sets the box back to the tessel's bounds after the drag, and the update moves the pin
    // there before it is clicked.
    Select({t});
    canvas->root->Update(0);
    ASSERT_TRUE(Frame(9)->visible);
    Press(CentreOf(Frame(9)));
    Release(CentreOf(Frame(9)));
    EXPECT_EQ(Commands(*canvas), QStringList{"Restore"});
}

TEST_F(ControlBoxClicks, TheAddButtonAtTheTarget) {
    // The target point is set before the selection is emptied, because the arrow and the bar are
    // placed from this rectangle.
    box->boxRect = HwRect::New(400, 300, 401, 301);
    Select({});
    canvas->root->Update(0);
    EXPECT_TRUE(box->TargetSprite()->visible);
    ASSERT_TRUE(Bar("Add0Bt")->visible);
    Press(CentreOf(Bar("Add0Bt")));
    Release(CentreOf(Bar("Add0Bt")));
    EXPECT_EQ(Commands(*canvas), QStringList{"Add0"});

    // Without the target in force nothing shows.
    box->isShowRootControl = false;
    Select({});
    EXPECT_FALSE(box->BarGroup()->visible);
    EXPECT_FALSE(box->TargetSprite()->visible);
}

TEST_F(ControlBox, TheSettingsMenuOpensOnlyWithASelection) {
    int opened = 0;
    // Stands in for the real menu, which would wait for the user. The null item it returns means
    // that nothing was chosen, so no command may follow.
    box->popUpMenu = [&](const framework::MenuItemPtr&) {
        ++opened;
        EXPECT_FALSE(QGuiApplication::overrideCursor()) << "no wait cursor from the bar";
        return framework::MenuItemPtr();
    };
    // With nothing selected, neither a right click on a node nor the button may open the menu.
    box->DoBtEvent(nullptr, QStringLiteral("RightMouseDownOnNode"));
    box->DoBtEvent(Bar("SettingBt").get(), QStringLiteral("MouseDown"));
    EXPECT_EQ(opened, 0);
    const auto shown = Bar("SettingBt")->image();
    Select({Tessel(300, 200)});
    // The event name is given in lower case here, so the handler must not depend on the spelling
    // with capitals.
    box->DoBtEvent(nullptr, QStringLiteral("rightmousedownonnode"));
    box->DoBtEvent(Bar("SettingBt").get(), QStringLiteral("MouseDown"));
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(Bar("SettingBt")->image(), shown) << "the button is up again once the menu has closed";
    box->DoBtEvent(Bar("SettingBt").get(), QStringLiteral("MouseUp"));
    EXPECT_TRUE(canvas->sent.empty());
}

TEST_F(ControlBox, DesignsSwitchAndSwitchBack) {
    UseDesigns({ShippedDesign("Control"), ShippedDesign("ControlBlue"), ShippedDesign("ControlLarge")}, 1);
    const auto t = Tessel(300, 200);
    Select({t});
    // Taken before UpdateType, because the new design is in force only once the box has been told
    // to read it.
    const auto oldFrame = Frame(1)->image();
    box->UpdateType();
    const QString blue = QStringLiteral("Resources/System/ControlBlue/");
    EXPECT_EQ(box->BarSlice(), qnResManager::GetSlicePicture(blue + "Back.slice"));
    EXPECT_EQ(box->FrameSlice(), qnResManager::GetSlicePicture(blue + "RedBox.slice"));
    for (const QString& name : box->GetButtons(qnControlBox::kStateBeforeUpdate))
        EXPECT_EQ(Bar(name)->image(), qnResManager::GetPicture(blue + name + ".png")) << name.toStdString();
    EXPECT_EQ(box->TargetSprite()->image(), qnResManager::GetPicture(blue + "TargetArrow.png"));
    EXPECT_EQ(Frame(8)->image(), qnResManager::GetPicture(blue + "ResizeBox.png"));
    EXPECT_EQ(Frame(9)->image(), qnResManager::GetPicture(blue + "ResizeLockPin.png"));
    // The frame takes its new slices at its next layout.
    EXPECT_EQ(Frame(1)->image(), oldFrame);
    // Moving the rectangle by one pixel makes the frame lay itself out again even at level 0, and
    // only then do its sprites pick up the new slices.
    box->boxRect = box->boxRect->GetOffset(1, 0);
    box->Update(0);
    EXPECT_EQ(Frame(1)->image(), box->FrameSlice()->GetSlice(1));
    // The bar was laid out again with the new pictures.
    EXPECT_EQ(Bar("back")->image()->Width(),
              box->BarSlice()->marginL + 15 + 4 * 22 + 3 * 6 + 15 + box->BarSlice()->marginR);

    const QString standard = QStringLiteral("Resources/System/Control/");
    // Both values lie outside the list of three designs, whose indexes are 0 to 2. The box then
    // keeps the design it has.
    for (int index : {3, -1}) {
        App::Instance().SetPrefValue(QStringLiteral("System_ControlType"), index);
        box->UpdateType();
        EXPECT_EQ(box->BarSlice(), qnResManager::GetSlicePicture(blue + "Back.slice")) << index;
    }
    App::Instance().SetPrefValue(QStringLiteral("System_ControlType"), 0);
    box->UpdateType();
    EXPECT_EQ(Bar("SettingBt")->image(), qnResManager::GetPicture(standard + "SettingBt.png"));
    EXPECT_EQ(box->FrameSlice(), qnResManager::GetSlicePicture(standard + "RedBox.slice"));
}

TEST_F(ControlBox, AnIncompleteDesignStillLaysTheOverlayOut) {
    // A design folder of its own, beside a copy of the default design, in an application
    // folder of the test's own.
    const auto t = Tessel(300, 200);
    QTemporaryDir app;
    const QString system = app.filePath(QStringLiteral("Resources/System"));
    QDir().mkpath(system + QStringLiteral("/Partial"));
    // The only button picture the partial design has; the others must fall back to the blank one.
    QFile::copy(ShippedDesign("Control") + "/SettingBt.png", system + "/Partial/SettingBt.png");
    QFile slice(system + QStringLiteral("/Partial/Back.slice"));
    slice.open(QIODevice::WriteOnly);
    // The description can be read, but the picture it names does not exist and its cut lines meet,
    // so the background has to be laid out without a picture or an inner area.
    slice.write("[Slice]\nfile=Missing.png\nx1=4\nx2=4\ny1=4\ny2=4\nmarginLeft=10\n");
    slice.close();
    const QByteArray oldAppDir = qgetenv("QUORLANE_APP_DIR");
    qputenv("QUORLANE_APP_DIR", app.path().toUtf8());
    // Init follows the change of the variable so that resources are looked up in the temporary
    // folder.
    qnResManager::Init();

    // Must exist before the design is read, or the report of the missing description would not be
    // recorded.
    AlertRecorder alerts;
    UseDesigns({system + QStringLiteral("/Partial")}, 0);
    box->UpdateType();
    Select({t});
    canvas->Redraw(true, nullptr);
    EXPECT_TRUE(box->FrameGroup()->visible);
    box->isShowRootControl = true;
    Select({});
    canvas->Redraw(true, nullptr);
    EXPECT_TRUE(box->BarGroup()->visible);
    // A width above 1 tells the design's own picture from a blank one.
    EXPECT_GT(Bar("SettingBt")->image()->Width(), 1);
    EXPECT_EQ(Bar("DeleteBt")->image(), qnControlBoxDesign::Blank());
    EXPECT_EQ(alerts.texts.size(), 1) << "the missing frame description is reported once";

    // Puts the folder back for the tests that follow. The checks above are all EXPECT, because a
    // failed ASSERT returns from the test at once and would skip these two lines.
    qputenv("QUORLANE_APP_DIR", oldAppDir);
    qnResManager::Init();
}

TEST_F(ControlBox, DestroyLeavesNoSpritesAndNoCanvas) {
    Select({Tessel(300, 200)});
    // Kept to show that Destroy drops the sprites, slices and canvas but leaves the box with the
    // same rectangle, so code that still reads it afterwards finds a value.
    const HwRectPtr rect = box->boxRect;
    box->Destroy();
    EXPECT_EQ(box->Count(), 0);
    EXPECT_FALSE(box->c);
    EXPECT_FALSE(box->FrameGroup());
    EXPECT_FALSE(box->FrameSlice());
    EXPECT_EQ(box->boxRect, rect);
    EXPECT_EQ(box->controlState, 0);
    box->Update(3); // a late update pass finds nothing to lay out
}
