#pragma once

#include "framework/Control.h"

#include <QCheckBox>

namespace framework {

class Window;

// A check box with its caption.
class CheckBox : public QCheckBox, public Control {
public:
    explicit CheckBox(Window* window);

    QString ClassName() const override { return QStringLiteral("CheckBox"); }

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    bool Value() const { return isChecked(); }
    void SetValue(bool ticked) { setChecked(ticked); }
    // 0 keeps the default size.
    void SetTextSize(double points) { SetWidgetTextSize(points); }
};

} // namespace framework
