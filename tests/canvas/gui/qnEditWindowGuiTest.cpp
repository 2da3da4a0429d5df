// The floating editor's fields as a user types into them over a shown document window: pastes
// from a clipboard that nobody owns, and line breaks typed into the title and the note.
#include "CanvasGuiSupport.h"
#include "framework/LongLineCuts.h"

#include <QClipboard>
#include <QInputMethodEvent>

using canvasgui::DocWindowTest;

namespace {

class EditorFields : public DocWindowTest {
protected:
    void SetUp() override {
        DocWindowTest::SetUp();
        a = Add(100, 100, QStringLiteral("A"));
    }
    // Opens the editor on a by a double click.
    HwEditField* Edit() {
        QTest::qWait(500); // no double click with any clicks before
        Click(On(a));
        Click(On(a));
        EXPECT_TRUE(Editor() && Editor()->Visible());
        return Editor() ? Editor()->ef(0) : nullptr;
    }
    qnNodePtr a;
};

} // namespace

// After the program that copied has quit, the clipboard and the selection have no owner: Ctrl+V
// and a middle click paste nothing, and the program goes on.
TEST_F(EditorFields, APasteFromAClipboardWithoutOwnerChangesNothing) {
    a->note = QStringLiteral("note");
    HwEditField* title = Edit();
    ASSERT_TRUE(title);
    for (HwEditField* field : {title, Editor()->ef(1)}) {
        QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
        QGuiApplication::clipboard()->clear(QClipboard::Selection);
        field->SetFocus();
        const QString before = field->text();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QTest::mouseClick(field->viewport(), Qt::MiddleButton, {}, QPoint(10, 8));
        EXPECT_EQ(field->text(), before);
    }
    QTest::keyClick(title, Qt::Key_Return);
    EXPECT_EQ(a->text, QStringLiteral("A"));
    EXPECT_EQ(a->note, QStringLiteral("note"));
}

// Shift+Return breaks the title's line (where Return finishes) and the note's, as Return does
// in the note: the text holds the document's line break, and the tessel shows two lines.
TEST_F(EditorFields, ShiftReturnBreaksTheLineAsTheDocumentDoes) {
    // The tessel as it shows the lines run together, and as it shows lines set from a document.
    const qnNodePtr runTogether = Add(100, 250, QStringLiteral("abcdef"));
    runTogether->note = QStringLiteral("n1n2n3n4");
    const qnNodePtr setAsLines = Add(300, 250, QStringLiteral("abc\rdef"));
    setAsLines->note = QStringLiteral("n1\rn2\rn3\rn4");
    HwEditField* title = Edit();
    ASSERT_TRUE(title);
    title->selectAll();
    QTest::keyClicks(title, QStringLiteral("abc"));
    QTest::keyClick(title, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(title, QStringLiteral("def"));
    EXPECT_TRUE(Editor()->Visible()) << "Shift+Return does not finish";
    QTest::keyClick(title, Qt::Key_Tab);
    HwEditField* note = Editor()->ef(1);
    QTest::keyClicks(note, QStringLiteral("n1"));
    QTest::keyClick(note, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(note, QStringLiteral("n2"));
    QTest::keyClick(note, Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
    QTest::keyClicks(note, QStringLiteral("n3"));
    QTest::keyClick(note, Qt::Key_Return);
    QTest::keyClicks(note, QStringLiteral("n4"));
    QTest::keyClick(note, Qt::Key_Tab);
    QTest::keyClick(title, Qt::Key_Return);
    ASSERT_FALSE(Editor()->Visible());
    EXPECT_EQ(a->text, QStringLiteral("abc\rdef"));
    EXPECT_EQ(a->note, QStringLiteral("n1\rn2\rn3\rn4"));
    for (const qnNodePtr& t : {a, runTogether, setAsLines})
        t->Update(0);
    canvas->root->Update(0);
    EXPECT_EQ(a->GetNodeBounds(true)->height(), setAsLines->GetNodeBounds(true)->height());
    EXPECT_GT(a->GetNodeBounds(true)->height(), runTogether->GetNodeBounds(true)->height());
    Frame();
    Save(QStringLiteral("editor-shift-return.png"));
}

// A selection from the start of a note's long line into its second piece, typed over in the
// editor: the line break before the long line stays.
TEST_F(EditorFields, TypingOverASelectionIntoTheNextPieceKeepsTheLineBreakBefore) {
    const QString letters = QString(5000, QLatin1Char('t'));
    a->note = QStringLiteral("short\r") + letters;
    HwEditField* title = Edit();
    ASSERT_TRUE(title);
    QTest::keyClick(title, Qt::Key_Tab);
    HwEditField* note = Editor()->ef(1);
    QTest::keyClick(note, Qt::Key_Home);
    QTest::keyClick(note, Qt::Key_Down);
    ASSERT_EQ(note->SelStart(), 6);
    while (note->SelStart() + note->SelLength() <= 6 + 4096 && note->SelLength() < 5000)
        QTest::keyClick(note, Qt::Key_Down, Qt::ShiftModifier);
    const int selected = note->SelLength();
    QTest::keyClicks(note, QStringLiteral("X"));
    QTest::keyClick(note, Qt::Key_Escape);
    ASSERT_FALSE(Editor()->Visible());
    EXPECT_EQ(a->note, QStringLiteral("short\rX") + letters.mid(selected));
}

// In the editor's note, a long line takes an input method's commit where the method names and
// Ctrl+U (under the X11 keys, which delete the whole line in no line of the plain control)
// leaves the line: the note is saved as typed, not empty.
TEST_F(EditorFields, AnInputMethodAndCtrlUInALongLineOfTheNoteKeepIt) {
    QString words;
    for (int i = 0; words.size() < 10000; ++i)
        words += i % 2 ? QStringLiteral("map's ") : QStringLiteral("note ");
    words.truncate(10000);
    a->note = words;
    HwEditField* title = Edit();
    ASSERT_TRUE(title);
    QTest::keyClick(title, Qt::Key_Tab);
    HwEditField* note = Editor()->ef(1);
    // Three characters into the second piece: the commit replaces one in the first.
    const int caret = int(framework::PieceCuts(words).front()) + 3;
    note->SetSelStart(caret);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("漢字"), -6, 1);
    QCoreApplication::sendEvent(note, &commit);
    QTest::keyClick(note, Qt::Key_U, Qt::ControlModifier);
    QTest::keyClick(note, Qt::Key_Escape);
    ASSERT_FALSE(Editor()->Visible());
    EXPECT_EQ(a->note, words.left(caret - 6) + QStringLiteral("漢字") + words.mid(caret - 5));
}

// An input method that composes in the second piece of the note's long line, then selects text
// in the first piece and drops its preedit, deletes nothing: the note is saved whole.
TEST_F(EditorFields, AnInputMethodsSelectionInAnotherPieceOfTheNoteKeepsIt) {
    QString letters(5000, Qt::Uninitialized);
    for (int i = 0; i < letters.size(); ++i)
        letters[i] = QLatin1Char(char('a' + i % 26));
    const QString text = letters + QStringLiteral("\rtail end of note");
    a->note = text;
    HwEditField* title = Edit();
    ASSERT_TRUE(title);
    QTest::keyClick(title, Qt::Key_Tab);
    HwEditField* note = Editor()->ef(1);
    note->SetSelStart(4994);
    QInputMethodEvent preedit(QStringLiteral("x"), {{QInputMethodEvent::Cursor, 1, 1}});
    QCoreApplication::sendEvent(note, &preedit);
    QInputMethodEvent selects(QString(), {{QInputMethodEvent::Selection, 0, 22}});
    QCoreApplication::sendEvent(note, &selects);
    QInputMethodEvent nothing;
    QCoreApplication::sendEvent(note, &nothing);
    EXPECT_EQ(note->SelStart(), 0);
    EXPECT_EQ(note->SelLength(), 22);
    QTest::keyClick(note, Qt::Key_Escape);
    ASSERT_FALSE(Editor()->Visible());
    EXPECT_EQ(a->note, text);
}
