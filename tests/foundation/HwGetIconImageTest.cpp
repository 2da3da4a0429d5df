/*
 * Checks that the icon of a file or folder comes back as a square picture of the asked size with a
 * usable mask.
 */
#include "foundation/files/HwFolderItem.h"
#include "framework/Exceptions.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(HwGetIconImage, GivesASquarePictureWithTheIconsMask) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.txt"));
    // The temporary QFile closes at the end of the statement and leaves an empty file behind.
    QFile(path).open(QIODevice::WriteOnly);
    for (const QString& itemPath : {path, dir.path()}) {
        for (int size : {16, 64}) {
            const auto picture =
                HwFolderItem::HwGetIconImage(framework::FolderItem::FromNativePath(itemPath), size);
            ASSERT_TRUE(picture) << size;
            EXPECT_EQ(picture->Width(), size);
            EXPECT_EQ(picture->Height(), size);
            ASSERT_TRUE(picture->HasMask());
            // An icon is not a full square: some of its mask is transparent, some opaque.
            const QImage mask = picture->Mask(false)->Image();
            int opaque = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    opaque += qGray(mask.pixel(x, y)) < 128;
            EXPECT_GT(opaque, 0);
            EXPECT_LT(opaque, size * size);
        }
    }
    // A size of zero gives a null picture, while a null item throws.
    EXPECT_FALSE(HwFolderItem::HwGetIconImage(framework::FolderItem::FromNativePath(path), 0));
    EXPECT_THROW(HwFolderItem::HwGetIconImage(nullptr, 16), framework::NilObjectException);
}
