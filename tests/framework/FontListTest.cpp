/*
 * Walks the installed font families from index 0 to Count() - 1, needs IPAGothic among them, and
 * expects an exception one step past either end.
 */
#include "framework/FontList.h"

#include "framework/Exceptions.h"

#include <gtest/gtest.h>

TEST(FontList, NamesTheInstalledFamiliesByIndex) {
    const framework::FontList fonts;
    ASSERT_GT(fonts.Count(), 0);
    QStringList names;
    for (int i = 0; i < fonts.Count(); ++i)
        names.append(fonts.Name(i));
    EXPECT_TRUE(names.contains(QStringLiteral("IPAGothic")));
    EXPECT_THROW(fonts.Name(-1), framework::OutOfBoundsException);
    EXPECT_THROW(fonts.Name(fonts.Count()), framework::OutOfBoundsException);
}
