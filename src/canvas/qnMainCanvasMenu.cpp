// DoMenu: the document's menu commands. Most hand over to one of the canvas's document and view
// methods, to the undo operator or to the window; save, save as and select all have steps of
// their own, the clipboard commands live with copy and paste.
#include "canvas/qnMainCanvas.h"

#include "canvas/qnMapWindow.h"
#include "canvas/qnOpenDocuments.h"
#include "edit/qnMainCanvasOperator.h"
#include "foundation/files/HwFile.h"
#include "foundation/files/HwQlLib0805Paths.h"
#include "foundation/strings/HwString.h"
#include "framework/Exceptions.h"
#include "framework/FileChooser.h"
#include "framework/FileIdentity.h"
#include "framework/FolderItem.h"
#include "framework/Text.h"
#include "model/qnAppContext.h"
#include "model/qnNode.h"
#include "services/alerts/HwErrorText.h"
#include "services/alerts/HwSystem.h"
#include "services/alerts/HwWindow.h"

using framework::TextEquals;
using framework::Variant;

namespace {

// The document file type's name and extension text (entries separated by ";").
const QString kDocumentType = QStringLiteral("Quorlane/Document");
const QString kDocumentExtensions = QStringLiteral(".quor");
const QString kOverwrite = QStringLiteral("上書き");
const QString kSaveAgain = QStringLiteral("保存する");
const QString kOpenElsewhere =
    QStringLiteral("ほかのウィンドウで開いている書類には保存できません。¥r¥r\"%file%\"¥r¥r"
                   "そのウィンドウを閉じるか、別の名前で保存してください。");

bool IsOneOf(const QString& name, std::u16string_view a, std::u16string_view b) {
    return TextEquals(name, a) || TextEquals(name, b);
}

// Whether a save may write the file: asked when another program replaced, rewrote or deleted it
// since it was read or last written (the stamp then), with cancel as the default answer. A file
// deleted meanwhile may have been moved away on purpose: writing would bring it back. The answer
// holds for the file as it was while asked: one changed again meanwhile is asked about again.
bool MayWriteOver(framework::Window* window, const framework::FolderItem& file,
                  const framework::FileStamp& then) {
    if (!then.exists)
        return true;
    framework::FileStamp known = then;
    for (;;) {
        const framework::FileStamp now = framework::StampOf(file);
        if (now == known)
            return true;
        const bool deleted = !now.exists;
        const QString question =
            deleted ? QStringLiteral(
                          "書類 \"%1\" はほかのプログラムで削除されたか、移動されています。保存しますか？")
                    : QStringLiteral("書類 \"%1\" はほかのプログラムで変更されています。上書きしますか？");
        const QString consequence =
            deleted ? QStringLiteral("保存すると、元の場所にファイルが作り直されます。")
                    : QStringLiteral("上書きすると、ほかのプログラムによる変更は失われます。");
        const QString write = deleted ? kSaveAgain : kOverwrite;
        const QString answer = HwWindow::HwDialog(
            window, question.arg(file.Name()),
            consequence + QStringLiteral("別名で保存することもできます。¥r¥r\"") + file.NativePath() + u'"',
            write, QStringLiteral("キャンセル"), QString(), 0, 1);
        if (answer != write)
            return false;
        known = now;
    }
}

} // namespace

bool qnMainCanvas::DoMenu(const QString& name, const Variant& index) {
    if (TextEquals(name, u"File_DocSettings")) {
        DoSettings(QStringLiteral("ShowDialog"));
    } else if (TextEquals(name, u"Window_EagleView")) {
        DoEagle(QStringLiteral("Set"), !_view.IsAutoScroll());
    } else if (TextEquals(name, u"Window_Zoom")) {
        switch (index.IntegerValue()) {
        case 0:
            DoZoom(QStringLiteral("ZoomIn"));
            break;
        case 1:
            DoZoom(QStringLiteral("ZoomOut"));
            break;
        case 2:
            DoZoom(QStringLiteral("Set"), Variant(std::int32_t(-1)));
            break;
        case 3:
            DoZoom(QStringLiteral("Set"), Variant(1.0));
            break;
        default:
            break;
        }
    } else if (TextEquals(name, u"File_Revert")) {
        qnAppContext::Instance().DoEvent(QStringLiteral("Revert"),
                                         Variant(_docWin ? _docWin->weak_from_this().lock() : nullptr));
    } else if (TextEquals(name, u"File_PageSetup")) {
        DoPrint(QStringLiteral("PageSetup"));
    } else if (TextEquals(name, u"File_Print")) {
        DoPrint(QStringLiteral("Print"));
    } else if (TextEquals(name, u"Window_Fullscreen")) {
        if (_docWin)
            _docWin->DoFullscreen(QStringLiteral("Set"), !_docWin->IsFullscreen());
    } else if (TextEquals(name, u"File_Close")) {
        if (framework::Window* holder = GetWindow())
            holder->Close();
    } else if (TextEquals(name, u"File_Save")) {
        return _Save();
    } else if (TextEquals(name, u"File_SaveAs")) {
        return _SaveAs();
    } else if (TextEquals(name, u"Edit_Undo")) {
        if (_operator)
            _operator->Undo();
    } else if (TextEquals(name, u"Edit_Redo")) {
        if (_operator)
            _operator->Redo();
    } else if (IsOneOf(name, u"Edit_Cut", u"EditCut")) {
        _Cut();
    } else if (IsOneOf(name, u"Edit_Copy", u"EditCopy")) {
        _Copy(index.IntegerValue());
    } else if (IsOneOf(name, u"Edit_Paste", u"EditPaste")) {
        _Paste();
    } else if (IsOneOf(name, u"Edit_SelectAll", u"EditSelectAll")) {
        _SelectAll();
    }
    return true;
}

bool qnMainCanvas::_Save() {
    if (!FileItem())
        return _SaveAs();
    if (!HwString::HwContains(kDocumentExtensions, HwFile::HwGetNameExt(FileItem())))
        return _SaveAs();
    if (!MayWriteOver(GetWindow(), *FileItem(), _document.FileStamp()))
        return false;
    FileSave(FileItem());
    qnAppContext::Instance().DoRecentMenu(QStringLiteral("Append"), FileItem()->URLPath());
    return true;
}

bool qnMainCanvas::_SaveAs() {
    const framework::Window* holder = GetWindow();
    const QString title = holder ? holder->Title() : QStringLiteral("Untitled.quor");
    const QString suggested = HwQlLib0805::HwGetNameBody(title) + kDocumentExtensions.section(u';', 0, 0);
    // A name typed without an extension gets the suggested one, so that the desktop knows the file.
    const std::shared_ptr<framework::FolderItem> file =
        framework::ChooseFileToSave(window(), kDocumentType, suggested, FileItem());
    if (!file)
        return false;
    // Two windows on one file would each write over the other's saves.
    if (qnOpenDocuments::Showing(*file, this)) {
        HwSystem::HwAlert(QString(kOpenElsewhere).replace(QStringLiteral("%file%"), file->NativePath()));
        return false;
    }
    FileSave(file);
    qnAppContext::Instance().DoRecentMenu(QStringLiteral("Append"), file->URLPath());
    return true;
}

bool qnMainCanvas::_SaveBeforeClose() {
    try {
        return DoMenu(QStringLiteral("File_Save"));
    } catch (const framework::RuntimeException& error) {
        // The window stays open with its edits: closing it now would lose them.
        HwErrorText::Log(QStringLiteral("File_Save before closing"), error);
        HwSystem::HwAlert(QStringLiteral("書類を保存できませんでした。¥r¥r") + HwErrorText::ForUser(error));
        return false;
    }
}

void qnMainCanvas::_SelectAll() {
    DoSelect(QStringLiteral("RemoveAll"));
    if (!RootNode())
        return;
    std::vector<qnNodePtr> all;
    RootNode()->GetAllNodes(all);
    for (const auto& tessel : all)
        DoSelect(QStringLiteral("Add"), tessel);
    DoSelect(QStringLiteral("Update"));
}
