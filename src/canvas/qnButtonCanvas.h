#pragma once

#include "framework/Picture.h"

#include <QString>
#include <memory>

class HwSlicePicture;
namespace framework {
class Canvas;
class Graphics;
} // namespace framework

// Drawing onto one of the document window's small button canvases: a picture of the button's
// present look is drawn on and then shown in the button at once.
class qnButtonCanvas {
public:
    explicit qnButtonCanvas(framework::Canvas& button);

    std::int32_t Width() const;
    std::int32_t Height() const;
    framework::Graphics& Graphics();

    // The button frame: the slice picture at one pixel more than the button each way, 0.2
    // darker while pressed, drawn from x -1; then the label font: the system font at 11 in black.
    void DrawFrame(const std::shared_ptr<HwSlicePicture>& frame, bool pressed);
    // Shows what was drawn.
    void Show();

    // The resource path of the button frame.
    static QString FramePath() { return QStringLiteral("Resources/System/WinFrameBt.slice"); }

private:
    framework::Canvas& _button;
    framework::PicturePtr _picture;
};
