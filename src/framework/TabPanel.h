#pragma once

#include "framework/Control.h"

#include <QPointer>
#include <QTabWidget>
#include <vector>

namespace framework {

class Window;

// A panel of tabs. The controls of a tab are controls of the window like any other, placed in
// window coordinates; the panel shows them only while their tab is chosen.
class TabPanel : public QTabWidget, public Control {
public:
    explicit TabPanel(Window* window);
    ~TabPanel() override;

    QString ClassName() const override { return QStringLiteral("TabPanel"); }

    void AppendTab(const QString& caption);
    int TabCount() const { return count(); }
    QString TabCaption(int tab) const { return tabText(tab); }
    // The chosen tab, from 0.
    int Value() const { return currentIndex(); }
    void SetValue(int tab) { setCurrentIndex(tab); }
    // Puts the control on the tab: shown above the panel while the tab is chosen.
    void AttachToTab(Control& control, int tab);

private:
    void ShowChosenTab();

    // Held by their widgets, so that a control that goes first is passed over.
    struct Member {
        QPointer<QWidget> widget;
        int tab;
    };
    std::vector<Member> _members;
};

} // namespace framework
