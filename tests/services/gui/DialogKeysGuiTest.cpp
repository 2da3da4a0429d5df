/*
 * Drives real dialogs and fields with key events posted to the Qt event loop, then checks the
 * answer, the selection or the focus that results. A modal call blocks until it is answered, so
 * AnswerNextModal is always armed before it and its answer runs inside the dialog's own loop.
 * Tests of a window that is not modal turn the loop themselves through WaitFor. The keys only
 * arrive where they should once the window is active and the right widget has the focus.
 */
#include "../ModalAnswer.h"
#include "TestSupport.h"

#include "framework/Application.h"
#include "framework/Label.h"
#include "framework/MacKeys.h"
#include "framework/ProgressBar.h"
#include "framework/PushButton.h"
#include "services/alerts/HwSystem.h"
#include "services/alerts/HwWindow.h"
#include "services/diagnostics/HwDebugDialog.h"
#include "services/diagnostics/HwProgressDialog.h"
#include "services/diagnostics/HwTrace.h"
#include "services/diagnostics/HwTraceWindow.h"
#include "services/editfield/HwEditField.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QScreen>
#include <gtest/gtest.h>

namespace {
// Returns before either event is handled; they are delivered in order once the loop runs, and Qt
// deletes them. A field inserts the text and not the key code, so a letter needs both.
void PostKey(QWidget& target, int key, const QString& text = {}) {
    QCoreApplication::postEvent(&target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(&target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

// Gives the modal itself when the focus is nowhere or in another window, so a key never goes to a
// widget outside the dialog.
QWidget& FocusIn(QWidget& modal) {
    QWidget* focus = QApplication::focusWidget();
    return focus && modal.isAncestorOf(focus) ? *focus : modal;
}

// Waits on the event loop until the condition holds or five seconds have passed.
bool WaitFor(const std::function<bool()>& condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < 5000)
        framework::Application::DoEvents(10);
    // Asked once more after the loop, so a condition that came true in the last round of events
    // still counts.
    return condition();
}

// Qt gives the keyboard focus to a widget of the active window only, hence both requests and the
// wait for both.
bool ShownAndFocused(QWidget& window, QWidget& focus) {
    window.activateWindow();
    focus.setFocus(Qt::OtherFocusReason);
    return WaitFor([&] { return window.isActiveWindow() && focus.hasFocus(); });
}

// defaultButton counts the captions as they are passed: 0 is "保存する", 1 is "Cancel" and 2 is
// "保存しない".
QString AskWithKey(int defaultButton, int key) {
    AnswerNextModal([key](QWidget& modal) { PostKey(FocusIn(modal), key); });
    return HwWindow::HwDialog(nullptr, QStringLiteral("保存しますか？"), QString(),
                              QStringLiteral("保存する"), QStringLiteral("Cancel"),
                              QStringLiteral("保存しない"), 0, defaultButton);
}
} // namespace

TEST(HwDialogKeys, ReturnAnswersTheDefaultButtonAndEscapeTheCancelButton) {
    EXPECT_EQ(AskWithKey(0, Qt::Key_Return), QStringLiteral("保存する"));
    // The caption goes in as "Cancel" but comes back in Japanese, so a caller has to compare with
    // "キャンセル".
    EXPECT_EQ(AskWithKey(1, Qt::Key_Return), QStringLiteral("キャンセル"));
    EXPECT_EQ(AskWithKey(2, Qt::Key_Enter), QStringLiteral("保存しない"));
    EXPECT_EQ(AskWithKey(0, Qt::Key_Escape), QStringLiteral("キャンセル"));
}

TEST(HwDialogKeys, WithoutADefaultButtonReturnPushesNothing) {
    AnswerNextModal([](QWidget& modal) {
        // Both keys are queued at once, Return first. Had it pushed a button, the dialog would
        // have been answered before Escape came and the result would not be the cancel caption.
        PostKey(FocusIn(modal), Qt::Key_Return);
        PostKey(FocusIn(modal), Qt::Key_Escape);
    });
    // The default of 7 matches none of the buttons, which are numbered from 0.
    const QString answer = HwWindow::HwDialog(nullptr, QStringLiteral("m"), QString(), QStringLiteral("OK"),
                                              QStringLiteral("Cancel"), QString(), 0, 7);
    EXPECT_EQ(answer, QStringLiteral("キャンセル"));
}

TEST(HwAlertKeys, ReturnDismissesTheAlert) {
    bool shown = false;
    AnswerNextModal([&](QWidget& modal) {
        shown = true;
        PostKey(FocusIn(modal), Qt::Key_Return);
    });
    HwSystem::HwAlert(QStringLiteral("Command not found: "), QStringLiteral("Jump"));
    // Without this the test would also pass if no alert came up at all.
    EXPECT_TRUE(shown);
}

namespace {
struct DebugDialogRun {
    QString result;
    QString field0, field1;
};

// Shows a debug dialog modally, lets act drive it once it is up, and reads it back.
DebugDialogRun RunDebugDialog(const std::function<void(HwDebugDialog&)>& act) {
    auto dialog = std::make_shared<HwDebugDialog>();
    dialog->ef(0)->setText(QStringLiteral("qnNode, HwSprite"));
    dialog->ef(1)->setText(QStringLiteral("qnMainCanvas"));
    // act runs while ShowModal below is still waiting, and has to end the dialog itself, by a key,
    // a click or a close.
    AnswerNextModal([&](QWidget&) { act(*dialog); });
    dialog->ShowModal();
    // Read before Close, while the dialog and its fields are still there.
    DebugDialogRun run{dialog->result, dialog->ef(0)->text(), dialog->ef(1)->text()};
    dialog->Close();
    return run;
}
} // namespace

TEST(HwDebugDialog, EnterAnswersOKEscapeCancelsReturnBreaksTheLine) {
    DebugDialogRun run = RunDebugDialog([](HwDebugDialog& dialog) {
        // A failed ASSERT leaves only the lambda. The dialog then stays up until the timer in
        // AnswerNextModal closes it after eight seconds.
        ASSERT_TRUE(ShownAndFocused(dialog, *dialog.ef(1)));
        // Far past the 12 characters, so the caret lands at the end. The focus has just selected
        // the whole text, and the first key would otherwise replace it.
        dialog.ef(1)->SetSelStart(1000);
        PostKey(*dialog.ef(1), Qt::Key_Return, QStringLiteral("\r"));
        PostKey(*dialog.ef(1), Qt::Key_X, QStringLiteral("x"));
        // Qt::Key_Enter is the keypad's key. It carries the same "\r" as Return above, so only the
        // key code tells the answer from a line break.
        PostKey(*dialog.ef(1), Qt::Key_Enter, QStringLiteral("\r"));
    });
    EXPECT_EQ(run.result, QStringLiteral("OK"));
    EXPECT_EQ(run.field1, QStringLiteral("qnMainCanvas\rx"));

    run = RunDebugDialog([](HwDebugDialog& dialog) {
        ASSERT_TRUE(ShownAndFocused(dialog, *dialog.ef(0)));
        PostKey(*dialog.ef(0), Qt::Key_Escape);
    });
    EXPECT_EQ(run.result, QStringLiteral("キャンセル"));

    run = RunDebugDialog([](HwDebugDialog& dialog) { dialog.Buttons(1)->click(); });
    EXPECT_EQ(run.result, QStringLiteral("OK"));

    run = RunDebugDialog([](HwDebugDialog& dialog) { dialog.close(); });
    EXPECT_EQ(run.result, QString());
}

TEST(HwDebugDialog, FieldsSelectTheirTextOnFocusAndCollapseItOnLeaving) {
    auto dialog = std::make_shared<HwDebugDialog>();
    HwEditField& first = *dialog->ef(0);
    HwEditField& second = *dialog->ef(1);
    first.setText(QStringLiteral("alpha"));
    second.setText(QStringLiteral("beta"));
    ASSERT_TRUE(ShownAndFocused(*dialog, first));
    EXPECT_EQ(first.SelStart(), 0);
    // All five letters of "alpha" are selected.
    EXPECT_EQ(first.SelLength(), 5);
    EXPECT_EQ(first.ScrollPosition(), 0);

    PostKey(first, Qt::Key_Tab); // offered, not swallowed: the focus moves on to "OK"
    ASSERT_TRUE(WaitFor([&] { return dialog->Buttons(1)->hasFocus(); }));
    // Leaving drops the selection and puts the caret at the start, so the field does not come back
    // with an old range.
    EXPECT_EQ(first.SelLength(), 0);
    EXPECT_EQ(first.SelStart(), 0);
    second.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(WaitFor([&] { return second.hasFocus(); }));
    EXPECT_EQ(second.SelLength(), 4);

    // With the flag set, the selection stays as it was.
    first.isNotSelectAtFocus = true;
    first.SetSelStart(2);
    first.setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(WaitFor([&] { return first.hasFocus(); }));
    // Without the flag the focus would have selected the text again, giving start 0 and length 5.
    EXPECT_EQ(first.SelStart(), 2);
    EXPECT_EQ(first.SelLength(), 0);
    dialog->Close();
}

TEST(HwEditField, AKeyDownHandlerThatMovesTheFocusKeepsTheSelection) {
    auto dialog = std::make_shared<HwDebugDialog>();
    HwEditField& first = *dialog->ef(0);
    HwEditField& second = *dialog->ef(1);
    first.setText(QStringLiteral("alpha"));
    second.setText(QStringLiteral("beta"));
    int lostFocusRaised = 0;
    first.LostFocusHandler = [&](HwEditField&) { ++lostFocusRaised; };
    // Returning true keeps the key from the field, so "q" is not typed into "alpha". Any other key
    // is left to the field.
    first.KeyDownHandler = [&](HwEditField&, const QString& key) {
        if (key != QStringLiteral("q"))
            return false;
        second.setFocus(Qt::OtherFocusReason);
        return true;
    };
    ASSERT_TRUE(ShownAndFocused(*dialog, first));
    // Set after the focus has come, since its arrival selects the whole text and would overwrite
    // this range of two letters, "lp".
    first.SetSelStart(1);
    first.SetSelLength(2);
    PostKey(first, Qt::Key_Q, QStringLiteral("q"));
    ASSERT_TRUE(WaitFor([&] { return second.hasFocus(); }));
    EXPECT_EQ(lostFocusRaised, 0); // dropped by the guard while the handler ran
    // The lost-focus handling would have collapsed this to 0, as in the test above.
    EXPECT_EQ(first.SelLength(), 2);
    EXPECT_EQ(second.SelLength(), 4); // the other field ran its got-focus handling
    EXPECT_EQ(first.text(), QStringLiteral("alpha"));
    dialog->Close();
}

TEST(HwTraceWindow, SitsAtTheRightEdgeOfTheMainScreen) {
    HwTrace::HwTrace(QStringLiteral("placed"));
    const auto window = HwTraceWindow::Instance();
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    // On a screen 1920 wide, a window 300 wide starts at 1620.
    EXPECT_EQ(window->Left(), screenWidth - window->Width());
    EXPECT_EQ(window->Top(), 37);
    // Moved away and resized, the window must go back to the edge with the next trace but keep its
    // size: on that screen a width of 200 puts it at 1720.
    window->SetLeft(10);
    window->SetSize(200, 150);
    EXPECT_EQ(window->EditField1()->Width(), 200); // the field fills the window
    HwTrace::HwTrace(QStringLiteral("again"));
    EXPECT_EQ(window->Left(), screenWidth - 200);
    EXPECT_EQ(window->Top(), 37);
    EXPECT_EQ(window->Width(), 200);
    window->Close();
}

TEST(Screenshots, DebugDialogAndProgressDialog) {
    auto debug = std::make_shared<HwDebugDialog>();
    debug->ef(0)->setText(QStringLiteral("qnNode, HwSprite, 名称未設定"));
    debug->ef(1)->setText(QStringLiteral("qnMainCanvas"));
    WaitFor([&] { return debug->isVisible(); });
    framework::Application::DoEvents(50);
    const QString debugPath = testsupport::BuildPath(QStringLiteral("HwDebugDialog.png"));
    ASSERT_TRUE(debug->grab().save(debugPath));
    debug->Close();

    auto progress = std::make_shared<HwProgressDialog>();
    progress->Message()->SetText(QStringLiteral("画像を作成しています..."));
    progress->Bar()->SetMaximum(10);
    progress->Bar()->SetValue(4);
    WaitFor([&] { return progress->isVisible(); });
    framework::Application::DoEvents(50);
    const QString progressPath = testsupport::BuildPath(QStringLiteral("HwProgressDialog.png"));
    ASSERT_TRUE(progress->grab().save(progressPath));
    progress->Close();
    // Counts the pixels of the saved file. grab() scales with the screen, so 500 by 74 holds at a
    // device pixel ratio of 1; at 2 the file would be 1000 by 148.
    EXPECT_EQ(QImage(progressPath).size(), QSize(500, 74));
}
