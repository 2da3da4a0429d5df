#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace framework {

// Widths of texts as they were measured, by font, size, style and device resolution. Shaping a
// text costs far more than finding it again, and a map measures the same few fonts and texts
// over and over (every tessel of a level, every note, each re-layout). Measuring is
// deterministic, so a remembered width is the width.
namespace TextWidths {

struct Font {
    QString name; // as the caller names it; the installed family follows from it
    std::int32_t pixelSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::int32_t dpiX = 0;
    std::int32_t dpiY = 0;
};

// The width of text in font: remembered, or measured by measure and remembered. The text may
// borrow its characters; what is kept is a copy.
double Width(const Font& font, const QString& text, const std::function<double()>& measure);

// Forgets every width (the held count goes to 0).
void Clear();
std::size_t HeldCount();

} // namespace TextWidths

} // namespace framework
