/*
 * Drives the image element of a tessel through its group's DoMenu and DoMouseEvent, and checks the
 * temporary JPEG files written by qnPictureOpener. Each menu or mouse test sets a picture value on
 * a new tessel, adds it to the root and calls Update before sending an event, because the presses
 * go to the sprite that exists by then. Two process-wide hooks keep the double-click test off the
 * desktop: the handler for file URLs records paths, and the confirm function records the question
 * and answers no.
 */
#include "elements/qnElemImage.h"
#include "elements/qnElementGroup.h"
#include "elements/qnPictureOpener.h"
#include "framework/MenuItem.h"
#include "model/ModelTestSupport.h"
#include "services/alerts/HwSystem.h"
#include "sprites/HwPicture.h"
#include "sprites/HwSprite.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

// Stands in for the desktop: records the files it would have opened.
class OpenedFiles : public QObject {
    Q_OBJECT
public:
    QStringList paths;
    // Qt calls the handler by its name, so open must stay a slot that takes one QUrl.
    OpenedFiles() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // The registration is global to the process and would otherwise outlast this object.
    ~OpenedFiles() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
public slots:
    void open(const QUrl& url) { paths << url.toLocalFile(); }
};

namespace {

using modeltest::MapTest;

QString JpegValue(int width, int height) {
    const auto grey = framework::Color::RGB(90, 90, 90);
    return HwPicture::HwPictureToJpegString(
        HwPicture::HwNewPicture(width, height, 32, true, grey, false, grey), 90);
}

} // namespace

class ImageMenu : public MapTest {};

TEST_F(ImageMenu, CopyPutsTheWholeSourcePictureOnTheClipboard) {
    auto t = qnNode::New();
    t->Elements->SetaProp(QStringLiteral("image"), JpegValue(400, 200));
    root->NodeAdd(t, nullptr);
    t->Update(0);

    // The tag is a command and its argument joined by a NUL character. This one names the image
    // property but is not a command of the image element, so DoMenu must return false.
    framework::MenuItem other(QStringLiteral("x"),
                              QStringLiteral("ChangeElement") + QChar(0) + QStringLiteral("image"));
    EXPECT_FALSE(t->Elements->DoMenu(other));

    framework::MenuItem copy(QStringLiteral("ビットマップをコピー"),
                             QStringLiteral("image.DoMenu") + QChar(0) + QStringLiteral("Copy"));
    EXPECT_TRUE(t->Elements->DoMenu(copy));
    // The clipboard must hold the 400 by 200 source, not the picture at the size the tessel shows.
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.width(), 400);
    EXPECT_EQ(copied.height(), 200);
}

TEST_F(ImageMenu, AFirstPressGoesOnToTheTessel) {
    auto t = qnNode::New();
    t->Elements->SetaProp(QStringLiteral("image"), JpegValue(40, 40));
    root->NodeAdd(t, nullptr);
    t->Update(0);
    const auto image = std::dynamic_pointer_cast<qnElemImage>(t->Elements->Element(QStringLiteral("image")));
    ASSERT_TRUE(image->_sp);
    // False tells the caller that the press was not used up, so the tessel can still act on it.
    EXPECT_FALSE(t->Elements->DoMouseEvent(image->_sp.get(), QStringLiteral("MouseDown"), 0, 0));
    HwSprite stranger(QStringLiteral("text"), nullptr, 0, 0);
    EXPECT_FALSE(t->Elements->DoMouseEvent(&stranger, QStringLiteral("MouseDown"), 0, 0));
}

TEST_F(ImageMenu, ADoubleClickOpensThePictureFileAskingFirstWhenTheFileCanRunCode) {
    QTemporaryDir dir;
    const QString launcher = dir.filePath(QStringLiteral("picture.desktop"));
    const QString script = dir.filePath(QStringLiteral("picture.png.sh"));
    const QString picture = dir.filePath(QStringLiteral("picture.png"));
    for (const QString& path : {launcher, script}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Desktop Entry]\nExec=xterm\n");
    }
    // Only the script gets the execute bit. The launcher has to raise the question without it.
    QFile::setPermissions(script, QFile::permissions(script) | QFileDevice::ExeOwner);
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(picture));

    OpenedFiles desktop;
    // A copy of the hook, put back after the loop, since each pass installs a lambda that refers
    // to its own local list.
    const auto confirm = HwSystem::HwConfirmRunningCode();
    struct Case {
        QString path;
        bool asks;
    };
    for (const Case& c : {Case{launcher, true}, Case{script, true}, Case{picture, false}}) {
        auto t = qnNode::New();
        t->Elements->SetaProp(QStringLiteral("image"), QUrl::fromLocalFile(c.path).toString());
        root->NodeAdd(t, nullptr);
        t->Update(0);
        const auto image =
            std::dynamic_pointer_cast<qnElemImage>(t->Elements->Element(QStringLiteral("image")));
        // The launcher and the script hold no image data, yet they too need a sprite to receive
        // the presses.
        ASSERT_TRUE(image->_sp);
        QStringList asked;
        HwSystem::HwConfirmRunningCode() = [&](const QString& what) {
            asked << what;
            return false;
        };
        desktop.paths.clear();
        // Two presses at the same point, one straight after the other, count as a double click.
        for (int press = 0; press < 2; ++press)
            t->Elements->DoMouseEvent(image->_sp.get(), QStringLiteral("MouseDown"), 0, 0);
        // For picture.png.sh the path is in asked and nothing is opened; for picture.png nothing
        // is asked and the path is in desktop.paths.
        EXPECT_EQ(asked, c.asks ? QStringList{c.path} : QStringList{}) << c.path.toStdString();
        EXPECT_EQ(desktop.paths, c.asks ? QStringList{} : QStringList{c.path}) << c.path.toStdString();
    }
    HwSystem::HwConfirmRunningCode() = confirm;
}

TEST(qnPictureOpener, WritesIntoAFolderOfTheUsersOwn) {
    const auto picture =
        HwPicture::HwNewPicture(30, 20, 32, true, framework::Color::RGB(0, 200, 0), false, {});
    const auto first = qnPictureOpener::WriteTemporaryJpeg(picture);
    const auto second = qnPictureOpener::WriteTemporaryJpeg(picture);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->Exists());
    EXPECT_NE(first->NativePath(), second->NativePath());
    EXPECT_TRUE(first->Name().startsWith(QLatin1String("Quorlane_")));
    EXPECT_TRUE(first->Name().endsWith(QLatin1String(".jpg")));
    const QFileInfo folder(first->Parent()->NativePath());
    // The result is zero only if group and others cannot read the folder and others cannot write
    // to it.
    EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
    EXPECT_EQ(QImage(first->NativePath()).size(), QSize(30, 20));
}

#include "qnElemImageMenuTest.moc"
