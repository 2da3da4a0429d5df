#pragma once

#include "framework/Variant.h"
#include "framework/Window.h"

namespace framework {
class Label;
class ListBox;
class PushButton;
} // namespace framework

// Lists the installed fonts, each shown in its own face, and lets the user pick one. The answer
// goes to HwSystem::HwResult when the panel closes: the chosen name, or the empty text.
class qnFontPanel : public framework::Window {
public:
    qnFontPanel();

    QString ClassName() const override { return QStringLiteral("qnFontPanel"); }

    framework::ListBox* fontlist() const;
    framework::Label* xstatic(int index) const;
    // 1 OK, 0 Cancel.
    framework::PushButton* btn(int index) const;

    // "Open", "Close", "fontlist.DoubleClick", "fontlist.Change", "btn.Action" (member index).
    void DoEvent(const QString& name, const framework::Variant& v1 = {});

    // Shows a new panel modally within window (or over none) and answers the chosen font's
    // name, the empty text when none was chosen.
    static QString Choose(framework::Window* window);

protected:
    void Event_Open() override;
    void Event_Close() override;

private:
    void Init();

    bool _filled = false;
    bool _isOK = false;
};
