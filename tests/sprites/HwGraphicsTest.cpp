#include "sprites/HwGraphics.h"

#include "TestSupport.h"
#include "framework/Picture.h"
#include "framework/RGBSurface.h"

#include <gtest/gtest.h>

#include <vector>

using framework::Color;

namespace {

// Rows that hold ink, grouped into runs: the bottom row of each run sits just above a baseline.
std::vector<int> InkRunBottoms(const framework::Picture& picture) {
    std::vector<int> bottoms;
    bool inRun = false;
    auto& p = const_cast<framework::Picture&>(picture);
    for (int y = 0; y < picture.Height(); ++y) {
        bool ink = false;
        for (int x = 0; x < picture.Width() && !ink; ++x)
            ink = p.GetRGBSurface().Pixel(x, y).red < 230;
        if (!ink && inRun)
            bottoms.push_back(y - 1);
        inRun = ink;
    }
    return bottoms;
}

framework::PicturePtr TextSurface(int w, int h, double size);

// The baselines of the drawn lines, from where their capitals end: the offset between the two
// is measured on one "H" drawn on a known baseline.
std::vector<int> Baselines(const framework::Picture& picture, double size) {
    auto reference = TextSurface(40, 40, size);
    HwGraphics::HwHbDrawString(reference->GetGraphics(), QStringLiteral("H"), 2, 30, 0);
    const int offset = 30 - InkRunBottoms(*reference).at(0);
    std::vector<int> baselines = InkRunBottoms(picture);
    for (int& b : baselines)
        b += offset;
    return baselines;
}

framework::PicturePtr TextSurface(int w, int h, double size) {
    auto picture = framework::NewPicture(w, h, 32);
    auto& g = picture->GetGraphics();
    g.SetTextFont(QStringLiteral("IPAGothic"));
    g.SetTextSize(size);
    g.SetForeColor(Color::RGB(0, 0, 0));
    return picture;
}

} // namespace

TEST(HwGraphicsTest, StringWidthInWholePixels) {
    auto picture = TextSurface(10, 10, 10);
    auto& g = picture->GetGraphics();
    EXPECT_EQ(HwGraphics::HwHbStringWidth(g, QString()), 0);
    EXPECT_EQ(HwGraphics::HwHbStringWidth(g, QStringLiteral("abc")), 15);
    EXPECT_EQ(HwGraphics::HwHbStringWidth(g, QStringLiteral("日本")), 20);
    g.SetTextSize(11);
    EXPECT_EQ(HwGraphics::HwHbStringWidth(g, QStringLiteral("a")), 5); // 5.5 truncated
}

TEST(HwGraphicsTest, LinesAtPitchOfOnePointFourSizes) {
    EXPECT_EQ(HwGraphics::LineStep(10), 14);
    EXPECT_EQ(HwGraphics::LineStep(12), 16);
    // Size 10, top 0: baselines 9, 23, 37.
    auto picture = TextSurface(80, 50, 10);
    HwGraphics::HwDrawStringLines(picture->GetGraphics(), QStringLiteral("HH\rHH\rHH"), 2, 0, 999);
    const std::vector<int> size10{9, 23, 37};
    EXPECT_EQ(Baselines(*picture, 10), size10);
    // Size 12: step 16, baselines 10, 26, 42; a last empty line draws nothing.
    auto twelve = TextSurface(80, 60, 12);
    HwGraphics::HwDrawStringLines(twelve->GetGraphics(), QStringLiteral("H\rH\rH\r"), 2, 0, 0);
    const std::vector<int> size12{10, 26, 42};
    EXPECT_EQ(Baselines(*twelve, 12), size12);
    twelve->ToImage().save(testsupport::BuildPath(QStringLiteral("HwDrawStringLines.png")));
}

TEST(HwGraphicsTest, LinesAreNeverWrapped) {
    auto picture = TextSurface(30, 30, 10);
    HwGraphics::HwDrawStringLines(picture->GetGraphics(), QStringLiteral("HHHHHHHHHHHH"), 0, 5, 10);
    const std::vector<int> one{14};
    EXPECT_EQ(Baselines(*picture, 10), one);
}
