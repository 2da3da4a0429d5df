/*
 * Covers images and the records that travel with them: bitmaps, encoder parameters, image
 * attributes, fonts, string formats and metafiles. The record tests compare raw bytes, because
 * native code reads these structures by offset. The image tests make a picture, pass it through an
 * operation such as locking, saving or recolouring, and check its size or pixels afterwards. Tests
 * that reach native GDI+ objects hold a GateOpen for their whole body, while the tests of plain
 * records and metafile headers run without one. Two expectations follow libgdiplus where it does
 * less than a full metafile player.
 */
#include "GdiPlusTestSupport.h"

#include "gdiplus/GdiPlusEncoderParameters.h"
#include "gdiplus/GdiPlusGraphics.h"
#include "gdiplus/GdiPlusMetaFile.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using namespace gdiplustest;

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;

// The first three fields are integers in the machine's byte order, while Data4 is a plain byte
// sequence, so the tail is copied byte for byte in the order written.
GdiPlus::CLSID QualityParameter() {
    GdiPlus::CLSID id;
    id.Data1 = 0x1D5BE4B5;
    id.Data2 = 0xFA4A;
    id.Data3 = 0x452D;
    const std::uint8_t tail[8] = {0x9C, 0xDD, 0x5D, 0xB3, 0x51, 0x05, 0xE7, 0xEB};
    std::memcpy(id.Data4, tail, 8);
    return id;
}

} // namespace

TEST(GdiPlusValueRecordsTest, CharacterRangesColourMatricesAndEncoderParameterLists) {
    GdiPlusCharacterRange range(3, 5);
    // The conversion is a snapshot: the block taken here still reads 5 after Length becomes 6, and
    // a second conversion shows the 6.
    const framework::MemoryBlock first = range.Operator_Convert();
    range.Length = 6;
    // Two little-endian 32-bit integers, the start 3 and then the length 5. The explicit size 8 is
    // needed because the literal contains zero bytes, at which a C string would end.
    EXPECT_EQ(first.StringValue(0, 8), QByteArray("\x03\x00\x00\x00\x05\x00\x00\x00", 8));
    EXPECT_EQ(range.Operator_Convert().StringValue(0, 8), QByteArray("\x03\x00\x00\x00\x06\x00\x00\x00", 8));
    GdiPlusColorMatrix matrix;
    EXPECT_EQ(matrix.m(2, 2), 0) << "a new matrix is no identity";
    // The matrix is stored by rows, so element (0, 1) is the second float, at byte 4. The value
    // 1.5f has the bit pattern 3FC00000 and appears in memory as 00 00 C0 3F.
    matrix.SetM(0, 1, 1.5f);
    EXPECT_EQ(matrix.Operator_Convert()->StringValue(4, 4), QByteArray("\x00\x00\xC0\x3F", 4));
    // Valid indices run from 0 to 4. A write outside them is dropped and a read gives 0, so
    // neither reaches the neighbouring memory.
    matrix.SetM(7, 7, 1);
    EXPECT_EQ(matrix.m(7, 7), 0) << "outside the matrix nothing is read or written";
    GdiPlusEncoderParameters list(2);
    EXPECT_EQ(list.Count(), 2u);
    // The native list begins with its count, which takes up the room of a pointer so that the
    // entries after it are aligned. With 8-byte pointers and two entries, that is 8 bytes plus two
    // records.
    EXPECT_EQ(list.Operator_Convert()->Size(), sizeof(void*) + 2 * sizeof(GdiPlus::EncoderParameter));
    GdiPlus::EncoderParameter parameter;
    parameter.Guid = QualityParameter();
    parameter.NumberOfValues = 1;
    // Index 1 is the last of the two slots, so this also checks that entries are placed by their
    // own offset and not always at the front.
    list.SetParameter(1, parameter);
    GdiPlus::EncoderParameter read;
    list.GetParameter(1, read);
    EXPECT_EQ(read.StringValue(true), parameter.StringValue(true));
    // A negative count is treated as an empty list and must not turn into a huge unsigned number.
    EXPECT_EQ(GdiPlusEncoderParameters(-3).Count(), 0u);
}

TEST(GdiPlusBitmapTest, LocksWritesAndReadsItsPixels) {
    GateOpen gate;
    GdiPlusBitmap bitmap(8, 6, kPixelFormat32bppARGB);
    ASSERT_EQ(bitmap.GetLastStatus(), 0);
    EXPECT_EQ(bitmap.GetWidth(), 8);
    EXPECT_EQ(bitmap.GetHeight(), 6);
    EXPECT_EQ(bitmap.GetPixelFormat(), kPixelFormat32bppARGB);
    const GdiPlusRect all(0, 0, 8, 6);
    GdiPlus::BitmapData data;
    // The rest of the test writes through data.Scan0, which is usable only after a successful
    // lock; hence the assert on the status.
    const GdiPlus::Status locked = bitmap.LockBits(&all, 3, kPixelFormat32bppARGB, data);
    ASSERT_EQ(locked, 0);
    for (int y = 0; y < 6; ++y) {
        // Stride is the distance between rows in bytes, and it may exceed the 8 * 4 = 32 bytes of
        // pixels. The offset is therefore added to a byte pointer before the cast to 32-bit
        // pixels.
        auto* row =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(data.Scan0) + y * data.Stride);
        for (int x = 0; x < 8; ++x)
            row[x] = x < 4 ? kRed : kBlue;
    }
    // The same data record that LockBits filled must be handed back, and this has to happen before
    // the pixels are read through the bitmap again.
    EXPECT_EQ(bitmap.UnlockBits(data), 0);
    GdiPlusColor color;
    EXPECT_EQ(bitmap.GetPixel(1, 1, &color), 0);
    EXPECT_EQ(color.GetValue(), kRed);
    const GdiPlusColor white(kWhite);
    // (7, 5) is the last pixel of an 8 x 6 bitmap, so an index that is off by one or has its axes
    // swapped would miss it.
    EXPECT_EQ(bitmap.SetPixel(7, 5, &white), 0);
    EXPECT_EQ(bitmap.GetPixel(7, 5, &color), 0);
    EXPECT_EQ(color.GetValue(), kWhite);
    EXPECT_EQ(bitmap.GetPixel(0, 0, nullptr), 2);
    // The blue half covers columns 4 to 7, so pixel (0, 0) of the clone is pixel (4, 0) of the
    // bitmap. A red pixel here would mean that the offset was ignored.
    const GdiPlusRect right(4, 0, 4, 6);
    const auto area = bitmap.Clone(&right, kPixelFormat32bppARGB);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->GetWidth(), 4);
    EXPECT_EQ(Pixel(*area, 0, 0), kBlue);
    const auto copy = bitmap.Clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(dynamic_cast<GdiPlusBitmap*>(copy.get()), nullptr) << "a copy of the whole is an image";
    GdiPlusSizeF size;
    EXPECT_EQ(bitmap.GetPhysicalDimension(&size), 0);
    EXPECT_EQ(size.Width(), 8);
    // The rotation works in place and exchanges the sides, 8 x 6 becoming 6 x 8. It comes last
    // because the checks above rely on the unrotated coordinates.
    EXPECT_EQ(bitmap.RotateFlip(1), 0);
    EXPECT_EQ(bitmap.GetWidth(), 6) << "turned a quarter";
}

// Each format is written through its encoder and read back at its size; JPEG takes a quality.
TEST(GdiPlusImageTest, SavesAndLoadsEachFormatWithEncoderParameters) {
    GateOpen gate;
    // The folder and the pictures in it are removed when this object is destroyed, so it must live
    // as long as the paths are used.
    QTemporaryDir folder;
    auto bitmap = Bitmap(30, 20, kRed);
    // The name doubles as the file extension, encoder is the number given to the Encoder helper,
    // and qtFormat tells QImage which decoder to use.
    struct Row {
        const char* name;
        std::uint8_t encoder;
        const char* qtFormat;
    };
    const Row rows[] = {
        {"bmp", 0, "bmp"}, {"jpg", 1, "jpeg"}, {"gif", 2, "gif"}, {"tif", 5, "tiff"}, {"png", 6, "png"}};
    // The parameter stores the address of this variable and not its value, so it is declared
    // outside the loop and stays alive during Save.
    std::uint32_t quality = 50;
    for (const Row& row : rows) {
        const QString path = folder.filePath(QStringLiteral("picture.") + QLatin1String(row.name));
        // JPEG gets a list with one entry and the others an empty list. An empty list is not the
        // same as a null pointer, which makes Save throw, as checked below the loop.
        GdiPlusEncoderParameters parameters(row.encoder == 1 ? 1 : 0);
        if (row.encoder == 1) {
            GdiPlus::EncoderParameter parameter;
            parameter.Guid = QualityParameter();
            parameter.NumberOfValues = 1;
            parameter.Type = 4; // long
            parameter.Value = &quality;
            parameters.SetParameter(0, parameter);
        }
        EXPECT_EQ(bitmap->Save(path, Encoder(row.encoder), &parameters), 0) << row.name;
        const auto image = GdiPlusImage::FromFile(path, false);
        EXPECT_EQ(image->GetLastStatus(), 0) << row.name;
        EXPECT_EQ(image->GetWidth(), 30) << row.name;
        EXPECT_EQ(image->GetHeight(), 20) << row.name;
        // Reading the file with Qt as well shows that it is valid outside GDI+. The unequal sides
        // 30 and 20 would expose a swapped width and height.
        EXPECT_EQ(QImage(path, row.qtFormat).size(), QSize(30, 20))
            << row.name << " as another reader sees it";
    }
    EXPECT_THROW(bitmap->Save(folder.filePath(QStringLiteral("x.png")), Encoder(6), nullptr),
                 framework::NilObjectException);
    // A failed load still returns an object, so callers must test its status or handle and not the
    // pointer.
    const auto missing = GdiPlusImage::FromFile(folder.filePath(QStringLiteral("none.png")), false);
    EXPECT_EQ(missing->Handle(), 0);
    EXPECT_NE(missing->GetLastStatus(), 0);
}

TEST(GdiPlusImageTest, AttributesRecolourAnImageAsItIsDrawn) {
    GateOpen gate;
    auto source = Bitmap(10, 10, kRed);
    GdiPlusImageAttributes attributes;
    ASSERT_EQ(attributes.GetLastStatus(), 0);
    // Swap red and blue.
    GdiPlusColorMatrix swap;
    // Rows are input channels and columns are outputs, in the order red, green, blue, alpha and
    // constant. The matrix starts as all zeros, so green, alpha and the constant need their own 1;
    // without (3, 3) the result would be fully transparent. Red (1, 0, 0, 1, 1) becomes (0, 0, 1,
    // 1, 1), which is blue.
    swap.SetM(0, 2, 1);
    swap.SetM(2, 0, 1);
    swap.SetM(1, 1, 1);
    swap.SetM(3, 3, 1);
    swap.SetM(4, 4, 1);
    EXPECT_EQ(attributes.SetColorMatrix(&swap, 0, 0), 0);
    // The target is twice as wide as the source so that the two draws land side by side and
    // neither covers the other's probe.
    auto target = Bitmap(20, 10);
    GdiPlusGraphics graphics(target.get());
    const GdiPlusRectF left(0, 0, 10, 10);
    EXPECT_EQ(graphics.DrawImage(source.get(), &left, 0, 0, 10, 10, 2, &attributes, nullptr, {}), 0);
    EXPECT_EQ(Pixel(*target, 5, 5), kBlue);
    // The matrix is removed before the remap table is set, so the second draw shows the effect of
    // the table alone.
    EXPECT_EQ(attributes.ClearColorMatrix(0), 0);
    // An entry pairs an old colour with its replacement, here opaque red with opaque green.
    const std::vector<GdiPlus::ColorMap> map{{kRed, 0xFF00FF00}};
    EXPECT_EQ(attributes.SetRemapTable(1, &map, 0), 0);
    const GdiPlusRectF right(10, 0, 10, 10);
    EXPECT_EQ(graphics.DrawImage(source.get(), &right, 0, 0, 10, 10, 2, &attributes, nullptr, {}), 0);
    EXPECT_EQ(Pixel(*target, 15, 5), 0xFF00FF00u);
    // The count 2 is compared with the single entry in the vector, and the mismatch raises an
    // exception instead of a status.
    EXPECT_THROW(attributes.SetRemapTable(2, &map, 0), framework::OutOfBoundsException)
        << "never more entries than the table holds";
    EXPECT_NE(attributes.Clone(), nullptr);
}

TEST(GdiPlusTextTest, FormatsFamiliesAndFontsMeasureJapaneseText) {
    GateOpen gate;
    GdiPlusFontFamily family(QStringLiteral("IPAGothic"), nullptr);
    ASSERT_TRUE(family.IsAvailable());
    // The placeholder text proves that GetFamilyName replaces the string and does not append to
    // it.
    QString name = QStringLiteral("old");
    EXPECT_EQ(family.GetFamilyName(name, 0), 0);
    EXPECT_EQ(name, QStringLiteral("IPAGothic"));
    EXPECT_GT(family.GetEmHeight(0), 0);
    EXPECT_GT(family.GetCellAscent(0), 0);
    EXPECT_TRUE(family.IsStyleAvailable(0));
    GdiPlusFont font(QStringLiteral("IPAGothic"), 20, 0, kUnitPixel, nullptr);
    ASSERT_EQ(font.GetLastStatus(), 0);
    EXPECT_EQ(font.GetSize(), 20);
    // The height is the line spacing in pixels at the given resolution, which for this font is at
    // least the 20 pixel em size.
    EXPECT_GE(font.GetHeight(96.0f), 20);
    // The pointer starts empty, and GetFamily creates the family and stores it here; the assert
    // protects the dereference that follows.
    std::shared_ptr<GdiPlusFontFamily> fontFamily;
    EXPECT_EQ(font.GetFamily(fontFamily), 0);
    ASSERT_NE(fontFamily, nullptr);
    EXPECT_TRUE(fontFamily->IsAvailable());
    GdiPlusFont fallback(QStringLiteral("No Such Family 123"), 20, 0, kUnitPixel, nullptr);
    EXPECT_TRUE(fallback.IsAvailable()) << "an unknown family falls back to the generic serif one";
    EXPECT_NE(GdiPlusFontFamily::GenericSansSerif(), nullptr);
    // Two calls must return the same generic family, so callers share one object instead of
    // receiving a new one each time.
    EXPECT_EQ(GdiPlusFontFamily::GenericSerif(), GdiPlusFontFamily::GenericSerif());

    GdiPlusStringFormat format(GdiPlus::StringFormatFlags(0), std::uint16_t(0));
    ASSERT_EQ(format.GetLastStatus(), 0);
    // This alignment stays on the format and is what centres the text in the measurement and
    // drawing below.
    EXPECT_EQ(format.SetAlignment(1), 0);
    EXPECT_EQ(format.GetAlignment(), 1);
    const std::vector<float> tabs{20, 40};
    EXPECT_EQ(format.SetTabStops(0, 2, &tabs), 0);
    EXPECT_EQ(format.GetTabStopCount(), 2);
    float firstOffset = -1;
    // The vector starts empty and must be sized by the call to the two stops asked for.
    std::vector<float> readTabs;
    EXPECT_EQ(format.GetTabStops(2, firstOffset, readTabs), 0);
    EXPECT_EQ(readTabs, tabs);
    const std::vector<GdiPlusCharacterRange> ranges{{0, 1}, {3, 3}};
    EXPECT_EQ(format.SetMeasurableCharacterRanges(2, &ranges), 0);
    EXPECT_EQ(format.GetMeasurableCharacterRangeCount(), 2);
    EXPECT_NE(GdiPlusStringFormat::GenericTypographic(), nullptr);

    auto bitmap = Bitmap(200, 40);
    GdiPlusGraphics graphics(bitmap.get());
    const QString text = QStringLiteral("地図 Map");
    const GdiPlusRectF layout(0, 0, 200, 40);
    GdiPlusRectF centred, left;
    // In a layout 200 wide, centred text starts near (200 - width) / 2, while without a format it
    // starts near 0. Alignment moves the text but does not resize it, so the widths may differ by
    // at most 1.
    EXPECT_EQ(graphics.MeasureString(text, -1, &font, &layout, &format, &centred), 0);
    EXPECT_EQ(graphics.MeasureString(text, -1, &font, &layout, nullptr, &left), 0);
    EXPECT_GT(centred.X(), left.X()) << "centred text starts further right";
    EXPECT_NEAR(centred.Width(), left.Width(), 1);
    const auto brush = Brush(0xFF000000);
    EXPECT_EQ(graphics.DrawString(text, -1, &font, &layout, &format, brush.get()), 0);
    EXPECT_NE(Pixel(*bitmap, 100, 20) | Pixel(*bitmap, 90, 20) | Pixel(*bitmap, 110, 20), 0u);
}

TEST(GdiPlusMetaFileTest, RecordsPlaysBackReadsItsHeaderAndOffersEnumeration) {
    GateOpen gate;
    const auto recording = RecordingMetafile(QStringLiteral("test"));
    // The reference points into recording, which therefore has to stay in scope until the end of
    // the test.
    GdiPlusMetaFile& metafile = *recording.metafile;
    ASSERT_EQ(metafile.GetLastStatus(), 0);
    {
        // The inner scope destroys the recorder before playback. GDI+ finishes a recording when
        // the graphics object that writes it is deleted.
        GdiPlusGraphics recorder(&metafile);
        const auto brush = Brush(kRed);
        EXPECT_EQ(recorder.FillRectangleI(brush.get(), 0, 0, 40, 40), 0);
    }
    auto target = Bitmap(40, 40);
    GdiPlusGraphics graphics(target.get());
    // libgdiplus accepts the recording but keeps no records, so the playback draws nothing.
    EXPECT_EQ(graphics.DrawImage(&metafile, 0.0f, 0.0f), 0);
    GdiPlusMetafileHeader header;
    EXPECT_EQ(metafile.GdipGetMetafileHeaderFromMetafile(&header), 0);
    EXPECT_EQ(metafile.GdipGetMetafileHeaderFromMetafile(nullptr), 2);

    // Counts the records it is offered and returns true to ask for the next one. It stays at 0
    // here, which confirms that the refused enumeration never called back.
    struct Counter : MetafileEnumerator {
        int records = 0;
        bool EnumerateRecord(GdiPlus::EmfPlusRecordType, std::int32_t, std::uint32_t, const std::uint8_t*,
                             const framework::Variant&) override {
            return ++records, true;
        }
    } counter;
    const GdiPlusPointF at(0, 0);
    // libgdiplus does not play metafiles record by record: it answers NotImplemented.
    EXPECT_EQ(graphics.EnumerateMetafile(&metafile, &at, &counter, framework::Variant(1), nullptr), 6);
    EXPECT_EQ(counter.records, 0);
}

TEST(GdiPlusMetafileHeaderTest, KindTestsAndEmbeddedHeaders) {
    GdiPlusMetafileHeader header;
    EXPECT_EQ(header.Operator_Convert()->Size(), 140u);
    Metafile::ENHMETAHEADER3 emf;
    // The value 7 is a marker: GetEmfHeader must return false and leave the output alone while the
    // header has no type.
    emf.nBytes = 7;
    EXPECT_FALSE(header.GetEmfHeader(emf));
    EXPECT_EQ(emf.nBytes, 7u) << "untouched for a header of no kind";
    // The flags are the expected answers of the kind tests for one type. They overlap: a placeable
    // WMF is also a WMF, types 3 to 5 all count as EMF or EMF+, and types 4 and 5 are both EMF+,
    // the first as the only content and the second as dual.
    struct Row {
        std::int32_t type;
        bool wmf, placeable, isEmf, emfOrPlus, plus, dual, only;
    };
    const Row rows[] = {
        {1, true, false, false, false, false, false, false},
        {2, true, true, false, false, false, false, false},
        {3, false, false, true, true, false, false, false},
        {4, false, false, false, true, true, false, true},
        {5, false, false, false, true, true, true, false},
    };
    for (const Row& row : rows) {
        header.SetType(row.type);
        EXPECT_EQ(header.IsWmf(), row.wmf) << row.type;
        EXPECT_EQ(header.IsWmfPlaceable(), row.placeable) << row.type;
        EXPECT_EQ(header.IsEmf(), row.isEmf) << row.type;
        EXPECT_EQ(header.IsEmfOrEmfPlus(), row.emfOrPlus) << row.type;
        EXPECT_EQ(header.IsEmfPlus(), row.plus) << row.type;
        EXPECT_EQ(header.IsEmfPlusDual(), row.dual) << row.type;
        EXPECT_EQ(header.IsEmfPlusOnly(), row.only) << row.type;
    }
    header.SetEmfPlusFlags(1);
    EXPECT_TRUE(header.IsDisplay());
    emf.nRecords = 42;
    // The loop has left the type at 5, an EMF kind, so reading the embedded header succeeds now
    // where it was refused at the start.
    header.SetEmfHeader(emf);
    Metafile::ENHMETAHEADER3 back;
    EXPECT_TRUE(header.GetEmfHeader(back));
    EXPECT_EQ(back.nRecords, 42u);
    // The embedded header begins at byte 40 of the 140, which puts nRecords at 40 + 52 = 92.
    EXPECT_EQ(header.Operator_Convert()->Get<std::uint32_t>(40 + 52), 42u)
        << "nRecords at 52 of the embedded header";
    Metafile::METAHEADER wmf;
    // Three 16-bit fields come before mtSize, so it sits at byte 6; natural alignment would move
    // it to 8. The bytes differ from one another so that their order shows, and StringValue(false)
    // gives the most significant one first.
    wmf.mtSize = 0x01020304;
    EXPECT_EQ(wmf.StringValue(false).mid(6, 4), QByteArray("\x01\x02\x03\x04", 4)) << "packed: mtSize at 6";
}
