#pragma once

#include "framework/FolderItem.h"

#include <QRect>

class QWidget;

// What the document side of a canvas does to the window that holds it: its bounds, whiteboard
// mode, and the title and marks that show its file. The window is the canvas's top-level
// widget; a canvas without one is left alone.
namespace qnCanvasWindow {

// The main screen, and its area without panels and docks.
QRect MainScreen();
QRect AvailableScreen();

// The window's content area in screen coordinates.
QRect Bounds(const QWidget* canvas);
void SetBounds(QWidget* canvas, const QRect& bounds);
// The bounds of the normal window, also while it is in whiteboard mode.
QRect NormalBounds(const QWidget* canvas);

bool IsWhiteboard(const QWidget* canvas);
// Makes the window fill the screen, keeping its normal bounds for saving.
void EnterWhiteboard(QWidget* canvas);

// The window shows the file: its name as the title, the file as its proxy, no modified mark.
void SetFile(QWidget* canvas, const framework::FolderItemPtr& file);

} // namespace qnCanvasWindow
