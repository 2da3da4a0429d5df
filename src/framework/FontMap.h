#pragma once

#include <QString>

namespace framework {

// The installed font family that draws text stored under a font name. Names of fonts that are
// not installed (Mac fonts kept in documents) map to an installed Japanese font: a Mincho name
// to IPAMincho, every other name to IPAGothic.
QString InstalledFontFamily(const QString& name);

} // namespace framework
