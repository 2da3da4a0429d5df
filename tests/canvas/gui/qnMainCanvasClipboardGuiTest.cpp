// Copy, cut and paste through the system clipboard: between two document windows, with text
// and pictures from other programs, and with data that is not what it claims to be. Also the
// menu enabling, which names the paste item after the clipboard.
#include "CanvasGuiSupport.h"

#include <algorithm>

#include "app/qnDocMenu.h"
#include "canvas/qnDocumentMemory.h"
#include "controlbox/qnControlBox.h"
#include "framework/FileChooser.h"
#include "framework/MenuBar.h"
#include "framework/MenuItem.h"
#include "framework/Picture.h"
#include "resources/qnClipboard.h"
#include "services/ModalAnswer.h"
#include "sprites/HwPicture.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QMimeData>
#include <functional>
#include <new>
#include <optional>

using canvasgui::DocWindowTest;

namespace {

// Prepares the two inputs of a paste, the selection and the system clipboard, then runs the menu
// command and checks the tree, the undo state and what a message box said. The tests start from
// two top-level tessels, A holding A1 and B, and many expected counts rest on that. The clipboard
// outlives a single test, so SetUp empties it. Where a command is expected to show a message, the
// answerer has to be in place before the command runs, because the modal box would otherwise wait
// for a user.
class Clipboard : public DocWindowTest {
protected:
    void SetUp() override {
        // The base comes first: Add and canvas belong to the window it sets up.
        DocWindowTest::SetUp();
        a = Add(100, 100, QStringLiteral("A"));
        aChild = Add(150, 0, QStringLiteral("A1"), a);
        b = Add(100, 300, QStringLiteral("B"));
        QGuiApplication::clipboard()->clear();
    }
    // Replaces the selection rather than extending it; an empty list leaves nothing selected.
    // Without a second argument it works on the fixture's own canvas.
    void Select(std::initializer_list<qnNodePtr> tessels, qnMainCanvas* on = nullptr) {
        qnMainCanvas* c = on ? on : canvas;
        c->DoSelect(QStringLiteral("RemoveAll"));
        for (const auto& t : tessels)
            c->DoSelect(QStringLiteral("Add"), t);
        c->DoSelect(QStringLiteral("Update"));
    }
    static void Put(const QString& format, const QByteArray& bytes, const QImage& image = {}) {
        auto* data = new QMimeData; // the clipboard owns it
        // QMimeData stores the bytes under the given format without checking them, which is what
        // lets the tests offer malformed data under a valid type.
        data->setData(format, bytes);
        // Another program's picture: its file bytes, and what the clipboard would decode of them.
        if (!image.isNull())
            data->setImageData(image);
        QGuiApplication::clipboard()->setMimeData(data);
    }
    qnNodePtr a, aChild, b;
};

} // namespace

TEST_F(Clipboard, CopiedTesselsPasteIntoAnotherWindowAndUndoTakesThemOut) {
    // XML 1.0 allows neither the escape character nor U+FFFF, so only the "n" is expected to
    // arrive in the other window.
    b->note = QStringLiteral("n\x1B\uFFFF");
    // The child is selected along with its parent on purpose: it must travel inside A and not a
    // second time as a top-level tessel.
    Select({a, aChild, b});
    canvas->DoMenu(QStringLiteral("EditCopy"));
    EXPECT_EQ(qnClipboard::GetType(), QStringLiteral("Node"));
    // The copy leaves out what XML has no place for, as a save does.
    EXPECT_EQ(
        testsupport::XmlErrors(QGuiApplication::clipboard()->mimeData()->data(qnClipboard::kNodeMimeType)),
        "");

    auto second = Open();
    qnMainCanvas* other = second->MainCanvas();
    other->ControlBox()->isShowRootControl = true;
    // The corner of this box is the target of the paste, so the first pasted tessel is expected at
    // x 300 instead of its old 100.
    other->ControlBox()->boxRect = HwRect::New(300, 200, 301, 201);
    other->DoMenu(QStringLiteral("EditPaste"));
    ASSERT_EQ(other->RootNode()->Children().size(), 2u) << "a's child came once, inside a";
    EXPECT_EQ(other->RootNode()->Children()[0]->text, QStringLiteral("A"));
    EXPECT_EQ(other->RootNode()->Children()[0]->Children().size(), 1u);
    EXPECT_EQ(other->RootNode()->Children()[0]->x, 300);
    EXPECT_EQ(other->RootNode()->Children()[1]->note, QStringLiteral("n"));
    EXPECT_EQ(other->SelNodes().size(), 2u);
    // A single undo has to remove both pasted tessels, so the whole paste counts as one step.
    other->DoMenu(QStringLiteral("Edit_Undo"));
    EXPECT_TRUE(other->RootNode()->Children().empty());
}

TEST_F(Clipboard, CutDeletesOnceAndUndoBringsTheTesselsBack) {
    Select({b});
    canvas->DoMenu(QStringLiteral("EditCut"));
    EXPECT_EQ(canvas->RootNode()->Children().size(), 1u);
    EXPECT_EQ(qnClipboard::GetType(), QStringLiteral("Node"));
    Undo();
    EXPECT_EQ(canvas->RootNode()->Children().size(), 2u);
    // The one Undo above has used up the only step; a cut that recorded copying and deleting apart
    // would still have one left.
    EXPECT_FALSE(canvas->Operator()->isUndoable) << "cut made exactly one step";

    canvas->DoSelect(QStringLiteral("RemoveAll"));
    canvas->DoMenu(QStringLiteral("EditCut"));
    EXPECT_FALSE(canvas->Operator()->isUndoable) << "a cut of nothing records nothing";
}

TEST_F(Clipboard, TextCopiesAsAnOutlineAndPlainTextPastesAsTessels) {
    Select({a, b});
    // The argument chooses what is copied: 2 gives text here, while other tests pass 1 for the
    // style.
    canvas->DoMenu(QStringLiteral("Edit_Copy"), 2);
    const QString copied = QGuiApplication::clipboard()->text();
    // A1 was not selected but comes with A, one tab deeper. Each entry gets a dash, and an empty
    // line separates it from the next.
    EXPECT_EQ(copied, QStringLiteral("- A\n\n\t- A1\n\n- B\n")) << "one empty line between outlines";

    QGuiApplication::clipboard()->setText(QStringLiteral("Plan\n\tStep one\n\tStep two\n"));
    canvas->DoSelect(QStringLiteral("RemoveAll"));
    canvas->DoMenu(QStringLiteral("EditPaste"));
    // A and B plus one new top-level tessel make 3; the two tabbed lines become children of Plan
    // and do not count here.
    ASSERT_EQ(canvas->RootNode()->Children().size(), 3u);
    // The new top tessel goes where none stands, so not always last in the order of height.
    const auto pasted =
        std::find_if(canvas->RootNode()->Children().begin(), canvas->RootNode()->Children().end(),
                     [](const qnNodePtr& t) { return t->text == QStringLiteral("Plan"); });
    // Must stop the test here, since the next line dereferences the iterator.
    ASSERT_NE(pasted, canvas->RootNode()->Children().end());
    const qnNodePtr plan = *pasted;
    EXPECT_EQ(plan->Children().size(), 2u);
    Undo();
    EXPECT_EQ(canvas->RootNode()->Children().size(), 2u);

    QGuiApplication::clipboard()->setText(QStringLiteral("https://example.org/page"));
    // With a tessel selected, a lone web address becomes that tessel's link property instead of a
    // new tessel.
    Select({b});
    canvas->DoMenu(QStringLiteral("EditPaste"));
    EXPECT_EQ(b->Elements->GetaProp(QStringLiteral("link")), QStringLiteral("https://example.org/page"));
    Undo();
    EXPECT_TRUE(b->Elements->GetaProp(QStringLiteral("link")).isEmpty());
}

TEST_F(Clipboard, TesselDataThatIsNoTesselXmlIsRefusedWithAMessage) {
    // Each row claims a format that the clipboard type check accepts by name, with bytes that do
    // not fit it: an unclosed outline, a wrong root element, and a style cut off inside an
    // attribute.
    const struct {
        const char* label;
        QString format;
        QByteArray bytes;
    } rows[] = {
        {"malformed tessels", qnClipboard::kNodeMimeType, "<root><outline text=\"a\"></root>"},
        {"tessels of another root", qnClipboard::kNodeMimeType, "<html><outline text=\"a\"/></html>"},
        {"malformed style", qnClipboard::kStyleMimeType, "<outline boxStyle="},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        Put(row.format, row.bytes);
        // Stays empty if no message appears, so the startsWith check below also catches a silent
        // refusal.
        QString shown;
        AnswerNextModal([&](QWidget& modal) {
            shown = MessageBoxText(modal);
            modal.close();
        });
        canvas->DoMenu(QStringLiteral("EditPaste"));
        EXPECT_TRUE(shown.startsWith(QStringLiteral("クリップボードの内容をペーストできません。")))
            << shown.toStdString();
        EXPECT_EQ(canvas->RootNode()->Children().size(), 2u);
        EXPECT_FALSE(canvas->Operator()->isUndoable) << "nothing changed, nothing recorded";
    }
}

TEST_F(Clipboard, TextInWhichNoLineStartsAnEntryPastesALineEachOrSaysWhy) {
    // Four million blanks in all. With an "x" behind them they must still give one tessel named
    // "x", and without it the message about blank text.
    const QString blanks = QString(2'000'000, QLatin1Char('\t')) + QString(2'000'000, QLatin1Char(' '));
    const QString onlyBlanks =
        QStringLiteral("クリップボードの内容をペーストできません。\n\nテキストが空白と改行だけです。");
    // When no line can start an outline entry, each line that is not blank becomes a tessel of its
    // own, without its outer blanks. So "  first\n    second  \n\n  third\n" gives three siblings:
    // the deeper spaces of "second" do not nest it and the empty line gives nothing. In the pasted
    // column a leading space marks a child, as in "A\n B\n". Each row fills either pasted or
    // message.
    const struct {
        const char* label;
        QString text;
        QString pasted;  // the pasted top-level tessels, their children indented below them
        QString message; // what the paste says, nothing when it pastes
    } rows[] = {
        {"leading spaces",
         QStringLiteral("   title after spaces"),
         QStringLiteral("title after spaces\n"),
         {}},
        {"lines indented by spaces",
         QStringLiteral("  first\n    second  \n\n  third\n"),
         QStringLiteral("first\nsecond\nthird\n"),
         {}},
        {"mixed spaces and tabs",
         QStringLiteral(" \tone\r\n\t  two\r \t \n"),
         QStringLiteral("one\ntwo\n"),
         {}},
        {"a dash and a dot stay",
         QStringLiteral("  - item\n  .hidden\n"),
         QStringLiteral("- item\n.hidden\n"),
         {}},
        {"2 M tabs, 2 M spaces and x", blanks + QStringLiteral("x"), QStringLiteral("x\n"), {}},
        {"only blanks", QStringLiteral(" \t\n  \r\n\t"), {}, onlyBlanks},
        {"2 M tabs and 2 M spaces", blanks, {}, onlyBlanks},
        {"only ideographic spaces", QStringLiteral("\u3000\u3000\n\u3000\r\n\u3000"), {}, onlyBlanks},
        // An outline is read as it stands: the lines before its first entry stay unread.
        {"an outline after a line of spaces",
         QStringLiteral("  intro\nA\n\tB\n"),
         QStringLiteral("A\n B\n"),
         {}},
    };
    // The rows run twice because the selection decides the parent: with nothing selected the
    // tessels go to the root, with B selected they go into B.
    for (const bool intoTessel : {false, true}) {
        const qnNodePtr parent = intoTessel ? b : canvas->RootNode();
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.label) + (intoTessel ? " into a tessel" : " onto the stage"));
            QGuiApplication::clipboard()->setText(row.text);
            // Confirms that the text is not taken for an address or a file path, which are pasted
            // differently.
            ASSERT_EQ(qnClipboard::GetType(), QStringLiteral("Text"));
            if (intoTessel)
                Select({b});
            else
                canvas->DoSelect(QStringLiteral("RemoveAll"));
            const size_t before = parent->Children().size();
            MessageBoxAnswerer answerer;
            canvas->DoMenu(QStringLiteral("EditPaste"));
            // With no message the joined list is empty and equals the row's default message, so
            // one comparison covers both outcomes.
            EXPECT_EQ(answerer.texts.join(QLatin1Char('/')), row.message);
            if (!row.message.isEmpty()) {
                EXPECT_EQ(parent->Children().size(), before);
                EXPECT_FALSE(canvas->Operator()->isUndoable) << "nothing pasted, nothing recorded";
                // Skips the Undo at the end of the loop, since a refused paste has recorded no
                // step to take back.
                continue;
            }
            QString pasted;
            // A paste leaves its new top-level tessels selected, so the selection tells them from
            // those that were there before.
            for (const qnNodePtr& t : canvas->SelNodes()) {
                EXPECT_EQ(t->ParentNode(), parent.get());
                pasted += t->text + QLatin1Char('\n');
                for (const qnNodePtr& child : t->Children())
                    pasted += QLatin1Char(' ') + child->text + QLatin1Char('\n');
            }
            EXPECT_EQ(pasted, row.pasted);
            // Restores the tree for the next row, and shows that several pasted lines are taken
            // out by one step.
            Undo();
            EXPECT_EQ(parent->Children().size(), before);
        }
    }
}

namespace {

// The map's tessels as text, one a line, indented by depth.
QString Tree(const qnNode& parent, int depth = 0) {
    // Walks depth first and leaves out the parent itself. The fixture's root gives "A\n A1\nB\n",
    // so a change of text, order or nesting shows up in one string comparison.
    QString tree;
    for (const qnNodePtr& t : parent.Children())
        tree += QString(depth, QLatin1Char(' ')) + t->text + QLatin1Char('\n') + Tree(*t, depth + 1);
    return tree;
}

// Every format the clipboard holds with its bytes.
QString ClipboardContent() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QString content;
    // A null mimeData counts as no formats. The bytes are written as hex so that binary data
    // compares exactly and cannot blur with the separators.
    for (const QString& format : data ? data->formats() : QStringList())
        content +=
            format + QLatin1Char('=') + QString::fromUtf8(data->data(format).toHex()) + QLatin1Char(';');
    return content;
}

} // namespace

// The two pastes that add tessels: copied tessels (A with its child, and B: 3 tessels) and an
// outline text of 3 entries (2 at the top, one with a note). Each is refused up front where 3
// tessels do not fit, and taken back where the memory runs out after the first top-level tessel:
// the map, its undo and redo steps, its modified state and the clipboard stay as they were.
TEST_F(Clipboard, APasteLargerThanTheMemoryChangesNothingAndSaysWhy) {
    // Taken from the program's own estimate, so the limits below stay one byte under or just over
    // the need if that estimate changes.
    constexpr std::int64_t kTessel = qnDocumentMemory::kBytesPerPastedTessel;
    const QString cannot = QStringLiteral("クリップボードの内容をペーストできません。\n\n");
    const struct {
        const char* label;
        std::function<void()> copy;
        QString tooLarge; // how the refusal starts after "cannot"
    } pastes[] = {
        {"tessels",
         [this] {
             Select({a, b});
             canvas->DoMenu(QStringLiteral("EditCopy"));
         },
         QStringLiteral("テッセル 3 個をペーストするには約 ")},
        {"text",
         [] { QGuiApplication::clipboard()->setText(QStringLiteral("Plan\n\tStep one\n  note\nReview\n")); },
         QStringLiteral("テッセル 3 個になるテキストをペーストするには約 ")},
    };
    const auto operate = canvas->Operator();
    for (const auto& paste : pastes) {
        SCOPED_TRACE(paste.label);
        // A redo step to keep: a cut of B, undone.
        Select({b});
        // After the cut and its undo there is nothing to undo but one step to redo, a state that a
        // failed paste must not disturb.
        canvas->DoMenu(QStringLiteral("EditCut"));
        Undo();
        paste.copy();
        // Both snapshots are taken after the copy, because the copy itself replaces the clipboard.
        const QString tree = Tree(*canvas->RootNode());
        const QString clipboard = ClipboardContent();
        const auto unchanged = [&](const char* what) {
            SCOPED_TRACE(what);
            EXPECT_EQ(Tree(*canvas->RootNode()), tree);
            EXPECT_EQ(ClipboardContent(), clipboard);
            EXPECT_FALSE(operate->isUndoable);
            EXPECT_TRUE(operate->isRedoable);
            EXPECT_FALSE(operate->isModified);
        };
        // The copy may have left A and B selected; clearing the selection directs the paste to the
        // root.
        canvas->DoSelect(QStringLiteral("RemoveAll"));

        // One byte less than three tessels need, so the paste must be refused before any tessel is
        // made.
        canvas->SetAvailableMemory([] { return 3 * kTessel - 1; });
        {
            MessageBoxAnswerer answerer;
            canvas->DoMenu(QStringLiteral("EditPaste"));
            ASSERT_EQ(answerer.texts.size(), 1);
            EXPECT_TRUE(answerer.texts[0].startsWith(cannot + paste.tooLarge))
                << qPrintable(answerer.texts[0]);
            // The message states memory in whole megabytes, and this small amount shows as 0.
            EXPECT_TRUE(answerer.texts[0].endsWith(
                QStringLiteral("のメモリが必要ですが、使えるメモリは約 0 MB です。")))
                << qPrintable(answerer.texts[0]);
        }
        unchanged("refused up front");

        // Enough for three tessels with 1 MiB (1 << 20 bytes) to spare, so the check up front lets
        // the paste begin.
        canvas->SetAvailableMemory([] { return 3 * kTessel + (1 << 20); });
        int pasted = 0;
        // Throws at the second call, when part of the paste is already in the map, and so forces
        // the rollback. The hook holds a reference to a local of this loop turn and is therefore
        // removed before the turn ends.
        operate->onTesselPasted = [&pasted] {
            if (++pasted == 2)
                throw std::bad_alloc();
        };
        {
            MessageBoxAnswerer answerer;
            canvas->DoMenu(QStringLiteral("EditPaste"));
            EXPECT_EQ(answerer.texts.join(QLatin1Char('/')),
                      cannot +
                          QStringLiteral("メモリが足りなくなりました。ペーストする前の状態に戻しました。"));
        }
        // Proves that the paste really got under way and stopped at the throw, rather than being
        // refused early again.
        EXPECT_EQ(pasted, 2);
        unchanged("run out part way");

        // The program goes on: the same paste, with the memory it needs, pastes, and its undo
        // leaves the redo steps to come.
        operate->onTesselPasted = {};
        // The limit of three tessels plus 1 MiB still applies; only the throwing hook is gone.
        canvas->DoMenu(QStringLiteral("EditPaste"));
        EXPECT_NE(Tree(*canvas->RootNode()), tree);
        EXPECT_TRUE(operate->isModified);
        Undo();
        EXPECT_EQ(Tree(*canvas->RootNode()), tree);
    }
}

TEST_F(Clipboard, APastedPictureIsReadNoLargerThanThePasteLimit) {
    // A picture with a side over 200 is scaled so that its longer side becomes 200: 400 by 100 is
    // halved to 200 by 50, and 150 by 300 becomes 100 by 200. One of 200 by 150 already fits and
    // keeps its size. For 1000 by 2 the factor 0.2 would make the height 0.4, so the 2 stays.
    const struct {
        int width, height, pastedWidth, pastedHeight;
    } rows[] = {{400, 100, 200, 50}, {200, 150, 200, 150}, {150, 300, 100, 200}, {4000, 3000, 200, 150},
                {1000, 2, 200, 2},   {2, 1000, 2, 200}}; // a side that would scale below 1 keeps its own
    for (const auto& row : rows) {
        SCOPED_TRACE(row.width);
        QImage image(row.width, row.height, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        image.save(&buffer, "PNG");
        // Offers the encoded file and the decoded image together.
        Put(QStringLiteral("image/png"), png, image);
        ASSERT_EQ(qnClipboard::GetType(), QStringLiteral("Image"));
        Select({a, b});
        canvas->DoMenu(QStringLiteral("EditPaste"));
        const QString value = b->Elements->GetaProp(QStringLiteral("image"));
        ASSERT_FALSE(value.isEmpty()) << canvas->Operator()->isUndoable;
        EXPECT_EQ(a->Elements->GetaProp(QStringLiteral("image")), value) << "both take the one picture";
        // The property holds the picture as base64 text of a JPEG, although a PNG was copied.
        // Base64 is plain ASCII, so toLatin1 loses nothing.
        const QImage pasted = QImage::fromData(QByteArray::fromBase64(value.toLatin1()), "JPEG");
        EXPECT_EQ(pasted.width(), row.pastedWidth);
        EXPECT_EQ(pasted.height(), row.pastedHeight);
        // One step covers the picture set on both tessels.
        Undo();
        EXPECT_TRUE(b->Elements->GetaProp(QStringLiteral("image")).isEmpty());
    }
}

TEST_F(Clipboard, MenuEnablingFollowsTheSelectionTheClipboardAndTheEditor) {
    const auto bar = qnDocMenu();
    // Looks a menu up by name and then an item inside it. The menu is dereferenced at once, so its
    // name must exist in the bar.
    const auto item = [&](const char* menu, const char* name) {
        return framework::ChildNamed(*framework::ChildNamed(*bar, QString::fromLatin1(menu)),
                                     QString::fromLatin1(name));
    };
    // The paste item depends on both clipboard and selection. Copied tessels can go into one
    // selected tessel but not into two, and a style needs a selected tessel to take it. While the
    // editor is open, the item keeps its plain name and is enabled for text only.
    const struct {
        const char* label;
        std::function<void()> clipboard;
        int selected;
        bool editing;
        QString pasteText;
        bool pasteEnabled, cutEnabled, copyStyleEnabled;
    } rows[] = {
        {"empty clipboard", [] { QGuiApplication::clipboard()->clear(); }, 0, false, "ペースト", false, false,
         false},
        {"tessels, one selected",
         [this] {
             Select({a});
             canvas->DoMenu(QStringLiteral("EditCopy"));
         },
         1, false, "ペースト", true, true, true},
        {"tessels, two selected",
         [this] {
             Select({a});
             canvas->DoMenu(QStringLiteral("EditCopy"));
         },
         2, false, "ペースト", false, true, true},
        {"style, none selected",
         [this] {
             Select({a});
             canvas->DoMenu(QStringLiteral("Edit_Copy"), 1);
         },
         0, false, "テッセルスタイルをペースト", false, false, false},
        {"style, one selected",
         [this] {
             Select({a});
             canvas->DoMenu(QStringLiteral("Edit_Copy"), 1);
         },
         1, false, "テッセルスタイルをペースト", true, true, true},
        {"text", [] { QGuiApplication::clipboard()->setText(QStringLiteral("a\nb")); }, 0, false,
         "テキストをペースト", true, false, false},
        {"an address", [] { QGuiApplication::clipboard()->setText(QStringLiteral("http://a.org")); }, 0,
         false, "URLをペースト", true, false, false},
        {"a file path", [] { QGuiApplication::clipboard()->setText(QDir::tempPath()); }, 1, false,
         "ファイルパスをペースト", true, true, true},
        {"tessels while editing",
         [this] {
             Select({a});
             canvas->DoMenu(QStringLiteral("EditCopy"));
         },
         0, true, "ペースト", false, true, false},
        {"text while editing", [] { QGuiApplication::clipboard()->setText(QStringLiteral("x")); }, 0, true,
         "ペースト", true, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        row.clipboard();
        // Comes after the clipboard step because that step may select A in order to copy it; the
        // row's own selection is then built from nothing.
        Select({});
        if (row.selected >= 1)
            canvas->DoSelect(QStringLiteral("Add"), a);
        if (row.selected >= 2)
            canvas->DoSelect(QStringLiteral("Add"), b);
        if (row.editing) {
            canvas->DoEdit(QStringLiteral("Tessel"), a, {});
        }
        canvas->DoEvent(QStringLiteral("EnableMenuItems"), framework::Variant(bar), {});
        EXPECT_EQ(item("Edit", "EditPaste")->Text(), row.pasteText);
        EXPECT_EQ(item("Edit", "EditPaste")->Enabled(), row.pasteEnabled);
        EXPECT_EQ(item("Edit", "EditCut")->Enabled(), row.cutEnabled);
        const auto copyMenu = item("Edit", "Edit_CopyMenu");
        // The style command sits in a submenu, so it can be reached only when both the submenu and
        // its first item are enabled.
        EXPECT_EQ(copyMenu->Enabled() && copyMenu->Item(0)->Enabled(), row.copyStyleEnabled);
        EXPECT_EQ(item("Edit", "Edit_Undo")->Enabled(), false);
        EXPECT_EQ(item("File", "File_Revert")->Enabled(), false) << "an untitled document cannot revert";
        // Ends any editing before the next row, whose expected states assume a closed editor
        // unless it opens one itself.
        App::Instance().DoEditWin(QStringLiteral("Finish"));
        // All rows share one menu bar, so the submenu is set back and a disabled state does not
        // carry over.
        copyMenu->SetEnabled(true);
    }
    canvas->SetAutoScroll(true);
    canvas->DoEvent(QStringLiteral("EnableMenuItems"), framework::Variant(bar), {});
    EXPECT_TRUE(item("Window", "Window_EagleView")->Checked());
    EXPECT_FALSE(item("Window", "Window_Fullscreen")->Checked());
    EXPECT_TRUE(item("File", "File_Export")->Tag().BooleanValue());
}

TEST_F(Clipboard, AModifiedWindowWhoseSaveFailsStaysOpenAndSaysWhy) {
    Select({a});
    canvas->DoMenu(QStringLiteral("EditCut"));
    // Without a change the close would have no reason to ask about saving, and the rest of the
    // test would check nothing.
    ASSERT_TRUE(canvas->Operator()->isModified);
    canvas->SetCloseQuestion([] { return QStringLiteral("保存する"); });
    // Answers the save dialog with a path in a folder that does not exist, so the write fails, and
    // checks the name suggested for an untitled document on the way.
    framework::SetFileChooserStandIn(
        [](const QString&, const QString&, const QString& suggested, const QString&) {
            EXPECT_EQ(suggested, QStringLiteral("Untitled.quor"));
            return framework::FolderItem::FromNativePath(QStringLiteral("/nonexistent-folder/map.quor"));
        });
    QString shown;
    AnswerNextModal([&](QWidget& modal) {
        shown = MessageBoxText(modal);
        modal.close();
    });
    window->Close();
    EXPECT_FALSE(window->IsClosed());
    // One text in the program's words, naming the file: no ", " of joined values, no English.
    EXPECT_EQ(shown, QStringLiteral(
                         "書類を保存できませんでした。\n\n\"/nonexistent-folder/map.quor\" に書き込めません。"
                         "ファイルまたはフォルダが見つかりません。|"));
    // A failed save must not mark the document as saved, or the next close would drop the changes
    // without asking.
    EXPECT_TRUE(canvas->Operator()->isModified);

    // The second way to stay open: the user cancels, so no file is chosen or written.
    canvas->SetCloseQuestion([] { return QStringLiteral("キャンセル"); });
    window->Close();
    EXPECT_FALSE(window->IsClosed());
    framework::SetFileChooserStandIn(nullptr);
}
