/*
 * Tests the building of dialogs, their showing and answering, and the search for the front window.
 * HwMakeDialog returns a dialog whose fields can be read without showing it, so texts, captions
 * and defaults are checked that way. The tests that show a dialog first arrange a callback that
 * clicks a button. The default title, the mouse cursor and the list of open windows are shared by
 * the process, so the tests that change them also put them back or close their windows.
 */
#include "ModalAnswer.h"

#include "framework/Application.h"
#include "framework/MessageDialog.h"
#include "framework/Window.h"
#include "services/alerts/HwWindow.h"
#include "services/syscalls/HwQlLib0805.h"

#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
const QString kYenR = QStringLiteral("\u00A5r");

// Gives the first button with exactly this text, or nullptr, which the cursor test uses to see
// whether the cancel button is there.
QPushButton* ButtonCaptioned(QWidget& modal, const QString& caption) {
    for (QPushButton* button : modal.findChildren<QPushButton*>())
        if (button->text() == caption)
            return button;
    return nullptr;
}
} // namespace

TEST(HwDialog, SplitsParagraphsIntoMessageAndExplanation) {
    // A message is split at its first double break, and only when no explanation is given; later
    // double breaks stay in the explanation. A single break does not split. In both texts each yen
    // mark becomes a line end.
    struct Row {
        QString message, explanation, shownMessage, shownExplanation;
    } rows[] = {
        {QStringLiteral("one") + kYenR + kYenR + QStringLiteral("two") + kYenR + kYenR +
             QStringLiteral("three"),
         QString(), QStringLiteral("one"), QStringLiteral("two\n\nthree")},
        {QStringLiteral("one") + kYenR + kYenR + QStringLiteral("two"), QStringLiteral("given"),
         QStringLiteral("one\n\ntwo"), QStringLiteral("given")},
        {QStringLiteral("one") + kYenR + QStringLiteral("two"), QString(), QStringLiteral("one\ntwo"),
         QString()},
        {QStringLiteral("plain"), QStringLiteral("a") + kYenR + QStringLiteral("b"), QStringLiteral("plain"),
         QStringLiteral("a\nb")},
    };
    for (const Row& row : rows) {
        const auto dialog = HwWindow::HwMakeDialog(row.message, row.explanation, QStringLiteral("OK"),
                                                   QString(), QString(), 0, 0);
        EXPECT_EQ(dialog->Message, row.shownMessage);
        EXPECT_EQ(dialog->Explanation, row.shownExplanation);
    }
}

TEST(HwDialog, SetsCaptionsVisibilityDefaultsAndTitle) {
    HwWindow::kDefaultDialogTitle = QStringLiteral("Quorlane 1.0r4");
    // "cAnCeL" in odd case shows that the caption is recognised whatever its case and replaced by
    // the Japanese one. The last two numbers are the icon and the default button.
    auto dialog = HwWindow::HwMakeDialog(QStringLiteral("m"), QString(), QString(), QStringLiteral("cAnCeL"),
                                         QString(), 1, 1);
    EXPECT_EQ(dialog->ActionButton->Caption, QString());
    EXPECT_EQ(dialog->CancelButton->Caption, QStringLiteral("キャンセル"));
    EXPECT_TRUE(dialog->CancelButton->Visible);
    EXPECT_FALSE(dialog->AlternateActionButton->Visible);
    EXPECT_EQ(dialog->Icon, 1);
    EXPECT_EQ(dialog->Title, QStringLiteral("Quorlane 1.0r4"));

    // One row for each number tried below: 0 marks the action button, 1 the cancel button, 2 the
    // alternate one, and 7 marks none.
    const bool expected[][3] = {
        {true, false, false}, {false, true, false}, {false, false, true}, {false, false, false}};
    const int numbers[] = {0, 1, 2, 7};
    for (int i = 0; i < 4; ++i) {
        dialog = HwWindow::HwMakeDialog(QStringLiteral("m"), QString(), QStringLiteral("a"),
                                        QStringLiteral("b"), QStringLiteral("c"), 0, numbers[i]);
        EXPECT_EQ(dialog->ActionButton->Default, expected[i][0]) << numbers[i];
        EXPECT_EQ(dialog->CancelButton->Default, expected[i][1]) << numbers[i];
        EXPECT_EQ(dialog->AlternateActionButton->Default, expected[i][2]) << numbers[i];
    }
    // The title is static and would otherwise show up in the dialogs of later tests.
    HwWindow::kDefaultDialogTitle.clear();
}

TEST(HwDialog, AnswersThePressedCaptionAndRestoresTheCursor) {
    framework::Application::SetMouseCursor(QCursor(Qt::WaitCursor));
    // Starts with a cursor, so finding none afterwards proves that the callback ran and that the
    // wait cursor was lifted while the dialog was open.
    std::optional<QCursor> cursorDuringDialog = QCursor(Qt::CrossCursor);
    bool cancelShown = true;
    AnswerNextModal([&](QWidget& modal) {
        cursorDuringDialog = framework::Application::MouseCursor();
        // The caption is passed as "Cancel" below but must appear on the button in Japanese.
        cancelShown = ButtonCaptioned(modal, QStringLiteral("キャンセル")) != nullptr;
        ButtonCaptioned(modal, QStringLiteral("保存しない"))->click();
    });
    const QString answer = HwWindow::HwDialogWithin(
        nullptr, QStringLiteral("閉じる前に書類の変更内容を保存しますか？"),
        QStringLiteral("保存しないと、変更した内容は失われます。"), QStringLiteral("保存する"),
        QStringLiteral("Cancel"), QStringLiteral("保存しない"), 0);
    // The answer is the caption of the clicked button, not a number.
    EXPECT_EQ(answer, QStringLiteral("保存しない"));
    EXPECT_FALSE(cursorDuringDialog.has_value());
    EXPECT_TRUE(cancelShown);
    // Checked first, because the next line dereferences the optional.
    ASSERT_TRUE(framework::Application::MouseCursor().has_value());
    EXPECT_EQ(framework::Application::MouseCursor()->shape(), Qt::WaitCursor);
    // Leaves no wait cursor behind for the next test.
    framework::Application::SetMouseCursor(std::nullopt);
}

TEST(HwDialog, AnEmptyFirstCaptionStillShowsTheActionButton) {
    int buttons = 0;
    AnswerNextModal([&](QWidget& modal) {
        // All three captions are empty, yet one button must appear, or the dialog could not be
        // answered. Clicking it returns its empty caption.
        buttons = int(static_cast<QMessageBox&>(modal).buttons().size());
        static_cast<QMessageBox&>(modal).buttons().first()->click();
    });
    const QString answer =
        HwWindow::HwDialog(nullptr, QStringLiteral("m"), QString(), QString(), QString(), QString(), 0, 0);
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(answer, QString());
}

TEST(HwGetFrontWindow, SkipsHiddenWindowsOnlyWhenAskedTo) {
    // Creation order matters here: back comes first and is shown, while front comes later and
    // stays hidden.
    auto back = std::make_shared<framework::Window>();
    back->Show();
    auto front = std::make_shared<framework::Window>(); // newest is frontmost, never shown
    EXPECT_EQ(framework::Window::WindowAt(0), front.get());
    EXPECT_EQ(HwWindow::HwGetFrontWindow(nullptr, true), back.get());
    // Hidden windows count when the second argument is false, so front is found although back is
    // passed in.
    EXPECT_EQ(HwWindow::HwGetFrontWindow(back.get(), false), front.get());
    EXPECT_EQ(HwQlLib0805::HwGetFrontWindow(true), back.get());
    // The shared pointer still holds the window, so it is closing, not destruction, that takes it
    // out of the search.
    front->Close();
    EXPECT_EQ(HwWindow::HwGetFrontWindow(nullptr, false), back.get());
    back->Close();
    // Only rules out back instead of expecting nullptr, so the check does not depend on whether
    // another window is open.
    EXPECT_NE(HwWindow::HwGetFrontWindow(nullptr, false), back.get());
}
