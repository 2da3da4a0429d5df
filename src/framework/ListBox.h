#pragma once

#include "framework/Control.h"

#include <QListWidget>
#include <functional>

namespace framework {

class Window;

// A list of text rows with at most one selected row (ListIndex -1: none); a selection is not
// required, so a Control-click clears it again.
class ListBox : public QListWidget, public Control {
public:
    explicit ListBox(Window* window);

    QString ClassName() const override { return QStringLiteral("ListBox"); }

    void AddRow(const QString& text);
    int ListCount() const { return count(); }
    QString List(int row) const;
    int ListIndex() const;
    // A row outside the list selects none.
    void SetListIndex(int row);
    // Shows a row in a font of its own.
    void SetRowFont(int row, const QFont& font);
    void ScrollToTop() { scrollToTop(); }

    void SetChangeHandler(std::function<void(ListBox&)> handler) { _change = std::move(handler); }
    void SetDoubleClickHandler(std::function<void(ListBox&)> handler) { _doubleClick = std::move(handler); }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::function<void(ListBox&)> _change;
    std::function<void(ListBox&)> _doubleClick;
};

} // namespace framework
