/*
 * Keeps a single-selection list of text rows and passes selection changes and double clicks to
 * optional handlers, run inside CatchAtEventBoundary.
 */
#include "framework/ListBox.h"

#include "framework/UnhandledException.h"
#include "framework/Window.h"

#include <QMouseEvent>

namespace framework {

ListBox::ListBox(Window* window) : QListWidget(window), Control(static_cast<QListWidget&>(*this)) {
    // Single selection that the user can clear again.
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setUniformItemSizes(false);
    // The signal also follows changes made by code, so SetListIndex can run the handler.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (_change)
            CatchAtEventBoundary([this] { _change(*this); });
    });
}

void ListBox::AddRow(const QString& text) {
    addItem(text);
}

QString ListBox::List(int row) const {
    // A row outside the list has no item and gives an empty string.
    const QListWidgetItem* entry = item(row);
    return entry ? entry->text() : QString();
}

int ListBox::ListIndex() const {
    // The selection is read, not the current row, which can outlast a cleared selection.
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.front());
}

void ListBox::SetListIndex(int row) {
    if (row < 0 || row >= count()) {
        clearSelection();
        return;
    }
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void ListBox::SetRowFont(int row, const QFont& font) {
    if (QListWidgetItem* entry = item(row))
        entry->setFont(font);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt handles the click first; the handler runs afterwards.
    QListWidget::mouseDoubleClickEvent(event);
    if (_doubleClick)
        CatchAtEventBoundary([this] { _doubleClick(*this); });
}

} // namespace framework
