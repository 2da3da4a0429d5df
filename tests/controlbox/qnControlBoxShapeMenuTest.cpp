// The shape submenu: one entry per shape file, groups by the text before "-", the current
// shape marked, and icons made once into the image cache.
#include "ControlBoxTestSupport.h"

#include "foundation/imagecache/HwImageCache.h"

#include <QDateTime>

using namespace controlboxtest;
using framework::MenuItem;
using framework::MenuItemPtr;

namespace {

// "text" for an entry, "text[a|b]" for a group, "*" after a checked entry.
QString Describe(const MenuItem& menu, int from = 0) {
    // Turns a whole menu into one line that can be compared, calling itself for submenus: a group
    // reads "Alpha[Alpha-One|Alpha-Two]". Texts are trimmed, since entries end in three blanks.
    QStringList parts;
    for (int i = from; i < menu.Count(); ++i) {
        const MenuItemPtr item = menu.Item(i);
        QString part = item->Text().trimmed();
        if (item->Count() > 0)
            part += QStringLiteral("[") + Describe(*item).replace(QStringLiteral(", "), QStringLiteral("|")) +
                    QStringLiteral("]");
        // This star follows the text and comes from the check mark. A star in front of a group, as
        // in "*Alpha[...]", is part of the text the menu gave it.
        if (item->Checked())
            part += QStringLiteral("*");
        parts << part;
    }
    return parts.join(QStringLiteral(", "));
}

// An application folder of the test's own whose Resources/Shapes holds the named shapes.
class ShapesFolder {
public:
    // The old value of the variable is read before the body changes it, so the destructor can put
    // it back.
    explicit ShapesFolder(const QStringList& relativePaths) : _old(qgetenv("QUORLANE_APP_DIR")) {
        const QDir shapes(_app.filePath(QStringLiteral("Resources/Shapes")));
        // Made even when no shapes are named, which gives a test a folder that exists but is
        // empty.
        QDir().mkpath(shapes.path());
        for (const QString& path : relativePaths) {
            const QFileInfo info(shapes.filePath(path));
            QDir().mkpath(info.path());
            QImage picture(40, 40, QImage::Format_ARGB32);
            picture.fill(QColor(40, 120, 200));
            // Each shape file refers to box.png by its bare name, so a copy is written beside it,
            // in sub/ as well. The cuts at 10 and 30 divide the 40 pixels into 10, 20 and 10.
            framework::PictureFile::Write(info.path() + QStringLiteral("/box.png"), picture, "PNG");
            QFile file(info.filePath());
            file.open(QIODevice::WriteOnly);
            file.write("[Slice]\nfile=box.png\nx1=10\nx2=30\ny1=10\ny2=30\n");
        }
        // The variable has to point to the new folder before Init runs.
        qputenv("QUORLANE_APP_DIR", _app.path().toUtf8());
        qnResManager::Init();
    }
    ~ShapesFolder() {
        // Runs before the members are destroyed, so the variable no longer names the temporary
        // folder when that is deleted.
        qputenv("QUORLANE_APP_DIR", _old);
        qnResManager::Init();
    }
    QString FilePath(const QString& relative) const { return _app.filePath("Resources/Shapes/" + relative); }

private:
    QTemporaryDir _app;
    QByteArray _old;
};

// Listed in a different order from the one the menu must show: Alpha-Four stands before
// Alpha-Five, and -Dash comes late. The order expected in the tests therefore cannot come from
// this list.
const QStringList kNames = {"Alpha-One.box", "Alpha-Two.box", "Alphax-Three.box",   "Beta-Solo.box",
                            "Gamma.box",     "-Dash.box",     "sub/Alpha-Four.box", "sub/Alpha-Five.box"};

} // namespace

class ShapeMenu : public ControlBoxTest {
protected:
    MenuItemPtr Build(const framework::Variant& value) {
        // The title starts as "   --", so a test can tell whether xAddShapeMenu found the current
        // shape and replaced it.
        auto menu = std::make_shared<MenuItem>(QStringLiteral("   --"));
        box->xAddShapeMenu(*menu, value);
        return menu;
    }
};

TEST_F(ShapeMenu, GroupsFollowTheFolderListing) {
    ShapesFolder folder(kNames);
    const MenuItemPtr menu = Build(QString());
    // A group of one is no submenu; a key met again after a file without "-" starts a new
    // group; a name beginning with the open key joins it.
    EXPECT_EQ(Describe(*menu),
              QStringLiteral("-Dash, Alpha[Alpha-One|Alpha-Two|Alphax-Three], Beta-Solo, Gamma, "
                             "Alpha[Alpha-Five|Alpha-Four]"));
    EXPECT_EQ(menu->Text(), QStringLiteral("   --"));
    const MenuItemPtr group = menu->Item(1);
    // A group carries just its key as the tag, while an entry carries a command and the path of
    // its shape.
    EXPECT_EQ(group->Tag().StringValue(), QStringLiteral("Alpha"));
    EXPECT_EQ(group->Item(0)->Text(), QStringLiteral("Alpha-One   "));
    EXPECT_EQ(group->Item(0)->Tag().StringValue(),
              QStringLiteral("ChangeBox") + QChar(0) + QStringLiteral("Resources/Shapes/Alpha-One.box"));
    EXPECT_EQ(menu->Item(4)->Item(1)->Tag().StringValue(),
              QStringLiteral("ChangeBox") + QChar(0) + QStringLiteral("Resources/Shapes/sub/Alpha-Four.box"));
    // One entry from the top level, one from inside a group and one from the subfolder, so that
    // each way of adding an entry is seen to give it an icon.
    for (const MenuItemPtr& entry : {menu->Item(0), group->Item(2), menu->Item(4)->Item(0)})
        EXPECT_EQ(entry->Icon().size(), QSize(16, 12)) << entry->Text().toStdString();
    EXPECT_EQ(group->Icon(), group->Item(0)->Icon());
}

TEST_F(ShapeMenu, TheCurrentShapeIsMarkedAndTitlesTheMenu) {
    ShapesFolder folder(kNames);
    // Written in lower case on purpose: the path matches regardless of case, and the title below
    // takes its spelling from the file, not from this value.
    const MenuItemPtr menu = Build(QStringLiteral("resources/shapes/sub/alpha-four.box"));
    EXPECT_EQ(Describe(*menu),
              QStringLiteral("-Dash, Alpha[Alpha-One|Alpha-Two|Alphax-Three], Beta-Solo, Gamma, "
                             "*Alpha[Alpha-Five|Alpha-Four*]"));
    EXPECT_EQ(menu->Text(), QStringLiteral("   Alpha-Four   "));
    EXPECT_EQ(Build(QStringLiteral("Resources/Shapes/Beta-Solo.box"))->Text(),
              QStringLiteral("   Beta-Solo   "));
    // None of these names a shape file, so no entry is marked and the title stays as it was.
    for (const QString& value : {QStringLiteral("-1"), QStringLiteral("line"), QString()}) {
        const MenuItemPtr plain = Build(value);
        EXPECT_EQ(plain->Text(), QStringLiteral("   --")) << value.toStdString();
        EXPECT_FALSE(Describe(*plain).contains(u'*')) << value.toStdString();
    }
}

TEST_F(ShapeMenu, IconsAreMadeOnceAndAgainForAnEditedFile) {
    ShapesFolder folder({"Alpha-One.box", "Beta.box"});
    // A fresh cache makes the counts exact: two shapes give 2, and a second build leaves it at 2.
    App::Instance().ImgCache = std::make_shared<HwImageCache>(1000, nullptr);
    const auto cache = App::Instance().ImgCache;
    Build(QString());
    EXPECT_EQ(cache->Count(), 2);
    Build(QString());
    EXPECT_EQ(cache->Count(), 2) << "the second opening draws nothing";
    QFile edited(folder.FilePath("Beta.box"));
    ASSERT_TRUE(edited.open(QIODevice::ReadWrite));
    // A minute ahead guarantees a modification time different from the first one, however quickly
    // the test runs.
    ASSERT_TRUE(
        edited.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    edited.close();
    Build(QString());
    // The icon of the earlier state stays in the cache beside the new one, hence 2 + 1.
    EXPECT_EQ(cache->Count(), 3) << "only the edited file's icon is made anew";
    // The application object outlives this test, so the cache is taken out of it again.
    App::Instance().ImgCache.reset();
}

TEST_F(ShapeMenu, AnEmptyOrMissingFolderAddsNothing) {
    {
        // The inner block ends the life of this folder, and with it the changed variable, before
        // the second half reads the value to restore.
        ShapesFolder folder({});
        const MenuItemPtr menu = Build(QStringLiteral("Resources/Shapes/x.box"));
        EXPECT_EQ(menu->Count(), 0);
        EXPECT_EQ(menu->Text(), QStringLiteral("   --"));
    }
    // Here Resources/Shapes does not exist at all, and the build must still come back with an
    // empty menu.
    QTemporaryDir empty;
    const QByteArray old = qgetenv("QUORLANE_APP_DIR");
    qputenv("QUORLANE_APP_DIR", empty.path().toUtf8());
    EXPECT_EQ(Build(QString())->Count(), 0);
    qputenv("QUORLANE_APP_DIR", old);
}

TEST_F(ShapeMenu, TheShippedShapes) {
    // The value uses the file name, while the entries, the group and the title show Japanese
    // names; marking has to go by the path and not by the displayed text.
    const MenuItemPtr menu = Build(QStringLiteral("Resources/Shapes/Round-Green.box"));
    EXPECT_EQ(
        Describe(*menu),
        QStringLiteral("カプセル[カプセル-ブルー|カプセル-パープル], *角丸[角丸-ブルー|角丸-グリーン*|"
                       "角丸-ライン|角丸-オレンジ|角丸-ピンク], ラウンド, 四角[四角-グレー|四角-イエロー]"));
    EXPECT_EQ(menu->Text(), QStringLiteral("   角丸-グリーン   "));
}
