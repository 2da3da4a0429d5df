#include "kit/PictureConvolution.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kit {

namespace {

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

} // namespace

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
    const int width = image.width();
    const int height = image.height();
    std::vector<std::array<double, 3>> plane(size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            plane[size_t(y) * width + x] = {double(qRed(row[x])), double(qGreen(row[x])),
                                            double(qBlue(row[x]))};
    }
    if (width > 0 && height > 0) {
        Pass(plane, width, height, _hor, true);
        Pass(plane, width, height, _ver, false);
    }
    auto result = std::make_shared<framework::Picture>(width, height, _source->Depth());
    QImage& out = result->MutableImage();
    const auto level = [](double v) { return std::clamp(int(std::lround(v)), 0, 255); };
    for (int y = 0; y < height; ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const auto& v = plane[size_t(y) * width + x];
            row[x] = qRgb(channels & kRed ? level(v[0]) : qRed(in[x]),
                          channels & kGreen ? level(v[1]) : qGreen(in[x]),
                          channels & kBlue ? level(v[2]) : qBlue(in[x]));
        }
    }
    _destination = result;
    return true;
}

} // namespace kit
