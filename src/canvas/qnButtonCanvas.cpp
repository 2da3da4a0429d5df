/*
 * Buffers the painting of a button: the constructor wraps the button's front image in a picture,
 * DrawFrame and callers of Graphics() draw on that, and nothing reaches the button until Show
 * copies it back. The button is held by reference and must outlive this object.
 */
#include "canvas/qnButtonCanvas.h"

#include "framework/Canvas.h"
#include "framework/Graphics.h"
#include "sprites/HwPicture.h"
#include "sprites/HwSlicePicture.h"

#include <QPainter>

qnButtonCanvas::qnButtonCanvas(framework::Canvas& button)
    : _button(button), _picture(framework::Picture::FromImage(button.FrontImage())) {
    // A front image of another size is not scaled: a blank picture of the button's size takes its
    // place.
    if (_picture->Width() != button.Width() || _picture->Height() != button.Height())
        _picture = std::make_shared<framework::Picture>(button.Width(), button.Height(), 32);
}

std::int32_t qnButtonCanvas::Width() const {
    return _picture->Width();
}

std::int32_t qnButtonCanvas::Height() const {
    return _picture->Height();
}

framework::Graphics& qnButtonCanvas::Graphics() {
    return _picture->GetGraphics();
}

void qnButtonCanvas::DrawFrame(const std::shared_ptr<HwSlicePicture>& frame, bool pressed) {
    // A 40 by 20 button gets a 41 by 21 frame; drawn from x -1, it covers columns 0 to 39.
    framework::PicturePtr picture = frame ? frame->GetPicture(Width() + 1, Height() + 1, 0) : nullptr;
    if (picture && pressed)
        picture = HwPicture::HwChangeBrightness(picture, -0.2);
    framework::Graphics& g = Graphics();
    if (picture)
        g.DrawPicture(*picture, -1, 0);
    g.SetTextFont(QString());
    g.SetTextSize(11);
    g.SetForeColor(framework::Color::RGB(0, 0, 0));
}

void qnButtonCanvas::Show() {
    QImage& front = _button.FrontImage();
    if (front.size() != _picture->Image().size())
        front = QImage(_picture->Image().size(), QImage::Format_RGB32);
    QPainter painter(&front);
    // Source mode replaces the old pixels instead of blending over them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, _picture->Image());
    painter.end();
    _button.MarkChanged(front.rect());
    _button.UpdateNow();
}
