// The control commands: what reaches the operator from the settings menu's and the elements'
// tags, including tags whose values came from the document.
#include "CanvasInputSupport.h"

#include "app/App.h"
#include "controlbox/qnControlBox.h"
#include "foundation/files/HwFileType.h"
#include "framework/Color.h"
#include "framework/FileChooser.h"
#include "framework/FolderItem.h"
#include "framework/XmlDocument.h"
#include "model/ModelTestSupport.h"
#include "sprites/HwPictureFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using canvastest::RecordingOperator;
using framework::Color;

namespace {

// Sends commands through DoControl to a canvas whose operator is a RecordingOperator, and compares
// the type and operands that arrive there with the expected ones. Tags carry several fields
// separated by the character 0, which Tag joins. The colour, font and file choosers are replaced
// by functions, so a test decides what the user picks or that the user cancels. The recorder keeps
// collecting during a test, so tests with several cases clear it before each one.
QString Tag(std::initializer_list<QString> fields) {
    return QStringList(fields).join(QChar(0));
}

class ControlCommands : public modeltest::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        canvas->SetOperator(recorder);
        tessel = modeltest::AddAt(root, 100, 100);
        // Lays the new tessel out before it is selected, so that it has its bounds when the
        // commands run.
        canvas->root->Update(0);
        canvas->DoSelect(QStringLiteral("Add"), tessel);
    }
    std::shared_ptr<RecordingOperator> recorder = std::make_shared<RecordingOperator>();
    qnNodePtr tessel;
};

} // namespace

TEST_F(ControlCommands, ChooseColorRunsOnlyTheColourCommandsWhateverTheColourHolds) {
    struct Row {
        const char* label;
        QString tag;
        // The picker's start colour shows how the first field was read: "-1", the mark for mixed
        // colours, starts at white.
        std::optional<Color> pickerStart; // nil: the picker must not open
        QString type, first, second;      // empty type: nothing is sent
    } rows[] = {
        {"line colour from a colour", Tag({"255,0,0", "ChangeLineColor"}), Color::RGB(255, 0, 0),
         "ChangeProp", "lineColor", "255,0,0"},
        {"mixed colours start white", Tag({"-1", "ChangeLineColor"}), Color::RGB(255, 255, 255), "ChangeProp",
         "lineColor", "255,255,255"},
        {"label colour", Tag({"0,255,255", "ChangeElement", "labelColor"}), Color::RGB(0, 255, 255),
         "ChangeElement", "labelColor", "0,255,255"},
        {"a colour holding the character 0 stays a colour", Tag({"1,2,3", "Delete", "ChangeTxColor"}),
         Color::RGB(1, 2, 3), "ChangeProp", "textColor", "1,2,3"},
        {"a colour that names another command runs nothing", Tag({"1,2,3", "Delete"}), std::nullopt, "", "",
         ""},
        {"trailing fields after the element run nothing",
         Tag({"0,0,0", "ChangeElement", "labelColor", "Add0"}), std::nullopt, "", "", ""},
        {"no command", QStringLiteral("255,0,0"), std::nullopt, "", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        recorder->sent.clear();
        // Stays empty unless the picker is opened, so the comparison below covers both the start
        // colour and a picker that must stay shut.
        std::optional<Color> started;
        canvas->SetColorChooser([&](Color& colour) {
            started = colour;
            // Accepts the colour as it came, so what is sent is the start colour: "-1" is sent as
            // "255,255,255".
            return true;
        });
        canvas->DoControl(QStringLiteral("ChooseColor"), row.tag);
        EXPECT_EQ(started, row.pickerStart);
        if (row.type.isEmpty()) {
            EXPECT_TRUE(recorder->sent.empty());
            continue;
        }
        ASSERT_EQ(recorder->sent.size(), 1u);
        EXPECT_EQ(recorder->sent[0].type, row.type);
        EXPECT_EQ(recorder->sent[0].first, row.first);
        EXPECT_EQ(recorder->sent[0].second, row.second);
    }
}

TEST_F(ControlCommands, ACancelledPickerOrFileDialogSendsNothing) {
    // False is the picker's way of saying cancelled; the file chooser says it with a null item.
    canvas->SetColorChooser([](Color&) { return false; });
    framework::SetFileChooserStandIn([](const QString&, const QString&, const QString&, const QString&) {
        return framework::FolderItemPtr();
    });
    canvas->DoControl(QStringLiteral("ChooseColor"), Tag({"255,0,0", "ChangeLineColor"}));
    // The direct command with the value for mixed colours, which must send nothing either when the
    // picker is cancelled.
    canvas->DoControl(QStringLiteral("ChangeLineColor"), QStringLiteral("-1"));
    canvas->DoControl(QStringLiteral("LoadImage"), Tag({"ChangeElement", "image"}));
    framework::SetFileChooserStandIn(nullptr);
    EXPECT_TRUE(recorder->sent.empty());
}

TEST_F(ControlCommands,
       LoadImageOffersTheReadablePictureTypesBesideTheDocumentAndAppendsTheFileToItsElementCommandOnly) {
    // The table of file types is shared by the whole program, so it is filled only when no earlier
    // test has done so.
    if (HwFileType::HwGetFileTypeFilter(QStringLiteral("image")).isEmpty())
        HwFileType::Init();
    QTemporaryDir folder;
    // Gives the document a place, since the chooser is expected to start in the document's folder.
    // The file map.quor itself is not created.
    canvas->SetFileItem(framework::FolderItem::FromNativePath(folder.filePath(QStringLiteral("map.quor"))));
    const auto file =
        framework::FolderItem::FromNativePath(QDir(folder.path()).filePath(QStringLiteral("a b.png")));
    QStringList offered;
    framework::SetFileChooserStandIn(
        [&](const QString& kind, const QString& types, const QString&, const QString& start) {
            offered << kind + u':' + types + u':' + start;
            return file;
        });
    canvas->DoControl(QStringLiteral("loadimage"), Tag({"ChangeElement", "image"}));
    // The chooser opens for this tag too, as the two offers below show, but its file is not passed
    // on: a tag naming another command must not run it.
    canvas->DoControl(QStringLiteral("LoadImage"), Tag({"Delete", "image"}));
    framework::SetFileChooserStandIn(nullptr);
    // Only the picture types that can be read: no Photoshop, no PICT.
    const QString types = HwPicture::HwOpenablePictureTypes();
    EXPECT_TRUE(types.contains(QStringLiteral("Image/Png"))) << types.toStdString();
    EXPECT_FALSE(types.contains(QStringLiteral("Image/Photoshop")) ||
                 types.contains(QStringLiteral("Image/Pict")))
        << types.toStdString();
    // Both commands offer the same: the kind "Open", the readable types and the document's folder.
    // The first was given in lower case.
    EXPECT_EQ(offered, QStringList(2, QStringLiteral("Open:") + types + u':' + folder.path()));
    ASSERT_EQ(recorder->sent.size(), 1u);
    EXPECT_EQ(recorder->sent[0].type, QStringLiteral("ChangeElement"));
    EXPECT_EQ(recorder->sent[0].first, QStringLiteral("image"));
    EXPECT_EQ(recorder->sent[0].second, file->URLPath());
    EXPECT_TRUE(recorder->sent[0].second.startsWith(QStringLiteral("file://")));
}

TEST_F(ControlCommands, ChangeElementNeedsExactlyTwoFields) {
    canvas->DoControl(QStringLiteral("ChangeElement"), Tag({"check", "2"}));
    canvas->DoControl(QStringLiteral("ChangeElement"), QStringLiteral("check"));
    canvas->DoControl(QStringLiteral("ChangeElement"), Tag({"check", "2", "3"}));
    // Of the three tags, the one with two fields gets through; with one field or three nothing is
    // sent.
    ASSERT_EQ(recorder->sent.size(), 1u);
    EXPECT_EQ(recorder->sent[0].first, QStringLiteral("check"));
    EXPECT_EQ(recorder->sent[0].second, QStringLiteral("2"));
}

TEST_F(ControlCommands, StructureCommandsSendTheirOperands) {
    // The box supplies operands: its corner 120,85 goes with "ADD0", and its size, 320 - 120 = 200
    // by 145 - 85 = 60, with "Resize".
    canvas->ControlBox()->boxRect = HwRect::New(120, 85, 320, 145);
    const struct {
        // The mixed spellings "ADD0", "Add1" and "add2" check that capitals make no difference.
        const char* command;
        QString type, first, second, third;
    } rows[] = {
        {"ADD0", "Add", "0", "120", "85"},
        {"Add1", "Add", "1", "", ""},
        {"add2", "Add", "2", "", ""},
        {"Delete", "Delete", "", "", ""},
        {"Restore", "Resize", "0", "0", ""},
        {"Resize", "Resize", "200", "60", ""},
        {"Edit", "Input", "Tessel", "", ""},
        {"Duplicate", "Move", "15", "15", "True"},
        {"Align", "Align", "Left", "", ""},
        {"ChangeTxSize", "ChangeProp", "textSize", "Left", ""},
        {"ChangeStageMode", "ChangeStage", "Resources/StageThemes/Grid.pat.png", "Left", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command);
        recorder->sent.clear();
        // The same argument goes to each command. "Align", "ChangeTxSize" and "ChangeStageMode"
        // pass it on; the other rows expect no trace of it.
        canvas->DoControl(QString::fromLatin1(row.command), QStringLiteral("Left"));
        ASSERT_EQ(recorder->sent.size(), 1u);
        const auto& sent = recorder->sent[0];
        EXPECT_EQ(sent.type, row.type);
        EXPECT_EQ(sent.first, row.first);
        EXPECT_EQ(sent.second, row.second);
        EXPECT_EQ(sent.third, row.third);
    }
    recorder->sent.clear();
    // An unknown command is ignored and does not reach the operator.
    canvas->DoControl(QStringLiteral("NoSuchCommand"), {});
    EXPECT_TRUE(recorder->sent.empty());
}

TEST_F(ControlCommands, InsertDataTesselWritesTheOutlineOfItsKind) {
    // With nothing selected and the root's control shown, the new tessel is expected to go under
    // the root, which is the first operand checked below.
    canvas->DoSelect(QStringLiteral("RemoveAll"));
    canvas->ControlBox()->isShowRootControl = true;
    // The corner of this box becomes the place of the new tessel, sent as "120,85".
    canvas->ControlBox()->boxRect = HwRect::New(120, 85, 121, 86);
    const struct {
        const char* label;
        QString arg, text, attribute, value;
    } rows[] = {
        {"note", Tag({"note", "abc"}), "New Text", "note", "abc"},
        {"web link", Tag({"link", "https://example.org/a/b"}), "example.org/a/b", "link",
         "https://example.org/a/b"},
        {"image without value", QStringLiteral("image"), "New Image", "image", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        recorder->sent.clear();
        canvas->DoControl(QStringLiteral("InsertDataTessel"), row.arg);
        ASSERT_EQ(recorder->sent.size(), 1u);
        const auto& sent = recorder->sent[0];
        EXPECT_EQ(sent.type, QStringLiteral("AddXml"));
        EXPECT_EQ(sent.firstValue.ObjectAs<qnNode>(), root);
        EXPECT_EQ(sent.third, QStringLiteral("120,85"));
        const auto document = sent.secondValue.ObjectAs<framework::XmlDocument>();
        // The second operand has to be an XML document, or the steps into it below would follow a
        // null pointer.
        ASSERT_TRUE(document);
        // The outline lies one level below the document's top element.
        const auto outline = document->FirstChild()->FirstChild();
        EXPECT_EQ(outline->GetAttribute(QStringLiteral("text")), row.text);
        EXPECT_EQ(outline->GetAttribute(row.attribute), row.value);
    }
}

TEST_F(ControlCommands, TheFontPanelKeepsTheRecentFontsNewestFirstWithinTheLimit) {
    App& app = App::Instance();
    const struct {
        const char* label;
        // The list is one string with commas. With "A,B,C", a limit of 3 and the choice "D", the
        // new font goes to the front and "C" drops off, which leaves "D,A,B".
        QString before;
        int limit;
        QString chosen, after;
    } rows[] = {
        {"a listed font moves to the front", "A,B,C", 3, "B", "B,A,C"},
        {"a new font pushes the last out", "A,B,C", 3, "D", "D,A,B"},
        {"a limit of 0 keeps none", "A,B,C", 0, "D", ""},
        {"an empty list", "", 3, "A", "A"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        // List and limit are set anew for each row, because the preferences belong to the shared
        // App and keep what the row before left.
        app.SetPrefValue(QStringLiteral("recentFonts"), row.before);
        app.SetPrefValue(QStringLiteral("System_FontMenuItems"), row.limit);
        canvas->SetFontChooser([&] { return row.chosen; });
        canvas->DoControl(QStringLiteral("ChangeFont_ShowPanel"), {});
        EXPECT_EQ(app.PrefValue(QStringLiteral("recentFonts")).StringValue(), row.after);
    }
    recorder->sent.clear();
    // An empty name stands for a cancelled panel.
    canvas->SetFontChooser([] { return QString(); });
    canvas->DoControl(QStringLiteral("ChangeFont_ShowPanel"), {});
    canvas->DoControl(QStringLiteral("ChangeFont"), QStringLiteral("C"));
    // Two commands were given, and the one message comes from "ChangeFont".
    ASSERT_EQ(recorder->sent.size(), 1u) << "cancelling the panel sends nothing";
    // "A" is what the last row of the table left, so neither the cancelled panel nor the font "C"
    // from the menu has changed the list.
    EXPECT_EQ(app.PrefValue(QStringLiteral("recentFonts")).StringValue(), QStringLiteral("A"))
        << "a font from the menu leaves the list";
}

TEST_F(ControlCommands, SelectSiblingsAndResolveChangeNoHistory) {
    // Ten below the first tessel at 100,100, near enough for the two boxes to overlap, which gives
    // "Resolve" something to do.
    auto second = modeltest::AddAt(root, 100, 110);
    canvas->root->Update(0);
    canvas->DoControl(QStringLiteral("SelectSiblings"), {});
    // SetUp selected the first tessel alone; the command adds its sibling, and the selection lists
    // the two in tree order.
    EXPECT_EQ(canvas->SelNodes(), (std::vector<qnNodePtr>{tessel, second}));
    canvas->DoControl(QStringLiteral("Resolve"), {});
    // Neither command goes through the operator, although "Resolve" does move tessels.
    EXPECT_TRUE(recorder->sent.empty());
    EXPECT_FALSE(second->GetNodeBounds(true)->IsIntersect(tessel->GetNodeBounds(true)))
        << "the overlapping tessels are pushed apart";
}
