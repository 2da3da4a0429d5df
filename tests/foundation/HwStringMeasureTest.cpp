/*
 * Checks the width, height and wrapping of text in a given font. The expected values are whole
 * pixels worked out from the letter widths of one font, and lines are separated by char 13
 * throughout. Wrapping is tested twice: for the lines it gives, and for how many characters it has
 * to measure, so that the cost for a very long text is checked without a clock.
 */
#include "foundation/strings/HwStringMeasure.h"

#include "framework/Graphics.h"
#include "framework/Picture.h"

#include <gtest/gtest.h>

using namespace HwString;

namespace {

// The widths and line breaks expected below hold for this font, so it has to be installed where
// the tests run.
const QString kFont = QStringLiteral("IPAGothic");

// In IPAGothic at size 10 a Latin letter is 5 pixels wide and a kana 10.
QString Lines(std::initializer_list<const char16_t*> lines) {
    QStringList list;
    for (const char16_t* line : lines)
        list << QString::fromUtf16(line);
    return list.join(QChar(13));
}

} // namespace

TEST(HwStringMeasureTest, WidthIsTheWidestLineInWholePixels) {
    EXPECT_EQ(HwGetWidth(QStringLiteral("abc"), kFont, 10, true), 15);
    // The lines are 15, 30 and 10 pixels wide. The widest counts, not the last and not the sum.
    EXPECT_EQ(HwGetWidth(Lines({u"abc", u"abcdef", u"あ"}), kFont, 10, false), 30);
    EXPECT_EQ(HwGetWidth(QString(), kFont, 10, true), 0);
    // 16.5 pixels: the flag makes no difference.
    EXPECT_EQ(HwGetWidth(QStringLiteral("aaa"), kFont, 11, true), 16);
    EXPECT_EQ(HwGetWidth(QStringLiteral("aaa"), kFont, 11, false), 16);
}

// The first line takes the text size and each further line a larger step. At size 10 the step is
// 14, so three lines give 10 + 14 + 14 = 38. At size 12 it is 16, so two lines give 28.
TEST(HwStringMeasureTest, HeightCountsLinesAtTheSystemStep) {
    EXPECT_EQ(HwGetHeight(Lines({u"a", u"b", u"c"}), 10, false, QString(), 0), 38);
    EXPECT_EQ(HwGetHeight(QStringLiteral("a"), 10, false, QString(), 0), 10);
    EXPECT_EQ(HwGetHeight(Lines({u"a", u"b"}), 12, false, QString(), 0), 12 + 16);
    auto picture = framework::NewPicture(1, 1, 32);
    // Font and size have to be set before StringHeight is asked, as the wrapped height is compared
    // with what Graphics gives for the same settings.
    picture->GetGraphics().SetTextFont(kFont);
    picture->GetGraphics().SetTextSize(10);
    EXPECT_EQ(HwGetHeight(QStringLiteral("aaaa aaaa"), 10, true, kFont, 25),
              picture->GetGraphics().StringHeight(QStringLiteral("aaaa aaaa"), 25));
}

// At 5 pixels a letter, width 20 holds four letters, so "abcdefghij" becomes "abcd", "efgh" and
// "ij". With limit 2 the second line has to end in "...", which costs two Latin letters: "efgh"
// becomes "ef...". Behind Japanese text only one character is dropped, so "あいう" becomes "あい...". A
// character wider than the width still gets onto a line, after an empty one, so wrapping always
// moves forward.
TEST(HwStringMeasureTest, Wrapping) {
    const struct {
        const char* name;
        QString text;
        // A limit of 0 means any number of lines. The "..." appears only when text is left over,
        // so a limit equal to the number of lines changes nothing.
        int width, limit;
        QString want;
    } rows[] = {
        {"all lines fit", Lines({u"abc", u"de"}), 100, 0, Lines({u"abc", u"de"})},
        {"limit at the line count", Lines({u"abc", u"de"}), 100, 2, Lines({u"abc", u"de"})},
        {"limit 1, Latin end", Lines({u"abcd", u"xyz"}), 100, 1, QStringLiteral("ab...")},
        {"limit 1, Japanese end", Lines({u"あいう", u"え"}), 100, 1, QStringLiteral("あい...")},
        {"split with unmeasured runs", QStringLiteral("abcdefghij"), 20, 0, Lines({u"abcd", u"efgh", u"ij"})},
        {"limit reached with characters left", QStringLiteral("abcdefghij"), 20, 2,
         Lines({u"abcd", u"ef..."})},
        {"limit reached on the last segment", QStringLiteral("abcdefghij"), 20, 3,
         Lines({u"abcd", u"efgh", u"ij"})},
        {"only the last character left", QStringLiteral("abcde"), 20, 1, QStringLiteral("ab...")},
        {"empty line kept", Lines({u"ab", u"", u"cd"}), 100, 0, Lines({u"ab", u"", u"cd"})},
        {"empty line at width 0", Lines({u"ab", u"", u"cd"}), 0, 0,
         Lines({u"", u"a", u"b", u"", u"", u"c", u"d"})},
        {"character wider than the width", QStringLiteral("あa"), 5, 0, Lines({u"", u"あ", u"a"})},
        {"no ellipsis without a limit", QStringLiteral("abcdefghij"), 10, 0,
         Lines({u"ab", u"cd", u"ef", u"gh", u"ij"})},
        // Dropping before "..." stops at the start of the text.
        {"cut after an empty line", Lines({u"", u"abc"}), 100, 1, QStringLiteral("...")},
        {"cut after one letter", Lines({u"a", u"b"}), 100, 1, QStringLiteral("...")},
        {"surrogate pairs stay whole", QStringLiteral("𝒜𝒜𝒜a"), 20, 0, Lines({u"𝒜", u"𝒜", u"𝒜a"})},
        {"long segments end where they fill", QString(2000, u'a') + QStringLiteral("あ"), 5000, 0,
         QString(1000, u'a') + QChar(13) + QString(1000, u'a') + QChar(13) + QStringLiteral("あ")},
    };
    for (const auto& row : rows)
        EXPECT_EQ(HwGetWrapped(row.text, row.width, kFont, 10, row.limit).toStdString(),
                  row.want.toStdString())
            << row.name;
}

TEST(HwStringMeasureTest, ALongTextCostsWhatItsShownLinesCost) {
    // As a note is wrapped: three lines at most. The work is told by the characters measured.
    const auto measured = [](const QString& text, QString& wrapped) {
        // The counter keeps running over all calls, so the cost of one call is the difference
        // before and after it.
        const std::int64_t before = HwWrapMeasuredChars();
        wrapped = HwGetWrapped(text, 200, kFont, 10, 3);
        return HwWrapMeasuredChars() - before;
    };
    const QString words = QStringLiteral("plan review 会議 budget ");
    QString shortWrapped;
    // Longer than a line measured whole, short of a note that costs by its length.
    const std::int64_t shortCost = measured(words.repeated(200), shortWrapped);
    // The closing "..." proves that the short text already fills all three lines. Without that,
    // its cost would be no fair bound for the longer texts.
    ASSERT_TRUE(shortWrapped.endsWith(QStringLiteral("...")));
    const struct {
        const char* name;
        QString text;
    } rows[] = {
        {"one line of 1 MB", words.repeated(40'000)},
        {"one line of 16 MB", words.repeated(640'000)},
        {"short lines, 16 MB", (words.repeated(2) + QChar(13)).repeated(320'000)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QString wrapped;
        const std::int64_t cost = measured(row.text, wrapped);
        EXPECT_LE(cost, shortCost);
        // Two separators mean three lines, the limit passed to HwGetWrapped.
        EXPECT_LE(wrapped.count(QChar(13)), 2);
        // The rows without char 13 begin with the same characters as the short text, so cost and
        // result must be equal. The row with breaks wraps differently and only has to stay within
        // the bound.
        if (!row.text.contains(QChar(13))) {
            EXPECT_EQ(cost, shortCost);
            EXPECT_EQ(wrapped, shortWrapped) << "what is shown stays";
        }
    }
    // Characters of no width never fill a line: the line ends after kMaxMeasuredChars of them.
    QString wrapped;
    const std::int64_t cost = measured(QString(1'000'000, QChar(0x200B)), wrapped);
    // The bound is made of the three lines and kMaxMeasuredChars. The million characters of the
    // text play no part in it.
    EXPECT_LE(cost, 3 * 64 * kMaxMeasuredChars);
    EXPECT_EQ(wrapped.count(QChar(13)), 2);
}
