// A tessel whose size changes (a picture, a longer text, a larger box style) pushes its
// neighbours clear, in an outline read from OPML and in a map made with the keys alike, and undo
// puts every tessel back where it stood.
#include "CanvasGuiSupport.h"

#include "canvas/CanvasOverlaps.h"
#include "framework/FileChooser.h"
#include "framework/FolderItem.h"

#include <QImage>
#include <QTemporaryDir>
#include <functional>

using canvasgui::DocWindowTest;

namespace {

class SizeChange : public DocWindowTest {
protected:
    void SetUp() override {
        DocWindowTest::SetUp();
        canvas->SetFocus();
        // The picture the chooser answers: a photograph of 900 x 600.
        QImage photo(900, 600, QImage::Format_RGB32);
        photo.fill(QColor(70, 130, 180));
        picture = folder.filePath(QStringLiteral("photo.png"));
        ASSERT_TRUE(photo.save(picture));
        framework::SetFileChooserStandIn(
            [this](const QString&, const QString&, const QString&, const QString&) {
                return framework::FolderItem::FromNativePath(picture);
            });
    }
    void TearDown() override {
        framework::SetFileChooserStandIn(nullptr);
        DocWindowTest::TearDown();
    }

    qnNodePtr Find(const QString& text) const {
        std::vector<qnNodePtr> all;
        canvas->RootNode()->GetAllNodes(all);
        for (const qnNodePtr& t : all)
            if (t->text == text)
                return t;
        return nullptr;
    }
    void SelectOnly(const qnNodePtr& t) {
        canvas->DoSelect(QStringLiteral("RemoveAll"));
        canvas->DoSelect(QStringLiteral("Add"), t);
        canvas->DoSelect(QStringLiteral("Update"));
    }
    // Every tessel's text and place, in tree order.
    std::string Places() const {
        std::vector<qnNodePtr> all;
        canvas->RootNode()->GetAllNodes(all);
        QStringList places;
        for (const qnNodePtr& t : all)
            places << QStringLiteral("%1 %2,%3").arg(t->text).arg(t->x).arg(t->y);
        return places.join(QStringLiteral("; ")).toStdString();
    }
    // The pairs of tessels over each other.
    std::string Overlaps() const {
        QStringList pairs;
        for (const QString& pair : canvastest::OverlappingPairs(*canvas))
            pairs << pair;
        return pairs.join(QStringLiteral("; ")).toStdString();
    }

    // Each change on each of the tessels, one after another on the one document: the change
    // leaves no two boxes over each other, and undo gives back every place.
    void CheckChanges(const char* origin, const QStringList& tessels) {
        const struct {
            const char* what;
            std::function<void()> change;
        } changes[] = {
            {"picture",
             [this] {
                 canvas->DoControl(QStringLiteral("LoadImage"),
                                   QStringLiteral("ChangeElement") + QChar(0) + QStringLiteral("image"));
             }},
            {"longer-text",
             [this] {
                 canvas->DoControl(QStringLiteral("Edit"), {});
                 Name(QStringLiteral("a text much longer than the one before,\nin two lines"));
             }},
            {"box-style",
             [this] {
                 canvas->DoControl(QStringLiteral("ChangeBox"),
                                   QStringLiteral("Resources/Shapes/Capsule-Blue.box"));
             }},
        };
        for (const QString& text : tessels) {
            for (const auto& c : changes) {
                SCOPED_TRACE(std::string(origin) + ", " + text.toStdString() + ", " + c.what);
                const qnNodePtr t = Find(text);
                ASSERT_TRUE(t);
                Frame();
                ASSERT_EQ(Overlaps(), "") << "before";
                const std::string before = Places();
                SelectOnly(t);
                c.change();
                Frame();
                EXPECT_EQ(Overlaps(), "");
                if (text == tessels.front())
                    Save(QStringLiteral("size-change-%1-%2.png")
                             .arg(QLatin1String(origin), QLatin1String(c.what)));
                Undo();
                Frame();
                EXPECT_EQ(Places(), before) << "undo";
            }
        }
    }

    QTemporaryDir folder;
    QString picture;
};

} // namespace

TEST_F(SizeChange, AnOutlineReadFromOpmlPushesTheNeighboursOfAChangedTesselClear) {
    ASSERT_TRUE(canvas->FileOpen(framework::FolderItem::FromNativePath(
                                     testsupport::FixturePath(QStringLiteral("documents/three-levels.opml"))),
                                 false));
    // Its tessels take pictures as a new document's do, at 100 pixels on the longer side.
    EXPECT_EQ(Find(QStringLiteral("Summer"))->Elements->GetaProp(QStringLiteral("image.sizeType")),
              QStringLiteral("100"));
    CheckChanges("opml", {QStringLiteral("Summer"), QStringLiteral("Tie up the tomatoes")});
}

TEST_F(SizeChange, AMapMadeWithTheKeysPushesTheNeighboursOfAChangedTesselClear) {
    // "Root" with the children "first", "second" and "third" around it; "a", "b" and "c" in a
    // branch beside "second".
    Key(Qt::Key_Return);
    Name(QStringLiteral("Root"));
    Key(Qt::Key_Tab);
    Name(QStringLiteral("first"));
    for (const char* text : {"second", "third"}) {
        Key(Qt::Key_Return);
        Name(QString::fromLatin1(text));
    }
    SelectOnly(Find(QStringLiteral("second")));
    Key(Qt::Key_Tab);
    Name(QStringLiteral("a"));
    for (const char* text : {"b", "c"}) {
        Key(Qt::Key_Return);
        Name(QString::fromLatin1(text));
    }
    EXPECT_EQ(Find(QStringLiteral("b"))->Elements->GetaProp(QStringLiteral("image.sizeType")),
              QStringLiteral("100"));
    CheckChanges("new", {QStringLiteral("second"), QStringLiteral("b")});
}
