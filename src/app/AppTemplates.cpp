// The templates submenu: one item per visible item of Resources/Templates/.
#include "app/App.h"

#include "app/qnDocMenu.h"
#include "foundation/files/HwFolderItem2.h"
#include "foundation/files/HwQlLib0805Paths.h"
#include "framework/FolderItem.h"
#include "framework/Text.h"
#include "services/alerts/HwSystem.h"
#include "services/callbacks/HwCallback.h"
#include "services/callbacks/HwMenuItem2.h"

namespace {
// Fills the templates submenu from the folder and answers a choice in it, both through DoTempMenu.
// Update compares the visible names with those of the last rebuild and leaves the submenu alone
// when they match. The value given to an item's callback decides what a choice does: a folder item
// is opened as a document, while this marker text shows a notice and then the folder itself.
const QString kOpenFolder = QStringLiteral(":OpenFolder:");
}

void App::DoTempMenu(const QString& command, const framework::Variant& value) {
    // The folder and the submenu are looked up at the first call and kept for the run, so the File
    // menu must be built by then.
    static const framework::FolderItemPtr tf =
        HwFolderItem2::HwGetFolderItem2(QStringLiteral("Resources/Templates/"));
    static const std::shared_ptr<framework::MenuItem> tm = [] {
        const auto file = qnDocMenu()->Child(QStringLiteral("File"));
        return file ? framework::ChildNamed(*file, QStringLiteral("File_NewTemp")) : nullptr;
    }();
    static QString lastFiles;

    if (framework::TextEquals(command, u"Update")) {
        // A missing folder counts as 0 items, which keeps both loops below from touching a null
        // tf.
        const int count = tf && tf->Exists() ? tf->Count() : 0;
        QString listing;
        for (int i = 1; i <= count; ++i)
            if (const framework::FolderItemPtr item = tf->Item(i); item && item->Visible())
                listing += item->Name() + QChar(13);
        // Takes off the last line end: the names A and B are collected as "A\rB\r" and compared as
        // "A\rB".
        listing = listing.trimmed();
        if (framework::TextEquals(listing, lastFiles) || !tm)
            return;
        lastFiles = listing;
        tm->RemoveAll();
        for (int i = 1; i <= count; ++i) {
            const framework::FolderItemPtr item = tf->Item(i);
            if (!item || !item->Visible())
                continue;
            // The callback holds the folder item itself, so a choice needs no second search by
            // name or index.
            auto callback = std::make_shared<HwCallback>(Listener(), QStringLiteral("TempMenu"),
                                                         framework::Variant(item));
            tm->Append(std::make_shared<HwQlLib0805::HwMenuItem2>(HwQlLib0805::HwGetNameBody(item->Name()),
                                                                  callback, framework::Variant()));
        }
        tm->Append(std::make_shared<framework::MenuItem>(QStringLiteral("-")));
        auto organise = std::make_shared<HwCallback>(Listener(), QStringLiteral("TempMenu"), kOpenFolder);
        tm->Append(std::make_shared<HwQlLib0805::HwMenuItem2>(QStringLiteral("テンプレートを整理する..."),
                                                              organise, framework::Variant()));
    } else if (framework::TextEquals(command, u"MenuItem.Action")) {
        if (const auto file = value.ObjectAs<framework::FolderItem>()) {
            DoEvent(QStringLiteral("File_Open"), file, true);
        } else if (framework::TextEquals(value.StringValue(), kOpenFolder)) {
            HwSystem::HwAlert(QStringLiteral(
                "テンプレートフォルダを開きます。¥r¥r手動でテンプレートを追加＆削除することができます。"
                "テンプレートには通常のクオーレーン書類を使用できます。"));
            if (tf)
                ShowURL(tf->URLPath());
        }
    }
}
