/*
 * Starts GDI+ for the tests and supplies the objects and the guarded memory they work on. StartUp
 * resolves and calls the native start function once and keeps the token in GdiPlus::Token;
 * GateOpen runs it before a test makes its first object. The factories hand ownership to the
 * caller, and some reach native entries directly through the binder. GuardedBlocks and
 * ExpectWritesStayInside surround each record with a known pattern and look for changes after the
 * call.
 */
#include "GdiPlusTestSupport.h"

#include "gdiplus/GdiPlusBinder.h"
#include "gdiplus/GdiPlusGraphics.h"

#include <cstring>

namespace gdiplustest {

namespace {

// Passed by address to the native function, so the order and widths of the fields are part of the
// interface and must stay as they are.
struct StartupInput {
    std::uint32_t GdiplusVersion = 1;
    void* DebugEventCallback = nullptr;
    std::int32_t SuppressBackgroundThread = 0;
    std::int32_t SuppressExternalCodecs = 0;
};

} // namespace

void StartUp() {
    // A token other than 0 means that an earlier test has started the library. If starting fails,
    // the token stays 0 and the next test tries again.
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
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has one to
    // return.
    EXPECT_EQ(bitmap->GetLastStatus(), 0);
    // Filled through a temporary native graphics object, which is deleted before the bitmap is
    // handed out.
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
    // A call that writes nothing therefore reads as 0, the same as a fully transparent black
    // pixel.
    std::uint32_t argb = 0;
    GdiPlusBinder::Call<std::int32_t>("GdipBitmapGetPixel", reinterpret_cast<void*>(bitmap.Handle()), x, y,
                                      &argb);
    return argb;
}

Recording RecordingMetafile(const QString& description) {
    // Members are destroyed in reverse order, so the metafile goes first, then the graphics, then
    // the bitmap the graphics draws on.
    Recording recording;
    recording.reference = Bitmap(10, 10);
    recording.referenceGraphics = std::make_unique<GdiPlusGraphics>(recording.reference.get());
    const auto dc = recording.referenceGraphics->GetHDC();
    const GdiPlusRectF frame(0, 0, 40, 40);
    recording.metafile = std::make_unique<GdiPlusMetaFile>(dc, &frame, 2, 3, description);
    // The device context is needed just to create the metafile, and is given back once that
    // exists.
    recording.referenceGraphics->ReleaseHDC(dc);
    return recording;
}

GdiPlus::CLSID Encoder(std::uint8_t last) {
    GdiPlus::CLSID id;
    id.Data1 = 0x557CF400u | last;
    id.Data2 = 0x1A04;
    id.Data3 = 0x11D3;
    const std::uint8_t tail[8] = {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E};
    std::memcpy(id.Data4, tail, 8);
    return id;
}

GuardedBlocks::GuardedBlocks(const std::vector<std::size_t>& sizes) : _sizes(sizes) {
    for (const std::size_t size : sizes) {
        // A 16-byte record gets 64 + 16 + 64 = 144 bytes, with the record at offsets 64 to 79.
        _storage.emplace_back(size + 2 * kGuard, kPattern);
        std::fill_n(_storage.back().begin() + kGuard, size, std::uint8_t(0));
    }
}

std::string GuardedBlocks::Overrun() const {
    for (std::size_t block = 0; block < _storage.size(); ++block) {
        const std::vector<std::uint8_t>& bytes = _storage[block];
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // Positions are reported relative to the record: offset 61 is byte -3, and offset 80
            // behind a 16-byte record is byte 16. Writes of the pattern value itself, reads, and
            // writes beyond the guard bytes go unnoticed.
            const bool guard = i < kGuard || i >= kGuard + _sizes[block];
            if (guard && bytes[i] != kPattern)
                return "block " + std::to_string(block) + ", byte " +
                       std::to_string(std::ptrdiff_t(i) - std::ptrdiff_t(kGuard));
        }
    }
    return {};
}

void ExpectWritesStayInside(const std::vector<RecordCall>& calls) {
    for (const RecordCall& call : calls) {
        SCOPED_TRACE(call.name);
        // Fresh blocks for each call, so one overrun is not reported again for the calls after it.
        GuardedBlocks blocks(call.sizes);
        call.call(blocks);
        EXPECT_EQ(blocks.Overrun(), "") << call.name << " wrote outside its records";
    }
}

} // namespace gdiplustest
