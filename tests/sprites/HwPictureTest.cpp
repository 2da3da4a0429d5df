/*
 * Checks the picture operations of HwPicture by reading single pixels of the colour plane and of
 * the mask, which are separate surfaces. Some operations, such as HwBlur, HwDropShadow,
 * HwChangeColor and HwChangeHSV, alter the picture they are given, while HwClone, HwResize, HwCrop
 * and HwChangeBrightness return another one. Most expected values are small sums that can be
 * redone by hand. The last test compares the one-pass HwDrawnImage with the same result built up
 * from the separate steps.
 */
#include "sprites/HwPicture.h"

#include "TestSupport.h"
#include "framework/Exceptions.h"
#include "framework/RGBSurface.h"

#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

using framework::Color;
using framework::PicturePtr;
using namespace HwPicture;

namespace {

const Color kBlack = Color::RGB(0, 0, 0);
const Color kWhite = Color::RGB(255, 255, 255);
const Color kRed = Color::RGB(255, 0, 0);

Color PixelAt(const PicturePtr& picture, int x, int y) {
    return picture->GetRGBSurface().Pixel(x, y);
}
// Black in the mask means opaque, white transparent and grey partly opaque, so an opacity a
// appears as about 255 x (1 - a).
Color MaskAt(const PicturePtr& picture, int x, int y) {
    return picture->Mask()->GetRGBSurface().Pixel(x, y);
}
void Fill(framework::Graphics& g, Color colour, int x, int y, int w, int h) {
    g.SetForeColor(colour);
    g.FillRect(x, y, w, h);
}

// A 10 x 10 transparent picture with an opaque red 4 x 4 square at (2, 2).
PicturePtr Square() {
    // The colour plane starts white and the mask fully transparent. Both get the same square,
    // covering columns and rows 2 to 5.
    PicturePtr picture = HwNewPicture(10, 10, 32, true, kWhite, true, kWhite);
    Fill(picture->GetGraphics(), kRed, 2, 2, 4, 4);
    Fill(picture->Mask()->GetGraphics(), kBlack, 2, 2, 4, 4);
    return picture;
}

} // namespace

TEST(HwPictureTest, NewPictureDepthFillAndMask) {
    EXPECT_EQ(HwNewPicture(3, 2, 0, false, kBlack, false, kBlack)->Depth(), 0);
    EXPECT_EQ(HwNewPicture(1, 1, 1, false, kBlack, false, kBlack)->Depth(), 1);
    PicturePtr canvas = HwNewPicture(4, 3, 32, true, Color::RGB(1, 2, 3), true, kWhite);
    EXPECT_EQ(canvas->Width(), 4);
    EXPECT_EQ(PixelAt(canvas, 3, 2), Color::RGB(1, 2, 3));
    EXPECT_EQ(MaskAt(canvas, 3, 2), kWhite);
    // With the mask flag false the mask colour has no effect and no mask is made.
    EXPECT_FALSE(HwNewPicture(4, 3, 32, true, kWhite, false, kBlack)->HasMask());
}

TEST(HwPictureTest, ChangeColorTintsThroughChannelMaps) {
    // The mode 0 rows match adding the tint, capped at 255: 150 + 200 gives 255 and 200 + 10 gives
    // 210. The mode 1 rows match subtracting what the tint lacks to 255, down to 0: 150 - (255 -
    // 200) = 95. Black is therefore neutral in mode 0 and white in mode 1.
    const struct {
        Color tint;
        int mode;
        Color want;
    } rows[] = {
        {kBlack, 0, Color::RGB(100, 150, 200)},
        {kWhite, 1, Color::RGB(100, 150, 200)},
        {kRed, 0, Color::RGB(255, 150, 200)},
        {kRed, 1, Color::RGB(100, 0, 0)},
        {Color::RGB(0, 200, 10), 0, Color::RGB(100, 255, 210)},
        {Color::RGB(255, 200, 255), 1, Color::RGB(100, 95, 200)},
    };
    for (const auto& row : rows) {
        PicturePtr picture =
            HwNewPicture(2, 2, 32, true, Color::RGB(100, 150, 200), true, Color::RGB(9, 9, 9));
        HwChangeColor(picture, row.tint, row.mode);
        EXPECT_EQ(PixelAt(picture, 1, 1), row.want) << row.mode;
        EXPECT_EQ(MaskAt(picture, 1, 1), Color::RGB(9, 9, 9));
    }
}

TEST(HwPictureTest, BlurFadesEdgesTowardWhiteAndCapsAt19) {
    PicturePtr a = HwNewPicture(50, 50, 32, true, kBlack, false, kBlack);
    PicturePtr b = HwNewPicture(50, 50, 32, true, kBlack, false, kBlack);
    // 25 is above the cap, so this must equal the blur of 19 below, pixel for pixel.
    HwBlur(a, 25);
    HwBlur(b, 19);
    for (const auto& [x, y] : {std::pair{0, 0}, {5, 20}, {25, 25}, {49, 49}})
        EXPECT_EQ(PixelAt(a, x, y), PixelAt(b, x, y));
    // The 19 taps reach 9 pixels to either side, rows and columns 16 to 34 here, so no white from
    // outside gets in.
    EXPECT_EQ(PixelAt(a, 25, 25), kBlack);
    // The corner sees white over 9 of 19 taps in each direction: 255 x (1 - (10/19)^2).
    EXPECT_NEAR(PixelAt(a, 0, 0).red, 184, 2);
    // On the middle of a side just one direction reaches outside: 255 x 9/19 is about 121.
    EXPECT_GT(PixelAt(a, 0, 25).red, 100);
    PicturePtr unchanged = HwNewPicture(5, 5, 32, true, kBlack, false, kBlack);
    HwBlur(unchanged, 0);
    EXPECT_EQ(PixelAt(unchanged, 0, 0), kBlack);
}

TEST(HwPictureTest, DropShadowIsAHardBlackCopyUnderThePicture) {
    PicturePtr picture = Square();
    // The offset of 2 moves the shadow of the square to columns and rows 4 to 7, so (7, 7) is its
    // last pixel and (8, 8) is clear.
    HwDropShadow(picture, 2, 2, 1, 0);
    EXPECT_EQ(PixelAt(picture, 3, 3), kRed);
    EXPECT_EQ(MaskAt(picture, 3, 3), kBlack);
    EXPECT_EQ(PixelAt(picture, 7, 7), kBlack); // shadow
    EXPECT_EQ(MaskAt(picture, 7, 7), kBlack);
    EXPECT_EQ(MaskAt(picture, 8, 8), kWhite); // beyond the shadow: transparent
    EXPECT_EQ(MaskAt(picture, 1, 1), kWhite);
    EXPECT_EQ(PixelAt(picture, 1, 1), kBlack); // the colour plane is black outside the shape

    PicturePtr faint = Square();
    HwDropShadow(faint, 2, 2, 0.5, 0);
    // Half opacity gives 255 x 0.5 = 127.5 in the mask.
    EXPECT_NEAR(MaskAt(faint, 7, 7).red, 128, 2);

    // A shadow moved beyond the bounds is cut off; a blurred one spreads.
    PicturePtr soft = Square();
    HwDropShadow(soft, 0, 1, 0.7, 4);
    EXPECT_EQ(soft->Width(), 10);
    // An unblurred shadow moved down by 1 would end at row 6. Row 7 is reached by the blur alone,
    // so its mask is neither black nor white.
    EXPECT_LT(MaskAt(soft, 3, 7).red, 255);
    EXPECT_GT(MaskAt(soft, 3, 7).red, 0);
    EXPECT_EQ(PixelAt(soft, 3, 3), kRed);

    PicturePtr big = HwNewPicture(60, 40, 32, true, kWhite, true, kWhite);
    Fill(big->GetGraphics(), Color::RGB(80, 160, 255), 10, 8, 40, 20);
    Fill(big->Mask()->GetGraphics(), kBlack, 10, 8, 40, 20);
    HwDropShadow(big, 0, 3, 0.7, 4);
    // For looking at: the picture over a pale green ground, six times enlarged.
    QImage view(big->Width(), big->Height(), QImage::Format_ARGB32);
    view.fill(qRgb(200, 235, 200));
    // The temporary painter is destroyed at the end of this statement, so drawing has ended before
    // the image is scaled.
    QPainter(&view).drawImage(0, 0, big->Composite());
    view.scaled(view.size() * 6).save(testsupport::BuildPath(QStringLiteral("HwDropShadow.png")));
}

TEST(HwPictureTest, CloneWithOpacity) {
    // The greys are 255 x (1 - alpha), such as 191 for 0.25. An alpha of 0 or less does not make
    // an invisible copy: it gives one without a mask. An alpha of 1 still adds a black mask,
    // although the source has none.
    const struct {
        double alpha;
        bool hasMask;
        int grey;
    } rows[] = {{1, true, 0}, {0.5, true, 128}, {0.25, true, 191}, {0, false, 0}, {-1, false, 0}};
    for (const auto& row : rows) {
        PicturePtr picture = HwNewPicture(2, 2, 32, true, kRed, false, kBlack);
        PicturePtr copy = HwClone(picture, row.alpha);
        EXPECT_NE(copy, picture);
        EXPECT_EQ(PixelAt(copy, 0, 0), kRed);
        // This must stop the test on failure, because the mask is read next.
        ASSERT_EQ(copy->HasMask(), row.hasMask) << row.alpha;
        if (row.hasMask) {
            EXPECT_NEAR(MaskAt(copy, 1, 1).red, row.grey, 1) << row.alpha;
        }
    }
    EXPECT_THROW(HwClone(nullptr, 1), framework::NilObjectException);
}

TEST(HwPictureTest, ResizeCarriesTheMaskAndKeepsAMissingSide) {
    PicturePtr picture = HwNewPicture(20, 10, 32, true, kRed, true, kBlack);
    Fill(picture->Mask()->GetGraphics(), kWhite, 10, 0, 10, 10);
    for (const bool smooth : {true, false}) {
        // A side of 0 or less counts as missing and keeps the length it has in the source; it is
        // not worked out from the proportions.
        PicturePtr resized = HwResize(picture, 0, 50, smooth);
        EXPECT_EQ(resized->Width(), 20);
        EXPECT_EQ(resized->Height(), 50);
        // Columns 2 and 18 are far from the mask edge at x = 10, so smoothing cannot change these
        // values.
        EXPECT_EQ(MaskAt(resized, 2, 40), kBlack);
        EXPECT_EQ(MaskAt(resized, 18, 40), kWhite);
        EXPECT_EQ(PixelAt(resized, 2, 40), kRed);
    }
    EXPECT_EQ(HwResize(picture, 40, -1, true)->Height(), 10);
}

TEST(HwPictureTest, CropCopiesColourAndMaskExactly) {
    PicturePtr picture = Square();
    Fill(picture->Mask()->GetGraphics(), Color::RGB(100, 100, 100), 4, 4, 2, 2);
    // A width or height of zero or less gives null, not an empty picture, so callers have to check
    // the result.
    EXPECT_EQ(HwCrop(picture, 0, 0, 0, 5, 32), nullptr);
    EXPECT_EQ(HwCrop(picture, 0, 0, 5, -1, 32), nullptr);
    // The crop starts at (3, 3), so its pixel (1, 1) is (4, 4) in the source, inside the grey
    // patch, and its (3, 3) is (6, 6), outside the square. Depth 1 is recorded but does not reduce
    // the colours: red and grey survive.
    PicturePtr crop = HwCrop(picture, 3, 3, 4, 5, 1);
    ASSERT_TRUE(crop);
    EXPECT_EQ(crop->Width(), 4);
    EXPECT_EQ(crop->Height(), 5);
    EXPECT_EQ(crop->Depth(), 1);
    EXPECT_EQ(PixelAt(crop, 1, 1), kRed); // the half-opaque part keeps its colour, unblended
    EXPECT_EQ(MaskAt(crop, 1, 1), Color::RGB(100, 100, 100));
    EXPECT_EQ(MaskAt(crop, 0, 0), kBlack);
    EXPECT_EQ(MaskAt(crop, 3, 3), kWhite);
    // The source keeps its mask.
    EXPECT_EQ(MaskAt(picture, 4, 4), Color::RGB(100, 100, 100));
    EXPECT_EQ(MaskAt(picture, 0, 0), kWhite);
}

TEST(HwPictureTest, CopyPictureScalesColourAndMaskAlike) {
    PicturePtr source = Square();
    PicturePtr target = HwNewPicture(20, 20, 32, true, Color::RGB(0, 0, 255), false, kBlack);
    // The target rectangle comes before the source rectangle. Doubling the size moves the square
    // from 2-5 to 4-11, so (7, 7) is inside it, and (1, 1) shows the transparent white of source
    // pixel (0, 0).
    HwCopyPicture(target, source, 0, 0, 20, 20, 0, 0, 10, 10);
    EXPECT_EQ(PixelAt(target, 7, 7), kRed);
    // The target was made without a mask, so the copy has to give it one.
    EXPECT_EQ(MaskAt(target, 7, 7), kBlack);
    EXPECT_EQ(PixelAt(target, 1, 1), kWhite); // colour copied even where transparent
    EXPECT_EQ(MaskAt(target, 1, 1), kWhite);
    EXPECT_EQ(MaskAt(source, 0, 0), kWhite);
    EXPECT_EQ(MaskAt(source, 3, 3), kBlack);
}

TEST(HwPictureTest, ChangeBrightnessKeepsTheMask) {
    PicturePtr picture = Square();
    PicturePtr darker = HwChangeBrightness(picture, -0.5);
    // 255 x 0.5 = 127.5 is cut to 127 here, whereas HwChangeHSV gives 128 for halving the value of
    // the same red.
    EXPECT_EQ(PixelAt(darker, 3, 3), Color::RGB(127, 0, 0));
    EXPECT_EQ(MaskAt(darker, 3, 3), kBlack);
    EXPECT_EQ(MaskAt(darker, 0, 0), kWhite);
    EXPECT_EQ(PixelAt(picture, 3, 3), kRed);
}

TEST(HwPictureTest, JpegTextRoundTrip) {
    PicturePtr picture = HwNewPicture(32, 16, 32, true, Color::RGB(0, 128, 255), false, kBlack);
    const QString text = HwPictureToJpegString(picture, 100);
    // The text must come as one unbroken line.
    EXPECT_FALSE(text.contains(QLatin1Char('\n')));
    EXPECT_FALSE(text.contains(QLatin1Char('\r')));
    PicturePtr back = HwJpegStringToPicture(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Width(), 32);
    const Color c = PixelAt(back, 5, 5);
    EXPECT_NEAR(c.green, 128, 4);
    EXPECT_NEAR(c.blue, 255, 4);
    EXPECT_LT(HwPictureToJpegString(picture, 10).size(), text.size());
    // Text that holds no JPEG picture gives null instead of throwing, and so does empty text.
    EXPECT_EQ(HwJpegStringToPicture(QStringLiteral("bm90IGEganBlZw==")), nullptr);
    EXPECT_EQ(HwJpegStringToPicture(QString()), nullptr);
}

TEST(HwPictureTest, ChangeHSVTurnsHueAroundTheCircle) {
    // Hue is a fraction of the full circle and wraps both ways: 0.75 + 0.5 = 1.25 becomes 0.25,
    // and 0.25 - 0.5 = -0.25 becomes 0.75. Taking all saturation from red gives white, not grey,
    // because its value stays at the maximum.
    const struct {
        Color in;
        double hue, saturation, value;
        Color want;
    } rows[] = {
        {Color::RGB(128, 1, 255), 0.5, 0, 0, Color::RGB(128, 255, 1)},  // hue 0.75 -> 0.25
        {Color::RGB(128, 255, 1), -0.5, 0, 0, Color::RGB(128, 1, 255)}, // hue 0.25 -> 0.75
        {Color::RGB(128, 255, 1), 0, 0, 0, Color::RGB(128, 255, 1)},
        {kRed, 0, -1, 0, kWhite},
        {kRed, 0, 0, -0.5, Color::RGB(128, 0, 0)},
    };
    for (const auto& row : rows) {
        PicturePtr picture = HwNewPicture(2, 1, 32, true, row.in, false, kBlack);
        HwChangeHSV(picture, row.hue, row.saturation, row.value);
        EXPECT_EQ(PixelAt(picture, 0, 0), row.want);
        EXPECT_EQ(PixelAt(picture, 1, 0), row.want);
    }
}

// The drawn picture made in one pass equals the steps a sprite took one after another: a copy
// at the opacity, the two tints, and the composite.
TEST(HwPictureTest, DrawnImageEqualsCloneTintsAndComposite) {
    // HwChangeColor works in place, so the picture is cloned whenever a tint or an opacity
    // applies. It is used directly just when the alpha is 1 and both tints are neutral, black for
    // fore and white for back.
    const auto stepByStep = [](const PicturePtr& picture, Color fore, Color back, double alpha) {
        const bool plain = fore == kBlack && back == kWhite;
        PicturePtr p = alpha != 1 ? HwClone(picture, alpha) : plain ? picture : HwClone(picture, 1);
        if (!(fore == kBlack))
            HwChangeColor(p, fore, 0);
        if (!(back == kWhite))
            HwChangeColor(p, back, 1);
        return p->Composite();
    };
    const auto greyMasked = [] {
        PicturePtr picture = Square();
        auto& g = picture->Mask()->GetGraphics();
        g.SetForeColor(Color::RGB(90, 90, 90));
        g.FillOval(0, 0, 9, 7);
        return picture;
    };
    // This mask has unequal channels, so both ways must also agree on how a coloured mask pixel
    // becomes an opacity.
    const auto tintedMask = [] {
        PicturePtr picture = Square();
        Fill(picture->Mask()->GetGraphics(), Color::RGB(30, 200, 120), 1, 1, 3, 8);
        return picture;
    };
    const auto unmasked = [] {
        return HwNewPicture(6, 5, 32, true, Color::RGB(20, 140, 230), false, kBlack);
    };
    // Packing is covered as a case of its own, so the one-pass drawing must give the same pixels
    // from a picture after PackGrey as the steps do.
    const auto packed = [&] {
        PicturePtr picture = greyMasked();
        picture->PackGrey();
        return picture;
    };
    const auto packedText = [] {
        PicturePtr picture = HwNewPicture(30, 16, 32, true, kWhite, true, kWhite);
        auto& g = picture->Mask()->GetGraphics();
        g.SetForeColor(kBlack);
        g.SetTextSize(12);
        g.DrawString(QStringLiteral("Ag"), 1, 12);
        picture->PackGrey();
        return picture;
    };
    const std::pair<const char*, std::function<PicturePtr()>> pictures[] = {{"grey mask", greyMasked},
                                                                            {"tinted mask", tintedMask},
                                                                            {"no mask", unmasked},
                                                                            {"packed mask", packed},
                                                                            {"packed text", packedText}};
    // The pairs cover no tint, fore alone, back alone and both together.
    const std::pair<Color, Color> tints[] = {{kBlack, kWhite},
                                             {Color::RGB(200, 0, 40), kWhite},
                                             {kBlack, Color::RGB(0, 60, 255)},
                                             {Color::RGB(10, 20, 30), Color::RGB(100, 200, 250)}};
    for (const auto& [what, make] : pictures) {
        for (const auto& [fore, back] : tints) {
            // 0.0 belongs here because HwClone gives an unmasked picture no mask at that opacity,
            // and the one-pass drawing must follow that.
            for (const double alpha : {1.0, 0.5, 0.2, 0.0}) {
                const PicturePtr picture = make();
                const QImage fused = HwDrawnImage(*picture, fore, back, alpha);
                // The steps get a picture of their own, so neither result can depend on anything
                // the other did to its input.
                const QImage expected = stepByStep(make(), fore, back, alpha);
                // Format and size are settled before the pixel loop, since a different format
                // could hide behind equal pixels and a smaller image would be read out of bounds.
                ASSERT_EQ(fused.format(), expected.format()) << what << " " << alpha;
                ASSERT_EQ(fused.size(), expected.size());
                for (int y = 0; y < fused.height(); ++y)
                    for (int x = 0; x < fused.width(); ++x)
                        ASSERT_EQ(fused.pixel(x, y), expected.pixel(x, y))
                            << what << " alpha " << alpha << " at " << x << "," << y;
                // Compares with a newly made picture, because a mask added while applying the
                // opacity would otherwise stay on the caller's picture.
                EXPECT_EQ(picture->HasMask(), make()->HasMask()) << "the picture is not touched";
            }
        }
    }
}
