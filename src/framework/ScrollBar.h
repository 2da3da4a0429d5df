#pragma once

#include "framework/Control.h"

#include <QScrollBar>
#include <functional>

namespace framework {

class Window;

// A scroll bar. Its value always lies within Minimum and Maximum, and every change of the value,
// also one made by the program or forced by a change of the range, raises ValueChanged at once,
// before the store returns. With LiveScroll the value follows the thumb while it is dragged;
// without it the value changes when the thumb is let go. Its orientation follows its shape.
class ScrollBar : public QScrollBar, public Control {
public:
    explicit ScrollBar(Window* window);
    explicit ScrollBar(QWidget* parent, Qt::Orientation orientation = Qt::Vertical);

    QString ClassName() const override { return QStringLiteral("ScrollBar"); }

    int Minimum() const { return minimum(); }
    void SetMinimum(int value) { setMinimum(value); }
    int Maximum() const { return maximum(); }
    void SetMaximum(int value) { setMaximum(value); }
    int Value() const { return value(); }
    void SetValue(int value) { setValue(value); }
    int LineStep() const { return singleStep(); }
    void SetLineStep(int step) { setSingleStep(step); }
    int PageStep() const { return pageStep(); }
    void SetPageStep(int step) { setPageStep(step); }
    bool LiveScroll() const { return hasTracking(); }
    void SetLiveScroll(bool live) { setTracking(live); }
    bool AcceptFocus() const { return focusPolicy() != Qt::NoFocus; }
    void SetAcceptFocus(bool accept) { setFocusPolicy(accept ? Qt::StrongFocus : Qt::NoFocus); }

    // A handler attached by the window: runs after Event_ValueChanged.
    void SetValueChangedHandler(std::function<void(ScrollBar&)> handler) { _handler = std::move(handler); }

protected:
    virtual void Event_ValueChanged() {}
    void resizeEvent(QResizeEvent* event) override;

private:
    void RunValueChanged();

    std::function<void(ScrollBar&)> _handler;
};

} // namespace framework
