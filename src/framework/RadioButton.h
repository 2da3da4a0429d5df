#pragma once

#include "framework/Control.h"

#include <QRadioButton>

namespace framework {

class Window;

// A radio button. The radio buttons of one window form one group: selecting one clears the
// others; none is selected until one is.
class RadioButton : public QRadioButton, public Control {
public:
    explicit RadioButton(Window* window);

    QString ClassName() const override { return QStringLiteral("RadioButton"); }

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    bool Value() const { return isChecked(); }
    // False clears this button alone, so that the group can be left with none selected.
    void SetValue(bool selected);
    void SetTextSize(double points) { SetWidgetTextSize(points); }
};

} // namespace framework
