// The preferences dialog over the application's preferences, driven with real keys.
#include "../../services/ModalAnswer.h"
#include "DialogGuiSupport.h"
#include "TestSupport.h"

#include "app/App.h"
#include "dialogs/qnPrefsDialog.h"
#include "foundation/HwDictionary.h"
#include "foundation/HwPrefsManager.h"
#include "framework/Application.h"
#include "framework/CheckBox.h"
#include "framework/Label.h"
#include "framework/PopupMenu.h"
#include "framework/PushButton.h"
#include "framework/RadioButton.h"
#include "framework/Slider.h"
#include "framework/TabPanel.h"
#include "services/editfield/HwEditField.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The preferences the dialog exchanges, set for one test.
void SetPrefs(const QString& maxSize, const QString& width, const QString& height, int mode) {
    // Several values differ from the defaults on purpose of the comparison: start action 1 instead
    // of 0, quality 73 instead of 90, copy mode 2 instead of 1. A dialog that showed its defaults
    // instead of these would be caught. The sizes are text, so "150px" can be stored too.
    App& app = App::Instance();
    app.SetPrefValue(QStringLiteral("System_StartUpAction"), 1);
    app.SetPrefValue(QStringLiteral("System_MaxPasteImageSize"), maxSize);
    app.SetPrefValue(QStringLiteral("System_IncludeJpegQuality"), 73);
    app.SetPrefValue(QStringLiteral("System_StageDefWidth"), width);
    app.SetPrefValue(QStringLiteral("System_StageDefHeight"), height);
    app.SetPrefValue(QStringLiteral("System_StageDefMode"), mode);
    app.SetPrefValue(QStringLiteral("System_IsPrintWhole"), true);
    app.SetPrefValue(QStringLiteral("System_IsPrintInfo"), false);
    app.SetPrefValue(QStringLiteral("System_TextCopyMode"), 2);
    app.SetPrefValue(QStringLiteral("System_TextCopyIgnoreElements"), true);
    app.SetPrefValue(QStringLiteral("System_TextPasteMode"), 1);
}

// Answers as text whatever the stored type is, so an integer 90 compares equal to "90".
QString Pref(const char* key) {
    return App::Instance().PrefValue(QString::fromLatin1(key)).StringValue();
}

// Leaves a picture of each of the four tabs, named after the prefix and the tab.
void SaveEachTab(qnPrefsDialog& dialog, const QString& prefix) {
    // In the order of the tabs, as the tab number is the index. The dialog is left on the last
    // tab, so a caller that goes on with another one has to switch to it.
    const QStringList names{"general", "new-document", "print", "text"};
    for (int tab = 0; tab < 4; ++tab) {
        dialog.TabPanel1()->SetValue(tab);
        framework::Application::DoEvents(50);
        EXPECT_TRUE(
            dialog.grab().save(testsupport::BuildPath(prefix + u'-' + names[tab] + QStringLiteral(".png"))));
    }
}

// Runs the dialog over preferences read from an empty configuration folder, as at a user's
// first start, and reads them back from the usual folder afterwards.
class FreshConfiguration : public ::testing::Test {
protected:
    // The order matters: the old value is kept before it is overwritten, and the preferences are
    // read again only once the variable points to the empty folder.
    void SetUp() override {
        _before = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", _config.path().toUtf8());
        App::Instance().DoPrefs(QStringLiteral("Init"));
    }
    // The variable is put back before the preferences are read again, or they would come from the
    // temporary folder once more. A variable that was not set before ends up empty, which the XDG
    // rules treat as not set.
    void TearDown() override {
        qputenv("XDG_CONFIG_HOME", _before);
        App::Instance().DoPrefs(QStringLiteral("Init"));
    }

private:
    // Created with the fixture and removed with it, so each test gets its own empty folder.
    QTemporaryDir _config;
    QByteArray _before;
};

} // namespace

// The handler only looks at the controls and presses OK, so what is stored afterwards is what the
// dialog showed: a quality of 90 on the slider must be read back as "90".
TEST_F(FreshConfiguration, ThePreferencesDialogShowsTheDefaultsAndOKUntouchedStoresThem) {
    AnswerNextModal([](QWidget& modal) {
        auto& dialog = dynamic_cast<qnPrefsDialog&>(modal);
        EXPECT_EQ(dialog.StartMenu()->ListIndex(), 0);
        EXPECT_EQ(dialog.MaxField()->text(), QStringLiteral("200"));
        EXPECT_EQ(dialog.JpegSlider()->Value(), 90);
        EXPECT_EQ(dialog.SliderValue()->Text(), QStringLiteral("90"));
        EXPECT_EQ(dialog.StageSize(0)->text(), QStringLiteral("900"));
        EXPECT_EQ(dialog.StageSize(1)->text(), QStringLiteral("600"));
        EXPECT_TRUE(dialog.StageMode(0)->Value());
        EXPECT_TRUE(dialog.PrintCheck1()->Value());
        EXPECT_FALSE(dialog.PrintCheck2()->Value());
        EXPECT_TRUE(dialog.PrintCheck3()->Value());
        EXPECT_EQ(dialog.TextCopyMenu()->ListIndex(), 1);
        EXPECT_FALSE(dialog.TextCheck1()->Value());
        EXPECT_EQ(dialog.TextPasteMenu()->ListIndex(), 0);
        SaveEachTab(dialog, QStringLiteral("dialog-prefs-fresh"));
        dialog.Buttons(1)->click();
    });
    // Stops here on a refusal, since the checks below are about what an accepted dialog stores.
    ASSERT_TRUE(qnPrefsDialog::Run()) << "OK on the untouched dialog is accepted";
    App& app = App::Instance();
    // Only the first entry names std::pair; the type of the list is deduced from it and the other
    // entries follow.
    for (const auto& [key, value] : {std::pair{"System_MaxPasteImageSize", "200"},
                                     {"System_IncludeJpegQuality", "90"},
                                     {"System_StageDefWidth", "900"},
                                     {"System_StageDefHeight", "600"},
                                     {"System_StageDefMode", "0"},
                                     {"System_TextCopyMode", "1"},
                                     {"System_TextCopyIgnoreElements", "0"}}) {
        // Looks for the key itself in the dictionary, apart from the value that is read back in
        // the next check.
        EXPECT_GE(app.Prefs->prefs->KeyPos(QString::fromLatin1(key)), 0) << key << " is stored";
        EXPECT_EQ(Pref(key), QString::fromLatin1(value)) << key;
    }
}

TEST_F(FreshConfiguration, IgnoreElementsReadsTrueAndOneAndIsStoredAsOneOrZero) {
    // Text and integers are both tried as the stored form, each with the state the check box must
    // show for it.
    for (const auto& [stored, ticked] : {std::pair{framework::Variant(QStringLiteral("True")), true},
                                         {framework::Variant(QStringLiteral("False")), false},
                                         {framework::Variant(1), true},
                                         {framework::Variant(0), false}}) {
        App::Instance().SetPrefValue(QStringLiteral("System_TextCopyIgnoreElements"), stored);
        // Starts as the opposite of what is expected, so the test fails if the handler never runs.
        bool shown = !ticked;
        AnswerNextModal([&shown](QWidget& modal) {
            auto& dialog = dynamic_cast<qnPrefsDialog&>(modal);
            shown = dialog.TextCheck1()->Value();
            dialog.Buttons(1)->click();
        });
        ASSERT_TRUE(qnPrefsDialog::Run());
        EXPECT_EQ(shown, ticked) << stored.StringValue().toStdString();
        const framework::Variant written =
            App::Instance().PrefValue(QStringLiteral("System_TextCopyIgnoreElements"));
        // The type changes where text was stored: "True" goes in and the integer 1 comes out, even
        // though the box was not touched.
        EXPECT_EQ(written.GetType(), framework::Variant::Type::Integer);
        EXPECT_EQ(written.IntegerValue(), ticked ? 1 : 0);
    }
}

TEST(qnPrefsDialog, ShowsThePreferencesOnFourTabsAndStoresThemOnOK) {
    App::Instance().DoPrefs(QStringLiteral("Open"));
    // The size carries a unit on purpose of the checks: it must appear in the field as "150px" and
    // be stored so, not reduced to 150.
    SetPrefs(QStringLiteral("150px"), QStringLiteral("900"), QStringLiteral("600"), 0);
    AnswerNextModal([](QWidget& modal) {
        auto& dialog = dynamic_cast<qnPrefsDialog&>(modal);
        EXPECT_EQ(dialog.TabPanel1()->Value(), 0) << "opens on the first tab";
        EXPECT_EQ(dialog.StartMenu()->ListCount(), 3);
        EXPECT_EQ(dialog.StartMenu()->ListIndex(), 1);
        EXPECT_EQ(dialog.MaxField()->text(), QStringLiteral("150px"));
        EXPECT_EQ(dialog.SliderValue()->Text(), QStringLiteral("73"));
        EXPECT_TRUE(dialog.StageMode(0)->Value());
        EXPECT_TRUE(dialog.PrintCheck1()->Value());
        EXPECT_TRUE(dialog.TextCheck1()->Value()) << "a stored True ticks it";
        EXPECT_EQ(dialog.TextCopyMenu()->ListIndex(), 2);
        // Checked before the pictures are taken, as SaveEachTab switches through the tabs.
        EXPECT_FALSE(dialog.StageSize(0)->isVisible()) << "a control of another tab stays hidden";
        SaveEachTab(dialog, QStringLiteral("dialog-prefs"));
        // SaveEachTab has left the dialog on the last tab. The stage fields have to be visible
        // before one of them can take the focus below.
        dialog.TabPanel1()->SetValue(1);
        EXPECT_TRUE(dialog.StageSize(0)->isVisible());
        dialog.StageMode(1)->click();
        EXPECT_FALSE(dialog.StageMode(0)->Value()) << "one group";
        // The label must follow the slider at once, before OK; the 40 is then looked for among the
        // stored values.
        dialog.JpegSlider()->SetValue(40);
        EXPECT_EQ(dialog.SliderValue()->Text(), QStringLiteral("40"));
        // SetPrefs stored False for this box, so one click must end in a stored True.
        dialog.PrintCheck2()->click();
        ASSERT_TRUE(Focus(dialog, *dialog.StageSize(1)));
        // These keys replace the 600 only because the focus selects the whole text; otherwise the
        // two numbers would run together.
        QTest::keyClicks(dialog.StageSize(1), QStringLiteral("480"));
        QTest::keyClick(dialog.StageSize(1), Qt::Key_Return);
    });
    EXPECT_TRUE(qnPrefsDialog::Run());
    EXPECT_EQ(Pref("System_MaxPasteImageSize"), QStringLiteral("150px")) << "stored as typed";
    EXPECT_EQ(Pref("System_StageDefHeight"), QStringLiteral("480"));
    EXPECT_EQ(Pref("System_StageDefMode"), QStringLiteral("1"));
    EXPECT_EQ(Pref("System_IncludeJpegQuality"), QStringLiteral("40"));
    EXPECT_TRUE(App::Instance().PrefValue(QStringLiteral("System_IsPrintInfo")).BooleanValue());

    // A mode other than 0 and 1 selects neither button, and OK then stores 0.
    SetPrefs(QStringLiteral("200"), QStringLiteral("900"), QStringLiteral("600"), 5);
    // The preferences now hold mode 5. Nothing is chosen in the dialog, so the 0 found afterwards
    // comes from OK and not from a click.
    AnswerNextModal([](QWidget& modal) {
        auto& dialog = dynamic_cast<qnPrefsDialog&>(modal);
        EXPECT_FALSE(dialog.StageMode(0)->Value());
        EXPECT_FALSE(dialog.StageMode(1)->Value());
        dialog.Buttons(1)->click();
    });
    EXPECT_TRUE(qnPrefsDialog::Run());
    EXPECT_EQ(Pref("System_StageDefMode"), QStringLiteral("0"));
}

TEST(qnPrefsDialog, RefusesAPictureSizeOrAStageUnder100AndCancelStoresNothing) {
    App::Instance().DoPrefs(QStringLiteral("Open"));
    // What is typed into the three fields, and the text the alert must contain.
    struct Case {
        const char* maxSize;
        const char* width;
        const char* height;
        const char* refusal; // empty: accepted
    };
    // Each refused case has just one bad entry, so the alert has to name that one. 99 lies just
    // under the limit, and 100 in all three fields is the smallest input that is taken.
    for (const Case& c :
         {Case{"99", "900", "600", "無効な最大イメージサイズです"},
          Case{"", "900", "600", "無効な最大イメージサイズです"},
          Case{"abc", "900", "600", "無効な最大イメージサイズです"},
          Case{"100", "50", "600", "無効なステージサイズです"},
          Case{"100", "900", "abc", "無効なステージサイズです"}, Case{"100", "100", "100", ""}}) {
        // Set anew for every round. Each refused case types a picture size other than 200, so a
        // value stored in spite of the refusal would show at the end.
        SetPrefs(QStringLiteral("200"), QStringLiteral("900"), QStringLiteral("600"), 0);
        QString alert;
        const QString refusal = QString::fromUtf8(c.refusal);
        AnswerNextModal([&](QWidget& modal) {
            auto& dialog = dynamic_cast<qnPrefsDialog&>(modal);
            // The fields are filled directly, including the stage fields on a tab that is not
            // open. Only the picture size, on the tab the dialog opens with, needs the focus for
            // the keys.
            dialog.MaxField()->setText(QString::fromUtf8(c.maxSize));
            dialog.StageSize(0)->setText(QString::fromUtf8(c.width));
            dialog.StageSize(1)->setText(QString::fromUtf8(c.height));
            ASSERT_TRUE(Focus(dialog, *dialog.MaxField()));
            // Armed before Return is pressed, and only where an alert is expected.
            if (!refusal.isEmpty()) {
                AnswerNextModal([&](QWidget& box) {
                    alert = MessageBoxText(box);
                    QTest::keyClick(&box, Qt::Key_Return);
                });
            }
            QTest::keyClick(dialog.MaxField(), Qt::Key_Return);
            if (!refusal.isEmpty()) {
                // The alert must have come and been answered before the dialog behind it is
                // checked.
                ASSERT_TRUE(WaitFor([&] { return !alert.isEmpty(); }));
                EXPECT_TRUE(dialog.isVisible());
                EXPECT_EQ(dialog.StageSize(0)->text(), QString::fromUtf8(c.width)) << "kept as typed";
                // Leaves the dialog by cancelling, so Run answers false and the old preferences
                // must still be there.
                QTest::keyClick(dialog.MaxField(), Qt::Key_Escape);
            }
        });
        EXPECT_EQ(qnPrefsDialog::Run(), refusal.isEmpty()) << c.maxSize << " " << c.width << " " << c.height;
        EXPECT_TRUE(alert.contains(refusal));
        if (!refusal.isEmpty()) {
            EXPECT_EQ(Pref("System_StageDefWidth"), QStringLiteral("900")) << "the old value stays";
            EXPECT_EQ(Pref("System_MaxPasteImageSize"), QStringLiteral("200"));
        }
    }
}
