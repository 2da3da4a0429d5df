#include "sprites/HwRenderCache.h"

#include <QHash>
#include <list>
#include <unordered_map>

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
    std::unordered_map<QByteArray, std::weak_ptr<framework::Picture>, KeyHash> drawn;
    std::size_t drawnAtLastSweep = 0;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

std::size_t BytesOf(const framework::Picture& picture) {
    const std::size_t plane = std::size_t(picture.Image().sizeInBytes());
    return picture.HasMask() ? 2 * plane : plane;
}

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

// Drawn pictures no sprite holds any more leave the index once it has doubled since the last
// sweep, so that sweeping costs a constant amount per picture drawn.
void SweepDrawn(Cache& cache) {
    if (cache.drawn.size() < 2 * cache.drawnAtLastSweep + 64)
        return;
    for (auto it = cache.drawn.begin(); it != cache.drawn.end();)
        it = it->second.expired() ? cache.drawn.erase(it) : std::next(it);
    cache.drawnAtLastSweep = cache.drawn.size();
}

} // namespace

HwRecipeKey& HwRecipeKey::AddText(const QString& text) {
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
        cache.uses.splice(cache.uses.begin(), cache.uses, found->second.use);
        return found->second.picture;
    }
    framework::PicturePtr picture = recipe->make();
    cache.uses.push_front(recipe->key);
    Painted& entry = cache.painted[recipe->key];
    entry.picture = picture;
    entry.recipe = recipe;
    entry.bytes = BytesOf(*picture);
    entry.use = cache.uses.begin();
    cache.bytes += entry.bytes;
    DropLeastRecentlyUsed(cache, recipe->key);
    return picture;
}

framework::PicturePtr
Drawn(const HwPictureRecipePtr& recipe, const framework::Color& foreColor, const framework::Color& backColor,
      double alpha, const std::function<framework::PicturePtr(const framework::PicturePtr&)>& makeBuffer) {
    Cache& cache = TheCache();
    const QByteArray key =
        HwRecipeKey('D').AddColor(foreColor).AddColor(backColor).Add(alpha).Bytes() + recipe->key;
    std::weak_ptr<framework::Picture>& slot = cache.drawn[key];
    if (framework::PicturePtr held = slot.lock())
        return held;
    const framework::PicturePtr buffer = makeBuffer(Picture(recipe));
    auto drawn = std::make_shared<framework::Picture>(0, 0, buffer->Depth());
    drawn->MutableImage() = buffer->Composite();
    slot = drawn;
    SweepDrawn(cache);
    return drawn;
}

void SetBudget(std::size_t bytes) {
    Cache& cache = TheCache();
    cache.budget = bytes;
    DropLeastRecentlyUsed(cache, QByteArray());
}

std::size_t HeldBytes() {
    return TheCache().bytes;
}

void Clear() {
    Cache& cache = TheCache();
    cache.painted.clear();
    cache.uses.clear();
    cache.bytes = 0;
}

} // namespace HwRenderCache
