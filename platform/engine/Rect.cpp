/*
 * Tests points and rects against half-open edges and converts between absolute and normalised
 * coordinates. Rect works on its raw edges and goes through OrderMinMax only when allowInverse is
 * given, while RectInt gets ordered edges from its own accessors.
 */
#include "platform/engine/Rect.h"

#include <algorithm>
#include <cstdio>

#include "platform/engine/Mathf.h"

namespace pf {

namespace {

// The same area with a non-negative width and height.
Rect OrderMinMax(Rect r) {
    if (r.width < 0.f) {
        // The corner has to move while width is still negative: x 10 with width -4 becomes x 6
        // with width 4.
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0.f) {
        r.y += r.height;
        r.height = -r.height;
    }
    return r;
}

} // namespace

bool Rect::Contains(Vector2 p) const { return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax(); }

bool Rect::Contains(Vector3 point, bool allowInverse) const {
    if (!allowInverse) return Contains(point);
    return OrderMinMax(*this).Contains(point);
}

bool Rect::Overlaps(const Rect& o) const {
    // A zero-size rect strictly inside the other still passes all four tests, although it contains
    // no point.
    return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    if (!allowInverse) return Overlaps(other);
    return OrderMinMax(*this).Overlaps(OrderMinMax(other));
}

Vector2 Rect::NormalizedToPoint(const Rect& r, Vector2 n) {
    // For x 10 and width 20, a normalised x of 0.25 gives 15.
    return {Mathf::Lerp(r.XMin(), r.XMax(), n.x), Mathf::Lerp(r.YMin(), r.YMax(), n.y)};
}

Vector2 Rect::PointToNormalized(const Rect& r, Vector2 p) {
    return {Mathf::InverseLerp(r.XMin(), r.XMax(), p.x), Mathf::InverseLerp(r.YMin(), r.YMax(), p.y)};
}

std::string Rect::ToString() const {
    char buf[160];
    // snprintf cuts off text that would outgrow the buffer and still terminates it, so extreme
    // values shorten the result.
    std::snprintf(buf, sizeof buf, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", x, y, width, height);
    return buf;
}

bool RectInt::Contains(Vector2Int p) const {
    // The ordered edges make negative sizes work: x 5 with width -3 covers 2, 3 and 4.
    return p.x >= XMin() && p.y >= YMin() && p.x < XMax() && p.y < YMax();
}

bool RectInt::Overlaps(const RectInt& o) const {
    return o.XMin() < XMax() && o.XMax() > XMin() && o.YMin() < YMax() && o.YMax() > YMin();
}

void RectInt::ClampToBounds(const RectInt& bounds) {
    x = std::max(std::min(bounds.XMax(), x), bounds.XMin());
    y = std::max(std::min(bounds.YMax(), y), bounds.YMin());
    width = std::min(bounds.XMax() - x, width);
    height = std::min(bounds.YMax() - y, height);
}

} // namespace pf
