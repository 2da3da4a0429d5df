// The address dialog and the document settings dialog, driven with real keys.
#include "../../services/ModalAnswer.h"
#include "DialogGuiSupport.h"
#include "TestSupport.h"

#include "app/App.h"
#include "app/qnDocWindow.h"
#include "canvas/DocumentCanvas.h"
#include "canvas/qnMainCanvas.h"
#include "dialogs/qnSettingDialog.h"
#include "edit/qnMainCanvasOperator.h"
#include "elements/qnElemLinkUrlDlg.h"
#include "elements/qnElementGroup.h"
#include "foundation/HwDictionary.h"
#include "framework/Application.h"
#include "framework/FolderItem.h"
#include "framework/Label.h"
#include "framework/MenuItem.h"
#include "framework/PushButton.h"
#include "model/ModelTestSupport.h"
#include "services/editfield/HwEditField.h"

#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Events are run first so that pending layout and painting are done before the grab. The picture
// is for looking at: the test fails when it cannot be written, not when it looks different.
void Shot(QWidget& dialog, const QString& name) {
    framework::Application::DoEvents(50);
    EXPECT_TRUE(dialog.grab().save(testsupport::BuildPath(name)));
}

// How one run of the address dialog ended. The text is filled in after a cancel too, so look at
// accepted before relying on it.
struct UrlRun {
    bool accepted;
    QString text;
};

// The answer is armed before RunWithin, because that call returns only when the dialog has ended
// and act has to work inside it. So act must itself end the dialog, with a key or by closing it.
UrlRun RunUrlDialog(const std::function<void(qnElemLinkUrlDlg&)>& act) {
    auto dialog = std::make_shared<qnElemLinkUrlDlg>();
    AnswerNextModal([&](QWidget&) { act(*dialog); });
    const bool accepted = dialog->RunWithin(nullptr);
    // Read between the end of the run and Close(), while the field can still be asked.
    UrlRun run{accepted, dialog->fields(0)->text()};
    dialog->Close();
    return run;
}

// The stage size is taken as text, not as numbers, so that a test can hand in what a user might
// type, such as "abc" or nothing.
qnSettingsForm Form(const QString& width, const QString& height) {
    qnSettingsForm form;
    form.title = QStringLiteral("計画");
    form.author = QStringLiteral("山田");
    form.savedAt = QStringLiteral("--");
    form.filePath = QStringLiteral("--");
    form.stageWidth = width;
    form.stageHeight = height;
    return form;
}

} // namespace

// Each run builds a new dialog, so the preset is back in the field every time and nothing typed in
// one run reaches the next.
TEST(qnElemLinkUrlDlg, ReturnAcceptsWhatTheFieldHoldsEscapeCancels) {
    UrlRun run = RunUrlDialog([](qnElemLinkUrlDlg& dialog) {
        // Keys need a focused field, hence the wait. An ASSERT that fails in here leaves only the
        // lambda; the test body goes on once the run has ended.
        ASSERT_TRUE(Focus(dialog, *dialog.fields(0)));
        Shot(dialog, QStringLiteral("dialog-url.png"));
        QTest::keyClick(dialog.fields(0), Qt::Key_Return);
    });
    EXPECT_TRUE(run.accepted);
    EXPECT_EQ(run.text, QStringLiteral("http://")) << "OK without editing keeps the preset";

    // The whole preset is selected at focus, so typing replaces it.
    run = RunUrlDialog([](qnElemLinkUrlDlg& dialog) {
        ASSERT_TRUE(Focus(dialog, *dialog.fields(0)));
        QTest::keyClicks(dialog.fields(0), QStringLiteral("example.org/a"));
        // Qt::Key_Enter is the key of the number pad, Qt::Key_Return the main one. Both have to
        // accept.
        QTest::keyClick(dialog.fields(0), Qt::Key_Enter);
    });
    EXPECT_TRUE(run.accepted);
    EXPECT_EQ(run.text, QStringLiteral("example.org/a"));

    run = RunUrlDialog([](qnElemLinkUrlDlg& dialog) {
        ASSERT_TRUE(Focus(dialog, *dialog.fields(0)));
        // One Backspace empties the field only because the whole preset is selected; with a bare
        // cursor at the end it would leave "http:/".
        QTest::keyClick(dialog.fields(0), Qt::Key_Backspace);
        QTest::keyClick(dialog.fields(0), Qt::Key_Return);
    });
    EXPECT_TRUE(run.accepted) << "an empty field is accepted too";
    EXPECT_EQ(run.text, QString());

    run = RunUrlDialog([](qnElemLinkUrlDlg& dialog) {
        ASSERT_TRUE(Focus(dialog, *dialog.fields(0)));
        QTest::keyClick(dialog.fields(0), Qt::Key_Escape);
    });
    EXPECT_FALSE(run.accepted);

    run = RunUrlDialog([](qnElemLinkUrlDlg& dialog) { dialog.close(); });
    EXPECT_FALSE(run.accepted) << "closed without a button: cancelled";
}

TEST(qnSettingDialog, LoadsTheFormAndTabsThroughTheFieldsInOrder) {
    qnSettingsForm form = Form(QStringLiteral("520"), QStringLiteral("320"));
    form.savedAt = QStringLiteral("2026/12/26 15:10");
    form.filePath = QStringLiteral("/home/山田/マップ/とても長いフォルダの名前/さらに長いフォルダ/計画.quor");
    // Filled inside the dialog but kept outside it, so that its size can be checked after the run.
    std::vector<QWidget*> focusOrder;
    AnswerNextModal([&](QWidget& modal) {
        // The cast to a reference throws when some other modal window comes up, so a wrong dialog
        // cannot pass unnoticed.
        auto& dialog = dynamic_cast<qnSettingDialog&>(modal);
        EXPECT_EQ(dialog.InfoFields(0)->text(), QStringLiteral("計画"));
        EXPECT_EQ(dialog.InfoFields(1)->text(), QStringLiteral("山田"));
        EXPECT_EQ(dialog.InfoLabels(0)->Text(), form.savedAt);
        EXPECT_EQ(dialog.StageFields(1)->text(), QStringLiteral("320"));
        ASSERT_TRUE(Focus(dialog, *dialog.InfoFields(0)));
        Shot(dialog, QStringLiteral("dialog-document-settings.png"));
        const std::vector<QWidget*> expected{dialog.InfoFields(0), dialog.InfoFields(1),
                                             dialog.StageFields(0), dialog.StageFields(1), dialog.Buttons(1)};
        // Each round notes the focused widget first and presses Tab afterwards, so the first entry
        // is the title field focused above. Tab goes to whatever has the focus, not to the
        // expected field, so the real order is followed even where it differs.
        for (QWidget* field : expected) {
            focusOrder.push_back(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(focusOrder.back(), field);
        }
        // The author takes fifty characters at most.
        dialog.InfoFields(1)->setText(QString(60, QChar(u'あ')));
        // The limit holds for text set by code as well as for typed text: sixty characters go in,
        // fifty stay.
        EXPECT_EQ(dialog.InfoFields(1)->text().size(), 50);
        // The last Tab has moved the focus on from this button, so Escape is sent to it by name.
        QTest::keyClick(dialog.Buttons(1), Qt::Key_Escape);
    });
    EXPECT_FALSE(qnSettingDialog::Run(nullptr, form));
    EXPECT_EQ(form.title, QStringLiteral("計画")) << "cancel gives nothing back";
    // Five entries show that the handler ran through the whole loop; without this a dialog that
    // never called it would go unnoticed here.
    EXPECT_EQ(focusOrder.size(), 5u);
}

// The time of the last save as the document hands it to the dialog: whole, in the Japanese the
// dialog speaks, on a system that speaks English.
TEST(qnSettingDialog, ShowsTheLastSaveInFullInJapanese) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("計画.quor"));
    DocumentCanvas d;
    // The document needs a file on disk before there is a modification time to show.
    d.canvas->FileSave(framework::FolderItem::FromNativePath(path));
    {
        QFile saved(path);
        ASSERT_TRUE(saved.open(QIODevice::ReadWrite));
        // Set after the save, which would otherwise put the current time there. The time 00:06:41
        // is chosen to tell formats apart: it must appear as 0:06, with no leading zero on the
        // hour and no seconds. QFile has to be open for setFileTime.
        ASSERT_TRUE(saved.setFileTime(QDateTime(QDate(2026, 12, 28), QTime(0, 6, 41)),
                                      QFileDevice::FileModificationTime));
    }
    // A default-constructed QLocale is the current default, so it must be taken before the next
    // line changes it. It is put back after the dialog.
    const QLocale system;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // DoSettings below has to open the real dialog, which it reaches through the runner of
    // qnMainCanvas.
    qnSettingDialog::Install();
    QString shown;
    int textWidth = 0;
    int labelWidth = 0;
    AnswerNextModal([&](QWidget& modal) {
        auto& dialog = dynamic_cast<qnSettingDialog&>(modal);
        framework::Label& savedAt = *dialog.InfoLabels(0);
        shown = savedAt.Text();
        // Measured while the dialog is open, with the label's own font, and compared below with
        // the room inside the label. A text wider than that room would be cut off on screen.
        textWidth = savedAt.fontMetrics().horizontalAdvance(shown);
        labelWidth = savedAt.contentsRect().width();
        Shot(dialog, QStringLiteral("dialog-document-settings-saved.png"));
        QTest::keyClick(dialog.Buttons(0), Qt::Key_Escape);
    });
    d.canvas->DoSettings(QStringLiteral("ShowDialog"));
    // From here on the runner answers as a cancelled dialog does, without opening one.
    qnMainCanvas::SettingsDialogRunner() = [](QWidget*, qnSettingsForm&) { return false; };
    QLocale::setDefault(system);
    EXPECT_EQ(shown, QStringLiteral("2026/12/28 0:06"));
    // Both widths start at 0, so the comparison that follows would hold even if the handler had
    // never run. This check rules that out.
    EXPECT_GT(textWidth, 0);
    EXPECT_LE(textWidth, labelWidth) << "the whole time shows";
}

TEST(qnSettingDialog, OKRefusesAStageUnder100x100AndKeepsWhatWasTyped) {
    // The two sizes as typed, and whether OK takes them.
    struct Case {
        const char* width;
        const char* height;
        bool accepted;
    };
    // 100 x 100 is the smallest stage taken, and 99 on either side is refused. No text and text
    // without a number are refused too. " 640px" passes in spite of the space and the unit, and
    // "480.7" passes but loses its fraction.
    for (const Case& c : {Case{"100", "100", true}, Case{"99", "100", false}, Case{"100", "99", false},
                          Case{"", "500", false}, Case{"abc", "500", false}, Case{" 640px", "480.7", true}}) {
        const QString width = QString::fromUtf8(c.width);
        qnSettingsForm form = Form(width, QString::fromUtf8(c.height));
        QString alert;
        AnswerNextModal([&](QWidget& modal) {
            auto& dialog = dynamic_cast<qnSettingDialog&>(modal);
            ASSERT_TRUE(Focus(dialog, *dialog.InfoFields(0)));
            // The answer to the alert is armed before the Return that brings the alert up. An
            // accepted size arms none, as no alert would come to use it up.
            if (!c.accepted)
                AnswerNextModal([&](QWidget& box) {
                    alert = MessageBoxText(box);
                    // All four refused cases write to the same picture, so the one from the last
                    // of them remains.
                    if (alert.contains(QStringLiteral("無効")))
                        Shot(box, QStringLiteral("dialog-document-settings-refused.png"));
                    QTest::keyClick(&box, Qt::Key_Return);
                });
            QTest::keyClick(dialog.InfoFields(0), Qt::Key_Return); // Return in the title acts as OK
            if (!c.accepted) {
                // The alert has its own turn in the event loop, so its text is waited for before
                // the dialog behind it is examined.
                ASSERT_TRUE(WaitFor([&] { return !alert.isEmpty(); }));
                EXPECT_TRUE(dialog.isVisible()) << "a refused OK keeps the dialog open";
                EXPECT_EQ(dialog.StageFields(0)->text(), width);
                // Ends the dialog that the refusal left open; Run then answers false, as the case
                // expects.
                QTest::keyClick(dialog.StageFields(0), Qt::Key_Escape);
            }
        });
        EXPECT_EQ(qnSettingDialog::Run(nullptr, form), c.accepted) << c.width << " x " << c.height;
        EXPECT_EQ(alert.contains(QStringLiteral("無効なステージサイズです")), !c.accepted);
        if (c.accepted) {
            // Of the accepted cases only "480.7" starts with a 4, and it must come back as "480".
            // The other one comes back unchanged as "100".
            EXPECT_EQ(form.stageHeight, c.height[0] == '4' ? QStringLiteral("480") : QStringLiteral("100"))
                << "the size given back is the size that passed the check";
        }
    }
}

// The window is closed from inside the handler, while DoSettings of its own canvas is still
// running. No key or button of the dialog is used, so closing the window alone must end the
// dialog, or DoSettings would not return.
TEST(qnSettingDialog, ADocumentWindowClosedUnderTheDialogCancelsItAndOutlivesTheCall) {
    qnSettingDialog::Install();
    // A weak pointer watches the lifetime of the window without prolonging it; a shared one held
    // here would make the last check fail.
    std::weak_ptr<qnDocWindow> weak;
    // A plain pointer into the window, good only while the window lives.
    qnMainCanvas* canvas = nullptr;
    {
        auto window = qnDocWindow::New();
        window->Show();
        weak = window;
        canvas = window->MainCanvas();
    } // the open window now holds itself
    ASSERT_FALSE(weak.expired());
    const QString before = canvas->Props()->Value(QStringLiteral("title")).StringValue();
    AnswerNextModal([&](QWidget& modal) {
        auto& dialog = dynamic_cast<qnSettingDialog&>(modal);
        // A changed title is left in the field so that a dialog which stored its contents on the
        // way out would show up in the comparison below.
        dialog.InfoFields(0)->setText(QStringLiteral("変更"));
        if (auto window = weak.lock())
            window->Close();
    });
    canvas->DoSettings(QStringLiteral("ShowDialog"));
    // An ASSERT, because the next line reads through canvas, which must not be touched once the
    // window is gone.
    ASSERT_FALSE(weak.expired()) << "kept until the event that ran the dialog is over";
    EXPECT_EQ(canvas->Props()->Value(QStringLiteral("title")).StringValue(), before);
    EXPECT_TRUE(WaitFor([&] { return weak.expired(); })) << "then let go";
}

namespace {
// Takes the place of the canvas's operator and only notes what is sent. It does not call the base
// class, so an accepted address does not change the document and both rounds of the test start
// alike.
class RecordingOperator : public qnMainCanvasOperator {
public:
    void Operate(const QString&, const framework::Variant& first, const framework::Variant& second,
                 const framework::Variant&) override {
        // The middle two arguments are joined, the first and the last ignored: "link" and
        // "example.jp/map" give "link=example.jp/map".
        sent << first.StringValue() + QStringLiteral("=") + second.StringValue();
    }
    QStringList sent;
};
} // namespace

TEST(qnElemLinkUrlDlg, TheLinkMenuOpensTheDialogReadyForTypingAndSetsTheAddressOnlyOnOK) {
    modeltest::UsePlainDefaultStyles();
    const auto canvas = modeltest::MakeCanvas();
    auto recorder = std::make_shared<RecordingOperator>();
    canvas->SetOperator(recorder);
    const auto t = modeltest::AddAt(canvas->RootNode(), 100, 100);
    t->Update(0);
    auto link = t->Elements->Element(QStringLiteral("link"));
    // The second argument packs three strings into one, separated by NUL characters: the element
    // with its method, then "Append", then "URL".
    framework::MenuItem append(QString(), QStringLiteral("link.DoMenu") + QChar(0) +
                                              QStringLiteral("Append") + QChar(0) + QStringLiteral("URL"));
    // The same text is typed in both rounds and only the last key differs, so that key alone
    // decides whether an address is sent.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        AnswerNextModal([key](QWidget& modal) {
            auto& dialog = dynamic_cast<qnElemLinkUrlDlg&>(modal);
            // What the user types at once goes to the address field, the preset selected.
            ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &dialog; }));
            // Focus() is not used here on purpose of the check: the dialog has to take the focus
            // by itself, and setting it from the test would hide a dialog that does not.
            ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == dialog.fields(0); }))
                << "focus on "
                << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                : "nothing");
            if (key == Qt::Key_Return)
                Shot(dialog, QStringLiteral("dialog-url-from-link-menu.png"));
            // Typed into whatever has the focus, as a real keyboard would do it.
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("example.jp/map"));
            QTest::keyClick(QApplication::focusWidget(), key);
        });
        link->DoMenu(append, false);
    }
    // One entry after two rounds: Return sent the address, Escape sent nothing.
    EXPECT_EQ(recorder->sent, QStringList{QStringLiteral("link=example.jp/map")});
    // The canvas goes first, then the style tables changed at the start are reset, since the
    // application object is shared with the other tests.
    canvas->Destroy();
    App::Instance().ResetStyleTables();
}
