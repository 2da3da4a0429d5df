// A click on an element of a tessel in a shown window changes the document through the
// operator, and undo gives the document back. Undo is called on the operator as the Edit menu's
// "Edit_Undo" calls it.
#include "TestSupport.h"
#include "edit/qnMainCanvasOperator.h"
#include "elements/qnIconElement.h"
#include "framework/XmlDocument.h"
#include "model/ModelTestSupport.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Gives the text that two states of the document are compared by. Only the children of the root
// node are written, so a change shows up only if a top tessel or its branch writes it to XML.
std::string DocumentXml(const qnMainCanvas& canvas) {
    // Updating first means that both sides of a comparison come from a tree in the same updated
    // state.
    canvas.root->Update(0);
    const auto document = framework::XmlDocument::Create();
    const auto body = document->AppendChild(document->CreateElement(QStringLiteral("body")));
    for (const auto& top : canvas.RootNode()->Children())
        top->XmlGet(body);
    return document->ToString().toStdString();
}

class ElementClick : public ::testing::Test {
protected:
    void SetUp() override {
        modeltest::UsePlainDefaultStyles();
        // Qt shows the modified mark of a window in place of "[*]" in its title.
        window.setWindowTitle(QStringLiteral("map[*]"));
        window.resize(900, 600);
        // The window is passed as the parent, and a QWidget deletes its children, so no test
        // deletes the canvas.
        canvas = new qnMainCanvas(&window);
        canvas->setGeometry(0, 0, 900, 600);
        window.show();
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with a null
        // operator.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The open event has set the canvas up with its operator.
        ASSERT_TRUE(canvas->Operator());
        top = modeltest::AddAt(canvas->RootNode(), 200, 200);
        child = modeltest::AddAt(top, 150, 0);
        top->text = QStringLiteral("top");
        child->text = QStringLiteral("child");
        // The elements are set directly and not through the operator, so each test starts with
        // nothing to undo and an unmodified document.
        top->Elements->SetaProp(QStringLiteral("check"), QStringLiteral("1"));
        top->Elements->SetaProp(QStringLiteral("isHidden"), QStringLiteral("1"));
        top->Update(0);
        canvas->root->Update(0);
        // ClickOn takes its point from the drawn shape of the icon, so the redraw comes after the
        // elements are set and updated.
        canvas->Redraw(true, nullptr);
    }
    // The style tables belong to the one App instance and would otherwise carry over into the next
    // test.
    void TearDown() override { App::Instance().ResetStyleTables(); }

    // A failed ASSERT here leaves only this helper, and the calling test continues without a
    // click.
    void ClickOn(const QString& element) {
        const auto icon = std::dynamic_pointer_cast<qnIconElement>(top->Elements->Element(element));
        ASSERT_TRUE(icon && icon->_sp) << element.toStdString();
        const auto bounds = icon->_sp->GetBounds(true);
        // Shape bounds are in drawing coordinates and the click needs widget coordinates. With a
        // centre at 120 and a drawArea left of -330 the click lands at x 450.
        const QPoint at(bounds->xCenter() - canvas->drawArea->left,
                        bounds->yCenter() - canvas->drawArea->top);
        QTest::mouseClick(canvas, Qt::LeftButton, {}, at);
    }

    QWidget window;
    qnMainCanvas* canvas = nullptr;
    qnNodePtr top, child;
};

} // namespace

TEST_F(ElementClick, ACheckBoxClickIsUndone) {
    const std::string before = DocumentXml(*canvas);
    ClickOn(QStringLiteral("check"));
    EXPECT_EQ(top->Elements->GetaProp(QStringLiteral("check")), QStringLiteral("2"));
    EXPECT_NE(DocumentXml(*canvas), before);
    EXPECT_TRUE(canvas->Operator()->isModified);
    canvas->Operator()->Undo();
    EXPECT_EQ(DocumentXml(*canvas), before);
    // The click was the first command, so undoing it also gives back the unmodified state.
    EXPECT_FALSE(canvas->Operator()->isModified);
}

TEST_F(ElementClick, HidingTheChildrenIsUndone) {
    const std::string before = DocumentXml(*canvas);
    ClickOn(QStringLiteral("isHidden"));
    canvas->root->Update(0);
    EXPECT_FALSE(child->IsVisible());
    EXPECT_NE(DocumentXml(*canvas), before);
    canvas->Operator()->Undo();
    EXPECT_EQ(DocumentXml(*canvas), before);
    EXPECT_TRUE(child->IsVisible());
    // No update follows in the test, so Redo itself has to bring the visibility of the child up to
    // date.
    canvas->Operator()->Redo();
    EXPECT_FALSE(child->IsVisible());
}

TEST_F(ElementClick, AStatusChosenFromTheMenuIsUndone) {
    // The status icon answers no click; its menu item sends this command for the selection.
    canvas->DoSelect(QStringLiteral("Add"), top);
    canvas->DoSelect(QStringLiteral("Update"));
    // The text is taken after the selection is made, so selecting cannot count as a change by the
    // command.
    const std::string before = DocumentXml(*canvas);
    // Without a third operand the command works on the selection and not on a given tessel.
    canvas->Operator()->Operate(QStringLiteral("ChangeElement"), QStringLiteral("status"),
                                QStringLiteral("3"));
    EXPECT_EQ(top->Elements->GetaProp(QStringLiteral("status")), QStringLiteral("3"));
    canvas->Redraw(true, nullptr);
    EXPECT_TRUE(canvas->grab().save(testsupport::BuildPath(QStringLiteral("edit-status-element.png"))));
    canvas->Operator()->Undo();
    EXPECT_EQ(DocumentXml(*canvas), before);
}
