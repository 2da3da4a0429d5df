/*
 * Sends a picture with a mask through PNG text and back, checking the line lengths of the text and
 * sample pixels of both picture and mask.
 */
#include "foundation/pictures/HwPicture2Png.h"

#include "framework/Exceptions.h"
#include "framework/Graphics.h"
#include "framework/RGBSurface.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using framework::Color;

TEST(HwPicture2PngTest, TextInLinesOf76ReadsBackWithItsMask) {
    auto picture = framework::NewPicture(30, 20, 32);
    // Each pixel gets its own colour. Red reaches 29 * 8 = 232 and green 19 * 12 = 228, so neither
    // passes 255.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            picture->GetRGBSurface().SetPixel(x, y, Color::RGB(x * 8, y * 12, 7));
    picture->Mask()->GetGraphics().SetForeColor(Color::RGB(255, 255, 255));
    // Columns 0 to 4 turn white, so column 2 must read back white and column 6 black.
    picture->Mask()->GetGraphics().FillRect(0, 0, 5, 20);

    const QString text = HwPicture2::HwPictureToPNGString(picture, 0);
    // The pair comes first in the pattern, or "\r\n" would split twice and leave an empty line.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    ASSERT_GT(lines.size(), 2);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        EXPECT_EQ(lines[i].size(), 76);
    EXPECT_LE(lines.last().size(), 76);

    auto back = HwPicture2::HwPNGStringToPicture(text, 0);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Width(), 30);
    EXPECT_EQ(back->GetRGBSurface().Pixel(29, 19), Color::RGB(232, 228, 7));
    EXPECT_EQ(back->Mask()->GetRGBSurface().Pixel(2, 2), Color::RGB(255, 255, 255));
    EXPECT_EQ(back->Mask()->GetRGBSurface().Pixel(6, 2), Color::RGB(0, 0, 0));

    EXPECT_EQ(HwPicture2::HwPNGStringToPicture(QStringLiteral("bm90IGEgcG5n"), 0), nullptr);
    EXPECT_EQ(HwPicture2::HwPNGStringToPicture(QString(), 0), nullptr);
    EXPECT_THROW(HwPicture2::HwPictureToPNGString(nullptr, 0), framework::NilObjectException);
}
