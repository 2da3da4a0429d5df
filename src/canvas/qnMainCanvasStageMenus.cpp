// The two pop-up menus of the stage buttons: the stage sizes and the stage themes. Each is
// built afresh when it opens, marks the current choice, and turns the chosen item into one
// undoable command of the document's operator.
#include "canvas/qnMainCanvas.h"

#include "canvas/qnCanvasWindow.h"
#include "edit/qnMainCanvasOperator.h"
#include "foundation/files/HwFile.h"
#include "foundation/files/HwFolderItem.h"
#include "foundation/files/HwURL.h"
#include "foundation/imagecache/HwImageCache.h"
#include "framework/FileChooser.h"
#include "framework/MenuAdapter.h"
#include "framework/Numbers.h"
#include "framework/Text.h"
#include "framework/Thread.h"
#include "model/qnAppContext.h"
#include "services/callbacks/HwPurge.h"
#include "sprites/HwPicture.h"
#include "sprites/HwPictureFiles.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <cmath>

using framework::MenuItem;
using framework::MenuItemPtr;

namespace {

// Parts the fields of an item's tag: what was chosen comes before it, the mode digit after it.
// Neither a size label nor a file reference holds this character, so both _Apply methods can cut a
// tag at the first one.
const QChar kNul(0);
const QString kThemesFolder = QStringLiteral("Resources/StageThemes/");

MenuItemPtr Separator() {
    return std::make_shared<MenuItem>(QStringLiteral("-"));
}

// This form is also parsed and compared. _ApplyStageSizeChoice splits it at the spaces and reads
// the first and third fields, and _BuildStageSizeMenu finds the current size by comparing whole
// labels, so a change of spacing must be made there too.
QString SizeLabel(std::int64_t width, std::int64_t height) {
    return QString::number(width) + QStringLiteral(" x ") + QString::number(height);
}

// Both limits are themselves allowed, and both sides must lie within them.
bool IsReachableSize(std::int64_t width, std::int64_t height) {
    const auto inRange = [](std::int64_t side) {
        return side >= qnMainCanvas::kStageSideMin && side <= qnMainCanvas::kStageSideMax;
    };
    return inRange(width) && inRange(height);
}

// A size item: its text, its tag of the label and the mode digit, and disabled when the size
// lies beyond what a stage can have.
MenuItemPtr SizeItem(std::int64_t width, std::int64_t height, const QString& suffix, int mode) {
    const QString label = SizeLabel(width, height);
    // The suffix goes into the visible text only. The tag for 1024 x 768 in mode 0 is "1024 x
    // 768", the separator character and "0", whatever the item is called.
    auto item = std::make_shared<MenuItem>(label + suffix, label + kNul + QString::number(mode));
    item->SetEnabled(IsReachableSize(width, height));
    return item;
}

// The names of the first seven items of the size menu, one list for the whole program.
const QStringList& SizeMenuNames() {
    // The position in this list decides how _BuildStageSizeMenu gets the size: 0 from the nodes, 1
    // is a separator, 2 from the screen, 3 from the window, 4 to 6 from the kFixed table. A name
    // added or moved here needs the same change there.
    static const QStringList names =
        QStringLiteral("テッセル全体にフィット/-/スクリーンにフィット/ウィンドウにフィット/SXGA/XGA/SVGA")
            .split(QLatin1Char('/'));
    return names;
}

// The folders where the system keeps its desktop pictures, in the order they are tried.
const QStringList& DesktopPictureFolders() {
    static const QStringList folders = {QStringLiteral("file:///usr/share/backgrounds/"),
                                        QStringLiteral("file:///usr/share/wallpapers/")};
    return folders;
}

// The desktop pictures, gathered once for the whole program, unless none were found.
QStringList& DesktopPicturePaths() {
    // Handed out by reference, because _BuildThemeMenu fills the list in place. While it is empty,
    // the folders are searched again each time the menu opens.
    static QStringList dPaths;
    return dPaths;
}

// The marker is looked for in the whole reference and in any letter case, so "Dots.pat.png" and
// "Dots.PAT.png" both count as tiled.
bool IsTiledTheme(const QString& reference) {
    return reference.contains(QStringLiteral(".pat."), Qt::CaseInsensitive);
}

// The name is cut at its first dot before it is translated: "Dots.pat.png" is looked up as "Dots".
// This drops the tiling marker together with the extension.
QString ThemeTitle(const QString& reference) {
    return qnAppContext::Instance().DoTransrate(
        HwURL::HwGetNameFromURL(reference).section(QLatin1Char('.'), 0, 0));
}

// The 16 x 10 icon of a stretched theme, made from the theme file once and kept in the
// application's picture cache under a key that changes with the file.
QImage ThemeIcon(const QString& reference) {
    const framework::FolderItemPtr item = HwFile::HwGetFolderItem(reference);
    if (!item || !item->Exists() || item->Directory())
        return {};
    // The modification time in seconds is part of the key, so a theme file saved again later
    // misses the old entry and gets a new icon.
    const QString key =
        reference + QStringLiteral(".icon.") + QString::number(item->ModificationDate().toSecsSinceEpoch());
    const std::shared_ptr<HwImageCache>& cache = qnAppContext::Instance().ImgCache;
    // Without a cache the icon is still made, but anew for each call.
    if (cache) {
        if (const auto cached = cache->Value(key).ObjectAs<framework::Picture>())
            return cached->Composite();
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Override cursors form a stack in Qt, so each push needs one pop. The guard pops it on the
    // early return for an unreadable picture as well.
    const auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    const framework::PicturePtr picture = HwPicture::HwOpenAsPicture(item);
    if (!picture)
        return {};
    const framework::PicturePtr icon = HwPicture::HwResize(picture, 16, 10, false);
    if (cache)
        cache->AddCache(key, icon);
    return icon->Composite();
}

// The mode travels in the tag to the ChangeStage command: 0 for the stretched themes and the
// desktop pictures, 1 for the tiled ones and for no theme.
MenuItemPtr ThemeItem(const QString& reference, const QString& text, int mode, const QString& current) {
    auto item = std::make_shared<MenuItem>(text, reference + kNul + QString::number(mode));
    item->SetChecked(framework::TextEquals(current, reference));
    return item;
}

} // namespace

MenuItemPtr qnMainCanvas::_BuildStageSizeMenu() const {
    const QString current = SizeLabel(StageArea()->width(), StageArea()->height());
    auto menu = std::make_shared<MenuItem>();
    // Several entries can come to the same size, such as a window fit that equals XGA. Only the
    // first match is marked, so the menu shows a single check.
    bool checkDone = false;
    const QStringList& names = SizeMenuNames();
    for (int i = 0; i < names.size(); ++i) {
        if (names[i] == QStringLiteral("-")) {
            menu->Append(Separator());
            continue;
        }
        const QString suffix = QStringLiteral(" (") + names[i] + QStringLiteral(")");
        std::int32_t width = 0;
        std::int32_t height = 0;
        int mode = 0;
        if (i == 0) {
            // The nodes' bounds get a margin of 10, and a small or empty map still yields at least
            // 100 on each side. This is the one entry sent with mode 1.
            const HwRectPtr grown = NodesRect()->GetInflate(10, 10);
            width = std::max(100, grown->width());
            height = std::max(100, grown->height());
            mode = 1;
        } else if (i == 2) {
            const QRect screen = qnCanvasWindow::MainScreen();
            const HwRectPtr fit = _GetWindowFitStageRect(screen.width(), screen.height(), true);
            width = fit->width(), height = fit->height();
        } else if (i == 3) {
            const QRect window = qnCanvasWindow::Bounds(this);
            const HwRectPtr fit = _GetWindowFitStageRect(window.width(), window.height(), false);
            width = fit->width(), height = fit->height();
        } else {
            // Indexed by the position in the name list. The four empty rows stand for positions 0
            // to 3, which the branches above have dealt with, and keep SXGA at row 4.
            static constexpr std::int32_t kFixed[7][2] = {{},          {},          {},        {},
                                                          {1280, 960}, {1024, 768}, {800, 600}};
            width = kFixed[i][0], height = kFixed[i][1];
        }
        const MenuItemPtr item = SizeItem(width, height, suffix, mode);
        menu->Append(item);
        if (!checkDone && SizeLabel(width, height) == current) {
            item->SetChecked(true);
            checkDone = true;
        }
        framework::LoopYield();
    }
    menu->Append(Separator());
    // The smaller and larger sizes are rounded down: 1024 x 768 offers 853 x 640 and 1228 x 921.
    // One step down and one up need not return to the start, as 853 x 640 leads to 1023 x 768.
    // SizeItem disables a step that leaves the allowed range.
    const double w = StageArea()->width();
    const double h = StageArea()->height();
    menu->Append(SizeItem(std::int64_t(std::floor(w / 1.2)), std::int64_t(std::floor(h / 1.2)),
                          QStringLiteral(" (ひとまわり小さく)"), 0));
    menu->Append(SizeItem(std::int64_t(std::floor(w * 1.2)), std::int64_t(std::floor(h * 1.2)),
                          QStringLiteral(" (ひとまわり大きく)"), 0));
    menu->Append(Separator());
    // This tag has no separator character, so taking its first section yields the whole word.
    menu->Append(std::make_shared<MenuItem>(QStringLiteral("カスタムサイズ..."), QStringLiteral("Custom")));
    return menu;
}

void qnMainCanvas::_ApplyStageSizeChoice(const MenuItemPtr& chosen) {
    // Nothing was chosen, so the stage stays as it is.
    if (!chosen)
        return;
    const QString tag = chosen->Tag().StringValue();
    const QString first = tag.section(kNul, 0, 0);
    // A custom size is not known yet, so the settings dialog takes over and no command is run
    // here.
    if (framework::TextEquals(first, u"Custom")) {
        DoSettings(QStringLiteral("ShowDialog"), QStringLiteral("StageSize"));
        return;
    }
    // "1024 x 768" splits into "1024", "x" and "768". A tag with fewer than three fields holds no
    // size and is ignored.
    const QStringList fields = first.split(QLatin1Char(' '));
    if (fields.size() < 3 || !_operator)
        return;
    const std::int32_t width = framework::ToInt32(framework::Val(fields[0]));
    const std::int32_t height = framework::ToInt32(framework::Val(fields[2]));
    const std::int32_t mode = framework::ToInt32(framework::Val(tag.section(kNul, 1)));
    _operator->Operate(QStringLiteral("ChangeStageSize"), width, height, mode);
}

void qnMainCanvas::_HandleStageSizeMenu() {
    const MenuItemPtr menu = _BuildStageSizeMenu();
    // repaint() draws at once, where update() would wait for the event loop, so the window is up
    // to date before the menu opens over it.
    if (QWidget* host = window())
        host->repaint();
    _ApplyStageSizeChoice(framework::MenuAdapter::PopUp(menu));
}

MenuItemPtr qnMainCanvas::_BuildThemeMenu() const {
    auto menu = std::make_shared<MenuItem>();
    menu->Append(ThemeItem(QString(), QStringLiteral("なし"), 1, StageImg()));
    // No theme is stored as an empty reference, so this entry is marked exactly when the stage has
    // no image.
    menu->Item(0)->SetChecked(StageImg().isEmpty());
    menu->Append(Separator());

    // The theme folder is read at each opening, unlike the desktop pictures below. The list is
    // walked twice, so that the stretched themes with their icons come before the tiled ones,
    // which get none.
    QStringList themes;
    if (const framework::FolderItemPtr folder = HwFile::HwGetFolderItem(kThemesFolder);
        folder && folder->Directory())
        HwFolderItem::HwGatherPaths(folder, themes, false, QStringLiteral("image/"), kThemesFolder);
    for (const QString& reference : themes) {
        if (IsTiledTheme(reference))
            continue;
        const MenuItemPtr item = ThemeItem(reference, ThemeTitle(reference), 0, StageImg());
        item->SetIcon(ThemeIcon(reference));
        menu->Append(item);
    }
    menu->Append(Separator());
    for (const QString& reference : themes) {
        if (IsTiledTheme(reference))
            menu->Append(ThemeItem(reference, ThemeTitle(reference), 1, StageImg()));
    }
    menu->Append(Separator());

    auto desktop = std::make_shared<MenuItem>(QStringLiteral("デスクトップピクチャ"));
    // This must stay a reference: a copy would be filled and lost, and the folders searched at
    // every opening. Once filled, the list no longer follows changes in those folders.
    QStringList& dPaths = DesktopPicturePaths();
    if (dPaths.isEmpty()) {
        for (const QString& folderPath : DesktopPictureFolders()) {
            const framework::FolderItemPtr folder = HwFile::HwGetFolderItem(folderPath);
            if (folder && folder->Directory())
                HwFolderItem::HwGatherPaths(folder, dPaths, true, QStringLiteral("image/"), folderPath);
        }
    }
    // Desktop pictures show their file name as it is, neither cut at the first dot nor translated.
    for (const QString& reference : dPaths)
        desktop->Append(ThemeItem(reference, HwURL::HwGetNameFromURL(reference), 0, StageImg()));
    menu->Append(desktop);
    menu->Append(Separator());
    menu->Append(std::make_shared<MenuItem>(QStringLiteral("画像ファイルを選択..."),
                                            QStringLiteral("%LoadImage%") + kNul + QStringLiteral("0")));
    return menu;
}

void qnMainCanvas::_ApplyThemeChoice(const MenuItemPtr& chosen) {
    // The test is for a missing tag and not for an empty reference, because the entry for no theme
    // has an empty reference and must still reach ChangeStage.
    if (!chosen || !_operator || chosen->Tag().IsNil())
        return;
    const QString tag = chosen->Tag().StringValue();
    const QString reference = tag.section(kNul, 0, 0);
    const std::int32_t mode = framework::ToInt32(framework::Val(tag.section(kNul, 1)));
    // The percent signs mark a request to ask for a file. The reference is then the chosen file's
    // URL, and a cancelled chooser runs no command.
    if (framework::TextEquals(reference, u"%LoadImage%")) {
        const framework::FolderItemPtr file =
            framework::ChooseFileToOpen(window(), HwPicture::HwOpenablePictureTypes(), {}, FileItem());
        if (file)
            _operator->Operate(QStringLiteral("ChangeStage"), file->URLPath(), mode, {});
        return;
    }
    _operator->Operate(QStringLiteral("ChangeStage"), reference, mode, {});
}

void qnMainCanvas::_HandleThemeMenu() {
    const MenuItemPtr menu = _BuildThemeMenu();
    // The guard runs when the method ends, after the choice was applied, so the chosen item is
    // still whole while its tag is read. It holds the menu by reference, so it must be declared
    // after it.
    const auto purge = qScopeGuard([&menu] { HwQlLib0805::HwPurge(*menu); });
    if (QWidget* host = window())
        host->repaint();
    _ApplyThemeChoice(framework::MenuAdapter::PopUp(menu));
}
