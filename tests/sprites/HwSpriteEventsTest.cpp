/*
 * Drives sprite events without showing a window: a canvas is sized and initialised, sprites are
 * put under its root, and events are raised by calling _DoEvent directly. The recording sprites
 * append each handler call to a log, and the tests make several sprites share one log, so that a
 * single list of strings shows the order across them. Registration depends on being connected to a
 * canvas, so the tests watch the listener lists before, during and after a connection. Positions
 * need an Update before an event or hit test relies on them, because that is where the scene
 * bounds are computed.
 */
#include "SpriteTestSupport.h"
#include "sprites/SpriteMessages.h"

#include <gtest/gtest.h>

using framework::Color;
using spritetest::RecordingCanvas;
using spritetest::RecordingGroup;
using spritetest::RecordingSprite;
using spritetest::SolidPicture;

namespace {

// A canvas with its scene set up but never shown: routing and registries need no display.
struct CanvasScene {
    RecordingCanvas canvas;
    CanvasScene() {
        // The canvas gets its size before InitCanvas runs, and the scene is ready once the
        // constructor returns.
        canvas.resize(200, 100);
        canvas.InitCanvas();
    }
    // Returns the sprite as its own type T, so a test can reach the log or handler that a plain
    // HwSpritePtr would hide. The sprite is connected at once when the group already hangs under
    // the canvas root.
    template <typename T = RecordingSprite>
    std::shared_ptr<T> AddTo(const HwSpriteGroupPtr& group, const QString& name, int x, int y, int w = 10,
                             int h = 10) {
        auto sprite = std::make_shared<T>(name, SolidPicture(w, h, Color::RGB(255, 0, 0)), x, y);
        group->AddSprite(sprite);
        return sprite;
    }
};

const auto kRed = Color::RGB(255, 0, 0);

} // namespace

TEST(HwSpriteEvents, WishesRegisterOnlyWhenConnected) {
    CanvasScene scene;
    auto group = std::make_shared<HwSpriteGroup>(QStringLiteral("g"), nullptr, 0, 0);
    auto sprite = std::make_shared<HwSprite>(QStringLiteral("s"), SolidPicture(4, 4, kRed), 0, 0);
    group->AddSprite(sprite);
    // Event names are matched without regard to case: "mouse" is set here and "Mouse" is found
    // below. "Key" is not a kind a sprite can wish for, so setting it leaves hasEvents false.
    sprite->setHasEvents(QStringLiteral("mouse"), true);
    sprite->setHasEvents(QStringLiteral("Key"), true);
    EXPECT_TRUE(sprite->hasEvents(QStringLiteral("Mouse")));
    EXPECT_FALSE(sprite->hasEvents(QStringLiteral("Key")));
    EXPECT_TRUE(scene.canvas.MouseListeners().empty());

    // Connecting the group reaches its children too, and the wish made earlier now becomes an
    // entry in the canvas list. No frame wish was made, so that list stays empty.
    scene.canvas.root->AddSprite(group);
    EXPECT_EQ(scene.canvas.MouseListeners(), std::vector<HwSpritePtr>{sprite});
    EXPECT_TRUE(scene.canvas.FrameListeners().empty());

    scene.canvas.root->Remove(group);
    EXPECT_TRUE(scene.canvas.MouseListeners().empty());
    EXPECT_EQ(sprite->canvas, nullptr);
    EXPECT_TRUE(sprite->hasEvents(QStringLiteral("Mouse"))) << "the wish survives the disconnect";
}

TEST(HwSpriteEvents, ConnectAndDisconnectRunParentsAroundChildren) {
    CanvasScene scene;
    auto group = std::make_shared<RecordingGroup>(QStringLiteral("g"), nullptr, 0, 0);
    auto child = std::make_shared<RecordingSprite>(QStringLiteral("c"), SolidPicture(4, 4, kRed), 0, 0);
    // Both write to one log; with separate logs the order between parent and child could not be
    // seen.
    child->log = group->log;
    group->AddSprite(child);
    EXPECT_TRUE(group->log->isEmpty()) << "nothing is raised without a canvas";
    scene.canvas.root->AddSprite(group);
    scene.canvas.root->Remove(group);
    // A parent is connected before its children and disconnected after them, so a child's handler
    // runs while its parent is still connected.
    EXPECT_EQ(group->log->join(u','), QStringLiteral("g Connect,c Connect,c Disconnect,g Disconnect"));
}

TEST(HwSpriteEvents, EventsClimbToTheParentBeforeListenersAndOwnEvent) {
    CanvasScene scene;
    auto tessel = std::make_shared<RecordingGroup>(QStringLiteral("tessel"), nullptr, 100, 50);
    scene.canvas.root->AddSprite(tessel);
    auto body = scene.AddTo<RecordingGroup>(tessel, QStringLiteral("body"), 0, 0);
    // The flag is needed on each level that passes the event on: picture hands it to body, and
    // body hands it to tessel.
    body->isTellEventsToParent = true;
    auto picture = scene.AddTo(body, QStringLiteral("pic"), 0, 0);
    picture->isTellEventsToParent = true;
    auto listener = scene.AddTo(scene.canvas.root, QStringLiteral("listener"), 0, 0);
    for (auto* log : {&body->log, &picture->log, &listener->log})
        *log = tessel->log;
    picture->AddEventListener(listener);
    // The conversion of points uses scene positions, which this update computes. The log is then
    // cleared of the Connect entry written when tessel was added.
    scene.canvas.root->Update(0);
    tessel->log->clear();

    // The picture's parent, body, sits at (100, 50) in the scene, so (110, 57) becomes (10, 7).
    // Body converts that again by tessel's frame: 10 - 100 = -90 and 7 - 50 = -43. Tessel's parent
    // is the root at the origin, which changes nothing. The listener is handed the picture's own
    // (10, 7).
    picture->_DoEvent(QStringLiteral("MouseDown"), 110, 57, nullptr, QString());
    // Each call converts the point it is given by its own parent's frame, so the point that
    // climbs is converted once per level.
    EXPECT_EQ(*tessel->log, (QStringList{QStringLiteral("tessel ListenEvent pic MouseDown -90 -43"),
                                         QStringLiteral("body ListenEvent pic MouseDown -90 -43"),
                                         QStringLiteral("listener ListenEvent pic MouseDown 10 7"),
                                         QStringLiteral("pic MouseDown 10 7")}));
}

TEST(HwSpriteEvents, ListenersInOrderTwiceAndDroppedWhenDisconnected) {
    CanvasScene scene;
    auto source = scene.AddTo(scene.canvas.root, QStringLiteral("src"), 0, 0);
    auto a = scene.AddTo(scene.canvas.root, QStringLiteral("a"), 0, 0);
    auto b = scene.AddTo(scene.canvas.root, QStringLiteral("b"), 0, 0);
    a->log = b->log = source->log;
    source->AddEventListener(a);
    source->AddEventListener(b);
    // Adding the same listener again is not ignored: it makes a second entry, and a is called
    // twice for one event.
    source->AddEventListener(a);
    source->log->clear();
    source->_DoEvent(QStringLiteral("MouseUp"), 1, 2, nullptr, QString());
    EXPECT_EQ(source->log->join(u','),
              QStringLiteral("a ListenEvent src MouseUp 1 2,b ListenEvent src MouseUp 1 2,"
                             "a ListenEvent src MouseUp 1 2,src MouseUp 1 2"));

    source->log->clear();
    // This takes away one of the two entries of a, so a is still called once below. Removing b
    // from the canvas, not from the list, is enough to stop calls to it.
    source->RemoveEventListener(a);
    scene.canvas.root->Remove(b);
    source->_DoEvent(QStringLiteral("MouseUp"), 1, 2, nullptr, QString());
    EXPECT_EQ(source->log->join(u','),
              QStringLiteral("b Disconnect,a ListenEvent src MouseUp 1 2,src MouseUp 1 2"));
    EXPECT_EQ(source->_eListeners, std::vector<HwSpritePtr>{a});

    source->log->clear();
    // Raised by hand, a ListenEvent carries b as its source and the original event name as its
    // text. Entry a is still in the list, yet only the handler of src runs; passing it on could
    // make listeners that listen to each other go round without end.
    source->_DoEvent(QStringLiteral("ListenEvent"), 3, 4, b, QStringLiteral("MouseDown"));
    EXPECT_EQ(source->log->join(u','), QStringLiteral("src ListenEvent b MouseDown 3 4"))
        << "a ListenEvent is not passed to listeners";
}

namespace {

// A listener whose handler changes the listener list of the sprite it listens to.
class MeddlingListener : public RecordingSprite {
public:
    using RecordingSprite::RecordingSprite;
    // May be left empty; the handler then just records.
    std::function<void()> onEvent;

protected:
    void Event_ListenEvent(const HwSpritePtr& source, const QString& eventName, std::int32_t px,
                           std::int32_t py) override {
        // Recording comes first, so the log holds the call even when onEvent then removes this
        // very listener.
        RecordingSprite::Event_ListenEvent(source, eventName, px, py);
        if (onEvent)
            onEvent();
    }
};

} // namespace

TEST(HwSpriteEvents, ListenersMayChangeTheListWhileItIsWalked) {
    CanvasScene scene;
    auto source = scene.AddTo(scene.canvas.root, QStringLiteral("src"), 0, 0);
    auto first = scene.AddTo<MeddlingListener>(scene.canvas.root, QStringLiteral("first"), 0, 0);
    auto second = scene.AddTo(scene.canvas.root, QStringLiteral("second"), 0, 0);
    auto third = scene.AddTo(scene.canvas.root, QStringLiteral("third"), 0, 0);
    first->log = second->log = third->log = source->log;
    source->AddEventListener(first);
    source->AddEventListener(second);
    source->AddEventListener(third);
    // The list goes from first, second, third to third, second. The walk still calls first,
    // second, third, once each, so it follows the list as it stood when the event began; walking
    // the changing list could skip an entry or call one twice.
    first->onEvent = [&] {
        source->RemoveEventListener(first);
        source->RemoveEventListener(second);
        source->AddEventListener(second);
    };
    source->log->clear();
    source->_DoEvent(QStringLiteral("MouseDrag"), 0, 0, nullptr, QString());
    EXPECT_EQ(source->log->join(u','),
              QStringLiteral("first ListenEvent src MouseDrag 0 0,"
                             "second ListenEvent src MouseDrag 0 0,"
                             "third ListenEvent src MouseDrag 0 0,src MouseDrag 0 0"));
    EXPECT_EQ(source->_eListeners, (std::vector<HwSpritePtr>{third, second}));
}

TEST(HwSpriteEvents, AddingAListenerUnconnectedShowsTheMessage) {
    QString shown;
    // The presenter holds a reference to the local string, so the previous one has to be put back
    // before the test returns.
    const auto previous = SpriteMessages::SetPresenter([&](const QString& text) { shown = text; });
    auto lonely = std::make_shared<HwSprite>(QStringLiteral("a"), nullptr, 0, 0);
    auto listener = std::make_shared<HwSprite>(QStringLiteral("b"), nullptr, 0, 0);
    lonely->AddEventListener(listener);
    SpriteMessages::SetPresenter(previous);
    // The last line of the message names the listener that was refused, not the sprite it was to
    // be added to.
    EXPECT_EQ(shown, QStringLiteral("HwSprite: Cannot 'AddEventListener' under unconnected.\n\nb"));
    EXPECT_TRUE(lonely->_eListeners.empty());
}

TEST(HwSpriteEvents, HitTestByBoundsAndByMask) {
    CanvasScene scene;
    auto picture = SolidPicture(10, 10, kRed, 0);
    auto mask = picture->Mask(true);
    // In the mask a higher value means more transparent. With the canvas's initial threshold, 128
    // still counts as a hit and 129 no longer does, which fixes the limit as inclusive.
    mask->GetRGBSurface().SetPixel(2, 2, Color::RGB(128, 128, 128));
    mask->GetRGBSurface().SetPixel(3, 2, Color::RGB(129, 129, 129));
    auto sprite = std::make_shared<HwSprite>(QStringLiteral("s"), picture, 20, 30);
    scene.canvas.root->AddSprite(sprite);
    scene.canvas.root->Update(0);
    // The sprite covers 20 to 30 across and 30 to 40 down. Mask pixels (2, 2) and (3, 2) lie at
    // scene points (22, 32) and (23, 32). The point (30, 40) on the far edge counts as a hit
    // although the picture has no pixel there; (31, 40) does not.
    struct Row {
        int x, y;
        bool hit;
    } rows[] = {{22, 32, true}, {23, 32, false}, {20, 30, true},
                {30, 40, true}, {31, 40, false}, {19, 35, false}};
    for (const Row& row : rows)
        EXPECT_EQ(sprite->HitTest(row.x, row.y, false), row.hit) << row.x << "," << row.y;
    EXPECT_TRUE(sprite->HitTest(0, 0, true)) << "a local point is taken into the scene first";

    // At 255 no mask value can exceed the threshold, so the bounds alone decide.
    scene.canvas.alphaHitThreshold = 255;
    EXPECT_TRUE(sprite->HitTest(23, 32, false));
    EXPECT_TRUE(sprite->HitTest(30, 40, false));
    EXPECT_FALSE(sprite->HitTest(31, 40, false));
}
