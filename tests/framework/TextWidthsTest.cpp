#include "framework/TextWidths.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace {

struct Setting {
    const char* font;
    double size;
    bool bold;
    bool italic;
};

} // namespace

// A remembered width is the one measuring gives, for every font, size, style and resolution:
// settings that differ in one thing only are asked in turn, twice, so that any of them left out
// of what tells widths apart would answer another's width the second time.
TEST(TextWidths, RememberedWidthsAreThoseOfTheirOwnFontStyleAndResolution) {
    framework::TextWidths::Clear();
    const framework::PicturePtr screen = framework::NewPicture(4, 4, 32);
    const framework::PicturePtr fine = framework::NewPicture(4, 4, 32);
    fine->MutableImage().setDotsPerMeterX(11811); // 300 dpi
    fine->MutableImage().setDotsPerMeterY(11811);
    const std::vector<Setting> settings = {{"IPAGothic", 12, false, false}, {"IPAGothic", 13, false, false},
                                           {"IPAGothic", 12, true, false},  {"IPAGothic", 12, false, true},
                                           {"IPAMincho", 12, false, false}, {"", 0, false, false}};
    const QStringList texts = {QStringLiteral("計画 review"), QStringLiteral("WWWW iiii"), QString()};
    for (int pass = 0; pass < 2; ++pass) {
        for (const framework::PicturePtr& picture : {screen, fine}) {
            framework::Graphics& g = picture->GetGraphics();
            for (const Setting& s : settings) {
                g.SetTextFont(QString::fromLatin1(s.font));
                g.SetTextSize(s.size);
                g.SetBold(s.bold);
                g.SetItalic(s.italic);
                for (const QString& text : texts) {
                    const double measured =
                        QFontMetricsF(g.Font(), &picture->Image()).horizontalAdvance(text);
                    EXPECT_EQ(g.StringWidth(text), measured)
                        << "pass " << pass << " " << s.font << " " << s.size << " bold " << s.bold
                        << " italic " << s.italic << " dpi " << picture->Image().logicalDpiX() << " "
                        << qPrintable(text);
                }
            }
        }
    }
    EXPECT_EQ(framework::TextWidths::HeldCount(), 2 * settings.size() * std::size_t(texts.size()));
}
