#pragma once

#include <memory>
#include <utility>

class HwTimer;

// What a canvas shows of its scene: the zoom factor, and Eagle View's edge scrolling with the
// timer that drives it while it is on.
class qnCanvasView {
public:
    double Zoom() const { return _zoom; }
    void SetZoom(double factor) { _zoom = factor; }
    bool IsAutoScroll() const { return _isAutoScroll; }
    void SetAutoScroll(bool on) { _isAutoScroll = on; }
    const std::shared_ptr<HwTimer>& EagleTimer() const { return _eagleTimer; }
    void SetEagleTimer(std::shared_ptr<HwTimer> timer) { _eagleTimer = std::move(timer); }

private:
    double _zoom = 1.0;
    bool _isAutoScroll = false;
    std::shared_ptr<HwTimer> _eagleTimer;
};
