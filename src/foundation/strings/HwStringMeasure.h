#pragma once

#include <QString>
#include <cstdint>

// Measuring and wrapping text outside any drawing, on private one-pixel pictures made on first
// use. Lines are separated by carriage returns (character 13) in and out; the line step is
// int(size x 1.4).
namespace HwString {

// The width in whole pixels of the widest line. The whole-pixel flag does not change the result.
std::int32_t HwGetWidth(const QString& text, const QString& fontName, std::int32_t size, bool wholePixels);

// With measure, the platform's height of the text in that font and size wrapped at wrapWidth;
// without, size + int(size x 1.4) x (number of lines - 1), font and wrap width unused.
std::int32_t HwGetHeight(const QString& text, std::int32_t size, bool measure, const QString& fontName,
                         std::int32_t wrapWidth);

// The text broken into lines that fit the width, at most lineLimit of them (0: no limit), a cut
// text ending in "...". A line of more than kMaxMeasuredChars characters is never measured
// whole, and a wrapped line ends after that many even where more would fit, so that a text of
// millions of characters costs what its first lineLimit lines cost.
QString HwGetWrapped(const QString& text, std::int32_t width, const QString& fontName, std::int32_t size,
                     std::int32_t lineLimit);
constexpr qsizetype kMaxMeasuredChars = 4096;

// The characters HwGetWrapped has measured since the program started, counted over every
// measurement: what tests and benchmarks check its work by.
std::int64_t HwWrapMeasuredChars();

} // namespace HwString
