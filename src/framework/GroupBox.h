#pragma once

#include "framework/Control.h"

#include <QGroupBox>

namespace framework {

class Window;

// A frame around a group of controls, with an optional caption.
class GroupBox : public QGroupBox, public Control {
public:
    explicit GroupBox(Window* window);

    QString ClassName() const override { return QStringLiteral("GroupBox"); }

    QString Caption() const { return title(); }
    void SetCaption(const QString& caption) { setTitle(caption); }
};

} // namespace framework
