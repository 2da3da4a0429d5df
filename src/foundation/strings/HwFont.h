#pragma once

#include <QString>
#include <QStringList>

// The installed fonts, listed once, and the check that replaces a missing font by the default.
namespace HwFont {

// The Japanese system font that stands in for a font that is not installed. Documents keep the
// name; drawing maps it to an installed Japanese font.
inline const QString kDefaultFont = QStringLiteral("ヒラギノ角ゴ Pro W3");

// The shared list of installed font names, in the platform's order. Filled by the first call
// that finds it empty; callers only read it.
const QStringList& HwGetFonts();

// The name itself when such a font is installed (compared without regard to case), else the
// default font; the empty name also gives the default font.
QString HwCheckOrDefaultFont(const QString& name);

} // namespace HwFont
