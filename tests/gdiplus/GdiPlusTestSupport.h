#pragma once

#include "gdiplus/GdiPlusBase.h"
#include "gdiplus/GdiPlusDrawingObjects.h"
#include "gdiplus/GdiPlusFontFamily.h"

#include <gtest/gtest.h>
#include <memory>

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

// A list of value objects, as the array operations take them.
template <typename T> std::vector<std::shared_ptr<T>> Values(std::initializer_list<T> values) {
    std::vector<std::shared_ptr<T>> list;
    for (const T& value : values)
        list.push_back(std::make_shared<T>(value));
    return list;
}

} // namespace gdiplustest
