/*
 * Checks how the GDI+ wrapper objects behave when the library cannot be called: before startup,
 * with no library file, with an entry missing from it, and after shutdown. Guarded calls answer
 * status 17 while the gate is closed and 2 for a missing argument, and GetLastStatus hands over
 * the stored status. The gate flag, the token and the library file are global, so a test that
 * changes them has to put them back before the next one runs.
 */
#include "GdiPlusTestSupport.h"

#include "gdiplus/GdiPlusGraphics.h"
#include "gdiplus/GdiPlusMatrix.h"
#include "gdiplus/GdiPlusRegion.h"

#include <functional>

using namespace gdiplustest;

namespace {

// Points the binder at a library that does not exist for the length of a test.
class LibraryAbsent {
public:
    LibraryAbsent() { GdiPlusBinder::SetLibraryFile(QStringLiteral("/nonexistent/libgdiplus.so.0")); }
    // Running in the destructor, this also happens when a test leaves early, so the missing path
    // does not reach later tests.
    ~LibraryAbsent() { GdiPlusBinder::SetLibraryFile({}); }
};

} // namespace

TEST(GdiPlusBindingTest, WithTheGateClosedEveryGuardedCallAnswers17AndMakesNothing) {
    // Everything below depends on a closed gate, so a flag left set by another test stops this one
    // at once.
    ASSERT_FALSE(GdiPlusBase::mStartupCalled);
    GdiPlusGraphics graphics(GdiPlus::NativeHandle(0));
    EXPECT_EQ(graphics.Handle(), 0);
    EXPECT_EQ(graphics.GetLastStatus(), 0) << "constructors keep no status for a closed gate";
    GdiPlusMatrix matrix;
    EXPECT_EQ(matrix.Handle(), 0);
    EXPECT_EQ(matrix.GetLastStatus(), 17);
    // Reading the status clears it: the first read gives the constructor's 17, the second 0.
    EXPECT_EQ(matrix.GetLastStatus(), 0);
    GdiPlusRegion region;
    const GdiPlusRectF rect(1, 2, 3, 4);
    const GdiPlusPen pen(std::make_unique<GdiPlusColor>(1, 2, 3).get(), 1);

    // DrawLines, DrawImage and DrawPath get null here and still answer 17, so in these forms a
    // null does not lead to 2.
    const std::vector<std::pair<const char*, std::function<GdiPlus::Status()>>> calls = {
        {"SetSmoothingMode", [&] { return graphics.SetSmoothingMode(4); }},
        {"DrawRectangle", [&] { return graphics.DrawRectangle(&pen, &rect); }},
        {"DrawLines", [&] { return graphics.DrawLines(&pen, nullptr, 3); }},
        {"SetClip", [&] { return graphics.SetClip(&rect, 0); }},
        {"TranslateTransform", [&] { return graphics.TranslateTransform(1, 2, 0); }},
        {"DrawImage", [&] { return graphics.DrawImage(nullptr, 1.0f, 2.0f); }},
        {"DrawPath", [&] { return graphics.DrawPath(nullptr, nullptr); }},
        {"Matrix.Translate", [&] { return matrix.Translate(1, 2, 0); }},
        {"Matrix.Reset", [&] { return matrix.Reset(); }},
        {"Region.Intersect", [&] { return region.Intersect(&rect); }},
    };
    for (const auto& [name, call] : calls) {
        EXPECT_EQ(call(), 17) << name;
    }
    // Getters return a value and not a status, so a closed gate shows as a fixed answer, -1 here
    // and 0 in the next, with the 17 kept for GetLastStatus.
    EXPECT_EQ(graphics.GetSmoothingMode(), -1);
    EXPECT_EQ(graphics.GetCompositingQuality(), 0);
    EXPECT_EQ(graphics.GetLastStatus(), 17);
    EXPECT_EQ(graphics.Save(), 0u);
    EXPECT_FALSE(graphics.IsClipEmpty());
    EXPECT_FALSE(matrix.IsIdentity());
    EXPECT_EQ(matrix.Clone(), nullptr);
    EXPECT_EQ(matrix.OffsetX(), 0);
    EXPECT_EQ(GdiPlusGraphics::GetHalftonePalette(), 0);
    // An object comes back even with the gate closed, and it carries the reason as its status.
    EXPECT_EQ(GdiPlusRegion::FromHRGN(0)->GetLastStatus(), 17);
}

TEST(GdiPlusBindingTest, ANullRequiredArgumentAnswers2BeforeTheGate) {
    GdiPlusGraphics graphics(GdiPlus::NativeHandle(0));
    const GdiPlusRectF rect(1, 2, 3, 4);
    // With the gate closed as well, 2 instead of 17 shows that the argument is looked at first.
    EXPECT_EQ(graphics.DrawRectangle(nullptr, 1, 2, 3, 4), 2);
    EXPECT_EQ(graphics.DrawRectangle(nullptr, &rect), 2) << "the forwarding form reaches the scalar one";
    const GdiPlusBrush brush;
    // The cast picks the rectangle overload, which a bare nullptr would not name.
    EXPECT_EQ(graphics.FillRectangle(&brush, static_cast<const GdiPlusRectF*>(nullptr)), 2);
    EXPECT_EQ(graphics.Clear(nullptr), 2);
    EXPECT_EQ(graphics.DrawImage(nullptr, static_cast<const GdiPlusGraphics::PointsF*>(nullptr), 2), 2)
        << "a parallelogram needs 3 or 4";
    // BeginContainer answers a container number, so a refusal is 0 and its reason has to be read
    // from the last status.
    EXPECT_EQ(graphics.BeginContainer(&rect, nullptr, 2), 0u);
    EXPECT_EQ(graphics.GetLastStatus(), 2);
    GdiPlusGraphics fromNothing(static_cast<const GdiPlusImage*>(nullptr));
    EXPECT_EQ(fromNothing.GetLastStatus(), 2);
    GdiPlusMatrix matrix;
    EXPECT_EQ(matrix.Multiply(nullptr, 0), 2);
    EXPECT_FALSE(matrix.Equals(nullptr));
    // The 2 has replaced the 17 that the constructor stored.
    EXPECT_EQ(matrix.GetLastStatus(), 2);
    GdiPlusRegion region(static_cast<const GdiPlusRectF*>(nullptr));
    EXPECT_EQ(region.GetLastStatus(), 2);
}

TEST(GdiPlusBindingTest, AnAbsentLibraryKeepsTheGateClosed) {
    LibraryAbsent absent;
    // The flag alone does not open the gate; the library must be found too.
    GdiPlusBase::mStartupCalled = true;
    EXPECT_FALSE(GdiPlusBase::IsGdiPlusSupported());
    GdiPlusMatrix matrix;
    EXPECT_EQ(matrix.GetLastStatus(), 17);
    // Resolve has no status to answer with and throws, while the guarded constructor above only
    // stored 17.
    EXPECT_THROW(GdiPlusBinder::Resolve("GdiPlus", "GdipCreateMatrix"), FunctionNotFoundException);
    GdiPlusBase::mStartupCalled = false;
}

TEST(GdiPlusBindingTest, EntriesTheLibraryLacksRaiseFunctionNotFound) {
    GateOpen gate;
    auto bitmap = Bitmap(4, 4);
    GdiPlusGraphics graphics(bitmap.get());
    const framework::MemoryBlock data(8);
    EXPECT_THROW(graphics.AddMetafileComment(&data, 8), FunctionNotFoundException);
    EXPECT_THROW(GdiPlusCachedBitmap(bitmap.get(), &graphics), FunctionNotFoundException);
    GdiPlusRegion region;
    GdiPlusRect bounds;
    EXPECT_THROW(region.GetBounds(&bounds, &graphics), FunctionNotFoundException);
    EXPECT_EQ(graphics.GetLastStatus(), 0) << "a missing entry stores nothing";
}

// Against the counting stand-in: objects release their native objects until GDI+ is shut
// down, and nothing after it (the real library aborts when called after its shutdown).
TEST(GdiPlusBindingTest, AfterTheShutdownObjectsReleaseNothing) {
    GdiPlusBinder::SetLibraryFile(QStringLiteral(QUORLANE_FAKE_GDIPLUS));
    const auto token = GdiPlus::Token;
    // Shutdown calls nothing for a token of 0, as the last test shows, so any other number will do
    // here.
    GdiPlus::Token = 7;
    GdiPlusBase::mStartupCalled = true;
    using Count = int (*)(int);
    // FakeCount takes an index: 0 counts objects made, 1 objects released and 2 shutdowns.
    const auto count = reinterpret_cast<Count>(GdiPlusBinder::Resolve("GdiPlus", "FakeCount"));
    { GdiPlusMatrix released; }
    EXPECT_EQ(count(0), 1);
    EXPECT_EQ(count(1), 1);
    // This matrix lives across the shutdown. Its release would raise count(1) from 1 to 2, so the
    // 1 expected after reset shows that the library was not called.
    auto outliving = std::make_unique<GdiPlusMatrix>();
    GdiPlus::Shutdown();
    EXPECT_EQ(count(2), 1);
    EXPECT_TRUE(GdiPlus::IsShutDown());
    outliving.reset();
    EXPECT_EQ(count(1), 1) << "nothing is released into a library that has shut down";
    GdiPlusBase::mStartupCalled = false;
    // The earlier token is put back only after Shutdown has used the 7.
    GdiPlus::Token = token;
    GdiPlusBinder::SetLibraryFile({});
}

TEST(GdiPlusBindingTest, ShutdownWithoutATokenCallsNothing) {
    const auto token = GdiPlus::Token;
    GdiPlus::Token = 0;
    GdiPlus::Shutdown();
    EXPECT_FALSE(GdiPlus::IsShutDown());
    GdiPlus::Token = token;
}
