#pragma once

#include "framework/Control.h"

#include <QComboBox>

namespace framework {

class Window;

// A pop-up menu of text rows, one of which is selected (ListIndex -1: none).
class PopupMenu : public QComboBox, public Control {
public:
    explicit PopupMenu(Window* window);

    QString ClassName() const override { return QStringLiteral("PopupMenu"); }

    void AddRow(const QString& text) { addItem(text); }
    void DeleteAllRows() { clear(); }
    int ListCount() const { return count(); }
    QString List(int row) const { return itemText(row); }
    int ListIndex() const { return currentIndex(); }
    // A row outside the list selects none.
    void SetListIndex(int row);
    void SetTextSize(double points) { SetWidgetTextSize(points); }
};

} // namespace framework
