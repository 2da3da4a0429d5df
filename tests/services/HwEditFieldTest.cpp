/*
 * Calls the edit field's key, focus and selection handlers directly, and once sends real Qt key
 * events to cover the whole path to the text. A fixture builds a window with a field and, if
 * wanted, one cancel and two default buttons. The field and the buttons log what reaches them, so
 * a test can tell whether a key pushed a button, was offered to the KeyDown handler or was
 * swallowed without either. The later tests cover events raised inside other events and the
 * scrolling that follows the caret.
 */
#include "services/editfield/HwEditField.h"
#include "framework/Exceptions.h"
#include "framework/PushButton.h"
#include "framework/Window.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {
// A field that records the events it raises and lets the test drive its key handler.
class ProbeField : public HwEditField {
public:
    using HwEditField::Event_KeyDown;
    using HwEditField::Event_LostFocus;
    using HwEditField::Event_SelChange;
    using HwEditField::HwEditField;
    QStringList raised;
    // What KeyDown answers. Event_KeyDown passes it on as its own result when the key is offered
    // to the handler.
    bool swallowOffered = false;
    std::function<void()> onKeyDown;

protected:
    bool KeyDown(const QString& key) override {
        // Logged before the hook runs, so the entry is there even when the hook throws.
        raised << QStringLiteral("KeyDown %1").arg(int(key.at(0).unicode()));
        // An empty std::function throws when called, and most tests set no hook.
        if (onKeyDown)
            onKeyDown();
        return swallowOffered;
    }
    void LostFocus() override { raised << QStringLiteral("LostFocus"); }
};

class RecordingButton : public framework::PushButton {
public:
    RecordingButton(framework::Window* window, QStringList& log) : framework::PushButton(window), _log(log) {}

protected:
    void Event_Action() override { _log << Caption(); }

private:
    // A reference, so the list must outlive every push of the button; the fixture owns it.
    QStringList& _log;
};

struct DialogFixture {
    std::shared_ptr<framework::Window> window = std::make_shared<framework::Window>();
    // Captions of the pushed buttons. They are kept apart from the field's own list, so Events()
    // puts the field's entries first whatever the order in time.
    QStringList log;
    ProbeField* field;

    explicit DialogFixture(bool multiLine, bool withButtons = true) {
        if (withButtons) {
            auto* cancel = window->AddControl<RecordingButton>(QStringLiteral("Cancel"), -1, log);
            cancel->SetCaption(QStringLiteral("キャンセル"));
            cancel->SetCancel(true);
            // Both buttons are default buttons, yet the tests expect only OK in the log: the one
            // added first wins.
            for (const QString& caption : {QStringLiteral("OK"), QStringLiteral("Second default")}) {
                auto* ok = window->AddControl<RecordingButton>(caption, -1, log);
                ok->SetCaption(caption);
                ok->SetDefault(true);
            }
        }
        field = window->AddControl<ProbeField>(QStringLiteral("Field"), -1);
        field->SetMultiLine(multiLine);
        field->setText(QStringLiteral("abcdef"));
        // The caret stands between "abc" and "def", so an inserted character would show in the
        // middle of the text.
        field->SetSelStart(3);
    }
    // Runs before the members are destroyed, so the log the buttons refer to still exists while
    // the window closes.
    ~DialogFixture() { window->Close(); }
    // What happened: the raised events, then the pushed buttons.
    QStringList Events() const { return field->raised + log; }
};

QString Key(char16_t code) {
    return QString(QChar(code));
}
} // namespace

TEST(HwEditField, KeyTable) {
    const QString lost = QStringLiteral("LostFocus");
    // Code 13 pushes the default button in a single-line field but is offered to the handler in a
    // multi-line one, while 3 pushes it in both. 27 pushes the cancel button. A push is preceded
    // by LostFocus and swallows the key. Codes 0, 1, 4, 11, 12 and 26 are swallowed without an
    // event, and the other rows are offered to KeyDown.
    struct Row {
        char16_t code;
        bool multiLine;
        bool swallowed;
        QStringList events;
    } rows[] = {
        {13, false, true, {lost, QStringLiteral("OK")}},
        {13, true, false, {QStringLiteral("KeyDown 13")}},
        {3, false, true, {lost, QStringLiteral("OK")}},
        {3, true, true, {lost, QStringLiteral("OK")}},
        {27, true, true, {lost, QStringLiteral("キャンセル")}},
        {1, false, true, {}},
        {4, true, true, {}},
        {8, false, false, {QStringLiteral("KeyDown 8")}},
        {9, false, false, {QStringLiteral("KeyDown 9")}},
        {28, true, false, {QStringLiteral("KeyDown 28")}},
        {31, true, false, {QStringLiteral("KeyDown 31")}},
        {0, false, true, {}},
        {11, false, true, {}},
        {12, true, true, {}},
        {26, true, true, {}},
        {u'a', false, false, {QStringLiteral("KeyDown 97")}},
        {127, false, false, {QStringLiteral("KeyDown 127")}},
    };
    for (const Row& row : rows) {
        // A fresh dialog for each row, because both logs only grow.
        DialogFixture dialog(row.multiLine);
        EXPECT_EQ(dialog.field->Event_KeyDown(Key(row.code)), row.swallowed) << int(row.code);
        EXPECT_EQ(dialog.Events(), row.events) << int(row.code);
        // Even an accepted 'a' leaves the text alone: Event_KeyDown only decides about the key and
        // inserts nothing itself.
        EXPECT_EQ(dialog.field->text(), QStringLiteral("abcdef")) << int(row.code);
    }
}

TEST(HwEditField, KeysWithoutButtonsAreOfferedAndTheHandlerDecides) {
    DialogFixture dialog(false, false);
    // With no button to push, 13 and 27 go to KeyDown, and no LostFocus is raised. The result is
    // then the handler's answer, false first and true after the switch.
    EXPECT_FALSE(dialog.field->Event_KeyDown(Key(13)));
    dialog.field->swallowOffered = true;
    EXPECT_TRUE(dialog.field->Event_KeyDown(Key(27)));
    EXPECT_EQ(dialog.Events(), (QStringList{QStringLiteral("KeyDown 13"), QStringLiteral("KeyDown 27")}));
}

TEST(HwEditField, HomeAndEndPutTheCaretAtTheEndsOfTheText) {
    DialogFixture dialog(true);
    // Starts with "cd" selected, so the test also shows that code 1 clears the selection and does
    // not merely move its start.
    dialog.field->SetSelStart(2);
    dialog.field->SetSelLength(2);
    dialog.field->Event_KeyDown(Key(1));
    EXPECT_EQ(dialog.field->SelStart(), 0);
    EXPECT_EQ(dialog.field->SelLength(), 0);
    dialog.field->Event_KeyDown(Key(4));
    // 6 is the length of "abcdef", the position after the last character.
    EXPECT_EQ(dialog.field->SelStart(), 6);
    EXPECT_EQ(dialog.field->SelLength(), 0);
}

TEST(HwEditField, ReturnInAMultiLineFieldReachesTheControlAsALineBreak) {
    DialogFixture multi(true);
    multi.field->SetSelStart(3);
    // sendEvent does not take ownership, so one event on the stack can serve both fields.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(multi.field, &press);
    // The break goes in at caret position 3 and reads back as \r, not \n.
    EXPECT_EQ(multi.field->text(), QStringLiteral("abc\rdef"));
    EXPECT_TRUE(multi.log.isEmpty());

    DialogFixture single(false);
    QCoreApplication::sendEvent(single.field, &press);
    EXPECT_EQ(single.field->text(), QStringLiteral("abcdef"));
    EXPECT_EQ(single.log, QStringList{QStringLiteral("OK")});
}

TEST(HwEditField, TextReadsVerticalTabsAsCarriageReturns) {
    DialogFixture dialog(true);
    dialog.field->setText(QStringLiteral("a\u000Bb"));
    EXPECT_EQ(dialog.field->text(), QStringLiteral("a\rb"));
    // Text() hands back the vertical tab that text() turns into \r, so the two are not
    // interchangeable.
    EXPECT_EQ(dialog.field->Text(), QStringLiteral("a\u000Bb"));
}

TEST(HwEditField, TheGuardIsReleasedWhenAHandlerThrows) {
    DialogFixture dialog(false, false);
    dialog.field->onKeyDown = [] { throw framework::RuntimeException(QStringLiteral("handler failed")); };
    EXPECT_THROW(dialog.field->Event_KeyDown(Key(u'x')), framework::RuntimeException);
    dialog.field->onKeyDown = nullptr;
    // The second event must arrive although the first one ended in an exception. If the field
    // still counted as dispatching, LostFocus would be dropped as in the next test.
    dialog.field->Event_LostFocus();
    EXPECT_EQ(dialog.field->raised,
              (QStringList{QStringLiteral("KeyDown 120"), QStringLiteral("LostFocus")}));
}

TEST(HwEditField, EventsRaisedDuringADispatchAreDropped) {
    DialogFixture dialog(false, false);
    // Raises LostFocus from inside KeyDown. The log must hold only KeyDown 120, the code of 'x'.
    dialog.field->onKeyDown = [&] { dialog.field->Event_LostFocus(); };
    dialog.field->SetSelStart(2);
    dialog.field->SetSelLength(3);
    dialog.field->Event_KeyDown(Key(u'x'));
    EXPECT_EQ(dialog.field->raised, QStringList{QStringLiteral("KeyDown 120")});
    // The dropped event leaves the selection as it was, too.
    EXPECT_EQ(dialog.field->SelLength(), 3);
}

TEST(HwEditField, CaretLineBecomesTheLastVisibleLine) {
    DialogFixture dialog(true, false);
    dialog.window->SetSize(300, 200);
    dialog.window->Show();
    ProbeField* field = dialog.field;
    field->SetBounds(0, 0, 200, 60);
    field->SetTextSize(9);
    field->SetScrollBarVertical(false);
    QStringList lines;
    for (int i = 0; i < 30; ++i)
        lines << QStringLiteral("line %1").arg(i);
    field->setText(lines.join(QChar(13)));
    // 9 * 1.4 is 12.6, cut to 12, so 60 / 12 gives 5 whole rows.
    const int lineHeight = int(9 * 1.4);
    const int rows = 60 / lineHeight;
    // The caret at the end of line 10: the position after it is still on line 10.
    const int caret = int(lines.mid(0, 10).join(QChar(13)).size()) + 1 + 3;
    field->SetSelStart(caret);
    field->Event_SelChange();
    EXPECT_EQ(field->ScrollPosition(), field->LineNumAtCharPos(caret + 1) - rows + 1);
    EXPECT_EQ(field->LineNumAtCharPos(caret + 1), 10);
    field->SetSelStart(0);
    field->Event_SelChange();
    EXPECT_EQ(field->ScrollPosition(), 0);

    // With a scroll bar the rule leaves the position alone.
    field->SetScrollBarVertical(true);
    field->SetSelStart(caret);
    field->SetScrollPosition(3);
    field->Event_SelChange();
    EXPECT_EQ(field->ScrollPosition(), 3);
}
