// The floating edit window: its keys, its note area, its size, its placement on screen, how an
// edit ends, and the application's control of it.
#include "dialogs/qnEditWindow.h"

#include "TestSupport.h"
#include "app/App.h"
#include "foundation/HwDictionary.h"
#include "services/alerts/HwSystem.h"
#include "services/callbacks/HwCallback.h"
#include "services/editfield/HwEditField.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextLayout>
#include <gtest/gtest.h>

using framework::Variant;

namespace {

// Counts the ends of edits and reads the fields as the canvas would.
class EditListener : public HwCallbackListener {
public:
    // The title is read while the callback runs, not afterwards, so a test can tell whether the
    // field still held its text at the moment the edit ended.
    void DoCallback(const QString& command, const Variant&, const Variant&, const Variant&,
                    const Variant&) override {
        commands.push_back(command);
        if (window)
            title = window->ef(0)->text();
    }
    std::vector<QString> commands;
    // May stay null: the listener then only counts commands, as the application test below uses
    // it. When set, the window must outlive the callbacks, since the pointer does not own it.
    qnEditWindow* window = nullptr;
    QString title;
};

class EditWindow : public ::testing::Test {
protected:
    void SetUp() override {
        window = qnEditWindow::New();
        // A fixed 1000 by 800 screen makes the placement results independent of the displays on
        // the machine that runs the test.
        window->screenArea = [] { return QRect(0, 0, 1000, 800); };
        listener->window = window.get();
    }
    void TearDown() override {
        window->Destroy();
        window->Close();
    }
    // The callback is set anew on each call because a finished edit leaves the window without one.
    // It is in place before Show, so the edit has its listener from the moment it is visible.
    void StartEdit(const QString& title) {
        window->SetEditCallback(std::make_shared<HwCallback>(listener, QStringLiteral("EditTessel")));
        window->ef(0)->setText(title);
        window->Show(10, 10, nullptr);
    }
    std::shared_ptr<qnEditWindow> window;
    std::shared_ptr<EditListener> listener = std::make_shared<EditListener>();
};

// The wrapped lines of the field that the field shows whole.
int LinesShownWhole(HwEditField& field) {
    int shown = 0;
    for (QTextBlock block = field.document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            QTextCursor at(block);
            // A line's textStart counts from its own block, so the block's position is added to
            // get a place in the whole document.
            at.setPosition(block.position() + layout->lineAt(i).textStart());
            const QRect caret = field.cursorRect(at);
            // QRect::bottom() is the last row inside the rectangle, hence the strict comparison.
            // In a viewport 40 high, a caret at top 20 with height 20 has bottom 39 and counts;
            // one pixel lower it does not.
            shown += caret.top() >= 0 && caret.bottom() < field.viewport()->height();
        }
    }
    return shown;
}

} // namespace

TEST_F(EditWindow, KeysFinishTheEditOrPassToTheField) {
    // Consumed is the answer the window leaves in HwResult: true keeps the key from the field,
    // false lets the field handle it. Tab is consumed without finishing, and Return finishes only
    // from the title, since the note needs it for line breaks.
    const struct {
        const char* label;
        int field;
        QChar key;
        bool consumed, finishes;
    } rows[] = {
        {"Return in the title finishes", 0, QChar(13), true, true},
        {"Enter in the title finishes", 0, QChar(3), true, true},
        {"Escape in the title finishes", 0, QChar(27), true, true},
        {"Escape in the note finishes", 1, QChar(27), true, true},
        {"Return in the note is a line break", 1, QChar(13), false, false},
        {"Enter in the note passes", 1, QChar(3), false, false},
        {"a letter passes", 0, QChar(u'a'), false, false},
        {"backspace passes", 0, QChar(8), false, false},
        {"an arrow passes", 1, QChar(28), false, false},
        {"Tab in the title moves to the note", 0, QChar(9), true, false},
        {"Tab in the note moves to the title", 1, QChar(9), true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        // All rows share one listener, so the previous row's command has to go before the count is
        // checked.
        listener->commands.clear();
        StartEdit(QStringLiteral("typed"));
        window->DoField(QStringLiteral("KeyDown"), row.field, QString(row.key));
        // HwResult is shared by other calls too, such as DoResize with Get, so it is read straight
        // after the key.
        EXPECT_EQ(HwSystem::HwResult.BooleanValue(), row.consumed);
        EXPECT_EQ(listener->commands.size(), row.finishes ? 1u : 0u);
        EXPECT_EQ(window->Visible(), !row.finishes);
        if (row.finishes) {
            EXPECT_EQ(listener->title, QStringLiteral("typed"))
                << "the fields still hold the text when it fires";
            EXPECT_FALSE(window->EditCallback());
        }
        // Ends the edit in the rows whose key left it open, so that the next row starts from a
        // hidden window.
        window->Finish();
    }
}

TEST_F(EditWindow, TabInTheTitleOpensTheNoteArea) {
    StartEdit(QString());
    window->DoExpand(QStringLiteral("Set"), false);
    EXPECT_EQ(window->Height(), 40);
    window->DoField(QStringLiteral("KeyDown"), 0, QString(QChar(9)));
    EXPECT_TRUE(window->isOpen);
    EXPECT_EQ(window->Height(), 180);
}

TEST_F(EditWindow, TheNoteAreaKeepsItsHeightWhileCollapsed) {
    EXPECT_TRUE(window->isOpen) << "the window opens expanded";
    window->DoExpand(QStringLiteral("Set"), false);
    // While collapsed, the width applies at once but the height is only remembered. Get therefore
    // answers 250 although the window is 40 high, and expanding brings the 250 into effect.
    window->DoResize(QStringLiteral("Set"), 300, 250);
    EXPECT_EQ(window->Width(), 300);
    EXPECT_EQ(window->Height(), 40) << "a height waits for the next expansion";
    window->DoResize(QStringLiteral("Get"));
    const auto size = HwSystem::HwResult.ObjectAs<HwDictionary>();
    ASSERT_TRUE(size);
    EXPECT_EQ(size->Value(QStringLiteral("width")).IntegerValue(), 300);
    EXPECT_EQ(size->Value(QStringLiteral("height")).IntegerValue(), 250);
    window->DoExpand(QStringLiteral("Set"), true);
    EXPECT_EQ(window->Height(), 250);

    // The rows build on each other, so their order matters. A width of 50 is raised to 100; a
    // height of 0 keeps the 1000 set by the row before; a height of 60 is raised to 100.
    const struct {
        int w, h, width, height;
    } rows[] = {{50, 1000, 100, 1000}, {300, 0, 300, 1000}, {120, 60, 120, 100}};
    for (const auto& row : rows) {
        window->DoResize(QStringLiteral("Set"), row.w, row.h);
        EXPECT_EQ(window->Width(), row.width);
        EXPECT_EQ(window->Height(), row.height);
    }
}

TEST_F(EditWindow, ShowKeepsTheWindowInsideTheScreensLessAMargin) {
    const struct {
        // The window is 200 by 180 and the margin is 5. Asked for 950, 750 it is pulled back to
        // 795, 615; asked for a negative place it goes to 5, 5; a place that fits is left alone.
        int x, y, left, top;
    } rows[] = {{100, 100, 100, 100}, {950, 750, 1000 - 5 - 200, 800 - 5 - 180}, {-40, -10, 5, 5}};
    for (const auto& row : rows) {
        window->Show(row.x, row.y, nullptr);
        EXPECT_EQ(window->Left(), row.left);
        EXPECT_EQ(window->Top(), row.top);
    }
}

TEST_F(EditWindow, ClosingByTheWindowManagerFinishesTheEditAndKeepsTheWindow) {
    StartEdit(QStringLiteral("kept"));
    QCloseEvent close;
    QCoreApplication::sendEvent(window.get(), &close);
    // A QCloseEvent starts out accepted, so this shows that the window itself refused to close.
    EXPECT_FALSE(close.isAccepted());
    ASSERT_EQ(listener->commands.size(), 1u);
    EXPECT_EQ(listener->title, QStringLiteral("kept"));
    EXPECT_FALSE(window->Visible());
    EXPECT_FALSE(window->IsClosed()) << "the next edit still has its window";
}

TEST(AppEditWin, OpenAppliesTheStoredSizeWithinItsLimitsAndCloseStoresIt) {
    App& app = App::Instance();
    const struct {
        const char* label;
        Variant width, height;
        // The height is the one Get reports. Stored heights are capped at 400 on opening, while a
        // Set on an open window took 1000 in the test above.
        int windowWidth, backHeight;
    } rows[] = {
        {"none stored: the design size", Variant(QString()), Variant(), 200, 180},
        {"too narrow and too tall", Variant(50), Variant(1000), 100, 400},
        {"no height", Variant(300), Variant(0), 300, 180},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        // Each row makes the window anew, as a new run does (Open keeps a window that exists).
        app.DoEditWin(QStringLiteral("Close"));
        // Written after Close and before Open: Close stores the size of the window it closes and
        // would overwrite these values, and Open is what reads them.
        app.SetPrefValue(QStringLiteral("EditWin_width"), row.width);
        app.SetPrefValue(QStringLiteral("EditWin_height"), row.height);
        app.DoEditWin(QStringLiteral("Open"));
        ASSERT_TRUE(app.EditWin);
        app.EditWin->DoResize(QStringLiteral("Get"));
        const auto size = HwSystem::HwResult.ObjectAs<HwDictionary>();
        EXPECT_EQ(size->Value(QStringLiteral("width")).IntegerValue(), row.windowWidth);
        EXPECT_EQ(size->Value(QStringLiteral("height")).IntegerValue(), row.backHeight);
    }

    // An edit open at quit is dropped; the size is kept for the next run.
    auto listener = std::make_shared<EditListener>();
    app.EditWin->SetEditCallback(std::make_shared<HwCallback>(listener, QStringLiteral("EditTessel")));
    // A height of 0 leaves the height as it is, so only the width changes, and that is the value
    // looked for in the preferences at the end.
    app.EditWin->DoResize(QStringLiteral("Set"), 260, 0);
    // Open made the window but did not show it, so although a callback is set, Finish has nothing
    // to end.
    app.DoEditWin(QStringLiteral("Finish"));
    EXPECT_TRUE(listener->commands.empty()) << "a hidden window has no edit to finish";
    app.DoEditWin(QStringLiteral("Close"));
    EXPECT_FALSE(app.EditWin);
    EXPECT_TRUE(listener->commands.empty());
    EXPECT_EQ(app.PrefValue(QStringLiteral("EditWin_width")).IntegerValue(), 260);
}

TEST_F(EditWindow, ALongTitleBeingTypedShowsTwoLinesAndAllOfItOnceWidened) {
    StartEdit(QString());
    window->DoExpand(QStringLiteral("Set"), false);
    HwEditField& title = *window->ef(0);
    window->DoField(QStringLiteral("SetFocus"), 0);
    QCoreApplication::processEvents();
    const QString text = QStringLiteral("a long title that wraps at the width of the title area, 長い題");
    // Sent one key at a time, so that the field wraps and scrolls as it does under typing, which
    // setting the whole text at once would not exercise.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&title, &press);
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(title.text(), text);
    // With fewer than three lines the two-line area could hold the whole title, and the next check
    // would prove nothing about scrolling.
    ASSERT_GE(title.LineCount(), 3);
    // The line typed in and the one before it, as the title area is laid out for two.
    EXPECT_EQ(LinesShownWhole(title), 2);
    EXPECT_FALSE(title.textCursor().hasSelection());
    EXPECT_TRUE(window->grab().save(testsupport::BuildPath(QStringLiteral("editor-long-title.png"))));

    // Wider by the knob's size command, the title takes fewer lines and all of them show.
    window->DoResize(QStringLiteral("Set"), 520, 0);
    QCoreApplication::processEvents();
    // Taking the caret to the start and back to the end makes the field bring both ends into view
    // at the new width, in place of the scroll position left from typing.
    title.SetSelStart(0);
    title.SetSelStart(text.size());
    QCoreApplication::processEvents();
    EXPECT_LE(title.LineCount(), 2);
    EXPECT_EQ(LinesShownWhole(title), title.LineCount());
    EXPECT_TRUE(window->grab().save(testsupport::BuildPath(QStringLiteral("editor-long-title-wide.png"))));
}
