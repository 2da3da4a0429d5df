/*
 * Reads the font families from Qt once at construction, so the count and indexes stay fixed for
 * the object's life.
 */
#include "framework/FontList.h"

#include "framework/Exceptions.h"

#include <QFontDatabase>

namespace framework {

FontList::FontList() : _names(QFontDatabase::families()) {}

QString FontList::Name(int index) const {
    if (index < 0 || index >= Count())
        throw OutOfBoundsException(QStringLiteral("Font index %1 out of bounds").arg(index));
    return _names.at(index);
}

} // namespace framework
