/*
 * Runs matrices, regions and raw records through the real libgdiplus and compares the results with
 * values worked out by hand. Matrices are read back as six elements, with x' = m11 x + m21 y + dx
 * and y' = m12 x + m22 y + dy, so the last two are the offset. Regions are probed with single
 * points and measured by their bounds and scans. The record test calls library entries directly
 * and reads what they write into the structs. Each test holds a GateOpen while it uses the
 * library.
 */
#include "GdiPlusTestSupport.h"

#include "gdiplus/GdiPlusBinder.h"
#include "gdiplus/GdiPlusGraphics.h"
#include "gdiplus/GdiPlusMatrix.h"
#include "gdiplus/GdiPlusRegion.h"

#include <cmath>

using namespace gdiplustest;

namespace {

std::vector<float> Elements(GdiPlusMatrix& matrix) {
    // Ten entries of -1 go in, so the size of 6 that ExpectElements demands shows that GetElements
    // fits the vector to the matrix.
    std::vector<float> elements(10, -1);
    EXPECT_EQ(matrix.GetElements(elements), 0);
    return elements;
}

void ExpectElements(GdiPlusMatrix& matrix, std::vector<float> expected, const char* what) {
    const std::vector<float> elements = Elements(matrix);
    // The assertion leaves only this helper, not the calling test, and keeps the loop from reading
    // past a short vector.
    ASSERT_EQ(elements.size(), 6u) << what;
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(elements[i], expected[i], 1e-4) << what << " element " << i;
}

} // namespace

TEST(GdiPlusMatrixTest, OperationsGiveTheComputedElements) {
    GateOpen gate;
    GdiPlusMatrix matrix;
    EXPECT_EQ(matrix.GetLastStatus(), 0);
    EXPECT_TRUE(matrix.IsIdentity());
    EXPECT_EQ(matrix.Translate(10, 20, 0), 0);
    ExpectElements(matrix, {1, 0, 0, 1, 10, 20}, "translate");
    // An order of 1 applies the scale after the translation, so the offset is scaled too: 10 * 2 =
    // 20 and 20 * 3 = 60. An order of 0 would leave it at 10, 20.
    EXPECT_EQ(matrix.Scale(2, 3, 1), 0);
    ExpectElements(matrix, {2, 0, 0, 3, 20, 60}, "scale appended");
    EXPECT_EQ(matrix.Reset(), 0);
    EXPECT_EQ(matrix.Rotate(90, 0), 0);
    ExpectElements(matrix, {0, 1, -1, 0, 0, 0}, "rotate");
    EXPECT_EQ(matrix.Reset(), 0);
    const GdiPlusPointF centre(10, 0);
    // Half a turn about (10, 0) takes x to 20 - x and y to -y, hence the offset 20, 0.
    EXPECT_EQ(matrix.RotateAt(180, &centre, 1), 0);
    ExpectElements(matrix, {-1, 0, 0, -1, 20, 0}, "half a turn about (10, 0)");
    EXPECT_EQ(matrix.SetElements(2, 0, 0, 4, 6, 8), 0);
    EXPECT_TRUE(matrix.IsInvertible());
    // The matrix is x' = 2x + 6, y' = 4y + 8, so its inverse is x = 0.5x' - 3, y = 0.25y' - 2.
    EXPECT_EQ(matrix.Invert(), 0);
    ExpectElements(matrix, {0.5f, 0, 0, 0.25f, -3, -2}, "inverse");
    // With order 0 the shear comes before the rest and leaves the offset as it was.
    EXPECT_EQ(matrix.Shear(1, 0, 0), 0);
    EXPECT_EQ(matrix.OffsetX(), -3);
    EXPECT_EQ(matrix.OffsetY(), -2);

    GdiPlusMatrix scale(2, 0, 0, 2, 1, 1);
    auto points = std::vector{std::make_shared<GdiPlusPointF>(1, 2), std::make_shared<GdiPlusPointF>(3, 4),
                              std::make_shared<GdiPlusPointF>(5, 6)};
    const auto oldFirst = points[0];
    // Only two of the three points are asked for, and the vector is cut to them. Each coordinate
    // becomes 2v + 1: (1, 2) gives (3, 5) and (3, 4) gives (7, 9).
    EXPECT_EQ(scale.TransformPoints(points, 2), 0);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0]->X(), 3);
    EXPECT_EQ(points[1]->Y(), 9);
    EXPECT_EQ(oldFirst->X(), 1) << "the old points are not changed";
    auto vectors = std::vector{std::make_shared<GdiPlusPoint>(1, 2)};
    // With the offset the x would be 2 * 1 + 1 = 3.
    EXPECT_EQ(scale.TransformVectors(vectors, 1), 0);
    EXPECT_EQ(vectors[0]->X(), 2) << "vectors ignore the offset";
    // The vector holds one entry, so a count of 4 is refused with an exception and not a status.
    EXPECT_THROW(scale.TransformPoints(vectors, 4), framework::OutOfBoundsException);

    const auto clone = scale.Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone->Handle(), scale.Handle());
    EXPECT_TRUE(clone->Equals(&scale));
    // The map applied twice is 2(2x + 1) + 1 = 4x + 3.
    EXPECT_EQ(clone->Multiply(&scale, 0), 0);
    ExpectElements(*clone, {4, 0, 0, 4, 3, 3}, "squared");

    const GdiPlusRectF rect(0, 0, 10, 10);
    const GdiPlusPointF corner(5, 5);
    GdiPlusMatrix mapping(&rect, &corner);
    EXPECT_EQ(mapping.GetLastStatus(), 0);
    ExpectElements(mapping, {1, 0, 0, 1, 5, 5}, "the rectangle moved to its new corner");
}

TEST(GdiPlusRegionTest, CombinesMeasuresAndHitTests) {
    GateOpen gate;
    auto bitmap = Bitmap(10, 10);
    GdiPlusGraphics graphics(bitmap.get());
    // They cover x from 0 to 10 and from 5 to 15, so x = 2 lies in the left one only, 7 in both
    // and 12 in the right one only. The rows below probe with these three.
    const GdiPlusRectF left(0, 0, 10, 10), right(5, 0, 10, 10);
    GdiPlusRegion region(&left);
    EXPECT_EQ(region.GetLastStatus(), 0);
    EXPECT_FALSE(region.IsEmpty(&graphics));
    EXPECT_FALSE(region.IsInfinite(&graphics));
    struct Row {
        const char* name;
        std::function<GdiPlus::Status(GdiPlusRegion&)> combine;
        float x;
        bool inside;
    };
    // Complement keeps what the argument has and the region lacks, here x from 10 to 15, which is
    // why 12 is inside; exclude is the reverse and keeps 2.
    const Row rows[] = {
        {"intersect", [&](GdiPlusRegion& r) { return r.Intersect(&right); }, 2, false},
        {"union", [&](GdiPlusRegion& r) { return r.Union(&right); }, 12, true},
        {"xor", [&](GdiPlusRegion& r) { return r.ExclusiveOr(&right); }, 7, false},
        {"exclude", [&](GdiPlusRegion& r) { return r.Exclude(&right); }, 2, true},
        {"complement", [&](GdiPlusRegion& r) { return r.Complement(&right); }, 12, true},
    };
    for (const Row& row : rows) {
        // Each row needs a fresh region, as combining changes the one it is called on.
        GdiPlusRegion r(&left);
        EXPECT_EQ(row.combine(r), 0) << row.name;
        const GdiPlusPointF point(row.x, 5);
        EXPECT_EQ(r.IsVisible(&point, &graphics), row.inside) << row.name;
    }

    GdiPlusRectF bounds;
    GdiPlusRectF* same = &bounds;
    EXPECT_EQ(region.Union(&right), 0);
    EXPECT_EQ(region.GetBounds(&bounds, &graphics), 0);
    // The union runs from 0 to 15. Reading through the second pointer shows that the caller's own
    // object was filled.
    EXPECT_EQ(same->Width(), 15);
    EXPECT_EQ(region.GetBounds(&bounds, nullptr), 2);
    EXPECT_EQ(region.Translate(1.0f, 0.0f), 0);
    GdiPlusMatrix identity;
    EXPECT_GE(region.GetRegionScansCount(&identity), 1);
    std::vector<std::shared_ptr<GdiPlusRectF>> scans{std::make_shared<GdiPlusRectF>()};
    // Room for one scan goes in; both the vector and the count may come back larger.
    std::int32_t count = 1;
    EXPECT_EQ(region.GetRegionScans(&identity, scans, count), 0);
    ASSERT_EQ(scans.size(), std::size_t(count)) << "room was made for every scan";
    // The union began at 0 and was moved by 1.
    EXPECT_EQ(scans[0]->X(), 1);

    const auto clone = region.Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->Equals(&region, &graphics));
    EXPECT_EQ(clone->MakeEmpty(), 0);
    EXPECT_TRUE(clone->IsEmpty(&graphics));
    EXPECT_EQ(clone->MakeInfinite(), 0);
    EXPECT_TRUE(clone->IsInfinite(&graphics));

    const std::int32_t size = region.GetDataSize();
    ASSERT_GT(size, 0);
    // The block is 4 bytes shorter than the size passed along with it, so the block's own size has
    // to limit the writing.
    framework::MemoryBlock data(std::size_t(size) - 4);
    std::int32_t filled = -1;
    region.GetData(&data, size, filled);
    EXPECT_LE(filled, std::int32_t(data.Size())) << "GDI+ never writes beyond the block";
    EXPECT_EQ(region.GetData(nullptr, size, filled), 2);
}

// What libgdiplus itself writes into the records: their fields lie where it expects them.
TEST(GdiPlusRecordsTest, LibgdiplusReadsAndWritesTheRecordLayouts) {
    GateOpen gate;
    auto bitmap = Bitmap(7, 5, 0xFF112233);
    GdiPlus::BitmapData data;
    const GdiPlusRect area(0, 0, 7, 5);
    const void* handle = reinterpret_cast<void*>(bitmap->Handle());
    ASSERT_EQ(GdiPlusBinder::Call<std::int32_t>("GdipBitmapLockBits", handle, area.Address(), 1,
                                                kPixelFormat32bppARGB, &data),
              0);
    EXPECT_EQ(data.Width, 7u);
    EXPECT_EQ(data.Height, 5u);
    // 7 pixels of 4 bytes make 28, already a multiple of 4, so the rows have no padding.
    EXPECT_EQ(data.Stride, 28);
    EXPECT_EQ(data.PixelFormat, kPixelFormat32bppARGB);
    ASSERT_NE(data.Scan0, nullptr);
    EXPECT_EQ(*static_cast<const std::uint32_t*>(data.Scan0), 0xFF112233u);
    // The pixels behind Scan0 may be read only between lock and unlock.
    EXPECT_EQ(GdiPlusBinder::Call<std::int32_t>("GdipBitmapUnlockBits", handle, &data), 0);

    // The JPEG encoder's parameter list: a count, then records whose value addresses point
    // into the same buffer.
    const GdiPlus::CLSID jpeg = Encoder(1);
    std::uint32_t size = 0;
    // The size is asked for first because the list's values lie behind its records in the same
    // buffer, so the record count alone would not give it.
    ASSERT_EQ(GdiPlusBinder::Call<std::int32_t>("GdipGetEncoderParameterListSize", handle, &jpeg, &size), 0);
    std::vector<std::uint8_t> buffer(size);
    ASSERT_EQ(
        GdiPlusBinder::Call<std::int32_t>("GdipGetEncoderParameterList", handle, &jpeg, size, buffer.data()),
        0);
    const auto count = *reinterpret_cast<const std::uint32_t*>(buffer.data());
    ASSERT_GE(count, 1u);
    bool quality = false;
    for (std::uint32_t i = 0; i < count; ++i) {
        GdiPlus::EncoderParameter parameter;
        // The count takes 4 bytes, but the records hold pointers and start at the next pointer
        // boundary: with 8-byte pointers the first is at offset 8, not 4.
        const std::size_t offset = sizeof(void*) + i * sizeof(parameter);
        parameter.SetStringValue(
            true, QByteArray(reinterpret_cast<const char*>(buffer.data() + offset), int(sizeof(parameter))));
        if (parameter.Guid.Data1 != 0x1D5BE4B5u)
            continue;
        quality = true;
        EXPECT_GE(parameter.NumberOfValues, 1u);
        // The address points into buffer, which therefore must not be resized or freed while the
        // records are in use.
        const auto* value = static_cast<const std::uint8_t*>(parameter.Value);
        EXPECT_TRUE(value >= buffer.data() && value < buffer.data() + size) << "a full 64-bit address";
    }
    EXPECT_TRUE(quality) << "the quality parameter is among them";
}
