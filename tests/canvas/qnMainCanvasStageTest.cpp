// The stage: its picture, tiled or stretched; the stage size and theme menus and what their
// choices send; the document settings as the canvas applies them.
#include "DocumentCanvas.h"
#include "TestSupport.h"

#include "edit/qnMainCanvasOperator.h"
#include "foundation/HwDictionary.h"
#include "foundation/files/HwFileType.h"
#include "foundation/files/HwFileTypes.h"
#include "framework/FileChooser.h"
#include "framework/MenuItem.h"
#include "sprites/HwSprite.h"
#include "sprites/HwSpriteGroup.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Records the commands sent to it instead of performing them.
struct RecordingOperator : qnMainCanvasOperator {
    // One string per command: the type and three arguments joined by single spaces. Empty
    // arguments keep their space, so a choice of no picture reads "ChangeStage", two spaces, "1"
    // and a trailing space.
    std::vector<QString> commands;
    // Nothing is passed on to the base class, so a recorded command leaves the document as it was.
    // Tests that use this check what is sent, not its effect.
    void Operate(const QString& type, const framework::Variant& first, const framework::Variant& second,
                 const framework::Variant& third) override {
        commands.push_back(type + QStringLiteral(" ") + first.StringValue() + QStringLiteral(" ") +
                           second.StringValue() + QStringLiteral(" ") + third.StringValue());
    }
};

// Replaces the canvas's own operator, so commands after this call are recorded and not carried
// out. The canvas and the test share the recorder, which lets the test read it at any time.
std::shared_ptr<RecordingOperator> Record(qnMainCanvas& canvas) {
    auto recorder = std::make_shared<RecordingOperator>();
    canvas.SetOperator(recorder);
    return recorder;
}

// Gives a null image when the sprite or its picture is absent. The size checks in the tests then
// fail with a message, where a null pointer would crash the run.
QImage StageImage(qnMainCanvas& canvas) {
    const HwSpritePtr stage = canvas.root->Sprite(QStringLiteral("Stage"));
    return stage && stage->image() ? stage->image()->Composite() : QImage();
}

// Each item as its text, with "*" in front when checked and "!" when disabled.
std::vector<QString> Items(const framework::MenuItem& menu) {
    // The marks come before the text in a fixed order, check mark first, so an item both checked
    // and disabled would begin with "*!".
    std::vector<QString> items;
    for (int i = 0; i < menu.Count(); ++i) {
        const auto item = menu.Item(i);
        items.push_back((item->Checked() ? QStringLiteral("*") : QString()) +
                        (item->Enabled() ? QString() : QStringLiteral("!")) + item->Text());
    }
    return items;
}

// Compares the plain text, without the marks Items() adds, and returns the first match. Null for
// an unknown label is harmless to _ApplyStageSizeChoice, which ignores null; the failure then
// shows as an absent command.
framework::MenuItemPtr ItemWithText(const framework::MenuItem& menu, const QString& text) {
    for (int i = 0; i < menu.Count(); ++i) {
        if (menu.Item(i)->Text() == text)
            return menu.Item(i);
    }
    return nullptr;
}

// The stage keeps its picture as an address, not a native path, so test files are converted first.
QString FileURL(const QString& path) {
    return framework::FolderItem::FromNativePath(path)->URLPath();
}

} // namespace

TEST(qnMainCanvasStage, ATiledThemeStartsAtTheTopLeftAndIsCutAtTheStageEdge) {
    QTemporaryDir folder;
    // A blue tile with a single red pixel at its top left: wherever red appears in the stage, a
    // copy of the tile begins.
    QImage tile(100, 100, QImage::Format_ARGB32);
    tile.fill(QColor(0, 0, 255));
    tile.setPixelColor(0, 0, QColor(255, 0, 0));
    const QString path = folder.filePath(QStringLiteral("tile.pat.png"));
    ASSERT_TRUE(tile.save(path));

    DocumentCanvas d;
    // Neither side is a multiple of 100, so the last column is cut to 50 pixels and the last row
    // to 20. Copies must begin at x 0, 100 and 200 and at y 0 and 100.
    d.canvas->SetStageArea(HwRect::New(0, 0, 250, 120));
    d.canvas->SetStageImg(FileURL(path));
    // Mode 1 tiles the picture and mode 0 stretches it.
    d.canvas->SetStageMode(1);
    // Area, picture and mode are set first and the update comes last, since the stage picture is
    // read straight after it. Each later change of mode is followed by an update for the same
    // reason.
    d.canvas->DoStage(QStringLiteral("Update"));
    const QImage stage = StageImage(*d.canvas);
    // A fatal check, because the pixel reads below need coordinates inside the image.
    ASSERT_EQ(stage.size(), QSize(250, 120));
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(100, 0), QPoint(200, 0), QPoint(0, 100), QPoint(200, 100)})
        EXPECT_EQ(stage.pixelColor(corner), QColor(255, 0, 0)) << corner.x() << "," << corner.y();
    // The last stage pixel is pixel (49, 19) of its tile, so it is blue. A tile scaled or shifted
    // to fit the edge could put something else here.
    EXPECT_EQ(stage.pixelColor(249, 119), QColor(0, 0, 255));

    // Stretched, the same picture fills the stage exactly; an unknown mode draws no stage.
    d.canvas->SetStageMode(0);
    d.canvas->DoStage(QStringLiteral("Update"));
    EXPECT_EQ(StageImage(*d.canvas).size(), QSize(250, 120));
    // A mode the program does not know (a file may hold one) shows no stage, and the scene
    // still draws.
    d.canvas->SetStageMode(2);
    d.canvas->DoStage(QStringLiteral("Update"));
    // The sprite stays in the scene and is only hidden, so looking it up by name still works.
    EXPECT_FALSE(d.canvas->root->Sprite(QStringLiteral("Stage"))->visible);
    d.canvas->Redraw(true, nullptr);
    // Going back to a known mode must show the sprite again; hiding it is not final.
    d.canvas->SetStageMode(0);
    d.canvas->DoStage(QStringLiteral("Update"));
    EXPECT_TRUE(d.canvas->root->Sprite(QStringLiteral("Stage"))->visible);
}

TEST(qnMainCanvasStage, NoPictureNoFileAndNoRegularFileGiveAWhiteStage) {
    QTemporaryDir folder;
    const QString fifo = folder.filePath(QStringLiteral("pipe.png"));
    // Opening a pipe for reading waits until somebody writes to it. Code that opened this one
    // without first checking for a regular file would hang here instead of failing.
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    // In order: no reference, a file that does not exist, a folder, and a pipe whose name ends
    // like a picture's.
    const std::vector<QString> references = {QString(), QStringLiteral("Resources/StageThemes/Missing.png"),
                                             FileURL(folder.path()), FileURL(fifo)};
    for (const QString& reference : references) {
        SCOPED_TRACE(reference.toStdString());
        // A new canvas for each reference, so that no picture from the round before can pass for
        // the result.
        DocumentCanvas d;
        d.canvas->SetStageArea(HwRect::New(0, 0, 200, 150));
        d.canvas->SetStageImg(reference);
        d.canvas->SetStageMode(0);
        d.canvas->DoStage(QStringLiteral("Update"));
        const QImage stage = StageImage(*d.canvas);
        ASSERT_EQ(stage.size(), QSize(200, 150));
        EXPECT_EQ(stage.pixelColor(0, 0), QColor(255, 255, 255));
        // The opposite corner shows that the white covers the whole area and not just its start.
        EXPECT_EQ(stage.pixelColor(199, 149), QColor(255, 255, 255));
        // Only the drawn picture falls back to white. Mode and reference stay as they were set, so
        // the document does not lose a reference whose file cannot be read at the moment.
        EXPECT_EQ(d.canvas->StageMode(), 0);
        EXPECT_EQ(d.canvas->StageImg(), reference);
    }
}

TEST(qnMainCanvasStage, TheSizeMenuOffersFitsFixedSizesAndSteps) {
    DocumentCanvas d;
    d.canvas->SetStageArea(HwRect::New(0, 0, 900, 600));
    // The tessels span 500 x 300. The fitting item offers 520 x 320, which is 20 more in each
    // direction.
    d.canvas->SetNodesRect(HwRect::New(40, 40, 540, 340));
    const framework::MenuItemPtr menu = d.canvas->_BuildStageSizeMenu();
    const std::vector<QString> items = Items(*menu);
    // Fatal, because the checks below index the list up to 11.
    ASSERT_EQ(items.size(), 12u);
    EXPECT_EQ(items[0], QStringLiteral("520 x 320 (テッセル全体にフィット)"));
    // The tag holds the size, a NUL character and a flag. The flag becomes the last argument of
    // ChangeStageSize, "1" for this item, as the recorded commands below show.
    EXPECT_EQ(menu->Item(0)->Tag().StringValue(),
              QStringLiteral("520 x 320") + QChar(0) + QStringLiteral("1"));
    EXPECT_EQ(items[1], QStringLiteral("-"));
    // The size in front depends on the screen the test runs on, so only the ending is compared.
    EXPECT_TRUE(items[2].endsWith(QStringLiteral(" (スクリーンにフィット)")));
    // The window of 916 x 616 fits a 900 x 600 stage: that item bears the mark.
    EXPECT_EQ(items[3], QStringLiteral("*900 x 600 (ウィンドウにフィット)"));
    EXPECT_EQ(items[4], QStringLiteral("1280 x 960 (SXGA)"));
    EXPECT_EQ(items[5], QStringLiteral("1024 x 768 (XGA)"));
    EXPECT_EQ(items[6], QStringLiteral("800 x 600 (SVGA)"));
    // One step is a factor of 1.2: 900 / 1.2 = 750 and 600 / 1.2 = 500 here, 900 x 1.2 = 1080 and
    // 600 x 1.2 = 720 for the next larger size.
    EXPECT_EQ(items[8], QStringLiteral("750 x 500 (ひとまわり小さく)"));
    EXPECT_EQ(items[9], QStringLiteral("1080 x 720 (ひとまわり大きく)"));
    EXPECT_EQ(items[11], QStringLiteral("カスタムサイズ..."));

    // Tiny tessel bounds ask for at least 100 a side; a step beyond what a stage can be is
    // offered disabled.
    d.canvas->SetNodesRect(HwRect::New(0, 0, 30, 20));
    // Smaller: 5500 / 1.2 = 4583.3 and 110 / 1.2 = 91.7, cut to 4583 x 91 and not rounded. Larger:
    // 6600 x 132. Each step has one side out of range, the height in the first and the width in
    // the second, and one such side is enough to disable the item.
    d.canvas->SetStageArea(HwRect::New(0, 0, 5500, 110));
    const std::vector<QString> small = Items(*d.canvas->_BuildStageSizeMenu());
    EXPECT_EQ(small[0], QStringLiteral("100 x 100 (テッセル全体にフィット)"));
    EXPECT_EQ(small[8], QStringLiteral("!4583 x 91 (ひとまわり小さく)"));
    EXPECT_EQ(small[9], QStringLiteral("!6600 x 132 (ひとまわり大きく)"));

    const auto recorder = Record(*d.canvas);
    // The choices come from the first menu, built before the areas changed. Its first item still
    // sends 520 x 320, so the size comes from the item's tag and is not worked out again.
    d.canvas->_ApplyStageSizeChoice(ItemWithText(*menu, QStringLiteral("1280 x 960 (SXGA)")));
    d.canvas->_ApplyStageSizeChoice(menu->Item(0));
    // Null stands for a menu closed without a choice and must add no command.
    d.canvas->_ApplyStageSizeChoice(nullptr);
    EXPECT_EQ(recorder->commands, (std::vector<QString>{QStringLiteral("ChangeStageSize 1280 960 0"),
                                                        QStringLiteral("ChangeStageSize 520 320 1")}));

    // The custom entry opens the settings with the width field focused and sends nothing itself.
    bool focused = false;
    // The runner is reached through a static function and so is shared by all canvases. This one
    // takes the place of the dialog, notes how the form was prepared and returns false, which
    // counts as cancelled.
    qnMainCanvas::SettingsDialogRunner() = [&focused](QWidget*, qnSettingsForm& form) {
        focused = form.focusStageWidth;
        return false;
    };
    d.canvas->_ApplyStageSizeChoice(ItemWithText(*menu, QStringLiteral("カスタムサイズ...")));
    EXPECT_TRUE(focused);
    EXPECT_EQ(recorder->commands.size(), 2u);
    // The runner above refers to a local variable, so it has to be replaced before the test
    // returns.
    qnMainCanvas::SettingsDialogRunner() = [](QWidget*, qnSettingsForm&) { return false; };
}

TEST(qnMainCanvasStage, TheThemeMenuListsTheShippedThemes) {
    // The program registers the picture types at start-up; the themes folder is listed by them.
    HwFileTypes::Initialize();
    HwFileType::Init();
    DocumentCanvas d;
    const framework::MenuItemPtr menu = d.canvas->_BuildThemeMenu();
    const std::vector<QString> items = Items(*menu);
    // The whole list is compared, order and separators included, so adding, removing or renaming a
    // shipped theme means changing it here. The check mark on the grid shows that a new canvas
    // starts with that theme.
    const std::vector<QString> expected = {
        QStringLiteral("なし"),   QStringLiteral("-"),
        QStringLiteral("空"),     QStringLiteral("日の出"),
        QStringLiteral("-"),      QStringLiteral("設計図"),
        QStringLiteral("コルク"), QStringLiteral("ドット"),
        QStringLiteral("方眼"),   QStringLiteral("*グリッド"),
        QStringLiteral("罫線"),   QStringLiteral("リネン"),
        QStringLiteral("-"),      QStringLiteral("デスクトップピクチャ"),
        QStringLiteral("-"),      QStringLiteral("画像ファイルを選択..."),
    };
    EXPECT_EQ(items, expected);
    // Stretched themes carry a 16 x 10 icon made from their file, tiled ones none.
    EXPECT_EQ(menu->Item(2)->Icon().size(), QSize(16, 10));
    EXPECT_TRUE(menu->Item(9)->Icon().isNull());
    // The tag is the picture reference, a NUL character and the stage mode, here 1 for a tiled
    // theme. Sky, a stretched one, sends 0 further down.
    EXPECT_EQ(menu->Item(9)->Tag().StringValue(),
              QStringLiteral("Resources/StageThemes/Grid.pat.png") + QChar(0) + QStringLiteral("1"));

    // A reference in other letters still marks its theme; an empty one marks "なし".
    d.canvas->SetStageImg(QStringLiteral("resources/stagethemes/SKY.png"));
    EXPECT_TRUE(d.canvas->_BuildThemeMenu()->Item(2)->Checked());
    d.canvas->SetStageImg(QString());
    EXPECT_TRUE(d.canvas->_BuildThemeMenu()->Item(0)->Checked());

    const auto recorder = Record(*d.canvas);
    // No picture is sent as an empty reference with mode 1.
    d.canvas->_ApplyThemeChoice(menu->Item(0));
    d.canvas->_ApplyThemeChoice(menu->Item(2));
    // Of the four choices applied here, this is the one without an entry in the expected list.
    d.canvas->_ApplyThemeChoice(ItemWithText(*menu, QStringLiteral("デスクトップピクチャ")));
    // Answers in place of the file dialog. The returned path has a space in it, so that the
    // recorded command also shows the address being percent-encoded, as "my%20picture.png".
    framework::SetFileChooserStandIn(
        [](const QString& kind, const QString& typeNames, const QString&, const QString&) {
            EXPECT_EQ(kind, QStringLiteral("Open"));
            EXPECT_TRUE(typeNames.contains(QStringLiteral("Image/Png")) || typeNames.isEmpty());
            return framework::FolderItem::FromNativePath(QStringLiteral("/tmp/my picture.png"));
        });
    d.canvas->_ApplyThemeChoice(menu->Item(menu->Count() - 1));
    framework::SetFileChooserStandIn(nullptr);
    EXPECT_EQ(recorder->commands,
              (std::vector<QString>{QStringLiteral("ChangeStage  1 "),
                                    QStringLiteral("ChangeStage Resources/StageThemes/Sky.png 0 "),
                                    QStringLiteral("ChangeStage file:///tmp/my%20picture.png 0 ")}));
}

TEST(qnMainCanvasStage, TheSettingsChangeTitleAndAuthorDirectlyAndTheSizeAsAnEdit) {
    // What the dialog is made to return and what must follow: whether it was accepted, the width
    // typed in, the commands sent and the title afterwards.
    struct Case {
        const char* name;
        bool accepted;
        QString width;
        std::vector<QString> commands;
        QString title;
    };
    // The cancelled case fills in a new title and width, and both must be dropped. Accepting the
    // old width of 1024 sends no command. Only 1280 does, together with the height of 768 that was
    // not touched.
    const std::vector<Case> cases = {
        {"cancelled", false, QStringLiteral("1280"), {}, QString()},
        {"title only", true, QStringLiteral("1024"), {}, QStringLiteral("New title")},
        {"wider",
         true,
         QStringLiteral("1280"),
         {QStringLiteral("ChangeStageSize 1280 768 0")},
         QStringLiteral("New title")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentCanvas d;
        d.canvas->SetStageArea(HwRect::New(0, 0, 1024, 768));
        const auto recorder = Record(*d.canvas);
        qnSettingsForm shown;
        qnMainCanvas::SettingsDialogRunner() = [&](QWidget*, qnSettingsForm& form) {
            // Copied before the edits below, so that it holds the values the canvas put into the
            // form.
            shown = form;
            form.title = QStringLiteral("New title");
            form.stageWidth = c.width;
            return c.accepted;
        };
        d.canvas->DoSettings(QStringLiteral("ShowDialog"));
        // A document without a file shows "--" for both the time of saving and the path.
        EXPECT_EQ(shown.savedAt, QStringLiteral("--"));
        EXPECT_EQ(shown.filePath, QStringLiteral("--"));
        EXPECT_EQ(shown.stageWidth, QStringLiteral("1024"));
        EXPECT_EQ(shown.stageHeight, QStringLiteral("768"));
        // The width field gets the focus only on the way in through the custom size entry of the
        // size menu, not here.
        EXPECT_FALSE(shown.focusStageWidth);
        EXPECT_EQ(recorder->commands, c.commands);
        EXPECT_EQ(d.canvas->Props()->Value(QStringLiteral("title")).StringValue(), c.title);
        // Writing the title must not move the keys: the author stays second.
        EXPECT_EQ(d.canvas->Props()->KeyAt(1), QStringLiteral("author"));
    }
    qnMainCanvas::SettingsDialogRunner() = [](QWidget*, qnSettingsForm&) { return false; };
}

TEST(qnMainCanvasStage, AStageChangeIsAnEditThatASaveEnds) {
    QTemporaryDir folder;
    DocumentCanvas d;
    d.canvas->FileNew();
    // The canvas keeps its own operator in this test, so the command really is carried out. The
    // last argument is the mode, 0 for stretched.
    d.canvas->Operator()->Operate(QStringLiteral("ChangeStage"),
                                  QStringLiteral("Resources/StageThemes/Sky.png"), 0);
    EXPECT_EQ(d.canvas->StageImg(), QStringLiteral("Resources/StageThemes/Sky.png"));
    // No DoStage call is made here: carrying out the command has to renew the stage picture too.
    EXPECT_EQ(StageImage(*d.canvas).size(), QSize(900, 600));
    EXPECT_TRUE(d.canvas->Operator()->isModified);
    const QString path = folder.filePath(QStringLiteral("sky.quor"));
    d.canvas->FileSave(framework::FolderItem::FromNativePath(path));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // An empty result means that no errors were found in the XML just written.
    EXPECT_EQ(testsupport::XmlErrors(saved.readAll()), "");
    EXPECT_FALSE(d.canvas->Operator()->isModified);
    // Saving ends the edit in both senses: the document no longer counts as modified, and the
    // change can no longer be undone.
    EXPECT_FALSE(d.canvas->Operator()->isUndoable);
}
