// The exports of the front document: the menu, OPML, the two text forms, the pictures of the
// stage and the image PDF, each through the real file writers.
#include "dialogs/export/qnExporter.h"

#include "DocumentWindows.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/qnDocWindow.h"
#include "canvas/qnFileTypes.h"
#include "canvas/qnMainCanvas.h"
#include "dialogs/export/qnExporterJpegDlg.h"
#include "foundation/HwPrefsManager.h"
#include "foundation/files/HwFileType.h"
#include "foundation/files/HwFileTypes.h"
#include "framework/FileChooser.h"
#include "framework/FolderItem.h"
#include "framework/Label.h"
#include "framework/MenuItem.h"
#include "framework/PushButton.h"
#include "framework/Slider.h"
#include "framework/XmlDocument.h"
#include "model/qnNode.h"
#include "services/ModalAnswer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QString kTemplates = QStringLiteral(QUORLANE_BUILD_DIR "/Resources/Templates");

// Returns standard output followed by standard error, so a failed check can print the tool's own
// messages. The wait is limited to 60 seconds, and the exit code is passed on only if the caller
// gives a place for it.
QString RunTool(const QString& program, const QStringList& arguments, int* exitCode = nullptr) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

QString ReadText(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

// A map to export: the meeting-notes template opened as a document, with a tessel whose text
// and note carry line breaks and a control character.
class Exporter : public ::testing::Test {
protected:
    void SetUp() override {
        // The file types start-up registers.
        HwFileTypes::Initialize();
        HwFileType::Init();
        qnFileTypes::Initialize();
        app.PrefValue(QStringLiteral("version"));
        app.quitWithLastWindow = false;
        // The test works on a copy in the temporary folder, so the template stays untouched. The
        // name Plan is what the suggested file names and the OPML title are later compared with.
        const QString path = folder.filePath(QStringLiteral("Plan.quor"));
        QFile::copy(QDir(kTemplates).filePath(QStringLiteral("議事録.quor")), path);
        app.DoEvent(QStringLiteral("File_Open"), framework::FolderItem::FromNativePath(path));
        // The tests take window 0 as their document, so a window left open by another test has to
        // stop the fixture here.
        ASSERT_EQ(OpenWindows().size(), 1u);
        canvas = OpenWindows()[0]->MainCanvas();
        auto top = canvas->RootNode()->Children().front();
        // The carriage return and the control character are here to tell the formats apart: OPML
        // drops both from the text, while the text forms drop only the carriage return.
        top->text = QStringLiteral("Goals\rtwo\x01");
        top->note = QStringLiteral("Red\rBlue");
        // Answers in place of the file dialog and records each question as kind, types and
        // suggested name, joined by colons. An empty chosen name returns null, which stands for
        // the user cancelling.
        framework::SetFileChooserStandIn(
            [this](const QString& kind, const QString& types, const QString& name, const QString&) {
                asked << kind + QLatin1Char(':') + types + QLatin1Char(':') + name;
                return chosen.isEmpty() ? nullptr
                                        : framework::FolderItem::FromNativePath(folder.filePath(chosen));
            });
    }
    void TearDown() override {
        framework::SetFileChooserStandIn({});
        for (qnDocWindow* window : OpenWindows()) {
            window->MainCanvas()->SetReverting(true);
            window->Close();
        }
    }
    App& app = App::Instance();
    QTemporaryDir folder;
    // Not owned: it belongs to the document window and is valid until TearDown closes that window.
    qnMainCanvas* canvas = nullptr;
    std::shared_ptr<qnExporter> exporter = std::make_shared<qnExporter>();
    // A name relative to the temporary folder, set before each export. Left empty, it makes the
    // export see a cancelled dialog.
    QString chosen;
    QStringList asked;
};

} // namespace

TEST_F(Exporter, TheSubmenuHasItsEntriesTaggedByPosition) {
    auto parent = std::make_shared<framework::MenuItem>();
    exporter->AddMenuItems(parent);
    ASSERT_EQ(parent->Count(), 10);
    EXPECT_EQ(parent->Item(0)->Text(), QStringLiteral("Outline Processer Markup Language (OPML)..."));
    EXPECT_EQ(parent->Item(1)->Text(), QStringLiteral("-"));
    EXPECT_EQ(parent->Item(9)->Text(), QStringLiteral("イメージPDF (PDF)..."));
    // Separators take up positions too, so the entry after them still has its own index as its
    // tag.
    EXPECT_EQ(parent->Item(5)->Tag().IntegerValue(), 5);
    exporter->DoCallback(QStringLiteral("MenuItem"), QStringLiteral("Action"),
                         framework::Variant(parent->Item(1)), {}, {});
    EXPECT_TRUE(asked.isEmpty()) << "a separator does nothing";
}

TEST_F(Exporter, OpmlCarriesTextAndNotesOnlyAndReadsBack) {
    chosen = QStringLiteral("Plan.opml");
    // Neither U+FFFE nor the escape character is allowed in XML 1.0. Added at the end of the note,
    // they must vanish and leave the note's earlier text as it was.
    canvas->RootNode()->Children().front()->note += QStringLiteral("\uFFFE\x1B");
    exporter->Opml_Export();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], QStringLiteral("Save:Quorlane/Opml:Plan.opml"))
        << "the window title's body suggested";
    const QString path = folder.filePath(chosen);
    const QString text = ReadText(path);
    const auto document = framework::XmlDocument::Create(text);
    // The first child is the outer element; its child 0 comes before the body, which is child 1.
    const auto body = document->FirstChild()->Child(1);
    ASSERT_NE(body, nullptr);
    const auto first = body->FirstChild();
    EXPECT_EQ(first->GetAttribute(QStringLiteral("text")), QStringLiteral("Goalstwo"))
        << "carriage returns and control characters left out";
    EXPECT_EQ(first->GetAttribute(QStringLiteral("_note")), QStringLiteral("Red\rBlue"))
        << "characters XML has no place for left out, as a save leaves them out";
    // The raw file is searched as well, because XML 1.0 forbids this character even when written
    // as a numeric reference.
    EXPECT_FALSE(text.contains(QStringLiteral("&#1;")) || text.contains(QStringLiteral("&#01;")));
    // Only the shape of the date is checked, as the export takes the current time.
    EXPECT_TRUE(text.contains(
        QRegularExpression(QStringLiteral("<dateCreated>\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d<"))));
    EXPECT_TRUE(text.contains(QStringLiteral("<title>Plan.quor</title>")));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(testsupport::XmlErrors(written.readAll()), "");
    QFile::copy(path, testsupport::BuildPath(QStringLiteral("export-sample.opml")));

    // The program opens its own export as a plain outline of the same tessels.
    app.DoEvent(QStringLiteral("File_Open"), framework::FolderItem::FromNativePath(path));
    ASSERT_EQ(OpenWindows().size(), 2u);
    // The newly opened document comes first in the list, so window 0 is now the reopened outline,
    // while canvas still points to the original map.
    qnMainCanvas* reopened = OpenWindows()[0]->MainCanvas();
    ASSERT_EQ(reopened->RootNode()->Children().size(), canvas->RootNode()->Children().size());
    EXPECT_EQ(reopened->RootNode()->Children().front()->text, QStringLiteral("Goalstwo"));
}

TEST(ExporterOpml, AnEmptyMapHasAnEmptyBodyAndADeepChainNestsWithoutRecursion) {
    const auto root = qnNode::New(qnNode::kRootName);
    // The time is passed in, so the exact text can be compared, including the leading zero that 9
    // o'clock gets.
    const QString empty =
        qnExporter::OpmlText(*root, QStringLiteral("T"), QDateTime(QDate(2011, 5, 14), QTime(9, 30, 5)));
    EXPECT_TRUE(empty.contains(QStringLiteral("<dateModified>2011-05-14 09:30:05</dateModified>")));
    EXPECT_TRUE(empty.contains(QStringLiteral("<body />")) || empty.contains(QStringLiteral("<body/>")));
    qnNode* parent = root.get();
    // Each pass hangs the new node under the last one, giving a single chain 3000 levels deep. The
    // local pointer ends with each pass; the tree's own reference keeps the node alive for the
    // next.
    for (int i = 0; i < 3000; ++i) {
        auto child = qnNode::New(QStringLiteral("n"));
        child->text = QString::number(i);
        parent->NodeAdd(child, nullptr);
        parent = child.get();
    }
    const QString deep = qnExporter::OpmlText(*root, QStringLiteral("T"), QDateTime::currentDateTime());
    // The root writes no outline of its own, so 3000 nodes give 3000 opening tags. Closing tags
    // begin with a slash and do not match.
    EXPECT_EQ(deep.count(QStringLiteral("<outline ")), 3000);
    EXPECT_EQ(testsupport::XmlErrors(deep.toUtf8()), "");
    // The closing quote is part of the search, so "0" cannot match inside "10" or "2990". The
    // deepest node must come after the outermost.
    EXPECT_GT(deep.indexOf(QStringLiteral("text=\"2999\"")), deep.indexOf(QStringLiteral("text=\"0\"")));
}

TEST_F(Exporter, TextExportsInTabAndDotForm) {
    struct Row {
        const char* form;
        const char* firstLine;
        const char* noteLine;
    };
    // The outline form marks a tessel with a dash and indents its note; the dot form marks it with
    // a dot and leaves the note at the margin. The note line is just Red, so its carriage return
    // has become a line break.
    const Row rows[] = {{"Outline", "- Goalstwo\x01", " Red"}, {"Dot", ".Goalstwo\x01", "Red"}};
    for (const Row& row : rows) {
        chosen = QStringLiteral("Plan-") + QLatin1String(row.form) + QStringLiteral(".txt");
        exporter->Text_Export(QLatin1String(row.form));
        const QStringList lines = ReadText(folder.filePath(chosen)).split(QLatin1Char('\n'));
        ASSERT_GE(lines.size(), 3) << row.form;
        EXPECT_EQ(lines[0], QString::fromUtf8(row.firstLine)) << row.form;
        EXPECT_EQ(lines[1], QLatin1String(row.noteLine)) << row.form;
    }
    // The suggested name is the same for both forms; the names the files really got come from
    // chosen.
    EXPECT_TRUE(asked[0].endsWith(QStringLiteral(":Text/Plain:Plan.txt")));
}

TEST_F(Exporter, EachPictureTypeIsTheStageAtItsSize) {
    app.SetPrefValue(QStringLiteral("exportImageQuality"), 95);
    // The JPEG question: OK on whatever the slider shows when it comes up.
    int shownPosition = -1;
    QTimer poll;
    // The question holds up Image_Export until it is answered, so the answer has to come from a
    // timer that runs meanwhile. The position is read before the button is pushed, while the
    // dialog is still up.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (int i = 0; i < framework::Window::WindowCount(); ++i)
            if (auto* dialog = dynamic_cast<qnExporterJpegDlg*>(framework::Window::WindowAt(i));
                dialog && dialog->Visible()) {
                shownPosition = dialog->MainSlider()->Value();
                dialog->Buttons(1)->Push();
            }
    });
    poll.start(5);
    const QSize stage(canvas->StageArea()->width(), canvas->StageArea()->height());
    for (const char* type : {"JPEG", "PNG", "TIFF"}) {
        chosen = QStringLiteral("stage.") + QString::fromLatin1(type).toLower();
        exporter->Image_Export(QLatin1String(type));
        // A missing or unreadable file gives a null image of size 0 by 0, so the size check also
        // proves that the file was written and can be decoded.
        const QImage written(folder.filePath(chosen));
        EXPECT_EQ(written.size(), stage) << type;
    }
    // The slider moves in steps of ten: 95 is cut down to position 9, and pressing OK on it stores
    // 9 times 10, which is 90.
    EXPECT_EQ(shownPosition, 9) << "95 opens at 9";
    EXPECT_EQ(app.PrefValue(QStringLiteral("exportImageQuality")).IntegerValue(), 90)
        << "stored as a multiple of ten";
    QFile::copy(folder.filePath(QStringLiteral("stage.png")),
                testsupport::BuildPath(QStringLiteral("export-sample.png")));
}

TEST(ExporterJpegDialog, TheLabelFollowsTheSliderAndOnlyOkAccepts) {
    qnExporterJpegDlg dialog;
    EXPECT_EQ(dialog.ValueText()->Text(), QStringLiteral("0"));
    dialog.MainSlider()->SetValue(9);
    EXPECT_EQ(dialog.ValueText()->Text(), QStringLiteral("90"));
    EXPECT_FALSE(dialog.Accepted());
    // Index 0 is Cancel and index 1 is OK. Cancel goes first, to show that it leaves Accepted
    // false before OK turns it true.
    dialog.DoEvent(QStringLiteral("Buttons.Action"), 0);
    EXPECT_FALSE(dialog.Accepted()) << "Cancel";
    dialog.DoEvent(QStringLiteral("Buttons.Action"), 1);
    EXPECT_TRUE(dialog.Accepted());
    EXPECT_EQ(dialog.Buttons(0)->Caption(), QStringLiteral("キャンセル"));
}

TEST_F(Exporter, TheImagePdfIsOnePageOfTheStageWithOneJpeg) {
    chosen = QStringLiteral("stage.pdf");
    exporter->Pdf_Export();
    const QString path = folder.filePath(chosen);
    ASSERT_TRUE(QFile::exists(path));
    // Starts at a value other than success, so the check below depends on RunTool having stored
    // the exit code.
    int qpdf = -1;
    const QString check = RunTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}, &qpdf);
    EXPECT_EQ(qpdf, 0) << check.toStdString();
    const QString info = RunTool(QStringLiteral("pdfinfo"), {path});
    // The line end in the pattern keeps a count such as 10 or 12 from passing as 1.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    // One stage pixel becomes one PDF point, so the page measures in points what the stage
    // measures in pixels.
    const QString size = QStringLiteral("Page size:\\s+%1 x %2 pts")
                             .arg(canvas->StageArea()->width())
                             .arg(canvas->StageArea()->height());
    EXPECT_TRUE(info.contains(QRegularExpression(size))) << info.toStdString();
    const QString images = RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    // The tool lists one row per image with its encoding, so a single "jpeg" means that the stage
    // was stored as one picture and not cut into strips or tiles.
    EXPECT_EQ(images.count(QStringLiteral("jpeg")), 1) << images.toStdString();
    EXPECT_EQ(qnMainCanvas::CurrentProgressWindow(), nullptr) << "the progress window is closed";
    QFile::copy(path, testsupport::BuildPath(QStringLiteral("export-sample.pdf")));
}

TEST_F(Exporter, AFailedWriteTellsTheUserAndLeavesNoFile) {
    // Set up before the exports, because a message box would otherwise wait for a user and hold up
    // the test.
    MessageBoxAnswerer answerer;
    // A reference, not a copy, so the last count also sees any alert raised after this point.
    const QStringList& alerts = answerer.texts;
    // The folder does not exist, so the file cannot be created. The export must not make the
    // folder either, as checked below.
    chosen = QStringLiteral("missing-folder/Plan.opml");
    exporter->Opml_Export();
    chosen = QStringLiteral("missing-folder/Plan.pdf");
    exporter->Pdf_Export();
    ASSERT_EQ(alerts.size(), 2);
    EXPECT_TRUE(alerts[0].startsWith(QStringLiteral("File could not be saved."))) << alerts[0].toStdString();
    EXPECT_TRUE(alerts[1].startsWith(QStringLiteral("An error occurred while saving the PDF")));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("missing-folder"))));
    chosen.clear();
    exporter->Text_Export(QStringLiteral("Dot"));
    EXPECT_EQ(alerts.size(), 2) << "cancelling the dialog writes nothing and says nothing";
}
