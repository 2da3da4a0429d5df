// A user's default style kept in the preferences file survives the file's line breaks.
#include "app/App.h"

#include "foundation/HwPrefsManager.h"
#include "foundation/HwXML.h"
#include "framework/FolderItem.h"
#include "model/qnNode.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// Saves an outline style as the user default of level 4, carries the resulting preference text
// into a second preferences file, and reads the style back from there. Pointing app.Prefs at a
// fresh manager on that file makes DefaultStyle work from what was written to disk. App is one
// shared instance, so the former manager, the default and the style tables are all put back.
TEST(AppStyleStorage, AUserDefaultReadsBackFromTheWrittenPreferences) {
    App& app = App::Instance();
    app.PrefValue(QStringLiteral("version"));
    const auto tessel = qnNode::New();
    tessel->lastLevel = 4;
    // Long enough for its Base64 text to be broken into several lines.
    const auto style = HwXML::HwNewXmlNode(
        QStringLiteral("<outline boxStyle='Resources/Shapes/Rounded.box' lineSize='3' lineColor='10,20,30' "
                       "textFont='IPAGothic' textSize='17' textColor='200,100,50' boxWd='120'/>"));
    app.DoStyles(QStringLiteral("SetDefault"), tessel, style);
    // Without a line break in the stored text the rest would pass without testing anything.
    ASSERT_TRUE(app.PrefValue(QStringLiteral("UserStyle_level4")).StringValue().contains(QLatin1Char('\n')));

    QTemporaryDir dir;
    const auto file = framework::FolderItem::FromNativePath(dir.filePath(QStringLiteral("prefs.dat")));
    const auto saved = std::make_shared<HwPrefsManager>(file, nullptr);
    saved->Load();
    saved->SetValue(QStringLiteral("UserStyle_level4"), app.PrefValue(QStringLiteral("UserStyle_level4")));
    saved->Save();

    const auto previous = app.Prefs;
    app.Prefs = std::make_shared<HwPrefsManager>(file, nullptr);
    app.Prefs->Load();
    // SetDefault's own element could otherwise answer, and the file would go unread.
    app.ResetStyleTables();
    const auto readBack = app.DefaultStyle(*tessel);
    // Comes before the first check on the result, because a failing ASSERT_TRUE leaves the test at
    // once and would keep the app on the temporary file.
    app.Prefs = previous;
    ASSERT_TRUE(readBack);
    EXPECT_EQ(readBack->GetAttribute(QStringLiteral("textSize")), QStringLiteral("17"));
    EXPECT_EQ(readBack->GetAttribute(QStringLiteral("boxWd")), QStringLiteral("120"));
    app.DoStyles(QStringLiteral("SetDefault"), tessel, {});
    app.ResetStyleTables();
}
