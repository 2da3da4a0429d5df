/*
 * Builds a fixed-size modal window with a splash picture, a version text and a link, and runs the
 * credits roll on request. The constructor sets up the window, adds the controls and then opens
 * it; the Open command fills in the build number and sizes the credits canvas. A mouse release
 * becomes the MouseUp command, which either closes the window or starts CreditLoop. That loop runs
 * inside the event handler and lets the application process events, so further releases can enter
 * DoEvent meanwhile. The page value and the static flagTicks keep those releases from closing the
 * window.
 */
#include "dialogs/qnAboutWindow.h"

#include "foundation/files/HwFile.h"
#include "framework/Application.h"
#include "framework/Canvas.h"
#include "framework/Clock.h"
#include "framework/Label.h"
#include "framework/Text.h"
#include "framework/UnhandledException.h"
#include "sprites/HwPictureFiles.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>

std::int32_t qnAboutWindow::flagTicks = 0;

namespace {

// Gives null when the file does not exist, so each use of a picture below tests it first.
framework::PicturePtr ResourcePicture(const QString& name) {
    const framework::FolderItemPtr file = HwFile::HwGetFolderItem(QStringLiteral("Resources/System/") + name);
    return file && file->Exists() ? HwPicture::HwOpenAsPicture(file) : nullptr;
}

// The credits picture, drawn into the canvas that shows it.
class CreditCanvas : public framework::Canvas {
public:
    explicit CreditCanvas(framework::Window* window) : framework::Canvas(window) {}

protected:
    void Event_Paint() override {
        QImage& front = FrontImage();
        // White comes first because the picture may be missing or smaller than the canvas.
        front.fill(Qt::white);
        if (const framework::PicturePtr credit = qnAboutWindow::Credit()) {
            QPainter painter(&front);
            painter.drawImage(0, 0, credit->Image());
        }
        MarkChanged(front.rect());
    }
};

} // namespace

framework::PicturePtr qnAboutWindow::Splash() {
    // The static is set on the first call only: a picture missing then stays null for the rest of
    // the run.
    static const framework::PicturePtr picture = ResourcePicture(QStringLiteral("Splash_01.png"));
    return picture;
}

framework::PicturePtr qnAboutWindow::Credit() {
    static const framework::PicturePtr picture = ResourcePicture(QStringLiteral("Credit_00.png"));
    return picture;
}

qnAboutWindow::qnAboutWindow() {
    Layout();
    CreateControls();
    Open();
}

void qnAboutWindow::Layout() {
    SetFrame(FrameModalDialog);
    SetTitle(QStringLiteral("Quorlane について..."));
    SetTitleButtons(false, false, false);
    SetMinimumSize(64, 64);
    SetMaximumSize(32000, 32000);
    SetSize(550, 270);
    SetResizeable(false);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
}

void qnAboutWindow::CreateControls() {
    _CreateControls0();
}

void qnAboutWindow::_CreateControls0() {
    // The page panel: the version page and the credits page share its rectangle.
    _page = new QWidget(this); // owned by the window
    _page->setGeometry(254, 76, 280, 180);
    // The panel has no mouse handler of its own, so Qt passes clicks on it up to the window.
    _page->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    _page->show();

    auto label = [this](const QString& name, int index, int left, int top, int width, int height,
                        double size) {
        auto* made = AddControl<framework::Label>(name, index);
        made->SetTextSize(size);
        made->SetBounds(left, top, width, height);
        made->SetLocks(false, true, true, false);
        made->SetTextAlign(3);
        // The labels let the mouse through, so the window receives the click and tests the link's
        // bounds itself.
        made->setAttribute(Qt::WA_TransparentForMouseEvents);
        return made;
    };
    framework::Label* version = label(QStringLiteral("infos"), 0, 254, 131, 280, 20, 14);
    version->SetBold(true);
    framework::Label* notice = label(QStringLiteral("infos"), 2, 254, 151, 280, 16, 9);
    notice->SetMultiline(true);
    notice->SetText(QStringLiteral("© Quorlane. A mind-mapping program."));
    framework::Label* credit = label(QStringLiteral("CreditBt"), -1, 477, 167, 57, 16, 10);
    credit->SetText(QStringLiteral("Credit =>"));
    QPalette grey = credit->palette();
    grey.setColor(QPalette::WindowText, QColor(125, 125, 125));
    credit->setPalette(grey);

    auto* credits = AddControl<CreditCanvas>(QStringLiteral("CreditImg"), -1);
    // As a child of the panel, the canvas counts its bounds from the panel's corner and is clipped
    // at the panel's edges while it rolls.
    credits->setParent(_page);
    credits->SetBounds(0, 0, 280, 180);
    credits->setFocusPolicy(Qt::NoFocus);
    credits->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Comes last, since it finds the controls by name and can only show or hide those already
    // added.
    SetPageValue(0);
}

framework::Label* qnAboutWindow::infos(int index) const {
    return dynamic_cast<framework::Label*>(ControlByNameIndex(QStringLiteral("infos"), index));
}

framework::Label* qnAboutWindow::CreditBt() const {
    return dynamic_cast<framework::Label*>(ControlByName(QStringLiteral("CreditBt")));
}

framework::Canvas* qnAboutWindow::CreditImg() const {
    return dynamic_cast<framework::Canvas*>(ControlByName(QStringLiteral("CreditImg")));
}

void qnAboutWindow::SetPageValue(int value) {
    _pageValue = value;
    for (int index : {0, 2})
        if (framework::Label* line = infos(index))
            line->SetVisible(value == 0);
    if (framework::Label* link = CreditBt())
        link->SetVisible(value == 0);
    if (framework::Canvas* credits = CreditImg())
        credits->SetVisible(value == 1);
}

void qnAboutWindow::Event_Open() {
    DoEvent(QStringLiteral("Open"));
}

void qnAboutWindow::paintEvent(QPaintEvent* event) {
    framework::Window::paintEvent(event);
    if (const framework::PicturePtr splash = Splash()) {
        QPainter painter(this);
        painter.drawImage(0, 0, splash->Image());
    }
}

void qnAboutWindow::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void qnAboutWindow::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // The command runs inside the boundary because Qt does not support exceptions that pass
    // through its event loop.
    framework::CatchAtEventBoundary([this] { DoEvent(QStringLiteral("MouseUp")); });
}

void qnAboutWindow::DoEvent(const QString& command) {
    if (framework::TextEquals(command, u"Open")) {
        const QString build = QCoreApplication::applicationVersion().section(QLatin1Char('.'), -1);
        if (framework::Label* version = infos(0))
            version->SetText(QStringLiteral("Quorlane 1.0r4 (build") + QString::number(build.toInt()) +
                             QStringLiteral(")"));
        setCursor(Qt::PointingHandCursor);
        // The canvas takes the picture's full height, from which the roll works out its end.
        // Without a picture it keeps the panel's 180 pixels and does not scroll.
        if (framework::Canvas* credits = CreditImg(); credits && Credit())
            credits->SetBounds(credits->Left(), credits->Top(), 280, Credit()->Height());
    } else if (framework::TextEquals(command, u"MouseUp")) {
        // Ignores releases while the credits show and for 10 ticks after a roll: the release that
        // ends the roll may be handled when the page is already 0 again, and would close the
        // window. With flagTicks at 100, a release at tick 110 is dropped and one at 111 counts.
        if (_pageValue != 0 || flagTicks + 10 >= framework::Ticks())
            return;
        const framework::Label* link = CreditBt();
        const QPoint at = pointer ? pointer() : mapFromGlobal(QCursor::pos());
        const bool onLink = link && at.x() >= link->Left() && at.x() <= link->Left() + link->Width() &&
                            at.y() >= link->Top() && at.y() <= link->Top() + link->Height();
        if (onLink)
            DoEvent(QStringLiteral("CreditLoop"));
        else
            Close();
    } else if (framework::TextEquals(command, u"CreditLoop")) {
        framework::Canvas* credits = CreditImg();
        if (!credits)
            return;
        SetPageValue(1);
        // The last roll may have left the canvas moved up, so each one starts from the top.
        credits->SetBounds(0, 0, credits->Width(), credits->Height());
        _page->update();
        flagTicks = framework::Ticks();
        int clickState = 0;
        std::int32_t lastStep = 0;
        // The loop ends after a press (state 1) and its release (state 2), or when the window
        // closes. Reaching the end of the picture does not end it; the credits then stand still.
        while (clickState < 2 && !IsClosed()) {
            const bool pressed = mouseDown ? mouseDown() : QGuiApplication::mouseButtons() != Qt::NoButton;
            if (clickState == 0 && pressed)
                clickState = 1;
            else if (clickState == 1 && !pressed)
                clickState = 2;
            const std::int32_t elapsed = framework::Ticks() - flagTicks;
            // After a rest of 60 ticks the picture moves up one pixel at a time, at least 2 ticks
            // apart, until its lower edge meets the panel's. A picture 500 high stops at top -320,
            // as -320 + 500 = 180.
            if (credits->Top() + credits->Height() > _page->height() && elapsed > 60 &&
                elapsed - lastStep > 1) {
                credits->SetBounds(0, credits->Top() - 1, credits->Width(), credits->Height());
                _page->update();
                lastStep = elapsed;
            }
            // The loop lets the application run: events, timers and redraws go on.
            framework::Application::DoEvents(5);
        }
        SetPageValue(0);
        flagTicks = framework::Ticks();
    }
}
