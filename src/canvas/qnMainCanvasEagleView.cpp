// Eagle View: the switchable edge scrolling, its timer and its button.
#include "canvas/qnButtonCanvas.h"
#include "canvas/qnMainCanvas.h"

#include "framework/Canvas.h"
#include "framework/Graphics.h"
#include "framework/Numbers.h"
#include "framework/Text.h"
#include "resources/qnResManager.h"
#include "services/callbacks/HwCallback.h"
#include "services/callbacks/HwTimer.h"
#include "sprites/HwSlicePicture.h"

#include <QCursor>
#include <array>

using framework::ToInt32;

namespace {

// The button's pictures, made at the first call of DoEagle and shared by every canvas.
struct EagleStatics {
    std::shared_ptr<HwSlicePicture> sp;
    std::array<framework::PicturePtr, 2> imgs; // off, on
};

// The lambda runs once, at the first paint of the button. The static then holds the frame and both
// icons until the program ends, so later paints load nothing.
EagleStatics& Statics() {
    static EagleStatics statics = [] {
        EagleStatics s;
        s.sp = qnResManager::GetSlicePicture(qnButtonCanvas::FramePath());
        s.imgs[0] = qnResManager::GetPicture(QStringLiteral("Resources/System/EagleIcon_1.png"));
        s.imgs[1] = qnResManager::GetPicture(QStringLiteral("Resources/System/EagleIcon_2.png"));
        return s;
    }();
    return statics;
}

constexpr int kEaglePeriod = 33;

} // namespace

// Only "Set" reads value. "Set" and both mouse commands call back into this method with
// "EagleBt.Paint", and that paint is what starts or stops the timer.
void qnMainCanvas::DoEagle(const QString& command, const framework::Variant& value) {
    if (framework::TextEquals(command, u"Close")) {
        // The timer goes off before its pointer is dropped, because its callback holds a bare
        // pointer to this canvas.
        if (const std::shared_ptr<HwTimer>& timer = _view.EagleTimer())
            timer->SetMode(framework::Timer::ModeOff);
        _view.SetEagleTimer(nullptr);
    } else if (framework::TextEquals(command, u"Update")) {
        // Each timer tick arrives here through DoCallback, which turns "DoEagle.Update" into this
        // command.
        DoScroll(QStringLiteral("AutoScroll2"));
        Redraw(false, nullptr);
    } else if (framework::TextEquals(command, u"Set")) {
        // The switch changes before the paint, which reads it to choose the icon and the timer
        // mode.
        _view.SetAutoScroll(value.BooleanValue());
        DoEagle(QStringLiteral("EagleBt.Paint"));
    } else if (framework::TextEquals(command, u"EagleBt.MouseDown")) {
        _gestures.buttons.eagle = true;
        DoEagle(QStringLiteral("EagleBt.Paint"));
    } else if (framework::TextEquals(command, u"EagleBt.MouseUp")) {
        // A release toggles the switch only if the pointer is still over the button, so dragging
        // off it cancels the click. Both edges count: with Left 10 and Width 80, x from 10 to 90
        // is inside.
        if (const framework::Control* button = _WindowControl(QStringLiteral("EagleBt"))) {
            const QPoint at = mapFromGlobal(QCursor::pos());
            if (button->Left() <= at.x() && at.x() <= button->Left() + button->Width() &&
                button->Top() <= at.y() && at.y() <= button->Top() + button->Height())
                DoEagle(QStringLiteral("Set"), !_view.IsAutoScroll());
        }
        // The paint inside "Set" still shows the button pressed; clearing the flag first and
        // painting again shows it released.
        _gestures.buttons.eagle = false;
        DoEagle(QStringLiteral("EagleBt.Paint"));
    } else if (framework::TextEquals(command, u"EagleBt.Paint")) {
        _PaintEagleButton();
    }
}

void qnMainCanvas::_PaintEagleButton() {
    const EagleStatics& s = Statics();
    // A missing control, one of another type or one without area skips the drawing, but the timer
    // below is still brought in line.
    if (auto* control = dynamic_cast<framework::Canvas*>(_WindowControl(QStringLiteral("EagleBt")));
        control && control->Width() > 0 && control->Height() > 0) {
        qnButtonCanvas button(*control);
        const std::int32_t w = button.Width();
        const std::int32_t h = button.Height();
        button.DrawFrame(s.sp, _gestures.buttons.eagle);
        framework::Graphics& g = button.Graphics();
        const QString label = QStringLiteral("Eagle View");
        const framework::PicturePtr& icon = s.imgs[_view.IsAutoScroll() ? 1 : 0];
        const std::int32_t iconWidth = icon ? icon->Width() : 0;
        const std::int32_t labelWidth = ToInt32(g.StringWidth(label));
        if (icon)
            g.DrawPicture(*icon, 5, h / 2 - icon->Height() / 2);
        // The label is centred in the room right of the icon. With w 125, iconWidth 20 and
        // labelWidth 60, x is 25 + 50 - 30 - 1 = 44.
        g.DrawString(label, ToInt32((iconWidth + 5) + (w - iconWidth - 5) / 2.0 - labelWidth / 2.0 - 1),
                     ToInt32(h / 2.0 + g.TextSize() / 2));
        button.Show();
    }
    // The timer follows the switch at each paint of the button.
    if (_view.IsAutoScroll()) {
        // Switching off keeps the timer, so it is built only at the first use or after "Close".
        if (!_view.EagleTimer()) {
            // The canvas outlives its timer ("Close" drops it), so the callback need not own it.
            const HwCallbackListenerPtr listener(HwCallbackListenerPtr(), this);
            // The command text must match the one DoCallback tests for.
            auto timer = std::make_shared<HwTimer>(
                std::make_shared<HwCallback>(listener, QStringLiteral("DoEagle.Update"), framework::Variant(),
                                             framework::Variant(), framework::Variant()));
            timer->SetPeriod(kEaglePeriod);
            _view.SetEagleTimer(std::move(timer));
        }
        _view.EagleTimer()->SetMode(framework::Timer::ModeMultiple);
    } else if (const std::shared_ptr<HwTimer>& timer = _view.EagleTimer()) {
        timer->SetMode(framework::Timer::ModeOff);
    }
}
