#include "foundation/strings/HwFont.h"

#include "framework/FontList.h"
#include "framework/Text.h"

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
        for (int i = 0; i < installed.Count(); ++i)
            fonts.append(installed.Name(i));
    }
    return fonts;
}

QString HwCheckOrDefaultFont(const QString& name) {
    // Kept from the first call; the list object is the one HwGetFonts fills, also later on.
    static const QStringList& fonts = HwGetFonts();
    if (name.isEmpty() || framework::TextArrayIndexOf(fonts, name) < 0)
        return kDefaultFont;
    return name;
}

} // namespace HwFont
