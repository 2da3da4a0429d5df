// The font panel: the installed fonts, the choice and every way out.
#include "../../services/ModalAnswer.h"
#include "TestSupport.h"

#include "dialogs/qnFontPanel.h"
#include "foundation/strings/HwFont.h"
#include "framework/Application.h"
#include "framework/ListBox.h"
#include "framework/PushButton.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// The answer is armed first, because Choose returns only when the panel has ended. So act has to
// end the panel itself, by a key, a click or closing it.
QString ChooseWith(const std::function<void(qnFontPanel&)>& act) {
    AnswerNextModal([act](QWidget& modal) { act(dynamic_cast<qnFontPanel&>(modal)); });
    return qnFontPanel::Choose(nullptr);
}

// Gives the first row with exactly this name, or -1, the same value the list uses for no
// selection.
int RowOf(qnFontPanel& panel, const QString& name) {
    for (int row = 0; row < panel.fontlist()->ListCount(); ++row) {
        if (panel.fontlist()->List(row) == name)
            return row;
    }
    return -1;
}

} // namespace

TEST(qnFontPanel, ListsTheInstalledFontsAndAnswersTheChosenOne) {
    const QStringList& fonts = HwFont::HwGetFonts();
    ASSERT_FALSE(fonts.isEmpty());
    QString answer = ChooseWith([&](qnFontPanel& panel) {
        EXPECT_EQ(panel.fontlist()->ListCount(), fonts.size()) << "every installed font, in the given order";
        EXPECT_EQ(panel.fontlist()->List(0), fonts.front());
        EXPECT_EQ(panel.fontlist()->ListIndex(), -1) << "opens with nothing selected";
        EXPECT_FALSE(panel.btn(1)->Enabled());
        const int japanese = RowOf(panel, QStringLiteral("IPAGothic"));
        // The test needs this font on the machine. It stops here rather than select row -1, which
        // would clear the selection.
        ASSERT_GE(japanese, 0) << "the Japanese font is listed";
        QTest::keyClick(panel.fontlist(), Qt::Key_Return);
        EXPECT_TRUE(panel.isVisible()) << "Return does nothing while no row is selected";
        panel.fontlist()->SetListIndex(japanese);
        // The button has to follow the selection both ways, so it is checked on selecting, on
        // clearing and before either.
        EXPECT_TRUE(panel.btn(1)->Enabled());
        panel.fontlist()->SetListIndex(-1);
        EXPECT_FALSE(panel.btn(1)->Enabled()) << "the selection went away again";
        panel.fontlist()->SetListIndex(japanese);
        framework::Application::DoEvents(50);
        EXPECT_TRUE(panel.grab().save(testsupport::BuildPath(QStringLiteral("dialog-font-panel.png"))));
        QTest::keyClick(panel.fontlist(), Qt::Key_Return);
    });
    EXPECT_EQ(answer, QStringLiteral("IPAGothic"));

    answer = ChooseWith([](qnFontPanel& panel) {
        EXPECT_EQ(panel.fontlist()->ListIndex(), -1) << "a new showing starts from scratch";
        panel.fontlist()->SetListIndex(0);
        QTest::keyClick(panel.fontlist(), Qt::Key_Escape);
    });
    // A cancel is told from a choice only by the empty answer.
    EXPECT_EQ(answer, QString());

    answer = ChooseWith([](qnFontPanel& panel) {
        panel.fontlist()->SetListIndex(0);
        panel.close(); // the close box
    });
    EXPECT_EQ(answer, QString());

    answer = ChooseWith([&](qnFontPanel& panel) {
        // Needs at least two installed fonts. visualItemRect answers in coordinates of the
        // viewport, so the click is sent to the viewport and not to the list itself.
        panel.fontlist()->SetListIndex(1);
        const QRect row = panel.fontlist()->visualItemRect(panel.fontlist()->item(1));
        QTest::mouseDClick(panel.fontlist()->viewport(), Qt::LeftButton, {}, row.center());
    });
    EXPECT_EQ(answer, fonts.value(1)) << "a double click answers at once";
}

// At a width of 400 the list must be 376 wide and the button must start at 307, so both follow the
// right edge. Asking for 100 x 100 must then stop at 200 x 150 or more.
TEST(qnFontPanel, KeepsItsMinimumSizeAndTheListGrowsWithIt) {
    AnswerNextModal([](QWidget& modal) {
        auto& panel = dynamic_cast<qnFontPanel&>(modal);
        panel.SetSize(400, 500);
        framework::Application::DoEvents(50);
        EXPECT_EQ(panel.fontlist()->width(), 400 - 24);
        EXPECT_EQ(panel.btn(1)->x(), 400 - 93);
        panel.SetSize(100, 100);
        framework::Application::DoEvents(50);
        EXPECT_GE(panel.width(), 200);
        EXPECT_GE(panel.height(), 150);
        panel.btn(0)->click();
    });
    EXPECT_EQ(qnFontPanel::Choose(nullptr), QString());
}
