/*
 * Checks the shared list of installed fonts, and the lookup that returns the asked name if it is
 * installed and a fixed default if not.
 */
#include "foundation/strings/HwFont.h"

#include <gtest/gtest.h>

TEST(HwFont, ListsInstalledFontsOnceAndSharesTheList) {
    const QStringList& fonts = HwFont::HwGetFonts();
    ASSERT_FALSE(fonts.isEmpty());
    // Needs the IPAGothic font on the machine that runs the tests.
    EXPECT_TRUE(fonts.contains(QStringLiteral("IPAGothic"), Qt::CaseInsensitive));
    // Equal addresses show that both calls return the same list object.
    EXPECT_EQ(&HwFont::HwGetFonts(), &fonts);
}

// An installed name comes back spelled as it was asked for, even in capitals. The last row asks
// for the installed font again, so a default given just before must not stick.
TEST(HwFont, MissingFontsGiveTheDefault) {
    const QString installed = HwFont::HwGetFonts().first();
    const QString fallback = QStringLiteral("ヒラギノ角ゴ Pro W3");
    // Each name asked twice in a row: the repeated answer is the same as the first.
    const std::pair<QString, QString> asked[] = {{installed, installed},
                                                 {installed.toUpper(), installed.toUpper()},
                                                 {QString(), fallback},
                                                 {QStringLiteral(""), fallback},
                                                 {QStringLiteral("No Such Font 123"), fallback},
                                                 {installed, installed}};
    for (const auto& [name, answer] : asked)
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(HwFont::HwCheckOrDefaultFont(name), answer) << qPrintable(name) << " " << i;
}
