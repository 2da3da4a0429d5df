/*
 * Checks the system calls on live screens, windows and files: the bounds against a union worked
 * out here from Qt's own screens, the window calls by reading the state back from the widget. The
 * window test is one sequence on one window, so a later step relies on what an earlier one set, as
 * with the proxy path that three further calls must leave alone.
 */
#include "framework/Exceptions.h"
#include "framework/FolderItem.h"
#include "framework/Window.h"
#include "services/syscalls/CarbonDeclares.h"
#include "services/syscalls/HwQlLib0805.h"
#include "services/syscalls/HwWindowExtensions.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(HwGetAllScreenBounds, IsTheUnionOfTheScreensAndTheOriginComputedOnce) {
    const HwRectPtr bounds = HwQlLib0805::HwGetAllScreenBounds();
    QRect all;
    for (QScreen* screen : QGuiApplication::screens())
        all = all.united(screen->geometry());
    // Brings the origin in even when no screen covers it: a sole screen starting at x 1920 still
    // gives a left of 0.
    all = all.united(QRect(0, 0, 1, 1));
    EXPECT_EQ(bounds->left, std::min(0, all.left()));
    EXPECT_EQ(bounds->top, std::min(0, all.top()));
    // QRect::right() is the last column inside, so a screen 1920 wide at 0 has 1919 there and 1920
    // as its bound.
    EXPECT_EQ(bounds->right, all.right() + 1);
    EXPECT_EQ(bounds->bottom, all.bottom() + 1);
    EXPECT_EQ(HwQlLib0805::HwGetAllScreenBounds(), bounds);
}

TEST(HwIsOSJapaneseM, AnswersTheSameOnEveryCall) {
    const bool first = HwQlLib0805::HwIsOSJapaneseM();
    EXPECT_EQ(HwQlLib0805::HwIsOSJapaneseM(), first);
}

TEST(CarbonDeclares, MarkTheWindowAndRefuseANilOne) {
    auto window = std::make_shared<framework::Window>();
    CarbonDeclares::SetWindowModified(window.get(), true);
    EXPECT_TRUE(window->isWindowModified());
    CarbonDeclares::SetWindowModified(window.get(), false);
    EXPECT_FALSE(window->isWindowModified());
    // Nothing is read back here; the two calls need only return without throwing.
    CarbonDeclares::SetWindowGrowTab(window.get(), false);
    CarbonDeclares::SetWindowGrowTab(window.get(), true);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("地図.quor"));
    // Opening for writing creates the file, which has to exist because a missing one would not
    // become the proxy.
    QFile(path).open(QIODevice::WriteOnly);
    CarbonDeclares::SetWindowProxyAlias(window.get(), framework::FolderItem::FromNativePath(path));
    EXPECT_EQ(window->windowFilePath(), path);
    // A nil file, a volume and a missing file leave the proxy as it was.
    CarbonDeclares::SetWindowProxyAlias(window.get(), nullptr);
    CarbonDeclares::SetWindowProxyAlias(window.get(),
                                        framework::FolderItem::FromNativePath(QStringLiteral("/")));
    CarbonDeclares::SetWindowProxyAlias(window.get(),
                                        framework::FolderItem::FromNativePath(dir.filePath("gone")));
    EXPECT_EQ(window->windowFilePath(), path);

    EXPECT_THROW(CarbonDeclares::SetWindowModified(nullptr, true), framework::NilObjectException);
    EXPECT_THROW(HwQlLib0805::HwIsPackageM(nullptr), framework::NilObjectException);
    EXPECT_FALSE(HwQlLib0805::HwIsPackageM(framework::FolderItem::FromNativePath(dir.path())));

    auto other = std::make_shared<framework::Window>();
    HwWindowExtensions::HwSetParent(window.get(), other.get());
    HwWindowExtensions::HwSetParent(window.get(), nullptr);
    // A window left as a child would be deleted by other, which is destroyed first, and then again
    // by its own shared pointer.
    EXPECT_EQ(window->parentWidget(), nullptr);
    window->Close();
    other->Close();
}
