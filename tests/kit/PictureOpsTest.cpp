/*
 * Checks the picture operations and the convolution on small pictures whose results can be worked
 * out by hand. Filled gives a uniform picture for the simple cases. Noise and ConvolvedAt serve
 * the last test, which compares each output pixel with a slow, direct calculation. A convolution
 * is given its tap count, source and weights, then run, and its destination is read only after Run
 * has succeeded.
 */
#include "kit/PictureOps.h"
#include "kit/PictureConvolution.h"

#include "framework/Graphics.h"
#include "framework/RGBSurface.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <vector>

using framework::Color;

namespace {

framework::PicturePtr Filled(int w, int h, Color colour) {
    auto picture = kit::NewColorPicture(w, h, 32);
    picture->GetGraphics().SetForeColor(colour);
    picture->GetGraphics().FillRect(0, 0, w, h);
    return picture;
}

// A picture of random levels, to reach every rounding case.
framework::PicturePtr Noise(int w, int h, quint32 seed) {
    auto picture = kit::NewColorPicture(w, h, 32);
    // The fixed seed gives the same levels in each run, so a failure can be repeated.
    QRandomGenerator random(seed);
    QImage& image = picture->MutableImage();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(random.bounded(256), random.bounded(256), random.bounded(256)));
    return picture;
}

// One channel of one pixel of the convolution, straight from its definition, summed in tap order.
int ConvolvedAt(const QImage& image, int x, int y, int channel, const std::vector<double>& hor,
                const std::vector<double>& ver) {
    // Three taps cover offsets -1 to 1 and four cover -2 to 1, so an even window leans to the left
    // and top. The offset comes from hor but serves both directions, so both lists must have the
    // same length.
    const int first = -(int(hor.size()) / 2);
    const auto level = [channel](QRgb p) {
        return channel == 0 ? qRed(p) : channel == 1 ? qGreen(p) : qBlue(p);
    };
    double sum = 0;
    for (size_t v = 0; v < ver.size(); ++v) {
        // Positions past an edge repeat the edge pixel. With width 3 and 8 taps, x = 0 reads
        // columns 0, 0, 0, 0, 0, 1, 2, 2.
        const int sy = std::clamp(y + first + int(v), 0, image.height() - 1);
        double rowSum = 0;
        for (size_t h = 0; h < hor.size(); ++h)
            rowSum += level(image.pixel(std::clamp(x + first + int(h), 0, image.width() - 1), sy)) * hor[h];
        // Each row is summed before its vertical weight is applied. Another order of additions
        // could round differently and tip a level, and the comparison allows no tolerance.
        sum += rowSum * ver[v];
    }
    // Rounds to the nearest level before limiting; the ramp weights add up to more than 1, so sums
    // can pass 255.
    return std::clamp(int(std::lround(sum)), 0, 255);
}

} // namespace

TEST(PictureOpsTest, CloneCopiesTheColourPlaneOnly) {
    auto picture = Filled(3, 2, Color::RGB(10, 20, 30));
    picture->Mask();
    auto copy = kit::Clone(*picture);
    EXPECT_FALSE(copy->HasMask());
    EXPECT_EQ(copy->GetRGBSurface().Pixel(2, 1), Color::RGB(10, 20, 30));
    // Writing to the copy must leave the source alone, so the two may not share pixels.
    copy->GetRGBSurface().SetPixel(0, 0, Color::RGB(0, 0, 0));
    EXPECT_EQ(picture->GetRGBSurface().Pixel(0, 0), Color::RGB(10, 20, 30));
}

TEST(PictureOpsTest, BrightnessMovesChannelsWithinLimits) {
    auto picture = Filled(1, 1, Color::RGB(10, 128, 250));
    // 250 + 100 is capped at 255 instead of wrapping round.
    EXPECT_EQ(kit::ChangeBrightnessLinear(*picture, 100)->GetRGBSurface().Pixel(0, 0),
              Color::RGB(110, 228, 255));
    // 10 - 127.5 stops at 0, while 0.5 and 122.5 both end on the lower level, 0 and 122.
    EXPECT_EQ(kit::ChangeBrightnessLinear(*picture, -127.5)->GetRGBSurface().Pixel(0, 0),
              Color::RGB(0, 0, 122));
}

TEST(PictureOpsTest, InvertOnlyTheRectangle) {
    auto picture = Filled(3, 1, Color::RGB(0, 100, 255));
    // The rectangle reaches past the 3 x 1 picture and only the part inside counts. Pixel 0 lies
    // left of it; the others become 255 minus each channel.
    auto inverted = kit::Invert(*picture, 1, 0, 5, 5);
    EXPECT_EQ(inverted->GetRGBSurface().Pixel(0, 0), Color::RGB(0, 100, 255));
    EXPECT_EQ(inverted->GetRGBSurface().Pixel(2, 0), Color::RGB(255, 155, 0));
}

TEST(PictureOpsTest, ScalingKeepsDepthAndScalesTheMaskAlong) {
    auto picture = Filled(4, 2, Color::RGB(200, 0, 0));
    picture->Mask()->GetGraphics().SetForeColor(Color::RGB(255, 255, 255));
    picture->Mask()->GetGraphics().FillRect(2, 0, 2, 2);
    auto smooth = kit::Scaling(*picture, 1, 8, 4);
    EXPECT_EQ(smooth->Width(), 8);
    EXPECT_FALSE(smooth->HasMask());
    auto both = kit::ScaleImageAndMask(*picture, 8, 4, false, 0);
    ASSERT_TRUE(both->HasMask());
    // The mask turns white at x = 2 of 4, which is x = 4 of 8 after doubling. Pixels 3 and 4 are
    // pure black and white, so the edge is not blended.
    EXPECT_EQ(both->Mask()->GetRGBSurface().Pixel(3, 3), Color::RGB(0, 0, 0));
    EXPECT_EQ(both->Mask()->GetRGBSurface().Pixel(4, 0), Color::RGB(255, 255, 255));
    EXPECT_FALSE(kit::ScaleImageAndMask(*Filled(2, 2, {}), 4, 4, false, 0)->HasMask());
}

TEST(PictureOpsTest, CopyPixelFastClipsToBothPictures) {
    auto source = Filled(4, 4, Color::RGB(1, 2, 3));
    auto target = Filled(3, 3, Color::RGB(9, 9, 9));
    // Only one pixel of the 4 x 4 block fits into the 3 x 3 target at (2, 2), and a partial copy
    // still counts as success. Starting at (5, 5) nothing overlaps, which gives false.
    EXPECT_TRUE(kit::CopyPixelFast(*target, *source, 2, 2, 0, 0, 4, 4));
    EXPECT_EQ(target->GetRGBSurface().Pixel(2, 2), Color::RGB(1, 2, 3));
    EXPECT_EQ(target->GetRGBSurface().Pixel(1, 1), Color::RGB(9, 9, 9));
    EXPECT_FALSE(kit::CopyPixelFast(*target, *source, 5, 5, 0, 0, 4, 4));
}

TEST(PictureConvolutionTest, BoxBlurSpreadsAPointEvenly) {
    auto picture = Filled(7, 7, Color::RGB(0, 0, 0));
    picture->GetRGBSurface().SetPixel(3, 3, Color::RGB(255, 90, 0));
    kit::PictureConvolution convolution;
    convolution.SetValueCount(3);
    convolution.SetSourcePicture(picture);
    for (int i = 0; i < 3; ++i) {
        convolution.SetHor(i, 1.0 / 3);
        convolution.SetVer(i, 1.0 / 3);
    }
    ASSERT_TRUE(convolution.Run(kit::PictureConvolution::kRed | kit::PictureConvolution::kBlue));
    auto out = convolution.DestinationPicture()->GetRGBSurface();
    // The point is spread over 3 x 3 pixels: 255 / 9 is 28.33, so 28. Pixel (1, 3) is two columns
    // away, out of reach.
    EXPECT_EQ(out.Pixel(2, 2).red, 28); // 255 / 9
    EXPECT_EQ(out.Pixel(4, 3).red, 28);
    EXPECT_EQ(out.Pixel(1, 3).red, 0);
    EXPECT_EQ(out.Pixel(3, 3).green, 90); // green not filtered
    EXPECT_EQ(out.Pixel(3, 2).green, 0);

    kit::PictureConvolution empty;
    // Without a source picture Run fails and leaves no destination.
    EXPECT_FALSE(empty.Run(7));
    EXPECT_FALSE(empty.DestinationPicture());
}

TEST(PictureConvolutionTest, MatchesTheDefinitionPixelForPixel) {
    // The rows include a single tap, even counts, and windows wider or taller than the picture,
    // where most reads fall on repeated edges.
    const struct {
        int width, height, taps;
        bool box; // every weight 1 / taps, as blurs set them; otherwise a ramp
    } rows[] = {
        {9, 7, 1, true},   {9, 7, 2, true},    {9, 7, 3, true},  {12, 10, 4, true},
        {30, 20, 6, true}, {40, 30, 19, true}, {3, 2, 8, true},  {1, 1, 5, true},
        {40, 3, 33, true}, {9, 7, 5, false},   {6, 4, 4, false},
    };
    for (const auto& row : rows) {
        std::vector<double> hor(size_t(row.taps)), ver(size_t(row.taps));
        for (int i = 0; i < row.taps; ++i) {
            // The ramp rises across and falls downwards: with 5 taps 0.1 to 0.5, and 5/7 to 1/7.
            // Swapped axes or a reversed window would therefore change the result, which equal
            // weights would hide.
            hor[size_t(i)] = row.box ? 1.0 / row.taps : (i + 1) / 10.0;
            ver[size_t(i)] = row.box ? 1.0 / row.taps : (row.taps - i) / 7.0;
        }
        auto picture = Noise(row.width, row.height, quint32(row.taps * 100 + row.width));
        kit::PictureConvolution convolution;
        convolution.SetValueCount(row.taps);
        convolution.SetSourcePicture(picture);
        for (int i = 0; i < row.taps; ++i) {
            convolution.SetHor(i, hor[size_t(i)]);
            convolution.SetVer(i, ver[size_t(i)]);
        }
        ASSERT_TRUE(convolution.Run(kit::PictureConvolution::kRed | kit::PictureConvolution::kBlue));
        const QImage& in = picture->Image();
        const QImage& out = convolution.DestinationPicture()->Image();
        int wrong = 0;
        for (int y = 0; y < row.height; ++y) {
            for (int x = 0; x < row.width; ++x) {
                // Green is taken from the input because Run gets only the red and blue flags.
                const QRgb want = qRgb(ConvolvedAt(in, x, y, 0, hor, ver), qGreen(in.pixel(x, y)),
                                       ConvolvedAt(in, x, y, 2, hor, ver));
                // Mismatches are counted, so a bad row gives one message and not one for each
                // pixel.
                wrong += out.pixel(x, y) != want;
            }
        }
        EXPECT_EQ(wrong, 0) << row.width << "x" << row.height << " taps " << row.taps << " box " << row.box;
    }
}
