/*
 * Shows a picture in a tessel, taken from a file or from JPEG text held in the value itself.
 * Update1 turns value and sizeType into a shown size, builds the sprite's picture and claims room
 * in the layout; Draw then places that sprite, or builds a separate picture for print. XmlSave
 * stores a backup beside a file reference, and XmlLoad keeps it in the _saved fields, from which
 * _GetSrcImage draws when the file cannot be read. The recent files list and the double-click
 * state are shared by all elements of this class.
 */
#include "elements/qnElemImage.h"

#include "elements/qnFileReferences.h"

#include "elements/qnElementHost.h"
#include "elements/qnElementMenu.h"
#include "elements/qnPictureOpener.h"
#include "foundation/files/HwFile.h"
#include "foundation/files/HwFolderItem2.h"
#include "foundation/files/HwQlLib0805Paths.h"
#include "foundation/files/HwURL.h"
#include "foundation/rect/HwRect.h"
#include "framework/Base64.h"
#include "framework/Clock.h"
#include "framework/FolderItem.h"
#include "framework/MenuItem.h"
#include "framework/Numbers.h"
#include "framework/Text.h"
#include "framework/XmlNode.h"
#include "model/qnAppContext.h"
#include "model/qnNode.h"
#include "resources/qnResManager.h"
#include "services/alerts/HwSystem.h"
#include "sprites/HwPicture.h"
#include "sprites/HwSprite.h"
#include "sprites/HwSpriteCanvas.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>

namespace {

using framework::TextEquals;

const QString kRecentFilesKey = QStringLiteral("elemImage_recentFiles");
constexpr int kMaxRecentFiles = 10;
// The largest shown size a document may ask for; the menu offers up to 500.
constexpr std::int32_t kMaxSizeType = 2000;

// Ticks within which a second press on the same tessel's picture is a double click.
constexpr std::int32_t kDoubleClickTicks = 25;

// The double-click state, shared by every picture of every document.
std::int32_t dClickTime = 0;
QString dClicNdName;

// Stands in for a picture that cannot be read. It has a size of its own because Update1 divides by
// the source's width or height.
framework::PicturePtr BlackPlaceholder() {
    const auto black = framework::Color::RGB(0, 0, 0);
    return HwPicture::HwNewPicture(1, 1, 1, true, black, false, black);
}

std::int32_t JpegQuality() {
    return qnAppContext::Instance().PrefValue(QStringLiteral("System_IncludeJpegQuality"), 90).IntegerValue();
}

} // namespace

qnElemImage::qnElemImage() : qnSpriteElement(QStringLiteral("image")) {
    name = QStringLiteral("image");
    type = QStringLiteral("Data");
}

qnElemImage::~qnElemImage() = default;

bool qnElemImage::IsFileValue(const QString& value) {
    return framework::TextContains(value, u"file://");
}

void qnElemImage::NodeConnect(qnNode* tessel) {
    qnSpriteElement::NodeConnect(tessel);
    if (margin == 0)
        margin = 3;
}

void qnElemImage::SetaProp(const QString& prop, const QString& newValue) {
    if (TextEquals(prop, u"sizeType")) {
        sizeType = newValue;
        return;
    }
    qnSpriteElement::SetaProp(prop, newValue);
}

// A size chosen ahead of a picture counts as set: with no value and no backup, sizeType "200"
// gives false, while "100" or a blank one gives true.
bool qnElemImage::IsUnset() const {
    return value.isEmpty() && _savedData.isEmpty() && (sizeType == kNewSizeType || sizeType.isEmpty());
}

QString qnElemImage::GetaProp(const QString& prop) {
    if (TextEquals(prop, u"sizeType"))
        return sizeType;
    return qnSpriteElement::GetaProp(prop);
}

// For a file value the order is the file, the loaded backup, then the placeholder. Callers use the
// result without a null check, so each path has to end in a picture.
framework::PicturePtr qnElemImage::_GetSrcImage() {
    if (IsFileValue(value)) {
        if (auto picture = qnResManager::GetPicture(value))
            return picture;
        // The backup that the document carried for this very file.
        if (TextEquals(value, _savedValue)) {
            // The backup applies only while the value is still the one it was loaded with;
            // otherwise a file chosen later and not readable would show the earlier file's
            // picture.
            if (auto backup = HwPicture::HwJpegStringToPicture(_savedData))
                return backup;
        }
        return BlackPlaceholder();
    }
    // A damaged or foreign text still needs a picture with a size for the layout.
    auto picture = HwPicture::HwJpegStringToPicture(value);
    return picture ? picture : BlackPlaceholder();
}

void qnElemImage::Update1(bool force, bool&, bool&, bool&, qnLayout& widths, qnLayout& heights) {
    // Decoding and resizing are costly, so they run only when the value or the size rule differs
    // from the last layout, or when force asks for it.
    const bool changed = !TextEquals(value, _lastVals[0]) || !TextEquals(sizeType, _lastVals[1]) || force;
    if (changed) {
        _lastVals = {value, sizeType};
        margin = 3;
        _ResetSprites(!value.isEmpty());
        if (!value.isEmpty()) {
            std::int32_t s = framework::ToInt32(framework::Val(sizeType));
            if (s < 0 || s > kMaxSizeType) {
                HwSystem::HwLog(QStringLiteral("qnElemImage: size out of range, clamped:"), sizeType);
                // A size of "5000" becomes 2000 and "-5" becomes 0, which then means the picture's
                // own size. Only the number used here is clamped; sizeType keeps its text.
                s = std::clamp(s, 0, kMaxSizeType);
            }
            const auto source = _GetSrcImage();
            const double w = source->Width();
            const double h = source->Height();
            // s is the longer side and the other follows the source's proportions. With s = 100, a
            // source of 400 x 200 gives 100 x 50 and one of 200 x 400 gives 50 x 100; a square
            // source takes the last branch and gets s on both sides.
            if (s == 0)
                size = {source->Width(), source->Height()};
            else if (w < h)
                size = {framework::ToInt32(s * w / h), s};
            else
                size = {s, framework::ToInt32(s * h / w)};
            // This has to come after size and margin are set, because _GetSpriteImage reads both.
            _sp->setImage(_GetSpriteImage(0));
            if (IsFileValue(value))
                RememberRecentFile();
        }
        isNeedToDraw = true;
    }
    if (!_sp)
        return;
    // The claim is made on every call, changed or not, since the caller passes the row totals in.
    // The offset is the height claimed so far, so it must be read before this picture adds its
    // own: a picture of 100 x 50 with margin 3 adds 100 to the width and 53 to the height.
    xy = {0, heights[1]};
    widths[1] += size[0];
    heights[1] += size[1] + margin;
}

// The entries are joined by tabs. An empty preference splits into one empty entry, not into an
// empty list, so users of the result skip empty texts.
QStringList qnElemImage::RecentFiles() {
    return qnAppContext::Instance().PrefValue(kRecentFilesKey).StringValue().split(QChar(9));
}

// The stored list is read once per run; after that the static copy is the master and is written
// back whole after each change.
void qnElemImage::RememberRecentFile() {
    static bool isRead = false;
    static QStringList files;
    if (!isRead) {
        files = RecentFiles();
        isRead = true;
    }
    // A file that already leads the list needs no change, which spares a write of the preferences
    // at each forced layout.
    if (!files.isEmpty() && TextEquals(files.first(), value))
        return;
    // Walking backwards keeps the remaining indexes valid while entries are removed. Dropping the
    // old place of the file first means it moves and is not doubled: using b in the list a, b, c
    // gives b, a, c.
    for (qsizetype i = files.size() - 1; i >= 0; --i) {
        if (files[i].isEmpty() || TextEquals(files[i], value))
            files.removeAt(i);
    }
    files.prepend(value);
    if (files.size() > kMaxRecentFiles)
        files.removeLast();
    qnAppContext::Instance().SetPrefValue(kRecentFilesKey, files.join(QChar(9)));
}

// At scale 0 the screen measures are used as they stand; any other scale multiplies the size, the
// margin and the shadow measures alike, so that a print keeps the proportions. A picture of 100 x
// 50 with margin 3 gives a result of 103 x 53 on screen and 206 x 106 at scale 2.
framework::PicturePtr qnElemImage::_GetSpriteImage(double scale) {
    std::int32_t w = size[0], h = size[1], m = margin, d = 1, b = 4;
    if (scale != 0) {
        w = framework::ToInt32(w * scale);
        h = framework::ToInt32(h * scale);
        m = framework::ToInt32(m * scale);
        d = framework::ToInt32(d * scale);
        b = framework::ToInt32(b * scale);
    }
    const auto picture = HwPicture::HwResize(_GetSrcImage(), w, h, true);
    // Wholly transparent until the picture is copied in.
    const auto result = HwPicture::HwNewPicture(w + m, h + m, 32, true, framework::Color::RGB(0, 0, 0), true,
                                                framework::Color::RGB(255, 255, 255));
    // The picture must be copied in before the shadow is made, because the shadow is applied to
    // this same result, which is still transparent up to here.
    HwPicture::HwCopyPicture(result, picture, 0, 0, w, h, 0, 0, picture->Width(), picture->Height());
    if (qnAppContext::IsUseShadow())
        HwPicture::HwDropShadow(result, 0, d, 0.7, b);
    return result;
}

void qnElemImage::Draw(double scale) {
    if (!_sp)
        return;
    if (scale != 0) {
        // Made anew from the source, so that a print shows the source's own pixels.
        _sp->printImage = _GetSpriteImage(scale);
        return;
    }
    const qnLayout& W = n->LayoutWidths();
    const qnLayout& H = n->LayoutHeights();
    // The picture is centred in the width W[1] without counting the shadow margin: with W[1] = 200
    // and a picture 100 wide it starts 50 right of the content's left edge. Its vertical place is
    // the offset Update1 noted.
    _sp->x = framework::ToInt32(W[0] + W[7] + W[1] / 2.0 - size[0] / 2.0);
    _sp->y = H[0] + H[7] + xy[1];
}

void qnElemImage::XmlSave(framework::XmlNode& el) {
    el.SetAttribute(name, value);
    el.SetAttribute(QStringLiteral("image.sizeType"), sizeType);
    // A picture held in the value is already saved with it, so only a file picture that is showing
    // gets a backup and relative references.
    if (!_sp || !_sp->visible || !IsFileValue(value))
        return;

    QString backup;
    // While neither the file nor the size rule has changed since loading, the loaded backup is
    // written again as it was. Encoding it anew at each save would lose quality every time, as
    // JPEG is lossy.
    if (!_savedData.isEmpty() && TextEquals(value, _savedValue) && TextEquals(sizeType, _savedSizeType)) {
        backup = _savedData;
    } else {
        // The picture at its shown size, without the margin that holds the shadow.
        const auto& shown = _sp->image();
        // A sprite picture of 103 x 53 with margin 3 is cut back to the 100 x 50 of the picture
        // proper.
        const auto cut = framework::NewPicture(shown->Width() - margin, shown->Height() - margin, 32);
        HwPicture::HwCopyPicture(cut, shown, 0, 0);
        backup = HwPicture::HwPictureToJpegString(cut, JpegQuality());
    }
    el.SetAttribute(QStringLiteral("image.backup"), backup);

    qnFileReferences::Write(el, name, value);
}

// The steps depend on their order: the size rule is read before it is noted with the backup, and
// the backup is noted before the search for the file, whose fallback compares against it.
void qnElemImage::XmlLoad(const framework::XmlNode& el) {
    value = el.GetAttribute(name);
    // An outline from elsewhere carries no size rule: its tessels take pictures as a new tessel
    // does. A picture stored without one is shown at its own size, as it always was.
    const QString sizeKey = QStringLiteral("image.sizeType");
    if (el.HasAttribute(sizeKey) || !value.isEmpty())
        sizeType = el.GetAttribute(sizeKey);
    else
        sizeType = kNewSizeType;

    const QString backup = el.GetAttribute(QStringLiteral("image.backup"));
    if (!backup.isEmpty()) {
        // A path that does not resolve at all on this machine: the tessel keeps the picture.
        if (!value.isEmpty() && !HwFile::HwGetFolderItem(value))
            value = backup;
        // These three belong together: _GetSrcImage uses the data only for the same value, and
        // XmlSave reuses it only for the same value and size.
        _savedData = backup;
        _savedValue = value;
        _savedSizeType = sizeType;
    }

    // If this yields another path, the value no longer equals _savedValue, so the loaded backup is
    // not used for it and the next save makes a new one.
    value = qnFileReferences::Read(el, name, value);
    const auto document = qnAppContext::Instance().saveInfoBase;
    // An empty value or a picture held as text has no file to look for.
    if (!framework::TextStartsWith(value, u"file://"))
        return;
    const auto file = HwFile::HwGetFolderItem(value);
    if (file && file->Exists())
        return;
    // Only a document being opened asks the user; a paste, a duplicate, a move or an undo
    // keeps the reference and shows the backup, if the tessel has one.
    if (!document)
        return;
    if (const auto chosen = qnAppContext::Instance().GetMissingFile(value)) {
        value = chosen->URLPath();
        return;
    }
    // Cancelled: the backup the document carried for this file keeps the picture.
    if (!(TextEquals(value, _savedValue) && !_savedData.isEmpty()))
        value.clear();
}

void qnElemImage::AddMenuItems(framework::MenuItem& menu, const qnNodeList& tessels) {
    using namespace qnElementMenu;
    AppendHeader(menu, QStringLiteral("イメージ / イメージサイズ"));

    auto pictures = std::make_shared<framework::MenuItem>(QStringLiteral("--"));
    const QString current = SelectionValue(tessels, name);
    // A checked item titles the submenu with its own text.
    const auto appendChoice = [&](const QString& text, const QString& itemValue) {
        auto item = Append(*pictures, text, ValueTag(name, itemValue));
        if (TextEquals(itemValue, current)) {
            item->SetChecked(true);
            pictures->SetText(text);
        }
    };
    appendChoice(kNoneCaption, QString());
    Append(*pictures, QStringLiteral("-"));
    Append(*pictures, QStringLiteral("画像ファイルを選択..."),
           JoinTag({QStringLiteral("LoadImage"), QStringLiteral("ChangeElement"), name}));
    Append(*pictures, QStringLiteral("-"));
    Append(*pictures, QStringLiteral("ビットマップをコピー"),
           JoinTag({name + QStringLiteral(".DoMenu"), QStringLiteral("Copy")}))
        ->SetEnabled(_sp != nullptr);
    Append(*pictures, QStringLiteral("-"));
    AppendHeader(*pictures, QStringLiteral("最近使った画像"));
    // Files that no longer exist are left out of the menu but stay in the stored list, so they are
    // offered again once they can be found.
    for (const QString& entry : RecentFiles()) {
        if (entry.isEmpty())
            continue;
        const auto file = HwFile::HwGetFolderItem(entry);
        if (file && file->Exists())
            appendChoice(QStringLiteral("   ") + HwURL::HwGetNameFromURL(entry), entry);
    }
    if (!current.isEmpty() && current != kMixed) {
        if (const auto file = HwFile::HwGetFolderItem(current))
            pictures->SetText(IsFileValue(current) ? file->Name() : QStringLiteral("(ペースト画像)"));
    }
    // The indent is added last, after a checked item or the file name has settled the title.
    pictures->SetText(QStringLiteral("   ") + pictures->Text());
    menu.Append(pictures);

    // Names and values pair by position, so both lists need the same number of parts. The double
    // slash in the values is the empty partner of the "-" separator, and "0" falls to the original
    // size.
    static const auto sizes = Choices::Split(
        QStringLiteral("25 x 25/50 x 50/75 x 75/100 x 100/150 x 150/200 x 200/300 x 300/400 x 400/500 x "
                       "500/-/オリジナルサイズ"),
        QStringLiteral("/"), QStringLiteral("25/50/75/100/150/200/300/400/500//0"), QStringLiteral("/"));
    const QString path = name + QStringLiteral(".sizeType");
    auto sizeMenu = std::make_shared<framework::MenuItem>(kNoChoiceTitle);
    const QString currentSize = SelectionValue(tessels, path);
    for (qsizetype i = 0; i < sizes.names.size(); ++i) {
        auto item = Append(*sizeMenu, sizes.names[i], ValueTag(path, sizes.values[i]));
        // The separator carries the empty value but cannot bear a check mark.
        if (!item->IsSeparator() && TextEquals(sizes.values[i], currentSize)) {
            item->SetChecked(true);
            sizeMenu->SetText(item->Text());
        }
    }
    sizeMenu->SetText(QStringLiteral("   ") + sizeMenu->Text());
    menu.Append(sizeMenu);
    Append(menu, QStringLiteral("-"));
}

bool qnElemImage::DoMenu(framework::MenuItem& item, bool) {
    const QString tag = item.Tag().StringValue();
    if (!framework::TextStartsWith(tag, QString(name + QStringLiteral(".DoMenu"))))
        return false;
    // The tag's fields are separated by a zero character; the second one names the action.
    if (!TextEquals(tag.section(QChar(0), 1, 1), u"Copy"))
        return false;
    // The clipboard gets the source at its own size, not the resized picture with its shadow
    // margin.
    const auto source = _GetSrcImage();
    QGuiApplication::clipboard()->setImage(source->ToImage().convertToFormat(QImage::Format_ARGB32));
    return true;
}

bool qnElemImage::DoMouseEvent(HwSprite* sprite, const QString& eventName, int, int) {
    if (!sprite || !framework::TextContains(sprite->name, u"image") || !n)
        return false;
    if (TextEquals(eventName, u"MouseDown")) {
        const std::int32_t now = framework::Ticks();
        // Both the time and the tessel's name must match, so quick presses on two different
        // tessels do not count as a double click. After a press at tick 1000, one at 1024 opens
        // the picture, while one at 1025 starts a new pair.
        if (now < dClickTime + kDoubleClickTicks && TextEquals(n->name, dClicNdName)) {
            OpenPicture();
            return true;
        }
        dClickTime = now;
        dClicNdName = n->name;
        return false;
    }
    // Only a file picture has a path to show, and ShowBalloon reads the mouse position through
    // n->canvas, so the tessel must be on a canvas.
    if (!IsFileValue(value) || !n->IsOnCanvas())
        return false;
    if (TextEquals(eventName, u"MouseEnter"))
        ShowBalloon(*sprite);
    else if (TextEquals(eventName, u"MouseExit"))
        qnElementHost::Of(n)->DoBalloon(QStringLiteral("Hide"), QString(), nullptr, QString(), 0);
    return false;
}

// Needs a sprite, since it darkens that sprite's picture and puts the original back at the end. A
// file is opened by its own URL, and nothing opens if it is missing; a picture held in the value
// is first written to a temporary JPEG, because the system can only be handed a URL.
void qnElemImage::OpenPicture() {
    // The user sees the press while the picture opens.
    const auto imgBkup = _sp->image();
    _sp->setImage(HwPicture::HwChangeBrightness(imgBkup, -0.5));
    // Without an immediate redraw the dark picture would be replaced again before it reached the
    // screen.
    RedrawNow();
    if (IsFileValue(value)) {
        const auto file = HwFile::HwGetFolderItem(value);
        if (file && file->Exists())
            HwSystem::HwShowURL(value);
    } else if (const auto file = qnPictureOpener::WriteTemporaryJpeg(_GetSrcImage())) {
        HwSystem::HwShowURL(file->URLPath());
    }
    _sp->setImage(imgBkup);
    RedrawNow();
}

void qnElemImage::ShowBalloon(HwSprite& sprite) {
    const auto file = HwFile::HwGetFolderItem(value);
    const QString text =
        file && file->Exists()
            ? file->NativePath()
            : value + QStringLiteral(" (") + QStringLiteral("ファイルが見つかりません") + QLatin1Char(')');
    // The balloon is anchored to an empty rectangle at the mouse's horizontal position and the
    // picture's lower edge.
    const auto rect = std::make_shared<HwRect>(0, 0, 0, 0);
    rect->Locate(n->canvas->eventMouseX, sprite.GetBounds(true)->bottom);
    qnElementHost::Of(n)->DoBalloon(QStringLiteral("Show"), text, rect, QString(), 10);
}
