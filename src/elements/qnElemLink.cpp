/*
 * Keeps one link as text in value and turns it into an icon, menu rows, note lines and an action
 * on a click. Update1 reserves the icon's place in the row, and Draw later picks the picture and
 * places it, so PlaceSprite relies on the _spX that Update1 left. AddMenuItems writes command tags
 * that DoMenu takes apart again; a newly chosen link goes from there through Change to the host,
 * not straight into value. A press on the icon and its release share _press, and FolderPopUp runs
 * the release itself once its menu has closed.
 */
#include "elements/qnElemLink.h"

#include "elements/qnElemLinkUrlDlg.h"
#include "elements/qnElementHost.h"
#include "elements/qnElementMenu.h"
#include "elements/qnFileReferences.h"
#include "foundation/files/HwFile.h"
#include "foundation/files/HwFileType.h"
#include "foundation/files/HwFolderItem.h"
#include "foundation/files/HwURL.h"
#include "foundation/rect/HwRect.h"
#include "framework/FileChooser.h"
#include "framework/FolderItem.h"
#include "framework/MenuAdapter.h"
#include "framework/Numbers.h"
#include "framework/Text.h"
#include "model/qnAppContext.h"
#include "model/qnNode.h"
#include "resources/qnClipboard.h"
#include "services/alerts/HwSystem.h"
#include "services/callbacks/HwPurge.h"
#include "services/editfield/HwEditField.h"
#include "services/syscalls/HwQlLib0805.h"
#include "sprites/HwPicture.h"
#include "sprites/HwSprite.h"
#include "sprites/HwSpriteCanvas.h"

namespace {

// Web icon and file icon at a quarter size (0, 1), then at full size (2, 3).
enum { kWebIcon = 0, kFileIcon = 1 };

} // namespace

qnElemLink::qnElemLink() : qnIconElement(QStringLiteral("LinkIcon"), 2, 18) {
    name = QStringLiteral("link");
    type = QStringLiteral("Data");
    // One table serves every link element: the first constructor fills it and each element keeps
    // just a pointer, so it has to be static to outlive them. The web picture comes before the
    // file picture because IconFor picks them by kWebIcon and kFileIcon.
    static std::vector<framework::PicturePtr> table;
    if (table.empty())
        FillTable(table, {QStringLiteral("Resources/System/Element_LinkIcon_Web.png"),
                          QStringLiteral("Resources/System/Element_LinkIcon_File.png")});
    _imgs = &table;
}

qnElemLink::~qnElemLink() = default;

// Looks at the text alone and not at the disk, so the link of a deleted file still counts as a
// file link.
bool qnElemLink::IsFileLink(const QString& link) {
    return framework::TextContains(link, u"file://");
}

bool qnElemLink::IsFolderLink(const QString& link) {
    return IsFileLink(link) && link.endsWith(QLatin1Char('/'));
}

// The sprite is reset only on a change or a forced call, but the width is claimed at every call
// with a link, because widths arrives as the earlier elements left it.
void qnElemLink::Update1(bool force, bool&, bool&, bool&, qnLayout& widths, qnLayout&) {
    // A change of letter case alone is no change of the link.
    if (!framework::TextEquals(value, _lastVal) || force) {
        _lastVal = value;
        isNeedToDraw = true;
        if (n)
            _ResetSprites(!value.isEmpty());
    }
    if (value.isEmpty())
        return;
    // The old row end must be read before it is moved: with widths[2] at 20 and _claim at 18, the
    // icon starts at 20 and the next element at 38.
    _spX = widths[2];
    widths[2] += _claim;
}

void qnElemLink::SetaProp(const QString& prop, const QString& newValue) {
    if (!IsValueProperty(prop)) {
        qnElement::SetaProp(prop, newValue);
        return;
    }
    // Stored before the test for a tessel, so an element that has none yet still keeps its link.
    value = newValue;
    if (!n)
        return;
    // The sprite is brought in line with the new value first, so that the update of the tessel
    // already finds it right.
    _ResetSprites(!value.isEmpty());
    n->Update(0);
}

// A web link takes its picture from the table. A file link prefers the icon of the item itself and
// falls back to the table when the item is missing or yields no icon; at full size that fallback
// is index 2 + 1 = 3.
framework::PicturePtr qnElemLink::IconFor(bool fullSize) const {
    const std::size_t offset = fullSize ? 2 : 0;
    if (!IsFileLink(value))
        return _imgs->at(offset + kWebIcon);
    const auto item = HwFile::HwGetFolderItem(value);
    if (item && item->Exists()) {
        if (auto icon = HwFolderItem::HwGetIconImage(item, fullSize ? 64 : 16))
            return icon;
    }
    return _imgs->at(offset + kFileIcon);
}

framework::PicturePtr qnElemLink::ScreenPicture() const {
    return IconFor(false);
}

framework::PicturePtr qnElemLink::PrintPicture() const {
    return IconFor(true);
}

void qnElemLink::Draw(double scale) {
    if (!_sp)
        return;
    // A scale other than 0 means printing: only printImage is set, and the screen picture and
    // position stay as they are. Scale 1 still prints the small picture, scale 2 the full-size
    // one.
    if (scale != 0) {
        _sp->printImage = IconFor(scale > 1);
        return;
    }
    // The linked item's icon is fetched at every draw, so that it follows the file.
    _sp->setImage(IconFor(false));
    // Placed after the picture is set, since the position is worked out from the size of that
    // picture.
    PlaceSprite();
}

// Centres the picture on a point, so icons of different sizes share one middle. Across, it lies 9
// past _spX: a picture 16 wide starts at _spX + 1. Down, it lies 0.7 of the font size below the
// start of the title row: at size 20 that is 14, and a picture 16 high starts at 6.
void qnElemLink::PlaceSprite() {
    const qnLayout& W = n->LayoutWidths();
    const qnLayout& H = n->LayoutHeights();
    const auto& picture = _sp->image();
    _sp->x = framework::ToInt32(W[0] + W[7] + _spX + 9 - picture->Width() / 2.0);
    _sp->y = framework::ToInt32(H[0] + H[7] + H[1] + 0.7 * n->TextFontSize() - picture->Height() / 2.0);
}

void qnElemLink::XmlSave(framework::XmlNode& el) {
    qnElement::XmlSave(el);
    // Web links need nothing beyond what the base class saves; the references are written for file
    // links alone.
    if (IsFileLink(value))
        qnFileReferences::Write(el, name, value);
}

void qnElemLink::XmlLoad(const framework::XmlNode& el) {
    qnElement::XmlLoad(el);
    // The base class has to load first, because the value as it then stands is handed to Read,
    // whose answer replaces it.
    value = qnFileReferences::Read(el, name, value);
    if (n)
        _ResetSprites(!value.isEmpty());
}

// Adds to noteText only and leaves the other three texts alone. The value is split at tabs, so
// "a", a tab and "b" give "URL: a" and "URL: b" on two lines.
void qnElemLink::ToString(QString&, QString&, QString&, QString& noteText) {
    if (value.isEmpty())
        return;
    QString lines;
    const QString lineEnd = QStringLiteral("\r");
    for (const QString& link : value.split(QChar(9))) {
        if (IsFileLink(link))
            lines += QStringLiteral("File: ") + HwURL::HwGetNameFromURL(link) + lineEnd;
        else
            lines += QStringLiteral("URL: ") + link + lineEnd;
    }
    // Takes off the line end after the last link; the one that parts these lines from an earlier
    // note is added separately, and only if there is such a note.
    lines = lines.trimmed();
    if (!noteText.isEmpty())
        noteText += lineEnd;
    noteText += lines;
}

// Menus -------------------------------------------------------------------------------------

namespace {

const QString kIndent = QStringLiteral("   ");

// The first 40 characters of a title, and "..." when it was longer.
QString CutTitle(const QString& title) {
    // A title of 40 characters stays whole; one of 41 becomes 43 long with the dots.
    return title.size() > 40 ? title.left(40) + QStringLiteral("...") : title;
}

} // namespace

// The submenu's title shows the state of the selection: it starts as kNoChoiceTitle, is replaced
// by the link when all share one, or by the "none" caption when all are empty, and stays as it was
// when the links are mixed.
void qnElemLink::AddMenuItems(framework::MenuItem& menu, const qnNodeList& tessels) {
    using namespace qnElementMenu;
    // Split at "/" into three captions that run parallel to the arguments below; a change of order
    // in one list needs the same change in the other.
    static const QStringList captions =
        QStringLiteral("URLを入力.../ファイルを選択.../フォルダを選択...").split(QLatin1Char('/'));
    AppendHeader(menu, QStringLiteral("リンク"));
    auto submenu = std::make_shared<framework::MenuItem>(kNoChoiceTitle);
    const QString shared = SelectionValue(tessels, name);
    if (!shared.isEmpty() && shared != kMixed) {
        // These rows describe this element's own value, so they are added only when the selection
        // agrees on one link.
        AddMenuItems2(*submenu);
        Append(*submenu, QStringLiteral("-"));
    }
    // This row carries a value tag and not a ".DoMenu" tag, so DoMenu passes it by.
    auto none = Append(*submenu, kNoneCaption, ValueTag(name, QString()));
    if (shared.isEmpty()) {
        none->SetChecked(true);
        submenu->SetText(kIndent + kNoneCaption);
    }
    Append(*submenu, QStringLiteral("-"));
    // The tag has three parts, which DoMenu reads back by position: the prefix, the command and
    // the argument.
    const QString prefix = name + QStringLiteral(".DoMenu");
    const QStringList arguments{QStringLiteral("URL"), QStringLiteral("File"), QStringLiteral("Folder")};
    for (int i = 0; i < 3; ++i)
        Append(*submenu, captions[i], JoinTag({prefix, QStringLiteral("Append"), arguments[i]}));
    menu.Append(submenu);
    Append(menu, QStringLiteral("-"));
}

void qnElemLink::AddMenuItems2(framework::MenuItem& submenu) {
    using namespace qnElementMenu;
    const QString prefix = name + QStringLiteral(".DoMenu");
    auto appendRow = [&](const QString& caption, const QString& command) {
        Append(submenu, kIndent + caption, JoinTag({prefix, command}));
    };
    if (IsFileLink(value)) {
        const auto item = HwFile::HwGetFolderItem(value);
        const QString fileName = HwURL::HwGetNameFromURL(value);
        submenu.SetText(kIndent + CutTitle(fileName));
        // The name row is there to be read: it is disabled and checked, and has no command tag.
        auto row = Append(submenu, fileName);
        row->SetEnabled(false);
        row->SetChecked(true);
        // Opening, showing and copying need an item that exists; for a missing one a single
        // disabled row says so instead.
        if (item && item->Exists()) {
            const QStringList captions =
                (IsFolderLink(value) ? QStringLiteral("フォルダを開く/親フォルダを開く/ファイルパスをコピー")
                                     : QStringLiteral("ファイルを開く/親フォルダを開く/ファイルパスをコピー"))
                    .split(QLatin1Char('/'));
            appendRow(captions[0], QStringLiteral("Open"));
            appendRow(captions[1], QStringLiteral("Show"));
            appendRow(captions[2], QStringLiteral("Copy"));
        } else {
            Append(submenu, kIndent + QStringLiteral("ファイルが見つかりません"))->SetEnabled(false);
        }
        return;
    }
    static const QStringList captions = QStringLiteral("URLを開く/URLをコピー").split(QLatin1Char('/'));
    submenu.SetText(kIndent + CutTitle(HwURL::HwRemoveURLProtocol(value)));
    auto row = Append(submenu, value);
    row->SetEnabled(false);
    row->SetChecked(true);
    appendRow(captions[0], QStringLiteral("Open"));
    appendRow(captions[1], QStringLiteral("Copy"));
}

// Hands the new link to the host as an edit and does not touch value here. With thisNodeOnly the
// tessel is named; otherwise a null pointer is passed in its place. Off the canvas nothing
// happens.
void qnElemLink::Change(const QString& newValue, bool thisNodeOnly) {
    if (!n || !n->IsOnCanvas())
        return;
    qnElementHost::Of(n)->OperateEdit(QStringLiteral("ChangeElement"), name, newValue,
                                      thisNodeOnly ? n->SharedNode() : nullptr);
}

bool qnElemLink::DoMenu(framework::MenuItem& item, bool thisNodeOnly) {
    using framework::TextEquals;
    const QString tag = item.Tag().StringValue();
    // Menu items of other elements arrive here too, and the prefix with this element's name sorts
    // them out.
    if (!framework::TextStartsWith(tag, QString(name + QStringLiteral(".DoMenu"))))
        return false;
    const QString command = tag.section(QChar(0), 1, 1);
    const QString argument = tag.section(QChar(0), 2, 2);
    framework::Window* docWin = n && n->IsOnCanvas() ? qnElementHost::Of(n)->HostWindow() : nullptr;
    if (TextEquals(command, u"Append")) {
        if (TextEquals(argument, u"URL")) {
            auto dialog = std::make_shared<qnElemLinkUrlDlg>();
            dialog->fields(0)->setText(QStringLiteral("http://"));
            const bool accepted = dialog->RunWithin(docWin);
            // The text is read before the dialog is closed, and used only if the dialog was
            // accepted.
            const QString typed = dialog->fields(0)->text();
            dialog->Close();
            if (accepted)
                Change(typed, thisNodeOnly);
        } else if (TextEquals(argument, u"File")) {
            // A cancelled chooser answers null, which leaves the link unchanged; the folder
            // chooser below works the same way.
            if (const auto file = framework::ChooseFileToOpen(docWin, QString()))
                Change(file->URLPath(), thisNodeOnly);
        } else if (TextEquals(argument, u"Folder")) {
            if (const auto folder = framework::ChooseFolder(docWin))
                Change(folder->URLPath(), thisNodeOnly);
        }
    } else if (TextEquals(command, u"Open")) {
        HwSystem::HwShowURL(value);
    } else if (TextEquals(command, u"Copy")) {
        // A web address goes to the clipboard as it stands, a file as its absolute path. If the
        // file is gone the clipboard keeps what it had.
        if (!IsFileLink(value)) {
            qnClipboard::SetData(QStringLiteral("Url"), value);
        } else if (const auto file = HwFile::HwGetFolderItem(value); file && file->Exists()) {
            qnClipboard::SetData(QStringLiteral("File"), file->AbsolutePath());
        }
    } else if (TextEquals(command, u"Show")) {
        // Opens the folder that holds the item, also when the item is itself a folder.
        const auto file = HwFile::HwGetFolderItem(value);
        if (file && file->Exists()) {
            if (const auto parent = file->Parent())
                HwSystem::HwShowURL(parent->URLPath());
        }
    }
    return false;
}

// Opening -----------------------------------------------------------------------------------

void qnElemLink::OpenLink(const QString& link) {
    const auto item = HwFile::HwGetFolderItem(link);
    if (IsOwnDocument(item)) {
        qnAppContext::Instance().DoEvent(QStringLiteral("File_Open"), framework::Variant(item), {}, {});
        return;
    }
    HwSystem::HwShowURL(link);
}

// Decided by the type text that HwGetFileType gives for the item; a null or missing item is never
// an own document.
bool qnElemLink::IsOwnDocument(const framework::FolderItemPtr& item) {
    return item && item->Exists() && framework::TextContains(HwFileType::HwGetFileType(item), u"Quorlane");
}

// Mouse -------------------------------------------------------------------------------------

bool qnElemLink::DoMouseEvent(HwSprite* sprite, const QString& eventName, int x, int y) {
    using framework::TextEquals;
    if (!sprite || !framework::TextContains(sprite->name, u"link"))
        return false;
    Press& press = _press;
    if (TextEquals(eventName, u"MouseDown")) {
        // The picture is kept before it is darkened. From here to the release, a set imgBkup is
        // also the sign that a press is under way.
        press.imgBkup = sprite->image();
        sprite->setImage(HwPicture::HwChangeBrightness(press.imgBkup, -0.5));
        // Redrawn at once, because a folder menu may open before this call returns and the icon
        // should look pressed by then.
        RedrawNow();
        press.isFolderMenu = false;
        if (IsFolderLink(value)) {
            const auto folder = HwFile::HwGetFolderItem(value);
            // A package is a folder on disk but is treated like a file: it gets no menu and opens
            // on release.
            if (folder && folder->Exists() && !HwQlLib0805::HwIsPackageM(folder))
                FolderPopUp(sprite, folder, x, y);
        }
    } else if (TextEquals(eventName, u"MouseUp")) {
        // No press is pending: either none began here, or FolderPopUp has already run the release.
        if (!press.imgBkup)
            return true;
        // Letting go away from the icon cancels the click. On the icon the link opens, unless the
        // press has already shown the folder's menu.
        if (IsMouseOnIcon()) {
            if (!press.isFolderMenu)
                OpenLink(value);
        } else {
            SetFingerCursor(false);
        }
        sprite->setImage(press.imgBkup);
        press.imgBkup.reset();
        RedrawNow();
    } else if (TextEquals(eventName, u"MouseEnter")) {
        SetFingerCursor(true);
        ShowBalloon(sprite);
    } else if (TextEquals(eventName, u"MouseExit")) {
        SetFingerCursor(false);
        if (n && n->IsOnCanvas())
            qnElementHost::Of(n)->DoBalloon(QStringLiteral("Hide"), QString(), nullptr, QString(), 0);
    }
    return true;
}

void qnElemLink::ShowBalloon(HwSprite* sprite) {
    if (!n || !n->IsOnCanvas() || !n->canvas)
        return;
    QString text = value;
    if (IsFileLink(value)) {
        const auto item = HwFile::HwGetFolderItem(value);
        if (item && item->Exists())
            text = item->AbsolutePath();
        else
            text = value + QStringLiteral(" (") + QStringLiteral("ファイルが見つかりません") +
                   QStringLiteral(")");
    }
    auto anchor = std::make_shared<HwRect>();
    // The balloon hangs at the mouse across and at the lower edge of the icon down, so it does not
    // cover the icon.
    anchor->Locate(n->canvas->eventMouseX, sprite->GetBounds(true)->bottom);
    qnElementHost::Of(n)->DoBalloon(QStringLiteral("Show"), text, anchor, QString(), 10);
}

std::function<framework::MenuItemPtr(const framework::MenuItemPtr&)>& qnElemLink::PopUpMenu() {
    // One function for the whole program, handed out by reference, so that assigning to it
    // replaces the pop-up for every link.
    static std::function<framework::MenuItemPtr(const framework::MenuItemPtr&)> popUp =
        [](const framework::MenuItemPtr& menu) { return framework::MenuAdapter::PopUp(menu); };
    return popUp;
}

void qnElemLink::FolderPopUp(HwSprite* sprite, const framework::FolderItemPtr& folder, int x, int y) {
    // Set before the menu opens, so that the release run below does not open the folder as well.
    _press.isFolderMenu = true;
    auto menu = std::make_shared<framework::MenuItem>();
    // Each row's tag is the URL to open, so the folder's own row and those of its entries are
    // handled alike after the choice.
    qnElementMenu::Append(*menu, QStringLiteral("フォルダを開く"), value);
    qnElementMenu::Append(*menu, QStringLiteral("-"));
    const int count = folder->Count();
    // Items are counted from 1, and hidden or unreadable entries are left out.
    for (int i = 1; i <= count; ++i) {
        const auto entry = folder->Item(i);
        if (!entry || !entry->Visible())
            continue;
        auto row = qnElementMenu::Append(*menu, entry->Name(), entry->URLPath());
        if (const auto icon = HwFolderItem::HwGetIconImage(entry, 16))
            row->SetIcon(icon->ToImage());
    }
    const auto chosen = PopUpMenu()(menu);
    // Runs the release by hand to restore the picture and clear the press, whether or not a row
    // was chosen. It comes before the opening, so the icon is no longer dark by then.
    DoMouseEvent(sprite, QStringLiteral("MouseUp"), x, y);
    if (chosen) {
        const QString target = chosen->Tag().StringValue();
        const auto file = HwFile::HwGetFolderItem(target);
        if (IsOwnDocument(file))
            qnAppContext::Instance().DoEvent(QStringLiteral("File_Open"), framework::Variant(file), {}, {});
        else
            HwSystem::HwShowURL(target);
    }
    // Purged last, since the chosen row and its tag belong to this menu.
    HwQlLib0805::HwPurge(*menu);
}
