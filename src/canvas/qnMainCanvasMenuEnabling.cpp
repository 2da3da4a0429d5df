// DoEvent "EnableMenuItems": which of the document's File, Edit and Window items can be chosen
// before a menu shows, their check marks, and the paste item named after the clipboard.
#include "canvas/qnMainCanvas.h"

#include "canvas/qnCanvasShell.h"
#include "canvas/qnMapWindow.h"
#include "canvas/qnTesselEditor.h"
#include "edit/qnMainCanvasOperator.h"
#include "framework/MenuBar.h"
#include "framework/MenuItem.h"
#include "framework/Text.h"
#include "model/qnAppContext.h"
#include "resources/qnClipboard.h"

#include <QStringList>

using framework::MenuItem;
using framework::TextEquals;

namespace {

// The paste captions, by the kind of clipboard content.
const QStringList& PasteWords() {
    // The order of the captions is a contract: _EnableMenuItems picks them by index, 0 for plain
    // paste, then 1 style, 2 picture, 3 text, 4 URL and 5 file path. A new caption belongs at the
    // end, or the indexes there must move with it.
    static const QStringList words =
        QStringLiteral("ペースト/テッセルスタイルをペースト/画像をペースト/テキストをペースト/URLをペースト/"
                       "ファイルパスをペースト")
            .split(u'/');
    return words;
}

// Nil when either the menu or the item in it is absent, so callers test the result or hand it to
// EnableItem.
std::shared_ptr<MenuItem> Find(const MenuItem& bar, const QString& menu, const QString& item) {
    const auto parent = framework::ChildNamed(bar, menu);
    return parent ? framework::ChildNamed(*parent, item) : nullptr;
}

// Takes a nil item, so a menu bar without one of the items leaves the others working.
void EnableItem(const std::shared_ptr<MenuItem>& item, bool enabled) {
    if (item)
        item->SetEnabled(enabled);
}

} // namespace

void qnMainCanvas::_EnableMenuItems(MenuItem& bar) {
    const QStringList& words = PasteWords();
    // A copy that is changed further down: emptying it is how the branches below say that this
    // content can't be pasted now.
    QString type = qnClipboard::GetType();
    const auto file = [&](const char16_t* name) {
        return Find(bar, QStringLiteral("File"), QString::fromUtf16(name));
    };
    const auto edit = [&](const char16_t* name) {
        return Find(bar, QStringLiteral("Edit"), QString::fromUtf16(name));
    };

    // Needs both a file to go back to and a modified document; without an operator the item is
    // off.
    EnableItem(file(u"File_Revert"), FileItem() && _operator && _operator->isModified);
    if (const auto exportItem = file(u"File_Export")) {
        exportItem->SetEnabled(true);
        exportItem->SetTag(true);
    }

    const auto copyMenu = edit(u"Edit_CopyMenu");
    const auto paste = edit(u"EditPaste");
    const qnTesselEditor* editor = qnCanvasShell::Instance().EditWindow();
    // While the text editor is showing, the items serve its text and not the tessels: undo and
    // redo of the map are off, and cut and copy are on whatever the selection is.
    if (editor && editor->Visible()) {
        EnableItem(edit(u"Edit_Undo"), false);
        EnableItem(edit(u"Edit_Redo"), false);
        EnableItem(edit(u"EditCut"), true);
        EnableItem(edit(u"EditCopy"), true);
        EnableItem(copyMenu, false);
        if (paste) {
            paste->SetText(words[0]);
            // Only content that is text can go into the editor, so a copied tessel, style, picture
            // or file turns paste off here.
            paste->SetEnabled(TextEquals(type, u"Text") || TextEquals(type, u"URL"));
        }
    } else {
        const std::size_t n = SelNodes().size();
        EnableItem(edit(u"Edit_Undo"), _operator && _operator->isUndoable);
        EnableItem(edit(u"Edit_Redo"), _operator && _operator->isRedoable);
        EnableItem(edit(u"EditCut"), n >= 1);
        EnableItem(edit(u"EditCopy"), n >= 1);
        // The submenu's first two entries are reached by position, so the count is tested before
        // Item(0) and Item(1).
        if (copyMenu && copyMenu->Count() >= 2) {
            copyMenu->Item(0)->SetEnabled(n >= 1);
            copyMenu->Item(1)->SetEnabled(n >= 1);
        }
        QString caption = words[0];
        if (TextEquals(type, u"Node")) {
            // Copied tessels go under one parent, the first selected tessel or the root. With 0 or
            // 1 selected that is unambiguous; with 2 or more the type is emptied and paste goes
            // off.
            if (n >= 2)
                type.clear();
        } else if (TextEquals(type, u"Style")) {
            caption = words[1];
            // A style is applied to the selection, so with nothing selected there is nothing to
            // receive it. The caption still names the style, on a disabled item.
            if (n == 0)
                type.clear();
        } else if (TextEquals(type, u"Image")) {
            caption = words[2];
        } else if (TextEquals(type, u"Text")) {
            caption = words[3];
        } else if (TextEquals(type, u"URL")) {
            caption = words[4];
        } else if (TextEquals(type, u"File")) {
            caption = words[5];
        }
        if (paste) {
            paste->SetText(caption);
            // Covers an empty clipboard type as well as the two cases emptied above.
            paste->SetEnabled(!type.isEmpty());
        }
    }

    if (const auto item = Find(bar, QStringLiteral("Window"), QStringLiteral("Window_Fullscreen")))
        item->SetChecked(_docWin && _docWin->IsFullscreen());
    if (const auto item = Find(bar, QStringLiteral("Window"), QStringLiteral("Window_EagleView")))
        item->SetChecked(_view.IsAutoScroll());
}
