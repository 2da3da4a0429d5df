#pragma once

#include "framework/Window.h"

namespace framework {
class Label;
class ProgressBar;
} // namespace framework

// A small window with one line of text above a progress bar, shown while a long operation
// runs. Visible from the moment it is made.
class HwProgressDialog : public framework::Window {
public:
    HwProgressDialog();

    QString ClassName() const override { return QStringLiteral("HwProgressDialog"); }

    framework::ProgressBar* Bar() const;
    framework::Label* Message() const;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
};
