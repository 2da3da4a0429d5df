#pragma once

#include "framework/FolderItem.h"

#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

// What the document side of a canvas does to the window that holds it: its bounds, whiteboard
// mode, and the title and marks that show its file. The window is the canvas's top-level
// widget; a canvas without one is left alone.
namespace qnCanvasWindow {

// The main screen, and its area without panels and docks.
QRect MainScreen();
QRect AvailableScreen();
// Every screen, the main one first.
std::vector<QRect> AllScreens();

// The window's content area in screen coordinates.
QRect Bounds(const QWidget* canvas);
void SetBounds(QWidget* canvas, const QRect& bounds);
// Sizes the content area and leaves the place to the window manager, which puts a window that
// asks for none where the user sees all of it. (A place asked for is that of the content area:
// at the screen's top the title bar would lie above the screen.)
void SetSize(QWidget* canvas, const QSize& size);
// The height of the menu bar that the window shows above its content area.
int MenuBarHeight(const QWidget* canvas);
// The bounds of the normal window, also while it is in whiteboard mode.
QRect NormalBounds(const QWidget* canvas);

bool IsWhiteboard(const QWidget* canvas);
// Makes the window fill the screen, keeping its normal bounds for saving.
void EnterWhiteboard(QWidget* canvas);

// The window shows the file: its name as the title, the file as its proxy, no modified mark.
void SetFile(QWidget* canvas, const framework::FolderItemPtr& file);

} // namespace qnCanvasWindow
