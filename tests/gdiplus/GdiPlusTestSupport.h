#pragma once

#include "gdiplus/GdiPlusBase.h"
#include "gdiplus/GdiPlusDrawingObjects.h"
#include "gdiplus/GdiPlusFontFamily.h"
#include "gdiplus/GdiPlusGraphics.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// GDI+ as a client starts it: the tests call GdiplusStartup themselves, record the token and
// open the gate.
namespace gdiplustest {

constexpr std::int32_t kPixelFormat32bppARGB = 0x26200A;
constexpr std::int32_t kUnitPixel = 2;

// Starts GDI+ once per test program.
void StartUp();

// Opens the gate for one test and closes it again (GDI+ itself stays started).
class GateOpen {
public:
    GateOpen() {
        StartUp();
        GdiPlusBase::mStartupCalled = true;
    }
    ~GateOpen() { GdiPlusBase::mStartupCalled = false; }
};

std::unique_ptr<GdiPlusBitmap> Bitmap(int width, int height, std::uint32_t argb = 0xFFFFFFFF);
std::unique_ptr<GdiPlusPen> Pen(std::uint32_t argb, float width = 1);
std::unique_ptr<GdiPlusSolidBrush> Brush(std::uint32_t argb);
std::unique_ptr<GdiPlusFont> Font(const char16_t* family, float size);
std::uint32_t Pixel(const GdiPlusBitmap& bitmap, int x, int y);
// A metafile of 40 by 40 pixels being recorded against the device context of a 10 by 10 bitmap,
// which stays alive as long as the metafile.
struct Recording {
    std::unique_ptr<GdiPlusBitmap> reference;
    std::unique_ptr<GdiPlusGraphics> referenceGraphics;
    std::unique_ptr<GdiPlusMetaFile> metafile;
};
Recording RecordingMetafile(const QString& description);
// A built-in encoder's identifier; they differ only in the last byte of their first part
// (1 JPEG, 6 PNG).
GdiPlus::CLSID Encoder(std::uint8_t last);

// A list of value objects, as the array operations take them.
template <typename T> std::vector<std::shared_ptr<T>> Values(std::initializer_list<T> values) {
    std::vector<std::shared_ptr<T>> list;
    for (const T& value : values)
        list.push_back(std::make_shared<T>(value));
    return list;
}

// Blocks of the sizes asked for, each zero-filled between guard bytes, as the records that one
// call hands to libgdiplus.
class GuardedBlocks {
public:
    explicit GuardedBlocks(const std::vector<std::size_t>& sizes);
    std::uint8_t* operator[](std::size_t index) { return _storage[index].data() + kGuard; }
    // The first place outside its block that a call wrote, as "block 1, byte -3"; empty when none.
    std::string Overrun() const;

    static constexpr std::size_t kGuard = 64;
    static constexpr std::uint8_t kPattern = 0xA5;

private:
    std::vector<std::size_t> _sizes;
    std::vector<std::vector<std::uint8_t>> _storage;
};

// One kind of call: the records it hands over and the call itself, which checks its own results.
struct RecordCall {
    const char* name;
    std::vector<std::size_t> sizes;
    std::function<void(GuardedBlocks&)> call;
};

// Runs each call on its records between guard bytes and fails the test, naming the call, where
// it wrote outside them.
void ExpectWritesStayInside(const std::vector<RecordCall>& calls);

} // namespace gdiplustest
