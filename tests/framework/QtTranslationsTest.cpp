// Qt's own dialogs speak the program's language.
#include "framework/Application.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(Application, QtsOwnButtonsAreInJapanese) {
    // The load has to come before the button box is built: the standard buttons take their text
    // from the installed translators, and without them the labels stay English.
    ASSERT_TRUE(framework::Application::LoadQtTranslations()) << "Qt's Japanese translations are installed";
    QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text(), QStringLiteral("保存"));
}
