#pragma once

#include "framework/Control.h"

#include <QLabel>

namespace framework {

class Window;

// A static text.
class Label : public QLabel, public Control {
public:
    explicit Label(Window* window);

    QString ClassName() const override { return QStringLiteral("Label"); }

    QString Text() const { return text(); }
    void SetText(const QString& value) { setText(value); }
    double TextSize() const { return font().pointSizeF(); }
    // 0 keeps the default size.
    void SetTextSize(double points);
    void SetBold(bool bold);
    void SetMultiline(bool multiline) { setWordWrap(multiline); }
    // 0 default and left, 1 left, 2 centre, 3 right.
    void SetTextAlign(int align);
};

} // namespace framework
