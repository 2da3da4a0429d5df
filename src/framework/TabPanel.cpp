#include "framework/TabPanel.h"

#include "framework/Window.h"

namespace framework {

TabPanel::TabPanel(Window* window) : QTabWidget(window), Control(static_cast<QTabWidget&>(*this)) {
    connect(this, &QTabWidget::currentChanged, this, [this] { ShowChosenTab(); });
}

TabPanel::~TabPanel() {
    // Removing the pages while the panel goes must not show or hide anything.
    disconnect(this, &QTabWidget::currentChanged, this, nullptr);
    _members.clear();
}

void TabPanel::AppendTab(const QString& caption) {
    // The pages stay empty: the tab's controls are the window's own, raised above the panel.
    auto* page = new QWidget(this);
    page->setFocusPolicy(Qt::NoFocus);
    addTab(page, caption);
}

void TabPanel::AttachToTab(Control& control, int tab) {
    _members.push_back({&control.Widget(), tab});
    control.Widget().raise();
    control.SetVisible(tab == currentIndex());
}

void TabPanel::ShowChosenTab() {
    for (const Member& member : _members) {
        if (member.widget)
            member.widget->setVisible(member.tab == currentIndex());
    }
}

} // namespace framework
