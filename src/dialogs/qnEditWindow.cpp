/*
 * Runs a floating editor with two text fields that is built once, hidden after an edit and shown
 * again for the next. Control events arrive through lambdas as named commands to DoField, DoExpand
 * and DoResize, and some answers go back through the shared HwSystem::HwResult. Size changes after
 * construction pass through Rect, which records what the window took; _AutoLocate then places the
 * window from that record and the anchor _x, _y. Show sets the anchor and the document window, and
 * Finish fires the callback, hides the window and returns the focus. Until Destroy has been
 * called, a close request ends the edit or hides the window but does not close it.
 */
#include "dialogs/qnEditWindow.h"

#include "canvas/qnMainCanvas.h"
#include "canvas/qnMapWindow.h"
#include "foundation/HwDictionary.h"
#include "foundation/rect/HwRect.h"
#include "foundation/strings/HwString.h"
#include "framework/Keyboard.h"
#include "framework/MacKeys.h"
#include "framework/Numbers.h"
#include "framework/Text.h"
#include "resources/qnResManager.h"
#include "services/alerts/HwSystem.h"
#include "services/editfield/HwEditField.h"
#include "sprites/HwPicture.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

using framework::TextEquals;
using framework::Variant;

namespace {

// A plain rectangle of the window's design: a fill and a one-pixel border.
class qnEditWindowRect : public QFrame, public framework::Control {
public:
    // QFrame is the first base, so it is fully built when Control receives the reference to it.
    qnEditWindowRect(framework::Window* window, QColor fill, QColor topLeft, QColor bottomRight)
        : QFrame(window), Control(static_cast<QFrame&>(*this)), _fill(fill), _topLeft(topLeft),
          _bottomRight(bottomRight) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), _fill);
        // A side under two pixels has no room for two borders. The one-pixel "Line" is therefore
        // drawn by its fill alone.
        if (width() < 2 || height() < 2)
            return;
        p.setPen(_topLeft);
        p.drawLine(0, 0, width() - 1, 0);
        p.drawLine(0, 0, 0, height() - 1);
        p.setPen(_bottomRight);
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
        p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    }

private:
    QColor _fill, _topLeft, _bottomRight;
};

// The expander's two pictures, loaded once per run: collapsed, expanded.
std::vector<framework::PicturePtr>& ExpanderPictures() {
    static std::vector<framework::PicturePtr> imgs;
    return imgs;
}

// The usable area of all screens together, less the placement margin of 5 pixels.
QRect UsableScreenArea() {
    // The result is the bounding rectangle of the screens: two of 1920 pixels side by side give a
    // width of 3840. The margin is taken off later, in _AutoLocate.
    QRect area;
    for (const QScreen* screen : QGuiApplication::screens())
        area = area.united(screen->availableGeometry());
    return area;
}

} // namespace

bool qnEditWindowButton::Event_MouseDown(int, int) {
    if (onMouseDown)
        onMouseDown();
    return true;
}
void qnEditWindowButton::Event_MouseDrag(int, int) {
    if (onMouseDrag)
        onMouseDrag();
}
void qnEditWindowButton::Event_MouseUp(int, int) {
    if (onMouseUp)
        onMouseUp();
}
void qnEditWindowButton::Event_Paint() {
    if (onPaint)
        onPaint();
}

std::shared_ptr<qnEditWindow> qnEditWindow::New() {
    // The constructor is protected and std::make_shared could not call it, hence the plain new.
    std::shared_ptr<qnEditWindow> window(new qnEditWindow);
    return window;
}

qnEditWindow::qnEditWindow() {
    Layout();
    CreateControls();
    // Open comes last because its event looks up the fields by name.
    Open();
}

qnEditWindow::~qnEditWindow() = default;

void qnEditWindow::Layout() {
    SetFrame(FrameFloating);
    SetTitleButtons(false, false, false);
    SetResizeable(false);
    SetTitle(QStringLiteral("EditBox"));
    // The collapsed window ends below the title line, 40 pixels high: the minimum lets it.
    SetMinimumSize(64, 40);
    SetMaximumSize(32000, 32000);
    // A window without title bar or frame that draws its own outline.
    setWindowFlag(Qt::FramelessWindowHint, true);
    SetMenuBarVisible(false);
    // Recorded from the start, so that the first placement knows the window's size.
    Rect(QStringLiteral("width"), 200);
    Rect(QStringLiteral("height"), 180);
}

void qnEditWindow::CreateControls() {
    _CreateControls0();
}

void qnEditWindow::_CreateControls0() {
    auto* back = AddControl<qnEditWindowRect>(QStringLiteral("Back"), -1, QColor(0xED, 0xED, 0xED),
                                              QColor(0xB8, 0xB8, 0xB8), QColor(0xB8, 0xB8, 0xB8));
    back->SetBounds(0, 0, 200, 180);
    // Not locked to the bottom, unlike "design": Back keeps its height when the window collapses.
    // DoExpand and DoResize rely on this and read the expanded height from it.
    back->SetLocks(true, true, true, false);
    auto* design = AddControl<qnEditWindowRect>(QStringLiteral("design"), -1, QColor(0xFF, 0xFF, 0xFF),
                                                QColor(0xB7, 0xB7, 0xB7), QColor(0xB8, 0xB8, 0xB8));
    design->SetBounds(0, 0, 200, 169);
    design->SetLocks(true, true, true, true);
    auto* line = AddControl<qnEditWindowRect>(QStringLiteral("Line"), -1, QColor(0xB8, 0xB8, 0xB8),
                                              QColor(0xB8, 0xB8, 0xB8), QColor(0xB8, 0xB8, 0xB8));
    line->SetBounds(0, 39, 200, 1);
    line->SetLocks(true, true, true, false);

    const auto makeField = [this](int index, int left, int top, int width, int height, bool lockBottom) {
        auto* field = AddControl<HwEditField>(QStringLiteral("ef"), index);
        // Size 12 in pixels, as the map draws its texts, and a narrow margin: the 35 pixels of
        // the title area then hold two lines at the system's line step of 16, where 12 points
        // at the screen's resolution leave room for one, and only the line typed in showed.
        field->SetTextPixelSize(12);
        field->SetTextMargin(2);
        field->SetBounds(left, top, width, height);
        field->SetLocks(true, true, true, lockBottom);
        field->SetMultiLine(true);
        field->SetBorder(false);
        // DoField leaves its answer in HwResult, and it is read at once because other commands,
        // such as the "Get" of DoResize, write to the same place.
        field->KeyDownHandler = [this](HwEditField& f, const QString& key) {
            DoField(QStringLiteral("KeyDown"), f.Index(), key);
            return HwSystem::HwResult.BooleanValue();
        };
        return field;
    };
    makeField(1, 4, 40, 192, 127, true);
    makeField(0, 4, 4, 170, 35, false);
    // Tab runs through the window's own key rule, title to note and back.
    setTabOrder(ef(0), ef(1));

    auto* openBt = AddControl<qnEditWindowButton>(QStringLiteral("OpenBt"), -1);
    openBt->SetBounds(179, 2, 20, 20);
    openBt->SetLocks(false, true, true, false);
    openBt->onMouseDown = [this] { DoExpand(QStringLiteral("OpenBt.MouseDown")); };
    openBt->onMouseUp = [this] { DoExpand(QStringLiteral("OpenBt.MouseUp")); };
    openBt->onPaint = [this] { DoExpand(QStringLiteral("OpenBt.Paint")); };

    auto* knob = AddControl<qnEditWindowButton>(QStringLiteral("ResizeBox"), -1);
    knob->SetBounds(188, 168, 15, 15);
    knob->SetLocks(false, false, true, true);
    knob->setCursor(Qt::SizeFDiagCursor);
    knob->onMouseDrag = [this] { DoResize(QStringLiteral("ResizeBox.MouseDrag")); };
    knob->onMouseUp = [this] { DoResize(QStringLiteral("ResizeBox.MouseUp")); };
    // The lambda is stored in the knob it captures, so the pointer stays valid as long as the
    // function exists.
    knob->onPaint = [knob] {
        static const framework::PicturePtr grip =
            qnResManager::GetPicture(QStringLiteral("Resources/System/ResizeBox.png"));
        if (knob->FrontImage().isNull())
            return;
        QPainter p(&knob->FrontImage());
        p.fillRect(knob->FrontImage().rect(), QColor(0xED, 0xED, 0xED));
        if (grip)
            p.drawImage(0, 0, grip->Composite());
        knob->MarkChanged(knob->FrontImage().rect());
    };
}

HwEditField* qnEditWindow::ef(int index) const {
    return dynamic_cast<HwEditField*>(ControlByNameIndex(QStringLiteral("ef"), index));
}
QWidget* qnEditWindow::BackRect() const {
    auto* c = ControlByName(QStringLiteral("Back"));
    return c ? &c->Widget() : nullptr;
}
QWidget* qnEditWindow::LineRect() const {
    auto* c = ControlByName(QStringLiteral("Line"));
    return c ? &c->Widget() : nullptr;
}
qnEditWindowButton* qnEditWindow::OpenBt() const {
    return dynamic_cast<qnEditWindowButton*>(ControlByName(QStringLiteral("OpenBt")));
}
qnEditWindowButton* qnEditWindow::ResizeBox() const {
    return dynamic_cast<qnEditWindowButton*>(ControlByName(QStringLiteral("ResizeBox")));
}

void qnEditWindow::Event_Open() {
    DoEvent(QStringLiteral("Open"));
}

bool qnEditWindow::Event_CancelClose() {
    if (_closingForGood)
        return false;
    // Closed by the window manager: the edit ends as by Escape, and the window stays for the
    // next edit, hidden.
    if (cb)
        Finish();
    else
        Hide();
    return true;
}

void qnEditWindow::Event_Close() {
    DoEvent(QStringLiteral("Close"));
}

void qnEditWindow::keyPressEvent(QKeyEvent* event) {
    // Keys that reach the window itself are swallowed, except Tab.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        Window::keyPressEvent(event);
        return;
    }
    event->accept();
}

void qnEditWindow::DoEvent(const QString& command) {
    if (TextEquals(command, u"Open")) {
        DoExpand(QStringLiteral("Init"));
        setCursor(Qt::ArrowCursor);
        if (HwEditField* note = ef(1))
            note->isNotSelectAtFocus = true;
    } else if (TextEquals(command, u"Close")) {
        // Finish clears cb, so an edit that has already ended does not fire its callback again
        // here.
        if (cb)
            Finish();
    }
}

void qnEditWindow::DoField(const QString& command, int index, const Variant& value) {
    if (TextEquals(command, u"SetFocus")) {
        if (HwEditField* field = ef(index)) {
            // The window is activated first, since a widget receives keyboard input only in the
            // active window.
            activateWindow();
            field->SetFocus();
        }
        return;
    }
    if (!TextEquals(command, u"KeyDown"))
        return;
    HwSystem::HwResult = false;
    const QString key = value.StringValue();
    // An empty text gives code 0 instead of a read past its end.
    const char16_t code = key.isEmpty() ? 0 : key.at(0).unicode();
    const bool shift = framework::Keyboard::ShiftKey();
    bool consumed = false;
    // With two fields, forward and backward lead to the same place, so Shift makes no difference
    // to Tab.
    if (code == framework::MacKey::Tab) {
        if (index == 0) {
            // The note has to be expanded before it takes the focus; if it is open already, "Set"
            // returns without doing anything.
            DoExpand(QStringLiteral("Set"), true);
            DoField(QStringLiteral("SetFocus"), 1);
        } else {
            DoField(QStringLiteral("SetFocus"), 0);
        }
        consumed = true;
    } else if (code == framework::MacKey::Return && index == 0 && !shift) {
        Finish();
        consumed = true;
    } else if (code == framework::MacKey::Return) {
        // Reached by Shift+Return in the title and by any Return in the note; both are left to the
        // multi-line field.
        consumed = false;
    } else if (code == framework::MacKey::Enter && index == 0) {
        // Shift is not tested for Enter, so Shift+Enter in the title ends the edit too.
        Finish();
        consumed = true;
    } else if (code == framework::MacKey::Enter) {
        consumed = false;
    } else if (code == framework::MacKey::Escape) {
        Finish();
        consumed = true;
    } else {
        consumed = HwString::HwIsControl(key, true);
    }
    // Stored after the branches have run, since Finish fires a callback that may use HwResult for
    // its own purposes.
    HwSystem::HwResult = consumed;
}

void qnEditWindow::DoExpand(const QString& command, const Variant& value) {
    auto& imgs = ExpanderPictures();
    // Both entries are added even if a picture is null. The indexes 0 and 1 used for painting are
    // therefore valid, and only the picture itself needs a test.
    if (imgs.empty()) {
        imgs.push_back(qnResManager::GetPicture(QStringLiteral("Resources/System/OpenNoteBt_1.png")));
        imgs.push_back(qnResManager::GetPicture(QStringLiteral("Resources/System/OpenNoteBt_2.png")));
    }
    qnEditWindowButton* button = OpenBt();
    // Calls the paint handler directly, so that the new state shows at once and does not wait for
    // the next paint event.
    const auto repaint = [button] {
        if (button && button->onPaint) {
            button->onPaint();
            button->UpdateNow();
        }
    };
    if (TextEquals(command, u"Set")) {
        const bool open = value.BooleanValue();
        if (open == isOpen)
            return;
        isOpen = open;
        repaint();
        std::int32_t height = 0;
        if (isOpen) {
            height = BackRect() ? BackRect()->height() : 180;
            if (ef(1))
                ef(1)->SetFocus();
        } else {
            // Collapsed, the window ends just below the line: 39 + 1 = 40, the minimum height set
            // in Layout.
            height = (LineRect() ? LineRect()->y() : 39) + 1;
            if (ef(0))
                ef(0)->SetFocus();
        }
        Rect(QStringLiteral("height"), height);
        // An expanded window may now pass the edge of the screen, and a collapsed one may fit at
        // its anchor again, so the place is worked out anew.
        _AutoLocate();
    } else if (TextEquals(command, u"Init")) {
        // The controls are built at the expanded size, so only the flag has to be set.
        isOpen = true;
    } else if (TextEquals(command, u"OpenBt.MouseDown")) {
        isMouseDown = true;
        repaint();
    } else if (TextEquals(command, u"OpenBt.MouseUp")) {
        if (button) {
            // Only a release within the button's bounds toggles the note. Moving off the button
            // before letting go cancels the click, and the pressed look is cleared in both cases.
            const int mx = MouseX();
            const int my = MouseY();
            if (button->Left() <= mx && mx <= button->Left() + button->Width() && button->Top() <= my &&
                my <= button->Top() + button->Height())
                DoExpand(QStringLiteral("Set"), !isOpen);
        }
        isMouseDown = false;
        repaint();
    } else if (TextEquals(command, u"OpenBt.Paint")) {
        if (!button)
            return;
        QImage& front = button->FrontImage();
        if (front.isNull())
            return;
        QPainter p(&front);
        p.fillRect(QRect(0, 0, button->Width(), button->Height()), Qt::white);
        framework::PicturePtr picture = imgs[isOpen ? 1 : 0];
        if (picture && isMouseDown)
            picture = HwPicture::HwChangeBrightness(picture, -0.5);
        if (picture)
            p.drawImage(button->Width() / 2 - picture->Width() / 2,
                        button->Height() / 2 - picture->Height() / 2, picture->Composite());
        button->MarkChanged(front.rect());
    }
}

void qnEditWindow::DoResize(const QString& command, const Variant& w, const Variant& h) {
    if (TextEquals(command, u"Set")) {
        Rect(QStringLiteral("width"), std::max(100, w.IntegerValue()));
        const std::int32_t height = h.IntegerValue();
        // A height of 0 or less leaves the height alone; a drag of the knob on a collapsed window
        // passes 0 for this. A positive height given while collapsed goes to Back only and takes
        // effect at the next expansion.
        if (height > 0 && BackRect()) {
            BackRect()->resize(BackRect()->width(), std::max(100, height));
            if (isOpen)
                Rect(QStringLiteral("height"), BackRect()->height());
        }
    } else if (TextEquals(command, u"Get")) {
        auto size = std::make_shared<HwDictionary>();
        size->Value(QStringLiteral("width"), Width());
        size->Value(QStringLiteral("height"), BackRect() ? BackRect()->height() : Height());
        HwSystem::HwResult = Variant(size);
    } else if (TextEquals(command, u"ResizeBox.MouseDrag")) {
        const qnEditWindowButton* knob = ResizeBox();
        // The pointer is taken as the knob's centre, so half its size is added to reach the
        // window's corner. With a knob 15 wide and the mouse at 240, the width is 247.5 before
        // conversion to a whole number.
        const double half = knob ? knob->Width() / 2.0 : 7.5;
        const double w2 = MouseX() + half;
        const double h2 = isOpen ? MouseY() + (knob ? knob->Height() / 2.0 : 7.5) : 0.0;
        DoResize(QStringLiteral("Set"), framework::ToInt32(w2), framework::ToInt32(h2));
    } else if (TextEquals(command, u"ResizeBox.MouseUp")) {
        // The window is placed again only on release, so that its corner does not shift while the
        // knob is dragged.
        _AutoLocate();
    }
}

// The value is read back after it is set, because the size limits from Layout may change it;
// _AutoLocate needs the real size. A key other than these four changes nothing.
void qnEditWindow::Rect(const QString& key, std::int32_t value) {
    if (TextEquals(key, u"left")) {
        SetLeft(value);
        _rct[0] = Left();
    } else if (TextEquals(key, u"top")) {
        SetTop(value);
        _rct[1] = Top();
    } else if (TextEquals(key, u"width")) {
        SetWidth(value);
        _rct[2] = Width();
    } else if (TextEquals(key, u"height")) {
        SetHeight(value);
        _rct[3] = Height();
    }
}

void qnEditWindow::_AutoLocate() {
    const QRect usable = screenArea ? screenArea() : UsableScreenArea();
    // Uses left plus width because QRect::right() is one less: an area 1920 wide at 0 has right()
    // 1919, while the edge wanted here is 1920.
    const HwRectPtr area = HwRect::New(usable.left(), usable.top(), usable.left() + usable.width(),
                                       usable.top() + usable.height())
                               ->GetInflate(-5, -5);
    // Starts from the anchor each time and not from the current place, so earlier corrections do
    // not add up. An area from 0 to 1920 is inset to 5 to 1915, where a window 200 wide fits with
    // its left between 5 and 1715.
    const HwRectPtr wanted = HwRect::New(_x, _y, _x + _rct[2], _y + _rct[3])->GetMovedInside(area);
    Rect(QStringLiteral("left"), wanted->left);
    Rect(QStringLiteral("top"), wanted->top);
}

void qnEditWindow::Show(std::int32_t x, std::int32_t y, qnMapWindow* docWindow) {
    // The anchor is kept in screen coordinates: x 50 in a document window at 300 gives 350.
    // Without a document window, x and y are taken as screen positions.
    _x = x + (docWindow ? docWindow->Left() : 0);
    _y = y + (docWindow ? docWindow->Top() : 0);
    docWin = docWindow;
    // Placed before it is shown, so the window does not appear first where the last edit left it.
    _AutoLocate();
    Window::Show();
    activateWindow();
}

void qnEditWindow::Finish() {
    // The local copy keeps the callback alive during the call, even if cb is cleared or replaced
    // meanwhile. It fires before docWin is cleared and the window hidden, so the receiver still
    // finds the edit's state in place.
    if (const HwCallbackPtr callback = cb)
        callback->Callback({});
    cb.reset();
    Hide();
    // docWin is cleared before the focus moves, so that events set off by the activation already
    // find no open edit. With neither cb nor docWin set, Finish only hides the window.
    qnMapWindow* window = docWin;
    docWin = nullptr;
    if (window) {
        window->activateWindow();
        if (qnMainCanvas* canvas = window->MainCanvas())
            canvas->SetFocus();
    }
}

void qnEditWindow::Destroy() {
    // Closes nothing by itself: the flag makes Event_CancelClose let the next close request
    // through.
    _closingForGood = true;
}
