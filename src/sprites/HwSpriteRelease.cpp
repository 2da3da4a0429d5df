#include "sprites/HwSpriteRelease.h"

#include "sprites/HwSpriteGroupManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <iterator>
#include <vector>

namespace {

// A slice stops after this long, so that the events waiting meanwhile are seen to in time.
constexpr qint64 kSliceNanoseconds = 8'000'000;
// The clock is read once per this many sprites.
constexpr int kSpritesBetweenClockReadings = 64;

struct WaitingTrees {
    std::vector<HwSpritePtr> sprites;
    bool scheduled = false;
    bool programEnding = false;
};

// Never destroyed: what waits at the end goes with the process, not one by one.
WaitingTrees& TheWaiting() {
    static auto* const waiting = new WaitingTrees;
    return *waiting;
}

// Lets go of the last waiting sprite. A group held only here hands its children to the list
// first, so that its own release frees its own parts and no whole subtree at once.
void ReleaseOne(std::vector<HwSpritePtr>& sprites) {
    HwSpritePtr sprite = std::move(sprites.back());
    sprites.pop_back();
    if (sprite.use_count() == 1 && sprite->IsGroup()) {
        auto& children = static_cast<HwSpriteGroupManager&>(*sprite)._sprites;
        sprites.insert(sprites.end(), std::make_move_iterator(children.begin()),
                       std::make_move_iterator(children.end()));
        children.clear();
    }
}

void Schedule();

void ReleaseSlice() {
    WaitingTrees& waiting = TheWaiting();
    waiting.scheduled = false;
    QElapsedTimer clock;
    clock.start();
    while (!waiting.sprites.empty() && clock.nsecsElapsed() < kSliceNanoseconds) {
        for (int i = 0; i < kSpritesBetweenClockReadings && !waiting.sprites.empty(); ++i)
            ReleaseOne(waiting.sprites);
    }
    if (!waiting.sprites.empty())
        Schedule();
}

void Schedule() {
    WaitingTrees& waiting = TheWaiting();
    if (waiting.scheduled)
        return;
    waiting.scheduled = true;
    QTimer::singleShot(0, QCoreApplication::instance(), &ReleaseSlice);
}

} // namespace

namespace HwSpriteRelease {

void Later(HwSpritePtr tree) {
    if (!tree)
        return;
    if (!TheWaiting().programEnding)
        tree->_Detach();
    if (!QCoreApplication::instance()) {
        tree.reset();
        return;
    }
    TheWaiting().sprites.push_back(std::move(tree));
    Schedule();
}

void Later(std::vector<HwSpritePtr> sprites) {
    if (sprites.empty())
        return;
    auto& waiting = TheWaiting().sprites;
    waiting.insert(waiting.end(), std::make_move_iterator(sprites.begin()),
                   std::make_move_iterator(sprites.end()));
    if (QCoreApplication::instance())
        Schedule();
    else
        Finish();
}

void SetProgramEnding(bool ending) {
    WaitingTrees& waiting = TheWaiting();
    if (waiting.programEnding && !ending)
        for (const HwSpritePtr& sprite : waiting.sprites)
            sprite->_Detach();
    waiting.programEnding = ending;
}

bool IsProgramEnding() {
    return TheWaiting().programEnding;
}

std::size_t Waiting() {
    return TheWaiting().sprites.size();
}

void Finish() {
    auto& sprites = TheWaiting().sprites;
    while (!sprites.empty())
        ReleaseOne(sprites);
}

} // namespace HwSpriteRelease
