// The shape submenu: one entry per ".box" file below "Resources/Shapes/", files sharing the
// text before a "-" gathered in a submenu, each with a small picture of its shape that is made
// once and kept in the application's image cache.
#include "controlbox/qnControlBox.h"

#include "elements/qnElementMenu.h"
#include "foundation/files/HwFile.h"
#include "foundation/files/HwFolderItem.h"
#include "foundation/files/HwURL.h"
#include "foundation/imagecache/HwImageCache.h"
#include "framework/FolderItem.h"
#include "framework/Text.h"
#include "model/qnAppContext.h"
#include "sprites/HwPicture.h"
#include "sprites/HwSlicePicture.h"

#include <QCursor>
#include <QDateTime>
#include <QGuiApplication>
#include <QScopeGuard>

using framework::MenuItem;
using framework::MenuItemPtr;

namespace {

const QString kShapesFolder = QStringLiteral("Resources/Shapes/");

// The shape's 16 x 12 picture, from the image cache when it holds one for the file as it is
// now; nil when none can be drawn.
framework::PicturePtr ShapeIcon(const QString& resourcePath) {
    const framework::FolderItemPtr file = HwFile::HwGetFolderItem(resourcePath);
    if (!file)
        return nullptr;
    const QString key = resourcePath + QStringLiteral(".icon.") +
                        QString::number(file->ModificationDate().toSecsSinceEpoch());
    const std::shared_ptr<HwImageCache> cache = qnAppContext::Instance().ImgCache;
    if (cache) {
        if (auto cached = cache->Value(key).ObjectAs<framework::Picture>())
            return cached;
    }
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    HwSlicePicture shape(resourcePath, nullptr);
    const framework::PicturePtr drawn = shape.GetPicture(80, 60, 0);
    if (!drawn)
        return nullptr;
    framework::PicturePtr icon = HwPicture::HwResize(drawn, 16, 12, false);
    if (icon && cache)
        cache->AddCache(key, icon);
    return icon;
}

} // namespace

void qnControlBox::xAddShapeMenu(MenuItem& menu, const framework::Variant& value) {
    const QString current = value.StringValue();
    QStringList paths;
    const framework::FolderItemPtr folder = HwFile::HwGetFolderItem(kShapesFolder);
    if (folder && folder->Exists() && folder->Directory())
        HwFolderItem::HwGatherPaths(folder, paths, true, QStringLiteral(".box"), QString());

    qnAppContext& app = qnAppContext::Instance();
    MenuItemPtr group;
    QString groupKey;
    // A group of one is no submenu: its entry stands in the menu itself.
    const auto closeGroup = [&] {
        if (!group)
            return;
        if (group->Count() == 1) {
            const MenuItemPtr only = group->Item(0);
            group->Remove(0);
            menu.Append(only);
        } else {
            menu.Append(group);
        }
        group.reset();
    };

    for (const QString& relative : paths) {
        const QString fileName = HwURL::HwGetNameFromURL(relative);
        const auto entry =
            std::make_shared<MenuItem>(app.DoTransrate(fileName.section(u'.', 0, 0)) + QStringLiteral("   "));
        // A name that begins with "-" has no group key and stands alone.
        const qsizetype dash = fileName.indexOf(u'-');
        if (dash > 0) {
            if (group && fileName.startsWith(groupKey, Qt::CaseInsensitive)) {
                group->Append(entry);
            } else {
                closeGroup();
                groupKey = fileName.left(dash);
                group = std::make_shared<MenuItem>(app.DoTransrate(groupKey), groupKey);
                group->Append(entry);
            }
        } else {
            closeGroup();
            menu.Append(entry);
        }
        const QString resourcePath = kShapesFolder + relative;
        entry->SetTag(qnElementMenu::JoinTag({QStringLiteral("ChangeBox"), resourcePath}));
        if (framework::TextEquals(current, resourcePath)) {
            entry->SetChecked(true);
            menu.SetText(QStringLiteral("   ") + entry->Text());
            if (group && !group->Text().startsWith(u'*'))
                group->SetText(QStringLiteral("*") + group->Text());
        }
        if (const framework::PicturePtr icon = ShapeIcon(resourcePath)) {
            entry->SetIcon(icon->ToImage());
            if (group && group->Icon().isNull())
                group->SetIcon(entry->Icon());
        }
    }
    closeGroup();
}
