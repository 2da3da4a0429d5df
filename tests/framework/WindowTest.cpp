/*
 * Drives windows and their controls without user input: the tests call methods or send key events
 * directly, and small subclasses count the event handlers that run as a result. Windows are held
 * by shared pointers while a list common to the process tracks the open ones, so tests close what
 * they make and compare counts with a starting value. The remaining tests cover key translation,
 * text selection and the hook for errors that escape an event handler.
 */
#include "framework/Window.h"
#include "framework/Exceptions.h"
#include "framework/Label.h"
#include "framework/MacKeys.h"
#include "framework/PushButton.h"
#include "framework/TextArea.h"
#include "framework/UnhandledException.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

using framework::Window;

namespace {
class CountingButton : public framework::PushButton {
public:
    using framework::PushButton::PushButton;
    int pushed = 0;

protected:
    void Event_Action() override { ++pushed; }
};

// Refuses to close until the test clears the flag. The counter tells a vetoed close from a
// completed one, as the close handler must not run for a veto.
class RefusingWindow : public Window {
public:
    bool refuse = true;
    int closed = 0;

protected:
    bool Event_CancelClose() override { return refuse; }
    void Event_Close() override { ++closed; }
};
} // namespace

TEST(Window, ListRunsFrontToBackAndDropsClosedWindows) {
    // The list belongs to the whole process, so the count is compared with what was there before,
    // not with zero.
    const int before = Window::WindowCount();
    auto first = std::make_shared<Window>();
    auto second = std::make_shared<Window>();
    EXPECT_EQ(Window::WindowCount(), before + 2);
    // A new window enters at the front, even before it is shown.
    EXPECT_EQ(Window::WindowAt(0), second.get());
    first->Show(); // showing brings a window to the front
    EXPECT_EQ(Window::WindowAt(0), first.get());
    EXPECT_EQ(Window::WindowAt(1), second.get());
    first->Close();
    EXPECT_TRUE(first->IsClosed());
    EXPECT_FALSE(first->Visible());
    EXPECT_EQ(Window::WindowAt(0), second.get());
    // This window was never closed. Dropping its last pointer must be enough to remove it, so the
    // list cannot be what keeps a window alive. The first one is still held here but no longer
    // counts, because it was closed.
    second.reset(); // a window nobody holds is gone
    EXPECT_EQ(Window::WindowCount(), before);
    // An index outside the list answers null and does not throw.
    EXPECT_EQ(Window::WindowAt(-1), nullptr);
}

namespace {
class OpenCountingLabel : public framework::Label {
public:
    using framework::Label::Label;
    int opened = 0;
    void Event_Open() override { ++opened; }
};

class OpeningWindow : public Window {
public:
    // The control is added before Open, so its open event has to come from the window's own
    // opening.
    OpeningWindow() {
        early = AddControl<OpenCountingLabel>(QStringLiteral("Early"), -1);
        Open();
    }
    OpenCountingLabel* early;
};
} // namespace

TEST(Window, ControlsOpenWithTheirWindowOrAtOnceWhenMadeLater) {
    auto window = std::make_shared<OpeningWindow>();
    EXPECT_EQ(window->early->opened, 1);
    auto* late = window->AddControl<OpenCountingLabel>(QStringLiteral("Late"), -1);
    // The window is already open, so the event arrives inside AddControl. The earlier control must
    // not get a second one.
    EXPECT_EQ(late->opened, 1);
    EXPECT_EQ(window->early->opened, 1);
    window->Close();
}

TEST(Window, CancelCloseKeepsTheWindowOpen) {
    auto window = std::make_shared<RefusingWindow>();
    window->Close();
    EXPECT_FALSE(window->IsClosed());
    EXPECT_EQ(window->closed, 0);
    window->refuse = false;
    window->Close();
    EXPECT_TRUE(window->IsClosed());
    EXPECT_EQ(window->closed, 1);
}

// The window grows by 100 across and 50 down. An edge pair locked on both sides stretches the
// control (width 100 becomes 200), a lock on the far side alone moves it (x 10 becomes 110, y 20
// becomes 70), and no lock leaves it where it was.
TEST(Window, ControlsFollowTheirLockedEdges) {
    auto window = std::make_shared<Window>();
    window->SetSize(400, 300);
    struct Row {
        bool left, top, right, bottom;
        QRect after;
    } rows[] = {
        {true, true, false, false, QRect(10, 20, 100, 30)},
        {true, true, true, false, QRect(10, 20, 200, 30)},
        {false, false, true, true, QRect(110, 70, 100, 30)},
        {true, true, true, true, QRect(10, 20, 200, 80)},
        {false, false, false, false, QRect(10, 20, 100, 30)},
    };
    std::vector<framework::Label*> labels;
    for (const Row& row : rows) {
        // All five share the name "L" and differ by index, 0 to 4, which the lookups below depend
        // on.
        auto* label = window->AddControl<framework::Label>(QStringLiteral("L"), int(labels.size()));
        label->SetBounds(10, 20, 100, 30);
        label->SetLocks(row.left, row.top, row.right, row.bottom);
        labels.push_back(label);
    }
    window->SetSize(500, 350);
    for (std::size_t i = 0; i < labels.size(); ++i)
        EXPECT_EQ(labels[i]->geometry(), rows[i].after) << i;
    // Names match without regard to case. A lookup without an index finds the first control of
    // that name.
    EXPECT_EQ(window->ControlByNameIndex(QStringLiteral("l"), 2), labels[2]);
    EXPECT_EQ(window->ControlByName(QStringLiteral("L")), labels[0]);
    EXPECT_EQ(window->ControlCount(), 5);
    window->Close();
}

TEST(Window, ReturnAndEscapePushTheDefaultAndCancelButtons) {
    auto window = std::make_shared<Window>();
    auto* cancel = window->AddControl<CountingButton>(QStringLiteral("Cancel"), -1);
    cancel->SetCancel(true);
    auto* ok = window->AddControl<CountingButton>(QStringLiteral("OK"), -1);
    ok->SetDefault(true);
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // sendEvent delivers before it returns, so the counts are final after the loop: Return and
        // Enter both push the default button, making 2, and Escape pushes the other once.
        QCoreApplication::sendEvent(window.get(), &press);
    }
    EXPECT_EQ(ok->pushed, 2);
    EXPECT_EQ(cancel->pushed, 1);
    window->Close();
}

// Return and keypad Enter carry the same text "\r" yet give 13 and 3, so the key has to decide,
// not the text. Keys without text, such as the arrows, get their code from the key as well, while
// a modifier pressed alone gives nothing.
TEST(MacKeys, QtKeysBecomeMacCharacterCodes) {
    struct Row {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        QString mac;
    } rows[] = {
        {Qt::Key_Home, Qt::NoModifier, {}, QString(QChar(1))},
        {Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"), QString(QChar(3))},
        {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), QString(QChar(13))},
        {Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), QString(QChar(27))},
        {Qt::Key_Left, Qt::NoModifier, {}, QString(QChar(28))},
        {Qt::Key_Down, Qt::ShiftModifier, {}, QString(QChar(31))},
        {Qt::Key_PageDown, Qt::NoModifier, {}, QString(QChar(12))},
        {Qt::Key_Delete, Qt::NoModifier, {}, QString(QChar(127))},
        {Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), QStringLiteral("a")},
        {Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"), QString()}, // a shortcut, not Enter
        {Qt::Key_Shift, Qt::ShiftModifier, {}, QString()},
    };
    for (const Row& row : rows) {
        QKeyEvent event(QEvent::KeyPress, row.key, row.modifiers, row.text);
        EXPECT_EQ(framework::MacKeyText(event), row.mac) << row.key;
    }
}

TEST(TextArea, LinesAreSeparatedByCarriageReturnsAndSelectionsClamp) {
    auto window = std::make_shared<Window>();
    auto* area = window->AddControl<framework::TextArea>(QStringLiteral("Text"), -1);
    area->SetText(QStringLiteral("one\r\ntwo\nthree\r\u00A0"));
    EXPECT_EQ(area->Text(), QStringLiteral("one\rtwo\rthree\r\u00A0"));
    area->SetSelStart(500);
    // The text is 15 characters once each line break is a single one: 3 + 1 + 3 + 1 + 5 + 1 + 1. A
    // start of 500 stops there, and from 4 a length of 100 is cut to 15 - 4 = 11.
    EXPECT_EQ(area->SelStart(), 15);
    area->SetSelStart(4);
    area->SetSelLength(100);
    EXPECT_EQ(area->SelStart(), 4);
    EXPECT_EQ(area->SelLength(), 11);
    // Lines count from 0; position 5 is the "w" of "two".
    EXPECT_EQ(area->LineNumAtCharPos(5), 1);
    window->Close();
}

TEST(UnhandledException, TheBoundaryHandsErrorsToTheHook) {
    QString seen;
    framework::SetUnhandledExceptionHandler([&](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            seen = QString::fromUtf8(e.what());
        }
    });
    framework::CatchAtEventBoundary([] { throw framework::RuntimeException(QStringLiteral("escaped")); });
    // The handler holds a reference to the local string and would outlive it if it stayed
    // installed.
    framework::SetUnhandledExceptionHandler({});
    EXPECT_EQ(seen, QStringLiteral("escaped"));
}
