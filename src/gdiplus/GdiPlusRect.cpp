/*
 * Computes rectangle geometry once for both Int32 and Single coordinates. Right and bottom edges
 * are not stored but derived from position plus extent, so any change to X or Width moves the
 * right edge too. Pointer arguments go through Required before they are read or written. Int32
 * results wrap through Sum and Difference, and rectangles with zero or negative extents pass
 * through the same formulas as others.
 */
#include "gdiplus/GdiPlusRect.h"

#include <algorithm>

namespace {

// An inclusive Single test holds unless the opposite strict test holds, so NaN passes it.
template <typename C> bool AtMost(C a, C b) {
    return !(a > b);
}

// The emptiness bound of Single rectangles: 2^-23, the Double nearest to 1.192092896e-7.
constexpr double kSingleEmpty = 1.192092896e-7;

} // namespace

template <typename C> GdiPlusRectOf<C>::GdiPlusRectOf(C x, C y, C width, C height) {
    SetX(x);
    SetY(y);
    SetWidth(width);
    SetHeight(height);
}

template <typename C> GdiPlusRectOf<C>::GdiPlusRectOf(const Point* location, const Size* size) {
    const Point& l = Required(location, "location");
    const Size& s = Required(size, "size");
    SetX(l.X());
    SetY(l.Y());
    SetWidth(s.Width());
    SetHeight(s.Height());
}

template <typename C> void GdiPlusRectOf<C>::GetLocation(Point* point) const {
    Required(point, "point");
    point->SetX(X());
    point->SetY(Y());
}

template <typename C> void GdiPlusRectOf<C>::GetSize(Size* size) const {
    Required(size, "size");
    size->SetWidth(Width());
    size->SetHeight(Height());
}

template <typename C> void GdiPlusRectOf<C>::GetBounds(GdiPlusRectOf* rect) const {
    Required(rect, "rectangle");
    const C x = X(), y = Y(), w = Width(), h = Height();
    rect->SetX(x);
    rect->SetY(y);
    rect->SetWidth(w);
    rect->SetHeight(h);
}

template <typename C> bool GdiPlusRectOf<C>::IsEmptyArea() const {
    if constexpr (std::is_integral_v<C>) {
        // One extent is enough: width 5 with height 0 is empty, and so is width -3 with height 10.
        return Width() <= 0 || Height() <= 0;
    } else {
        const double w = Width(), h = Height();
        // The negated tests make a NaN extent count as empty. An extent of 2^-23 is still empty,
        // since it must lie above the bound.
        return !(w > kSingleEmpty) || !(h > kSingleEmpty);
    }
}

template <typename C> bool GdiPlusRectOf<C>::Equals(const GdiPlusRectOf* other) const {
    const GdiPlusRectOf& o = Required(other, "rectangle");
    // Exact comparison: a Single rectangle with a NaN field is unequal even to itself, while 0
    // equals -0.
    return X() == o.X() && Y() == o.Y() && Width() == o.Width() && Height() == o.Height();
}

template <typename C> bool GdiPlusRectOf<C>::Contains(const GdiPlusRectOf* other) const {
    const GdiPlusRectOf& r = Required(other, "rectangle");
    // Emptiness is not tested: (0, 0, 10, 10) contains the zero-sized rectangle at (10, 10),
    // because both far edges are 10.
    return AtMost(X(), r.X()) && AtMost(r.GetRight(), GetRight()) && AtMost(Y(), r.Y()) &&
           AtMost(r.GetBottom(), GetBottom());
}

template <typename C> bool GdiPlusRectOf<C>::Contains(C x, C y) const {
    // With X 0 and Width 10, x = 9 is inside and x = 10 is outside. The edges come from Sum, not
    // from the virtual GetRight and GetBottom, so an override of those does not affect this test.
    return AtMost(X(), x) && x < Sum(X(), Width()) && AtMost(Y(), y) && y < Sum(Y(), Height());
}

template <typename C> bool GdiPlusRectOf<C>::Contains(const Point* point) const {
    const Point& p = Required(point, "point");
    return Contains(p.X(), p.Y());
}

// Moves each side outwards, so the centre stays put: (10, 10, 20, 20) inflated by 5 and 5 becomes
// (5, 5, 30, 30). Negative amounts shrink without stopping at zero: width 4 inflated by -3 becomes
// -2.
template <typename C> void GdiPlusRectOf<C>::Inflate(C dx, C dy) {
    SetX(Difference(X(), dx));
    SetY(Difference(Y(), dy));
    if constexpr (std::is_integral_v<C>) {
        SetWidth(Sum(Width(), Sum(dx, dx)));
        SetHeight(Sum(Height(), Sum(dy, dy)));
    } else {
        // Working in Double keeps the doubled amount from overflowing Single before the width is
        // added.
        SetWidth(float(double(Width()) + 2.0 * dx));
        SetHeight(float(double(Height()) + 2.0 * dy));
    }
}

template <typename C> void GdiPlusRectOf<C>::Inflate(const Point* point) {
    const Point& p = Required(point, "point");
    Inflate(p.X(), p.Y());
}

template <typename C> void GdiPlusRectOf<C>::Offset(C dx, C dy) {
    SetX(Sum(X(), dx));
    SetY(Sum(Y(), dy));
}

template <typename C> void GdiPlusRectOf<C>::Offset(const Point* point) {
    const Point& p = Required(point, "point");
    Offset(p.X(), p.Y());
}

template <typename C> bool GdiPlusRectOf<C>::IntersectsWith(const GdiPlusRectOf* other) const {
    const GdiPlusRectOf& r = Required(other, "rectangle");
    // An empty rectangle strictly inside another passes: (5, 5, 0, 0) intersects (0, 0, 10, 10)
    // here, though Intersect returns false for the pair.
    return GetLeft() < r.GetRight() && GetTop() < r.GetBottom() && r.GetLeft() < GetRight() &&
           r.GetTop() < GetBottom();
}

template <typename C>
bool GdiPlusRectOf<C>::Intersect(GdiPlusRectOf* c, const GdiPlusRectOf* a, const GdiPlusRectOf* b) {
    const GdiPlusRectOf& ra = Required(a, "rectangle");
    const GdiPlusRectOf& rb = Required(b, "rectangle");
    // The edges are all computed before c is written. If c is also a or b, an early SetX would
    // shift the right edge still to be read.
    const C right = std::min(ra.GetRight(), rb.GetRight());
    const C bottom = std::min(ra.GetBottom(), rb.GetBottom());
    const C left = std::max(ra.GetLeft(), rb.GetLeft());
    const C top = std::max(ra.GetTop(), rb.GetTop());
    Required(c, "rectangle");
    c->SetX(left);
    c->SetY(top);
    // Rectangles that lie apart give a negative extent, which is still stored: x ranges 0 to 10
    // and 20 to 30 leave X 20 and Width -10 in c.
    c->SetWidth(Difference(right, left));
    c->SetHeight(Difference(bottom, top));
    return !c->IsEmptyArea();
}

template <typename C>
bool GdiPlusRectOf<C>::Union(GdiPlusRectOf* c, const GdiPlusRectOf* a, const GdiPlusRectOf* b) {
    const GdiPlusRectOf& ra = Required(a, "rectangle");
    const GdiPlusRectOf& rb = Required(b, "rectangle");
    // Empty operands are not skipped: joining (0, 0, 10, 10) with a zero-sized rectangle at (100,
    // 100) gives (0, 0, 100, 100).
    const C right = std::max(ra.GetRight(), rb.GetRight());
    const C bottom = std::max(ra.GetBottom(), rb.GetBottom());
    const C left = std::min(ra.GetLeft(), rb.GetLeft());
    const C top = std::min(ra.GetTop(), rb.GetTop());
    Required(c, "rectangle");
    c->SetX(left);
    c->SetY(top);
    c->SetWidth(Difference(right, left));
    c->SetHeight(Difference(bottom, top));
    return !c->IsEmptyArea();
}

// The member bodies are visible only here, so these instantiations supply the code that the
// header's extern template lines promise. A further coordinate type would need a line in both
// places.
template class GdiPlusRectOf<std::int32_t>;
template class GdiPlusRectOf<float>;
