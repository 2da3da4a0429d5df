// The application command dispatcher: help items, the error report, the export mark, the open
// dialog cancelled, the debug census.
#include "app/App.h"

#include "app/qnDocMenu.h"
#include "foundation/HwPrefsManager.h"
#include "framework/AtomicWrite.h"
#include "framework/Exceptions.h"
#include "services/ModalAnswer.h"
#include "services/StderrCapture.h"
#include "services/diagnostics/HwDebugDialog.h"
#include "services/diagnostics/HwTraceWindow.h"
#include "services/editfield/HwEditField.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Collects the addresses the application would open. The hook captures this object, so the
// destructor clears it before the list goes away; an address opened later would otherwise be
// written to a dead object.
struct Shown {
    Shown() {
        App::Instance().showURL = [this](const QString& address) { addresses << address; };
    }
    ~Shown() { App::Instance().showURL = nullptr; }
    QStringList addresses;
};

} // namespace

TEST(AppCommands, HelpItemsOpenTheirAddressesAndTheResourcesFolderAfterTheAlert) {
    App& app = App::Instance();
    app.PrefValue(QStringLiteral("version"));
    app.Prefs->SetValue(QStringLiteral("URL_Home"), QStringLiteral("https://example.org/home"));
    Shown shown;
    MessageBoxAnswerer alerts;
    app.DoEvent(QStringLiteral("Help_Item"), 0);
    // The command name is matched without regard to case: this spelling opens the home address
    // just as the capitalised one would.
    app.DoEvent(QStringLiteral("help_item"), 1);
    // Neither -1 nor 4 belongs to an item. Both must pass silently, which is why four calls leave
    // two addresses and no alert.
    app.DoEvent(QStringLiteral("Help_Item"), -1);
    app.DoEvent(QStringLiteral("Help_Item"), 4);
    EXPECT_EQ(shown.addresses, QStringList({"Resources/Help/UsersGuide.html", "https://example.org/home"}));
    EXPECT_TRUE(alerts.fullTexts.isEmpty());
    // Item 3 is the one that shows an alert, and its address is added to the two already
    // collected.
    app.DoEvent(QStringLiteral("Help_Item"), 3);
    ASSERT_EQ(alerts.fullTexts.size(), 1);
    EXPECT_TRUE(alerts.fullTexts[0].startsWith(QStringLiteral("リソースフォルダを開きます。")));
    EXPECT_EQ(shown.addresses.last(), QStringLiteral("Resources/"));
}

TEST(AppCommands, TheErrorReportOffersAMailWithEverythingEncoded) {
    App& app = App::Instance();
    app.PrefValue(QStringLiteral("version"));
    app.Prefs->SetValue(QStringLiteral("URL_ReportAddress"), QStringLiteral("bugs@example.org"));
    Shown shown;
    {
        // "OK" ends it there.
        MessageBoxAnswerer ok(QStringLiteral("OK"));
        app.isDebugMode = true;
        // In debug mode the handler answers false even though the user has seen the alert, and
        // "OK" must open no mail.
        EXPECT_FALSE(app.Event_UnhandledException(
            std::make_exception_ptr(framework::IOException(QStringLiteral("disk gone")))));
        EXPECT_TRUE(shown.addresses.isEmpty());
        ASSERT_EQ(ok.fullTexts.size(), 1);
        EXPECT_TRUE(
            ok.fullTexts[0].startsWith(QStringLiteral("予期せぬエラーが発生しました。|Error: IOException")))
            << ok.fullTexts[0].toStdString();
    }
    {
        MessageBoxAnswerer report(QStringLiteral("作者に報告する"));
        // The second argument is the error number. It comes back in the mail as "Error No: 5",
        // with the blanks and the colon percent-encoded.
        app.Event_UnhandledException(
            std::make_exception_ptr(framework::IOException(QStringLiteral("disk gone 日本"), 5)));
        ASSERT_EQ(shown.addresses.size(), 1);
        const QString mail = shown.addresses[0];
        EXPECT_TRUE(mail.startsWith(QStringLiteral("mailto:bugs@example.org?subject=%5BQL.bug%5D%20")))
            << mail.toStdString();
        // Only codes 33 to 126 may appear, so a blank (32) fails as surely as a raw 日 would. The
        // message text holds both kinds, which makes this loop a check of the encoding and not
        // only of the fixed subject.
        for (const QChar c : mail)
            EXPECT_TRUE(c.unicode() > 32 && c.unicode() < 127) << "raw character " << int(c.unicode());
        EXPECT_TRUE(mail.contains(QStringLiteral("Error%20No%3A%205")));
    }
    app.isDebugMode = false;
    // Outside debug mode the error is handled and logged; only a failed file is reported.
    MessageBoxAnswerer none;
    // With debug mode off the same handler answers true, and an exception that is not about a file
    // shows no alert at all.
    EXPECT_TRUE(app.Event_UnhandledException(
        std::make_exception_ptr(framework::NilObjectException(QStringLiteral("x")))));
    EXPECT_TRUE(none.fullTexts.isEmpty());
    // A failed write: the user reads the reason in the program's words, the log keeps the
    // system's and does not call it unhandled.
    std::exception_ptr failedWrite;
    // The folder does not exist, so the write throws. The exception is kept as a pointer because
    // the handler is called with it only after the catch block has ended.
    try {
        framework::WriteFileAtomically(QStringLiteral("/nonexistent-folder/map.quor"), "x");
    } catch (...) {
        failedWrite = std::current_exception();
    }
    // The capture starts after the failed write, so the text read below comes from the handler's
    // own call.
    StderrCapture log;
    EXPECT_TRUE(app.Event_UnhandledException(failedWrite));
    const QString logged = log.Text();
    // The answerer made for the previous check is still in place and had recorded nothing, so a
    // count of 1 is this alert alone.
    ASSERT_EQ(none.fullTexts.size(), 1);
    // The bar divides the two parts of an alert's text. Nothing follows it here, whereas the debug
    // report above has the error's name after it.
    EXPECT_EQ(none.fullTexts[0],
              QStringLiteral("ファイルを読み書きできませんでした。\n\n\"/nonexistent-folder/map.quor\" "
                             "に書き込めません。ファイルまたはフォルダが見つかりません。|"));
    EXPECT_TRUE(logged.contains(QStringLiteral("No such file or directory"))) << logged.toStdString();
    EXPECT_FALSE(logged.contains(QStringLiteral("unhandled"))) << logged.toStdString();
}

TEST(AppCommands, TheExportItemStaysEnabledOnlyWhenAWindowMarkedIt) {
    App& app = App::Instance();
    app.PrefValue(QStringLiteral("version"));
    const auto exportItem = qnDocMenu()->FindItem(QStringLiteral("File_Export"));
    // Stands in for a window that claims the item during the pass: the item is enabled and its tag
    // set. The first pass uses up the tag, so the second finds an enabled item without a mark and
    // disables it.
    exportItem->SetEnabled(true);
    exportItem->SetTag(true);
    app.DoEvent(QStringLiteral("EnableMenuItem"));
    EXPECT_TRUE(exportItem->Enabled());
    EXPECT_TRUE(exportItem->Tag().IsNil()) << "the mark is cleared for the next pass";
    app.DoEvent(QStringLiteral("EnableMenuItem"));
    EXPECT_FALSE(exportItem->Enabled()) << "no window claimed it";
}

TEST(AppCommands, OpenWithTheDialogCancelledDoesNothing) {
    App& app = App::Instance();
    app.PrefValue(QStringLiteral("version"));
    const QStringList before = app._recentFiles;
    int asked = 0;
    // Answering null is how the chooser reports that the user cancelled; the counter proves that
    // it was asked at all.
    app.openFileChooser = [&] {
        ++asked;
        return nullptr;
    };
    MessageBoxAnswerer alerts;
    const int windows = framework::Window::WindowCount();
    app.DoEvent(QStringLiteral("File_Open"));
    // The chooser refers to this test's local counter, so it must not outlive the test.
    app.openFileChooser = nullptr;
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(framework::Window::WindowCount(), windows);
    EXPECT_TRUE(alerts.fullTexts.isEmpty());
    EXPECT_EQ(app._recentFiles, before);
}

TEST(AppCommands, TheMemoryCensusTracesTheClassesAndTheSystemLines) {
    App& app = App::Instance();
    int shown = 0;
    QString firstCheck;
    // The answer may be asked for more than once in a single census, so it counts its calls: the
    // first two confirm and a third cancels.
    app.debugDialogAnswer = [&](HwDebugDialog& dialog) {
        // Read before the text is replaced below, so this keeps the class list the dialog proposed
        // by itself.
        if (++shown == 1)
            firstCheck = dialog.ef(0)->Text();
        // The blanks around the names are deliberate. The trace must still find both classes,
        // while the next census must show the text exactly as typed, blanks included.
        dialog.ef(0)->SetText(QStringLiteral(" HwPrefsManager , qnDocWindow "));
        dialog.result = shown == 3 ? QStringLiteral("キャンセル") : QStringLiteral("OK");
    };
    app.DoDebug(QString());
    EXPECT_TRUE(firstCheck.startsWith(QStringLiteral("qnDocWindow, qnMainCanvas")));
    const QString trace = HwTraceWindow::Instance()->EditField1()->Text();
    EXPECT_TRUE(trace.contains(QStringLiteral("[HwPrefsManager]")));
    EXPECT_TRUE(trace.contains(QStringLiteral("[qnDocWindow]")));
    EXPECT_TRUE(trace.contains(QStringLiteral("[System]")));
    EXPECT_TRUE(trace.contains(QRegularExpression(QStringLiteral("-- Memory used = \\d+KB"))));
    EXPECT_TRUE(trace.contains(QStringLiteral("-- Window count = ")));
    // The next census shows what was confirmed last; a cancelled one traces nothing.
    app.debugDialogAnswer = [&](HwDebugDialog& dialog) {
        firstCheck = dialog.ef(0)->Text();
        dialog.result = QStringLiteral("キャンセル");
    };
    // Taken just before the cancelled census, so that even one added line would make the two texts
    // differ.
    const QString before = HwTraceWindow::Instance()->EditField1()->Text();
    app.DoDebug(QString());
    EXPECT_EQ(firstCheck, QStringLiteral(" HwPrefsManager , qnDocWindow "));
    EXPECT_EQ(HwTraceWindow::Instance()->EditField1()->Text(), before);
    // Both answers capture locals of this test by reference, so the hook is cleared before they
    // go.
    app.debugDialogAnswer = nullptr;
}
