// The default tessel styles of the application object.
#include "app/App.h"

#include "foundation/HwPrefsManager.h"
#include "foundation/HwXML.h"
#include "model/qnNode.h"

#include <gtest/gtest.h>

namespace {

// Checks how App answers for a tessel's default style: a user default for the level comes first,
// then the built-in one split from a '|' separated preference. The fixture plants known
// preferences for both kinds, and the tests go through DoStyles with GetDefault, SetDefault and
// IsResetable. Styles are kept in tables between calls, so ResetStyleTables must follow each
// direct change of a preference. The App instance outlives each test, which is why TearDown
// removes the planted defaults.
QStringList AttributeNames(const framework::XmlNodePtr& e) {
    QStringList names;
    for (int i = 0; i < e->AttributeCount(); ++i)
        names << e->AttributeAt(i).Name;
    return names;
}

// Drops a stored preference, so that the defaults file answers for it again.
void ForgetPref(const QString& key) {
    App::Instance().PrefValue(key);
    HwDictionary& stored = *App::Instance().Prefs->prefs;
    // A negative position means the key is not stored, and there is nothing to remove.
    if (const int index = stored.KeyPos(key); index >= 0)
        stored.Remove(index);
}

qnNodePtr AtLevel(int level) {
    auto t = qnNode::New();
    t->lastLevel = level;
    return t;
}

class AppStyles : public ::testing::Test {
protected:
    void SetUp() override {
        // Blanks the user defaults first, since one left by an earlier test would hide the
        // built-in styles planted below.
        for (int level = 0; level < 5; ++level)
            app.SetPrefValue(QStringLiteral("UserStyle_level%1").arg(level), QString());
        app.SetPrefValue(QStringLiteral("DefaultStyles_Level2"),
                         QStringLiteral("Resources/Shapes/Rounded.box|3|0,0,255|IPAGothic|14|255,0,0"));
        // Seven fields, one too many: the sixth, "d", still becomes textColor.
        app.SetPrefValue(QStringLiteral("DefaultStyles_Level3"), QStringLiteral("a|1|b|c|12|d|extra"));
        // Five fields, one too few: level 4 then gets an element without attributes, not a null
        // one.
        app.SetPrefValue(QStringLiteral("DefaultStyles_Level4"), QStringLiteral("a|1|b|c|12"));
        app.ResetStyleTables();
    }
    void TearDown() override {
        for (int level = 2; level <= 4; ++level)
            ForgetPref(QStringLiteral("DefaultStyles_Level%1").arg(level));
        app.ResetStyleTables();
    }
    framework::XmlNodePtr Get(int level) {
        return app.DoStyles(QStringLiteral("GetDefault"), AtLevel(level), {}).ObjectAs<framework::XmlNode>();
    }
    App& app = App::Instance();
};

} // namespace

TEST_F(AppStyles, BuiltInDefaultsComeFromSixFields) {
    const auto level2 = Get(2);
    ASSERT_TRUE(level2);
    // The six fields become attributes in this order, so "14", the fifth, is textSize.
    EXPECT_EQ(AttributeNames(level2),
              (QStringList{"boxStyle", "lineSize", "lineColor", "textFont", "textSize", "textColor"}));
    EXPECT_EQ(level2->GetAttribute(QStringLiteral("lineColor")), QStringLiteral("0,0,255"));
    EXPECT_EQ(Get(3)->GetAttribute(QStringLiteral("textColor")), QStringLiteral("d"));
    EXPECT_EQ(Get(4)->AttributeCount(), 0);
    // A level below zero has no style at all, unlike level 4 above, whose element is merely empty.
    EXPECT_FALSE(Get(-1));
    EXPECT_FALSE(app.DoStyles(QStringLiteral("getdefault"), AtLevel(-1), {}).ObjectAs<framework::XmlNode>());
    EXPECT_EQ(Get(2), Get(2)); // the shared element, not a copy
}

TEST_F(AppStyles, TheShippedDefaultsGiveEveryLevelAStyle) {
    // The planted values have to go, or levels 2 to 4 would answer with them and not with the
    // defaults file.
    for (int level = 2; level <= 4; ++level)
        ForgetPref(QStringLiteral("DefaultStyles_Level%1").arg(level));
    app.ResetStyleTables();
    for (int level = 0; level < 5; ++level) {
        const auto style = Get(level);
        EXPECT_FALSE(style->GetAttribute(QStringLiteral("boxStyle")).isEmpty()) << level;
        EXPECT_GT(style->GetAttribute(QStringLiteral("textSize")).toInt(), 0) << level;
    }
}

TEST_F(AppStyles, UserDefaultReplacesAndResets) {
    const auto t = AtLevel(3);
    EXPECT_FALSE(app.DoStyles(QStringLiteral("IsResetable"), t, {}).BooleanValue());
    const auto style =
        HwXML::HwNewXmlNode(QStringLiteral("<outline boxStyle='line' textSize='20' boxWd='90'/>"));
    app.DoStyles(QStringLiteral("SetDefault"), t, style);
    // A new tessel of the same level sees the change, so the default belongs to the level and not
    // to the tessel it was set through. Level 2 stays as it was.
    EXPECT_TRUE(app.DoStyles(QStringLiteral("IsResetable"), AtLevel(3), {}).BooleanValue());
    EXPECT_FALSE(app.DoStyles(QStringLiteral("IsResetable"), AtLevel(2), {}).BooleanValue());
    // Compares pointers: until the tables are reset, the very element passed in is handed out.
    EXPECT_EQ(Get(3), style);

    // The next run finds the user default in the preferences.
    app.ResetStyleTables();
    EXPECT_EQ(Get(3)->GetAttribute(QStringLiteral("boxWd")), QStringLiteral("90"));
    EXPECT_TRUE(app.DoStyles(QStringLiteral("IsResetable"), AtLevel(3), {}).BooleanValue());

    // A null style withdraws the user default: its preference reads as empty again and level 3
    // returns to the planted "d".
    app.DoStyles(QStringLiteral("SetDefault"), t, {});
    EXPECT_FALSE(app.DoStyles(QStringLiteral("IsResetable"), t, {}).BooleanValue());
    EXPECT_EQ(app.PrefValue(QStringLiteral("UserStyle_level3")).StringValue(), QString());
    EXPECT_EQ(Get(3)->GetAttribute(QStringLiteral("textColor")), QStringLiteral("d"));
}

TEST_F(AppStyles, DamagedUserDefaultFallsBackToTheBuiltIn) {
    // Written past SetDefault, so the bad text is first met when the reset tables are filled
    // again. Level 2 then answers with its planted size, 14, and does not count as resetable.
    app.SetPrefValue(QStringLiteral("UserStyle_level2"), QStringLiteral("bm90IHhtbA=="));
    app.ResetStyleTables();
    EXPECT_EQ(Get(2)->GetAttribute(QStringLiteral("textSize")), QStringLiteral("14"));
    EXPECT_FALSE(app.DoStyles(QStringLiteral("IsResetable"), AtLevel(2), {}).BooleanValue());
}
