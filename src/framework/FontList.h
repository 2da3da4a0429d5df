#pragma once

#include <QString>
#include <QStringList>

namespace framework {

// The fonts installed on the system, read once when the list is made: a count and a family
// name by index, in the platform's order.
class FontList {
public:
    FontList();

    int Count() const { return int(_names.size()); }
    // Raises OutOfBoundsException for an index outside 0 to Count() - 1.
    QString Name(int index) const;

private:
    QStringList _names;
};

} // namespace framework
