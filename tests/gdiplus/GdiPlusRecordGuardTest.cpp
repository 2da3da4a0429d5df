/*
 * Hands native GDI+ calls records of the exact size they ask for and fails when a byte outside
 * those records changes, then checks that colour palettes survive the trip to the library and
 * back. The first test builds its bitmap, photo, path, region and other objects up front, then
 * describes each call as a name, block sizes and a lambda, which ExpectWritesStayInside runs in
 * list order. The cases share those objects by reference, so what one case changes is seen by the
 * next. The palette tests need no guard bytes: they compare counts, colours and serialised bytes.
 */
#include "GdiPlusTestSupport.h"

#include "gdiplus/GdiPlusBinder.h"
#include "gdiplus/GdiPlusEncoderParameters.h"
#include "gdiplus/GdiPlusGraphics.h"
#include "gdiplus/GdiPlusGraphicsPath.h"
#include "gdiplus/GdiPlusLinearGradientBrush.h"
#include "gdiplus/GdiPlusMatrix.h"
#include "gdiplus/GdiPlusMetaFile.h"
#include "gdiplus/GdiPlusRegion.h"

#include <QTemporaryDir>
#include <new>

using namespace gdiplustest;

namespace {

constexpr std::int32_t kPixelFormat8bppIndexed = 0x30803;
constexpr std::int32_t kPixelFormat24bppRGB = 0x21808;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;

// Casting to void* matters because Call deduces its argument types: the binder then receives a
// pointer, as the native entry takes, whatever type Handle() returns.
void* NativeOf(const GdiPlusHandleObject& object) {
    return reinterpret_cast<void*>(object.Handle());
}

// Argument types are deduced from the call site and passed on as they are. That is why call sites
// spell out widths, such as 1u or std::uint16_t(0); changing such a cast changes the signature
// that the call is made with.
template <typename... Args> GdiPlus::Status Call(const char* entry, Args... arguments) {
    return GdiPlusBinder::Call<GdiPlus::Status>(entry, arguments...);
}

// Takes the count from the list itself, so Count and Entries agree here. StringValue goes by
// Count, so a palette filled by hand has to set both.
GdiPlus::ColorPalette Palette(std::initializer_list<std::uint32_t> colours) {
    GdiPlus::ColorPalette palette;
    palette.Count = std::uint32_t(colours.size());
    palette.Entries = colours;
    return palette;
}

// The top byte is forced to 0xFF, so the colours are opaque whatever the sum gives. Colours(16,
// 0x010203, 0x000011) starts 0xFF010203, 0xFF010214. Neighbours differ as long as step is not 0,
// which lets a comparison notice a shifted or lost entry.
std::vector<std::uint32_t> Colours(std::size_t count, std::uint32_t first, std::uint32_t step) {
    std::vector<std::uint32_t> colours;
    for (std::size_t i = 0; i < count; ++i)
        colours.push_back(0xFF000000u | (first + std::uint32_t(i) * step));
    return colours;
}

} // namespace

// The caller's records go through the wrapper itself, placed between guard bytes; the blocks
// that the wrapper makes for a call go to libgdiplus at the size the wrapper gives them.
TEST(GdiPlusRecordsTest, LibgdiplusWritesOnlyInsideEachRecord) {
    // Declared first so that it is destroyed last: the wrappers below release their native objects
    // while the gate is still open.
    GateOpen gate;
    GdiPlusBitmap bitmap(8, 6, kPixelFormat32bppARGB);
    // libgdiplus keeps properties only on images read from files.
    QTemporaryDir folder;
    const QString jpegFile = folder.filePath(QStringLiteral("p.jpg"));
    GdiPlusEncoderParameters none(0);
    // The file has to exist before the photo can be loaded from it, so a failed save ends the test
    // here.
    ASSERT_EQ(bitmap.Save(jpegFile, Encoder(1), &none), 0);
    GdiPlusImage photo(jpegFile, false);
    ASSERT_EQ(photo.GetLastStatus(), 0);
    GdiPlusBitmap indexed(4, 4, kPixelFormat8bppIndexed);
    ASSERT_EQ(indexed.GetLastStatus(), 0);
    const GdiPlusRect all(0, 0, 8, 6);

    const std::uint32_t make = 0x010F;
    // An array and not a pointer, so that sizeof counts the text with its terminator: 8 letters
    // and a zero make 9 bytes. The item refers to this array, which lives until the test ends.
    char makeValue[] = "Quorlane";
    GdiPlus::PropertyItem makeItem;
    makeItem.id = make;
    makeItem.length = sizeof(makeValue);
    makeItem.type = 2; // ASCII
    makeItem.value = makeValue;
    ASSERT_EQ(photo.SetPropertyItem(makeItem), 0);
    // Asked for after the item is set, since the answer becomes a block size further down. Setting
    // another property after this point would make the guarded blocks too small.
    const std::int32_t itemSize = photo.GetPropertyItemSize(make);
    std::int32_t totalSize = 0, propertyCount = 0;
    ASSERT_EQ(photo.GetPropertySize(totalSize, propertyCount), 0);
    ASSERT_GE(propertyCount, 1);

    const GdiPlus::CLSID jpeg = Encoder(1);
    const std::int32_t listSize = bitmap.GetEncoderParameterListSize(jpeg);
    ASSERT_GT(listSize, 0);

    GdiPlusGraphicsPath path;
    path.AddLine(0, 0, 10, 10);
    path.AddLine(10, 10, 20, 0);
    // Two lines have four end points, but the second starts where the first ended, at (10, 10),
    // and that point is stored once. The count sizes the blocks for points and types below.
    const std::size_t points = std::size_t(path.GetPointCount());
    ASSERT_EQ(points, 3u);

    GdiPlusRegion region(&all);
    const std::int32_t regionSize = region.GetDataSize();

    auto pen = Pen(kRed);
    const std::vector<float> dashes{1, 2, 3, 4};
    // Four dashes are stored so that a later case can ask for two of them. The three tab stops and
    // three blend factors below serve the same purpose.
    ASSERT_EQ(pen->SetDashPattern(&dashes, 4), 0);

    GdiPlusImageAttributes attributes;
    const std::vector<GdiPlus::ColorMap> redToGreen{{kRed, kGreen}};
    ASSERT_EQ(attributes.SetRemapTable(1, &redToGreen, 1), 0);

    GdiPlusStringFormat format(GdiPlus::StringFormatFlags(0), std::uint16_t(0));
    const std::vector<float> tabs{20, 40, 60};
    ASSERT_EQ(format.SetTabStops(0, 3, &tabs), 0);
    const GdiPlusPointF start(0, 0), end(10, 0);
    const GdiPlusColor red(kRed), blue(kBlue);
    GdiPlusLinearGradientBrush gradient(&start, &end, &red, &blue);
    const std::vector<float> factors{0, 0.5f, 1}, positions{0, 0.5f, 1};
    ASSERT_EQ(gradient.SetBlend(&factors, &positions, 3), 0);
    GdiPlusMatrix matrix;

    // Kept in a local for the whole test, because the metafile case borrows a pointer into it.
    const Recording recording = RecordingMetafile(QStringLiteral("guard"));

    // The list is built completely before the first case runs, so the block sizes describe the
    // objects as they are now. An ASSERT inside a lambda leaves just that lambda: the guard bytes
    // of that case are still checked and the remaining cases still run.
    ExpectWritesStayInside({
        {"LockBits and UnlockBits, writing in the bitmap's format",
         {sizeof(GdiPlus::BitmapData)},
         [&](GuardedBlocks& blocks) {
             auto* data = new (blocks[0]) GdiPlus::BitmapData();
             ASSERT_EQ(bitmap.LockBits(&all, 3, kPixelFormat32bppARGB, *data), 0);
             // One 32-bit element is one pixel in this format, so index 1 of the first row is the
             // pixel at (1, 0). It is read back after UnlockBits, because until then the locked
             // buffer may be separate from the bitmap.
             static_cast<std::uint32_t*>(data->Scan0)[1] = kBlue;
             EXPECT_EQ(bitmap.UnlockBits(*data), 0);
             EXPECT_EQ(Pixel(bitmap, 1, 0), kBlue);
         }},
        {"LockBits and UnlockBits, reading in another format",
         {sizeof(GdiPlus::BitmapData)},
         [&](GuardedBlocks& blocks) {
             auto* data = new (blocks[0]) GdiPlus::BitmapData();
             // Smaller than the bitmap and away from its origin, so that a Width of 3 can come
             // from the requested part and not from the bitmap's 8.
             const GdiPlusRect part(1, 1, 3, 2);
             ASSERT_EQ(bitmap.LockBits(&part, 1, kPixelFormat24bppRGB, *data), 0);
             EXPECT_EQ(data->Width, 3u);
             EXPECT_EQ(bitmap.UnlockBits(*data), 0);
         }},
        {"GetRawFormat",
         {sizeof(GdiPlus::CLSID)},
         [&](GuardedBlocks& blocks) {
             auto* raw = new (blocks[0]) GdiPlus::CLSID();
             EXPECT_EQ(bitmap.GetRawFormat(*raw), 0);
         }},
        {"GetPalette of 256 colours, GetPaletteSize bytes",
         {std::size_t(indexed.GetPaletteSize())},
         [&](GuardedBlocks& blocks) {
             // Has to run before the next case, which leaves this bitmap with 16 colours. Until
             // then the size is 8 + 4 * 256 = 1032 bytes, the same as the block.
             const std::int32_t size = indexed.GetPaletteSize();
             EXPECT_EQ(size, 8 + 4 * 256);
             EXPECT_EQ(Call("GdipGetImagePalette", NativeOf(indexed), blocks[0], size), 0);
         }},
        {"SetPalette of 16 colours",
         {GdiPlus::ColorPalette::kHead + 16 * 4},
         [&](GuardedBlocks& blocks) {
             GdiPlus::ColorPalette palette;
             palette.Count = 16;
             palette.Entries = Colours(16, 0x010203, 0x000011);
             const QByteArray bytes = palette.StringValue(true);
             // Protects the copy below: the block has room for 8 + 16 * 4 = 72 bytes, and a longer
             // string would spill into the guard bytes through the test's own memcpy.
             ASSERT_EQ(std::size_t(bytes.size()), GdiPlus::ColorPalette::kHead + 16 * 4);
             std::memcpy(blocks[0], bytes.constData(), std::size_t(bytes.size()));
             EXPECT_EQ(Call("GdipSetImagePalette", NativeOf(indexed), blocks[0]), 0);
             GdiPlus::ColorPalette back;
             // The size is asked for again because the palette has just shrunk from 256 colours to
             // 16.
             EXPECT_EQ(indexed.GetPalette(back, indexed.GetPaletteSize()), 0);
             EXPECT_EQ(back.Count, 16u) << "nothing read past the colours";
             EXPECT_EQ(back.Entries, palette.Entries);
         }},
        {"GetAdjustedPalette of 3 colours",
         {GdiPlus::ColorPalette::kHead + 3 * 4},
         [&](GuardedBlocks& blocks) {
             const QByteArray bytes = Palette({kRed, kBlue, kRed}).StringValue(true);
             std::memcpy(blocks[0], bytes.constData(), std::size_t(bytes.size()));
             // libgdiplus answers NotImplemented; the record is still its whole palette.
             Call("GdipGetImageAttributesAdjustedPalette", NativeOf(attributes), blocks[0], 1);
         }},
        {"GetFrameDimensionsList",
         {sizeof(GdiPlus::CLSID)},
         [&](GuardedBlocks& blocks) {
             // The count of 1 matches the block, which holds a single identifier.
             EXPECT_EQ(Call("GdipImageGetFrameDimensionsList", NativeOf(bitmap), blocks[0], 1u), 0);
         }},
        {"GetPropertyIdList",
         {std::size_t(propertyCount) * 4},
         [&](GuardedBlocks& blocks) {
             // Each identifier takes 4 bytes, so the block is exactly as long as the count passed
             // here.
             EXPECT_EQ(
                 Call("GdipGetPropertyIdList", NativeOf(photo), std::uint32_t(propertyCount), blocks[0]), 0);
         }},
        {"GetPropertyItem, GetPropertyItemSize bytes",
         {std::size_t(itemSize)},
         [&](GuardedBlocks& blocks) {
             // The size covers the record and the text behind it: with 8-byte pointers that is 24
             // + 9 = 33 bytes.
             EXPECT_EQ(itemSize, std::int32_t(sizeof(GdiPlus::PropertyItem) + sizeof(makeValue)));
             EXPECT_EQ(Call("GdipGetPropertyItem", NativeOf(photo), make, std::uint32_t(itemSize), blocks[0]),
                       0);
             GdiPlus::PropertyItem item;
             // Copies the fixed part alone. The value pointer that comes with it still refers to
             // the text where the library put it, so it may be followed only while the blocks are
             // alive.
             std::memcpy(&item, blocks[0], sizeof(item));
             EXPECT_EQ(item.length, sizeof(makeValue));
             EXPECT_STREQ(static_cast<const char*>(item.value), makeValue);
         }},
        {"GetAllPropertyItems, GetPropertySize bytes",
         {std::size_t(totalSize)},
         [&](GuardedBlocks& blocks) {
             EXPECT_EQ(Call("GdipGetAllPropertyItems", NativeOf(photo), std::uint32_t(totalSize),
                            std::uint32_t(propertyCount), blocks[0]),
                       0);
         }},
        {"GetEncoderParameterList, GetEncoderParameterListSize bytes",
         {std::size_t(listSize)},
         [&](GuardedBlocks& blocks) {
             EXPECT_EQ(Call("GdipGetEncoderParameterList", NativeOf(bitmap), &jpeg, std::uint32_t(listSize),
                            blocks[0]),
                       0);
         }},
        {"GetPathData: the record, its points and its types",
         {3 * sizeof(void*), points * 8, points},
         [&](GuardedBlocks& blocks) {
             // Spells out the native layout. The count is padded to pointer size, which is why the
             // first block is three pointers long: 24 bytes where a pointer has 8. The other two
             // blocks take 8 bytes per point, for two floats, and one byte per type, so 24 and 3
             // bytes here.
             struct NativePathData {
                 std::int32_t Count;
                 void* Points;
                 void* Types;
             };
             // The record has to point at the other two blocks before the call, so that the points
             // and types are written between guard bytes as well.
             new (blocks[0]) NativePathData{std::int32_t(points), blocks[1], blocks[2]};
             EXPECT_EQ(Call("GdipGetPathData", NativeOf(path), blocks[0]), 0);
             GdiPlusPathData data;
             EXPECT_EQ(path.GetPathData(&data), 0);
             EXPECT_EQ(data.Count, 3);
         }},
        {"GetMetafileHeaderFromMetafile",
         {GdiPlusMetafileHeader().Operator_Convert()->Size()},
         [&](GuardedBlocks& blocks) {
             // The block is as large as the wrapper's own header record, so a library that fills
             // in a longer header would be caught in the trailing guard bytes.
             EXPECT_EQ(Call("GdipGetMetafileHeaderFromMetafile", NativeOf(*recording.metafile), blocks[0]),
                       0);
         }},
        {"GetRegionData, GetRegionDataSize bytes",
         {std::size_t(regionSize)},
         [&](GuardedBlocks& blocks) {
             std::uint32_t filled = 0;
             EXPECT_EQ(
                 Call("GdipGetRegionData", NativeOf(region), blocks[0], std::uint32_t(regionSize), &filled),
                 0);
             // The library's own count of bytes written must equal the size it announced earlier;
             // the guard bytes alone would not show a short write.
             EXPECT_EQ(filled, std::uint32_t(regionSize));
         }},
        {"GetPenDashArray of 4",
         {4 * sizeof(float)},
         [&](GuardedBlocks& blocks) {
             EXPECT_EQ(Call("GdipGetPenDashArray", NativeOf(*pen), blocks[0], 4), 0);
         }},
        {"GetPenDashArray asking for 2 of 4",
         {2 * sizeof(float)},
         [&](GuardedBlocks& blocks) { Call("GdipGetPenDashArray", NativeOf(*pen), blocks[0], 2); }},
        {"GetStringFormatTabStops asking for 1 of 3",
         {sizeof(float), sizeof(float)},
         [&](GuardedBlocks& blocks) {
             // One tab stop is requested out of three. The first block takes the single float in
             // front of the stops, the second the stop itself.
             Call("GdipGetStringFormatTabStops", NativeOf(format), 1, blocks[0], blocks[1]);
         }},
        {"GetLineBlend asking for 1 of 3",
         {sizeof(float), sizeof(float)},
         [&](GuardedBlocks& blocks) {
             // Factors and positions have a block each, so an overrun report tells by its block
             // number which of the two arrays was written too far.
             Call("GdipGetLineBlend", NativeOf(gradient), blocks[0], blocks[1], 1);
         }},
        {"GetMatrixElements",
         {6 * sizeof(float)},
         [&](GuardedBlocks& blocks) {
             EXPECT_EQ(Call("GdipGetMatrixElements", NativeOf(matrix), blocks[0]), 0);
         }},
        {"GetFamilyName: 32 UTF-16 units",
         {32 * 2},
         [&](GuardedBlocks& blocks) {
             const auto family = GdiPlusFontFamily::GenericSansSerif();
             // The call passes no capacity, so the buffer has to hold the longest name the
             // interface allows: 32 units of 2 bytes, 64 bytes in all.
             EXPECT_EQ(Call("GdipGetFamilyName", NativeOf(*family), blocks[0], std::uint16_t(0)), 0);
         }},
    });
}

// Palettes of every size reach GDI+ whole and come back whole.
TEST(GdiPlusImageTest, PalettesOfManyColoursGoAndComeBackWhole) {
    GateOpen gate;
    GdiPlusBitmap indexed(4, 4, kPixelFormat8bppIndexed);
    ASSERT_EQ(indexed.GetLastStatus(), 0);
    GdiPlus::ColorPalette palette;
    EXPECT_EQ(indexed.GetPalette(palette, indexed.GetPaletteSize()), 0);
    EXPECT_EQ(palette.Count, 256u);
    ASSERT_EQ(palette.Entries.size(), 256u);
    EXPECT_EQ(palette.Entries[1], 0xFF800000u) << "the default palette's second colour";
    EXPECT_EQ(palette.Entries[255], 0xFFFFFFFFu);

    GdiPlus::ColorPalette mine;
    // Fewer than the 256 colours already present, so a count left over from the default palette
    // would show in the comparison.
    mine.Count = 200;
    mine.Entries = Colours(200, 0x102030, 0x000101);
    EXPECT_EQ(indexed.SetPalette(mine), 0);
    GdiPlus::ColorPalette back;
    EXPECT_EQ(indexed.GetPalette(back, indexed.GetPaletteSize()), 0);
    EXPECT_EQ(back.Count, 200u);
    EXPECT_EQ(back.Entries, mine.Entries);

    GdiPlus::ColorPalette untouched = Palette({kRed});
    // Eight bytes hold the flags and the count but none of the colours; this palette needs 8 + 200
    // * 4 = 808. The call has to fail and leave the caller's palette as it was.
    EXPECT_NE(indexed.GetPalette(untouched, 8), 0) << "too small for the palette";
    EXPECT_EQ(untouched.Entries, (std::vector<std::uint32_t>{kRed}));

    GdiPlusImageAttributes attributes;
    const std::vector<GdiPlus::ColorMap> redToGreen{{kRed, kGreen}};
    ASSERT_EQ(attributes.SetRemapTable(1, &redToGreen, 1), 0);
    GdiPlus::ColorPalette adjusted;
    adjusted.Count = 40;
    adjusted.Entries.assign(40, kRed);
    // One odd colour among equal ones makes a shifted palette visible; 40 identical entries would
    // hide it.
    adjusted.Entries[7] = kBlue;
    const GdiPlus::ColorPalette before = adjusted;
    // libgdiplus does not adjust palettes; the palette keeps what it left there, all 40 colours.
    EXPECT_EQ(attributes.GetAdjustedPalette(adjusted, 1), 6);
    EXPECT_EQ(adjusted.StringValue(true), before.StringValue(true));
}

// The palette's bytes are its native block: flags, count and exactly the count's colours.
TEST(GdiPlusRecordsTest, PaletteBytesFollowItsCount) {
    GdiPlus::ColorPalette palette;
    palette.Flags = 1;
    palette.Count = 3;
    // One colour fewer than Count, to show that the count decides the length: 8 + 3 * 4 = 20
    // bytes, the last four of them zero.
    palette.Entries = {0x11223344u, 0x55667788u};
    const QByteArray little = palette.StringValue(true);
    // The length is given explicitly because the literal contains zero bytes, at which a plain C
    // string would end.
    EXPECT_EQ(little, QByteArray("\x01\0\0\0\x03\0\0\0\x44\x33\x22\x11\x88\x77\x66\x55\0\0\0\0", 20))
        << "a missing colour reads as 0";
    palette.Entries.push_back(1);
    palette.Entries.push_back(2);
    EXPECT_EQ(palette.StringValue(true).size(), 20) << "colours past the count stay behind";
    GdiPlus::ColorPalette back;
    // Writer and reader must be given the same byte order. Comparing both palettes in the other
    // order afterwards shows that the numbers came back, and not just the bytes.
    back.SetStringValue(false, palette.StringValue(false));
    EXPECT_EQ(back.StringValue(true), palette.StringValue(true));
    EXPECT_EQ(back.Entries.size(), 3u);
    GdiPlus::ColorPalette cut;
    // Twelve bytes are the 8-byte head and one colour. Count still reads 3 as stored while Entries
    // has one element, so code that walks the entries of such a palette must not trust Count.
    cut.SetStringValue(true, little.left(12));
    EXPECT_EQ(cut.Count, 3u);
    EXPECT_EQ(cut.Entries, (std::vector<std::uint32_t>{0x11223344u})) << "only the colours the bytes hold";
}
