#pragma once

#include "framework/Window.h"

#include <memory>

class HwEditField;

// The floating window on the right edge of the main screen that keeps every line traced since
// it was opened.
class HwTraceWindow : public framework::Window {
public:
    HwTraceWindow();

    QString ClassName() const override { return QStringLiteral("HwTraceWindow"); }

    // The application's one trace window; a new, empty one when none is open.
    static std::shared_ptr<HwTraceWindow> Instance();

    HwEditField* EditField1() const;
    // Appends the text and scrolls to the line that holds its end.
    void PutString(const QString& text);

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
};
