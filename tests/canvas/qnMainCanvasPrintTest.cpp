// Printing: one PDF page per print of the stage or of the whole map, with and without the stage
// background, the footer line and the border; the page setup kept in the preferences; and the
// print picture taken as the scene stands, whatever frames run meanwhile.
#include "canvas/ViewTestWindow.h"

#include "TestSupport.h"
#include "app/App.h"
#include "foundation/HwDictionary.h"
#include "framework/FolderItem.h"
#include "framework/Printer.h"
#include "model/ModelTestSupport.h"
#include "sprites/HwPicture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

using viewtest::ViewTestWindow;

const QColor kStageColour(170, 200, 255);

QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The page rendered at dpi dots per inch, or the part of it that crop names in those dots.
QImage Render(const QString& pdf, int dpi, const QRect& crop = QRect()) {
    const QString stem = pdf + QStringLiteral(".render");
    QStringList arguments{QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                          QStringLiteral("-singlefile")};
    if (crop.isValid())
        arguments << QStringLiteral("-x") << QString::number(crop.x()) << QStringLiteral("-y")
                  << QString::number(crop.y()) << QStringLiteral("-W") << QString::number(crop.width())
                  << QStringLiteral("-H") << QString::number(crop.height());
    RunTool(QStringLiteral("pdftoppm"), arguments << pdf << stem);
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

bool IsStageColour(QRgb pixel) {
    return std::abs(qRed(pixel) - kStageColour.red()) < 12 &&
           std::abs(qGreen(pixel) - kStageColour.green()) < 12 &&
           std::abs(qBlue(pixel) - kStageColour.blue()) < 12;
}

// The bounding box of the pixels that pass the test.
QRect Where(const QImage& image, bool (*test)(QRgb)) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

bool IsDark(QRgb pixel) {
    return qGray(pixel) < 128;
}

class qnMainCanvasPrint : public ::testing::Test {
protected:
    void SetUp() override {
        modeltest::UseShippedDefaultStyles();
        window = std::make_shared<ViewTestWindow>();
        window->SetTitle(QStringLiteral("Untitled.quor"));
        canvas = window->canvas;
        canvas->Stop();
        canvas->SetStageArea(HwRect::New(0, 0, 800, 400));
        auto stage = HwPicture::HwNewPicture(800, 400, 32, true, framework::Color::RGB(170, 200, 255), false,
                                             framework::Color::RGB(0, 0, 0));
        canvas->root->Sprite(QStringLiteral("Stage"))->setImage(stage);
        top = qnNode::New();
        top->text = QStringLiteral("印刷の中心");
        top->x = 400;
        top->y = 200;
        canvas->RootNode()->NodeAdd(top, nullptr);
        UpdateNodesRect();
        canvas->DoScroll(QStringLiteral("Update"));
        canvas->Redraw(true, nullptr);
        for (const char* key : {"System_IsPrintWhole", "System_IsPrintBg", "System_IsPrintInfo",
                                "System_IsPrintBorder", "printerSettingXml"})
            App::Instance().SetPrefValue(QString::fromLatin1(key), QString());
        App::Instance().SetPrefValue(QStringLiteral("System_IsPrintBg"), true);
        pdf = testsupport::BuildPath(QStringLiteral("print-%1.pdf")
                                         .arg(testing::UnitTest::GetInstance()->current_test_info()->name()));
        QDir().mkpath(QFileInfo(pdf).path());
        QFile::remove(pdf);
        // The print dialog prints to the PDF file on A4 upright without margins.
        framework::SetPrintDialogHook([this](QPrinter& printer, bool isPageSetup) {
            if (isPageSetup)
                return pageSetupAnswer(printer);
            offeredFile = printer.outputFileName();
            printer.setOutputFileName(pdf);
            if (!keepPageSize) {
                printer.setPageSize(QPageSize(QPageSize::A4));
                printer.setPageOrientation(QPageLayout::Portrait);
            }
            printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
            return printConfirmed;
        });
    }
    void TearDown() override {
        framework::SetPrintDialogHook(nullptr);
        window.reset();
        App::Instance().ResetStyleTables();
    }
    void UpdateNodesRect() {
        canvas->RootNode()->Update(0);
        canvas->SetNodesRect(canvas->RootNode()->_boundsG.Duplicate());
    }
    QImage PrintAndRender(int dpi = 40) {
        canvas->DoPrint(QStringLiteral("Print"));
        EXPECT_TRUE(QFile::exists(pdf));
        const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
            << info.toStdString();
        return Render(pdf, dpi);
    }

    std::shared_ptr<ViewTestWindow> window;
    qnMainCanvas* canvas = nullptr;
    qnNodePtr top;
    QString pdf;
    QString offeredFile; // what the print dialog offered for a print to a file
    bool printConfirmed = true;
    bool keepPageSize = false;
    std::function<bool(QPrinter&)> pageSetupAnswer = [](QPrinter&) { return false; };
};

TEST_F(qnMainCanvasPrint, StageFillsThePageWidthCentredWithItsBackground) {
    const QImage page = PrintAndRender();
    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(
        QRegularExpression(QStringLiteral("Page size:\\s+59[56][.0-9]* x 84[12][.0-9]* pts \\(A4\\)"))))
        << info.toStdString();
    ASSERT_EQ(page.width(), 331);
    const QRect stage = Where(page, IsStageColour);
    EXPECT_LE(stage.left(), 1);
    EXPECT_GE(stage.right(), page.width() - 2);
    EXPECT_NEAR(stage.height() * 2, stage.width(), 4);
    EXPECT_NEAR(stage.center().y(), page.height() / 2, 2);
    // The tessel is drawn at the stage's centre.
    const QRect ink = Where(page, IsDark);
    ASSERT_TRUE(ink.isValid());
    EXPECT_TRUE(stage.contains(ink));
    EXPECT_NEAR(ink.left(), page.width() / 2, page.width() / 8);
    // Nothing beyond the map: no footer, no border.
    EXPECT_EQ(Where(page.copy(0, page.height() - 30, page.width(), 30), IsDark), QRect());
}

TEST_F(qnMainCanvasPrint, APrintToAFileIsOfferedBesideTheDocument) {
    QTemporaryDir folder;
    canvas->SetFileItem(framework::FolderItem::FromNativePath(folder.filePath(QStringLiteral("plan.quor"))));
    printConfirmed = false;
    canvas->DoPrint(QStringLiteral("Print"));
    EXPECT_EQ(QFileInfo(offeredFile).absolutePath(), folder.path()) << offeredFile.toStdString();
    EXPECT_TRUE(offeredFile.endsWith(QStringLiteral(".pdf")));
}

TEST_F(qnMainCanvasPrint, WithoutBackgroundTheStageIsLeftOutAndPrintableAgainAfterwards) {
    App::Instance().SetPrefValue(QStringLiteral("System_IsPrintBg"), false);
    const QImage page = PrintAndRender();
    EXPECT_EQ(Where(page, IsStageColour), QRect());
    EXPECT_TRUE(Where(page, IsDark).isValid());
    EXPECT_TRUE(canvas->root->Sprite(QStringLiteral("Stage"))->isPrintable);
}

TEST_F(qnMainCanvasPrint, WholeMapBeyondTheStageOnlyWhenAsked) {
    const auto far = qnNode::New();
    far->text = QStringLiteral("遠く");
    far->x = 1500;
    far->y = 600;
    canvas->RootNode()->NodeAdd(far, nullptr);
    UpdateNodesRect();
    ASSERT_GT(canvas->NodesRect()->right, 800);

    // Not asked: the stage alone, the far tessel cut off.
    const QImage stageOnly = PrintAndRender();
    const QRect stage = Where(stageOnly, IsStageColour);
    EXPECT_GE(stage.width(), stageOnly.width() - 2);

    App::Instance().SetPrefValue(QStringLiteral("System_IsPrintWhole"), true);
    const QImage whole = PrintAndRender();
    // The area is the tessels' rectangle grown by 10: from the top tessel's left to the far one's
    // right, leaving the stage's left part out.
    const QRect ink = Where(whole, IsDark);
    const double scale = double(whole.width()) / (canvas->NodesRect()->width() + 20);
    EXPECT_NEAR(ink.left(), 10 * scale, whole.width() / 25);
    EXPECT_NEAR(ink.right(), whole.width() - 10 * scale, whole.width() / 25);
    const QRect shownStage = Where(whole, IsStageColour);
    EXPECT_EQ(shownStage.left(), 0);
    EXPECT_LT(shownStage.width(), whole.width() / 2);

    // A map without tessels prints the stage whatever the preference says.
    canvas->RootNode()->NodeRemove(far);
    canvas->RootNode()->NodeRemove(top);
    canvas->SetNodesRect(HwRect::New(0, 0, 0, 0));
    const QImage empty = PrintAndRender();
    EXPECT_GE(Where(empty, IsStageColour).width(), empty.width() - 2);
}

TEST_F(qnMainCanvasPrint, FooterLineAndBorder) {
    App::Instance().SetPrefValue(QStringLiteral("System_IsPrintBg"), false);
    App::Instance().SetPrefValue(QStringLiteral("System_IsPrintInfo"), true);
    App::Instance().SetPrefValue(QStringLiteral("System_IsPrintBorder"), true);

    // An untitled document: the window's title, no date.
    const QImage page = PrintAndRender(100);
    QString text = RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(
        QRegularExpression(QStringLiteral("^Untitled\\.quor\\s*$"), QRegularExpression::MultilineOption)))
        << text.toStdString();
    // The footer ends 2 points from the right edge, after its trailing blank, at the bottom.
    const QRect footer = Where(page.copy(0, page.height() - 40, page.width(), 40), IsDark);
    ASSERT_TRUE(footer.isValid());
    EXPECT_LT(footer.right(), page.width() - 2 * 100 / 72.0);
    EXPECT_GT(footer.right(), page.width() - 15);
    EXPECT_GT(footer.top(), 12);
    EXPECT_GT(footer.left(), page.width() / 2);

    // The border: a hair line along the map's edges, here the stage's top edge.
    const int width = 4961; // A4 at 600 dpi
    const int borderY = (7016 - width / 2) / 2;
    const QImage fine = Render(pdf, 600, QRect(width / 4, borderY - 8, 16, 17));
    ASSERT_EQ(fine.height(), 17);
    int darkest = 255;
    for (int y = 0; y < fine.height(); ++y)
        darkest = std::min(darkest, qGray(fine.pixel(8, y)));
    EXPECT_LT(darkest, 200);

    // Title, author and a saved file.
    canvas->Props()->Value(QStringLiteral("title"), QStringLiteral("地図の題"));
    canvas->Props()->Value(QStringLiteral("author"), QStringLiteral("山田"));
    canvas->SetFileItem(
        std::make_shared<framework::FolderItem>(testsupport::FixturePath(QStringLiteral("files"))));
    PrintAndRender();
    text = RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("地図の題 by 山田 \\(.+\\)"))))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Untitled")));
}

TEST_F(qnMainCanvasPrint, PageSetupIsKeptAndCancelsChangeNothing) {
    // A cancelled page setup keeps what is stored.
    canvas->DoPrint(QStringLiteral("PageSetup"));
    EXPECT_EQ(App::Instance().PrefValue(QStringLiteral("printerSettingXml")).StringValue(), QString());

    pageSetupAnswer = [](QPrinter& printer) {
        printer.setPageSize(QPageSize(QPageSize::A5));
        printer.setPageOrientation(QPageLayout::Landscape);
        return true;
    };
    canvas->DoPrint(QStringLiteral("PageSetup"));
    const QString stored = App::Instance().PrefValue(QStringLiteral("printerSettingXml")).StringValue();
    EXPECT_FALSE(stored.isEmpty());

    // The next print starts from it.
    keepPageSize = true;
    PrintAndRender();
    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(
        QRegularExpression(QStringLiteral("Page size:\\s+595[.0-9]* x 4(19|20)[.0-9]* pts \\(A5\\)"))))
        << info.toStdString();

    // A cancelled print prints nothing and stores nothing.
    QFile::remove(pdf);
    printConfirmed = false;
    canvas->DoPrint(QStringLiteral("Print"));
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(App::Instance().PrefValue(QStringLiteral("printerSettingXml")).StringValue(), stored);
}

// A frame that draws the screen while the tessels make their print pictures must neither take
// them nor change the print, and the screen keeps what it showed.
TEST_F(qnMainCanvasPrint, PrintPictureIsTheSceneAsItStandsWhateverFramesRun) {
    const auto child = qnNode::New();
    child->text = QStringLiteral("子");
    top->NodeAdd(child, nullptr);
    UpdateNodesRect();
    canvas->Redraw(true, nullptr);

    const auto render = [&](bool withFrames) {
        if (withFrames)
            QTimer::singleShot(0, canvas, [this] { canvas->Redraw(true, HwRect::New(0, 0, 900, 600)); });
        auto picture = HwPicture::HwNewPicture(1600, 800, 32, true, framework::Color::RGB(255, 255, 255),
                                               false, framework::Color::RGB(0, 0, 0));
        canvas->DoPrint(QStringLiteral("DrawImage"), &picture->GetGraphics(), HwRect::New(0, 0, 1600, 800),
                        canvas->StageArea()->Duplicate());
        return picture->Image().copy();
    };
    const QImage screenBefore = canvas->GetImage()->Image().copy();
    const QImage quiet = render(false);
    const QImage busy = render(true);
    EXPECT_EQ(busy, quiet);
    EXPECT_EQ(canvas->GetImage()->Image(), screenBefore);
    // No print picture is left for the screen to show.
    EXPECT_FALSE(top->TextSprite()->printRecipe);
    EXPECT_FALSE(child->TextSprite()->printRecipe);
}

// The whole of a large map renders within a picture budget instead of asking for a picture
// of gigabytes, which cannot be made and would leave the page empty.
TEST_F(qnMainCanvasPrint, AHugeAreaStillPrintsItsTessels) {
    auto picture = HwPicture::HwNewPicture(1000, 1000, 32, true, framework::Color::RGB(255, 255, 255), false,
                                           framework::Color::RGB(0, 0, 0));
    const HwRect& box = top->_boundsG;
    canvas->DoPrint(QStringLiteral("DrawImage"), &picture->GetGraphics(), HwRect::New(0, 0, 1000, 1000),
                    HwRect::New(box.xCenter() - 10000, box.yCenter() - 10000, box.xCenter() + 10000,
                                box.yCenter() + 10000));
    int darkest = 255;
    for (int y = 490; y < 510; ++y)
        for (int x = 490; x < 510; ++x)
            darkest = std::min(darkest, qGray(picture->Image().pixel(x, y)));
    EXPECT_LT(darkest, 200);
    // The stage's corner lies where it should, scaled to 1/20.
    EXPECT_TRUE(
        IsStageColour(picture->Image().pixel(500 - box.xCenter() / 20 + 2, 500 - box.yCenter() / 20 + 2)));
}

} // namespace
