/*
 * Draws a picture piece by piece from cells that are painted when first needed, and keeps the
 * finished cells in one store shared by all such pictures. A cover turns curves and boxes into one
 * span of columns per row of cells; drawing crosses such spans with the wanted area, takes each
 * cell from the store or paints and tints it, and puts it on the target. The store is trimmed to a
 * byte budget, the longest unused cells going first. It has no lock, so the calls that reach it
 * have to stay on one thread.
 */
#include "sprites/HwPictureParts.h"

#include "framework/Graphics.h"
#include "sprites/HwPicture.h"
#include "sprites/HwRenderCache.h"

#include <QHash>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <list>
#include <unordered_map>

namespace {

struct KeyHash {
    std::size_t operator()(const QByteArray& key) const { return qHash(key); }
};

// The iterator points at the cell's own key in the list of uses. List iterators survive splicing
// and the removal of other entries, so it can be kept here. The byte count is stored so that
// exactly what was added is taken off again.
struct Cell {
    framework::PicturePtr drawn;
    std::size_t bytes = 0;
    std::list<QByteArray>::iterator use;
};

// The drawn cells, most recently drawn first.
struct Cells {
    // Both containers hold the same keys, and the byte total is the sum over the held cells; a
    // change to one has to be made to all three.
    std::unordered_map<QByteArray, Cell, KeyHash> held;
    std::list<QByteArray> uses;
    std::size_t bytes = 0;
    std::size_t budget = std::size_t(32) << 20;

    void DropOverBudget() {
        while (bytes > budget && !uses.empty()) {
            // Used without a check, because a key in the list always has its entry in the map.
            const auto found = held.find(uses.back());
            bytes -= found->second.bytes;
            held.erase(found);
            uses.pop_back();
        }
    }
};

Cells& TheCells() {
    static Cells cells;
    return cells;
}

// A curve is cut until each piece's control points lie within a square this wide.
constexpr double kPieceSize = 16;
// Ends the cutting of pieces that are still wide after this many halvings. Such a piece is entered
// with its whole box, which covers more than needed.
constexpr int kMostCuts = 24;

// The two halves of a Bézier at the parameter 1/2 (de Casteljau).
std::pair<std::vector<QPointF>, std::vector<QPointF>> Halves(std::vector<QPointF> points) {
    std::vector<QPointF> low;
    std::vector<QPointF> high;
    low.reserve(points.size());
    high.reserve(points.size());
    // Each round takes the two outer points and replaces the rest by the midpoints of neighbours.
    // For 0, 8, 4 the rounds are (0, 8, 4), (4, 6) and (5): low becomes 0, 4, 5 and high 4, 6, 5,
    // which is turned round below to run 5, 6, 4.
    while (!points.empty()) {
        low.push_back(points.front());
        high.push_back(points.back());
        for (std::size_t i = 0; i + 1 < points.size(); ++i)
            points[i] = (points[i] + points[i + 1]) / 2;
        points.pop_back();
    }
    std::reverse(high.begin(), high.end());
    return {std::move(low), std::move(high)};
}

// The smallest box that holds the points.
QRectF Box(const std::vector<QPointF>& points) {
    // Needs at least one point; AddSweep turns empty lists away before they get here.
    double left = points.front().x();
    double right = left;
    double top = points.front().y();
    double bottom = top;
    for (const QPointF& p : points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

} // namespace

// The last row may be cut short by the height and then counts fewer lines. A row whose span is
// empty adds nothing.
std::int64_t HwPictureParts::PaintedPixels() const {
    std::int64_t pixels = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const auto [first, last] = rows[row];
        const std::int32_t top = std::int32_t(row) * kRowHeight;
        if (last > first)
            pixels += std::int64_t(last - first) * (std::min(top + kRowHeight, height) - top);
    }
    return pixels;
}

void HwPictureParts::EachCell(
    const HwRect& area, const std::function<void(std::int32_t, std::int32_t, const HwRect&)>& visit) const {
    const std::int32_t top = std::max(area.top, 0);
    const std::int32_t bottom = std::min(area.bottom, height);
    if (top >= bottom || area.left >= area.right)
        return;
    // The bottom is exclusive, hence the 1 taken off: an area ending exactly on a row's edge does
    // not reach the next row. The second limit guards against fewer rows than the height calls
    // for.
    const std::int32_t lastRow = std::min((bottom - 1) / kRowHeight, std::int32_t(rows.size()) - 1);
    for (std::int32_t row = top / kRowHeight; row <= lastRow; ++row) {
        const auto [first, last] = rows[std::size_t(row)];
        const std::int32_t left = std::max(first, area.left);
        const std::int32_t right = std::min(last, area.right);
        if (left >= right)
            continue;
        const std::int32_t rowTop = row * kRowHeight;
        const std::int32_t rowBottom = std::min(rowTop + kRowHeight, height);
        for (std::int32_t cell = left / kCellWidth; cell <= (right - 1) / kCellWidth; ++cell) {
            // Cut to the row's painted span but not to the asked area, so a cell has the same
            // rectangle whichever part is being drawn. Draw relies on this when it reuses a cell
            // by row and index alone.
            const HwRect rect(std::max(first, cell * kCellWidth), rowTop,
                              std::min(last, (cell + 1) * kCellWidth), rowBottom);
            visit(row, cell, rect);
        }
    }
}

void HwPictureParts::Draw(framework::Graphics& g, const QByteArray& key, const framework::Color& foreColor,
                          const framework::Color& backColor, double alpha, const HwRect& bounds,
                          const HwRect& rect) const {
    Cells& cells = TheCells();
    // Held cells are already tinted and faded, so both colours and alpha belong to the key. The
    // caller's key has to tell pictures with different content apart, or they would share cells.
    const QByteArray drawnKey =
        HwRecipeKey('P').AddColor(foreColor).AddColor(backColor).Add(alpha).Bytes() + key;
    // Moves the wanted part into the picture's own coordinates. With bounds starting at 100 and
    // rect at 130 the area starts at 30, and a cell at 0 is drawn at 100 + 0 - 130 = -30 on the
    // target.
    HwRect area = rect;
    area.Offset(-bounds.left, -bounds.top);
    EachCell(area, [&](std::int32_t row, std::int32_t index, const HwRect& cell) {
        const QByteArray cellKey = HwRecipeKey('C').Add(row).Add(index).Bytes() + drawnKey;
        framework::PicturePtr drawn;
        if (const auto found = cells.held.find(cellKey); found != cells.held.end()) {
            // Moves the key to the front without copying it, and the stored iterator stays valid.
            cells.uses.splice(cells.uses.begin(), cells.uses, found->second.use);
            drawn = found->second.drawn;
        } else {
            const framework::PicturePtr painted = paint(cell);
            drawn = std::make_shared<framework::Picture>(0, 0, painted->Depth());
            drawn->MutableImage() = HwPicture::HwDrawnImage(*painted, foreColor, backColor, alpha);
            // The key goes in first, so that the front of the list is this cell's place when the
            // iterator is taken below.
            cells.uses.push_front(cellKey);
            Cell& entry = cells.held[cellKey];
            entry.drawn = drawn;
            entry.bytes = drawn->Bytes();
            entry.use = cells.uses.begin();
            cells.bytes += entry.bytes;
        }
        g.DrawPicture(*drawn, bounds.left + cell.left - rect.left, bounds.top + cell.top - rect.top);
    });
    // Trimmed after the last cell is drawn, so the store may exceed its budget while a drawing
    // runs.
    cells.DropOverBudget();
}

std::size_t HwPictureParts::HeldBytes() {
    return TheCells().bytes;
}

// Takes effect at once, not at the next drawing.
void HwPictureParts::SetBudget(std::size_t bytes) {
    TheCells().budget = bytes;
    TheCells().DropOverBudget();
}

void HwPictureParts::DropAll() {
    Cells& cells = TheCells();
    cells.held.clear();
    cells.uses.clear();
    cells.bytes = 0;
}

// The row count is rounded up, so a height one pixel past a full row gets a further row; a height
// of 0 or less gets none.
HwPartsCover::HwPartsCover(std::int32_t width, std::int32_t height, double margin)
    : _width(width), _height(height), _margin(margin),
      _rows(
          std::size_t(std::max(0, (height + HwPictureParts::kRowHeight - 1) / HwPictureParts::kRowHeight))) {}

void HwPartsCover::AddCurve(const std::vector<QPointF>& controls) {
    AddSweep(controls, controls);
}

// Two curves can be paired only with equally many control points; other input adds nothing.
void HwPartsCover::AddSweep(const std::vector<QPointF>& first, const std::vector<QPointF>& second) {
    if (first.empty() || first.size() != second.size())
        return;
    Split(first, second, 0);
}

// Each piece, and whatever lies between the two pieces of one parameter range, lies within the
// box of their control points; a piece is cut until each curve's part of it is small.
void HwPartsCover::Split(const std::vector<QPointF>& first, const std::vector<QPointF>& second, int depth) {
    const QRectF one = Box(first);
    const QRectF other = Box(second);
    const QRectF both = one.united(other);
    const auto small = [](const QRectF& box) {
        return box.width() <= kPieceSize && box.height() <= kPieceSize;
    };
    // Smallness is asked of each curve by itself, since two curves far apart would never have a
    // small common box however often they are cut. An infinite size cannot be halved away, so it
    // goes to AddBox at once.
    if ((small(one) && small(other)) || depth >= kMostCuts || !std::isfinite(both.width() + both.height())) {
        AddBox(both.left(), both.top(), both.right(), both.bottom());
        return;
    }
    // Both curves are cut at the same parameter, which keeps their pieces paired.
    auto [firstLow, firstHigh] = Halves(first);
    auto [secondLow, secondHigh] = Halves(second);
    Split(firstLow, secondLow, depth + 1);
    Split(firstHigh, secondHigh, depth + 1);
}

void HwPartsCover::AddBox(double left, double top, double right, double bottom) {
    std::int32_t l = 0;
    std::int32_t r = _width;
    std::int32_t t = 0;
    std::int32_t b = _height;
    // A place that is no number could be anywhere.
    if (std::isfinite(left) && std::isfinite(top) && std::isfinite(right) && std::isfinite(bottom)) {
        // Clamped while still a double, because converting a value outside the integer's range is
        // undefined.
        const auto within = [](double v, std::int32_t high) {
            return std::int32_t(std::clamp(v, 0.0, double(high)));
        };
        // Rounded outward so that partly touched pixels count: with a margin of 1, a box from 10.2
        // to 20.1 covers columns 9 up to, but not including, 22.
        l = within(std::floor(left - _margin), _width);
        r = within(std::ceil(right + _margin), _width);
        t = within(std::floor(top - _margin), _height);
        b = within(std::ceil(bottom + _margin), _height);
    }
    if (l >= r || t >= b)
        return;
    for (std::int32_t row = t / HwPictureParts::kRowHeight; row <= (b - 1) / HwPictureParts::kRowHeight;
         ++row) {
        // A row keeps a single span, so the gap between two boxes is covered as well: 0 to 10 and
        // 90 to 100 become 0 to 100.
        auto& [first, last] = _rows[std::size_t(row)];
        if (first >= last) {
            first = l;
            last = r;
        } else {
            first = std::min(first, l);
            last = std::max(last, r);
        }
    }
}
