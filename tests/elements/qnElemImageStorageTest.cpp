/*
 * Checks what the image element writes into a tessel's outline element and how it finds the
 * picture again when that element is read. Written and ReadBack make the round trip, and between
 * them the tests edit or compare the attributes. Whether a read or write belongs to a document
 * depends on App's saveInfoBase and missingFileChooser, which DocumentScope sets and clears.
 * Before the first such scope in a test, the fixture's own chooser collects questions, and
 * TearDown requires that there were none.
 */
#include "app/App.h"
#include "elements/qnElemImage.h"
#include "elements/qnElementGroup.h"
#include "framework/FolderItem.h"
#include "framework/XmlDocument.h"
#include "model/ModelTestSupport.h"
#include "sprites/HwPicture.h"
#include "sprites/HwSprite.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using modeltest::MapTest;

QString UrlOf(const QString& path) {
    return framework::FolderItem::FromNativePath(path)->URLPath();
}

std::shared_ptr<qnElemImage> ImageOf(const qnNodePtr& t) {
    return std::dynamic_pointer_cast<qnElemImage>(t->Elements->Element(QStringLiteral("image")));
}

// Keeps the order of the attributes, so comparing with a list checks their order as well and shows
// that no further image attribute was written.
QStringList ImageAttributes(const framework::XmlNode& el) {
    QStringList names;
    for (int i = 0; i < el.AttributeCount(); ++i) {
        if (el.AttributeAt(i).Name.startsWith(QLatin1String("image")))
            names << el.AttributeAt(i).Name;
    }
    return names;
}

// Sets the document being written or read, and the answer to the missing-file question, for
// one scope.
class DocumentScope {
public:
    // A null answer stands for a cancelled question. The chooser holds this object's address, so
    // it must not be called after the scope has ended.
    explicit DocumentScope(const QString& documentPath, framework::FolderItemPtr answer = nullptr) {
        App& app = App::Instance();
        app.saveInfoBase = framework::FolderItem::FromNativePath(documentPath);
        app.missingFileChooser = [this, answer](const QString& url) {
            asked << url;
            return answer;
        };
    }
    // Clears both values instead of restoring earlier ones. Scopes must therefore not be nested,
    // and the chooser from SetUp is not back in place after the first scope.
    ~DocumentScope() {
        App::Instance().saveInfoBase.reset();
        App::Instance().missingFileChooser = nullptr;
    }
    QStringList asked;
};

// Maps and Pictures lie side by side under A, so a document in one reaches the other through "..".
// The picture is 200 by 100, which the default width of 100 turns into 100 by 50.
class ImageStorage : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        QDir(folder.path()).mkpath(QStringLiteral("A/Maps"));
        QDir(folder.path()).mkpath(QStringLiteral("A/Pictures"));
        QImage picture(200, 100, QImage::Format_RGB32);
        picture.fill(QColor(20, 120, 220));
        ASSERT_TRUE(picture.save(Path("A/Pictures/cat.png")));
        // Installed outside any document, where no question is expected. It answers as if
        // cancelled and keeps the URL for the failure message.
        App::Instance().missingFileChooser = [this](const QString& url) {
            unexpectedQuestions << url;
            return framework::FolderItemPtr();
        };
    }
    void TearDown() override {
        App::Instance().missingFileChooser = nullptr;
        EXPECT_TRUE(unexpectedQuestions.isEmpty()) << unexpectedQuestions.join(' ').toStdString();
        MapTest::TearDown();
    }
    QString Path(const char* relative) const { return QDir(folder.path()).filePath(QLatin1String(relative)); }

    // A top tessel showing the picture value, laid out.
    qnNodePtr Shown(const QString& value) {
        auto t = qnNode::New();
        t->Elements->SetaProp(QStringLiteral("image"), value);
        root->NodeAdd(t, nullptr);
        t->Update(0);
        return t;
    }
    // The tessel's outline element, and a tessel read back from it.
    framework::XmlNodePtr Written(const qnNodePtr& t) { return t->XmlGet(nullptr); }
    // Adds a further tessel under the root; the one that was written stays as it is.
    qnNodePtr ReadBack(const framework::XmlNodePtr& el) {
        auto t = root->XmlAdd(el, 0);
        t->Update(0);
        return t;
    }

    QTemporaryDir folder;
    QStringList unexpectedQuestions;
};

} // namespace

TEST_F(ImageStorage, PastedPicturesStayEmbedded) {
    const QString jpeg = HwPicture::HwPictureToJpegString(
        HwPicture::HwNewPicture(60, 30, 32, true, framework::Color::RGB(200, 0, 0), false, {}), 90);
    const auto el = Written(Shown(jpeg));
    EXPECT_EQ(ImageAttributes(*el), (QStringList{"image", "image.sizeType"}));
    const auto back = ReadBack(el);
    // The string must come back unchanged. JPEG loses detail with each encoding, so a picture
    // encoded anew at each save would slowly get worse.
    EXPECT_EQ(ImageOf(back)->value, jpeg);
    // size[0] is the shown width: the 60 pixel picture is enlarged to the default of 100.
    EXPECT_EQ(ImageOf(back)->size[0], 100);

    // A tessel without a picture still writes both attributes, the size type with its default.
    const auto none = Written(Shown(QString()));
    EXPECT_EQ(ImageAttributes(*none), (QStringList{"image", "image.sizeType"}));
    EXPECT_EQ(none->GetAttribute(QStringLiteral("image.sizeType")), QStringLiteral("100"));
}

TEST_F(ImageStorage, FilePicturesCarryABackupAndReferencesOnlyInDocuments) {
    const QString url = UrlOf(Path("A/Pictures/cat.png"));
    const auto t = Shown(url);
    // Written with no document set, as for a copy, so the backup is there but no saveInfo
    // reference.
    const auto copy = Written(t);
    EXPECT_EQ(ImageAttributes(*copy), (QStringList{"image", "image.sizeType", "image.backup"}));
    const auto backup = HwPicture::HwJpegStringToPicture(copy->GetAttribute(QStringLiteral("image.backup")));
    ASSERT_TRUE(backup);
    EXPECT_EQ(backup->Width(), 100); // the shown size, not the file's
    EXPECT_EQ(backup->Height(), 50);

    DocumentScope document(Path("A/Maps/plan.quor"));
    const auto el = Written(t);
    EXPECT_EQ(ImageAttributes(*el),
              (QStringList{"image", "image.sizeType", "image.backup", "image.saveInfo", "image.saveInfo2"}));
    // Relative to the folder of plan.quor: from A/Maps up to A, then down into Pictures.
    EXPECT_EQ(el->GetAttribute(QStringLiteral("image.saveInfo2")), QStringLiteral("../Pictures/cat.png"));
}

TEST_F(ImageStorage, AMovedDocumentFindsItsPicturesAgain) {
    framework::XmlNodePtr el;
    {
        DocumentScope document(Path("A/Maps/plan.quor"));
        el = Written(Shown(UrlOf(Path("A/Pictures/cat.png"))));
    }
    // Document and picture move together. The stored file URL now points nowhere, while
    // ../Pictures/cat.png still holds from B/Maps.
    ASSERT_TRUE(QDir(folder.path()).rename(QStringLiteral("A"), QStringLiteral("B")));
    const QString moved = UrlOf(Path("B/Pictures/cat.png"));

    // The second pass leaves out image.saveInfo, so the relative path in image.saveInfo2 has to
    // find the file by itself.
    for (const bool withPlatformReference : {true, false}) {
        const auto copy = el->OwnerDocument()->CreateElement(QStringLiteral("outline"));
        for (int i = 0; i < el->AttributeCount(); ++i) {
            const auto attribute = el->AttributeAt(i);
            if (withPlatformReference || attribute.Name != QLatin1String("image.saveInfo"))
                copy->SetAttribute(attribute.Name, attribute.Value);
        }
        DocumentScope document(Path("B/Maps/plan.quor"));
        const auto back = ReadBack(copy);
        // The value is now the new URL, not the one stored in the element.
        EXPECT_EQ(ImageOf(back)->value, moved) << withPlatformReference;
        EXPECT_TRUE(document.asked.isEmpty());
    }
}

TEST_F(ImageStorage, AMissingFileIsAskedForOnlyWhileADocumentOpens) {
    framework::XmlNodePtr el;
    const QString url = UrlOf(Path("A/Pictures/cat.png"));
    {
        DocumentScope document(Path("A/Maps/plan.quor"));
        el = Written(Shown(url));
    }
    // With both references blank, only the URL in the image attribute is left to look for.
    el->SetAttribute(QStringLiteral("image.saveInfo"), QString());
    el->SetAttribute(QStringLiteral("image.saveInfo2"), QString());
    // Only the file goes and its folder stays. With the folder missing as well, the value would
    // turn into the backup itself, as a later test expects.
    ASSERT_TRUE(QFile::remove(Path("A/Pictures/cat.png")));

    // A paste or an undo record: no question, the reference stays and the backup shows.
    const auto pasted = ReadBack(el);
    EXPECT_EQ(ImageOf(pasted)->value, url);
    EXPECT_EQ(ImageOf(pasted)->size[0], 100);
    EXPECT_EQ(ImageOf(pasted)->size[1], 50);

    // Opening the document asks; cancelling keeps the backup picture.
    {
        DocumentScope document(Path("A/Maps/plan.quor"));
        const auto opened = ReadBack(el);
        // Exactly one question for the whole read, the Update in ReadBack included.
        EXPECT_EQ(document.asked, QStringList{url});
        EXPECT_EQ(ImageOf(opened)->value, url);
        EXPECT_EQ(ImageOf(opened)->size[1], 50);
        // Saved again unchanged, the backup goes back as it was read; at a new size a new one
        // is made at that size.
        EXPECT_EQ(Written(opened)->GetAttribute(QStringLiteral("image.backup")),
                  el->GetAttribute(QStringLiteral("image.backup")));
        // The file is gone by now, so the picture at width 50 has to be made from the backup that
        // was read.
        opened->Elements->SetaProp(QStringLiteral("image.sizeType"), QStringLiteral("50"));
        opened->Update(0);
        const auto resized =
            HwPicture::HwJpegStringToPicture(Written(opened)->GetAttribute(QStringLiteral("image.backup")));
        ASSERT_TRUE(resized);
        EXPECT_EQ(resized->Width(), 50);
    }

    // Without a backup, cancelling drops the reference.
    el->SetAttribute(QStringLiteral("image.backup"), QString());
    {
        DocumentScope document(Path("A/Maps/plan.quor"));
        EXPECT_EQ(ImageOf(ReadBack(el))->value, QString());
    }

    // A file the user points to replaces the reference.
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(Path("A/other.png")));
    {
        // The element still has no backup here, so the new value can only come from the chooser's
        // answer.
        DocumentScope document(Path("A/Maps/plan.quor"),
                               framework::FolderItem::FromNativePath(Path("A/other.png")));
        EXPECT_EQ(ImageOf(ReadBack(el))->value, UrlOf(Path("A/other.png")));
    }
}

TEST_F(ImageStorage, AReferenceIntoAMissingFolderBecomesTheEmbeddedBackup) {
    const auto el = Written(Shown(UrlOf(Path("A/Pictures/cat.png"))));
    const QString backup = el->GetAttribute(QStringLiteral("image.backup"));
    el->SetAttribute(QStringLiteral("image"), QStringLiteral("file:///no/such/folder/cat.png"));
    const auto back = ReadBack(el);
    // The backup string becomes the value itself. From then on the tessel holds an embedded
    // picture, and writing it gives no separate backup or reference.
    EXPECT_EQ(ImageOf(back)->value, backup);
    EXPECT_EQ(ImageAttributes(*Written(back)), (QStringList{"image", "image.sizeType"}));
}

TEST_F(ImageStorage, StoredSizesBeyondTheMenuAreClamped) {
    // "2147483647" ended the program with std::bad_alloc; "12000" took 3.8 GB.
    const QString jpeg = HwPicture::HwPictureToJpegString(
        HwPicture::HwNewPicture(20, 10, 32, true, framework::Color::RGB(200, 0, 0), false,
                                framework::Color::RGB(0, 0, 0)),
        80);
    // Pairs of stored text and expected width. The three large values stop at 2000 and "-5" gives
    // 20. "1e308" fits a double but no int, so it has to be limited before any conversion to int.
    for (const auto& [stored, shown] :
         {std::pair{"2147483647", 2000}, {"12000", 2000}, {"-5", 20}, {"1e308", 2000}}) {
        auto el = framework::XmlDocument::Create()->CreateElement(QStringLiteral("outline"));
        el->SetAttribute(QStringLiteral("image"), jpeg);
        el->SetAttribute(QStringLiteral("image.sizeType"), QLatin1String(stored));
        const auto t = ReadBack(el);
        EXPECT_EQ(ImageOf(t)->size[0], shown) << stored;
        // The limit applies to the shown size alone; the property keeps the text as it was stored.
        EXPECT_EQ(ImageOf(t)->GetaProp(QStringLiteral("sizeType")), QLatin1String(stored));
    }
}
