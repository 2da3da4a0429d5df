// The floating editor's fields as a user types into them over a shown document window: pastes
// from a clipboard that nobody owns, and line breaks typed into the title and the note.
#include "CanvasGuiSupport.h"

#include <QClipboard>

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
