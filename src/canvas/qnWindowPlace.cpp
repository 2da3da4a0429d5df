/*
 * Corrects a stored window rectangle by moving it, without changing its size. BroughtIntoView
 * first mends left and top separately, then has TitleBarOnAScreen judge the result and resets both
 * if it fails.
 */
#include "canvas/qnWindowPlace.h"

namespace qnWindowPlace {

bool TitleBarOnAScreen(const QRect& bounds, const std::vector<QRect>& screens) {
    const QRect titleBar(bounds.left(), bounds.top() - kTitleBar, bounds.width(), kTitleBar);
    for (const QRect& screen : screens) {
        const QRect shown = titleBar.intersected(screen);
        // Of 21 rows 11 must show, as 10 * 2 is only 20; a window narrower than kGrip needs its
        // whole width on one screen.
        if (shown.width() >= std::min(kGrip, bounds.width()) && shown.height() * 2 >= kTitleBar)
            return true;
    }
    return false;
}

QRect BroughtIntoView(QRect bounds, const QRect& available, const HwRect& allScreens,
                      const std::vector<QRect>& screens) {
    const int left = available.left() + kInset;
    const int top = available.top() + kTitleBar + kInset;
    if (allScreens.right < bounds.left())
        bounds.moveLeft(left);
    if (allScreens.bottom < bounds.top())
        bounds.moveTop(top);
    // With no screens listed the test would fail for every place, so it is skipped.
    if (!screens.empty() && !TitleBarOnAScreen(bounds, screens))
        bounds.moveTopLeft(QPoint(left, top));
    return bounds;
}

} // namespace qnWindowPlace
