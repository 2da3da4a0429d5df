#pragma once

#include "gdiplus/GdiPlusBase.h"
#include "gdiplus/GdiPlusDrawingObjects.h"

#include <gtest/gtest.h>
#include <memory>

// GDI+ as a client starts it: the tests call GdiplusStartup themselves, record the token and
// open the gate. Every native object a test makes is released before the shutdown, since the
// library aborts on objects that outlive it.
namespace gdiplustest {

constexpr std::int32_t kPixelFormat32bppARGB = 0x26200A;
constexpr std::int32_t kUnitPixel = 2;

// Starts GDI+ once per test program and shuts it down at the end.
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
std::unique_ptr<GdiPlusBrush> Brush(std::uint32_t argb);
std::unique_ptr<GdiPlusFont> Font(const char16_t* family, float size);
std::uint32_t Pixel(const GdiPlusBitmap& bitmap, int x, int y);

} // namespace gdiplustest
