/*
 * Keeps rendered pictures in two process-wide caches, each a hash index paired with a recency list
 * and a byte count held against its own budget. A request for a drawn picture tries the sprite's
 * handle, then the drawn index, and on a miss there goes to the painted cache, which runs the
 * recipe if it has to. Hits move a list node to the front and trimming takes from the back, so
 * index, list and byte count have to change together.
 */
#include "sprites/HwRenderCache.h"

#include "sprites/HwPicture.h"
#include "sprites/HwShapeLayer.h"

#include <QHash>
#include <list>
#include <unordered_map>

struct HwDrawnEntry {
    framework::PicturePtr picture; // null once dropped
    std::size_t bytes = 0;
    // Valid only while picture is set, since dropping the picture also erases the list node.
    std::list<HwDrawnEntry*>::iterator use;
};

namespace {

struct KeyHash {
    std::size_t operator()(const QByteArray& key) const { return qHash(key); }
};

struct Painted {
    framework::PicturePtr picture;
    HwPictureRecipePtr recipe; // keeps what the key refers to alive while the entry exists
    std::size_t bytes = 0;
    std::list<QByteArray>::iterator use;
};

struct Cache {
    std::unordered_map<QByteArray, Painted, KeyHash> painted;
    std::list<QByteArray> uses; // most recently used first
    std::size_t bytes = 0;
    std::size_t budget = std::size_t(64) << 20;

    std::unordered_map<QByteArray, HwDrawnHandle, KeyHash> drawn;
    // Raw pointers to entries listed only while they have a picture; an entry has to leave this
    // list before it is freed.
    std::list<HwDrawnEntry*> drawnUses; // most recently drawn first
    std::size_t drawnBytes = 0;
    std::size_t drawnBudget = std::size_t(64) << 20;
    std::size_t drawnAtLastSweep = 0;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// Stops at one entry whatever the budget says, so a single picture larger than the whole budget
// stays held.
void DropLeastRecentlyUsed(Cache& cache, const QByteArray& keep) {
    while (cache.bytes > cache.budget && cache.uses.size() > 1) {
        const QByteArray oldest = cache.uses.back();
        if (oldest == keep)
            break;
        const auto found = cache.painted.find(oldest);
        cache.bytes -= found->second.bytes;
        cache.painted.erase(found);
        cache.uses.pop_back();
    }
}

void DropDrawn(Cache& cache, HwDrawnEntry& entry) {
    if (!entry.picture)
        return;
    cache.drawnBytes -= entry.bytes;
    cache.drawnUses.erase(entry.use);
    // The null picture marks the entry as dropped for every handle that shares it, and makes a
    // second call return before its bytes are taken off twice.
    entry.picture.reset();
}

// Drawn pictures that no sprite holds any more leave once the index has doubled since the last
// sweep (so that sweeping costs a constant amount per picture drawn); above the budget the least
// recently drawn leave, all but the one just drawn.
void SweepDrawn(Cache& cache, const HwDrawnEntry* keep) {
    // With 40 entries left by the last sweep the next comes at 144; before any sweep the threshold
    // is 64.
    if (cache.drawn.size() >= 2 * cache.drawnAtLastSweep + 64) {
        for (auto it = cache.drawn.begin(); it != cache.drawn.end();) {
            if (it->second.use_count() == 1 && it->second.get() != keep) {
                DropDrawn(cache, *it->second);
                it = cache.drawn.erase(it);
            } else {
                ++it;
            }
        }
        cache.drawnAtLastSweep = cache.drawn.size();
    }
    while (cache.drawnBytes > cache.drawnBudget && cache.drawnUses.size() > 1 &&
           cache.drawnUses.back() != keep)
        DropDrawn(cache, *cache.drawnUses.back());
    // Entries whose pictures were dropped leave the index; sprites still holding them ask again.
    if (cache.drawn.size() > 2 * cache.drawnUses.size() + 64) {
        for (auto it = cache.drawn.begin(); it != cache.drawn.end();)
            it = it->second->picture ? std::next(it) : cache.drawn.erase(it);
    }
}

} // namespace

HwRecipeKey& HwRecipeKey::AddText(const QString& text) {
    // The length goes first so that neighbouring texts cannot run together: "ab" then "c" begins
    // with 2, "a" then "bc" with 1.
    Add(std::int32_t(text.size()));
    _bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * qsizetype(sizeof(char16_t)));
    return *this;
}

HwRecipeKey& HwRecipeKey::AddColor(const framework::Color& color) {
    return Add(std::uint8_t(color.red)).Add(std::uint8_t(color.green)).Add(std::uint8_t(color.blue));
}

namespace HwRenderCache {

framework::PicturePtr Picture(const HwPictureRecipePtr& recipe) {
    Cache& cache = TheCache();
    const auto found = cache.painted.find(recipe->key);
    if (found != cache.painted.end()) {
        // splice relinks the node without copying it, so the iterator kept in the entry stays
        // valid.
        cache.uses.splice(cache.uses.begin(), cache.uses, found->second.use);
        return found->second.picture;
    }
    framework::PicturePtr picture = recipe->make();
    // Kept at rest: a grey plane (the white colour of a text or a line, most masks) in one byte.
    picture->PackGrey();
    cache.uses.push_front(recipe->key);
    Painted& entry = cache.painted[recipe->key];
    entry.picture = picture;
    entry.recipe = recipe;
    entry.bytes = picture->Bytes();
    entry.use = cache.uses.begin();
    cache.bytes += entry.bytes;
    DropLeastRecentlyUsed(cache, recipe->key);
    return picture;
}

framework::PicturePtr Drawn(HwDrawnHandle& handle, const HwPictureRecipePtr& recipe,
                            const framework::Color& foreColor, const framework::Color& backColor,
                            double alpha) {
    Cache& cache = TheCache();
    // The recipe, tints and opacity are not compared here: a handle that still holds a picture
    // gives back that one, so whoever changes any of them has to reset the handle first.
    if (handle && handle->picture) {
        cache.drawnUses.splice(cache.drawnUses.begin(), cache.drawnUses, handle->use);
        return handle->picture;
    }
    const QByteArray key =
        HwRecipeKey('D').AddColor(foreColor).AddColor(backColor).Add(alpha).Bytes() + recipe->key;
    HwDrawnHandle& slot = cache.drawn[key];
    if (!slot || !slot->picture) {
        const framework::PicturePtr painted = Picture(recipe);
        auto drawn = std::make_shared<framework::Picture>(0, 0, painted->Depth());
        drawn->MutableImage() = HwPicture::HwDrawnImage(*painted, foreColor, backColor, alpha);
        // A new entry replaces a dropped one instead of refilling it; sprites holding the old one
        // find its picture null and reach this one through the key.
        slot = std::make_shared<HwDrawnEntry>();
        slot->picture = std::move(drawn);
        slot->bytes = slot->picture->Bytes();
        cache.drawnUses.push_front(slot.get());
        slot->use = cache.drawnUses.begin();
        cache.drawnBytes += slot->bytes;
    } else {
        cache.drawnUses.splice(cache.drawnUses.begin(), cache.drawnUses, slot->use);
    }
    handle = slot;
    const framework::PicturePtr picture = handle->picture;
    SweepDrawn(cache, handle.get());
    return picture;
}

void SetBudget(std::size_t bytes) {
    Cache& cache = TheCache();
    cache.budget = bytes;
    DropLeastRecentlyUsed(cache, QByteArray());
}

std::size_t HeldBytes() {
    return TheCache().bytes;
}

void SetDrawnBudget(std::size_t bytes) {
    Cache& cache = TheCache();
    cache.drawnBudget = bytes;
    // No entry is exempt here, yet the last listed picture still stays, even above the budget.
    SweepDrawn(cache, nullptr);
}

std::size_t DrawnBytes() {
    return TheCache().drawnBytes;
}

void Clear() {
    Cache& cache = TheCache();
    cache.painted.clear();
    cache.uses.clear();
    cache.bytes = 0;
    // Sprites may hold these entries past the clear, so each is emptied first; their next request
    // then looks the picture up again instead of returning the old one.
    for (auto& [key, entry] : cache.drawn)
        DropDrawn(cache, *entry);
    cache.drawn.clear();
    cache.drawnAtLastSweep = 0;
    HwShapeLayer::DropAll();
}

} // namespace HwRenderCache
