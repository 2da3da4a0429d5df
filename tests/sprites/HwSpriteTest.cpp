/*
 * Checks single sprites: how a written field becomes a mark, then at Update a change level, new
 * bounds and a request to redraw, and how drawing and printing use that state. Most tests hang
 * their sprites under a bare root group with no canvas, so nothing is connected and drawing goes
 * straight into a picture whose pixels are read back. Update has to run between writing a field
 * and reading a computed member or drawing. The print tests also check that printing leaves the
 * screen's own bookkeeping as it was.
 */
#include "SpriteTestSupport.h"

#include <gtest/gtest.h>

using framework::Color;
using spritetest::PixelOf;
using spritetest::SolidPicture;

namespace {

struct Scene {
    HwSpriteGroupPtr root = std::make_shared<HwSpriteGroup>(QString(), nullptr, 0, 0);
    // The sprite is appended to the root but not updated, so its first Update still finds
    // everything new.
    HwSpritePtr Add(const QString& name, framework::PicturePtr picture, int x, int y) {
        auto sprite = std::make_shared<HwSprite>(name, std::move(picture), x, y);
        root->AddSprite(sprite);
        return sprite;
    }
};

const Color kRed = Color::RGB(255, 0, 0);
const Color kGreen = Color::RGB(0, 255, 0);
const Color kBlue = Color::RGB(0, 0, 255);
const Color kWhite = Color::RGB(255, 255, 255);
const Color kBlack = Color::RGB(0, 0, 0);

} // namespace

TEST(HwSprite, ANewSpriteFindsAChangeOfAppearanceAndComputesItsBounds) {
    Scene scene;
    auto sprite = scene.Add(QStringLiteral("a"), SolidPicture(20, 10, kRed), 5, 7);
    // Stands for a picture prepared earlier; the first update has to drop it.
    sprite->_imageBuffer = sprite->image();
    sprite->Update(0);
    EXPECT_EQ(sprite->_boundsG.ToString(), QStringLiteral("[5, 7, 25, 17] (20, 10)"));
    EXPECT_EQ(sprite->_imageBuffer, nullptr);
    EXPECT_TRUE(sprite->_isNeedDraw);
    // Asking again finds no difference, because the update has taken the current values as its new
    // basis for comparison.
    EXPECT_EQ(sprite->_UpdateStatus(), 0);
}

TEST(HwSprite, ChangeLevelsTellGeometryFromAppearance) {
    // Level 0 means no change, 1 a change of place or visibility that keeps the prepared picture,
    // and 2 a change of appearance that also discards it. Setting the same picture again counts as
    // 2, and so does an opacity above 1, even though the update then clamps it.
    struct Row {
        const char* what;
        std::function<void(HwSprite&)> change;
        int level;
    };
    const auto picture = SolidPicture(10, 10, kRed);
    const Row rows[] = {
        {"nothing", [](HwSprite&) {}, 0},
        {"x", [](HwSprite& s) { s.x += 1; }, 1},
        {"yReg", [](HwSprite& s) { s.yReg = 3; }, 1},
        {"visible", [](HwSprite& s) { s.visible = false; }, 1},
        {"negative scale", [](HwSprite& s) { s.xScale = -0.5; }, 1},
        {"alpha", [](HwSprite& s) { s.alpha = 0.5; }, 2},
        {"alpha above 1", [](HwSprite& s) { s.alpha = 1.7; }, 2},
        {"same image again", [&](HwSprite& s) { s.setImage(picture); }, 2},
        {"foreColor", [](HwSprite& s) { s.foreColor = kRed; }, 2},
        {"backColor", [](HwSprite& s) { s.backColor = kBlue; }, 2},
    };
    for (const Row& row : rows) {
        Scene scene;
        auto sprite = scene.Add(QStringLiteral("s"), picture, 0, 0);
        // Uses up the change that each new sprite starts with. The redraw flag and the buffer are
        // then set by hand, so the second update shows the effect of this row's write alone.
        sprite->Update(0);
        sprite->_isNeedDraw = false;
        sprite->_imageBuffer = picture;
        row.change(*sprite);
        sprite->Update(0);
        EXPECT_EQ(sprite->_isNeedDraw, row.level > 0) << row.what;
        EXPECT_EQ(sprite->_imageBuffer == nullptr, row.level == 2) << row.what;
        EXPECT_EQ(sprite->_UpdateStatus(), 0) << row.what << ": the update consumed the change";
    }
}

TEST(HwSprite, AWriteOfANewValueMarksItsOwnSpriteAndTheGroupsAboveIt) {
    struct Row {
        const char* field;
        std::function<void(HwSprite&)> write;
    };
    // Each value must differ from the one a new sprite has, or the first write would be no change
    // and leave no mark.
    const Row rows[] = {
        {"x", [](HwSprite& s) { s.x = 4; }},
        {"y", [](HwSprite& s) { s.y = -1; }},
        {"xReg", [](HwSprite& s) { s.xReg = 2; }},
        {"yReg", [](HwSprite& s) { s.yReg = 2; }},
        {"xScale", [](HwSprite& s) { s.xScale = 2.0; }},
        {"yScale", [](HwSprite& s) { s.yScale = 0.5; }},
        {"alpha", [](HwSprite& s) { s.alpha = 0.5; }},
        {"visible", [](HwSprite& s) { s.visible = false; }},
        {"foreColor", [](HwSprite& s) { s.foreColor = kRed; }},
        {"backColor", [](HwSprite& s) { s.backColor = kBlue; }},
    };
    for (const Row& row : rows) {
        Scene scene;
        // Two sprites under one parent show that a field marks the sprite it belongs to and not
        // its neighbour.
        auto first = scene.Add(QStringLiteral("first"), SolidPicture(4, 4, kRed), 0, 0);
        auto second = scene.Add(QStringLiteral("second"), SolidPicture(4, 4, kRed), 0, 0);
        // The root is cleared along with the leaves, since a write also marks the groups above it.
        const auto clearMarks = [&] {
            for (HwSprite* s : {static_cast<HwSprite*>(scene.root.get()), first.get(), second.get()})
                s->_markSelf = s->_markBelow = s->_markDraw = false;
        };
        clearMarks();
        row.write(*second);
        EXPECT_TRUE(second->_markSelf) << row.field;
        EXPECT_FALSE(first->_markSelf) << row.field << ": the field found its own sprite";
        EXPECT_TRUE(scene.root->_markBelow) << row.field;

        clearMarks();
        // The first write may change the value and its marks are thrown away; the second repeats a
        // value already held and must mark nothing.
        row.write(*first);
        clearMarks();
        row.write(*first);
        EXPECT_FALSE(first->_markSelf) << row.field << ": the value it already has is no change";
    }
}

TEST(HwSprite, OutOfRangeScaleAndOpacityAreClampedAtTheUpdate) {
    Scene scene;
    auto sprite = scene.Add(QStringLiteral("s"), SolidPicture(10, 10, kRed), 0, 0);
    sprite->Update(0);
    sprite->xScale = -0.5;
    sprite->alpha = 1.7;
    // The write itself keeps the value as given, and it is the update that brings it into range:
    // -0.5 becomes 0 and 1.7 becomes 1. Code that reads the field in between sees the raw number.
    // A scale of 0 leaves bounds with no width.
    EXPECT_EQ(sprite->xScale, -0.5);
    sprite->Update(0);
    EXPECT_EQ(sprite->xScale, 0.0);
    EXPECT_EQ(sprite->alpha, 1.0);
    EXPECT_EQ(sprite->_boundsG.width(), 0);
}

TEST(HwSprite, GlobalTransformComposesPositionScaleAndRegistration) {
    Scene scene;
    auto group = std::make_shared<HwSpriteGroup>(QStringLiteral("g"), nullptr, 100, 0);
    group->xScale = 2;
    group->xReg = 6;
    scene.root->AddSprite(group);
    auto sprite = std::make_shared<HwSprite>(QStringLiteral("s"), SolidPicture(20, 10, kRed), 10, 0);
    sprite->xReg = 4;
    sprite->xScale = 1.5;
    group->AddSprite(sprite);
    scene.root->Update(0);
    EXPECT_EQ(group->_xRegG, 6);
    // The group's position plus the sprite's, scaled by the group: 100 + 10 * 2 = 120.
    EXPECT_EQ(sprite->_xG, 120);
    // The sprite's full scale is 2 * 1.5 = 3. Its registration of 4 counts as 12, and the group's
    // 6 is added, so the left edge is 120 - 12 - 6 = 102 and the right edge 102 + 20 * 3 = 162.
    EXPECT_EQ(sprite->_boundsG.left, 102);
    EXPECT_EQ(sprite->_boundsG.right, 162);
    // Mapping a point starts at the position, 120, and not at the left edge, 102: registration
    // shifts the picture but not the local coordinates. The way back is (135 - 120) / 3 = 5.
    EXPECT_EQ(sprite->MapToGlobal(5, 0)[0], 120 + 15);
    EXPECT_EQ(sprite->MapToLocal(135, 0)[0], 5);
    EXPECT_EQ(scene.root->MapToGlobal(7, 8), (std::array<std::int32_t, 2>{7, 8}));
    // With false the bounds are given in the parent's coordinates, so the right edge is (162 -
    // 100) / 2 = 31.
    const auto local = sprite->GetBounds(false);
    EXPECT_EQ(local->left, 1); // Int((102 - 100) / 2)
    EXPECT_EQ(local->right, 31);
}

TEST(HwSprite, WidthAndHeightGoThroughTheScale) {
    HwSprite sprite(QStringLiteral("s"), SolidPicture(50, 40, kRed), 0, 0);
    sprite.xScale = 1.5;
    EXPECT_EQ(sprite.width(), 75);
    // Setting a size replaces the scale with the wanted size over the picture's size, whatever the
    // scale was before: 100 / 50 = 2 and 10 / 40 = 0.25. No update is needed to read it.
    sprite.setWidth(100);
    EXPECT_EQ(sprite.xScale, 2.0);
    sprite.setHeight(10);
    EXPECT_EQ(sprite.yScale, 0.25);
    auto bounds = sprite.GetBounds(true);
    bounds->left = 99;
    EXPECT_EQ(sprite._boundsG.left, 0) << "GetBounds hands out a copy";
}

TEST(HwSprite, TintsAndOpacityWorkOnACopyOfThePicture) {
    // Left pixel black, right pixel white.
    auto picture = SolidPicture(2, 1, kWhite);
    picture->GetRGBSurface().SetPixel(0, 0, kBlack);
    Scene scene;
    auto sprite = scene.Add(QStringLiteral("s"), picture, 0, 0);
    sprite->Update(0);
    // Compares pointers: with nothing to apply, no copy is made, so a caller that painted on the
    // result would change the sprite's picture.
    EXPECT_EQ(sprite->_MakeBuffer(picture), picture) << "opaque and untinted: the picture itself";

    // The foreground tint replaces black and leaves white as it is.
    sprite->foreColor = kRed;
    sprite->Update(0);
    auto red = sprite->_MakeBuffer(picture);
    EXPECT_NE(red, picture);
    EXPECT_EQ(PixelOf(red, 0, 0), kRed);
    EXPECT_EQ(PixelOf(red, 1, 0), kWhite);
    EXPECT_EQ(PixelOf(picture, 0, 0), kBlack) << "the sprite's own picture is untouched";

    // Black is the neutral foreground, so just the background tint acts here: white turns blue and
    // black stays.
    sprite->foreColor = kBlack;
    sprite->backColor = kBlue;
    sprite->Update(0);
    auto blue = sprite->_MakeBuffer(picture);
    EXPECT_EQ(PixelOf(blue, 0, 0), kBlack);
    EXPECT_EQ(PixelOf(blue, 1, 0), kBlue);

    // White is the neutral background, which leaves opacity as the one change still to apply.
    sprite->backColor = kWhite;
    sprite->alpha = 0.5;
    sprite->Update(0);
    auto faded = sprite->_MakeBuffer(picture);
    // The mask is grey, so one channel is enough. 0 is opaque and 255 fully transparent; an
    // opacity of 0.5 gives about 127, with one step allowed for rounding.
    const int maskLevel = qRed(faded->Mask(true)->Image().pixel(0, 0));
    EXPECT_NEAR(maskLevel, 127, 1) << "the mask is lightened by half";
}

namespace {

// A 40 x 20 picture, green, with its bottom-right quarter red.
framework::PicturePtr QuarterPicture() {
    auto picture = SolidPicture(40, 20, kGreen);
    picture->GetGraphics().SetForeColor(kRed);
    picture->GetGraphics().FillRect(20, 10, 20, 10);
    return picture;
}

framework::PicturePtr WhiteSheet(int w, int h) {
    return SolidPicture(w, h, kWhite);
}

} // namespace

TEST(HwSprite, DrawCopiesOnlyThePartUnderTheRectangleAtScaleOne) {
    Scene scene;
    auto sprite = scene.Add(QStringLiteral("s"), QuarterPicture(), 100, 50);
    scene.root->Update(0);
    auto sheet = WhiteSheet(80, 40);
    // The rectangle's top left corner lands on the sheet's origin. It shares 120 to 140 and 60 to
    // 70 with the sprite, which is the red quarter, so red fills 20 x 10 pixels of the sheet.
    // Sheet pixel (19, 9) is the last one copied, while (25, 5) and (5, 15) lie just beyond.
    sprite->_DoDraw(sheet->GetGraphics(), HwRect::New(120, 60, 200, 100), 1, 1);
    EXPECT_EQ(PixelOf(sheet, 5, 5), kRed);
    EXPECT_EQ(PixelOf(sheet, 19, 9), kRed);
    EXPECT_EQ(PixelOf(sheet, 25, 5), kWhite);
    EXPECT_EQ(PixelOf(sheet, 5, 15), kWhite);
    // Although just a part was copied, the whole bounds are recorded as drawn, and the request to
    // redraw is settled.
    EXPECT_EQ(sprite->_boundsDrawed->ToString(), sprite->_boundsG.ToString());
    EXPECT_FALSE(sprite->_isNeedDraw);
}

TEST(HwSprite, DrawStretchesTheWholePictureIntoScaledBounds) {
    Scene scene;
    auto sprite = scene.Add(QStringLiteral("s"), QuarterPicture(), 100, 50);
    sprite->xScale = sprite->yScale = 2;
    scene.root->Update(0);
    ASSERT_EQ(sprite->_boundsG.ToString(), QStringLiteral("[100, 50, 180, 90] (80, 40)"));
    auto sheet = WhiteSheet(80, 40);
    sprite->_DoDraw(sheet->GetGraphics(), HwRect::New(120, 60, 200, 100), 1, 1);
    // Sheet pixel (2, 2) is scene point (122, 62), picture pixel (11, 6), which is green. Sheet
    // (45, 25) is scene (165, 85), about picture pixel (32, 17), in the red quarter. Sheet (70,
    // 35) is scene (190, 95), outside the bounds.
    EXPECT_EQ(PixelOf(sheet, 2, 2), kGreen);
    EXPECT_EQ(PixelOf(sheet, 45, 25), kRed);
    EXPECT_EQ(PixelOf(sheet, 70, 35), kWhite);
}

TEST(HwSprite, HiddenOrTransparentSpritesDrawNothingButAreDone) {
    Scene scene;
    auto sprite = scene.Add(QStringLiteral("s"), SolidPicture(10, 10, kRed), 0, 0);
    scene.root->Update(0);
    // The first pass hides an opaque sprite, the second shows a fully transparent one, so each
    // cause is tested without the other.
    for (const bool hide : {true, false}) {
        sprite->visible = !hide;
        sprite->alpha = hide ? 1.0 : 0.0;
        scene.root->Update(0);
        auto sheet = WhiteSheet(10, 10);
        sprite->_DoDraw(sheet->GetGraphics(), HwRect::New(0, 0, 10, 10), 1, 1);
        EXPECT_EQ(PixelOf(sheet, 5, 5), kWhite);
        // The request must be settled even though nothing was painted, or the sprite would ask for
        // a redraw again and again. With no drawn bounds there is also no old place to clear
        // later.
        EXPECT_FALSE(sprite->_isNeedDraw);
        EXPECT_EQ(sprite->_boundsDrawed, nullptr);
    }
}

TEST(HwSprite, PrintRecipeIsPaintedOnlyWhenAPrintDrawsTheSprite) {
    Scene scene;
    auto near = scene.Add(QStringLiteral("near"), SolidPicture(10, 10, kRed), 0, 0);
    auto far = scene.Add(QStringLiteral("far"), SolidPicture(10, 10, kRed), 500, 500);
    scene.root->Update(0);
    int painted = 0;
    // Makes a separate recipe on each call. The inner function refers to the test's counter
    // itself, so it stays usable after this one has returned.
    const auto blue = [&painted] {
        auto recipe = std::make_shared<HwPictureRecipe>();
        recipe->width = 20;
        recipe->height = 20;
        recipe->make = [&painted] {
            ++painted;
            return SolidPicture(20, 20, kBlue);
        };
        return recipe;
    };
    near->printRecipe = blue();
    far->printRecipe = blue();
    auto page = WhiteSheet(10, 10);
    // The band covers the scene from 0 to 10, while the other sprite lies at 500.
    scene.root->_DoPrint(page->GetGraphics(), HwPrintBand::Whole(HwRect::New(0, 0, 10, 10), 1, 1));
    EXPECT_EQ(PixelOf(page, 5, 5), kBlue);
    EXPECT_EQ(painted, 1) << "the sprite outside the printed area paints nothing";
    // A recipe is given up once its print is done. The one that was not reached stays, ready for a
    // print that does reach the sprite.
    EXPECT_EQ(near->printRecipe, nullptr);
    EXPECT_NE(far->printRecipe, nullptr);
}

// A frame may come between making the print pictures and printing: the screen draws its own
// picture and leaves the print picture to the print, which drops it after its last band.
TEST(HwSprite, PrintPicturesAreForPrintsAlone) {
    Scene scene;
    auto sprite = scene.Add(QStringLiteral("s"), SolidPicture(10, 10, kRed), 0, 0);
    scene.root->Update(0);
    sprite->printImage = SolidPicture(20, 20, kBlue);
    auto screen = WhiteSheet(10, 10);
    sprite->_DoDraw(screen->GetGraphics(), HwRect::New(0, 0, 10, 10), 1, 1);
    EXPECT_EQ(PixelOf(screen, 5, 5), kRed);
    // Drawing to the screen must not use up the print picture; the rest of the test needs it,
    // hence the assertion that stops here.
    ASSERT_NE(sprite->printImage, nullptr);

    HwPrintBand upper = HwPrintBand::Whole(HwRect::New(0, 0, 10, 10), 1, 1);
    upper.laterTop = 5; // a later band reaches the sprite's lower half
    auto page = WhiteSheet(10, 10);
    sprite->_DoPrint(page->GetGraphics(), upper);
    EXPECT_EQ(PixelOf(page, 5, 5), kBlue);
    EXPECT_NE(sprite->printImage, nullptr) << "kept for the later band";
    // This band announces nothing after it, so the print picture is released.
    sprite->_DoPrint(page->GetGraphics(), HwPrintBand::Whole(HwRect::New(0, 0, 10, 10), 1, 1));
    EXPECT_EQ(sprite->printImage, nullptr);
}

TEST(HwSprite, PrintingKeepsWhatTheScreenStillHasToRepaint) {
    Scene scene;
    auto sprite = scene.Add(QStringLiteral("s"), SolidPicture(10, 10, kRed), 0, 0);
    scene.root->Update(0);
    // A drawn place that differs from the sprite's bounds, so that a print which overwrote it with
    // the current bounds would be noticed.
    sprite->_boundsDrawed = HwRect::New(50, 50, 60, 60);
    ASSERT_TRUE(sprite->_isNeedDraw);
    auto page = WhiteSheet(20, 20);
    // The 10 x 10 area is printed at twice its size and fills the 20 x 20 page, so page pixel (15,
    // 15) still belongs to the sprite.
    sprite->_DoPrint(page->GetGraphics(), HwPrintBand::Whole(HwRect::New(0, 0, 10, 10), 2, 2));
    EXPECT_EQ(PixelOf(page, 15, 15), kRed) << "printed at scale 2";
    EXPECT_TRUE(sprite->_isNeedDraw);
    EXPECT_EQ(sprite->_boundsDrawed->ToString(), QStringLiteral("[50, 50, 60, 60] (10, 10)"));

    // A sprite left out of the print paints nothing, and it also keeps its print picture, which is
    // released by printing it and not by the print passing over it.
    sprite->isPrintable = false;
    sprite->printImage = SolidPicture(1, 1, kBlue);
    auto blank = WhiteSheet(20, 20);
    sprite->_DoPrint(blank->GetGraphics(), HwPrintBand::Whole(HwRect::New(0, 0, 10, 10), 2, 2));
    EXPECT_EQ(PixelOf(blank, 5, 5), kWhite);
    EXPECT_NE(sprite->printImage, nullptr);
}
