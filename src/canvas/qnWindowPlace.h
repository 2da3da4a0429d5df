#pragma once

#include "foundation/rect/HwRect.h"

#include <QRect>
#include <vector>

// Where a document window opens from a stored place: within the main screen's available area,
// and always with its title bar on a screen, so that the user can drag the window by it. The
// bounds are those of the content area, with the title bar above them.
namespace qnWindowPlace {

// The height of the title bar above a window's content area.
constexpr int kTitleBar = 21;
// The stretch of a title bar that must lie on a screen for the user to take hold of it.
constexpr int kGrip = 40;
// How far in from the available area's corner a window brought back opens.
constexpr int kInset = 16;

// Whether the title bar of a window at bounds lies on one of the screens over at least kGrip of
// its width and half its height.
bool TitleBarOnAScreen(const QRect& bounds, const std::vector<QRect>& screens);

// The bounds brought back to the main screen, whose available area is given: a left beyond the
// right of all screens, a top beyond their bottom, and a place whose title bar meets no screen
// (past an edge, or in the gap between screens of different sizes) open near the area's corner.
QRect BroughtIntoView(QRect bounds, const QRect& available, const HwRect& allScreens,
                      const std::vector<QRect>& screens);

} // namespace qnWindowPlace
