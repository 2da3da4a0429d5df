// The clipboard types through the system clipboard of the X display.
#include "resources/qnClipboard.h"

#include "framework/Picture.h"
#include "framework/XmlDocument.h"
#include "framework/XmlNode.h"
#include "model/ModelTestSupport.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Two top tessels, the first with a child and a note of two lines. The note's break is written as
// &#13; because a plain line break inside an attribute would be read as a space.
const QString kNodes =
    QStringLiteral("<root><outline text=\"A\" note=\"first&#13;second\"><outline text=\"B\"/></outline>"
                   "<outline text=\"C\"/></root>");

// Content as another program would leave it: only the given MIME data.
void PutFromOutside(const QString& mimeType, const QByteArray& data) {
    // Not deleted here: the clipboard takes ownership of the object in setMimeData.
    auto* mime = new QMimeData;
    mime->setData(mimeType, data);
    QGuiApplication::clipboard()->setMimeData(mime);
}

} // namespace

TEST(qnClipboard, EachTypeGoesOutAndComesBack) {
    // The type name given to SetData, the value, and the type that GetType must report afterwards.
    // The two names can differ.
    struct Row {
        const char* setAs;
        QString value;
        const char* type;
    };
    QTemporaryDir folder;
    const Row rows[] = {
        {"Node", kNodes, "Node"},
        {"node", kNodes, "Node"},
        {"Style", QStringLiteral("<outline boxStyle=\"line\" lineSize=\"2\"/>"), "Style"},
        {"Text", QStringLiteral("plain words"), "Text"},
        {"Text", QStringLiteral("see http://example.org\rand more"), "Text"},
        {"Url", QStringLiteral("https://example.org/a?b=1"), "URL"},
        {"URL", QStringLiteral("https://example.org/"), "URL"},
        {"File", folder.path(), "File"},
        {"Text", folder.path(), "File"},
        {"Text", QStringLiteral("/no/such/place/at/all"), "Text"},
        {"Text", QStringLiteral("relative/path"), "Text"},
    };
    // "node" and "Url" come back as "Node" and "URL". Text that is the path of an existing folder
    // is reported as a file, while a path that leads nowhere or a relative one stays text. In each
    // row the value returns unchanged, even with a carriage return in it.
    for (const Row& row : rows) {
        qnClipboard::SetData(QString::fromLatin1(row.setAs), row.value);
        EXPECT_EQ(qnClipboard::GetType(), QString::fromLatin1(row.type))
            << row.setAs << " " << row.value.toStdString();
        EXPECT_EQ(qnClipboard::GetData().StringValue(), row.value) << row.setAs;
    }
}

TEST(qnClipboard, CopiedTesselsAlsoPasteAsTheirOutline) {
    qnClipboard::SetData(QStringLiteral("Node"), kNodes);
    // The clipboard owns this object, so it is only looked at and has to be fetched again once new
    // data is set.
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(mime);
    EXPECT_TRUE(mime->hasFormat(qnClipboard::kNodeMimeType));
    // Each level adds a tab. Note lines follow their tessel with a space in front, and the
    // carriage return in the note becomes a line break.
    EXPECT_EQ(mime->text(), QStringLiteral("A\n first\n second\n\tB\nC\n"));
    EXPECT_EQ(qnClipboard::GetType(), QStringLiteral("Node")) << "the tessels win over their text";

    // This replaces the tessels and their text as well; an outline left over from them would make
    // the next check fail.
    qnClipboard::SetData(QStringLiteral("Style"), QStringLiteral("<outline lineSize=\"3\"/>"));
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasText()) << "a style is no text";
}

TEST(qnClipboard, APictureGoesOutAsPng) {
    auto picture = framework::NewPicture(12, 8, 32);
    picture->MutableImage().fill(QColor(10, 200, 30));
    qnClipboard::SetData(QStringLiteral("Image"), picture);
    EXPECT_EQ(qnClipboard::GetType(), QStringLiteral("Image"));
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasImage());
    const auto back = qnClipboard::GetData().ObjectAs<framework::Picture>();
    // The cast gives null if the data is no picture, and the lines below use the pointer.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Image().size(), QSize(12, 8));
    // A colour made from a pixel value this way ignores its alpha, so only red, green and blue are
    // compared.
    EXPECT_EQ(QColor(back->Image().pixel(5, 5)), QColor(10, 200, 30));

    // A value that is no picture leaves the clipboard alone, as an unknown type does.
    qnClipboard::SetData(QStringLiteral("Image"), QStringLiteral("not a picture"));
    qnClipboard::SetData(QStringLiteral("Sound"), QStringLiteral("beep"));
    // Still the picture from above: neither of the two calls may clear the clipboard or put its
    // text there.
    EXPECT_EQ(qnClipboard::GetType(), QStringLiteral("Image"));
}

TEST(qnClipboard, AddressesGoOutAsAUriListToo) {
    qnClipboard::SetData(QStringLiteral("Url"), QStringLiteral("https://example.org/x"));
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    // Fatal, because front() on an empty list is undefined.
    ASSERT_EQ(mime->urls().size(), 1);
    EXPECT_EQ(mime->urls().front(), QUrl(QStringLiteral("https://example.org/x")));

    QTemporaryDir folder;
    qnClipboard::SetData(QStringLiteral("File"), folder.path());
    // Fetched again, since the object from the first SetData is no longer the clipboard's content.
    mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_EQ(mime->urls().size(), 1);
    EXPECT_EQ(mime->urls().front().toLocalFile(), folder.path());
}

TEST(qnClipboard, ContentFromOtherPrograms) {
    // An empty clipboard gives an empty type name and a nil value, not an error.
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(qnClipboard::GetType(), QString());
    EXPECT_TRUE(qnClipboard::GetData().IsNil());

    // A file manager's copy: addresses, no text of its own.
    QTemporaryDir folder;
    // Lines in a URI list end with a carriage return and a line feed, and the address is
    // percent-encoded. What comes back is the plain local path.
    PutFromOutside(QStringLiteral("text/uri-list"), QUrl::fromLocalFile(folder.path()).toEncoded() + "\r\n");
    EXPECT_EQ(qnClipboard::GetType(), QStringLiteral("File"));
    EXPECT_EQ(qnClipboard::GetData().StringValue(), folder.path());

    // A folder that went away since it was copied is plain text.
    const QString gone = folder.path();
    qnClipboard::SetData(QStringLiteral("Text"), gone);
    EXPECT_EQ(qnClipboard::GetType(), QStringLiteral("File"));
    folder.remove();
    // The clipboard has not changed since the check above, only the disk has. GetType decides at
    // each call whether the path exists, so its answer can change between two calls.
    EXPECT_EQ(qnClipboard::GetType(), QStringLiteral("Text"));

    // Raw tessel data is handed over as it is, whether it parses or not.
    PutFromOutside(qnClipboard::kNodeMimeType, "<root><outline");
    EXPECT_EQ(qnClipboard::GetType(), QStringLiteral("Node"));
    // The broken XML comes back character for character, so whoever pastes it has to deal with a
    // failed parse.
    EXPECT_EQ(qnClipboard::GetData().StringValue(), QStringLiteral("<root><outline"));
}

// A suite of its own name, because GoogleTest does not allow TEST and TEST_F to be mixed in one
// suite. The base class supplies the map and its root.
class qnClipboardPaste : public modeltest::MapTest {};

TEST_F(qnClipboardPaste, AnIndentedTextFromAnEditorBecomesATree) {
    // Tabs give the depth. The fourth line has a space after its tab, which makes it a note and
    // not a tessel.
    PutFromOutside(QStringLiteral("text/plain"),
                   QStringLiteral("買い物\n\t野菜\n\t\tにんじん\n\t 冷蔵庫を見る\n\t果物\n").toUtf8());
    ASSERT_EQ(qnClipboard::GetType(), QStringLiteral("Text"));
    QString text = qnClipboard::GetData().StringValue();
    // A tessel line is tabs followed directly by a character or by "-" and white space. A tab and
    // then a space before text fits neither, so such a line falls into the third group, the text
    // up to the next tessel line. The first group's tabs give the level and the second is the
    // tessel's text.
    const QString tabForm =
        QStringLiteral("^(\\t*)(?:-\\s|(?=\\S))(.+?)(?:\\n|\\Z)(.*?)(?=(^(\\t*)\\S|\\Z))");
    root->TextAdd(text, tabForm, nullptr, -2);
    ASSERT_EQ(root->Children().size(), 1u);
    const auto top = root->Children()[0];
    EXPECT_EQ(top->text, QStringLiteral("買い物"));
    ASSERT_EQ(top->Children().size(), 2u);
    EXPECT_EQ(top->Children()[0]->text, QStringLiteral("野菜"));
    ASSERT_EQ(top->Children()[0]->Children().size(), 1u);
    EXPECT_EQ(top->Children()[0]->Children()[0]->text, QStringLiteral("にんじん"));
    // The note goes to the tessel line just above it, whatever its own depth: it has one tab, its
    // tessel two. Its leading white space and line end are gone.
    EXPECT_EQ(top->Children()[0]->Children()[0]->note, QStringLiteral("冷蔵庫を見る"));
    // One tab again after two, so this tessel goes back up and becomes the second child of the top
    // one.
    EXPECT_EQ(top->Children()[1]->text, QStringLiteral("果物"));
}

TEST_F(qnClipboardPaste, TesselsCopiedInOneMapArriveWhole) {
    // Copy from one canvas as its copy command does, paste into another.
    auto a = modeltest::AddAt(root, 200, 100);
    a->text = QStringLiteral("親");
    a->boxStyle = QStringLiteral("line");
    a->lineColor = QStringLiteral("255,0,0");
    auto b = modeltest::AddAt(a, 300, 100);
    b->text = QStringLiteral("子");
    root->Update(0);
    auto document = framework::XmlDocument::Create();
    // The copied tessel needs an element around it, the same form as kNodes, because the paste
    // looks one level below the document's first element.
    auto top = document->AppendChild(document->CreateElement(QStringLiteral("root")));
    a->XmlGet(top);
    qnClipboard::SetData(QStringLiteral("Node"), document->ToString());

    // A second canvas, so that nothing can be found in the result that did not travel through the
    // clipboard.
    auto other = modeltest::MakeCanvas();
    ASSERT_EQ(qnClipboard::GetType(), QStringLiteral("Node"));
    auto pasted = framework::XmlDocument::Create(qnClipboard::GetData().StringValue());
    // The first step reaches the root element, the second the tessel within it.
    auto first = pasted->FirstChild()->FirstChild();
    // Adds the tessel together with its children and returns it, so the child's text can be
    // checked from here.
    const auto copy = other->RootNode()->XmlAdd(first, 0);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->text, QStringLiteral("親"));
    EXPECT_EQ(copy->boxStyle, QStringLiteral("line"));
    EXPECT_EQ(copy->lineColor, QStringLiteral("255,0,0"));
    ASSERT_EQ(copy->Children().size(), 1u);
    EXPECT_EQ(copy->Children()[0]->text, QStringLiteral("子"));
    // Made in this test and not by the fixture, so it is taken down here.
    other->Destroy();
}
