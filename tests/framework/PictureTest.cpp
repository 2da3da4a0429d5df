/*
 * Checks pictures pixel by pixel: their masks, drawing one into another, clipping, channel maps,
 * conversion to and from QImage, text, and the packing of grey planes. A picture has a colour
 * plane and may have a mask, itself a picture, where black is opaque and white is clear. Tests
 * paint through GetGraphics() or set pixels through GetRGBSurface(), then read the result back
 * through a surface or an image. The text tests need the IPA fonts installed, since their widths
 * and families are compared with fixed values.
 */
#include "framework/Picture.h"
#include "framework/Graphics.h"
#include "framework/RGBSurface.h"

#include <QImage>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

using framework::Color;
using framework::NewPicture;

namespace {

// The composite's pixels are premultiplied by alpha; this gives back the plain colour and alpha.
QRgb CompositeAt(const framework::Picture& picture, int x, int y) {
    return qUnpremultiply(picture.Composite().pixel(x, y));
}

} // namespace

TEST(PictureTest, NewPictureIsWhiteWithoutMaskAndAskingMakesAnOpaqueOne) {
    auto picture = NewPicture(4, 3, 32);
    EXPECT_EQ(picture->Width(), 4);
    EXPECT_EQ(picture->Height(), 3);
    EXPECT_EQ(picture->Depth(), 32);
    EXPECT_FALSE(picture->HasMask());
    // (3, 2) is the last pixel of a 4 x 3 picture, so the white fill must reach the far corner.
    EXPECT_EQ(picture->GetRGBSurface().Pixel(3, 2), Color::RGB(255, 255, 255));
    auto mask = picture->Mask();
    ASSERT_TRUE(mask);
    // The first call made the mask; a second one must return that same picture, or earlier drawing
    // into it would be lost.
    EXPECT_EQ(mask, picture->Mask());
    EXPECT_EQ(mask->GetRGBSurface().Pixel(0, 0), Color::RGB(0, 0, 0));
    EXPECT_EQ(qAlpha(CompositeAt(*picture, 1, 1)), 255);
    // A negative width is taken as zero instead of failing.
    EXPECT_EQ(NewPicture(-3, 2, 1)->Width(), 0);
}

TEST(PictureTest, MaskGreyIsOpacityWhenDrawn) {
    auto source = NewPicture(2, 1, 32);
    source->GetGraphics().SetForeColor(Color::RGB(255, 0, 0));
    source->GetGraphics().FillRect(0, 0, 2, 1);
    // The mask starts out black, that is opaque, so only the pixel to be cleared needs painting.
    auto& maskGraphics = source->Mask()->GetGraphics();
    maskGraphics.SetForeColor(Color::RGB(255, 255, 255));
    maskGraphics.FillRect(1, 0, 1, 1); // right pixel transparent

    auto target = NewPicture(2, 1, 32);
    target->GetGraphics().SetForeColor(Color::RGB(0, 0, 255));
    target->GetGraphics().FillRect(0, 0, 2, 1);
    target->GetGraphics().DrawPicture(*source, 0, 0);
    EXPECT_EQ(target->GetRGBSurface().Pixel(0, 0), Color::RGB(255, 0, 0));
    // White in the mask hides the source's red, and the target's blue stays.
    EXPECT_EQ(target->GetRGBSurface().Pixel(1, 0), Color::RGB(0, 0, 255));

    // A half grey mask blends half; changing the mask after a draw is seen by the next draw.
    maskGraphics.SetForeColor(Color::RGB(128, 128, 128));
    maskGraphics.FillRect(0, 0, 2, 1);
    // The first draw left red in the left pixel, so the target is made blue again; its fore colour
    // is still set.
    target->GetGraphics().FillRect(0, 0, 2, 1);
    target->GetGraphics().DrawPicture(*source, 0, 0);
    const Color blended = target->GetRGBSurface().Pixel(0, 0);
    // Grey 128 leaves an opacity of 255 - 128 = 127 out of 255: red comes to about 127 and blue
    // keeps about 128. The tolerance allows for rounding.
    EXPECT_NEAR(blended.red, 127, 2);
    EXPECT_NEAR(blended.blue, 128, 2);
}

TEST(PictureTest, DrawPictureNaturalSizesSourceOriginAndStretch) {
    auto source = NewPicture(4, 4, 32);
    // The surface writes into the picture itself, so what is set here is what DrawPicture reads
    // later.
    auto surface = source->GetRGBSurface();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            surface.SetPixel(x, y, Color::RGB(x * 60, y * 60, 0));

    auto target = NewPicture(8, 8, 32);
    // Source origin (2, 2) with natural sizes: only the 2 x 2 that exists is drawn.
    target->GetGraphics().DrawPicture(*source, 1, 1, framework::kNaturalSize, framework::kNaturalSize, 2, 2);
    auto out = target->GetRGBSurface();
    // Source pixel (2, 2) is (2 * 60, 2 * 60, 0) and lands at target (1, 1).
    EXPECT_EQ(out.Pixel(1, 1), Color::RGB(120, 120, 0));
    EXPECT_EQ(out.Pixel(2, 2), Color::RGB(180, 180, 0));
    // From origin 2 only 4 - 2 = 2 pixels are left each way, covering target 1 and 2; pixel 3
    // keeps its white.
    EXPECT_EQ(out.Pixel(3, 3), Color::RGB(255, 255, 255));

    // A one-pixel column stretched keeps its colour and does not bleed its neighbours in.
    auto stretched = NewPicture(8, 8, 32);
    // The source is column 3, one wide and four high, with red 3 * 60 = 180. Blending in column 2,
    // with red 120, would darken the left edge.
    stretched->GetGraphics().DrawPicture(*source, 0, 0, 8, 8, 3, 0, 1, 4);
    EXPECT_EQ(stretched->GetRGBSurface().Pixel(0, 0), Color::RGB(180, 0, 0));
    EXPECT_EQ(stretched->GetRGBSurface().Pixel(7, 0), Color::RGB(180, 0, 0));
}

TEST(PictureTest, DrawPictureMadeSmallerTakesTheMeanOfTheAreaEachPixelCovers) {
    // One-pixel black columns every third pixel, drawn at a third of the size: every pixel
    // keeps a third of ink. Sampling between neighbours would find white and lose them all.
    // (Down to half the size that sampling reaches every pixel, and is kept.)
    auto source = NewPicture(9, 3, 32);
    source->GetGraphics().SetForeColor(Color::RGB(0, 0, 0));
    for (int x = 0; x < 9; x += 3)
        source->GetGraphics().FillRect(x, 0, 1, 3);
    auto target = NewPicture(3, 1, 32);
    target->GetGraphics().DrawPicture(*source, 0, 0, 3, 1, 0, 0, 9, 3);
    // One black and two white columns go into each pixel: 2 * 255 / 3 = 170.
    for (int x = 0; x < 3; ++x)
        EXPECT_NEAR(target->GetRGBSurface().Pixel(x, 0).red, 170, 1) << x;

    // Through a mask: the clear half lets the target show, the opaque half covers it.
    auto masked = NewPicture(4, 4, 32);
    masked->GetGraphics().SetForeColor(Color::RGB(255, 0, 0));
    masked->GetGraphics().FillRect(0, 0, 4, 4);
    masked->Mask()->GetGraphics().SetForeColor(Color::RGB(255, 255, 255));
    masked->Mask()->GetGraphics().FillRect(2, 0, 2, 4);
    auto onBlue = NewPicture(1, 1, 32);
    onBlue->GetGraphics().SetForeColor(Color::RGB(0, 0, 255));
    onBlue->GetGraphics().FillRect(0, 0, 1, 1);
    onBlue->GetGraphics().DrawPicture(*masked, 0, 0, 1, 1, 0, 0, 4, 4);
    const Color mixed = onBlue->GetRGBSurface().Pixel(0, 0);
    // Columns 0 and 1 are opaque red, 2 and 3 clear, so the single pixel is half red and half the
    // blue beneath.
    EXPECT_NEAR(mixed.red, 128, 1);
    EXPECT_NEAR(mixed.blue, 127, 1);
}

TEST(PictureTest, ClipMovesOriginAndConfinesDrawing) {
    auto picture = NewPicture(10, 10, 32);
    // The clip covers x 2 to 5 and y 3 to 6 of the picture, and its own (0, 0) is the picture's
    // (2, 3).
    auto clip = picture->GetGraphics().Clip(2, 3, 4, 4);
    EXPECT_EQ(clip->Width(), 4);
    clip->SetForeColor(Color::RGB(0, 0, 0));
    // The rectangle starts before the clip and ends far beyond it; both overhangs must be cut off.
    clip->FillRect(-5, -5, 100, 100);
    auto surface = picture->GetRGBSurface();
    EXPECT_EQ(surface.Pixel(2, 3), Color::RGB(0, 0, 0));
    EXPECT_EQ(surface.Pixel(5, 6), Color::RGB(0, 0, 0));
    EXPECT_EQ(surface.Pixel(6, 6), Color::RGB(255, 255, 255));
    EXPECT_EQ(surface.Pixel(1, 3), Color::RGB(255, 255, 255));
    // A clip of a clip stays inside both.
    auto inner = clip->Clip(3, 0, 10, 10);
    // The inner clip starts at picture x = 2 + 3 = 5, the last column of the outer one, so of its
    // 10 columns just one can be painted.
    inner->SetForeColor(Color::RGB(255, 0, 0));
    inner->FillRect(0, 0, 10, 10);
    EXPECT_EQ(surface.Pixel(5, 3), Color::RGB(255, 0, 0));
    EXPECT_EQ(surface.Pixel(6, 3), Color::RGB(255, 255, 255));
}

TEST(PictureTest, RectOutlineAndClear) {
    auto picture = NewPicture(6, 6, 32);
    auto& g = picture->GetGraphics();
    g.SetForeColor(Color::RGB(0, 0, 0));
    g.FillRect(0, 0, 6, 6);
    // Clearing paints white whatever the fore colour is, here inside a black border one pixel
    // wide.
    g.ClearRect(1, 1, 4, 4);
    g.SetForeColor(Color::RGB(255, 0, 0));
    g.DrawRect(1, 1, 4, 4);
    auto s = picture->GetRGBSurface();
    EXPECT_EQ(s.Pixel(0, 0), Color::RGB(0, 0, 0));
    EXPECT_EQ(s.Pixel(1, 1), Color::RGB(255, 0, 0));
    // A 4 x 4 outline at 1 has its far corner at 1 + 4 - 1 = 4, inside the rectangle and not one
    // past it.
    EXPECT_EQ(s.Pixel(4, 4), Color::RGB(255, 0, 0));
    EXPECT_EQ(s.Pixel(2, 2), Color::RGB(255, 255, 255));
}

TEST(PictureTest, TransformMapsEachChannel) {
    auto picture = NewPicture(1, 1, 32);
    picture->GetRGBSurface().SetPixel(0, 0, Color::RGB(10, 20, 30));
    framework::RGBSurface::ChannelMap red{}, green{}, blue{};
    for (int i = 0; i < 256; ++i) {
        // A map entry may lie beyond 255, as the upper ones here do; the result is held to the
        // range of a channel.
        red[i] = i + 100;
        green[i] = 255 - i;
        blue[i] = 999;
    }
    picture->GetRGBSurface().Transform(red, green, blue);
    // Red 10 gives 10 + 100 = 110, green 20 gives 255 - 20 = 235, and blue 999 is cut to 255.
    EXPECT_EQ(picture->GetRGBSurface().Pixel(0, 0), Color::RGB(110, 235, 255));
}

TEST(PictureTest, ImageRoundTripCarriesAlphaAsMask) {
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(10, 20, 30, 255));
    image.setPixel(1, 0, qRgba(40, 50, 60, 0));
    auto picture = framework::Picture::FromImage(image);
    ASSERT_TRUE(picture->HasMask());
    // Alpha is turned round on the way into the mask: 255 becomes black and 0 becomes white.
    EXPECT_EQ(picture->Mask()->GetRGBSurface().Pixel(0, 0), Color::RGB(0, 0, 0));
    EXPECT_EQ(picture->Mask()->GetRGBSurface().Pixel(1, 0), Color::RGB(255, 255, 255));
    const QImage back = picture->ToImage();
    EXPECT_EQ(back.pixel(0, 0), qRgba(10, 20, 30, 255));
    // Only the alpha of the clear pixel is compared, as its colour cannot be seen.
    EXPECT_EQ(qAlpha(back.pixel(1, 0)), 0);
}

TEST(PictureTest, TextMetricsFollowFontSettings) {
    auto picture = NewPicture(200, 40, 32);
    auto& g = picture->GetGraphics();
    g.SetTextFont(QStringLiteral("IPAGothic"));
    g.SetTextSize(20);
    // IPAGothic is monospaced: a half-width letter is half the size, a kana the whole size.
    EXPECT_DOUBLE_EQ(g.StringWidth(QStringLiteral("ab")), 20);
    EXPECT_DOUBLE_EQ(g.StringWidth(QStringLiteral("あ")), 20);
    EXPECT_DOUBLE_EQ(g.StringWidth(QString()), 0);
    // A Mac font name that is not installed is drawn in an installed Japanese font.
    g.SetTextFont(QStringLiteral("Osaka"));
    EXPECT_EQ(g.Font().family(), QStringLiteral("IPAGothic"));
    g.SetTextFont(QStringLiteral("Hiragino Mincho Pro"));
    EXPECT_EQ(g.Font().family(), QStringLiteral("IPAMincho"));

    g.SetTextFont(QStringLiteral("IPAGothic"));
    // A wrap width of 0 sets no limit, so the text stays on one line.
    const int oneLine = g.StringHeight(QStringLiteral("abc"), 0);
    EXPECT_GT(oneLine, 0);
    // A carriage return alone breaks the line.
    const int twoLines = g.StringHeight(QStringLiteral("abc\rdef"), 0);
    EXPECT_NEAR(twoLines, 2 * oneLine, 1);
    // Six letters of 10 pixels make 60; at a width of 30 they break into two lines of three, as
    // tall as the text broken by hand.
    EXPECT_EQ(g.StringHeight(QStringLiteral("abcdef"), 30), twoLines);
}

TEST(PictureTest, DrawStringPutsInkAboveTheBaseline) {
    auto picture = NewPicture(60, 40, 32);
    auto& g = picture->GetGraphics();
    g.SetTextFont(QStringLiteral("IPAGothic"));
    g.SetTextSize(20);
    g.SetForeColor(Color::RGB(0, 0, 0));
    // The y given is the baseline, not the top of the text, so the lowest ink is expected in row
    // 24, just above 25.
    g.DrawString(QStringLiteral("H"), 2, 25);
    // Both start outside the picture, so if nothing is drawn the checks below fail.
    int top = 100, bottom = -1;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            if (picture->GetRGBSurface().Pixel(x, y).red < 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    EXPECT_NEAR(bottom, 24, 1);
    EXPECT_GT(top, 5);
    EXPECT_LT(top, 15);
}

TEST(PictureTest, DrawStringWrapsOrCondensesAtTheWrapWidth) {
    // Counts the rows that hold any ink; a row's scan stops at its first dark pixel.
    const auto inkRows = [](framework::Picture& picture) {
        int rows = 0;
        for (int y = 0; y < picture.Height(); ++y) {
            bool ink = false;
            for (int x = 0; x < picture.Width() && !ink; ++x)
                ink = picture.GetRGBSurface().Pixel(x, y).red < 200;
            rows += ink;
        }
        return rows;
    };
    // Gives the rightmost column with ink, or -1 when there is none.
    const auto inkRight = [](framework::Picture& picture) {
        int right = -1;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                if (picture.GetRGBSurface().Pixel(x, y).red < 200)
                    right = std::max(right, x);
        return right;
    };
    // Twelve half-width letters at size 10 take 12 * 5 = 60 pixels, twice the wrap width of 30
    // used below.
    const auto draw = [](int wrap, bool condense) {
        auto picture = NewPicture(200, 60, 32);
        auto& g = picture->GetGraphics();
        g.SetTextFont(QStringLiteral("IPAGothic"));
        g.SetTextSize(10);
        g.SetForeColor(Color::RGB(0, 0, 0));
        g.DrawString(QStringLiteral("HHHHHHHHHHHH"), 0, 12, wrap, condense);
        return picture;
    };
    auto plain = draw(0, false);
    auto wrapped = draw(30, false);
    auto condensed = draw(30, true);
    EXPECT_GT(inkRight(*plain), 50);
    EXPECT_EQ(inkRows(*wrapped), inkRows(*plain) * 2); // 60 pixels of text in lines of 30
    EXPECT_LT(inkRight(*wrapped), 30);
    // Condensing squeezes the text sideways onto one line, so its height in ink must not change.
    EXPECT_EQ(inkRows(*condensed), inkRows(*plain));
    EXPECT_LT(inkRight(*condensed), 30);
}

namespace {

// Compares size and format first, since equal bytes mean equal pixels only in the same layout,
// then each row byte for byte.
bool SameImage(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.format() != b.format())
        return false;
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), size_t(a.bytesPerLine())) != 0)
            return false;
    }
    return true;
}

} // namespace

// Each row paints a picture, records everything it shows, packs it, and then expects the same
// bytes from every way of reading it. The order matters: the reads that keep a plane packed come
// first, the ones that widen it last.
TEST(PictureTest, AGreyPlaneIsKeptInOneByteAPixelAndDrawsExactlyAsBefore) {
    using Paint = std::function<void(framework::Picture&)>;
    const auto fill = [](Color colour) {
        // The colour is captured by value because the returned function outlives the call to fill.
        return [colour](framework::Picture& plane) {
            plane.GetGraphics().SetForeColor(colour);
            plane.GetGraphics().FillRect(0, 0, plane.Width(), plane.Height());
        };
    };
    const auto text = [](framework::Picture& plane) {
        auto& g = plane.GetGraphics();
        g.SetForeColor(Color::RGB(0, 0, 0));
        g.SetTextSize(14);
        g.DrawString(QStringLiteral("Ag あ"), 1, 14);
    };
    // The grey rises by 7 a column and wraps past 255: column 36 has 252, column 37 has 259 - 256
    // = 3.
    const auto ramp = [](framework::Picture& plane) {
        auto surface = plane.GetRGBSurface();
        for (int x = 0; x < plane.Width(); ++x)
            for (int y = 0; y < plane.Height(); ++y)
                surface.SetPixel(x, y, Color::RGB(x * 7 % 256, x * 7 % 256, x * 7 % 256));
    };
    const auto tinted = [&](framework::Picture& plane) {
        ramp(plane);
        // The ramp had 21 in each channel here. A difference of one in a single channel is enough
        // to keep the whole plane from packing.
        plane.GetRGBSurface().SetPixel(3, 2, Color::RGB(10, 10, 11)); // one pixel not grey
    };
    const struct {
        const char* what;
        Paint colour;
        Paint mask; // null: no mask
        bool colourPacks;
        bool maskPacks;
    } rows[] = {
        {"white text picture", fill(Color::RGB(255, 255, 255)), text, true, true},
        {"coloured box, grey ramp mask", fill(Color::RGB(200, 40, 10)), ramp, false, true},
        {"grey colour, mask with one tinted pixel", ramp, tinted, true, false},
        {"grey colour without a mask", ramp, nullptr, true, false},
        {"opaque black mask", text, fill(Color::RGB(0, 0, 0)), true, true},
    };
    for (const auto& row : rows) {
        auto picture = NewPicture(40, 20, 32);
        row.colour(*picture);
        // Mask() makes a mask where there is none, so it must not be called for the row without
        // one, or the byte counts would change.
        if (row.mask)
            row.mask(*picture->Mask());
        const QImage composite = picture->Composite();
        const QImage asFile = picture->ToImage();
        // copy() gives the record pixels of its own, apart from the plane that packing replaces.
        const QImage colour = picture->Image().copy();
        const QImage mask = row.mask ? picture->Mask()->Image().copy() : QImage();
        auto target = NewPicture(50, 30, 32);
        target->GetGraphics().DrawPicture(*picture, 3, 4);
        const QImage drawn = target->Image().copy();
        const int hitLevel = row.mask ? qRed(picture->Mask()->Image().pixel(5, 10)) : 0;

        const std::size_t before = picture->Bytes();
        const std::size_t saved = picture->PackGrey();
        EXPECT_EQ(picture->Bytes(), before - saved) << row.what;
        EXPECT_EQ(picture->IsGrey(), row.colourPacks) << row.what;
        if (row.mask) {
            EXPECT_EQ(picture->Mask(false)->IsGrey(), row.maskPacks) << row.what;
        }
        // A packed plane takes one byte a pixel, a wide one four. With 800 pixels, two packed
        // planes take 1600 bytes, and one packed beside one wide takes 800 + 3200 = 4000.
        const std::size_t pixels = 40 * 20;
        const std::size_t expected =
            (row.colourPacks ? 1 : 4) * pixels + (row.mask ? (row.maskPacks ? 1 : 4) : 0) * pixels;
        EXPECT_EQ(picture->Bytes(), expected) << row.what;

        // Reading a packed picture leaves it packed and gives the same pixels.
        EXPECT_TRUE(SameImage(picture->Composite(), composite)) << row.what;
        EXPECT_TRUE(SameImage(picture->MakeComposite(), composite)) << row.what;
        EXPECT_TRUE(SameImage(picture->ToImage(), asFile)) << row.what;
        EXPECT_EQ(picture->GetRGBSurface().Pixel(7, 3), Color::FromQColor(colour.pixelColor(7, 3)))
            << row.what;
        auto again = NewPicture(50, 30, 32);
        again->GetGraphics().DrawPicture(*picture, 3, 4);
        EXPECT_TRUE(SameImage(again->Image(), drawn)) << row.what;
        if (row.mask) {
            EXPECT_EQ(qRed(picture->Mask(false)->Plane().pixel(5, 10)), hitLevel) << row.what;
        }
        // (The composite of a picture without a mask is its colour plane, widened.)
        EXPECT_EQ(picture->IsGrey(), row.colourPacks && row.mask) << row.what << ": reading widened it";

        // Any other access widens the plane back to the same RGB32 pixels.
        EXPECT_TRUE(SameImage(picture->Image(), colour)) << row.what;
        if (row.mask) {
            EXPECT_TRUE(SameImage(picture->Mask()->Image(), mask)) << row.what;
        }
        // Image() has widened the plane by now, so this holds in every row, whether or not it had
        // packed.
        EXPECT_FALSE(picture->IsGrey());
    }
}
