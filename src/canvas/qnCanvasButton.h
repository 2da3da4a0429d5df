#pragma once

#include <QPoint>
#include <QString>
#include <memory>

class HwSlicePicture;
class QWidget;

namespace framework {
class Canvas;
class Picture;
} // namespace framework

// The small button canvases of a document window that a map canvas paints itself: found by
// name beside the canvas, and painted straight into the control so that the pressed look
// shows before a modal menu opens.
namespace qnCanvasButton {

// The button control of that name in the canvas's window, or null when the window has none.
framework::Canvas* Find(const QWidget* canvas, const QString& name);
// A new picture of the button's size holding its frame: the slices composed one pixel larger
// than the button, darkened while it is pressed, drawn at offset. A nil frame leaves it plain.
std::shared_ptr<framework::Picture> NewFramedPicture(const framework::Canvas& button,
                                                     const std::shared_ptr<HwSlicePicture>& frame,
                                                     bool pressed, QPoint offset);
// Puts the picture into the button and shows it at once.
void Show(framework::Canvas& button, const framework::Picture& picture);

} // namespace qnCanvasButton
