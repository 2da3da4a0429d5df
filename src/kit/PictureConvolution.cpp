#include "kit/PictureConvolution.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace kit {

namespace {

constexpr int kChannels = 3;

int ChannelOf(QRgb pixel, int channel) {
    return channel == 0 ? qRed(pixel) : channel == 1 ? qGreen(pixel) : qBlue(pixel);
}

int Level(double v) {
    return std::clamp(int(std::lround(v)), 0, 255);
}

// One pass over the channel planes: along rows (step 1) or down columns.
void Pass(std::vector<std::array<double, 3>>& plane, int width, int height,
          const std::vector<double>& weights, bool alongRows) {
    const int taps = int(weights.size());
    const int first = -(taps / 2);
    std::vector<std::array<double, 3>> out(plane.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::array<double, 3> sum{0, 0, 0};
            for (int t = 0; t < taps; ++t) {
                const int sx = alongRows ? std::clamp(x + first + t, 0, width - 1) : x;
                const int sy = alongRows ? y : std::clamp(y + first + t, 0, height - 1);
                const auto& in = plane[size_t(sy) * width + sx];
                for (int c = 0; c < 3; ++c)
                    sum[c] += in[c] * weights[t];
            }
            out[size_t(y) * width + x] = sum;
        }
    }
    plane.swap(out);
}

// Any weights: the two passes in doubles.
void RunWeighted(const QImage& image, QImage& out, const std::vector<double>& hor,
                 const std::vector<double>& ver, int channels) {
    const int width = image.width();
    const int height = image.height();
    std::vector<std::array<double, 3>> plane(size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            plane[size_t(y) * width + x] = {double(qRed(row[x])), double(qGreen(row[x])),
                                            double(qBlue(row[x]))};
    }
    Pass(plane, width, height, hor, true);
    Pass(plane, width, height, ver, false);
    for (int y = 0; y < height; ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const auto& v = plane[size_t(y) * width + x];
            row[x] = qRgb(channels & PictureConvolution::kRed ? Level(v[0]) : qRed(in[x]),
                          channels & PictureConvolution::kGreen ? Level(v[1]) : qGreen(in[x]),
                          channels & PictureConvolution::kBlue ? Level(v[2]) : qBlue(in[x]));
        }
    }
}

// The most taps the integer box blur takes: its sums and its division stay exact up to here.
constexpr size_t kMaxBoxTaps = 32;

// Weights that are all 1 / taps, the box blur.
bool IsBox(const std::vector<double>& weights) {
    if (weights.size() > kMaxBoxTaps)
        return false;
    const double box = 1.0 / double(weights.size());
    return std::all_of(weights.begin(), weights.end(), [box](double w) { return w == box; });
}

// One pixel's channel as the weighted passes compute it in doubles, summed in the same order,
// so that it rounds the same way.
double WeightedAt(const QImage& image, int x, int y, int channel, double weight, int taps) {
    const int first = -(taps / 2);
    const int lastColumn = image.width() - 1;
    const int lastRow = image.height() - 1;
    double sum = 0;
    for (int v = 0; v < taps; ++v) {
        const int sy = std::clamp(y + first + v, 0, lastRow);
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(sy));
        double rowSum = 0;
        for (int h = 0; h < taps; ++h)
            rowSum += double(ChannelOf(row[std::clamp(x + first + h, 0, lastColumn)], channel)) * weight;
        sum += rowSum * weight;
    }
    return sum;
}

// The box blur with running sums in integers, so its cost does not grow with the taps. The exact
// mean rounds as the weighted passes do, except at an exact half, where their doubles may fall
// either way: such pixels are computed as those passes would.
void RunBox(const QImage& image, QImage& out, int taps, int channels) {
    const int width = image.width();
    const int height = image.height();
    const int first = -(taps / 2);
    const double weight = 1.0 / double(taps);
    const int stride = width * kChannels;

    // Row sums of every channel, interleaved: rowSums[y * stride + x * 3 + c].
    std::vector<std::int32_t> rowSums(size_t(stride) * height);
    // One row with its edge pixels repeated on both sides, as the taps see it.
    std::vector<std::int32_t> padded(size_t(width + taps) * kChannels);
    for (int y = 0; y < height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int i = 0; i < width + taps; ++i) {
            const QRgb pixel = row[std::clamp(i + first, 0, width - 1)];
            for (int c = 0; c < kChannels; ++c)
                padded[size_t(i) * kChannels + c] = ChannelOf(pixel, c);
        }
        // Each channel's sum steps along by the pixel that enters the window and the one that leaves.
        std::int32_t* sums = rowSums.data() + size_t(y) * stride;
        for (int c = 0; c < kChannels; ++c) {
            sums[c] = 0;
            for (int t = 0; t < taps; ++t)
                sums[c] += padded[size_t(t * kChannels + c)];
        }
        for (int i = kChannels; i < stride; ++i)
            sums[i] = sums[i - kChannels] + padded[size_t(i - kChannels + taps * kChannels)] -
                      padded[size_t(i - kChannels)];
    }

    // Window sums of the row sums, moved down a row at a time.
    std::vector<std::int32_t> sum(size_t(stride), 0);
    const auto rowAt = [&](int y) { return rowSums.data() + size_t(std::clamp(y, 0, height - 1)) * stride; };
    for (int t = 0; t < taps; ++t) {
        const std::int32_t* sums = rowAt(first + t);
        for (int i = 0; i < stride; ++i)
            sum[size_t(i)] += sums[i];
    }
    // The rounded mean is (2 total + area) / (2 area); a remainder of 0 there is an exact half.
    // The division is a multiplication by a rounded-up reciprocal, exact for these totals.
    const std::uint64_t divisor = 2 * std::uint64_t(taps) * taps;
    const std::uint64_t reciprocal = ((std::uint64_t(1) << 32) + divisor - 1) / divisor;
    // The bits of a pixel that the blur writes; the others come from the source.
    const QRgb blurred = (channels & PictureConvolution::kRed ? 0xff0000u : 0u) |
                         (channels & PictureConvolution::kGreen ? 0x00ff00u : 0u) |
                         (channels & PictureConvolution::kBlue ? 0x0000ffu : 0u);
    for (int y = 0; y < height; ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        const std::int32_t* totals = sum.data();
        for (int x = 0; x < width; ++x, totals += kChannels) {
            std::array<int, kChannels> level{};
            for (int c = 0; c < kChannels; ++c) {
                const std::uint64_t doubled = 2 * std::uint64_t(totals[c]) + divisor / 2;
                const std::uint64_t mean = (doubled * reciprocal) >> 32;
                level[size_t(c)] =
                    mean * divisor == doubled ? Level(WeightedAt(image, x, y, c, weight, taps)) : int(mean);
            }
            row[x] = (qRgb(level[0], level[1], level[2]) & (0xff000000u | blurred)) |
                     (in[x] & ~blurred & 0xffffffu);
        }
        const std::int32_t* entering = rowAt(y + first + taps);
        const std::int32_t* leaving = rowAt(y + first);
        for (int i = 0; i < stride; ++i)
            sum[size_t(i)] += entering[i] - leaving[i];
    }
}

// WeightedAt on one grey plane.
double WeightedGreyAt(const std::vector<std::uint8_t>& plane, int width, int height, int x, int y,
                      double weight, int taps) {
    const int first = -(taps / 2);
    double sum = 0;
    for (int v = 0; v < taps; ++v) {
        const std::uint8_t* row = plane.data() + size_t(std::clamp(y + first + v, 0, height - 1)) * width;
        double rowSum = 0;
        for (int h = 0; h < taps; ++h)
            rowSum += double(row[std::clamp(x + first + h, 0, width - 1)]) * weight;
        sum += rowSum * weight;
    }
    return sum;
}

} // namespace

void BoxBlurGrey(std::vector<std::uint8_t>& plane, int width, int height, int taps) {
    if (width <= 0 || height <= 0 || taps < 1 || size_t(taps) > kMaxBoxTaps)
        return;
    const int first = -(taps / 2);
    const double weight = 1.0 / double(taps);
    // Row sums, as RunBox makes them for each channel.
    std::vector<std::int32_t> rowSums(size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = plane.data() + size_t(y) * width;
        std::int32_t* sums = rowSums.data() + size_t(y) * width;
        const auto at = [&](int i) { return std::int32_t(row[std::clamp(i + first, 0, width - 1)]); };
        std::int32_t total = 0;
        for (int t = 0; t < taps; ++t)
            total += at(t);
        sums[0] = total;
        for (int x = 1; x < width; ++x) {
            total += at(x - 1 + taps) - at(x - 1);
            sums[x] = total;
        }
    }
    const auto rowAt = [&](int y) { return rowSums.data() + size_t(std::clamp(y, 0, height - 1)) * width; };
    std::vector<std::int32_t> sum(size_t(width), 0);
    for (int t = 0; t < taps; ++t) {
        const std::int32_t* sums = rowAt(first + t);
        for (int x = 0; x < width; ++x)
            sum[size_t(x)] += sums[x];
    }
    const std::uint64_t divisor = 2 * std::uint64_t(taps) * taps;
    const std::uint64_t reciprocal = ((std::uint64_t(1) << 32) + divisor - 1) / divisor;
    // The exact halves read the source around them: the results go to a plane of their own.
    std::vector<std::uint8_t> out(plane.size());
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = out.data() + size_t(y) * width;
        for (int x = 0; x < width; ++x) {
            const std::uint64_t doubled = 2 * std::uint64_t(sum[size_t(x)]) + divisor / 2;
            const std::uint64_t mean = (doubled * reciprocal) >> 32;
            row[x] = std::uint8_t(mean * divisor == doubled
                                      ? Level(WeightedGreyAt(plane, width, height, x, y, weight, taps))
                                      : int(mean));
        }
        const std::int32_t* entering = rowAt(y + first + taps);
        const std::int32_t* leaving = rowAt(y + first);
        for (int x = 0; x < width; ++x)
            sum[size_t(x)] += entering[x] - leaving[x];
    }
    plane.swap(out);
}

void PictureConvolution::SetValueCount(int count) {
    const size_t taps = size_t(std::max(count, 0));
    _hor.assign(taps, 0);
    _ver.assign(taps, 0);
}

void PictureConvolution::SetHor(int index, double weight) {
    if (index >= 0 && index < ValueCount())
        _hor[size_t(index)] = weight;
}

void PictureConvolution::SetVer(int index, double weight) {
    if (index >= 0 && index < ValueCount())
        _ver[size_t(index)] = weight;
}

bool PictureConvolution::Run(int channels) {
    _destination.reset();
    if (!_source || _hor.empty())
        return false;
    const QImage& image = _source->Image();
    auto result = std::make_shared<framework::Picture>(image.width(), image.height(), _source->Depth());
    if (image.width() > 0 && image.height() > 0) {
        QImage& out = result->MutableImage();
        if (IsBox(_hor) && IsBox(_ver))
            RunBox(image, out, ValueCount(), channels);
        else
            RunWeighted(image, out, _hor, _ver, channels);
    }
    _destination = result;
    return true;
}

} // namespace kit
