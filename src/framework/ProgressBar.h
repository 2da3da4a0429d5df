#pragma once

#include "framework/Control.h"

#include <QProgressBar>

namespace framework {

class Window;

// A progress bar from 0 to Maximum; a maximum of 0 shows a bar without a range (busy).
class ProgressBar : public QProgressBar, public Control {
public:
    explicit ProgressBar(Window* window);

    QString ClassName() const override { return QStringLiteral("ProgressBar"); }

    int Maximum() const { return maximum(); }
    void SetMaximum(int maximum);
    int Value() const { return _value; }
    void SetValue(int value);

private:
    // Kept apart from the Qt value, which Qt resets when the range changes.
    int _value = 0;
    // Hands the value to Qt, when forced or when it moves the bar.
    void PassValue(bool force);
};

} // namespace framework
