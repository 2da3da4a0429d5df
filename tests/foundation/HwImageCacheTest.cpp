/*
 * Checks a cache that keeps pictures in order of arrival within a budget in kilobytes and drops
 * the oldest when the total exceeds it. SaveCache writes the entries to an XML file as numbered
 * attributes, each a key and PNG text joined by ":sep:", and the constructor or LoadCache reads
 * them back. Some tests write that file by hand to control what is loaded. The log callback is
 * static, so a test that sets it clears it again before its own variables go away.
 */
#include "foundation/imagecache/HwImageCache.h"

#include "foundation/pictures/HwPicture2Png.h"
#include "framework/Exceptions.h"
#include "framework/Graphics.h"
#include "framework/RGBSurface.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using framework::Color;
using framework::PicturePtr;

namespace {

PicturePtr Picture16x12(Color colour, int depth = 32) {
    auto picture = framework::NewPicture(16, 12, depth);
    picture->GetGraphics().SetForeColor(colour);
    picture->GetGraphics().FillRect(0, 0, 16, 12);
    return picture;
}

class HwImageCacheTest : public ::testing::Test {
protected:
    // Names a fixed path in the test's own directory without creating the file, so several caches
    // in one test can share it.
    framework::FolderItemPtr File() const {
        return framework::FolderItem::FromNativePath(_dir.filePath(QStringLiteral("quorlaneCache.dat")));
    }
    // A failed assertion here leaves just this helper, not the calling test.
    void WriteFile(const QString& text) const {
        QFile file(File()->NativePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    // Builds one attribute value in the form in which the cache stores an entry.
    QString Entry(const QString& key, const PicturePtr& picture) const {
        return key + QStringLiteral(":sep:") + HwPicture2::HwPictureToPNGString(picture, 0);
    }

private:
    QTemporaryDir _dir;
};

} // namespace

TEST_F(HwImageCacheTest, BudgetDropsTheOldestFirst) {
    HwImageCache cache(1, nullptr);
    // The cost is width times height times depth in bits: 16 * 12 * 32 / 8 = 768 bytes, or 0.75
    // KB. A depth of 0 is charged as 32, and a depth of 1 costs a thirty-second of that.
    EXPECT_DOUBLE_EQ(HwImageCache::CostKB(*Picture16x12({})), 0.75);
    EXPECT_DOUBLE_EQ(HwImageCache::CostKB(*Picture16x12({}, 0)), 0.75);
    EXPECT_DOUBLE_EQ(HwImageCache::CostKB(*Picture16x12({}, 1)), 0.75 / 32);
    cache.AddCache(QStringLiteral("a"), Picture16x12(Color::RGB(255, 0, 0)));
    EXPECT_EQ(cache.Count(), 1);
    // Both together would take 1.5 KB of a 1 KB budget, so "a" is dropped and 0.75 KB remains.
    cache.AddCache(QStringLiteral("b"), Picture16x12(Color::RGB(0, 255, 0)));
    ASSERT_EQ(cache.Count(), 1);
    EXPECT_EQ(cache.KeyAt(0), QStringLiteral("b"));
    EXPECT_DOUBLE_EQ(cache.curKB, 0.75);

    // A picture larger than the whole budget leaves nothing, itself included.
    cache.AddCache(QStringLiteral("big"), framework::NewPicture(64, 64, 32));
    EXPECT_EQ(cache.Count(), 0);
    EXPECT_DOUBLE_EQ(cache.curKB, 0);

    // The null picture must be refused before anything is stored, so the count stays at zero.
    EXPECT_THROW(cache.AddCache(QStringLiteral("nil"), nullptr), framework::NilObjectException);
    EXPECT_EQ(cache.Count(), 0);
}

TEST_F(HwImageCacheTest, DuplicateKeysAndRemovalLog) {
    std::vector<QString> log;
    HwImageCache::SetLog([&](const std::vector<framework::Variant>& values) {
        QStringList parts;
        for (const auto& v : values)
            parts << v.StringValue();
        // The bars in the expected lines come from this join, not from the cache.
        log.push_back(parts.join(QStringLiteral("|")));
    });
    HwImageCache cache(100, nullptr);
    cache.AddCache(QStringLiteral("k"), Picture16x12(Color::RGB(1, 1, 1)));
    // A key that differs in case is appended beside the first and does not replace it.
    cache.AddCache(QStringLiteral("K"), Picture16x12(Color::RGB(2, 2, 2)));
    EXPECT_EQ(cache.Count(), 2);
    EXPECT_EQ(cache.KeyPos(QStringLiteral("k")), 0);
    // An index past the end removes nothing and does not throw.
    cache.RemoveCache(7);
    EXPECT_EQ(cache.Count(), 2);
    cache.RemoveCache(0);
    EXPECT_DOUBLE_EQ(cache.curKB, 0.75);
    // The callback refers to the local log, so it must be detached before this test returns.
    HwImageCache::SetLog(nullptr);
    // An AddCache line ends with the running total, 0.75KB and then 1.5KB. The two calls to
    // RemoveCache leave two lines in all.
    const std::vector<QString> want{QStringLiteral("ImageChache.AddCache: |16|12|32|0.75KB"),
                                    QStringLiteral("ImageChache.AddCache: |16|12|32|1.5KB"),
                                    QStringLiteral("ImageChache.RemoveCache: 1.5KB"),
                                    QStringLiteral("ImageChache.RemoveCache: 0.75KB")};
    EXPECT_EQ(log, want);
}

TEST_F(HwImageCacheTest, SavedAndReadBackInOrder) {
    {
        HwImageCache cache(100, File());
        cache.AddCache(QStringLiteral("stage/一"), Picture16x12(Color::RGB(255, 0, 0)));
        auto masked = Picture16x12(Color::RGB(0, 0, 255));
        // One mask pixel is made white, so reading it back shows that the mask is saved along with
        // the colours.
        masked->Mask()->GetRGBSurface().SetPixel(3, 4, Color::RGB(255, 255, 255));
        cache.AddCache(QStringLiteral("shape/two"), masked);
        cache.AddCache(QStringLiteral("three"), Picture16x12(Color::RGB(0, 255, 0)));
        // The separator inside this key splits the entry into more than two parts, so it is not
        // read back: four are added and three return.
        cache.AddCache(QStringLiteral("cut:sep:key"), Picture16x12(Color::RGB(9, 9, 9)));
        cache.SaveCache();
    }
    HwImageCache back(100, File());
    ASSERT_EQ(back.Count(), 3);
    EXPECT_EQ(back.KeyAt(0), QStringLiteral("stage/一"));
    EXPECT_EQ(back.KeyAt(1), QStringLiteral("shape/two"));
    EXPECT_EQ(back.KeyAt(2), QStringLiteral("three"));
    EXPECT_DOUBLE_EQ(back.curKB, 2.25);
    const auto two = back.ValueAt(1).ObjectAs<framework::Picture>();
    ASSERT_TRUE(two);
    EXPECT_EQ(two->GetRGBSurface().Pixel(5, 5), Color::RGB(0, 0, 255));
    EXPECT_EQ(two->Mask()->GetRGBSurface().Pixel(3, 4), Color::RGB(255, 255, 255));

    // Read back into a smaller budget: the oldest go first.
    HwImageCache small(1, File());
    // Two pictures would need 1.5 KB. The unreadable last entry takes no room, so "three" is the
    // newest that counts.
    ASSERT_EQ(small.Count(), 1);
    EXPECT_EQ(small.KeyAt(0), QStringLiteral("three"));
}

TEST_F(HwImageCacheTest, EntriesThatDoNotLoadAreNotCounted) {
    const QString good = Entry(QStringLiteral("good"), Picture16x12(Color::RGB(1, 2, 3)));
    // The header claims 40 KB, but the total is counted from the pictures that load. The text of
    // img1 yields no picture and img2 has no separator; were either counted, or the header
    // believed, "good" would be the first to go.
    WriteFile(QStringLiteral("<root><header curKB=\"40\"/><body img0=\"%1\" img1=\"bad:sep:bm90IGEgcG5n\" "
                             "img2=\"one part\"/></root>")
                  .arg(good));
    HwImageCache cache(1, File());
    ASSERT_EQ(cache.Count(), 1);
    EXPECT_EQ(cache.KeyAt(0), QStringLiteral("good"));
    EXPECT_DOUBLE_EQ(cache.curKB, 0.75);
}

TEST_F(HwImageCacheTest, AFileOfManyPicturesDecodesOnlyTheNewestThatTheBudgetKeeps) {
    QStringList entries;
    // Forty pictures at 0.75 KB make the 30 KB given in the header.
    for (int i = 0; i < 40; ++i)
        entries << QStringLiteral("img%1=\"%2\"")
                       .arg(i)
                       .arg(Entry(QStringLiteral("p%1").arg(i), Picture16x12(Color::RGB(i, i, i))));
    WriteFile(QStringLiteral("<root><header curKB=\"30\"/><body ") + entries.join(QLatin1Char(' ')) +
              QStringLiteral("/></root>"));
    QStringList logged;
    HwImageCache::SetLog(
        [&](const std::vector<framework::Variant>& values) { logged << values[0].StringValue(); });
    HwImageCache cache(2, File());
    EXPECT_EQ(logged, QStringList{}) << "no picture was decoded only to be dropped";
    // Two pictures take 1.5 KB; a third would bring the total to 2.25 KB, above the budget of 2.
    ASSERT_EQ(cache.Count(), 2);
    EXPECT_EQ(cache.KeyAt(0), QStringLiteral("p38"));
    EXPECT_EQ(cache.KeyAt(1), QStringLiteral("p39"));
    EXPECT_DOUBLE_EQ(cache.curKB, 1.5);
    EXPECT_EQ(cache.ValueAt(1).ObjectAs<framework::Picture>()->GetRGBSurface().Pixel(5, 5),
              Color::RGB(39, 39, 39));
    // Read again over what it holds: the entries there are older, and go first.
    cache.maxKB = 3;
    cache.LoadCache();
    ASSERT_EQ(cache.Count(), 4);
    EXPECT_EQ(cache.KeyAt(0), QStringLiteral("p36"));
    EXPECT_EQ(cache.KeyAt(3), QStringLiteral("p39"));
    EXPECT_DOUBLE_EQ(cache.curKB, 3);
    HwImageCache::SetLog(nullptr);
}

TEST_F(HwImageCacheTest, GapInTheNumbersHidesTheLastEntries) {
    {
        HwImageCache cache(100, File());
        cache.AddCache(QStringLiteral("a"), Picture16x12(Color::RGB(1, 1, 1)));
        // Append puts in a value that is no picture. It uses up the number between "a" and "c"
        // when saving, and reading back stops at that gap, so "c" is not found.
        cache.Append(QStringLiteral("not a picture"), QStringLiteral("text"));
        cache.AddCache(QStringLiteral("c"), Picture16x12(Color::RGB(3, 3, 3)));
        cache.SaveCache();
    }
    HwImageCache back(100, File());
    ASSERT_EQ(back.Count(), 1);
    EXPECT_EQ(back.KeyAt(0), QStringLiteral("a"));
}

// Unclosed XML and a missing body both throw out of the constructor, so no half-filled cache comes
// into being.
TEST_F(HwImageCacheTest, DamagedFilesFailTheConstruction) {
    EXPECT_NO_THROW(HwImageCache(10, File())); // no file yet: empty
    WriteFile(QStringLiteral("<root><header curKB=\"1\"/>"));
    EXPECT_THROW(HwImageCache(10, File()), framework::XmlException);
    WriteFile(QStringLiteral("<root><header curKB=\"1\"/></root>"));
    EXPECT_THROW(HwImageCache(10, File()), framework::XmlException);
    // Element names are matched without regard to case, and a body without entries gives an empty
    // cache.
    WriteFile(QStringLiteral("<ROOT><Header curKB=\"0\"/><BODY/></ROOT>"));
    HwImageCache empty(10, File());
    EXPECT_EQ(empty.Count(), 0);
}
