// The link element: its icon and layout, its references in documents, its outline lines, its
// menu section and commands, and the click on its icon.
#include "elements/qnElemLink.h"
#include "app/App.h"
#include "canvas/qnMainCanvas.h"
#include "edit/qnMainCanvasOperator.h"
#include "elements/qnElementGroup.h"
#include "framework/FileChooser.h"
#include "framework/FolderItem.h"
#include "framework/MenuItem.h"
#include "framework/XmlDocument.h"
#include "model/ModelTestSupport.h"
#include "resources/qnResManager.h"
#include "services/alerts/HwSystem.h"
#include "sprites/HwPictureFiles.h"
#include "sprites/HwSprite.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Stands in for the desktop: records what would have been opened.
class OpenedLinks : public QObject {
    Q_OBJECT
public:
    // Filled in the order of opening, as text, so a test can compare the whole list in one step
    // and thereby also catch a link opened twice.
    QStringList urls;
    OpenedLinks() {
        // QDesktopServices keeps its handlers per scheme for the whole process. A scheme left out
        // of the list would go past this object to the real desktop.
        for (const QString& scheme : Schemes())
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~OpenedLinks() override {
        // The registrations would otherwise last beyond the test, so the same list is walked again
        // to take back exactly what the constructor set.
        for (const QString& scheme : Schemes())
            QDesktopServices::unsetUrlHandler(scheme);
    }
    // Lower case is enough: QUrl turns the scheme of a link such as "DATA:text/html" into lower
    // case before a handler is looked up.
    static QStringList Schemes() {
        return {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file"),
                QStringLiteral("javascript"), QStringLiteral("data")};
    }
public slots:
    // setUrlHandler finds this method by its name at run time, so it has to stay a slot called
    // open that takes one QUrl.
    void open(const QUrl& url) { urls << url.toString(); }
};

namespace {

// One recorded Operate call, with its three variants unpacked. A null target means that the call
// named no tessel of its own.
struct Sent {
    QString path;
    QString value;
    qnNodePtr target;
};

// Takes the place of the canvas's operator. Commands end here and change no tessel, so a link
// keeps its value after a command that would set it.
class RecordingOperator : public qnMainCanvasOperator {
public:
    void Operate(const QString&, const framework::Variant& first, const framework::Variant& second,
                 const framework::Variant& third) override {
        sent.push_back({first.StringValue(), second.StringValue(), third.ObjectAs<qnNode>()});
    }
    std::vector<Sent> sent;
};

// Expected values come from URLPath and not from glued strings, so the tests need not know how a
// path with a blank, such as "my report.txt", is written as a URL.
QString UrlOf(const QString& path) {
    return framework::FolderItem::FromNativePath(path)->URLPath();
}

// Asking the group for an element makes it when the tessel has none yet, so a tessel without a
// link gives an element with an empty value here, and callers use the result unchecked.
std::shared_ptr<qnElemLink> LinkOf(const qnNodePtr& t) {
    return std::dynamic_pointer_cast<qnElemLink>(t->Elements->Element(QStringLiteral("link")));
}

// While one of these lives, tessels are written and read as parts of the document at the given
// path. Without it they are handled as loose copies, which carry no file references.
class DocumentScope {
public:
    explicit DocumentScope(const QString& documentPath) {
        App::Instance().saveInfoBase = framework::FolderItem::FromNativePath(documentPath);
    }
    // Clears the base and does not put back an earlier one, so two scopes must not be nested: the
    // end of the inner one would end the outer one as well.
    ~DocumentScope() { App::Instance().saveInfoBase.reset(); }
};

// Gives each test a map with a recording operator and a small tree of real files in a temporary
// folder. Files have to exist because icon, menu and opening all depend on what the path really
// names.
class Links : public modeltest::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        canvas->SetOperator(recorder);
        ASSERT_TRUE(folder.isValid());
        // mkpath also makes the folders on the way, so "A/Maps/docs" yields A and A/Maps too. This
        // has to come before the files, since Touch makes no folders.
        for (const char* path : {"A/Maps/docs", "A/Other", "A/Maps/v1.2"})
            QDir(folder.path()).mkpath(QLatin1String(path));
        // Three files share the name report.pdf in different folders. A link that was found again
        // by its file name alone could thus end at the wrong one, and the comparison of URLs would
        // show it.
        for (const char* path : {"A/Maps/report.pdf", "A/Maps/docs/report.pdf", "A/Other/report.pdf",
                                 "A/Maps/v1.2/notes.txt", "A/Maps/my report.txt"})
            Touch(Path(path));
    }
    void TearDown() override {
        // Both functions return a reference to a process-wide handler. Tests put lambdas there
        // that refer to their own local variables, so leaving one in place would give the next
        // test a dangling handler.
        HwSystem::HwConfirmRunningCode() = confirm;
        qnElemLink::PopUpMenu() = popUp;
        MapTest::TearDown();
    }
    QString Path(const char* relative) const { return QDir(folder.path()).filePath(QLatin1String(relative)); }
    // The folder must exist already. A failing ASSERT_TRUE leaves only this function, so the
    // calling test is marked as failed but goes on.
    static void Touch(const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }

    // Adds a tessel below those already there: with two children on the root, the next stands at y
    // = 100 + 40 * 2 = 180. Empty arguments leave the property unset, which is not the same as
    // setting it to an empty text.
    qnNodePtr Tessel(const QString& link, const QString& check = {}) {
        auto t = modeltest::AddAt(root, 100, 100 + 40 * int(root->Children().size()));
        t->text = QStringLiteral("tessel");
        if (!check.isEmpty())
            t->Elements->SetaProp(QStringLiteral("check"), check);
        if (!link.isEmpty())
            t->Elements->SetaProp(QStringLiteral("link"), link);
        // The properties alone are not enough: the tests read sprites, layout widths and screen
        // positions, so first the tessel and then the whole map are brought up to date.
        t->Update(0);
        canvas->root->Update(0);
        return t;
    }
    // The result depends on the moment of the call: file references are added only while a
    // DocumentScope is alive.
    framework::XmlNodePtr Written(const qnNodePtr& t) { return t->XmlGet(nullptr); }
    // Adds a further tessel to the same root, so the one that was written stays beside it and is
    // not changed by the reading.
    qnNodePtr ReadBack(const framework::XmlNodePtr& el) {
        auto t = root->XmlAdd(el, 0);
        t->Update(0);
        return t;
    }
    // Filters by the prefix, so "link.saveInfo" and "link.saveInfo2" are caught along with "link".
    // The order of writing is kept and is part of what the tests compare.
    static QStringList LinkAttributes(const framework::XmlNode& el) {
        QStringList names;
        for (int i = 0; i < el.AttributeCount(); ++i) {
            if (el.AttributeAt(i).Name.startsWith(QLatin1String("link")))
                names << el.AttributeAt(i).Name;
        }
        return names;
    }
    // The link section of the settings menu of the selection.
    std::shared_ptr<framework::MenuItem> Section(const qnNodeList& tessels) {
        // The first tessel's element builds the section for the whole list, so the list must not
        // be empty.
        auto menu = std::make_shared<framework::MenuItem>();
        LinkOf(tessels.front())->AddMenuItems(*menu, tessels);
        return menu;
    }
    // Goes one level deep only; the rows of a submenu need a call of their own.
    static QStringList Captions(const framework::MenuItem& menu) {
        QStringList captions;
        for (int i = 0; i < menu.Count(); ++i)
            captions << menu.Item(i)->Text();
        return captions;
    }
    // Compares the whole text, including the three leading blanks of the indented rows. The result
    // is null when no row fits.
    static std::shared_ptr<framework::MenuItem> Row(const framework::MenuItem& menu, const QString& text) {
        for (int i = 0; i < menu.Count(); ++i) {
            if (menu.Item(i)->Text() == text)
                return menu.Item(i);
        }
        return nullptr;
    }
    // The sprite's bounds count from the map's origin and mouse events from the widget's corner,
    // so the scrolled offset is taken off: a centre at x = 130 with the draw area starting at 20
    // is clicked at 110. The tessel must have a link, or there is no sprite to ask.
    QPoint OnIcon(const qnNodePtr& t) const {
        const auto bounds = LinkOf(t)->_sp->GetBounds(true);
        return QPoint(bounds->xCenter() - canvas->drawArea->left, bounds->yCenter() - canvas->drawArea->top);
    }

    // QTemporaryDir deletes the folder with all its contents when the fixture goes, so tests may
    // add files without clearing them up.
    QTemporaryDir folder;
    // Member initialisers run before SetUp and before the test body, so these two hold the
    // handlers as they were before any test code replaced them.
    const std::function<bool(const QString&)> confirm = HwSystem::HwConfirmRunningCode();
    const std::function<framework::MenuItemPtr(const framework::MenuItemPtr&)> popUp =
        qnElemLink::PopUpMenu();
    std::shared_ptr<RecordingOperator> recorder = std::make_shared<RecordingOperator>();
};

} // namespace

TEST_F(Links, ALinkAddsItsIconRightOfTheCheckBoxAndClearingItTakesItAway) {
    // Has the same check box as the tessel with the link, so the difference of 18 in the width is
    // due to the link alone.
    const auto plain = Tessel(QString(), QStringLiteral("1"));
    const auto t = Tessel(QStringLiteral("https://example.org/"), QStringLiteral("1"));
    const auto link = LinkOf(t);
    ASSERT_TRUE(link->_sp);
    EXPECT_EQ(link->_sp->name, QStringLiteral("LinkIcon"));
    EXPECT_EQ(t->LayoutWidths()[2], plain->LayoutWidths()[2] + 18);
    const auto check =
        std::dynamic_pointer_cast<qnIconElement>(t->Elements->Element(QStringLiteral("check")));
    EXPECT_GT(link->_sp->x, check->_sp->x) << "the link icon stands right of the check box";

    // No Update follows on purpose: setting the property has to remove the icon and narrow the
    // layout by itself.
    t->Elements->SetaProp(QStringLiteral("link"), QString());
    EXPECT_FALSE(link->_sp) << "cleared at once";
    EXPECT_EQ(t->LayoutWidths()[2], plain->LayoutWidths()[2]);

    // "FILE://" in capitals is a file link too; a missing file shows the generic file icon.
    const auto file = Tessel(QStringLiteral("FILE:///nowhere/x.txt"));
    EXPECT_TRUE(qnElemLink::IsFileLink(LinkOf(file)->value));
    // Compares the pictures by pointer: the sprite has to show the very picture held in _imgs, not
    // an equal copy.
    EXPECT_EQ(LinkOf(file)->_sp->image(), LinkOf(file)->_imgs->at(1));
    EXPECT_EQ(LinkOf(t)->_imgs->at(0)->Width(), 16) << "the screen shows the quarter-size icon";
    EXPECT_EQ(LinkOf(t)->_imgs->at(2)->Width(), 64);
}

TEST_F(Links, DocumentsStoreFileLinksRelativeToTheirFolder) {
    struct Case {
        const char* file;
        const char* relative;
    };
    // The cases are a file beside the document, one below it, one in a neighbouring folder and one
    // in a folder with a dot in its name. Relative paths start at the folder that holds plan.quor,
    // so A/Other is reached from A/Maps by "../Other".
    for (const Case& c :
         {Case{"A/Maps/report.pdf", "report.pdf"}, Case{"A/Maps/docs/report.pdf", "docs/report.pdf"},
          Case{"A/Other/report.pdf", "../Other/report.pdf"},
          Case{"A/Maps/v1.2/notes.txt", "v1.2/notes.txt"}}) {
        const QString url = UrlOf(Path(c.file));
        const auto t = Tessel(url);
        EXPECT_EQ(LinkAttributes(*Written(t)), QStringList{"link"}) << "a copy carries the link alone";
        // Nobody creates plan.quor; its path is all that counts. The scope starts after the check
        // above, which needs the tessel written outside a document, and ends with each round of
        // the loop.
        DocumentScope document(Path("A/Maps/plan.quor"));
        const auto el = Written(t);
        EXPECT_EQ(LinkAttributes(*el), (QStringList{"link", "link.saveInfo", "link.saveInfo2"}));
        EXPECT_EQ(el->GetAttribute(QStringLiteral("link.saveInfo2")), QLatin1String(c.relative));
        EXPECT_EQ(LinkOf(ReadBack(el))->value, url);
    }
    DocumentScope document(Path("A/Maps/plan.quor"));
    // Being in a document is not enough for the extra references: a web link gets none. An empty
    // link gets none either, yet its own attribute is still written, with an empty value.
    EXPECT_EQ(LinkAttributes(*Written(Tessel(QStringLiteral("https://example.org/")))), QStringList{"link"});
    const auto none = Written(Tessel(QString()));
    EXPECT_EQ(LinkAttributes(*none), QStringList{"link"});
    EXPECT_EQ(none->GetAttribute(QStringLiteral("link")), QString());
}

TEST_F(Links, AMovedDocumentFindsItsLinkedFilesAgain) {
    framework::XmlNodePtr el;
    {
        DocumentScope document(Path("A/Maps/plan.quor"));
        el = Written(Tessel(UrlOf(Path("A/Other/report.pdf"))));
    }
    // Moves the document and the linked file together. Their position relative to each other stays
    // the same while the stored absolute link now points to nothing.
    ASSERT_TRUE(QDir(folder.path()).rename(QStringLiteral("A"), QStringLiteral("B")));
    for (const bool withPlatformReference : {true, false}) {
        // The attribute is blanked for good, so the round with both references has to come first.
        // In the second round only "../Other/report.pdf" is left, which from B/Maps leads to
        // B/Other/report.pdf.
        if (!withPlatformReference)
            el->SetAttribute(QStringLiteral("link.saveInfo"), QString());
        DocumentScope document(Path("B/Maps/plan.quor"));
        EXPECT_EQ(LinkOf(ReadBack(el))->value, UrlOf(Path("B/Other/report.pdf"))) << withPlatformReference;
    }
    // Outside a document (a paste, an undo record) the stored link stays as it was.
    EXPECT_EQ(LinkOf(ReadBack(el))->value, el->GetAttribute(QStringLiteral("link")));
}

TEST_F(Links, TheOutlineListsEachLinkAsANoteLine) {
    struct Case {
        QString note;
        QString link;
        QString expected;
    };
    const QString report = UrlOf(Path("A/Maps/report.pdf"));
    const QString blank = UrlOf(Path("A/Maps/my report.txt"));
    // Lines are joined by a carriage return, but an empty note gets none in front. A tab splits
    // the value into two links, each with its own line. A file shows only its plain name, a web
    // link its full address.
    for (const Case& c : {Case{QStringLiteral("Plan"), report, QStringLiteral("Plan\rFile: report.pdf")},
                          Case{QString(), QStringLiteral("https://example.org/"),
                               QStringLiteral("URL: https://example.org/")},
                          Case{QString(), blank + QChar(9) + QStringLiteral("http://a.jp"),
                               QStringLiteral("File: my report.txt\rURL: http://a.jp")},
                          Case{QStringLiteral("Plan"), QString(), QStringLiteral("Plan")}}) {
        const auto link = LinkOf(Tessel(c.link));
        // The note is passed in and extended in place, which is why it starts as the tessel's own
        // note; the other three texts are not looked at here.
        QString prefix, title, suffix, note = c.note;
        link->ToString(prefix, title, suffix, note);
        EXPECT_EQ(note, c.expected);
    }
}

TEST_F(Links, TheMenuSectionFollowsTheSharedLink) {
    const auto web = Tessel(QStringLiteral("https://example.org/page"));
    // Differs from the first link in case only, and has to count as the same link when both are
    // selected.
    const auto same = Tessel(QStringLiteral("HTTPS://EXAMPLE.ORG/PAGE"));
    const auto none = Tessel(QString());

    // One tessel has a link and the other has none, so there is no shared value: the caption is
    // "--" and the row for no link stays unchecked.
    auto menu = Section({web, none});
    ASSERT_EQ(Captions(*menu), (QStringList{"リンク", "   --", "-"}));
    EXPECT_FALSE(menu->Item(0)->Enabled());
    auto sub = menu->Item(1);
    EXPECT_EQ(Captions(*sub),
              (QStringList{"なし", "-", "URLを入力...", "ファイルを選択...", "フォルダを選択..."}));
    EXPECT_FALSE(sub->Item(0)->Checked());
    // A tag is a list of fields parted by a zero character: here the method path, the command and
    // its kind.
    EXPECT_EQ(sub->Item(2)->Tag().StringValue(),
              QStringLiteral("link.DoMenu") + QChar(0) + "Append" + QChar(0) + "URL");
    // Ends in a separator with nothing behind it: the new value is the empty text, so choosing
    // this row removes the link.
    EXPECT_EQ(sub->Item(0)->Tag().StringValue(),
              QStringLiteral("ChangeElement") + QChar(0) + "link" + QChar(0));

    sub = Section({none})->Item(1);
    EXPECT_EQ(sub->Text(), QStringLiteral("   なし"));
    EXPECT_TRUE(sub->Item(0)->Checked());

    sub = Section({web, same})->Item(1);
    // The caption leaves out the scheme, while the first row inside shows the whole address. That
    // row only tells the current value, so it is checked but cannot be chosen.
    EXPECT_EQ(sub->Text(), QStringLiteral("   example.org/page"));
    EXPECT_EQ(Captions(*sub).mid(0, 4),
              (QStringList{"https://example.org/page", "   URLを開く", "   URLをコピー", "-"}));
    EXPECT_TRUE(sub->Item(0)->Checked());
    EXPECT_FALSE(sub->Item(0)->Enabled());

    // At 41 letters the name comes out as its first 40 and three dots in the caption; the row
    // inside the submenu gives it in full.
    const QString longName = QString(41, QLatin1Char('n'));
    Touch(Path("A/Maps/") + longName);
    sub = Section({Tessel(UrlOf(Path("A/Maps/") + longName))})->Item(1);
    EXPECT_EQ(sub->Text(), QStringLiteral("   ") + QString(40, QLatin1Char('n')) + QStringLiteral("..."));
    EXPECT_EQ(Captions(*sub).mid(0, 4),
              (QStringList{longName, "   ファイルを開く", "   親フォルダを開く", "   ファイルパスをコピー"}));

    // With the file gone, the row for opening gives way to a disabled one that says so.
    sub = Section({Tessel(QStringLiteral("file:///nowhere/gone.txt"))})->Item(1);
    EXPECT_EQ(Captions(*sub).mid(0, 2), (QStringList{"gone.txt", "   ファイルが見つかりません"}));
    EXPECT_FALSE(sub->Item(1)->Enabled());

    sub = Section({Tessel(UrlOf(Path("A/Maps/docs")))})->Item(1);
    EXPECT_EQ(sub->Item(1)->Text(), QStringLiteral("   フォルダを開く"));
}

TEST_F(Links, TheCommandsSetCopyAndOpenTheLink) {
    OpenedLinks desktop;
    const auto t = Tessel(QStringLiteral("https://example.org/"));
    // The selection and the menu are set up once and used by all the commands below. This works
    // because the recording operator leaves the link unchanged.
    canvas->SetSelNodes({t});
    auto sub = Section({t})->Item(1);
    const auto link = LinkOf(t);

    link->DoMenu(*Row(*sub, QStringLiteral("   URLを開く")), false);
    EXPECT_EQ(desktop.urls, QStringList{"https://example.org/"});
    link->DoMenu(*Row(*sub, QStringLiteral("   URLをコピー")), false);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("https://example.org/"));

    // A chosen file or folder becomes the link of the selection, through the undo operator.
    const QString chosen = Path("A/Maps/report.pdf");
    // Replaces the dialog, which would otherwise wait for a user. The first argument tells whether
    // a folder or a file is wanted, so one function answers both commands with different paths.
    framework::SetFileChooserStandIn(
        [&](const QString& kind, const QString&, const QString&, const QString&) {
            return framework::FolderItem::FromNativePath(kind == QLatin1String("Folder") ? Path("A/Other")
                                                                                         : chosen);
        });
    EXPECT_FALSE(link->DoMenu(*Row(*sub, QStringLiteral("ファイルを選択...")), false)) << "always False";
    link->DoMenu(*Row(*sub, QStringLiteral("フォルダを選択...")), false);
    // The function refers to local variables of this test and is kept outside it, so it is taken
    // away as soon as both commands have run.
    framework::SetFileChooserStandIn(nullptr);
    // Must be an ASSERT: the lines below index both entries.
    ASSERT_EQ(recorder->sent.size(), 2u);
    EXPECT_EQ(recorder->sent[0].path, QStringLiteral("link"));
    EXPECT_EQ(recorder->sent[0].value, UrlOf(chosen));
    EXPECT_EQ(recorder->sent[0].target, nullptr) << "every selected tessel";
    EXPECT_TRUE(recorder->sent[1].value.endsWith(QStringLiteral("/Other/")));

    // Copy on a missing file leaves the clipboard alone; on an existing one it holds the path.
    const auto missing = Tessel(QStringLiteral("file:///nowhere/gone.txt"));
    // Built by hand so that the same command can be given to two different tessels without going
    // through their menus.
    framework::MenuItem copy(QString(), QStringLiteral("link.DoMenu") + QChar(0) + QStringLiteral("Copy"));
    LinkOf(missing)->DoMenu(copy, false);
    // The address is still there from the copy command earlier in this test, and that is what
    // shows that nothing was written. The order of these checks therefore matters.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("https://example.org/"));
    LinkOf(Tessel(UrlOf(chosen)))->DoMenu(copy, false);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), chosen);
}

TEST_F(Links, LinksThatCanRunCodeOpenOnlyWhenTheUserAgrees) {
    OpenedLinks desktop;
    const QString script = Path("A/Maps/run.sh");
    Touch(script);
    // Only the execute bit makes this file one to ask about; report.pdf has the same content
    // without the bit and is opened straight away.
    QFile::setPermissions(script, QFile::permissions(script) | QFileDevice::ExeOwner);
    struct Case {
        QString link;
        bool asks;
    };
    // Covers schemes that carry code, one of them in capitals, and the script given both as a file
    // URL and as a bare path without a scheme.
    for (const Case& c : {Case{QStringLiteral("javascript:alert(1)"), true},
                          Case{QStringLiteral("DATA:text/html,<b>x</b>"), true}, Case{UrlOf(script), true},
                          Case{QStringLiteral("https://example.org/"), false}, Case{script, true},
                          Case{UrlOf(Path("A/Maps/report.pdf")), false}}) {
        for (const bool agrees : {false, true}) {
            QStringList asked;
            // Set anew in each round, since it refers to the variables of that round. TearDown
            // puts the original back.
            HwSystem::HwConfirmRunningCode() = [&](const QString& what) {
                asked << what;
                return agrees;
            };
            desktop.urls.clear();
            qnElemLink::OpenLink(c.link);
            EXPECT_EQ(asked.size(), c.asks ? 1 : 0) << c.link.toStdString();
            if (c.asks) {
                // For the script the question has to name the local path, even when the link was a
                // file URL; for the others it names the link as given.
                const QString named = c.link.contains(QStringLiteral("run.sh")) ? script : c.link;
                EXPECT_TRUE(asked.front().contains(named)) << "names what will be opened";
            }
            // The condition reads as (!asks || agrees) ? 1 : 0. A link that asks and is refused
            // gives 0; one that does not ask gives 1 in both rounds.
            EXPECT_EQ(desktop.urls.size(), !c.asks || agrees ? 1 : 0) << c.link.toStdString() << agrees;
        }
    }
}

TEST_F(Links, AClickOnTheIconOpensTheLinkAReleaseElsewhereDoesNot) {
    OpenedLinks desktop;
    const auto t = Tessel(QStringLiteral("https://example.org/"));
    const auto icon = LinkOf(t)->_sp;
    // Kept to compare by pointer later: the press must swap in another picture and the release
    // must bring back this same one.
    const auto shown = icon->image();
    QTest::mousePress(canvas.get(), Qt::LeftButton, {}, OnIcon(t));
    EXPECT_NE(icon->image(), shown) << "a press darkens the icon";
    QTest::mouseRelease(canvas.get(), Qt::LeftButton, {}, OnIcon(t));
    EXPECT_EQ(desktop.urls, QStringList{"https://example.org/"});
    EXPECT_EQ(icon->image(), shown);
    EXPECT_TRUE(canvas->SelNodes().empty() || canvas->SelNodes().front() != t) << "the icon never selects";

    // The list is not cleared after the first click, so the count of 1 below means that this
    // second press added nothing.
    QTest::mousePress(canvas.get(), Qt::LeftButton, {}, OnIcon(t));
    QTest::mouseRelease(canvas.get(), Qt::LeftButton, {}, QPoint(800, 550));
    EXPECT_EQ(desktop.urls.size(), 1) << "pressed on the icon, released away: nothing opens";
    EXPECT_EQ(icon->image(), shown);
}

TEST_F(Links, AFolderLinkPopsUpItsVisibleItems) {
    OpenedLinks desktop;
    // Must be missing from the pop-up rows, although it lies in the linked folder.
    Touch(Path("A/Other/.hidden"));
    const auto t = Tessel(UrlOf(Path("A/Other")));
    QStringList rows;
    // Stands in for the user: notes the rows and picks the one at index 2, the first after the
    // folder's own row and the separator.
    qnElemLink::PopUpMenu() = [&](const framework::MenuItemPtr& menu) {
        for (int i = 0; i < menu->Count(); ++i)
            rows << menu->Item(i)->Text();
        return menu->Item(2);
    };
    QTest::mousePress(canvas.get(), Qt::LeftButton, {}, OnIcon(t));
    QTest::mouseRelease(canvas.get(), Qt::LeftButton, {}, OnIcon(t));
    EXPECT_EQ(rows, (QStringList{"フォルダを開く", "-", "report.pdf"}));
    // Comparing the whole list also proves that the folder itself was not opened along with the
    // chosen file.
    EXPECT_EQ(desktop.urls, QStringList{UrlOf(Path("A/Other/report.pdf"))}) << "the chosen row, and no more";
}

namespace {

// Runs work on a thread of its own; False when it had not ended within two seconds. A reader
// still waiting in the FIFO is then let go by a writer that comes and goes, so that a failing
// test ends instead of hanging.
bool EndsAtOnce(const std::function<void()>& work, const QString& fifo) {
    // The async policy forces a real thread. Under the default policy the work might be deferred,
    // and wait_for would then never report it as ready.
    std::future<void> done = std::async(std::launch::async, work);
    if (done.wait_for(std::chrono::seconds(2)) == std::future_status::ready)
        return true;
    // With O_NONBLOCK, opening a FIFO for writing fails at once when nobody reads, so this cannot
    // hang itself. If a reader is waiting, the open succeeds and lets it go on, and the close
    // gives it the end of the data.
    const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0)
        ::close(writer);
    // The work refers to local variables of the caller, so this function may not return before the
    // thread has finished with them.
    done.wait();
    return false;
}

bool MakeSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Starts out all zero, so the name copied below without its terminator is still followed by a
    // zero byte.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The comparison is >= and not > to keep room for that zero byte: with the 108 bytes that
    // Linux gives sun_path, a name may have at most 107.
    if (fd < 0 || std::size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    // It is bind that creates the socket file; nobody ever listens on it.
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd); // the socket file stays
    // Without the execute bits that the umask leaves it, which alone would make it ask.
    return bound && ::chmod(name.constData(), 0600) == 0;
}

} // namespace

TEST_F(Links, LinksAndPicturesNamingSpecialFilesReturnAtOnce) {
    OpenedLinks desktop;
    const QString fifo = Path("A/Other/pipe.png");
    // Opening a FIFO for reading blocks until a writer turns up, and none does here. Code that
    // looked only at the .png in the name would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString socket = Path("A/Other/socket.png");
    ASSERT_TRUE(MakeSocket(socket));
    const QString device = Path("A/Other/zero.png");
    // A link named like a picture that leads to a device with endless data: reading it to the end
    // would never finish.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));
    const QString pdfFifo = Path("A/Other/pipe.pdf");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pdfFifo).constData(), 0600), 0);
    // Named like a picture but executable, so opening it has to ask. Its single byte of content is
    // no picture, so reading it gives null.
    const QString script = Path("A/Other/run.png");
    Touch(script);
    QFile::setPermissions(script, QFile::permissions(script) | QFileDevice::ExeOwner);
    const QString picture = Path("A/Other/picture.png");
    // The one real picture among the cases. It shows that the others give null because of what
    // they are, and not because reading always fails.
    ASSERT_TRUE(framework::NewPicture(3, 2, 32)->Image().save(picture, "PNG"));

    struct Case {
        const char* kind;
        QString path;
        bool asks;      // whether opening the link asks first: it could run a program
        bool isPicture; // whether it gives a picture
    };
    const Case cases[] = {
        {"FIFO", fifo, false, false},
        {"FIFO named .pdf", pdfFifo, false, false},
        {"socket", socket, false, false},
        {"device", device, false, false},
        {"folder", Path("A/Other"), false, false},
        {"regular file", picture, false, true},
        {"executable", script, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const QString url = UrlOf(c.path);
        // The link's icon is drawn on the main thread, as the canvas does.
        const auto t = Tessel(url);
        EXPECT_TRUE(LinkOf(t)->_sp);
        QStringList asked;
        // Always refuses, so the executable is the one case where nothing reaches the desktop.
        HwSystem::HwConfirmRunningCode() = [&](const QString& what) {
            asked << what;
            return false;
        };
        desktop.urls.clear();
        // OpenLink hands a folder to the desktop too, without the pop-up that a click on the icon
        // brings. The lists may be read after this line because EndsAtOnce returns only once the
        // thread has ended.
        EXPECT_TRUE(EndsAtOnce([&] { qnElemLink::OpenLink(url); }, c.path)) << "a click on the link";
        EXPECT_EQ(asked.size(), c.asks ? 1 : 0);
        EXPECT_EQ(desktop.urls.size(), c.asks ? 0 : 1);

        framework::PicturePtr read;
        EXPECT_TRUE(EndsAtOnce(
            [&] { read = HwPicture::HwOpenAsPicture(framework::FolderItem::FromNativePath(c.path)); },
            c.path))
            << "the picture";
        EXPECT_EQ(read != nullptr, c.isPicture);
        // The same file is asked for again, now by URL and through the resource manager; both ways
        // have to agree on whether it is a picture.
        EXPECT_TRUE(EndsAtOnce([&] { read = qnResManager::GetPicture(url); }, c.path)) << "a picture element";
        EXPECT_EQ(read != nullptr, c.isPicture);
    }
}

#include "qnElemLinkTest.moc"
