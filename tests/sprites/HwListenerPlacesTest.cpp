#include "SpriteTestSupport.h"
#include "sprites/HwHitSearch.h"

#include <gtest/gtest.h>
#include <random>

using framework::Color;
using spritetest::RecordingCanvas;
using spritetest::SolidPicture;

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;

// A scene of overlapping sprites in nested groups, changed at random in rounds: sprites and
// branches added, moved among their siblings, taken away, moved on the stage (updated or not),
// hidden, shown, and listeners that stop listening. Names are unique.
struct RandomScene {
    RecordingCanvas canvas;
    std::mt19937 random{20261227};
    std::vector<HwSpriteGroupPtr> groups;
    int made = 0;

    RandomScene() {
        canvas.resize(kWidth, kHeight);
        canvas.show();
        canvas.takeMouseDown = true;
        groups.push_back(canvas.root);
        for (int i = 0; i < 300; ++i)
            AddOne();
        // A group of many children, which the search passes through in runs.
        auto wide = std::make_shared<HwSpriteGroup>(QStringLiteral("wide"), nullptr, 10, 10);
        canvas.root->AddSprite(wide);
        groups.push_back(wide);
        for (int i = 0; i < 150; ++i)
            AddOne(wide);
        canvas.root->Update(0);
    }
    int Below(int n) { return int(random() % unsigned(n)); }
    HwSpriteGroupPtr AnyGroup() { return groups[std::size_t(Below(int(groups.size())))]; }

    void AddOne(HwSpriteGroupPtr into = nullptr) {
        if (!into)
            into = AnyGroup();
        HwSpritePtr sprite;
        const QString name = QStringLiteral("s%1").arg(made++);
        if (Below(5) == 0) {
            auto group = std::make_shared<HwSpriteGroup>(name, nullptr, Below(60) - 30, Below(60) - 30);
            groups.push_back(group);
            sprite = group;
        } else {
            // Some pictures are clear where they stand: their bounds hold the point, their
            // hit test does not.
            const int mask = Below(4) == 0 ? 200 : -1;
            sprite = std::make_shared<HwSprite>(
                name, SolidPicture(5 + Below(60), 5 + Below(60), Color::RGB(Below(256), 0, 0), mask),
                Below(kWidth), Below(kHeight));
        }
        sprite->visible = Below(8) != 0;
        into->AddSprite(sprite);
        sprite->setHasEvents(QStringLiteral("Mouse"), Below(3) != 0);
        if (into->Count() > 1 && Below(2) == 0)
            into->ChangeOrder(sprite, Below(into->Count()));
    }

    void ChangeRound() {
        for (int n = 0; n < 12; ++n) {
            const HwSpriteGroupPtr group = AnyGroup();
            const int count = group->Count();
            if (count == 0 || Below(6) == 0) {
                AddOne();
                continue;
            }
            const HwSpritePtr child = group->Sprite(Below(count));
            switch (Below(6)) {
            case 0:
                group->ChangeOrder(child, Below(count));
                break;
            case 1:
                if (!child->IsGroup())
                    group->Remove(child);
                break;
            case 2:
                child->setHasEvents(QStringLiteral("Mouse"), !child->hasEvents(QStringLiteral("Mouse")));
                break;
            case 3:
                child->visible = !child->visible;
                break;
            case 4:
                // Moved and updated alone: its group's bounds no longer hold it.
                child->x += Below(200) - 100;
                child->Update(0);
                break;
            default:
                child->y += Below(100) - 50;
                break;
            }
        }
        if (Below(2) == 0)
            canvas.root->Update(0);
    }

    // The hit as the canvas always found it: every listener from the last to the first.
    HwSpritePtr ScannedHit(int x, int y) {
        const std::vector<HwSpritePtr> listeners = canvas.MouseListeners();
        for (std::size_t i = listeners.size(); i-- > 0;) {
            HwSprite& sprite = *listeners[i];
            if (!(sprite._inListeners & 2) || !sprite._visibleG)
                continue;
            if (!sprite.IsGroup() && !sprite._boundsG.IsInside(x, y))
                continue;
            if (sprite.HitTest(x, y, false))
                return listeners[i];
        }
        return nullptr;
    }
    QString PressedOn(int x, int y) {
        canvas.log.clear();
        canvas._DoEvent(QStringLiteral("MouseDown"), x, y, 0);
        return canvas.log.value(0).section(QLatin1Char(' '), 3);
    }
};

QString NameOf(const HwSpritePtr& sprite) {
    return sprite ? sprite->name : QStringLiteral("nil");
}

} // namespace

// The listener list is kept in the order of the address texts through every kind of change,
// and the topmost listener under the pointer is the one the scan of that list finds.
TEST(HwListenerPlaces, OrderAndHitsMatchTheTextSortAndTheFullScanThroughChanges) {
    RandomScene scene;
    for (int round = 0; round < 25; ++round) {
        if (round > 0)
            scene.ChangeRound();
        // An event that reads the list puts it in order.
        scene.canvas._DoEvent(QStringLiteral("MouseMove"), 1, 1, 0);
        const std::vector<HwSpritePtr> listeners = scene.canvas.MouseListeners();
        ASSERT_GE(listeners.size(), 32u);
        std::vector<std::pair<QString, HwSpritePtr>> keyed;
        for (const HwSpritePtr& s : listeners)
            keyed.emplace_back(s->_GetAddress(false), s);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return QString::compare(a.first, b.first) < 0; });
        for (std::size_t i = 0; i < keyed.size(); ++i)
            ASSERT_EQ(listeners[i], keyed[i].second) << "round " << round << " at " << i;

        int hits = 0;
        for (int y = 0; y < kHeight; y += 7) {
            for (int x = 0; x < kWidth; x += 7) {
                const HwSpritePtr expected = scene.ScannedHit(x, y);
                hits += expected != nullptr;
                const HwSpritePtr searched = HwFindTopmostHit(
                    scene.canvas.root, x, y, [](const HwSprite& s) { return (s._inListeners & 2) != 0; });
                ASSERT_EQ(NameOf(searched), NameOf(expected))
                    << "round " << round << " at " << x << ", " << y;
                ASSERT_EQ(scene.PressedOn(x, y), NameOf(expected))
                    << "round " << round << " at " << x << ", " << y;
            }
        }
        EXPECT_GT(hits, 100) << "round " << round;
    }
}

// A child moved among more than 10,000 siblings changes the order of the siblings it passes
// ("10000/" sorts before "9999/"): the list is sorted whole again.
TEST(HwListenerPlaces, AMoveAmongTenThousandSiblingsKeepsTheTextOrder) {
    RecordingCanvas canvas;
    canvas.resize(100, 100);
    canvas.show();
    auto wide = std::make_shared<HwSpriteGroup>(QStringLiteral("wide"), nullptr, 0, 0);
    canvas.root->AddSprite(wide);
    const auto picture = SolidPicture(2, 2, Color::RGB(255, 0, 0));
    for (int i = 0; i < 10003; ++i) {
        auto sprite = std::make_shared<HwSprite>(QStringLiteral("w%1").arg(i), picture, 0, 0);
        wide->AddSprite(sprite);
        sprite->setHasEvents(QStringLiteral("Mouse"), i % 100 == 0 || i > 9990);
    }
    canvas._DoEvent(QStringLiteral("MouseMove"), 1, 1, 0);
    wide->ChangeOrder(wide->Sprite(10002), 0);
    wide->Remove(wide->Sprite(5));
    canvas._DoEvent(QStringLiteral("MouseMove"), 1, 1, 0);
    std::vector<QString> addresses;
    for (const HwSpritePtr& s : canvas.MouseListeners())
        addresses.push_back(s->_GetAddress(false));
    EXPECT_TRUE(std::is_sorted(addresses.begin(), addresses.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b) < 0;
    }));
}
