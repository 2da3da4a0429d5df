/*
 * Finds a button through the canvas's window, builds a picture with its frame, and copies a
 * finished picture into the button's front image. The functions share no state: the caller carries
 * the picture from NewFramedPicture to Show and can draw on it in between.
 */
#include "canvas/qnCanvasButton.h"

#include "framework/Canvas.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "framework/Window.h"
#include "sprites/HwPicture.h"
#include "sprites/HwSlicePicture.h"

#include <QPainter>

namespace qnCanvasButton {

framework::Canvas* Find(const QWidget* canvas, const QString& name) {
    QWidget* window = canvas ? canvas->window() : nullptr;
    // A canvas that is its own top-level window has no controls beside it to search.
    if (!window || window == canvas)
        return nullptr;
    // A control of that name that is not a Canvas fails the cast and also gives null.
    if (auto* frameworkWindow = dynamic_cast<framework::Window*>(window))
        return dynamic_cast<framework::Canvas*>(frameworkWindow->ControlByName(name));
    return window->findChild<framework::Canvas*>(name);
}

std::shared_ptr<framework::Picture> NewFramedPicture(const framework::Canvas& button,
                                                     const std::shared_ptr<HwSlicePicture>& frame,
                                                     bool pressed, QPoint offset) {
    const int w = button.width();
    const int h = button.height();
    framework::PicturePtr picture = framework::NewPicture(w, h, 32);
    if (!frame)
        return picture;
    framework::PicturePtr background = frame->GetPicture(w + 1, h + 1, 0);
    if (pressed)
        background = HwPicture::HwChangeBrightness(background, -0.2);
    // With offset (-1, 0), the extra pixel of width falls off the left edge.
    picture->GetGraphics().DrawPicture(*background, offset.x(), offset.y());
    return picture;
}

void Show(framework::Canvas& button, const framework::Picture& picture) {
    QImage& front = button.FrontImage();
    // Without a front image there is nothing to paint on, so no update is asked for either.
    if (front.isNull())
        return;
    QPainter painter(&front);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, picture.Composite());
    painter.end();
    button.MarkChanged(front.rect());
    button.UpdateNow();
}

} // namespace qnCanvasButton
