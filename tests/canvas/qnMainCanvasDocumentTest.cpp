// Documents: saving the own format and reading it back, older versions brought up to date,
// plain OPML from other programs, refused and damaged files, failed saves, progress and the
// new document's defaults.
#include "DocumentCanvas.h"
#include "TestSupport.h"

#include "app/App.h"
#include "canvas/qnDocumentMemory.h"
#include "canvas/qnWindowPlace.h"
#include "controlbox/qnControlBox.h"
#include "elements/qnElementGroup.h"
#include "foundation/HwDictionary.h"
#include "foundation/files/HwFile.h"
#include "framework/Exceptions.h"
#include "framework/FileChooser.h"
#include "framework/FolderItem.h"
#include "framework/NativeNames.h"
#include "framework/XmlDocument.h"
#include "framework/XmlEncoding.h"
#include "fuzz/DocumentOpenRefusal.h"
#include "model/qnNode.h"

#include "framework/ProgressBar.h"
#include "services/diagnostics/HwProgressDialog.h"
#include "sprites/HwSprite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Turns a bare file name into an item below the fixtures' documents folder, so the tests name
// their inputs without a path.
framework::FolderItemPtr Fixture(const QString& name) {
    return framework::FolderItem::FromNativePath(
        testsupport::FixturePath(QStringLiteral("documents/") + name));
}

// A file that cannot be opened gives an empty array, the same as an empty file. A comparison with
// expected content then fails as an ordinary expectation instead of ending the run.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The tessels of the canvas in pre-order.
std::vector<qnNodePtr> AllTessels(qnMainCanvas& canvas) {
    // GetAllNodes fills the list handed to it. The root itself is not in it: one-line.opml gives
    // four entries for its four outlines. Counts and positions in the tests below therefore speak
    // of tessels only.
    std::vector<qnNodePtr> list;
    canvas.RootNode()->GetAllNodes(list);
    return list;
}

// Lines up with AllTessels and Depths entry by entry, so texts and depths can be compared side by
// side.
std::vector<QString> Texts(qnMainCanvas& canvas) {
    std::vector<QString> texts;
    for (const auto& tessel : AllTessels(canvas))
        texts.push_back(tessel->text);
    return texts;
}

// The depth of each tessel below the root, in pre-order.
std::vector<int> Depths(qnMainCanvas& canvas) {
    std::vector<int> depths;
    for (const auto& tessel : AllTessels(canvas)) {
        int depth = 0;
        // Counts the ancestors between the tessel and the root. For "1.1.1" in one-line.opml the
        // walk passes "1.1" and "1" and gives 2; a tessel directly below the root gives 0. The
        // walk also ends at a missing parent, so a detached node does not crash it.
        for (qnNode* up = tessel->ParentNode(); up && !up->IsRoot(); up = up->ParentNode())
            ++depth;
        depths.push_back(depth);
    }
    return depths;
}

// Goes by position and not by name: the document's first child is taken as the opml element and
// that one's first child as the head. It works only on files whose head comes first.
QString HeadAttribute(const QString& xml, const QString& name) {
    const framework::XmlDocumentPtr document = framework::XmlDocument::Create(xml);
    return document->FirstChild()->FirstChild()->GetAttribute(name);
}

} // namespace

TEST(qnMainCanvasDocument, SavedDocumentReadsBackAttributeForAttribute) {
    QTemporaryDir folder;
    // Two targets are needed: the document is saved to the first, read from there and saved to the
    // second, and the two files are then compared byte for byte.
    const auto first = framework::FolderItem::FromNativePath(folder.filePath(QStringLiteral("first.quor")));
    const auto second = framework::FolderItem::FromNativePath(folder.filePath(QStringLiteral("second.quor")));
    {
        // The block ends the first canvas and its window before the file is read again, so nothing
        // in memory can stand in for what the file holds.
        DocumentCanvas d;
        ASSERT_TRUE(d.canvas->FileOpen(Fixture(QStringLiteral("complete.quor")), false));
        EXPECT_EQ(d.canvas->StageImg(), QStringLiteral("Resources/StageThemes/Dots.pat.png"));
        EXPECT_EQ(d.canvas->StageArea()->width(), 1280);
        EXPECT_EQ(d.canvas->StageArea()->height(), 960);
        EXPECT_TRUE(d.canvas->IsAutoScroll());
        // The title holds Japanese text and an ampersand, so it passes through decoding and entity
        // handling on the way in and through escaping on the way out.
        EXPECT_EQ(d.canvas->Props()->Value(QStringLiteral("title")).StringValue(),
                  QStringLiteral("計画 & 予定"));
        EXPECT_EQ(d.canvas->Props()->Value(QStringLiteral("project")).StringValue(),
                  QStringLiteral("Quorlane"));
        EXPECT_EQ(d.window.width(), 700);
        EXPECT_EQ(d.window.height(), 480);
        EXPECT_FALSE(d.canvas->IsLoadingFile());
        d.canvas->FileSave(first);
        // A successful save makes its target the document's file and shows that file's name in the
        // window title. A failed save must not do this, which a later test checks.
        EXPECT_EQ(d.canvas->FileItem(), first);
        EXPECT_EQ(d.window.windowTitle(), QStringLiteral("first.quor"));
    }
    const QByteArray written = ReadBytes(first->NativePath());
    // XmlErrors answers with an empty text for well-formed XML, so a failure prints the parser's
    // complaint itself.
    EXPECT_EQ(testsupport::XmlErrors(written), "");
    const QString text = QString::fromUtf8(written);
    // Expected values are the texts as they stand in the file, so their spelling counts too: a
    // flag of the window is written as 0 and the scroll flag as True, and readers of either depend
    // on that form.
    for (const auto& [name, value] : std::vector<std::pair<QString, QString>>{
             {QStringLiteral("version"), QStringLiteral("0.568")},
             {QStringLiteral("system_os"), QStringLiteral("MacOS")},
             {QStringLiteral("window_fullscreen"), QStringLiteral("0")},
             {QStringLiteral("window_width"), QStringLiteral("700")},
             {QStringLiteral("canvas_stageImg"), QStringLiteral("Resources/StageThemes/Dots.pat.png")},
             {QStringLiteral("canvas_stageMode"), QStringLiteral("1")},
             {QStringLiteral("canvas_stageWd"), QStringLiteral("1280")},
             {QStringLiteral("canvas_stageHt"), QStringLiteral("960")},
             {QStringLiteral("canvas_isAutoScroll"), QStringLiteral("True")}})
        EXPECT_EQ(HeadAttribute(text, name), value) << name.toStdString();

    // What was read is what was written: a second round gives the same text.
    DocumentCanvas again;
    // An ASSERT and not an EXPECT, since saving a canvas that did not open would only add
    // misleading failures after the real one.
    ASSERT_TRUE(again.canvas->FileOpen(first, false));
    again.canvas->FileSave(second);
    // Comparing whole files also covers what the table above does not list, such as the order of
    // attributes, white space and the settings.
    EXPECT_EQ(ReadBytes(second->NativePath()), written);

    // Every tessel attribute and element of the hand-written file survives, in the order it
    // had there.
    const framework::XmlDocumentPtr original = framework::XmlDocument::Create(
        QString::fromUtf8(ReadBytes(Fixture(QStringLiteral("complete.quor"))->NativePath())));
    const framework::XmlDocumentPtr saved = framework::XmlDocument::Create(text);
    // Steps from the document to opml, then to its second child, the body, then to the first
    // outline and to that outline's first child. The same steps serve both files, so both must
    // keep the head before the body.
    const auto outline = [](const framework::XmlDocumentPtr& document) {
        return document->FirstChild()->Child(1)->FirstChild()->FirstChild();
    };
    const framework::XmlNodePtr before = outline(original);
    const framework::XmlNodePtr after = outline(saved);
    // The loop runs over the attributes of the hand-written file and looks each up by name in the
    // saved one. Attributes that only the saved file has do not fail here.
    for (int i = 0; i < before->AttributeCount(); ++i) {
        const framework::XmlAttribute attribute = before->AttributeAt(i);
        EXPECT_EQ(after->GetAttribute(attribute.Name), attribute.Value) << attribute.Name.toStdString();
    }
}

TEST(qnMainCanvasDocument, OldVersionsAreBroughtUpToDateWhereTheyKeepPaths) {
    DocumentCanvas d;
    ASSERT_TRUE(d.canvas->FileOpen(Fixture(QStringLiteral("beta4-paths.quor")), false));
    EXPECT_EQ(d.canvas->StageImg(), QStringLiteral("Resources/StageThemes/Grid.pat.png"));
    // Each tessel of the fixture is named after its case, and the second entry is the box style
    // expected after opening. Old paths map to today's files, while plain words such as line and
    // none stay words. An empty style compares equal to QString(), whether null or merely empty.
    const std::vector<std::pair<QString, QString>> expected = {
        {QStringLiteral("Line"), QStringLiteral("line")},
        {QStringLiteral("Transparent"), QString()},
        {QStringLiteral("Round"), QStringLiteral("Resources/Shapes/Round-Type1.box")},
        {QStringLiteral("White"), QStringLiteral("Resources/Shapes/SolidWhite-S.box")},
        {QStringLiteral("Grass"), QStringLiteral("Resources/Shapes/SmokeGrass-M.box")},
        {QStringLiteral("Diamond"), QStringLiteral("Resources/Shapes/Diamond-Type1.box")},
        {QStringLiteral("Bakudan"), QStringLiteral("Resources/Shapes/Bakudan-Type1.box")},
        {QStringLiteral("Sticker"), QStringLiteral("Resources/Shapes/Sticker-Yellow.box")},
        {QStringLiteral("Date"), QStringLiteral("Resources/Shapes/Memo.box")},
        {QStringLiteral("OldLine"), QStringLiteral("line")},
        {QStringLiteral("OldNone"), QStringLiteral("none")},
        {QStringLiteral("Control"), QStringLiteral("Resources/System/Frame.box")},
    };
    // Looking tessels up by text keeps the test free of their order in the fixture, but it needs
    // every text to be different, because a repeated one would replace the entry before it.
    std::map<QString, qnNodePtr> byText;
    for (const auto& tessel : AllTessels(*d.canvas))
        byText[tessel->text] = tessel;
    // Twelve expected styles plus the tessel with the user's own text make thirteen. A lost tessel
    // or two with the same text would make the map smaller and stop the test here.
    ASSERT_EQ(byText.size(), expected.size() + 1);
    for (const auto& [text, boxStyle] : expected) {
        // Checked before the lookup, because operator[] would add a null entry for a missing text
        // and the next line would then go through a null pointer.
        ASSERT_TRUE(byText.count(text)) << text.toStdString();
        EXPECT_EQ(byText[text]->boxStyle, boxStyle) << text.toStdString();
    }
    // The user's own text is no path: it stays as typed, and " numbering=" in a note is no
    // mark of the oldest files.
    const qnNodePtr own = byText[QStringLiteral("My notes on Resources/Boxes/Round.box and Image=")];
    // The lookup above adds a null pointer when the text was changed by the update, so this stops
    // the test before the pointer is used.
    ASSERT_TRUE(own);
    EXPECT_EQ(own->text, QStringLiteral("My notes on Resources/Boxes/Round.box and Image="));
    EXPECT_EQ(own->note, QStringLiteral(" numbering= keeps Resources/BoxStyles/Line.box"));
    // The same tessel shows both sides: its box style is a path and ends as a Shapes path, while
    // similar paths inside its text and note stay untouched.
    EXPECT_EQ(own->boxStyle, QStringLiteral("Resources/Shapes/Rounded.box"));
}

TEST(qnMainCanvasDocument, TheOldestFilesGetTodaysElementAttributes) {
    DocumentCanvas d;
    ASSERT_TRUE(d.canvas->FileOpen(Fixture(QStringLiteral("beta1-attributes.quor")), false));
    const std::vector<qnNodePtr> tessels = AllTessels(*d.canvas);
    // The tessels are reached by position below, so the count has to hold first.
    ASSERT_EQ(tessels.size(), 2u);
    EXPECT_EQ(tessels[0]->boxStyle, QStringLiteral("Resources/Shapes/Round-Type1.box"));
    // The element properties are read by today's names and come back as text, even the number, so
    // "1" is compared as a string.
    EXPECT_EQ(tessels[0]->Elements->GetaProp(QStringLiteral("link")), QStringLiteral("http://example.com/"));
    EXPECT_EQ(tessels[0]->Elements->GetaProp(QStringLiteral("labelColor")), QStringLiteral("255,0,0"));
    // A numbering mark of the oldest format has to arrive under today's property name; it is the
    // counterpart of the note in the test above, where the same word is only text.
    EXPECT_EQ(tessels[0]->Elements->GetaProp(QStringLiteral("number")), QStringLiteral("1"));
    EXPECT_EQ(tessels[1]->boxStyle, QStringLiteral("line"));
}

TEST(qnMainCanvasDocument, AFileWithoutVersionGetsTheDefaultStage) {
    DocumentCanvas d;
    ASSERT_TRUE(d.canvas->FileOpen(Fixture(QStringLiteral("no-version.quor")), false));
    EXPECT_EQ(d.canvas->StageImg(), QStringLiteral("Resources/StageThemes/Grid.pat.png"));
    EXPECT_EQ(d.canvas->StageMode(), 1);
    // The stage is measured against the whole screen and not against the area left free by panels.
    // On a screen of 1920 by 1080 the expected stage is 1904 by 1064, unlike the 900 by 600 of a
    // new document.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(d.canvas->StageArea()->width(), screen.width() - 16);
    EXPECT_EQ(d.canvas->StageArea()->height(), screen.height() - 16);
    // front() needs at least one tessel; the fixture supplies it.
    EXPECT_EQ(AllTessels(*d.canvas).front()->boxStyle, QStringLiteral("line"));
}

TEST(qnMainCanvasDocument, ANewerVersionIsRefusedAndLeftAsItWas) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("newer.quor"));
    const QByteArray fixture = ReadBytes(Fixture(QStringLiteral("newer-version.quor"))->NativePath());
    // A version past what a double holds is newer still.
    for (const QByteArray& version : {QByteArray("0.569"), QByteArray("1e999")}) {
        SCOPED_TRACE(version.constData());
        {
            // The braces close the file, and so flush it, before its bytes and time are read
            // below.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The replacement finds the text only in exactly this spelling. If the fixture is
            // edited, its head must keep version="0.569", or both rounds would test the same file.
            file.write(QByteArray(fixture).replace("version=\"0.569\"", "version=\"" + version + "\""));
        }
        const QByteArray before = ReadBytes(path);
        // The time is compared as well as the bytes, since a rewrite with equal content would go
        // unseen by a comparison of bytes alone.
        const QDateTime modified = QFileInfo(path).lastModified();

        DocumentCanvas d;
        // Taken before the open, so the check below holds for whatever stage the canvas was made
        // with.
        const QString stageBefore = d.canvas->StageArea()->ToString();
        // A newer version is answered with false and no exception, unlike a damaged file or an
        // unknown encoding, which raise. Callers have to handle both ways.
        EXPECT_FALSE(d.canvas->FileOpen(framework::FolderItem::FromNativePath(path), false));
        EXPECT_TRUE(d.canvas->RootNode()->Children().empty());
        EXPECT_FALSE(d.canvas->FileItem());
        EXPECT_EQ(d.canvas->StageArea()->ToString(), stageBefore);
        // The title shows that the head was not applied in part before the version was judged.
        EXPECT_EQ(d.canvas->Props()->Value(QStringLiteral("title")).StringValue(), QString());
        EXPECT_EQ(ReadBytes(path), before);
        EXPECT_EQ(QFileInfo(path).lastModified(), modified);
    }
}

TEST(qnMainCanvasDocument, PlainOpmlFromOtherProgramsOpens) {
    // The three lists run in parallel, one entry for each tessel in pre-order. A tessel without a
    // note still needs an empty entry.
    struct Case {
        const char* file;
        std::vector<QString> texts;
        std::vector<int> depths;
        std::vector<QString> notes;
    };
    // The depths tell the nesting that texts alone do not: 0, 1, 1, 0 in the first case means that
    // Feed and Task lie below Plans while Second is back at the top. The last case shows that the
    // lines of a note are held with a carriage return between them.
    const std::vector<Case> cases = {
        {"foreign-head.opml",
         {QStringLiteral("Plans"), QStringLiteral("Feed"), QStringLiteral("Task"), QStringLiteral("Second")},
         {0, 1, 1, 0},
         {QStringLiteral("The note of plans"), QString(), QStringLiteral("underscore note"), QString()}},
        {"no-head-fields.opml",
         {QStringLiteral("A"), QStringLiteral("B")},
         {0, 1},
         {QStringLiteral("plain note"), QString()}},
        {"no-declaration.opml", {QStringLiteral("Only")}, {0}, {QString()}},
        {"one-line.opml",
         {QStringLiteral("1"), QStringLiteral("1.1"), QStringLiteral("1.1.1"), QStringLiteral("2")},
         {0, 1, 2, 0},
         {QString(), QString(), QString(), QString()}},
        {"latin1.opml", {QStringLiteral("Café crème")}, {0}, {QStringLiteral("über naïve")}},
        {"shiftjis.opml",
         {QStringLiteral("会議の準備"), QStringLiteral("表示")},
         {0, 1},
         {QStringLiteral("資料を印刷する"), QString()}},
        {"charrefs.opml",
         {QStringLiteral("日本語")},
         {0},
         {QStringLiteral("first line\rsecond line\rthird line")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Each case gets a canvas of its own, so the stage and window compared below are those of
        // a fresh canvas and not those left by the case before.
        DocumentCanvas d;
        const QString stageBefore = d.canvas->StageArea()->ToString();
        const auto file = Fixture(QString::fromLatin1(c.file));
        ASSERT_TRUE(d.canvas->FileOpen(file, false));
        EXPECT_EQ(Texts(*d.canvas), c.texts);
        EXPECT_EQ(Depths(*d.canvas), c.depths);
        std::vector<QString> notes;
        for (const auto& tessel : AllTessels(*d.canvas))
            notes.push_back(tessel->note);
        EXPECT_EQ(notes, c.notes);
        // A foreign file keeps the window, the stage and the properties the canvas was made
        // with, and saving it asks for a new file of the own format.
        EXPECT_EQ(d.canvas->StageArea()->ToString(), stageBefore);
        // The size the test window was made with; 916 by 616 is 16 more on each side than the 900
        // by 600 stage of a new document.
        EXPECT_EQ(d.window.size(), QSize(916, 616));
        EXPECT_EQ(d.canvas->FileItem(), file);
        // A new document shows the root control, as the test of FileNew checks; a foreign file
        // opens with it hidden.
        EXPECT_FALSE(d.canvas->ControlBox()->isShowRootControl);
    }
}

TEST(qnMainCanvasDocument, EveryEncodingThatCanBeDecodedOpensAndSavesAsUtf8) {
    const QString japanese = QStringLiteral("日本語のメモ");
    const QString latin = QStringLiteral("Café crème");
    // The encoder gets no flag for a byte order mark and writes none, so the rows put the marks in
    // front by hand. Shift_JIS and EUC-JP are not among the encodings Qt converts by itself; they
    // need a Qt built with ICU.
    const auto encoded = [](const char* encoding, const QString& text) {
        QStringEncoder encoder(encoding);
        return QByteArray(encoder.encode(text));
    };
    // The text goes into an attribute unescaped, so it must be free of quotes, ampersands and
    // angle brackets. It is used twice, as text and as note, so both ways of reading are covered
    // by one row.
    const auto outline = [](const QString& declaration, const QString& text) {
        return declaration + QStringLiteral("<opml version=\"1.0\"><head/><body><outline text=\"") + text +
               QStringLiteral("\" _note=\"") + text + QStringLiteral("\"/></body></opml>");
    };
    const QString utf8 = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    const QString utf16 = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>");
    const QString none = QStringLiteral("<?xml version=\"1.0\"?>");
    const QByteArray bom8("\xEF\xBB\xBF");
    const QByteArray bom16le("\xFF\xFE"), bom16be("\xFE\xFF");
    // The bytes and the text expected from them stand together. The declaration inside the bytes
    // may contradict them on purpose: a mark at the start outranks the declaration, and a
    // declaration of UTF-16 that can be read byte by byte cannot be true.
    const struct {
        const char* what;
        QByteArray bytes;
        QString text;
    } rows[] = {
        {"UTF-8", encoded("UTF-8", outline(utf8, japanese)), japanese},
        {"UTF-8 with a byte order mark", bom8 + encoded("UTF-8", outline(none, japanese)), japanese},
        {"UTF-16LE with a byte order mark", bom16le + encoded("UTF-16LE", outline(utf16, japanese)),
         japanese},
        {"UTF-16BE with a byte order mark", bom16be + encoded("UTF-16BE", outline(utf16, japanese)),
         japanese},
        {"UTF-16LE declared, no mark", encoded("UTF-16LE", outline(utf16, japanese)), japanese},
        {"UTF-16BE declared, no mark", encoded("UTF-16BE", outline(utf16, japanese)), japanese},
        {"UTF-32LE with a byte order mark",
         QByteArray("\xFF\xFE\0\0", 4) + encoded("UTF-32LE", outline(utf8, japanese)), japanese},
        {"a declaration of UTF-8 behind the mark of UTF-16",
         bom16le + encoded("UTF-16LE", outline(utf8, japanese)), japanese},
        {"a declaration of Shift_JIS behind the mark of UTF-8",
         bom8 + encoded("UTF-8",
                        outline(QStringLiteral("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>"), japanese)),
         japanese},
        {"UTF-16 declared in a file of single bytes", encoded("UTF-8", outline(utf16, japanese)), japanese},
        {"Shift_JIS",
         encoded("Shift_JIS",
                 outline(QStringLiteral("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>"), japanese)),
         japanese},
        {"EUC-JP",
         encoded("EUC-JP", outline(QStringLiteral("<?xml version='1.0' encoding='euc-jp'?>"), japanese)),
         japanese},
        {"ISO-8859-1",
         encoded("ISO-8859-1",
                 outline(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"), latin)),
         latin},
    };
    QTemporaryDir folder;
    const QString opened = folder.filePath(QStringLiteral("outline.opml"));
    const auto saved = framework::FolderItem::FromNativePath(folder.filePath(QStringLiteral("saved.quor")));
    // All rows share one input and one output path. Truncate clears the input each time, and every
    // save replaces the output of the row before.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        {
            QFile file(opened);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(row.bytes);
        }
        DocumentCanvas d;
        ASSERT_TRUE(d.canvas->FileOpen(framework::FolderItem::FromNativePath(opened), false));
        // Stops the row when the text is wrong, which also guards front() below against an empty
        // list.
        ASSERT_EQ(Texts(*d.canvas), std::vector<QString>{row.text});
        EXPECT_EQ(AllTessels(*d.canvas).front()->note, row.text);
        d.canvas->FileSave(saved);
        const QByteArray written = ReadBytes(saved->NativePath());
        EXPECT_EQ(testsupport::XmlErrors(written), "");
        // Whatever the source declared, the saved file must declare UTF-8. A declaration carried
        // over from a Shift_JIS source would make the saved bytes unreadable.
        EXPECT_TRUE(written.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        // Opening the result in a second canvas shows that the declaration and the bytes of the
        // saved file agree.
        DocumentCanvas again;
        ASSERT_TRUE(again.canvas->FileOpen(saved, false));
        EXPECT_EQ(Texts(*again.canvas), std::vector<QString>{row.text});
    }
}

TEST(qnMainCanvasDocument, SaveAsStartsBesideTheDocumentAndGivesANameTypedWithoutExtensionTheDocumentOne) {
    QTemporaryDir folder;
    DocumentCanvas d;
    ASSERT_TRUE(d.canvas->FileOpen(Fixture(QStringLiteral("complete.quor")), true));
    // Gives the document a file inside the temporary folder, since the start folder of the chooser
    // comes from the document's own file. The name ends in opml, so it also shows that the old
    // extension is not taken over.
    d.canvas->SetFileItem(
        framework::FolderItem::FromNativePath(folder.filePath(QStringLiteral("read.opml"))));
    QString offered;
    framework::SetFileChooserStandIn(
        [&](const QString& kind, const QString& types, const QString& suggested, const QString& start) {
            // The four arguments are joined with colons so that the ends can be checked
            // separately: kind and types at the front, the start folder at the back, with the
            // suggested name between them left open.
            offered = kind + u':' + types + u':' + suggested + u':' + start;
            return framework::FolderItem::FromNativePath(folder.filePath(QStringLiteral("plan")));
        });
    EXPECT_TRUE(d.canvas->DoMenu(QStringLiteral("File_SaveAs")));
    framework::SetFileChooserStandIn(nullptr);
    EXPECT_TRUE(offered.startsWith(QStringLiteral("Save:Quorlane/Document:"))) << offered.toStdString();
    EXPECT_TRUE(offered.endsWith(u':' + folder.path())) << offered.toStdString();
    ASSERT_TRUE(d.canvas->FileItem());
    // The extension has to be added before the file is written, so the item, the file on disk and
    // the absence of a bare "plan" are all checked.
    EXPECT_EQ(d.canvas->FileItem()->Name(), QStringLiteral("plan.quor"));
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("plan.quor"))));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("plan"))));
}

TEST(qnMainCanvasDocument, ASaveLeavesOutTheCharactersXmlCannotHold) {
    QTemporaryDir folder;
    const auto file = framework::FolderItem::FromNativePath(folder.filePath(QStringLiteral("saved.quor")));
    DocumentCanvas d;
    ASSERT_TRUE(d.canvas->FileOpen(Fixture(QStringLiteral("complete.quor")), true));
    const qnNodePtr first = AllTessels(*d.canvas).front();
    // The literal is split after the escape character because a hexadecimal escape takes in every
    // hex digit that follows, and the b would become part of it.
    first->text = QStringLiteral("a\x1B"
                                 "b\uFFFE");
    // The lone surrogate is added as a QChar because a string literal cannot hold one. The three
    // kinds of characters tried are a control character, the two noncharacters U+FFFE and U+FFFF,
    // and half of a surrogate pair.
    first->note = QStringLiteral("n\uFFFF") + QChar(0xD800);
    d.canvas->FileSave(file);
    EXPECT_EQ(testsupport::XmlErrors(ReadBytes(file->NativePath())), "");
    DocumentCanvas again;
    ASSERT_TRUE(again.canvas->FileOpen(file, false));
    // The forbidden characters vanish without a replacement and their neighbours close up: four
    // characters are saved and two come back.
    EXPECT_EQ(AllTessels(*again.canvas).front()->text, QStringLiteral("ab"));
    EXPECT_EQ(AllTessels(*again.canvas).front()->note, QStringLiteral("n"));
}

TEST(qnMainCanvasDocument, AnEncodingThatCannotBeDecodedIsRefused) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("outline.opml"));
    // The first name is unknown everywhere. The second is one that Qt's converters do know, for
    // the encoding of the running system, so handing every name straight to Qt would read the same
    // file differently from one machine to the next.
    for (const char* name : {"x-no-such-code", "Locale"}) {
        SCOPED_TRACE(name);
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The outline's two bytes are not valid UTF-8, so falling back to UTF-8 without a word
            // would damage the text. The refusal has to come from the declaration.
            file.write(QByteArray("<?xml version=\"1.0\" encoding=\"") + name +
                       "\"?><opml><head/><body><outline text=\"\x93\xfa\"/></body></opml>");
        }
        DocumentCanvas d;
        // Written out instead of EXPECT_THROW because the exception's content is checked: it must
        // carry the name as the file spelled it, for use in a message.
        try {
            d.canvas->FileOpen(framework::FolderItem::FromNativePath(path), false);
            ADD_FAILURE() << "opened";
        } catch (const framework::XmlEncodingException& e) {
            EXPECT_EQ(e.Encoding(), QString::fromLatin1(name));
        }
        EXPECT_TRUE(d.canvas->RootNode()->Children().empty());
        EXPECT_FALSE(d.canvas->FileItem());
    }
}

TEST(qnMainCanvasDocument, ADamagedFileRaisesAndLeavesNothingBehind) {
    DocumentCanvas d;
    // The parser's exception passes through FileOpen to the caller, and the checks below show that
    // it still cleans up behind itself on the way.
    EXPECT_THROW(d.canvas->FileOpen(Fixture(QStringLiteral("damaged.quor")), false), framework::XmlException);
    EXPECT_TRUE(d.canvas->RootNode()->Children().empty());
    EXPECT_FALSE(d.canvas->FileItem());
    EXPECT_FALSE(d.canvas->IsLoadingFile());
    // This flag lives in the one App shared by all canvases, so a value left behind by a failed
    // open would outlast this document and reach the others.
    EXPECT_FALSE(App::Instance().saveInfoBase);
    // The progress window is asked for through a static method, so one left open by the failure
    // would show up here even though the canvas itself seems idle.
    EXPECT_EQ(qnMainCanvas::CurrentProgressWindow(), nullptr);
}

TEST(qnMainCanvasDocument, AFailedSaveLeavesTheOldFileAndTheDocument) {
    QTemporaryDir folder;
    const QString existing = folder.filePath(QStringLiteral("kept.quor"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old content that must stay");
    }
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.quor")));

    DocumentCanvas d;
    ASSERT_TRUE(d.canvas->FileOpen(Fixture(QStringLiteral("complete.quor")), true));
    // One target lies in a folder that does not exist, the other is itself a folder. Both fail for
    // every user, while a write-protected file would not stop a test run as root.
    const std::vector<QString> targets = {folder.filePath(QStringLiteral("missing/kept.quor")),
                                          folder.filePath(QStringLiteral("folder.quor"))};
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        EXPECT_THROW(d.canvas->FileSave(framework::FolderItem::FromNativePath(target)),
                     framework::IOException);
        // The document was opened with true as second argument and has no file of its own, so a
        // target taken over too early by the failed save would show here.
        EXPECT_FALSE(d.canvas->FileItem());
        EXPECT_FALSE(App::Instance().saveInfoBase);
    }
    // A save that clears its way by removing what stands at the target would have deleted the
    // folder.
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("folder.quor"))).isDir());
    EXPECT_EQ(ReadBytes(existing), QByteArray("old content that must stay"));

    // Saving over an existing, longer file leaves none of its bytes behind.
    DocumentCanvas empty;
    // The document without tessels is the shorter of the two, and the full one is saved first.
    // Reversing the order would make the test pass even with leftover bytes.
    empty.canvas->FileNew();
    const auto kept = framework::FolderItem::FromNativePath(existing);
    d.canvas->FileSave(kept);
    // Measured now, while the file still holds the full document; the next save replaces it.
    const qint64 longer = QFileInfo(existing).size();
    empty.canvas->FileSave(kept);
    const QByteArray written = ReadBytes(existing);
    // The size is the telling check. Leftovers of the longer file would end in </opml> as well, so
    // the last check alone could not find them.
    EXPECT_LT(written.size(), longer);
    EXPECT_FALSE(written.contains("中心"));
    EXPECT_TRUE(written.trimmed().endsWith("</opml>"));
}

TEST(qnMainCanvasDocument, AFileNamedInBytesThatAreNotUTF8OpensAndSavesBackUnderThem) {
    QTemporaryDir folder;
    // The byte E9 followed by a dot is not valid UTF-8, so the name is built as raw bytes. Going
    // through QString and QFile::encodeName would write different bytes and miss the case.
    const QByteArray native = QFile::encodeName(folder.path()) + "/caf\xe9.quor";
    const QByteArray content = ReadBytes(testsupport::FixturePath(QStringLiteral("documents/complete.quor")));
    // The file is made with system calls because these take the name byte for byte. They also make
    // this test one for POSIX systems, on a file system that accepts such names.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, content.constData(), size_t(content.size())), content.size());
    ::close(fd);
    struct stat before {};
    ASSERT_EQ(::stat(native.constData(), &before), 0);

    // PathFromNative turns the bytes into a QString from which the framework can get back the same
    // bytes, so the item can be used like any other from here on.
    const auto file = framework::FolderItem::FromNativePath(framework::PathFromNative(native));
    DocumentCanvas d;
    ASSERT_TRUE(d.canvas->FileOpen(file, false));
    d.canvas->FileSave(file);
    // A new file renamed over the old one, under the same bytes, and nothing else beside it.
    struct stat after {};
    ASSERT_EQ(::stat(native.constData(), &after), 0);
    // A different inode shows that the save wrote a separate file and renamed it into place.
    // Writing into the old file would keep the inode and could leave it half written after a
    // failure.
    EXPECT_NE(after.st_ino, before.st_ino);
    // A list of exactly one name shows both that no temporary file stays behind and that the save
    // did not create a second file under a corrected spelling.
    EXPECT_EQ(framework::NamesInFolder(folder.path()), QStringList{file->Name()});
    DocumentCanvas again;
    EXPECT_TRUE(again.canvas->FileOpen(file, false));
    // QTemporaryDir would not find it by its name.
    ::unlink(native.constData());
}

TEST(qnMainCanvasDocument, AFileOfMoreThanThirtyNodesShowsItsProgress) {
    // 1 opml, 1 head, 1 settings, 1 body and 36 tessels: 40 nodes below the document.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("many.quor"));
    QString outlines;
    // The first arg fills the text and the second the x position, so tessel 3 is named t3 and
    // stands at x 30.
    for (int i = 0; i < 36; ++i)
        outlines += QStringLiteral("<outline text=\"t%1\" x=\"%2\" y=\"10\"/>").arg(i).arg(i * 10);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<opml version=\"1.0\"><head version=\"0.568\" window_width=\"800\" "
                                  "window_height=\"600\" canvas_stageWd=\"900\" canvas_stageHt=\"600\" "
                                  "canvas_stageMode=\"1\"><settings/></head><body>%1</body></opml>")
                       .arg(outlines)
                       .toUtf8());
    }
    DocumentCanvas d;
    ASSERT_TRUE(d.canvas->FileOpen(framework::FolderItem::FromNativePath(path), false));
    const std::vector<QString>& steps = d.canvas->progress;
    // Start and GoTo, then one Next for each of the 36 tessels, then Full and Finish. It stops the
    // test on a mismatch because the entries are reached by index below.
    ASSERT_EQ(steps.size(), 2u + 36u + 2u);
    // The total is 1.7 times the 40 nodes, which gives 68, and the first jump is 0.21 times the
    // same 40, which gives 8.4. Changing the number of outlines changes both.
    EXPECT_EQ(steps[0], QStringLiteral("Start  \"many.quor\" を開いています... 68"));
    EXPECT_EQ(steps[1], QStringLiteral("GoTo 8.4 "));
    // Steps 2 to 37 are the tessels. They carry the bar from 8 only to 44 of 68, which is why Full
    // has to follow before Finish.
    for (std::size_t i = 2; i < 38; ++i)
        EXPECT_EQ(steps[i], QStringLiteral("Next  "));
    EXPECT_EQ(steps[38], QStringLiteral("Full  "));
    EXPECT_EQ(steps[39], QStringLiteral("Finish  "));
    EXPECT_EQ(qnMainCanvas::CurrentProgressWindow(), nullptr);
}

TEST(qnMainCanvasDocument, ProgressWindowFollowsItsCommands) {
    DocumentCanvas d;
    // A step without a Start before it has no window to move and must not open one.
    d.canvas->DoProgress(QStringLiteral("Next"));
    EXPECT_EQ(qnMainCanvas::CurrentProgressWindow(), nullptr);
    d.canvas->DoProgress(QStringLiteral("Start"), QStringLiteral("working"), 170);
    // The pointer is good only until Finish, which takes the window away; the last check therefore
    // asks for the current window anew.
    HwProgressDialog* window = qnMainCanvas::CurrentProgressWindow();
    ASSERT_NE(window, nullptr);
    d.canvas->DoProgress(QStringLiteral("GoTo"), 21.9);
    d.canvas->DoProgress(QStringLiteral("Next"));
    // The fraction is cut off and not rounded: 21.9 becomes 21 and the step makes it 22. Rounding
    // first would give 23.
    EXPECT_EQ(window->Bar()->Value(), 22);
    EXPECT_EQ(window->Bar()->Maximum(), 170);
    d.canvas->DoProgress(QStringLiteral("Full"));
    // Full goes to the maximum from wherever the bar stands, here from 22 to 170.
    EXPECT_EQ(window->Bar()->Value(), 170);
    d.canvas->DoProgress(QStringLiteral("Finish"));
    EXPECT_EQ(qnMainCanvas::CurrentProgressWindow(), nullptr);
}

TEST(qnMainCanvasDocument, EachCanvasKeepsItsOwnProgressWindow) {
    // Two documents at work at once: neither moves nor closes the other's window, and once
    // both have finished no window is left.
    DocumentCanvas first;
    DocumentCanvas second;
    first.canvas->DoProgress(QStringLiteral("Start"), QStringLiteral("first"), 10);
    // The current window is the one started last among those still open, so each pointer has to be
    // taken right after its own Start.
    HwProgressDialog* firstWindow = qnMainCanvas::CurrentProgressWindow();
    second.canvas->DoProgress(QStringLiteral("Start"), QStringLiteral("second"), 10);
    HwProgressDialog* secondWindow = qnMainCanvas::CurrentProgressWindow();
    ASSERT_TRUE(firstWindow && secondWindow);
    ASSERT_NE(firstWindow, secondWindow);
    second.canvas->DoProgress(QStringLiteral("Next"));
    second.canvas->DoProgress(QStringLiteral("Finish"));
    // With the second window gone, the first becomes current again. A single shared pointer that
    // is merely cleared would give null here.
    EXPECT_EQ(qnMainCanvas::CurrentProgressWindow(), firstWindow);
    first.canvas->DoProgress(QStringLiteral("Next"));
    // The second canvas has stepped too, so a value of 2 would mean that its step had reached the
    // first window.
    EXPECT_EQ(firstWindow->Bar()->Value(), 1);
    first.canvas->DoProgress(QStringLiteral("Finish"));
    EXPECT_EQ(qnMainCanvas::CurrentProgressWindow(), nullptr);

    // A canvas that goes while at work takes its window with it.
    {
        // No Finish is sent. Only the destructor of the canvas can take the window away, so the
        // check has to stand after the block.
        DocumentCanvas going;
        going.canvas->DoProgress(QStringLiteral("Start"), QStringLiteral("at work"), 10);
    }
    EXPECT_EQ(qnMainCanvas::CurrentProgressWindow(), nullptr);
}

TEST(qnMainCanvasDocument, ANewDocumentHasTheDefaultStageAndTarget) {
    DocumentCanvas d;
    d.canvas->FileNew();
    EXPECT_EQ(d.canvas->StageArea()->width(), 900);
    EXPECT_EQ(d.canvas->StageArea()->height(), 600);
    EXPECT_EQ(d.canvas->StageImg(), QStringLiteral("Resources/StageThemes/Grid.pat.png"));
    EXPECT_EQ(d.canvas->StageMode(), 1);
    EXPECT_TRUE(d.canvas->RootNode()->Children().empty());
    EXPECT_FALSE(d.canvas->FileItem());
    ASSERT_TRUE(d.canvas->ControlBox());
    EXPECT_TRUE(d.canvas->ControlBox()->isShowRootControl);
    // The target is the point in the middle of the 900 by 600 stage, one unit wide and high. A
    // different default stage would move it.
    EXPECT_EQ(d.canvas->ControlBox()->boxRect->ToString(), QStringLiteral("[450, 300, 451, 301] (1, 1)"));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // The window is 16 larger than the stage on each side but never larger than the screen has
    // room for; the height also leaves 21 for the title bar. On a low screen of 600 free pixels it
    // is 579 high.
    EXPECT_EQ(d.window.width(), std::min(916, available.width()));
    EXPECT_EQ(d.window.height(), std::min(616, available.height() - 21));
    // The stage size has to reach the picture that is drawn as well as the rectangle in the
    // canvas.
    const HwSpritePtr stage = d.canvas->root->Sprite(QStringLiteral("Stage"));
    ASSERT_TRUE(stage && stage->image());
    EXPECT_EQ(stage->image()->Width(), 900);
    EXPECT_EQ(stage->image()->Height(), 600);
}

// One side is far too large and the other negative, so both bounds are tried in a single file,
// each on its own side.
TEST(qnMainCanvasDocument, StageSizesFromAFileStayWithinWhatAStageCanBe) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("huge.quor"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            "<opml version=\"1.0\"><head version=\"0.568\" canvas_stageImg=\"\" canvas_stageMode=\"1\" "
            "canvas_stageWd=\"100000000\" canvas_stageHt=\"-5\"/><body/></opml>");
    }
    DocumentCanvas d;
    ASSERT_TRUE(d.canvas->FileOpen(framework::FolderItem::FromNativePath(path), false));
    EXPECT_EQ(d.canvas->StageArea()->width(), qnMainCanvas::kStageSideMax);
    EXPECT_EQ(d.canvas->StageArea()->height(), qnMainCanvas::kStageSideMin);
    // Without window attributes the window keeps the size it was made with, within the screen.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(d.window.width(), std::min(916, available.width()));
    EXPECT_EQ(d.window.height(), std::min(616, available.height() - 21));
}

TEST(qnMainCanvasDocument, AHeadWithoutStageValuesGivesTheStageOfANewDocument) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("no stage.quor"));
    // What a head leaves out is filled in attribute by attribute: in the second case the width
    // comes from the file and the height from the defaults. An attribute that is present but empty
    // is not a missing one, so the third case ends without a picture.
    const struct {
        const char* stage; // the head's stage attributes
        const char* image;
        std::int32_t mode, width, height;
    } cases[] = {
        {"", "Resources/StageThemes/Grid.pat.png", 1, 900, 600},
        {"canvas_stageWd=\"1200\"", "Resources/StageThemes/Grid.pat.png", 1, 1200, 600},
        // A stage without picture is kept as it is.
        {"canvas_stageImg=\"\" canvas_stageMode=\"0\" canvas_stageWd=\"800\" canvas_stageHt=\"700\"", "", 0,
         800, 700},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray("<opml version=\"1.0\"><head version=\"0.568\" ") + c.stage +
                       "/><body><outline text=\"x\"/></body></opml>");
        }
        DocumentCanvas d;
        ASSERT_TRUE(d.canvas->FileOpen(framework::FolderItem::FromNativePath(path), false));
        EXPECT_EQ(d.canvas->StageImg(), QString::fromLatin1(c.image));
        EXPECT_EQ(d.canvas->StageMode(), c.mode);
        // Compared as text so that a failure prints both rectangles. The stage starts at the
        // origin in every case.
        EXPECT_EQ(d.canvas->StageArea()->ToString(), HwRect(0, 0, c.width, c.height).ToString());
    }
}

TEST(qnMainCanvasDocument, TheFileNameDecidesWhetherAFileIsOfTheOwnFormat) {
    // The same outline with a stage in its head: only a file read as the own format takes it.
    const QByteArray content =
        "<opml version=\"1.0\"><head version=\"0.568\" canvas_stageWd=\"1234\" "
        "canvas_stageHt=\"567\" canvas_stageMode=\"1\"/><body><outline text=\"x\"/></body></opml>";
    // The pairs tell which names count as the own format: no extension at all, quor in any case,
    // and the short qu. Content does not matter, since all six files hold the same bytes.
    const std::vector<std::pair<QString, bool>> cases = {
        {QStringLiteral("plain"), true},     {QStringLiteral("map.quor"), true},
        {QStringLiteral("MAP.QUOR"), true},  {QStringLiteral("map.qu"), true},
        {QStringLiteral("map.opml"), false}, {QStringLiteral("map.xml"), false},
    };
    QTemporaryDir folder;
    for (const auto& [name, own] : cases) {
        SCOPED_TRACE(name.toStdString());
        const QString path = folder.filePath(name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closed by hand because the file is still in scope when the canvas opens it; bytes
        // waiting in the buffer would be missing from what the canvas reads.
        file.close();
        DocumentCanvas d;
        ASSERT_TRUE(d.canvas->FileOpen(framework::FolderItem::FromNativePath(path), false));
        // 1234 is unlike any default, so this width can come only from the head. For a foreign
        // file the stage stays as the canvas was made.
        EXPECT_EQ(d.canvas->StageArea()->width() == 1234, own);
    }
}

TEST(qnMainCanvasDocument, AWindowSavedWhereItsTitleBarIsOffTheScreensOpensOnTheMainScreen) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The place given to a window that cannot be reached: 16 in from the left, and 16 below a
    // title bar of 21. On a screen with its free area at the origin this is (16, 37).
    const QPoint back(available.left() + 16, available.top() + 21 + 16);
    struct Case {
        const char* name;
        QString place;                 // the head's window attributes
        std::optional<QPoint> opensAt; // none: the window manager places the window
    };
    // Expected places are worked out from the screen of the running machine, so the test holds for
    // any size. Past the bottom edge only the height is replaced and the left side is kept; past
    // the right edge too little of the title bar is left and both are replaced.
    const std::vector<Case> cases = {
        {"far beyond", QStringLiteral("window_left=\"50000\" window_top=\"40000\""), back},
        {"past the right edge",
         QStringLiteral("window_left=\"%1\" window_top=\"100\"").arg(screen.right() - 10), back},
        {"past the bottom edge",
         QStringLiteral("window_left=\"100\" window_top=\"%1\"").arg(screen.bottom() + 5),
         QPoint(std::max(100, available.left()), back.y())},
        {"on the screen", QStringLiteral("window_left=\"100\" window_top=\"80\""),
         QPoint(std::max(100, available.left()), std::max(80, available.top() + 21))},
        {"no place", QString(), std::nullopt},
    };
    QTemporaryDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QStringLiteral("placed.quor"));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(("<opml version=\"1.0\"><head version=\"0.568\" " + c.place +
                        " window_width=\"300\" window_height=\"200\" canvas_stageWd=\"900\" "
                        "canvas_stageHt=\"600\" canvas_stageMode=\"1\"/><body/></opml>")
                           .toUtf8());
        }
        DocumentCanvas d;
        ASSERT_TRUE(d.canvas->FileOpen(framework::FolderItem::FromNativePath(path), false));
        // The size is that of the file in every case, so moving a window into view does not resize
        // it.
        EXPECT_EQ(d.window.size(), QSize(300, 200));
        // A place asked for is that of the content area, below the title bar the window manager adds.
        EXPECT_EQ(d.window.testAttribute(Qt::WA_Moved), c.opensAt.has_value());
        if (c.opensAt) {
            EXPECT_EQ(d.window.pos(), *c.opensAt);
        }
    }
}

TEST(qnMainCanvasDocument, HeadValuesAtTheIntegersEdgeOpenWithinBounds) {
    // Every place and size of the head at once: a value past either edge is bounded on both
    // sides before any arithmetic on it, so the sanitizer build reports nothing here.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint back(available.left() + 16, available.top() + 21 + 16);
    // Values far below zero are brought to the first place where the title bar is still visible,
    // which differs from the place for windows that lie beyond the screen.
    const QPoint corner(available.left(), available.top() + 21);
    struct Case {
        const char* value;
        QPoint opensAt;
        std::int32_t stageSide;
    };
    // The first two lie on either side of the largest 32-bit integer and the fifth and sixth on
    // either side of the smallest. The values with 309 overflow a double. Not a number counts as
    // 0: as a place it is 0 unless the free area starts further in, and as a stage side it is
    // raised to the least.
    const std::vector<Case> cases = {
        {"2147483647", back, qnMainCanvas::kStageSideMax},
        {"2147483648", back, qnMainCanvas::kStageSideMax},
        {"2147482733", back, qnMainCanvas::kStageSideMax}, // INT_MAX - 914
        {"1e309", back, qnMainCanvas::kStageSideMax},
        {"-2147483648", corner, qnMainCanvas::kStageSideMin},
        {"-2147483649", corner, qnMainCanvas::kStageSideMin},
        {"-1e309", corner, qnMainCanvas::kStageSideMin},
        {"nan", QPoint(std::max(0, corner.x()), std::max(0, corner.y())), qnMainCanvas::kStageSideMin},
    };
    QTemporaryDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const QString path = folder.filePath(QStringLiteral("edge.quor"));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QStringLiteral("<opml version=\"1.0\"><head version=\"0.568\" window_left=\"%1\" "
                                      "window_top=\"%1\" window_width=\"%1\" window_height=\"%1\" "
                                      "canvas_stageWd=\"%1\" canvas_stageHt=\"%1\" "
                                      "canvas_stageMode=\"1\"/><body><outline text=\"x\"/></body></opml>")
                           .arg(QLatin1String(c.value))
                           .toUtf8());
        }
        DocumentCanvas d;
        ASSERT_TRUE(d.canvas->FileOpen(framework::FolderItem::FromNativePath(path), false));
        EXPECT_EQ(d.window.pos(), c.opensAt);
        // A size of zero or less would give a window nobody can see, so the lower bound is checked
        // along with the upper one.
        EXPECT_GT(d.window.width(), 0);
        EXPECT_LE(d.window.width(), available.width());
        EXPECT_GT(d.window.height(), 0);
        EXPECT_LE(d.window.height(), available.height());
        EXPECT_EQ(d.canvas->StageArea()->ToString(), HwRect(0, 0, c.stageSide, c.stageSide).ToString());
    }
}

TEST(qnMainCanvasDocument, TheOpenFuzzTargetPassesRefusalsOfAFileAndStopsOnFaultsOfTheProgram) {
    // A file the open refuses, as the target meets it.
    QTemporaryDir folder;
    // The file is created and left with no bytes, which gives the shortest input an open can meet.
    const QString emptyPath = folder.filePath(QStringLiteral("empty.quor"));
    {
        QFile file(emptyPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The real open runs first, to show that an unreadable file ends as false here, whatever way
    // FileOpen itself refuses it.
    DocumentCanvas d;
    EXPECT_FALSE(fuzzsupport::OpenRefusingUnreadableFiles(
        [&] { return d.canvas->FileOpen(framework::FolderItem::FromNativePath(emptyPath), false); }));

    // Each error the open may raise: the refusals answer false, every fault leaves the handling.
    using framework::RuntimeException;
    struct Case {
        const char* name;
        std::function<void()> raise;
        bool refusal;
    };
    // The flag decides what is expected: errors that say something about the file count as an
    // answer, while those that point to a mistake in the program have to get out. An error type
    // added to the open needs a row here on the side it belongs to.
    const std::vector<Case> cases = {
        {"unreadable", [] { throw framework::IOException(QStringLiteral("x")); }, true},
        {"not well-formed", [] { throw framework::XmlException(QStringLiteral("x")); }, true},
        {"too large", [] { throw qnDocumentMemory::TooLargeException(QStringLiteral("x")); }, true},
        {"nil object", [] { throw framework::NilObjectException(QStringLiteral("x")); }, false},
        {"out of bounds", [] { throw framework::OutOfBoundsException(QStringLiteral("x")); }, false},
        {"type mismatch", [] { throw framework::TypeMismatchException(QStringLiteral("x")); }, false},
        {"invalid argument", [] { throw framework::InvalidArgumentException(QStringLiteral("x")); }, false},
        {"plain runtime error", [] { throw RuntimeException(QStringLiteral("x")); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The return is never reached, as each raise throws; it gives the lambda the bool result
        // the helper works with. A false can therefore come only from the handling of the
        // exception.
        const auto open = [&] {
            c.raise();
            return true;
        };
        if (c.refusal) {
            EXPECT_FALSE(fuzzsupport::OpenRefusingUnreadableFiles(open));
        } else {
            // EXPECT_THROW accepts types derived from the one it names, so the base type covers
            // all the faults, and the plain runtime error shows that the base itself is not
            // swallowed either.
            EXPECT_THROW(fuzzsupport::OpenRefusingUnreadableFiles(open), RuntimeException);
        }
    }
}

TEST(qnMainCanvasDocument, ATitleBarMustLieOnOneOfTheScreensToBeTakenHoldOf) {
    // A wide screen and a lower one to its right: their union has a corner that no screen shows.
    const std::vector<QRect> screens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 800)};
    // The rectangle around both screens. It includes the area right of 1920 and below 800, which
    // no screen shows, so a test against this rectangle alone would leave windows there.
    const HwRect all(0, 0, 3200, 1080);
    const QRect available(0, 0, 1920, 1050);
    struct Case {
        QRect stored;
        QPoint opensAt;
    };
    // The stored place is that of the content, with the title bar in the 21 pixels above it. At
    // top 810 the bar covers rows 789 to 809, of which 11 lie on the second screen, and the window
    // stays; at 815 only 6 do, and it moves. Beyond the joint rectangle just the one coordinate is
    // replaced, which is why (100, 1090) keeps its left side and (5000, 100) its top.
    const std::vector<Case> cases = {
        {QRect(100, 100, 600, 400), QPoint(100, 100)},   {QRect(2000, 500, 600, 400), QPoint(2000, 500)},
        {QRect(1870, 900, 600, 400), QPoint(1870, 900)}, // 50 pixels of its title bar on the first screen
        {QRect(1900, 900, 600, 400), QPoint(16, 37)},    // 20 pixels only
        {QRect(2000, 950, 600, 400), QPoint(16, 37)},    // in the corner below the second screen
        {QRect(3190, 100, 600, 400), QPoint(16, 37)},    // 10 pixels on the second screen
        {QRect(2000, 810, 600, 400), QPoint(2000, 810)}, // half its height on the second screen
        {QRect(2000, 815, 600, 400), QPoint(16, 37)},    // less than half
        {QRect(100, 1090, 600, 400), QPoint(100, 37)},   // below all screens
        {QRect(5000, 100, 600, 400), QPoint(16, 100)},   // beyond all screens to the right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.x());
        SCOPED_TRACE(c.stored.y());
        // Screens are passed in rather than asked for, so the layout with two screens can be tried
        // on a machine with one.
        const QRect opened = qnWindowPlace::BroughtIntoView(c.stored, available, all, screens);
        EXPECT_EQ(opened, QRect(c.opensAt, c.stored.size()));
    }
}

TEST(qnMainCanvasDocument, ADocumentTooLargeForTheMemoryIsRefusedBeforeItIsBuilt) {
    constexpr std::int64_t kTessel = qnDocumentMemory::kBytesPerTessel;
    struct Case {
        const char* file;
        std::optional<std::int64_t> available;
        bool opens;
    };
    // one-line.opml holds 4 tessels, complete.quor 4 with settings and a stage of its own.
    const std::vector<Case> cases = {{"one-line.opml", 4 * kTessel - 1, false},
                                     {"one-line.opml", 4 * kTessel, true},
                                     {"complete.quor", 0, false},
                                     {"complete.quor", std::nullopt, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.available ? " " + std::to_string(*c.available) : " unknown"));
        DocumentCanvas d;
        // Replaces the question to the system, which would make the result depend on the machine.
        // The lambda refers to the current case, which outlives the canvas.
        d.canvas->SetAvailableMemory([&c] { return c.available; });
        const QString stageBefore = d.canvas->StageArea()->ToString();
        const auto file = Fixture(QString::fromLatin1(c.file));
        if (c.opens) {
            EXPECT_TRUE(d.canvas->FileOpen(file, false));
            EXPECT_EQ(AllTessels(*d.canvas).size(), 4u);
            continue;
        }
        try {
            d.canvas->FileOpen(file, false);
            ADD_FAILURE() << "opened";
        } catch (const qnDocumentMemory::TooLargeException& e) {
            // The count in the message is the number of tessels in the file although none has been
            // built, so the counting must happen on the parsed document.
            EXPECT_TRUE(e.Message().contains(QStringLiteral("\"%1\" のテッセル 4 個").arg(file->Name())))
                << qPrintable(e.Message());
        }
        EXPECT_TRUE(d.canvas->RootNode()->Children().empty());
        EXPECT_FALSE(d.canvas->FileItem());
        // The head is covered as well: complete.quor has a stage and a title of its own, and
        // neither may have been applied when the refusal comes.
        EXPECT_EQ(d.canvas->StageArea()->ToString(), stageBefore);
        EXPECT_EQ(d.canvas->Props()->Value(QStringLiteral("title")).StringValue(), QString());
    }
}

TEST(qnMainCanvasDocument, TheRefusalTellsTheFileTheTesselsAndTheMemory) {
    // Only the name of the item appears in the message. The file is not created here, so the check
    // has to work without touching the disk.
    const auto file = framework::FolderItem::FromNativePath(QStringLiteral("/tmp/big list.opml"));
    EXPECT_NO_THROW(qnDocumentMemory::CheckFits(file, 1000000, std::nullopt));
    // Nothing needed and nothing available still fits, in line with the inclusive limit of the
    // test above.
    EXPECT_NO_THROW(qnDocumentMemory::CheckFits(file, 0, 0));
    try {
        qnDocumentMemory::CheckFits(file, 1000000, 1536LL * 1024 * 1024);
        ADD_FAILURE() << "fits";
    } catch (const qnDocumentMemory::TooLargeException& e) {
        // Worked out from the constant, so a new estimate for a tessel does not break the expected
        // text. The available 1536 MB are shown as 1.5 GB, with one decimal in both places.
        const QString needed =
            QString::number(1000000.0 * qnDocumentMemory::kBytesPerTessel / (1 << 30), 'f', 1);
        EXPECT_EQ(e.Message(),
                  QStringLiteral("ファイルを開けません。¥r¥r\"big list.opml\" のテッセル 1,000,000 個を開くに"
                                 "は約 %1 GB のメモリが必要ですが、使えるメモリは約 1.5 GB です。")
                      .arg(needed));
    }
    try {
        // Small amounts are told in whole megabytes instead of gigabytes. The refusal needs 1000
        // tessels to take more than 3 MB, so kBytesPerTessel has to stay above 3145 for this case
        // to raise at all.
        qnDocumentMemory::CheckFits(file, 1000, 3LL * 1024 * 1024);
        ADD_FAILURE() << "fits";
    } catch (const qnDocumentMemory::TooLargeException& e) {
        // Rounded to the nearest megabyte, so the message has to round in the same way and not cut
        // off.
        const long megabytes = std::lround(1000.0 * qnDocumentMemory::kBytesPerTessel / (1 << 20));
        EXPECT_TRUE(e.Message().endsWith(
            QStringLiteral("約 %1 MB のメモリが必要ですが、使えるメモリは約 3 MB です。").arg(megabytes)))
            << qPrintable(e.Message());
    }
}
