#pragma once

#include "framework/Control.h"

#include <QPushButton>
#include <functional>

namespace framework {

class Window;

// A push button. The default button answers Return and Enter in its window, the cancel
// button Escape.
class PushButton : public QPushButton, public Control {
public:
    explicit PushButton(Window* window);

    QString ClassName() const override { return QStringLiteral("PushButton"); }

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    bool Default() const { return _default; }
    void SetDefault(bool isDefault);
    bool Cancel() const { return _cancel; }
    void SetCancel(bool isCancel) { _cancel = isCancel; }
    void SetTextSize(double points);
    void SetBold(bool bold);

    // Runs the button's action as a click does.
    void Push();
    // A handler attached by the window: runs after Event_Action.
    void SetActionHandler(std::function<void(PushButton&)> handler) { _handler = std::move(handler); }

protected:
    virtual void Event_Action() {}

private:
    void RunAction();

    bool _default = false;
    bool _cancel = false;
    std::function<void(PushButton&)> _handler;
};

} // namespace framework
