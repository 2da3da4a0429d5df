// DoControl: the commands of the control box's buttons and settings menu and of the elements'
// menus. Every change of the map is one command of the undo operator; "Resolve" alone moves
// tessels directly, and "SelectSiblings" changes only the selection. The style and stage
// commands are in qnMainCanvasControlStyles.cpp.
#include "canvas/qnMainCanvas.h"

#include "canvas/qnMapWindow.h"
#include "controlbox/qnControlBox.h"
#include "edit/qnMainCanvasOperator.h"
#include "foundation/files/HwFile.h"
#include "foundation/files/HwFileType.h"
#include "foundation/files/HwURL.h"
#include "foundation/strings/HwString.h"
#include "framework/FileChooser.h"
#include "framework/FolderItem.h"
#include "framework/Text.h"
#include "framework/XmlDocument.h"
#include "model/qnNode.h"
#include "sprites/HwPictureFiles.h"

using framework::TextEquals;
using framework::Variant;

void qnMainCanvas::UpdateControlType() {
    if (_controlBox)
        _controlBox->UpdateType();
}

// Runs one command by name. The name is tried against _DoStyleControl first, then against the
// chain below; a name neither knows does nothing. _LoadImage, _ChooseColor and
// _ChangeFontFromPanel come back through here with their follow-up command once the user has
// chosen.
void qnMainCanvas::DoControl(const QString& command, const Variant& arg) {
    // Must stay ahead of _DoStyleControl, which uses _operator without testing it.
    if (!_operator)
        return;
    // True means the name was taken there, even if nothing changed, as for SetDefault with an
    // empty selection.
    if (_DoStyleControl(command, arg))
        return;
    const auto is = [&](std::u16string_view name) { return TextEquals(command, name); };
    if (is(u"Duplicate")) {
        _operator->Operate(QStringLiteral("Move"), 15, 15, true);
        DoSelect(QStringLiteral("Update"));
    } else if (is(u"Detach")) {
        _operator->Operate(QStringLiteral("MoveDepth"), Variant(RootNode()), false, QStringLiteral("0,0"));
    } else if (is(u"Restore")) {
        // The same operation as Resize below, with 0 by 0 in place of the control box's size.
        _operator->Operate(QStringLiteral("Resize"), 0, 0, {});
    } else if (is(u"Resize")) {
        if (_controlBox)
            _operator->Operate(QStringLiteral("Resize"), _controlBox->boxRect->width(),
                               _controlBox->boxRect->height(), {});
    } else if (is(u"InsertDataTessel")) {
        _InsertDataTessel(arg.StringValue());
    } else if (is(u"SelectSiblings")) {
        if (SelNodes().empty() || !SelNodes().front()->ParentNode())
            return;
        // Fetched before RemoveAll, because the parent is found through the selection. Only the
        // first selected tessel counts, and being one of its parent's children it is selected
        // again.
        const std::vector<qnNodePtr> siblings = SelNodes().front()->ParentNode()->Children();
        DoSelect(QStringLiteral("RemoveAll"));
        for (const auto& child : siblings)
            DoSelect(QStringLiteral("Add"), child);
        DoSelect(QStringLiteral("Update"));
    } else if (is(u"LoadImage")) {
        _LoadImage(arg.StringValue());
    } else if (is(u"ChooseColor")) {
        _ChooseColor(arg.StringValue());
    } else if (is(u"Align")) {
        _operator->Operate(QStringLiteral("Align"), arg, {}, {});
    } else if (is(u"Resolve")) {
        // Loops over a copy, so a change of the selection during Arrange cannot upset the
        // iteration.
        for (const auto& tessel : std::vector<qnNodePtr>(SelNodes()))
            tessel->Arrange(tessel->IsTopNode(), false);
        DoSelect(QStringLiteral("Update"));
    } else if (is(u"Edit")) {
        _operator->Operate(QStringLiteral("Input"), QStringLiteral("Tessel"), {}, {});
    } else if (is(u"Add0")) {
        if (_controlBox)
            _operator->Operate(QStringLiteral("Add"), 0, _controlBox->boxRect->left,
                               _controlBox->boxRect->top);
    } else if (is(u"Add1")) {
        _operator->Operate(QStringLiteral("Add"), 1, {}, {});
    } else if (is(u"Add2")) {
        _operator->Operate(QStringLiteral("Add"), 2, {}, {});
    } else if (is(u"Delete")) {
        _operator->Operate(QStringLiteral("Delete"), {}, {}, {});
    }
}

// Adds one tessel made from arg, which is a kind and a value with the character 0 between them:
// "note", 0, "abc" gives a tessel with the text "New Text" and the note "abc". A missing part
// reads as an empty string, and an unknown kind adds a tessel with none of the attributes below.
void qnMainCanvas::_InsertDataTessel(const QString& arg) {
    const QStringList parts = arg.split(QChar(0));
    const QString kind = parts.value(0);
    const QString value = parts.value(1);

    // Serves only to write the outline of a new node into the document; AddXml receives the
    // document, not this node.
    const auto templateTessel = qnNode::New();
    const auto document = framework::XmlDocument::Create();
    const auto rootElement = document->AppendChild(document->CreateElement(QStringLiteral("root")));
    const auto outline = templateTessel->XmlGet(rootElement);
    if (TextEquals(kind, u"image")) {
        outline->SetAttribute(QStringLiteral("text"), QStringLiteral("New Image"));
        outline->SetAttribute(QStringLiteral("image"), value);
    } else if (TextEquals(kind, u"link")) {
        if (HwString::HwContains(value, QStringLiteral("file://"))) {
            const auto file = HwFile::HwGetFolderItem(value);
            // A missing file, a folder or a file of another type becomes a link. Both cases store
            // the same URL and differ only in the attribute's name.
            const bool isPicture = file && file->Exists() && !file->Directory() &&
                                   HwFileType::HwFileTypeContains(file, QStringLiteral("image/"));
            outline->SetAttribute(QStringLiteral("text"), HwURL::HwGetNameFromURL(value));
            outline->SetAttribute(isPicture ? QStringLiteral("image") : QStringLiteral("link"), value);
        } else {
            // Only the visible text loses the protocol; the link keeps the whole value.
            outline->SetAttribute(QStringLiteral("text"), HwURL::HwRemoveURLProtocol(value));
            outline->SetAttribute(QStringLiteral("link"), value);
        }
    } else if (TextEquals(kind, u"note")) {
        outline->SetAttribute(QStringLiteral("text"), QStringLiteral("New Text"));
        outline->SetAttribute(QStringLiteral("note"), value);
    }
    const qnNodePtr parent = SelNodes().empty() ? RootNode() : SelNodes().front();
    _operator->Operate(QStringLiteral("AddXml"), Variant(parent), Variant(document), _PastePoint());
}

// The control box's corner as text, so left 40 and top 25 give "40,25"; an empty Variant when
// there is no box or it is not showing the root control.
Variant qnMainCanvas::_PastePoint() const {
    if (!_controlBox || !_controlBox->isShowRootControl)
        return {};
    return QString::number(_controlBox->boxRect->left) + u',' + QString::number(_controlBox->boxRect->top);
}

// Asks for a picture, then runs the command named in arg with the file's URL as its last value.
// From "ChangeElement", 0, "image" the follow-up argument is "image", 0 and the URL, the two parts
// ChangeElement insists on.
void qnMainCanvas::_LoadImage(const QString& arg) {
    // The picture types the program registers, as every picture chooser offers them.
    const std::shared_ptr<framework::FolderItem> file =
        framework::ChooseFileToOpen(window(), HwPicture::HwOpenablePictureTypes(), {}, FileItem());
    if (!file)
        return;
    QStringList list = arg.split(QChar(0));
    // Splitting yields at least one entry even for an empty arg, so there is always a first one to
    // take.
    const QString next = list.takeFirst();
    list.append(file->URLPath());
    // Only the commands that take a picture file run after the dialog; the tag came from a
    // menu item and may carry other commands' names.
    if (TextEquals(next, u"ChangeElement"))
        DoControl(next, list.join(QChar(0)));
}
