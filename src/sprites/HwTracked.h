#pragma once

#include <utility>

class HwSprite;

// Marks the sprite changed: the next frame's update descends to it. Defined with HwSprite.
void HwMarkSpriteChanged(HwSprite& sprite);

// A public value of a sprite that reads and writes like a plain field, but whose every write of
// a different value goes through one place: it marks the sprite and its ancestors changed, so
// that a frame's update need only descend where something was written.
template <typename T> class HwTracked {
public:
    HwTracked(HwSprite* owner, T value) : _value(std::move(value)), _owner(owner) {}
    HwTracked(const HwTracked&) = delete;

    operator const T&() const { return _value; }
    const T& get() const { return _value; }

    HwTracked& operator=(const T& value) {
        if (!(_value == value)) {
            _value = value;
            HwMarkSpriteChanged(*_owner);
        }
        return *this;
    }
    HwTracked& operator=(const HwTracked& other) { return *this = other._value; }
    template <typename U> HwTracked& operator+=(const U& d) { return *this = T(_value + d); }
    template <typename U> HwTracked& operator-=(const U& d) { return *this = T(_value - d); }
    template <typename U> HwTracked& operator*=(const U& d) { return *this = T(_value * d); }
    HwTracked& operator++() { return *this = T(_value + 1); }
    HwTracked& operator--() { return *this = T(_value - 1); }

private:
    T _value;
    HwSprite* _owner;
};
