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

} // namespace

void StartUp() {
    if (GdiPlus::Token != 0)
        return;
    StartupInput input;
    std::uintptr_t token = 0;
    using Startup = std::int32_t (*)(std::uintptr_t*, const StartupInput*, void*);
    const auto startup = reinterpret_cast<Startup>(GdiPlusBinder::Resolve("GdiPlus", "GdiplusStartup"));
    ASSERT_EQ(startup(&token, &input, nullptr), 0);
    // The real library is not shut down at the end: its shutdown finalises fontconfig, which
    // the test process's Qt still uses (fontconfig then aborts). The shutdown path is tested
    // against a counting stand-in.
    GdiPlus::Token = token;
}

std::unique_ptr<GdiPlusBitmap> Bitmap(int width, int height, std::uint32_t argb) {
    auto bitmap = std::make_unique<GdiPlusBitmap>(width, height, kPixelFormat32bppARGB);
    EXPECT_EQ(bitmap->GetLastStatus(), 0);
    void* graphics = nullptr;
    GdiPlusBinder::Call<std::int32_t>("GdipGetImageGraphicsContext",
                                      reinterpret_cast<void*>(bitmap->Handle()), &graphics);
    GdiPlusBinder::Call<std::int32_t>("GdipGraphicsClear", graphics, argb);
    GdiPlusBinder::Call<std::int32_t>("GdipDeleteGraphics", graphics);
    return bitmap;
}

std::unique_ptr<GdiPlusPen> Pen(std::uint32_t argb, float width) {
    const GdiPlusColor color(argb);
    return std::make_unique<GdiPlusPen>(&color, width);
}

std::unique_ptr<GdiPlusSolidBrush> Brush(std::uint32_t argb) {
    const GdiPlusColor color(argb);
    return std::make_unique<GdiPlusSolidBrush>(&color);
}

std::unique_ptr<GdiPlusFont> Font(const char16_t* family, float size) {
    const GdiPlusFontFamily fontFamily(QString::fromUtf16(family), nullptr);
    return std::make_unique<GdiPlusFont>(&fontFamily, size, 0, kUnitPixel);
}

std::uint32_t Pixel(const GdiPlusBitmap& bitmap, int x, int y) {
    std::uint32_t argb = 0;
    GdiPlusBinder::Call<std::int32_t>("GdipBitmapGetPixel", reinterpret_cast<void*>(bitmap.Handle()), x, y,
                                      &argb);
    return argb;
}

} // namespace gdiplustest
