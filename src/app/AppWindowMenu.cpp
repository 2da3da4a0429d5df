// The Window menu's list of document windows.
#include "app/App.h"

#include "app/qnDocMenu.h"
#include "app/qnDocWindow.h"
#include "framework/Text.h"
#include "services/alerts/HwSystem.h"
#include "services/callbacks/HwMenuItem.h"

// Keeps the document windows listed below the Window menu's fixed items and steps between them. An
// entry's tag holds its window, and the menu's own tag holds the number of entries, which Add and
// Remove must keep in step. GoPrev and GoNext start from the checked entry and wrap round at the
// ends. Removing an entry also asks whether the program should quit.
void App::DoWindowMenu(const QString& command, qnDocWindow* window) {
    const framework::MenuBarPtr bar = qnDocMenu();
    const std::shared_ptr<framework::MenuItem> menu = bar->Child(QStringLiteral("Window"));
    if (!menu)
        return;
    // The first document entry: the number of fixed items at the first call of the run.
    static const int listStart = menu->Count();
    const int last = menu->Count() - 1;
    const int count = menu->Tag().IntegerValue();

    if (framework::TextEquals(command, u"GoPrev") || framework::TextEquals(command, u"GoNext")) {
        // One past the end stands for no checked entry: GoPrev then takes the last entry and
        // GoNext the first.
        int current = last + 1;
        for (int i = listStart; i <= last; ++i)
            if (menu->Item(i)->Checked()) {
                current = i;
                break;
            }
        int target;
        if (framework::TextEquals(command, u"GoPrev"))
            target = current > listStart ? current - 1 : last;
        else
            target = current < last ? current + 1 : listStart;
        // With no entries, last is listStart - 1. If listStart is 3, GoPrev gives 2 and GoNext
        // gives 3 while last is 2, so both stop here.
        if (target < listStart || target > last)
            return;
        if (auto* targetWindow =
                dynamic_cast<qnDocWindow*>(menu->Item(target)->Tag().ObjectAs<framework::Window>().get()))
            targetWindow->ComeForward();
    } else if (framework::TextEquals(command, u"EnableMenuItem")) {
        for (int index : {0, 1})
            if (const auto go = bar->FindItem(QStringLiteral("Window_Go"), index))
                go->SetEnabled(count > 1);
    } else if (framework::TextEquals(command, u"Count")) {
        HwSystem::HwResult = menu->Tag();
    } else if (framework::TextEquals(command, u"Add")) {
        if (!window)
            return;
        // The window must already be owned by a shared pointer when it is added.
        const auto self = std::dynamic_pointer_cast<qnDocWindow>(window->shared_from_this());
        menu->Append(std::make_shared<HwMenuItem>(window->Title(), self, framework::Variant(self)));
        menu->SetTag(count + 1);
    } else if (framework::TextEquals(command, u"Remove")) {
        for (int i = listStart; i < menu->Count(); ++i) {
            const auto entry = std::dynamic_pointer_cast<HwMenuItem>(menu->Item(i));
            if (!entry || entry->Tag().ObjectAs<framework::Window>().get() != window)
                continue;
            entry->SetTag({});
            menu->Remove(i);
            menu->SetTag(count - 1);
            // The quit is decided later, from the event loop, so the closing window can finish
            // first.
            QuitWhenNoWindowIsLeft();
            return;
        }
    }
}
