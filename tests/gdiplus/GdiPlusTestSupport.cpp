#include "GdiPlusTestSupport.h"

#include "gdiplus/GdiPlusBinder.h"

namespace gdiplustest {

namespace {

struct StartupInput {
    std::uint32_t GdiplusVersion = 1;
    void* DebugEventCallback = nullptr;
    std::int32_t SuppressBackgroundThread = 0;
    std::int32_t SuppressExternalCodecs = 0;
};

class Environment : public ::testing::Environment {
public:
    void TearDown() override {
        GdiPlusBase::mStartupCalled = true;
        GdiPlus::Shutdown();
        GdiPlusBase::mStartupCalled = false;
    }
};

} // namespace

void StartUp() {
    if (GdiPlus::Token != 0)
        return;
    StartupInput input;
    std::uintptr_t token = 0;
    using Startup = std::int32_t (*)(std::uintptr_t*, const StartupInput*, void*);
    const auto startup = reinterpret_cast<Startup>(GdiPlusBinder::Resolve("GdiPlus", "GdiplusStartup"));
    ASSERT_EQ(startup(&token, &input, nullptr), 0);
    GdiPlus::Token = token;
    ::testing::AddGlobalTestEnvironment(new Environment);
}

std::unique_ptr<GdiPlusBitmap> Bitmap(int width, int height, std::uint32_t argb) {
    void* bitmap = nullptr;
    const auto status =
        GdiPlusBinder::Call<std::int32_t>("GdipCreateBitmapFromScan0", width, height, 0,
                                          kPixelFormat32bppARGB, static_cast<void*>(nullptr), &bitmap);
    EXPECT_EQ(status, 0);
    auto result = std::make_unique<GdiPlusBitmap>(reinterpret_cast<GdiPlus::NativeHandle>(bitmap), status);
    void* graphics = nullptr;
    GdiPlusBinder::Call<std::int32_t>("GdipGetImageGraphicsContext", bitmap, &graphics);
    GdiPlusBinder::Call<std::int32_t>("GdipGraphicsClear", graphics, argb);
    GdiPlusBinder::Call<std::int32_t>("GdipDeleteGraphics", graphics);
    return result;
}

std::unique_ptr<GdiPlusPen> Pen(std::uint32_t argb, float width) {
    void* pen = nullptr;
    const auto status = GdiPlusBinder::Call<std::int32_t>("GdipCreatePen1", argb, width, kUnitPixel, &pen);
    return std::make_unique<GdiPlusPen>(reinterpret_cast<GdiPlus::NativeHandle>(pen), status);
}

std::unique_ptr<GdiPlusBrush> Brush(std::uint32_t argb) {
    void* brush = nullptr;
    const auto status = GdiPlusBinder::Call<std::int32_t>("GdipCreateSolidFill", argb, &brush);
    return std::make_unique<GdiPlusBrush>(reinterpret_cast<GdiPlus::NativeHandle>(brush), status);
}

std::unique_ptr<GdiPlusFont> Font(const char16_t* family, float size) {
    void* fontFamily = nullptr;
    GdiPlusBinder::Call<std::int32_t>("GdipCreateFontFamilyFromName", family, static_cast<void*>(nullptr),
                                      &fontFamily);
    void* font = nullptr;
    const auto status =
        GdiPlusBinder::Call<std::int32_t>("GdipCreateFont", fontFamily, size, 0, kUnitPixel, &font);
    GdiPlusBinder::Call<std::int32_t>("GdipDeleteFontFamily", fontFamily);
    return std::make_unique<GdiPlusFont>(reinterpret_cast<GdiPlus::NativeHandle>(font), status);
}

std::uint32_t Pixel(const GdiPlusBitmap& bitmap, int x, int y) {
    std::uint32_t argb = 0;
    GdiPlusBinder::Call<std::int32_t>("GdipBitmapGetPixel", reinterpret_cast<void*>(bitmap.Handle()), x, y,
                                      &argb);
    return argb;
}

} // namespace gdiplustest
