#pragma once

#include "framework/Variant.h"
#include "framework/Window.h"

#include <QString>
#include <memory>
#include <utility>

class HwDictionary;
class qnMainCanvas;
namespace framework {
class ScrollBar;
} // namespace framework

// The document window as its canvas sees it: the window that holds the canvas, its scroll bars
// and whiteboard mode. The document window implements it.
class qnMapWindow : public framework::Window {
public:
    virtual framework::ScrollBar* ScrollBar1() const = 0;
    virtual framework::ScrollBar* ScrollBar2() const = 0;
    virtual qnMainCanvas* MainCanvas() const = 0;
    // Whiteboard mode: "Set" (on or off), "NextFrame".
    virtual void DoFullscreen(const QString& command, const framework::Variant& value) = 0;
    bool IsFullscreen() const { return _isFullscreen; }
    // The window's bounds before the last switch-on: "left", "top", "width", "height"; nil before it.
    const std::shared_ptr<HwDictionary>& FullScrBkupProps() const { return _fullScrBkupProps; }

protected:
    // Set by the window as DoFullscreen switches.
    void SetFullscreen(bool on) { _isFullscreen = on; }
    void SetFullScrBkupProps(std::shared_ptr<HwDictionary> bounds) { _fullScrBkupProps = std::move(bounds); }

private:
    bool _isFullscreen = false;
    std::shared_ptr<HwDictionary> _fullScrBkupProps;
};
