#include "sprites/HwCoverage.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace {

// A premultiplied pixel times a / 255, the four channels at once.
inline QRgb Times(QRgb pixel, unsigned a) {
    std::uint64_t t = ((std::uint64_t(pixel) | (std::uint64_t(pixel) << 24)) & 0x00ff00ff00ff00ffULL) * a;
    t = (t + ((t >> 8) & 0x00ff00ff00ff00ffULL) + 0x0080008000800080ULL) >> 8;
    t &= 0x00ff00ff00ff00ffULL;
    return QRgb(t) | QRgb(t >> 24);
}

} // namespace

HwCoverage::HwCoverage(QImage& premultiplied)
    : _image(premultiplied), _width(premultiplied.width()), _height(premultiplied.height()),
      _cells(std::size_t(std::max(_width + 2, 0)) * std::max(_height, 0), 0.0f),
      _first(std::size_t(std::max(_height, 0)), INT_MAX), _last(std::size_t(std::max(_height, 0)), -1) {}

void HwCoverage::Add(const QPolygonF& polygon) {
    for (qsizetype i = 0; i < polygon.size(); ++i)
        AddLine(polygon[i], polygon[(i + 1) % polygon.size()]);
}

// Each row the line crosses takes, in its cells, the signed area between the line and the row's
// right end, so that summing a row from the left gives each pixel's coverage. Beyond the
// picture's sides the line stands on them: that leaves the pixels inside as they are.
void HwCoverage::AddLine(QPointF from, QPointF to) {
    if (from.y() == to.y() || !std::isfinite(from.x() + from.y() + to.x() + to.y()))
        return;
    float direction = 1;
    if (from.y() > to.y()) {
        std::swap(from, to);
        direction = -1;
    }
    const double dxdy = (to.x() - from.x()) / (to.y() - from.y());
    const double top = std::max(from.y(), 0.0);
    const double bottom = std::min(to.y(), double(_height));
    if (top >= bottom)
        return;
    double x = from.x() + (top - from.y()) * dxdy;
    _top = std::min(_top, int(top));
    _bottom = std::max(_bottom, int(std::ceil(bottom)) - 1);
    const auto within = [this](double v) { return std::clamp(v, 0.0, double(_width)); };
    for (int row = int(top); row < int(std::ceil(bottom)); ++row) {
        const double dy = std::min(double(row + 1), bottom) - std::max(double(row), top);
        const double next = x + dxdy * dy;
        const float d = float(dy) * direction;
        float* cells = _cells.data() + std::size_t(row) * (_width + 2);
        const double x0 = within(std::min(x, next));
        const double x1 = within(std::max(x, next));
        const double x0floor = std::floor(x0);
        const int x0i = int(x0floor);
        const double x1ceil = std::ceil(x1);
        const int x1i = int(x1ceil);
        if (x1i <= x0i + 1) {
            const float share = float(0.5 * (x0 + x1) - x0floor);
            cells[x0i] += d - d * share;
            cells[x0i + 1] += d * share;
            _last[std::size_t(row)] = std::max(_last[std::size_t(row)], x0i + 1);
        } else {
            const double s = 1 / (x1 - x0);
            const double x0f = x0 - x0floor;
            const double a0 = 0.5 * s * (1 - x0f) * (1 - x0f);
            const double x1f = x1 - x1ceil + 1;
            const double am = 0.5 * s * x1f * x1f;
            cells[x0i] += float(d * a0);
            if (x1i == x0i + 2) {
                cells[x0i + 1] += float(d * (1 - a0 - am));
            } else {
                const double a1 = s * (1.5 - x0f);
                cells[x0i + 1] += float(d * (a1 - a0));
                for (int xi = x0i + 2; xi < x1i - 1; ++xi)
                    cells[xi] += float(d * s);
                const double a2 = a1 + (x1i - x0i - 3) * s;
                cells[x1i - 1] += float(d * (1 - a2 - am));
            }
            cells[x1i] += float(d * am);
            _last[std::size_t(row)] = std::max(_last[std::size_t(row)], x1i);
        }
        _first[std::size_t(row)] = std::min(_first[std::size_t(row)], x0i);
        x = next;
    }
}

void HwCoverage::Resolve(QRgb colour, bool under) {
    const int top = _top;
    const int bottom = _bottom;
    _top = INT_MAX;
    _bottom = -1;
    for (int row = top; row <= bottom; ++row) {
        int& first = _first[std::size_t(row)];
        int& last = _last[std::size_t(row)];
        if (last < first) {
            first = INT_MAX;
            last = -1;
            continue;
        }
        float* cells = _cells.data() + std::size_t(row) * (_width + 2);
        QRgb* pixels = reinterpret_cast<QRgb*>(_image.scanLine(row));
        float sum = 0;
        for (int xi = first; xi <= last; ++xi) {
            sum += cells[xi];
            cells[xi] = 0;
            if (xi >= _width || (under && qAlpha(pixels[xi]) == 255))
                continue;
            const unsigned share = unsigned(std::min(std::fabs(sum), 1.0f) * 255 + 0.5f);
            if (share == 0)
                continue;
            const QRgb source = share == 255 ? colour : Times(colour, share);
            pixels[xi] = under ? pixels[xi] + Times(source, 255 - qAlpha(pixels[xi]))
                               : source + Times(pixels[xi], 255 - qAlpha(source));
        }
        first = INT_MAX;
        last = -1;
    }
}
