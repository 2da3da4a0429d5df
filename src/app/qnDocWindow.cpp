/*
 * Builds the document window with its controls and relays what happens to them to the canvas as
 * string commands. New constructs the window hidden and lists it in the Window menu; closing takes
 * it off again. Handlers look the canvas up by name at the moment of the event and do nothing with
 * it if it is not there. Those that move, resize, scroll or click first end an open edit through
 * FinishEdit, so that the canvas acts on finished content. Answers come back through a return
 * value or, for closing, through the shared HwSystem::HwResult.
 */
#include "app/qnDocWindow.h"

#include "app/App.h"
#include "app/qnDocMenu.h"
#include "canvas/qnMainCanvas.h"
#include "foundation/HwDictionary.h"
#include "framework/FolderItem.h"
#include "framework/MacKeys.h"
#include "framework/ScrollBar.h"
#include "framework/Text.h"
#include "framework/UnhandledException.h"
#include "framework/WindowActivation.h"
#include "services/alerts/HwSystem.h"
#include "services/alerts/HwWindow.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

// The handler's answer goes back to the framework; without a handler the press counts as not
// taken.
bool qnDocWindowButton::Event_MouseDown(int x, int y) {
    (void)x, (void)y;
    return onMouseDown ? onMouseDown() : false;
}

// Buttons wired without a mouse-up have no handler here, and calling an empty std::function would
// throw.
void qnDocWindowButton::Event_MouseUp(int x, int y) {
    (void)x, (void)y;
    if (onMouseUp)
        onMouseUp();
}

void qnDocWindowButton::Event_Paint() {
    if (onPaint)
        onPaint();
}

// The constructor is protected, which std::make_shared cannot reach, so the pointer is made from
// new.
std::shared_ptr<qnDocWindow> qnDocWindow::New() {
    std::shared_ptr<qnDocWindow> window(new qnDocWindow);
    // The entry in the Window menu; the window can name itself only once it is held.
    App::Instance().DoWindowMenu(QStringLiteral("Add"), window.get());
    return window;
}

// The order matters: the control bounds are worked out for the size that Layout sets, and opening
// the window opens the controls, which must exist by then.
qnDocWindow::qnDocWindow() {
    Layout();
    CreateControls();
    AddMenuHandlers();
    SetVisibleOnOpen();
}

qnDocWindow::~qnDocWindow() = default;

void qnDocWindow::SetVisibleOnOpen() {
    // The controls open with the window (the canvas sets itself up); the window stays hidden
    // until the application has given the canvas its document.
    Open();
    Hide();
}

// The menu bar is the one shared by all document windows, not a copy for this one.
void qnDocWindow::Layout() {
    SetMenuBar(qnDocMenu());
    SetFrame(FrameDocument);
    SetTitle(QStringLiteral("Untitled.quor"));
    SetMinimumSize(64, 64);
    SetResizeable(true);
    SetTitleButtons(true, true, true);
    // 900 by 600 for the canvas, plus 16 on the right for ScrollBar1 and 16 at the bottom for the
    // button row. A change here needs matching bounds in _CreateControls0.
    SetSize(916, 616);
}

void qnDocWindow::CreateControls() {
    _CreateControls0();
}

// Locks are given as left, top, right, bottom. Each button is tied to one horizontal and one
// vertical edge, so it keeps its size and moves with its corner: right false and bottom true, as
// for ZoomBt, hold it at the bottom left.
qnDocWindowButton* qnDocWindow::AddButton(const QString& name, int left, int top, int width, int height,
                                          bool right, bool bottom) {
    auto* button = AddControl<qnDocWindowButton>(name, -1);
    button->SetBounds(left, top, width, height);
    button->SetLocks(!right, !bottom, right, bottom);
    // A click on a button leaves the keyboard focus where it is, normally on the canvas.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void qnDocWindow::_CreateControls0() {
    auto scrollBar = [this](const QString& name, Qt::Orientation orientation, int left, int top, int width,
                            int height) {
        auto* bar = AddControl<framework::ScrollBar>(name, -1, orientation);
        bar->SetBounds(left, top, width, height);
        bar->SetMinimum(0);
        // With a range of 0 to 0 the bar has nothing to scroll until a larger maximum is set.
        // These values are set before the change handler is attached, so they send no scroll
        // command.
        bar->SetMaximum(0);
        bar->SetValue(0);
        bar->SetLineStep(1);
        bar->SetPageStep(20);
        bar->SetLiveScroll(true);
        bar->SetAcceptFocus(false);
        return bar;
    };
    // Starts at 16 to leave the top right corner to SettingBt. Its locks omit the left edge, so it
    // grows in height and follows the right side.
    auto* bar1 = scrollBar(QStringLiteral("ScrollBar1"), Qt::Vertical, 900, 16, 16, 586);
    bar1->SetLocks(false, true, true, true);
    bar1->SetValueChangedHandler([this](framework::ScrollBar&) {
        FinishEdit();
        if (qnMainCanvas* canvas = MainCanvas())
            canvas->DoScroll(QStringLiteral("ScrollBar1.ValueChanged"));
    });
    // Starts at 400, where ThemeBt ends (290 + 110). The buttons keep their widths while this bar
    // stretches, so widening or adding a button means moving its left edge.
    auto* bar2 = scrollBar(QStringLiteral("ScrollBar2"), Qt::Horizontal, 400, 600, 502, 16);
    bar2->SetLocks(true, false, true, true);
    bar2->SetValueChangedHandler([this](framework::ScrollBar&) {
        FinishEdit();
        if (qnMainCanvas* canvas = MainCanvas())
            canvas->DoScroll(QStringLiteral("ScrollBar2.ValueChanged"));
    });

    // The canvas's command of a button event; a MouseDown first ends an open edit.
    using CanvasCall = void (*)(qnMainCanvas&, const QString&);
    // Connects a button to one canvas method, with the button's name in the command. That name is
    // what separates StageBt from ThemeBt, which share DoStage: "StageBt.MouseDown" against
    // "ThemeBt.MouseDown".
    auto wire = [this](qnDocWindowButton* button, CanvasCall call, bool wantsMouseUp) {
        const QString name = button->Name();
        button->onMouseDown = [this, call, name, wantsMouseUp] {
            FinishEdit();
            if (qnMainCanvas* canvas = MainCanvas())
                call(*canvas, name + QStringLiteral(".MouseDown"));
            return wantsMouseUp;
        };
        // The same flag is the answer to MouseDown and decides whether a MouseUp handler exists,
        // so the two cannot disagree.
        if (wantsMouseUp)
            button->onMouseUp = [this, call, name] {
                if (qnMainCanvas* canvas = MainCanvas())
                    call(*canvas, name + QStringLiteral(".MouseUp"));
            };
        // Painting must not end an edit, or a mere repaint of a button would close what the user
        // is typing.
        button->onPaint = [this, call, name] {
            if (qnMainCanvas* canvas = MainCanvas())
                call(*canvas, name + QStringLiteral(".Paint"));
        };
    };
    const CanvasCall zoom = [](qnMainCanvas& c, const QString& command) { c.DoZoom(command); };
    const CanvasCall eagle = [](qnMainCanvas& c, const QString& command) { c.DoEagle(command); };
    const CanvasCall stage = [](qnMainCanvas& c, const QString& command) { c.DoStage(command); };
    const CanvasCall settings = [](qnMainCanvas& c, const QString& command) { c.DoSettings(command); };
    wire(AddButton(QStringLiteral("ZoomBt"), 0, 600, 90, 16, false, true), zoom, false);
    wire(AddButton(QStringLiteral("EagleBt"), 90, 600, 90, 16, false, true), eagle, true);
    wire(AddButton(QStringLiteral("StageBt"), 180, 600, 110, 16, false, true), stage, false);
    wire(AddButton(QStringLiteral("SettingBt"), 900, 0, 16, 16, true, false), settings, true);
    wire(AddButton(QStringLiteral("ThemeBt"), 290, 600, 110, 16, false, true), stage, false);

    auto* canvas = AddControl<qnMainCanvas>(QStringLiteral("MainCanvas"), -1);
    canvas->SetBounds(0, 0, 900, 600);
    // Locked to all four edges, the canvas takes up the window's growth: a window of 1016 by 716
    // has a canvas of 1000 by 700.
    canvas->SetLocks(true, true, true, true);
    canvas->SetAutoScroll(true);
    canvas->isWorking = false;
    canvas->backColor = framework::Color::RGB(0x77, 0x77, 0x77);
    // The canvas takes focus by click and by Tab; the scroll bars and buttons refuse it, so keys
    // keep going to the canvas.
    canvas->setFocusPolicy(Qt::StrongFocus);
}

// The getters search by name on each call, so the strings must match those in _CreateControls0. A
// control of another type gives null through the dynamic_cast.
framework::ScrollBar* qnDocWindow::ScrollBar1() const {
    return dynamic_cast<framework::ScrollBar*>(ControlByName(QStringLiteral("ScrollBar1")));
}
framework::ScrollBar* qnDocWindow::ScrollBar2() const {
    return dynamic_cast<framework::ScrollBar*>(ControlByName(QStringLiteral("ScrollBar2")));
}
framework::Canvas* qnDocWindow::ZoomBt() const {
    return dynamic_cast<framework::Canvas*>(ControlByName(QStringLiteral("ZoomBt")));
}
framework::Canvas* qnDocWindow::EagleBt() const {
    return dynamic_cast<framework::Canvas*>(ControlByName(QStringLiteral("EagleBt")));
}
framework::Canvas* qnDocWindow::StageBt() const {
    return dynamic_cast<framework::Canvas*>(ControlByName(QStringLiteral("StageBt")));
}
framework::Canvas* qnDocWindow::SettingBt() const {
    return dynamic_cast<framework::Canvas*>(ControlByName(QStringLiteral("SettingBt")));
}
framework::Canvas* qnDocWindow::ThemeBt() const {
    return dynamic_cast<framework::Canvas*>(ControlByName(QStringLiteral("ThemeBt")));
}
qnMainCanvas* qnDocWindow::MainCanvas() const {
    return dynamic_cast<qnMainCanvas*>(ControlByName(QStringLiteral("MainCanvas")));
}

// Goes through the application rather than this window, so it needs no window and can be static.
void qnDocWindow::FinishEdit() {
    App::Instance().DoEditWin(QStringLiteral("Finish"));
}

bool qnDocWindow::Event_CancelClose() {
    qnMainCanvas* canvas = MainCanvas();
    if (!canvas)
        return false;
    // HwResult is shared, so it is cleared before the canvas is asked; an answer left from an
    // earlier call could otherwise cancel this close. If the canvas sets nothing, the window
    // closes.
    HwSystem::HwResult = false;
    canvas->DoEvent(QStringLiteral("CancelClose"), {}, {});
    return HwSystem::HwResult.BooleanValue();
}

// Whiteboard mode may have hidden the menu bar, so it is shown again first. "Remove" is the
// counterpart of "Add" in New.
void qnDocWindow::Event_Close() {
    if (!MenuBarVisible())
        SetMenuBarVisible(true);
    App::Instance().DoWindowMenu(QStringLiteral("Remove"), this);
}

void qnDocWindow::Event_Resized() {
    FinishEdit();
    if (qnMainCanvas* canvas = MainCanvas())
        canvas->DoEvent(QStringLiteral("Resized"), {}, {});
}

void qnDocWindow::Event_Activate() {
    if (qnMainCanvas* canvas = MainCanvas())
        canvas->DoEvent(QStringLiteral("Activate"), {}, {});
}

// The bar is shared between windows, so item states set for another window are still on it when
// this one is asked.
void qnDocWindow::Event_EnableMenuItems() {
    if (qnMainCanvas* canvas = MainCanvas())
        canvas->DoEvent(QStringLiteral("EnableMenuItems"), framework::Variant(GetMenuBar()), {});
}

void qnDocWindow::moveEvent(QMoveEvent* event) {
    framework::Window::moveEvent(event);
    // Moving a hidden window, as during its setup, leaves an edit open elsewhere alone. Exceptions
    // are stopped here because Qt does not support them passing through its event handlers.
    if (isVisible())
        framework::CatchAtEventBoundary([] { FinishEdit(); });
}

void qnDocWindow::changeEvent(QEvent* event) {
    framework::Window::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // Back from the dock or the taskbar.
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    // The event carries the old state; the new one is read from the window. Testing the bit also
    // covers a window that was both minimized and maximized. Minimizing or maximizing alone sends
    // nothing.
    if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized))
        framework::CatchAtEventBoundary([this] {
            FinishEdit();
            if (qnMainCanvas* canvas = MainCanvas())
                canvas->DoEvent(QStringLiteral("Restore"), {}, {});
        });
}

void qnDocWindow::mousePressEvent(QMouseEvent* event) {
    // A click on the window outside its controls.
    framework::CatchAtEventBoundary([] { FinishEdit(); });
    event->ignore();
}

bool qnDocWindow::Event_KeyDown(const QString& key) {
    // Tab is left to the framework; every other key that no control took stops here.
    return key != QString(QChar(9));
}

void qnDocWindow::keyPressEvent(QKeyEvent* event) {
    // Tab is recognized by its key code and turned into character 9, whatever text the event
    // carries. Keys without text, such as the arrows, give an empty string, which is not Tab, and
    // so are accepted here.
    const QString key = event->key() == Qt::Key_Tab ? QString(QChar(9)) : event->text();
    if (Event_KeyDown(key)) {
        event->accept();
        return;
    }
    framework::Window::keyPressEvent(event);
}

// Without this acceptance Qt would not deliver the drop. Web links pass here as well, since they
// are URLs too; Event_DropObject sorts them out.
void qnDocWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void qnDocWindow::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    framework::CatchAtEventBoundary([&] { Event_DropObject(urls); });
    event->acceptProposedAction();
}

// A web link followed by a file is ignored as a whole, while file, link, file gives two entries.
// Because the first item must be a file, the dictionary sent to the canvas is not empty.
void qnDocWindow::Event_DropObject(const QList<QUrl>& files) {
    // The first item decides whether the drop carries files at all.
    if (files.isEmpty() || !files.first().isLocalFile())
        return;
    const auto dropped = std::make_shared<HwDictionary>();
    // One clock for all windows, started at the first drop and never restarted. An entry's key is
    // its reading in whole microseconds: 1234567 ns becomes "1234".
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    for (const QUrl& url : files) {
        // Items that carry no file are left out: the canvas expects a file in every entry.
        if (!url.isLocalFile())
            continue;
        dropped->Append(QString::number(clock.nsecsElapsed() / 1000),
                        framework::FolderItem::FromNativePath(url.toLocalFile()));
    }
    if (qnMainCanvas* canvas = MainCanvas())
        canvas->DoEvent(QStringLiteral("DropFolderItems"), framework::Variant(dropped), {});
}

void qnDocWindow::ComeForward() {
    // Shown first, since a hidden or minimized window cannot take the keys.
    ShowRestored();
    // Raising alone leaves the keys with the window that had them.
    framework::ActivateAtUsersRequest(*this, {});
}

// Reports of other types are ignored. "Action" needs no further argument, while "EnableMenu"
// expects the menu item in a1 and does nothing if it holds none.
void qnDocWindow::DoCallback(const QString& type, const framework::Variant& value,
                             const framework::Variant& a1, const framework::Variant& a2,
                             const framework::Variant& a3) {
    (void)a2, (void)a3;
    if (!framework::TextEquals(type, u"MenuItem"))
        return;
    const QString event = value.StringValue();
    if (framework::TextEquals(event, u"Action")) {
        ComeForward();
    } else if (framework::TextEquals(event, u"EnableMenu")) {
        if (const auto item = a1.ObjectAs<framework::MenuItem>()) {
            // The title is read again at each report, so the entry follows a renamed document. The
            // check mark goes to the window that is in front at that moment.
            item->SetText(Title());
            item->SetChecked(HwWindow::HwGetFrontWindow(this, true) == this);
        }
    }
}
