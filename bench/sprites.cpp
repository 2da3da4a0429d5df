// The sprite canvas's frame on a scene of 10,000 sprites in 100 groups: an idle frame, a frame
// with one sprite moved, and a frame after a scroll.
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "sprites/HwSpriteCanvas.h"
#include "sprites/HwSpriteGroup.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The grid in Scene is ten groups wide, so 100 groups of 400 x 300 just fill its 4000 x 3000 area;
// more would be placed below it.
constexpr int kGroups = 100;
constexpr int kPerGroup = 100;

// A shown canvas with the scene drawn once.
struct Scene {
    HwSpriteCanvas canvas;
    HwSpritePtr moving;

    Scene() {
        canvas.resize(1000, 700);
        canvas.show();
        canvas.wholeArea = HwRect::New(0, 0, 4000, 3000);
        auto picture = framework::NewPicture(24, 16, 32);
        picture->GetGraphics().SetForeColor(framework::Color::RGB(60, 120, 200));
        picture->GetGraphics().FillRect(2, 2, 20, 12);
        for (int g = 0; g < kGroups; ++g) {
            // Column from the remainder, row from the quotient: group 37 lies at 2800, 900.
            auto group = std::make_shared<HwSpriteGroup>(QStringLiteral("group"), nullptr, (g % 10) * 400,
                                                         (g / 10) * 300);
            canvas.root->AddSprite(group);
            for (int i = 0; i < kPerGroup; ++i) {
                // Positions follow the group's own ten-wide grid. The last sprite starts at 324,
                // 234 and its 24 x 16 picture ends at 348, 250, inside the group's 400 x 300 cell,
                // so neighbouring groups don't overlap.
                auto sprite =
                    std::make_shared<HwSprite>(QStringLiteral("s"), picture, (i % 10) * 36, (i / 10) * 26);
                sprite->setHasEvents(QStringLiteral("Mouse"), true);
                group->AddSprite(sprite);
            }
        }
        // The cast is unchecked and relies on the loop above adding groups, not plain sprites, to
        // the root.
        moving = std::static_pointer_cast<HwSpriteGroup>(canvas.root->Sprite(0))->Sprite(0);
        // Draws the first frame here, so its cost stays out of the timed loops.
        canvas.PerformAction();
    }
};

void BM_IdleFrame(benchmark::State& state) {
    Scene scene;
    for (auto _ : state)
        scene.canvas.PerformAction();
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

void BM_OneSpriteMovedFrame(benchmark::State& state) {
    Scene scene;
    int step = 0;
    for (auto _ : state) {
        // Steps 3 right, then 3 back, so every frame has a change but the sprite never drifts,
        // however many iterations run.
        scene.moving->x += (++step % 2) ? 3 : -3;
        scene.canvas.PerformAction();
    }
}
BENCHMARK(BM_OneSpriteMovedFrame)->Unit(benchmark::kMicrosecond);

void BM_ScrolledFrame(benchmark::State& state) {
    Scene scene;
    int step = 0;
    for (auto _ : state) {
        scene.canvas.drawArea->Offset((++step % 2) ? 10 : -10, 0);
        scene.canvas.PerformAction();
    }
}
BENCHMARK(BM_ScrolledFrame)->Unit(benchmark::kMicrosecond);

void BM_ZoomedScrolledFrame(benchmark::State& state) {
    Scene scene;
    // Twice the canvas's 1000 x 700 in each direction. The frame that first shows this area is
    // drawn before timing starts.
    scene.canvas.drawArea = HwRect::New(0, 0, 2000, 1400);
    scene.canvas.PerformAction();
    int step = 0;
    for (auto _ : state) {
        scene.canvas.drawArea->Offset((++step % 2) ? 10 : -10, 0);
        scene.canvas.PerformAction();
    }
}
BENCHMARK(BM_ZoomedScrolledFrame)->Unit(benchmark::kMicrosecond);

} // namespace
