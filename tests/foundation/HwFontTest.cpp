#include "foundation/strings/HwFont.h"

#include <gtest/gtest.h>

TEST(HwFont, ListsInstalledFontsOnceAndSharesTheList) {
    const QStringList& fonts = HwFont::HwGetFonts();
    ASSERT_FALSE(fonts.isEmpty());
    EXPECT_TRUE(fonts.contains(QStringLiteral("IPAGothic"), Qt::CaseInsensitive));
    EXPECT_EQ(&HwFont::HwGetFonts(), &fonts);
}

TEST(HwFont, MissingFontsGiveTheDefault) {
    const QString installed = HwFont::HwGetFonts().first();
    EXPECT_EQ(HwFont::HwCheckOrDefaultFont(installed), installed);
    EXPECT_EQ(HwFont::HwCheckOrDefaultFont(installed.toUpper()), installed.toUpper());
    EXPECT_EQ(HwFont::HwCheckOrDefaultFont(QString()), QStringLiteral("ヒラギノ角ゴ Pro W3"));
    EXPECT_EQ(HwFont::HwCheckOrDefaultFont(QStringLiteral("No Such Font 123")),
              QStringLiteral("ヒラギノ角ゴ Pro W3"));
}
