// The application command dispatcher and the callbacks of the application's own menu items.
#include "app/App.h"

#include "app/qnDocMenu.h"
#include "app/qnDocWindow.h"
#include "canvas/qnDocumentMemory.h"
#include "canvas/qnMainCanvas.h"
#include "canvas/qnOpenDocuments.h"
#include "dialogs/qnAboutWindow.h"
#include "dialogs/qnPrefsDialog.h"
#include "foundation/HwPrefsManager.h"
#include "foundation/files/HwFileType.h"
#include "framework/Application.h"
#include "framework/Exceptions.h"
#include "framework/FileChooser.h"
#include "framework/FolderItem.h"
#include "framework/MenuBar.h"
#include "framework/Text.h"
#include "framework/URLEncoding.h"
#include "framework/UnhandledException.h"
#include "framework/WaitCursorGuard.h"
#include "framework/WindowActivation.h"
#include "framework/XmlEncoding.h"
#include "services/alerts/HwErrorText.h"
#include "services/alerts/HwSystem.h"
#include "services/alerts/HwWindow.h"
#include "services/syscalls/HwQlLib0805.h"
#include "sprites/HwGdiGraphics.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QScopeGuard>
#include <QTimer>
#include <algorithm>

namespace {

// The alert of a file that does not open: the file and why, below the first line.
const QString kCannotOpen = QStringLiteral("ファイルを開けません。¥r¥r\"%file%\"¥r¥r%reason%");
const QString kUnsupported = QStringLiteral("サポートされていないデータ形式です。");
const QString kUnknownEncoding = QStringLiteral("文字コード \"%encoding%\" には対応していません。");

// The alert of a revert whose file no longer reads: the file and why, below the first line.
const QString kCannotRevert =
    QStringLiteral("最後に保存した状態に復帰できません。¥r¥r\"%file%\"¥r¥r%reason%");

// Fills a copy, so the shared text constants keep their placeholders for the next alert.
QString FileAndReason(const QString& text, const QString& path, const QString& reason) {
    return QString(text).replace(QStringLiteral("%file%"), path).replace(QStringLiteral("%reason%"), reason);
}

QString CannotOpen(const QString& path, const QString& reason) {
    return FileAndReason(kCannotOpen, path, reason);
}

QString CannotRevert(const QString& path, const QString& reason) {
    return FileAndReason(kCannotRevert, path, reason);
}

// The alert of several files refused together: each file and why, the first ten of them.
constexpr std::size_t kRefusalsListed = 10;
// With 12 refusals the heading says 12, ten files are listed and the last line counts the other 2.
// With exactly ten, that last line is left out.
QString CannotOpenAll(const std::vector<std::pair<QString, QString>>& refusals) {
    QString text = QStringLiteral("%1 個のファイルを開けません。").arg(refusals.size());
    // Both values go in with one arg call, which replaces them in a single pass: a "%2" inside a
    // path stays as it is. Two chained calls would put the reason there.
    for (std::size_t i = 0; i < refusals.size() && i < kRefusalsListed; ++i)
        text += QStringLiteral("¥r¥r\"%1\"¥r%2").arg(refusals[i].first, refusals[i].second);
    if (refusals.size() > kRefusalsListed)
        text += QStringLiteral("¥r¥rほか %1 個").arg(refusals.size() - kRefusalsListed);
    return text;
}

// A text that the reader could not take: the unsupported format, and what was wrong with it.
QString Unsupported(const QString& detail) {
    return detail.isEmpty() ? kUnsupported : kUnsupported + QStringLiteral("¥r") + detail;
}

// Why an error of the reader ended the open, as the alert says it.
QString RefusalOf(const framework::RuntimeException& e) {
    // The encoding comes first because its alert names the encoding, which the general text below
    // cannot do.
    if (const auto* encoding = dynamic_cast<const framework::XmlEncodingException*>(&e))
        return QString(kUnknownEncoding).replace(QStringLiteral("%encoding%"), encoding->Encoding());
    // A file that cannot be read says why; text the reader breaks on is no document it knows.
    if (dynamic_cast<const framework::IOException*>(&e) && !e.Reason().isEmpty())
        return e.Reason();
    // An IOException without a reason ends here too, and then reads as an unsupported format.
    return Unsupported(e.Reason());
}

bool Is(const QString& command, const char16_t* name) {
    return framework::TextEquals(command, name);
}

// The file of the document in front, nil when it has none.
std::shared_ptr<framework::FolderItem> FrontDocumentFile() {
    // The first document window in the order of the window list decides. If it has no canvas the
    // answer is nil; the windows behind it are not asked.
    for (int i = 0; i < framework::Window::WindowCount(); ++i)
        if (auto* window = dynamic_cast<qnDocWindow*>(framework::Window::WindowAt(i)))
            return window->MainCanvas() ? window->MainCanvas()->FileItem() : nullptr;
    return nullptr;
}

// The file a user picks in the open dialog, among the document and OPML types, starting beside
// the document in front.
std::shared_ptr<framework::FolderItem> ChooseDocument() {
    return framework::ChooseFileToOpen(nullptr, HwFileType::HwGetFileTypeFilter(QStringLiteral("quorlane")),
                                       {}, FrontDocumentFile());
}

} // namespace

// What a1 to a3 hold depends on the command. An unknown command does nothing, and the branches
// with empty bodies name commands that are accepted without any work here.
void App::DoEvent(const QString& command, const framework::Variant& a1, const framework::Variant& a2,
                  const framework::Variant& a3) {
    (void)a3;
    // Init runs only while xp is unset; after that, this command makes no further document.
    // File_New is the command that makes one each time.
    if (Is(command, u"NewDocument")) {
        if (!xp)
            Init(nullptr);
    } else if (Is(command, u"OpenDocument")) {
        const auto file = a1.ObjectAs<framework::FolderItem>();
        // The first file goes to Init, later ones through File_Open, where a file already open
        // comes forward instead of being read twice.
        if (!xp)
            Init(file);
        else
            DoEvent(QStringLiteral("File_Open"), file, {});
    } else if (Is(command, u"Activate") || Is(command, u"Activate2")) {
    } else if (Is(command, u"Deactivate")) {
        // Finishes the edit in the floating window, if that window is visible, when the
        // application loses the front.
        DoEditWin(QStringLiteral("Finish"));
    } else if (Is(command, u"HandleAppleEvent")) {
        // Both words must match. They are the pair that the document queue sends when a later
        // start brings no files.
        if (framework::TextEquals(a1.StringValue(), u"aevt") &&
            framework::TextEquals(a2.StringValue(), u"rapp"))
            Reopen();
    } else if (Is(command, u"App_Prefs")) {
        ShowPrefs();
    } else if (Is(command, u"Help_Item")) {
        HelpItem(a1.IntegerValue());
    } else if (Is(command, u"CancelClose")) {
        // Closing the edit window drops an unfinished edit and stores the window's size. If the
        // quit is then cancelled, the branch below makes a new window from that stored size.
        DoEditWin(QStringLiteral("Close"));
    } else if (Is(command, u"CancelClose.Canceled")) {
        DoEditWin(QStringLiteral("Open"));
    } else if (Is(command, u"App_About")) {
        const auto about = std::make_shared<qnAboutWindow>();
        about->ShowModal();
    } else if (Is(command, u"UnhandledException")) {
        // The command carries no argument for the error, so _lastException has to be set before it
        // is sent.
        ReportException(_lastException);
    } else if (Is(command, u"Close")) {
        // The order matters: the report follows both saves, so that a failure DoCache passes to
        // TellSettingsTrouble during its save can still be told. The graphics are shut down after
        // that.
        DoPrefs(QStringLiteral("Save"));
        DoCache(QStringLiteral("Save"));
        ReportSettingsTrouble();
        HwGdiGraphics::HwGdiShutdown();
    } else if (Is(command, u"Revert")) {
        // The temporary shared pointer lives until the whole statement ends, so it holds the
        // window throughout Revert, even though Revert closes it. A window of another type becomes
        // null, which Revert ignores.
        Revert(dynamic_cast<qnDocWindow*>(a1.ObjectAs<framework::Window>().get()));
    } else if (Is(command, u"File_New")) {
        FileNew();
    } else if (Is(command, u"File_Open")) {
        // Without a file in a1 the user is asked for one. A true a2 opens the file as a template.
        FileOpen(a1.ObjectAs<framework::FolderItem>(), a2.BooleanValue());
    } else if (Is(command, u"File_Quit")) {
    } else if (Is(command, u"EnableMenuItem")) {
        EnableMenuItem();
    }
}

// Turns the callbacks of menu items into the commands of the menu methods. The value tells which
// item was meant: "3" under MenuItem becomes the command "MenuItem_3".
void App::DoCallback(const QString& command, const framework::Variant& value, const framework::Variant& a1,
                     const framework::Variant& a2, const framework::Variant& a3) {
    (void)a2, (void)a3;
    if (Is(command, u"Activate2"))
        DoEvent(QStringLiteral("Activate2"));
    else if (Is(command, u"TempMenu"))
        DoTempMenu(value.StringValue(), a1);
    else if (Is(command, u"MenuItem"))
        DoRecentMenu(QStringLiteral("MenuItem_") + value.StringValue(), a1);
}

// An open ends in one of three ways: a window is shown, an alert says the file is too large, or
// the file is refused. Only a refusal takes it off the recent files.
void App::FileOpen(const std::shared_ptr<framework::FolderItem>& given, bool asTemplate) {
    std::shared_ptr<framework::FolderItem> file = given;
    // The hook replaces the dialog when it is set. Null from either one means that nothing was
    // chosen, and the command ends without an alert.
    if (!file)
        file = openFileChooser ? openFileChooser() : ChooseDocument();
    if (!file)
        return;
    // Documents handed over meanwhile wait until this one is open.
    const OpenUnderWay opening(*this);
    framework::WaitCursorGuard wait(std::nullopt);
    // A file open in a window comes forward, under whatever path it is named again; one renamed
    // meanwhile takes its window along to its new name.
    std::shared_ptr<qnDocWindow> found;
    // A template skips this search: it makes a new document even while its own file is open in a
    // window.
    if (!asTemplate)
        if (qnMapWindow* window = qnOpenDocuments::Showing(*file)) {
            window->MainCanvas()->FollowMovedFile(file);
            found = std::dynamic_pointer_cast<qnDocWindow>(window->shared_from_this());
        }
    const bool alreadyOpen = found != nullptr;
    DocumentRead read;
    if (!found) {
        read = ReadDocument(file, asTemplate);
        found = read.window;
    }
    // The wait cursor ends here, before a window is shown or an alert waits for the user's answer.
    wait.End();
    if (found) {
        if (alreadyOpen)
            found->ComeForward();
        else
            found->Show();
        // The path comes from the canvas, not from the file given, so the entry names the file as
        // its window now knows it. Templates are not entered.
        if (!asTemplate)
            DoRecentMenu(QStringLiteral("Append"), found->MainCanvas()->FileItem()->URLPath());
        return;
    }
    // This alert comes at once, even while refusals are being gathered for the queue.
    if (read.tooLarge) {
        // The file stays among the recent files: it opens where there is more memory.
        HwSystem::HwAlert(*read.tooLarge);
        return;
    }
    DoRecentMenu(QStringLiteral("Remove"), file->URLPath());
    // While RunQueuedDocuments gathers, the refusal is only noted; ReportRefusals tells of it once
    // the queue has run.
    if (_gatherRefusals) {
        _refusals.emplace_back(file->NativePath(), read.refusal);
        return;
    }
    HwSystem::HwAlert(CannotOpen(file->NativePath(), read.refusal));
}

// Reads the file into a new window that is not shown yet. On success the caller gets that window
// and has to show it. Otherwise window stays null, the new window is closed, and either tooLarge
// or refusal says why.
App::DocumentRead App::ReadDocument(const std::shared_ptr<framework::FolderItem>& file, bool asTemplate) {
    DocumentRead read;
    std::shared_ptr<qnDocWindow> made = qnDocWindow::New();
    try {
        ++_readsUnderWay;
        // The guard runs on success, on refusal and on an exception, so the count cannot stay
        // raised. Reads can nest: when an inner one ends, the count drops from 2 to 1 and a
        // pending quit still waits for the outer one.
        const auto readOver = qScopeGuard([this] {
            if (--_readsUnderWay == 0 && _quitAfterRead) {
                _quitAfterRead = false;
                // The quit is posted to the event loop instead of being called here, where it
                // would run in the middle of the read that is still unwinding. The flag is cleared
                // first, so one request gives one quit.
                QTimer::singleShot(0, qApp, [this] { framework::CatchAtEventBoundary([this] { Quit(); }); });
            }
        });
        if (made->MainCanvas()->FileOpen(file, asTemplate)) {
            read.window = made;
            return read;
        }
        // The canvas belongs to the window closed below, so its refusal is taken first. The alert
        // gets the full sentence, the log only the bare detail.
        read.refusal = Unsupported(made->MainCanvas()->LastRefusal());
        HwErrorText::Log(QStringLiteral("File_Open ") + file->NativePath(),
                         QStringLiteral("no document: ") + made->MainCanvas()->LastRefusal());
    } catch (const qnDocumentMemory::TooLargeException& e) {
        // The reason is the user's to know: the file is sound, the memory too small.
        read.tooLarge = e.Message();
    } catch (const qnMainCanvas::FileOpenError& e) {
        read.refusal = RefusalOf(e);
        HwErrorText::Log(QStringLiteral("File_Open ") + file->NativePath(), e);
    }
    // Reached only when the read failed, since a successful one has already returned its window.
    made->Close();
    return read;
}

void App::ReportRefusals() {
    if (_refusals.empty())
        return;
    // The list is emptied before the alert appears, so a refusal noted while the alert is up
    // starts a new list and is not lost or told twice.
    const std::vector<std::pair<QString, QString>> refusals = std::move(_refusals);
    _refusals.clear();
    if (refusals.size() == 1)
        HwSystem::HwAlert(CannotOpen(refusals.front().first, refusals.front().second));
    else
        HwSystem::HwAlert(CannotOpenAll(refusals));
}

// Answers a start that brought no files. Without a front window there is nothing to bring forward,
// so a new document is made.
void App::Reopen() {
    framework::Window* front = HwQlLib0805::HwGetFrontWindow(true);
    if (!front) {
        FileNew();
        return;
    }
    // Started again while it runs, the program comes forward as it stands, as a desktop program
    // started again from its menu entry does: the front document window, and over it the window
    // in front of all (the floating editor, a dialog), which the hand-over then gives the keys.
    const std::vector<qnDocWindow*> documents = DocWindows();
    // Hidden document windows are passed over. There may be no visible one at all, for instance
    // when only a dialog is open.
    const auto shown = std::find_if(documents.begin(), documents.end(),
                                    [](const qnDocWindow* window) { return window->Visible(); });
    // When the front window is itself the document, the call below is enough. Otherwise the
    // document is raised first and the front window last, which leaves the latter on top.
    if (shown != documents.end() && *shown != front)
        (*shown)->ShowRestored();
    front->ShowRestored();
}

void App::BringFrontForward(const QByteArray& startupId) {
    // Looked up anew, because the event run just before this call may have opened or closed
    // windows.
    framework::Window* front = HwQlLib0805::HwGetFrontWindow(true);
    if (!front)
        return;
    // The window is restored before it is activated, so that the keys do not go to one that is
    // still minimised.
    front->ShowRestored();
    framework::ActivateAtUsersRequest(*front, startupId);
}

void App::FileNew() {
    const std::shared_ptr<qnDocWindow> window = qnDocWindow::New();
    window->MainCanvas()->FileNew();
    window->Show();
}

// Reverting replaces the window: the saved file is read into a new one and the old one closes.
// Cancelling, or a file that does not read, leaves the old window open.
void App::Revert(qnDocWindow* window) {
    if (!window || !window->MainCanvas())
        return;
    const QString answer =
        HwWindow::HwDialogWithin(window, QStringLiteral("最後に保存した状態に復帰しますか？"),
                                 QStringLiteral("復帰すると、現在の変更内容は失われます。"),
                                 QStringLiteral("復帰する"), QStringLiteral("キャンセル"), QString(), 0);
    // The answer is the title of the button, so this text must match the one given to the dialog
    // above.
    if (answer != QStringLiteral("復帰する"))
        return;
    const std::shared_ptr<framework::FolderItem> file = window->MainCanvas()->FileItem();
    if (!file)
        return;
    // The file is read before the window closes: a file that no longer reads leaves the window
    // with its edits.
    const OpenUnderWay opening(*this);
    framework::WaitCursorGuard wait(std::nullopt);
    // FileOpen would not do here: it would find the file open in this very window and bring it
    // forward without reading it.
    const DocumentRead read = ReadDocument(file, false);
    wait.End();
    if (!read.window) {
        HwSystem::HwAlert(read.tooLarge ? *read.tooLarge : CannotRevert(file->NativePath(), read.refusal));
        return;
    }
    // The new window is shown before the old one closes, so a document window is on screen
    // throughout.
    read.window->Show();
    // Set before Close, so that the canvas already knows of the revert when its window closes.
    window->MainCanvas()->SetReverting(true);
    window->Close();
    DoRecentMenu(QStringLiteral("Append"), file->URLPath());
}

// The hook, when set, receives the address in place of the system.
void App::ShowURL(const QString& address) {
    if (showURL)
        showURL(address);
    else
        HwSystem::HwShowURL(address);
}

// Items 0 to 2 take their address from the preferences, in the order of the keys, so a reordered
// menu needs reordered keys. Item 3 warns first and then opens the resource folder; other numbers
// do nothing.
void App::HelpItem(int index) {
    static const char16_t* const keys[] = {u"URL_UsersGuide", u"URL_Home", u"URL_Feedback"};
    if (index >= 0 && index <= 2) {
        ShowURL(Prefs->Value(QString::fromUtf16(keys[index]), {}).StringValue());
    } else if (index == 3) {
        HwSystem::HwAlert(QStringLiteral("リソースフォルダを開きます。¥r¥r手動でシェイプやステージテーマ、テ"
                                         "ンプレートなどを追加することができます。"
                                         "誤ったファイル操作を行うとクオーレーンが起動しなくなりますのでご注"
                                         "意ください。（その場合は再インストールが必要になります）"));
        ShowURL(QStringLiteral("Resources/"));
    }
}

void App::ReportException(std::exception_ptr error) {
    QString message;
    int number = 0;
    QStringList stack;
    try {
        // Rethrowing is the way to learn the type behind an exception_ptr. A null pointer must not
        // be rethrown; it leaves the message and the stack empty, and the dialog appears without
        // an error line.
        if (error)
            std::rethrow_exception(error);
    } catch (const framework::RuntimeException& e) {
        message = e.Message();
        number = e.ErrorNumber();
        stack << e.ClassName();
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
        stack << QStringLiteral("std::exception");
    } catch (...) {
    }
    const QString info = stack.isEmpty() ? QString() : QStringLiteral("Error: ") + stack.first();
    const QString explanation =
        QStringLiteral("%info%¥r¥rアプリケーションを続行できません。¥rご不便をおかけしてすみません。")
            .replace(QStringLiteral("%info%"), info);
    const QString answer =
        HwWindow::HwDialog(nullptr, QStringLiteral("予期せぬエラーが発生しました。"), explanation,
                           QStringLiteral("OK"), QStringLiteral("作者に報告する"), QString(), 1, 1);
    if (answer != QStringLiteral("作者に報告する"))
        return;
    const QString eol = framework::Application::EndOfLine();
    QString body = QStringLiteral(
        "[ 再現ステップ ]（作者の環境で確認するため詳しく教えてください）¥r1. ¥r2. ¥r3. ¥r¥r[ エラー情報 ] "
        "（自動入力されます）¥r%stacks%¥rVersion: %version%¥rError No: %number%¥rMessage: "
        "%message%¥r¥r[ その他メッセージなど ]¥r¥r¥r¥rご協力感謝します！");
    // The line marks are replaced before the values go in, so a mark inside an error message is
    // kept as it was.
    body.replace(QStringLiteral("¥r"), eol);
    body.replace(QStringLiteral("%version%"), QCoreApplication::applicationVersion());
    body.replace(QStringLiteral("%number%"), QString::number(number));
    body.replace(QStringLiteral("%message%"), message);
    body.replace(QStringLiteral("%stacks%"), stack.join(eol));
    QString address = QStringLiteral("mailto:%email%?subject=%subject%&body=%body%");
    address.replace(QStringLiteral("%email%"),
                    Prefs->Value(QStringLiteral("URL_ReportAddress"), {}).StringValue());
    // Subject and body are encoded because spaces, line ends and Japanese text do not belong in an
    // address, and a "&" in an error message would otherwise start a new field.
    address.replace(QStringLiteral("%subject%"),
                    framework::EncodeURLComponent(QStringLiteral("[QL.bug] クオーレーン バグレポート")));
    address.replace(QStringLiteral("%body%"), framework::EncodeURLComponent(body));
    ShowURL(address);
}

void App::EnableMenuItem() {
    const framework::MenuBarPtr bar = qnDocMenu();
    if (const auto file = bar->Child(QStringLiteral("File")))
        if (const auto exportItem = framework::ChildNamed(*file, QStringLiteral("File_Export"))) {
            // A tag set before this call keeps the export item enabled for one update. The tag is
            // then cleared, so the next update disables the item unless it has been tagged again.
            if (exportItem->Tag().IsNil())
                exportItem->SetEnabled(false);
            exportItem->SetTag({});
        }
    DoTempMenu(QStringLiteral("Update"));
    DoWindowMenu(QStringLiteral("EnableMenuItem"), nullptr);
}

void App::ShowPrefs() {
    qnPrefsDialog::Run();
}
