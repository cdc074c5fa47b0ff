#pragma once
// Axis-aligned rectangles as the engine's UI and screen code use them:
// (x, y) is the minimum corner, width and height may be negative.
//
// - Contains includes the minimum edges and excludes the maximum ones
//   (x >= xMin && x < xMax), so rects that tile a plane own each point once.
//   A rect of negative size contains and overlaps nothing unless allowInverse
//   is given, which flips it first.
// - RectInt, unlike Rect, takes its min/max edges as the smaller/larger of
//   x and x + width.
// - Overlaps is strict (touching edges do not overlap).
// - == is exact (unlike the vectors' ==).
#include <cstdint>
#include <string>

#include "platform/engine/Vector.h"

namespace pf {

struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static const Rect zero;
    static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    void Set(float newX, float newY, float newWidth, float newHeight) {
        x = newX; y = newY; width = newWidth; height = newHeight;
    }

    Vector2 Position() const { return {x, y}; }
    void SetPosition(Vector2 p) { x = p.x; y = p.y; }
    Vector2 Size() const { return {width, height}; }
    void SetSize(Vector2 s) { width = s.x; height = s.y; }
    Vector2 Center() const { return {x + width / 2.f, y + height / 2.f}; }
    // Moves the rect, keeping its size.
    void SetCenter(Vector2 c) { x = c.x - width / 2.f; y = c.y - height / 2.f; }

    // XMin is x and XMax is x + width even for a negative width (so such a
    // rect contains nothing unless allowInverse is asked for).
    // Setting one edge keeps the opposite edge in place.
    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    void SetXMin(float value) { float xmax = XMax(); x = value; width = xmax - x; }
    void SetYMin(float value) { float ymax = YMax(); y = value; height = ymax - y; }
    void SetXMax(float value) { width = value - x; }
    void SetYMax(float value) { height = value - y; }
    Vector2 Min() const { return {XMin(), YMin()}; }
    Vector2 Max() const { return {XMax(), YMax()}; }
    void SetMin(Vector2 v) { SetXMin(v.x); SetYMin(v.y); }
    void SetMax(Vector2 v) { SetXMax(v.x); SetYMax(v.y); }

    bool Contains(Vector2 point) const;
    bool Contains(Vector3 point) const { return Contains(Vector2(point.x, point.y)); }
    bool Contains(Vector3 point, bool allowInverse) const;
    bool Overlaps(const Rect& other) const;
    bool Overlaps(const Rect& other, bool allowInverse) const;

    // The point at normalised coordinates (0..1, clamped) inside the rect, and back.
    static Vector2 NormalizedToPoint(const Rect& rect, Vector2 normalizedRectCoordinates);
    static Vector2 PointToNormalized(const Rect& rect, Vector2 point);

    // "(x:0.00, y:0.00, width:1.00, height:1.00)", as game code prints it.
    std::string ToString() const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

inline constexpr Rect Rect::zero{0.f, 0.f, 0.f, 0.f};

struct RectInt {
    std::int32_t x = 0, y = 0, width = 0, height = 0;

    constexpr RectInt() = default;
    constexpr RectInt(std::int32_t x_, std::int32_t y_, std::int32_t width_, std::int32_t height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr RectInt(Vector2Int position, Vector2Int size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    void SetMinMax(Vector2Int min, Vector2Int max) {
        x = min.x; y = min.y; width = max.x - min.x; height = max.y - min.y;
    }

    Vector2Int Position() const { return {x, y}; }
    Vector2Int Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2.f, y + height / 2.f}; }
    std::int32_t XMin() const { return width < 0 ? x + width : x; }
    std::int32_t YMin() const { return height < 0 ? y + height : y; }
    std::int32_t XMax() const { return width < 0 ? x : x + width; }
    std::int32_t YMax() const { return height < 0 ? y : y + height; }
    Vector2Int Min() const { return {XMin(), YMin()}; }
    Vector2Int Max() const { return {XMax(), YMax()}; }

    // Minimum edges included, maximum edges excluded.
    bool Contains(Vector2Int position) const;
    bool Overlaps(const RectInt& other) const;
    // Shrinks this rect to its intersection with `bounds` (an empty rect when
    // they do not meet).
    void ClampToBounds(const RectInt& bounds);

    friend constexpr bool operator==(const RectInt&, const RectInt&) = default;
};

} // namespace pf
