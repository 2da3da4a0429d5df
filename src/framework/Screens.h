#pragma once

#include <QRect>

namespace framework {

// The attached screens; screen 0 is the main screen.
class Screens {
public:
    static int ScreenCount();
    // The screen's rectangle in global coordinates; an empty rectangle for an index out of range.
    static QRect Screen(int index);
};

} // namespace framework
