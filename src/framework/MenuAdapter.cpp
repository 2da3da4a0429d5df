#include "framework/MenuAdapter.h"

#include "framework/MenuRouting.h"
#include "framework/UnhandledException.h"
#include "framework/Window.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QTimer>
#include <functional>

namespace framework {

namespace {
// "&" is literal in the model's text; Qt reads it as a mnemonic mark.
QString QtText(const QString& text) {
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void ApplyStates(QAction& action, const MenuItem& item) {
    action.setText(QtText(item.Text()));
    action.setEnabled(item.Enabled());
    action.setCheckable(item.Checked());
    action.setChecked(item.Checked());
    action.setIcon(item.Icon().isNull() ? QIcon() : QIcon(QPixmap::fromImage(item.Icon())));
}
} // namespace

MenuAdapter::MenuAdapter(MenuItemPtr root) : _root(std::move(root)) {
    qApp->installEventFilter(this);
}

MenuAdapter::~MenuAdapter() {
    Clear();
}

void MenuAdapter::AttachTo(QMenuBar& bar) {
    _bar = &bar;
    Rebuild();
}

void MenuAdapter::Clear() {
    for (const QPointer<QObject>& object : _owned)
        delete object.data();
    _owned.clear();
    _bindings.clear();
}

void MenuAdapter::Rebuild() {
    Clear();
    if (!_bar || !_root)
        return;
    CatchAtEventBoundary([this] { RunMenuEnabling(*_root, BarWindow()); });
    for (int i = 0; i < _root->Count(); ++i) {
        const MenuItemPtr top = _root->Item(i);
        auto* menu = new QMenu(QtText(top->Text()), _bar); // owned by the bar, deleted in Clear
        _owned.emplace_back(menu);
        Fill(*menu, top);
        // Escape in a menu leaves the bar holding the keyboard, with its title lit, until a
        // second Escape or a click: the keys go back to the window instead.
        QObject::connect(menu, &QMenu::aboutToHide, this, [this] {
            _menuClosing = true;
            QTimer::singleShot(0, this, [this] { _menuClosing = false; });
        });
        _bar->addMenu(menu);
        _bindings.push_back({top, menu->menuAction()});
    }
}

QAction* MenuAdapter::MakeAction(QObject& owner, const MenuItemPtr& item) {
    auto* action = new QAction(&owner); // owned by the menu that shows it
    ApplyStates(*action, *item);
    action->setShortcut(item->Shortcut().ToKeySequence());
    std::weak_ptr<MenuItem> weak = item;
    QObject::connect(action, &QAction::triggered, action, [this, weak] {
        if (const MenuItemPtr chosen = weak.lock())
            CatchAtEventBoundary([&] { RouteMenuChoice(chosen, BarWindow()); });
    });
    _bindings.push_back({item, action});
    // A shortcut of a menu works only while the menu's bar is shown; the window carries the
    // action too, so that the keys still work while the bar is hidden (whiteboard mode).
    if (_bar && _bar->window() != _bar)
        _bar->window()->addAction(action);
    return action;
}

void MenuAdapter::ForgetActions(QMenu& menu) {
    QWidget* holder = _bar ? _bar->window() : nullptr;
    if (!holder || holder == _bar)
        return;
    for (QAction* action : menu.actions()) {
        holder->removeAction(action);
        if (QMenu* sub = action->menu())
            ForgetActions(*sub);
    }
}

void MenuAdapter::Fill(QMenu& menu, const MenuItemPtr& parent) {
    // The window lets go of the old actions, so that the menu deletes them and no key finds
    // two of them.
    ForgetActions(menu);
    menu.clear();
    for (QMenu* old : menu.findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        old->deleteLater();
    std::erase_if(_bindings, [](const Binding& b) { return !b.action; });
    for (int i = 0; i < parent->Count(); ++i) {
        const MenuItemPtr item = parent->Item(i);
        if (item->IsSeparator()) {
            menu.addSeparator();
            continue;
        }
        if (item->Count() > 0) {
            auto* sub = new QMenu(QtText(item->Text()), &menu); // owned by its parent menu
            Fill(*sub, item);
            QAction* subAction = menu.addMenu(sub);
            ApplyStates(*subAction, *item);
            _bindings.push_back({item, subAction});
            continue;
        }
        menu.addAction(MakeAction(menu, item));
    }
    // Items may come and go between openings: each opening rebuilds from the model.
    std::weak_ptr<MenuItem> weak = parent;
    QObject::connect(
        &menu, &QMenu::aboutToShow, &menu,
        [this, weak, &menu] {
            CatchAtEventBoundary([&] {
                const MenuItemPtr model = weak.lock();
                if (!model)
                    return;
                RunMenuEnabling(*_root, BarWindow());
                // Only the items of this menu level are rebuilt; submenus rebuild when they open.
                Fill(menu, model);
            });
        },
        Qt::SingleShotConnection);
}

void MenuAdapter::SyncStates() {
    for (const Binding& binding : _bindings)
        if (const MenuItemPtr item = binding.item.lock(); item && binding.action)
            ApplyStates(*binding.action, *item);
}

bool MenuAdapter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _bar && event->type() == QEvent::FocusIn && _menuClosing &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::MenuBarFocusReason) {
        // The bar's own Escape gives the focus back to the widget that had it.
        QCoreApplication::postEvent(_bar, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    }
    // A shortcut is matched after this event: bring the enabled states up to date first.
    // The event travels up from the focus widget; the pass runs once, where it starts.
    // Only the bar of the window where the key was typed is brought up to date.
    const QWidget* focus = QApplication::focusWidget();
    const bool whereItStarts = focus ? watched == focus : watched->isWidgetType();
    // A key without a modifier or a function key matches no menu shortcut: typing text into a
    // map must not run the enable pass at every key.
    const auto ShortcutCandidate = [event] {
        const auto* key = static_cast<const QKeyEvent*>(event);
        return (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier)) ||
               (key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F35);
    };
    if (event->type() == QEvent::ShortcutOverride && _bar && _root && whereItStarts &&
        static_cast<QWidget*>(watched)->window() == _bar->window() && ShortcutCandidate()) {
        CatchAtEventBoundary([this] {
            RunMenuEnabling(*_root, BarWindow());
            SyncStates();
        });
    }
    return QObject::eventFilter(watched, event);
}

Window* MenuAdapter::BarWindow() const {
    return _bar ? dynamic_cast<Window*>(_bar->window()) : nullptr;
}

MenuItemPtr MenuAdapter::PopUp(const MenuItemPtr& root, std::optional<QPoint> position) {
    if (!root)
        return nullptr;
    CatchAtEventBoundary([&] { root->RunEnablePass(); });
    QMenu menu;
    std::vector<std::pair<QAction*, MenuItemPtr>> actions;
    std::function<void(QMenu&, const MenuItemPtr&)> fill = [&](QMenu& into, const MenuItemPtr& parent) {
        for (int i = 0; i < parent->Count(); ++i) {
            const MenuItemPtr item = parent->Item(i);
            if (item->IsSeparator()) {
                into.addSeparator();
            } else if (item->Count() > 0) {
                QMenu* sub = into.addMenu(QtText(item->Text())); // owned by into
                ApplyStates(*sub->menuAction(), *item);
                fill(*sub, item);
            } else {
                QAction* action = into.addAction(QString());
                ApplyStates(*action, *item);
                actions.emplace_back(action, item);
            }
        }
    };
    fill(menu, root);
    QAction* chosenAction = menu.exec(position.value_or(QCursor::pos()));
    for (const auto& [action, item] : actions) {
        if (action != chosenAction)
            continue;
        CatchAtEventBoundary([&] { item->Choose(); });
        return item;
    }
    return nullptr;
}

} // namespace framework
