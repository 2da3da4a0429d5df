/*
 * Converts known colours to hue, saturation and value and back, and encodes bytes as base64 with
 * and without line breaks.
 */
#include "framework/ColorHSV.h"
#include "framework/Base64.h"

#include <gtest/gtest.h>

using framework::Color;

TEST(ColorHSVTest, RoundTripAndHueAroundTheCircle) {
    const struct {
        Color colour;
        double hue, saturation, value;
    } rows[] = {
        {Color::RGB(255, 0, 0), 0, 1, 1},
        {Color::RGB(0, 255, 0), 1.0 / 3, 1, 1},
        {Color::RGB(0, 0, 255), 2.0 / 3, 1, 1},
        {Color::RGB(128, 0, 255), 0.75, 1, 1},
        {Color::RGB(128, 128, 128), 0, 0, 128 / 255.0},
    };
    for (const auto& row : rows) {
        const auto hsv = framework::ToHSV(row.colour);
        // RGB(128, 0, 255) gives (4 + 128 / 255) / 6, about 0.7503, so the row's 0.75 needs a
        // tolerance, while saturation and value come out exact.
        EXPECT_NEAR(hsv.hue, row.hue, 0.003);
        EXPECT_NEAR(hsv.saturation, row.saturation, 1e-9);
        EXPECT_NEAR(hsv.value, row.value, 1e-9);
        EXPECT_EQ(framework::HSV(hsv.hue, hsv.saturation, hsv.value), row.colour);
    }
    EXPECT_EQ(framework::HSV(1.25, 1, 1), framework::HSV(0.25, 1, 1));
    EXPECT_EQ(framework::HSV(-0.75, 1, 1), framework::HSV(0.25, 1, 1));
    // Saturation and value outside 0 to 1 are clamped, not wrapped as hue is: a value of -1 counts
    // as 0, which is black.
    EXPECT_EQ(framework::HSV(0, 2, -1), Color::RGB(0, 0, 0));
}

TEST(Base64Test, LinesOfTheGivenLengthAndDecodingSkipsBreaks) {
    const QByteArray data(100, '\x7f');
    const QByteArray oneLine = framework::EncodeBase64(data, 0);
    EXPECT_FALSE(oneLine.contains('\n'));
    const QByteArray broken = framework::EncodeBase64(data, 76);
    const QList<QByteArray> lines = broken.split('\n');
    // 100 bytes make 136 characters, so one break leaves lines of 76 and 60, with none at the end.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], oneLine.left(76) + "\r");
    EXPECT_EQ(lines[1], oneLine.mid(76));
    EXPECT_EQ(framework::DecodeBase64(broken), data);
    EXPECT_EQ(framework::DecodeBase64(oneLine), data);
}
