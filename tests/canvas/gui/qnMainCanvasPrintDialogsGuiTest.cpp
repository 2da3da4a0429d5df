// Page setup and print through Qt's own dialogs, as a user without a system printer meets
// them: the paper, orientation and margins chosen in page setup are kept and the print to a PDF
// file is made on them.
#include "CanvasGuiSupport.h"
#include "framework/Printer.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QLocalSocket>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using canvasgui::DocWindowTest;

namespace {

class PrintDialogs : public DocWindowTest {
protected:
    void SetUp() override {
        if (CupsSchedulerAnswers())
            GTEST_SKIP() << "a CUPS scheduler runs here: the print dialog offers its printers instead";
        DocWindowTest::SetUp();
        Add(300, 250, QStringLiteral("印刷の見本"));
        canvas->SetNodesRect(canvas->RootNode()->GetBounds(true));
        App::Instance().SetPrefValue(QStringLiteral("printerSettingXml"), QString());
    }
    void TearDown() override {
        if (IsSkipped())
            return;
        App::Instance().SetPrefValue(QStringLiteral("printerSettingXml"), QString());
        DocWindowTest::TearDown();
    }
    // Runs what the modal dialog of that kind needs done from inside its loop once it shows.
    template <typename Dialog> void WhenShown(std::function<void(Dialog&)> work) {
        QTimer::singleShot(300, [this, work] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                missed = true;
                return;
            }
            work(*dialog);
        });
    }
    static void ClickOk(QDialog& dialog) {
        for (auto* box : dialog.findChildren<QDialogButtonBox*>())
            if (QPushButton* ok = box->button(QDialogButtonBox::Ok)) {
                QTest::mouseClick(ok, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no OK button";
    }

    // The dialogs meet a user without a system printer only where no CUPS scheduler answers.
    static bool CupsSchedulerAnswers() {
        QLocalSocket socket;
        socket.connectToServer(QStringLiteral("/run/cups/cups.sock"));
        return socket.waitForConnected(200);
    }

    bool missed = false;
};

QString PdfInfo(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

TEST_F(PrintDialogs, PageSetupsPaperAndOrientationAreKeptAndPrintedOn) {
    WhenShown<QPageSetupDialog>([](QPageSetupDialog& dialog) {
        auto* size = dialog.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
        auto* landscape = dialog.findChild<QRadioButton*>(QStringLiteral("landscape"));
        ASSERT_TRUE(size && landscape);
        size->setCurrentIndex(size->findText(QStringLiteral("A5"), Qt::MatchStartsWith));
        QTest::mouseClick(landscape, Qt::LeftButton, {}, QPoint(8, landscape->height() / 2));
        // Margins of 20 mm on every side, typed in as a user would.
        for (const char* side : {"leftMargin", "topMargin", "rightMargin", "bottomMargin"}) {
            auto* margin = dialog.findChild<QDoubleSpinBox*>(QString::fromLatin1(side));
            ASSERT_TRUE(margin) << side;
            margin->selectAll();
            QTest::keyClicks(margin, QStringLiteral("20"));
            QTest::keyClick(margin, Qt::Key_Tab);
        }
        QTest::qWait(100);
        canvasgui::ScreenShot(dialog, QStringLiteral("print-page-setup.png"));
        ClickOk(dialog);
    });
    canvas->DoPrint(QStringLiteral("PageSetup"));
    ASSERT_FALSE(missed);
    framework::PrinterSetup stored;
    stored.SetSetupString(App::Instance().PrefValue(QStringLiteral("printerSettingXml")).StringValue());
    const QPageLayout layout = stored.Printer().pageLayout();
    EXPECT_EQ(layout.pageSize().id(), QPageSize::A5);
    EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    for (const qreal side : {margins.left(), margins.top(), margins.right(), margins.bottom()})
        EXPECT_NEAR(side, 20, 0.2);

    const QString pdf = testsupport::BuildPath(QStringLiteral("print-after-page-setup.pdf"));
    QFile::remove(pdf);
    WhenShown<QPrintDialog>([pdf](QPrintDialog& dialog) {
        // Without a system printer the dialog offers the print to a PDF file.
        auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_TRUE(file);
        file->setText(pdf);
        QTest::qWait(100);
        canvasgui::ScreenShot(dialog, QStringLiteral("print-dialog.png"));
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    canvas->DoPrint(QStringLiteral("Print"));
    ASSERT_FALSE(missed);
    ASSERT_TRUE(QFile::exists(pdf));
    const QString info = PdfInfo(pdf);
    EXPECT_TRUE(
        info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595[.0-9]* x 4(19|20)[.0-9]* pts"))))
        << info.toStdString();
}
