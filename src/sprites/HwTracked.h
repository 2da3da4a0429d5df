#pragma once

#include <QtGlobal>
#include <cstddef>
#include <utility>

class HwSprite;

// Marks the sprite changed: the next frame's update descends to it. Defined with HwSprite.
void HwMarkSpriteChanged(HwSprite& sprite);

// A public value of a sprite that reads and writes like a plain field, but whose every write of
// a different value goes through one place: it marks the sprite and its ancestors changed, so
// that a frame's update need only descend where something was written.
//
// The field holds its value alone, no pointer to its sprite: one field of a class lies at the
// same distance from the start of every object of that class (Owner, a sprite class), so the
// sprite is found from the field's own address. The owner's constructor gives each field that
// distance with Place; Field names the field among the owner's tracked fields.
template <typename Owner, auto Field, typename T> class HwTracked {
public:
    explicit HwTracked(T value) : _value(std::move(value)) {}
    HwTracked(const HwTracked&) = delete;

    operator const T&() const { return _value; }
    const T& get() const { return _value; }

    HwTracked& operator=(const T& value) {
        if (!(_value == value)) {
            _value = value;
            HwMarkSpriteChanged(OwnerObject());
        }
        return *this;
    }
    HwTracked& operator=(const HwTracked& other) { return *this = other._value; }
    template <typename U> HwTracked& operator+=(const U& d) { return *this = T(_value + d); }
    template <typename U> HwTracked& operator-=(const U& d) { return *this = T(_value - d); }
    template <typename U> HwTracked& operator*=(const U& d) { return *this = T(_value * d); }
    HwTracked& operator++() { return *this = T(_value + 1); }
    HwTracked& operator--() { return *this = T(_value - 1); }

    // Records the field's distance from the start of owner, the same for every Owner.
    void Place(const Owner* owner) {
        const std::ptrdiff_t distance =
            reinterpret_cast<const char*>(this) - reinterpret_cast<const char*>(owner);
        // Two fields named alike would share one distance and find the wrong object.
        if (_distance != 0 && _distance != distance)
            qFatal("HwTracked: two tracked fields of one class share a name");
        _distance = distance;
    }

private:
    Owner& OwnerObject() { return *reinterpret_cast<Owner*>(reinterpret_cast<char*>(this) - _distance); }

    static inline std::ptrdiff_t _distance = 0;
    T _value;
};
