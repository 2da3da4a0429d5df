#pragma once

#include "framework/Color.h"
#include "framework/Picture.h"
#include "sprites/HwShape.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

// A picture described by what makes it rather than by its pixels: its size, known without
// painting it, a key that tells identical renders apart, and the function that paints it. A
// sprite given a recipe paints nothing until it is first drawn or asked for its picture.
struct HwPictureRecipe {
    std::int32_t width = 0;
    std::int32_t height = 0;
    // Everything the picture depends on, in bytes; equal keys paint equal pictures.
    QByteArray key;
    std::function<framework::PicturePtr()> make;
    // For a picture that is one shape in one colour: the shape, which a layer paints at draw
    // time instead of the picture (HwShapeLayer); a sprite showing the recipe paints nothing
    // itself, on the screen or in a print.
    HwShapePtr shape;
};
using HwPictureRecipePtr = std::shared_ptr<const HwPictureRecipe>;

// Builds the key of a recipe from its values, each written in full.
class HwRecipeKey {
public:
    explicit HwRecipeKey(char kind) {
        // Room for the sizes, scales and colours of a recipe without growing piece by piece.
        _bytes.reserve(96);
        _bytes.append(kind);
    }
    template <typename T> HwRecipeKey& Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        _bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }
    HwRecipeKey& AddText(const QString& text);
    HwRecipeKey& AddColor(const framework::Color& color);
    // The key in exactly the bytes it takes: a recipe keeps it for as long as its sprite shows it,
    // so none of the room reserved for building it stays held.
    QByteArray Bytes() const { return QByteArray(_bytes.constData(), _bytes.size()); }

private:
    QByteArray _bytes;
};

// A drawn picture as the render cache hands it to the sprites that show it. The cache may drop
// the picture (least recently drawn first, when the drawn pictures go above their budget); a
// sprite whose picture was dropped asks again and gets it made afresh, with the same pixels.
struct HwDrawnEntry;
using HwDrawnHandle = std::shared_ptr<HwDrawnEntry>;

// The renders of the scene, one per distinct recipe, shared by every sprite that shows it.
// Painted pictures are kept within a memory budget, packed to one byte a pixel where a plane is
// grey, and the least recently used are dropped (they are painted again when asked for). The
// pictures as drawn, premultiplied with their tints and opacity, have a budget of their own.
namespace HwRenderCache {

// The recipe's picture, painted when it is not held.
framework::PicturePtr Picture(const HwPictureRecipePtr& recipe);

// The recipe's picture as drawn with these tints and this opacity: one premultiplied picture
// without a mask, shared by every sprite that draws it so. handle is the sprite's hold on it:
// while it still holds the picture, it is answered without a look-up; otherwise it is set.
framework::PicturePtr Drawn(HwDrawnHandle& handle, const HwPictureRecipePtr& recipe,
                            const framework::Color& foreColor, const framework::Color& backColor,
                            double alpha);

// The bytes the painted pictures may hold; going above drops the least recently used.
void SetBudget(std::size_t bytes);
std::size_t HeldBytes();
// The same for the drawn pictures.
void SetDrawnBudget(std::size_t bytes);
std::size_t DrawnBytes();
// Drops every painted and drawn picture, and the tiles of the shape layers.
void Clear();

} // namespace HwRenderCache
