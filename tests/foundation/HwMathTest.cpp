/*
 * Checks angle, distance, rotation and choice helpers against values worked out by hand.
 */
#include "foundation/strings/HwMath.h"

#include "framework/Object.h"

#include <gtest/gtest.h>

namespace {
constexpr double kPi = 3.141592653589793;
}

TEST(HwMath, AngleConversions) {
    EXPECT_DOUBLE_EQ(HwMath::DigToRad(180), kPi);
    EXPECT_DOUBLE_EQ(HwMath::RadToDig(kPi), 180);
    EXPECT_DOUBLE_EQ(HwMath::DigToRad(-90), -kPi / 2);
    // The arguments are x, then y. The half turn comes out as +pi, while points below the x axis
    // give negative angles.
    EXPECT_DOUBLE_EQ(HwMath::PtToRad(0, 1), kPi / 2);
    EXPECT_DOUBLE_EQ(HwMath::PtToRad(-1, 0), kPi);
    EXPECT_DOUBLE_EQ(HwMath::PtToRad(0, -1), -kPi / 2);
    EXPECT_DOUBLE_EQ(HwMath::PtToRad(1, 0), 0);
}

TEST(HwMath, DistanceDropsFractionsOfTheDifferences) {
    EXPECT_DOUBLE_EQ(HwMath::GetPtDist(0, 0, 3, 4), 5);
    EXPECT_DOUBLE_EQ(HwMath::GetPtDist(3, 4, 0, 0), 5);
    EXPECT_DOUBLE_EQ(HwMath::GetPtDist(0, 0, 3.9, 4.9), 5);
    // The difference is cut, not the coordinates: 1.2 - 0.5 = 0.7 becomes 0, while cutting 1.2 and
    // 0.5 first would give 1.
    EXPECT_DOUBLE_EQ(HwMath::GetPtDist(0.5, 0, 1.2, 0), 0);
    EXPECT_DOUBLE_EQ(HwMath::GetPtDist(-1, -1, -1, -1), 0);
}

TEST(HwMath, RotatePtTurnsAboutTheOrigin) {
    const auto quarter = HwMath::RotatePt(1, 0, kPi / 2);
    // kPi is only the double nearest to pi, so its cosine is not exactly zero and the check needs
    // a tolerance.
    EXPECT_NEAR(quarter[0], 0, 1e-12);
    EXPECT_NEAR(quarter[1], 1, 1e-12);
    const auto origin = HwMath::RotatePt(0, 0, 1.234);
    EXPECT_DOUBLE_EQ(origin[0], 0);
    EXPECT_DOUBLE_EQ(origin[1], 0);
    const auto half = HwMath::RotatePt(3, 4, kPi);
    EXPECT_NEAR(half[0], -3, 1e-12);
    EXPECT_NEAR(half[1], -4, 1e-12);
}

TEST(HwMath, SwitchesPickTheSecondWhenTrue) {
    EXPECT_EQ(HwMath::HwSwitchNum(1, 10, true), 10);
    EXPECT_EQ(HwMath::HwSwitchNum(1, 10, false), 1);

    const auto a = std::make_shared<framework::Object>();
    const auto b = std::make_shared<framework::Object>();
    EXPECT_EQ(HwMath::HwSwitch(a, b, false).ObjectValue(), a);
    EXPECT_EQ(HwMath::HwSwitch(a, b, true).ObjectValue(), b);
    // The two choices may differ in type, as the answer is a variant.
    EXPECT_EQ(HwMath::HwSwitch(QStringLiteral("x"), 2, true).IntegerValue(), 2);
}
