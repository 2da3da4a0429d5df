#include "foundation/strings/HwFont.h"

#include "framework/FontList.h"
#include "framework/Text.h"
#include "framework/Thread.h"

namespace HwFont {

namespace {
QStringList& Fonts() {
    static QStringList fonts;
    return fonts;
}
} // namespace

const QStringList& HwGetFonts() {
    QStringList& fonts = Fonts();
    if (fonts.isEmpty()) {
        const framework::FontList installed;
        for (int i = 0; i < installed.Count(); ++i) {
            fonts.append(installed.Name(i));
            framework::LoopYield();
        }
    }
    return fonts;
}

QString HwCheckOrDefaultFont(const QString& name) {
    // Taken on the first call and kept. A plain pointer rather than an initialised static, because
    // filling the list yields to other cooperative threads, which may call here in the meantime.
    static const QStringList* fonts = nullptr;
    if (!fonts)
        fonts = &HwGetFonts();
    // Every tessel asks for its font: the last name asked is answered without a search.
    static bool asked = false;
    static QString lastName;
    static QString lastAnswer;
    if (asked && name == lastName)
        return lastAnswer;
    lastAnswer = name.isEmpty() || framework::TextArrayIndexOf(*fonts, name) < 0 ? kDefaultFont : name;
    lastName = name;
    asked = true;
    return lastAnswer;
}

} // namespace HwFont
