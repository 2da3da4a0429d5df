#include "sprites/HwShapeLayer.h"

#include "framework/Graphics.h"
#include "framework/Numbers.h"
#include "sprites/HwAtOnce.h"
#include "sprites/HwShapeOutlines.h"
#include "sprites/HwShapesPainting.h"
#include "sprites/HwSprite.h"

#include <QImage>
#include <algorithm>
#include <cmath>

using framework::ToInt32;

namespace {

// Set when the tiles' bookkeeping goes at the program's end: a layer that goes after it (held by
// an object that outlives it) has nothing to hand back.
bool theUsesGone = false;

struct Uses {
    std::list<std::pair<HwShapeLayer*, std::uint64_t>> order; // most recently drawn first
    std::size_t bytes = 0;
    std::size_t budget = std::size_t(48) << 20;
    std::uint64_t painted = 0;
    std::uint64_t lines = 0;
    std::uint64_t visits = 0;
    ~Uses() { theUsesGone = true; }
};

Uses& TheUses() {
    static Uses uses;
    return uses;
}

// The budget the frames draw under; null: none.
HwShapeLayer::FrameBudget* theBudget = nullptr;
// The lines a frame with a time fills into a tile between two looks at the clock.
constexpr std::size_t kTimedShare = 1024;
// The members a thread asks at a time whether they meet a tile.
constexpr std::size_t kMeetsSlice = 2048;
// Counts the drops of everything: a tile begun before one is not carried on.
std::uint64_t theGeneration = 0;

std::int32_t FloorDiv(std::int32_t value, std::int32_t by) {
    return value >= 0 ? value / by : -((-value + by - 1) / by);
}

std::uint64_t TileKey(std::int32_t tx, std::int32_t ty) {
    return (std::uint64_t(std::uint32_t(tx)) << 32) | std::uint32_t(ty);
}

// The recipe a member shows on the screen when it is a shape; null otherwise.
const HwPictureRecipe* ScreenShape(const HwSprite& member) {
    const HwPictureRecipePtr& recipe = member.imageRecipe();
    if (!member._visibleG || member._alphaG <= 0 || !recipe || !recipe->shape || recipe->width <= 0 ||
        recipe->height <= 0)
        return nullptr;
    return recipe.get();
}

QColor Colour(const HwSprite& member) {
    const framework::Color& c = member.backColor;
    return QColor(c.red, c.green, c.blue);
}

framework::PicturePtr AsPicture(QImage image) {
    auto picture = std::make_shared<framework::Picture>(0, 0, 32);
    picture->MutableImage() = std::move(image);
    return picture;
}

// The output pixels, in a whole of them, that one of a shape's picture reaches beyond its bounds.
std::int32_t ReachAt(const HwShape& shape, double k) {
    return ToInt32(std::ceil(shape.Reach() * std::max(k, 1.0))) + 1;
}

// Paints the members' shapes that meet region (g's pixels) into g, the scene point (originX,
// originY) at g's origin and sx, sy g's pixels per scene pixel; in strips, so that a large region
// never asks for a large picture. print takes the members' print recipes where they have shapes.
void PaintUnkept(framework::Graphics& g, const QRect& region, double originX, double originY, double sx,
                 double sy, const HwShapeLayer::Members& members, bool print) {
    if (region.isEmpty())
        return;
    struct Member {
        const HwPictureRecipe* recipe;
        QRectF bounds; // in g's pixels
        QColor colour;
        double opacity;
    };
    std::vector<Member> shown;
    std::int32_t margin = 1;
    members([&](const HwSprite& member) {
        const HwPictureRecipe* recipe = ScreenShape(member);
        if (!recipe)
            return;
        if (print && member.printRecipe && member.printRecipe->shape && member.printRecipe->width > 0 &&
            member.printRecipe->height > 0)
            recipe = member.printRecipe.get();
        const HwRect& b = member._boundsG;
        const QRectF bounds((b.left - originX) * sx, (b.top - originY) * sy, b.width() * sx, b.height() * sy);
        const double k = std::max(bounds.width() / recipe->width, bounds.height() / recipe->height);
        const std::int32_t reach = ReachAt(*recipe->shape, k);
        if (!bounds.adjusted(-reach, -reach, reach, reach).intersects(QRectF(region)))
            return;
        margin = std::max(margin, reach);
        shown.push_back({recipe, bounds, Colour(member), member._alphaG});
    });
    if (shown.empty())
        return;
    HwShapeOutlines& outlines = HwShapeOutlines::Kept();
    outlines.NextRound();
    const std::int32_t rows =
        std::max(1, std::int32_t((std::int64_t(4) << 20) / (region.width() + 2 * margin)));
    for (std::int32_t top = region.top(); top <= region.bottom(); top += rows) {
        const QRect strip(region.left(), top, region.width(), std::min(rows, region.bottom() + 1 - top));
        const QRectF painted = QRectF(strip).adjusted(-margin, -margin, margin, margin);
        std::vector<HwPlacedShape> placed;
        for (const Member& m : shown) {
            const double kx = m.bounds.width() / m.recipe->width;
            const double ky = m.bounds.height() / m.recipe->height;
            const QRectF area((painted.left() - m.bounds.left()) / kx, (painted.top() - m.bounds.top()) / ky,
                              painted.width() / kx, painted.height() / ky);
            if (!m.bounds.intersects(painted) || !m.recipe->shape->Meets(area))
                continue;
            placed.push_back({m.recipe, m.bounds.topLeft() - painted.topLeft(), kx, ky, m.colour, m.opacity});
        }
        if (placed.empty())
            continue;
        TheUses().lines += placed.size();
        const QImage image = HwShapesPainting::Paint(painted.size().toSize(), std::move(placed), outlines);
        g.DrawPicture(*AsPicture(image.copy(margin, margin, strip.width(), strip.height())), strip.left(),
                      strip.top());
    }
}

} // namespace

HwShapeLayer::HwShapeLayer() = default;

HwShapeLayer::~HwShapeLayer() {
    if (theUsesGone)
        return;
    Uses& uses = TheUses();
    for (auto& [key, tile] : _tiles) {
        uses.bytes -= tile.bytes;
        uses.order.erase(tile.use);
    }
}

void HwShapeLayer::Drop(std::uint64_t key) {
    const auto found = _tiles.find(key);
    if (found == _tiles.end())
        return;
    Uses& uses = TheUses();
    uses.bytes -= found->second.bytes;
    uses.order.erase(found->second.use);
    _tiles.erase(found);
}

struct HwShapeLayer::Unfinished {
    std::uint64_t key = 0;
    std::uint64_t generation = 0;
    std::vector<Entry> entries;
    std::vector<HwPictureRecipePtr> held; // the entries' recipes
    HwRect kept;                          // the part of the tile its members reach, in the owner's frame
    std::int32_t margin = 1;
    std::unique_ptr<HwShapesPainting> painting; // null: nothing to paint there
    std::size_t Left() const { return painting ? painting->Left() : 0; }
};

std::unique_ptr<HwShapeLayer::Unfinished>
HwShapeLayer::Start(std::uint64_t key, std::int32_t tx, std::int32_t ty, std::vector<Entry>&& entries) const {
    auto begun = std::make_unique<Unfinished>();
    begun->key = key;
    begun->generation = theGeneration;
    begun->entries = std::move(entries);
    begun->held.resize(begun->entries.size());
    const HwRect square(tx * kTileSize, ty * kTileSize, (tx + 1) * kTileSize, (ty + 1) * kTileSize);
    // The members whose bounds reach the tile and that paint there, their recipes held: asked in
    // slices at once, as the lines of a crowded fan reach its tiles by the ten thousand.
    const std::vector<Entry>& reaching = begun->entries;
    std::vector<char> meets(reaching.size(), 0);
    const auto ask = [&](std::size_t slice) {
        for (std::size_t i = slice * kMeetsSlice; i < std::min((slice + 1) * kMeetsSlice, reaching.size());
             ++i) {
            const Entry& e = reaching[i];
            begun->held[i] = _known.recipes[e.member];
            const std::int32_t reach = _known.reach[e.member];
            const double kx = double(e.recipe->width) / e.bounds.width();
            const double ky = double(e.recipe->height) / e.bounds.height();
            const QRectF area((square.left - reach - e.bounds.left) * kx,
                              (square.top - reach - e.bounds.top) * ky, (kTileSize + 2 * reach) * kx,
                              (kTileSize + 2 * reach) * ky);
            meets[i] = e.recipe->shape->Meets(area);
        }
    };
    const std::size_t slices = (reaching.size() + kMeetsSlice - 1) / kMeetsSlice;
    if (slices > 1) {
        HwForEachAtOnce(slices, ask);
    } else if (slices == 1) {
        ask(0);
    }
    std::vector<const Entry*> meeting;
    meeting.reserve(reaching.size());
    for (std::size_t i = 0; i < reaching.size(); ++i) {
        if (meets[i])
            meeting.push_back(&reaching[i]);
    }
    // Only the part of the tile they can reach is painted and kept.
    std::int32_t margin = 1;
    HwRect reached(square.right, square.bottom, square.left, square.top);
    for (const Entry* e : meeting) {
        const std::int32_t reach = _known.reach[e->member];
        margin = std::max(margin, reach);
        reached = HwRect(std::min(reached.left, e->bounds.left - reach),
                         std::min(reached.top, e->bounds.top - reach),
                         std::max(reached.right, e->bounds.right + reach),
                         std::max(reached.bottom, e->bounds.bottom + reach));
    }
    const HwRect kept(std::max(reached.left, square.left), std::max(reached.top, square.top),
                      std::min(reached.right, square.right), std::min(reached.bottom, square.bottom));
    begun->kept = kept;
    begun->margin = margin;
    if (kept.width() <= 0 || kept.height() <= 0)
        return begun;
    std::vector<HwPlacedShape> placed;
    placed.reserve(meeting.size());
    for (const Entry* e : meeting)
        placed.push_back(
            {e->recipe, QPointF(e->bounds.left - kept.left + margin, e->bounds.top - kept.top + margin),
             double(e->bounds.width()) / e->recipe->width, double(e->bounds.height()) / e->recipe->height,
             QColor::fromRgb(e->colour), e->opacity});
    begun->painting = std::make_unique<HwShapesPainting>(
        QSize(kept.width() + 2 * margin, kept.height() + 2 * margin), std::move(placed));
    return begun;
}

HwShapeLayer::Tile& HwShapeLayer::Finish(std::unique_ptr<Unfinished> unfinished, HwShapeOutlines& outlines) {
    const std::uint64_t key = unfinished->key;
    Drop(key);
    Uses& uses = TheUses();
    ++uses.painted;
    Tile& tile = _tiles[key];
    uses.order.emplace_front(this, key);
    tile.use = uses.order.begin();
    tile.entries = std::move(unfinished->entries);
    tile.held = std::move(unfinished->held);
    const HwRect& kept = unfinished->kept;
    tile.at = QPoint(kept.left, kept.top);
    if (!unfinished->painting)
        return tile;
    uses.lines += unfinished->painting->Fill(unfinished->Left(), outlines);
    const std::int32_t margin = unfinished->margin;
    tile.picture =
        AsPicture(unfinished->painting->Finish().copy(margin, margin, kept.width(), kept.height()));
    tile.bytes = tile.picture->Bytes();
    uses.bytes += tile.bytes;
    return tile;
}

HwShapeLayer::Tile* HwShapeLayer::Paint(std::uint64_t key, std::int32_t tx, std::int32_t ty,
                                        std::vector<Entry>& entries, HwShapeOutlines& outlines) {
    std::unique_ptr<Unfinished> begun;
    if (_unfinished && _unfinished->key == key && _unfinished->generation == theGeneration &&
        _unfinished->entries == entries)
        begun = std::move(_unfinished);
    if (!theBudget)
        return &Finish(begun ? std::move(begun) : Start(key, tx, ty, std::move(entries)), outlines);
    // A frame past its time has spent its lines, once it has painted something.
    if (theBudget->_paintedOne && theBudget->_overdue && theBudget->_overdue())
        theBudget->_left = 0;
    // A tile not begun is judged by the lines that reach it: it is not known yet which paint there.
    const std::int64_t left = begun ? std::int64_t(begun->Left()) : std::int64_t(entries.size());
    if (left > theBudget->_left && (!theBudget->_carryOn || theBudget->_left <= 0)) {
        if (begun)
            _unfinished = std::move(begun);
        return nullptr;
    }
    if (!begun)
        begun = Start(key, tx, ty, std::move(entries));
    // Within its lines, and within its time where it has one and the tile may be left unfinished.
    const std::size_t most =
        std::min(begun->Left(), std::size_t(std::max<std::int64_t>(theBudget->_left, 0)));
    std::size_t filled = 0;
    if (theBudget->_overdue && !_unfinished && begun->painting) {
        // The clock is asked before each share; the frame's first is filled whatever it says, so
        // that every frame gets on.
        for (bool first = !theBudget->_paintedOne; filled < most; first = false) {
            if (theBudget->_overdue() && !first)
                break;
            filled += begun->painting->Fill(std::min(kTimedShare, most - filled), outlines);
        }
    } else if (begun->painting) {
        filled = begun->painting->Fill(most, outlines);
    }
    TheUses().lines += filled;
    theBudget->_paintedOne = true;
    theBudget->_left -= std::int64_t(filled);
    if (begun->Left() == 0)
        return &Finish(std::move(begun), outlines);
    theBudget->_left = 0;
    _unfinished = std::move(begun);
    return nullptr;
}

void HwShapeLayer::Draw(framework::Graphics& g, const HwRect& rect, double sx, double sy, std::int32_t frameX,
                        std::int32_t frameY, const Members& members, std::uint64_t membersStamp) {
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    if (sx != 1.0 || sy != 1.0) {
        // Scaled, as a drag picture may be: painted at that scale, and not kept.
        PaintUnkept(g, QRect(0, 0, ToInt32(rect.width() * sx), ToInt32(rect.height() * sy)), rect.left,
                    rect.top, sx, sy, members, false);
        return;
    }
    if (_known.found == 0 || _known.stamp != membersStamp || _known.frameX != frameX ||
        _known.frameY != frameY)
        Find(members, membersStamp, frameX, frameY);
    const HwRect local(rect.left - frameX, rect.top - frameY, rect.right - frameX, rect.bottom - frameY);
    const std::int32_t tx0 = FloorDiv(local.left, kTileSize);
    const std::int32_t ty0 = FloorDiv(local.top, kTileSize);
    const std::int32_t tx1 = FloorDiv(local.right - 1, kTileSize);
    const std::int32_t ty1 = FloorDiv(local.bottom - 1, kTileSize);
    const std::int32_t across = tx1 - tx0 + 1;
    const std::size_t count = std::size_t(across) * (ty1 - ty0 + 1);
    Uses& uses = TheUses();
    // A tile checked against what was last found of the members stands as it is. One kept from
    // before that finding, or begun, is given the members that reach it, to be compared; a new one
    // only the count of them, and the members themselves only when it is painted: a frame over a
    // crowded fan paints a tile or two of many.
    enum : char { kKept, kCompared, kNew };
    std::vector<Tile*> kept(count, nullptr);
    std::vector<char> state(count, kKept);
    bool anyAsked = false;
    for (std::int32_t ty = ty0; ty <= ty1; ++ty) {
        for (std::int32_t tx = tx0; tx <= tx1; ++tx) {
            const std::size_t at = std::size_t(ty - ty0) * across + (tx - tx0);
            const std::uint64_t key = TileKey(tx, ty);
            const auto found = _tiles.find(key);
            if (found != _tiles.end() && found->second.found == _known.found) {
                kept[at] = &found->second;
                continue;
            }
            state[at] = found != _tiles.end() || (_unfinished && _unfinished->key == key) ? kCompared : kNew;
            anyAsked = true;
        }
    }
    // The tiles of the rectangle that a known member reaches, as a range of tile columns and rows.
    const auto reached = [&](std::size_t i, std::int32_t& fromX, std::int32_t& toX, std::int32_t& fromY,
                             std::int32_t& toY) {
        const HwRect& b = _known.entries[i].bounds;
        const std::int32_t reach = _known.reach[i];
        fromX = std::max(tx0, FloorDiv(b.left - reach, kTileSize));
        toX = std::min(tx1, FloorDiv(b.right + reach - 1, kTileSize));
        fromY = std::max(ty0, FloorDiv(b.top - reach, kTileSize));
        toY = std::min(ty1, FloorDiv(b.bottom + reach - 1, kTileSize));
    };
    std::vector<std::vector<Entry>> wanted(anyAsked ? count : 0);
    std::vector<std::size_t> reaching(anyAsked ? count : 0, 0);
    if (anyAsked) {
        for (std::size_t i = 0; i < _known.entries.size(); ++i) {
            std::int32_t fromX, toX, fromY, toY;
            reached(i, fromX, toX, fromY, toY);
            for (std::int32_t ty = fromY; ty <= toY; ++ty) {
                for (std::int32_t tx = fromX; tx <= toX; ++tx) {
                    const std::size_t at = std::size_t(ty - ty0) * across + (tx - tx0);
                    ++reaching[at];
                    if (state[at] == kCompared)
                        wanted[at].push_back(_known.entries[i]);
                }
            }
        }
    }
    const auto gather = [&](std::int32_t tx, std::int32_t ty, std::vector<Entry>& into) {
        into.reserve(reaching[std::size_t(ty - ty0) * across + (tx - tx0)]);
        for (std::size_t i = 0; i < _known.entries.size(); ++i) {
            std::int32_t fromX, toX, fromY, toY;
            reached(i, fromX, toX, fromY, toY);
            if (tx >= fromX && tx <= toX && ty >= fromY && ty <= toY)
                into.push_back(_known.entries[i]);
        }
    };
    HwShapeOutlines& outlines = HwShapeOutlines::Kept();
    outlines.NextRound();
    for (std::int32_t ty = ty0; ty <= ty1; ++ty) {
        for (std::int32_t tx = tx0; tx <= tx1; ++tx) {
            const std::size_t at = std::size_t(ty - ty0) * across + (tx - tx0);
            const std::uint64_t key = TileKey(tx, ty);
            Tile* tile = kept[at];
            if (tile) {
                uses.order.splice(uses.order.begin(), uses.order, tile->use);
            } else {
                if (reaching[at] == 0) {
                    Drop(key);
                    continue;
                }
                std::vector<Entry>& entries = wanted[at];
                // A new tile is painted, at least in part, unless the budget leaves it owed.
                if (state[at] == kNew && (!theBudget || std::int64_t(reaching[at]) <= theBudget->_left ||
                                          (theBudget->_carryOn && theBudget->_left > 0)))
                    gather(tx, ty, entries);
                const auto found = _tiles.find(key);
                if (found != _tiles.end() && found->second.entries == entries) {
                    tile = &found->second;
                    uses.order.splice(uses.order.begin(), uses.order, tile->use);
                } else if (entries.empty() || !(tile = Paint(key, tx, ty, entries, outlines))) {
                    const HwRect square(tx * kTileSize, ty * kTileSize, (tx + 1) * kTileSize,
                                        (ty + 1) * kTileSize);
                    theBudget->_owed.emplace_back(std::max(square.left, local.left) + frameX,
                                                  std::max(square.top, local.top) + frameY,
                                                  std::min(square.right, local.right) + frameX,
                                                  std::min(square.bottom, local.bottom) + frameY);
                    continue;
                }
                tile->found = _known.found;
            }
            if (!tile->picture)
                continue;
            // The part of the tile within the rectangle.
            const HwRect shown(std::max(tile->at.x(), local.left), std::max(tile->at.y(), local.top),
                               std::min(tile->at.x() + tile->picture->Width(), local.right),
                               std::min(tile->at.y() + tile->picture->Height(), local.bottom));
            if (shown.width() > 0 && shown.height() > 0)
                g.DrawPicture(*tile->picture, shown.left - local.left, shown.top - local.top, shown.width(),
                              shown.height(), shown.left - tile->at.x(), shown.top - tile->at.y(),
                              shown.width(), shown.height());
        }
    }
    while (uses.bytes > uses.budget && !uses.order.empty()) {
        const auto [layer, key] = uses.order.back();
        layer->Drop(key);
    }
}

void HwShapeLayer::Find(const Members& members, std::uint64_t stamp, std::int32_t frameX,
                        std::int32_t frameY) {
    _known.entries.clear();
    _known.recipes.clear();
    _known.reach.clear();
    members([&](const HwSprite& member) {
        const HwPictureRecipe* recipe = ScreenShape(member);
        if (!recipe)
            return;
        const HwRect& scene = member._boundsG;
        _known.entries.push_back(
            {recipe, std::uint32_t(_known.recipes.size()),
             HwRect(scene.left - frameX, scene.top - frameY, scene.right - frameX, scene.bottom - frameY),
             Colour(member).rgb(), member._alphaG});
        _known.recipes.push_back(member.imageRecipe());
        _known.reach.push_back(ReachAt(*recipe->shape, 1));
    });
    ++TheUses().visits;
    _known.stamp = stamp;
    _known.frameX = frameX;
    _known.frameY = frameY;
    ++_known.found;
}

void HwShapeLayer::Print(framework::Graphics& g, const HwPrintBand& band, const Members& members) {
    const HwRect& area = *band.area;
    const HwRect& meets = band.meets;
    const QRect region(ToInt32(std::floor((meets.left - area.left) * band.sx)),
                       ToInt32(std::floor((meets.top - area.top) * band.sy)),
                       ToInt32(std::ceil(meets.width() * band.sx)),
                       ToInt32(std::ceil(meets.height() * band.sy)));
    PaintUnkept(g, region.intersected(QRect(0, 0, g.Width(), g.Height())), area.left, area.top, band.sx,
                band.sy, members, true);
}

HwShapeLayer::FrameBudget::FrameBudget(std::int64_t lines, bool carryOn, std::function<bool()> overdue)
    : _left(lines), _carryOn(carryOn), _overdue(std::move(overdue)), _outer(theBudget) {
    theBudget = this;
}

HwShapeLayer::FrameBudget::~FrameBudget() {
    theBudget = _outer;
}

std::size_t HwShapeLayer::HeldBytes() {
    return TheUses().bytes;
}

void HwShapeLayer::SetBudget(std::size_t bytes) {
    Uses& uses = TheUses();
    uses.budget = bytes;
    while (uses.bytes > uses.budget && !uses.order.empty()) {
        const auto [layer, key] = uses.order.back();
        layer->Drop(key);
    }
}

void HwShapeLayer::DropAll() {
    HwShapeOutlines::Kept().Clear();
    ++theGeneration;
    Uses& uses = TheUses();
    while (!uses.order.empty()) {
        const auto [layer, key] = uses.order.front();
        layer->Drop(key);
    }
}

std::uint64_t HwShapeLayer::TilesPainted() {
    return TheUses().painted;
}

std::uint64_t HwShapeLayer::LinesFilled() {
    return TheUses().lines;
}

std::uint64_t HwShapeLayer::MemberVisits() {
    return TheUses().visits;
}
