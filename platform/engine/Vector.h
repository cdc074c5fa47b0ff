/*
 * Provides small value types for float and 32-bit integer vectors, passed and returned by copy.
 * Arithmetic that needs no library call is inline, and mostly constexpr so it can run at compile
 * time; lengths, angles, rounding, checked division and indexing are only declared here. Static
 * functions return a new value, while Set, Normalize, Clamp, the one-argument Scale and the
 * compound operators change the vector they are called on. Conversions link the types, and which
 * of them are implicit decides which overloads a call can reach. The named constants are defined
 * at the end, once the types are complete.
 */
#pragma once
// Single-precision vectors with the engine's semantics, so game code
// computes the numbers it was written for.
//
// - Equality is approximate: two float vectors are == when the
//   squared distance between them is below 1e-10 (so == is not transitive and is
//   not a hash key). Integer vectors compare exactly.
// - Normalized()/Normalize() leave a vector whose length is 1e-5 or less as zero
//   instead of dividing by (almost) nothing.
// - Vector2 <-> Vector3 convert implicitly (z dropped or 0), as game code relies
//   on it. Widening to Vector4 is implicit too; narrowing from Vector4 is explicit
//   because the implicit form makes overloads taking Vector2 or Vector3 ambiguous.
// - Indexing ([0] x, [1] y, ...) throws IndexOutOfRangeException past the end.
// - Lerp clamps t to 0..1; LerpUnclamped does not.
#include <cstdint>

namespace pf {

// A plain pair of floats with no invariant: any value may be stored, including infinities and NaN.
struct Vector2 {
    float x = 0.f, y = 0.f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    // Only declared at this point, because a class cannot define a constexpr member of its own
    // type while it is still incomplete.
    static const Vector2 zero, one, up, down, left, right, positiveInfinity, negativeInfinity;

    // The const form returns a copy; the other returns a reference, so v[0] = 5 writes x.
    float operator[](int index) const;
    float& operator[](int index);
    void Set(float newX, float newY) { x = newX; y = newY; }

    float Magnitude() const;
    // Enough for comparing lengths, and it saves the square root: compare with the limit squared.
    // (3, 4) gives 25.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const;
    // Changes this vector; Normalized leaves it alone and returns the result.
    void Normalize() { *this = Normalized(); }

    // Positive when the vectors point broadly the same way, zero at right angles, negative when
    // they oppose. For unit vectors it is the cosine of the angle.
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    // A t outside 0..1 extrapolates: from 0 to 10 with t 1.5 gives 15. At t = 1 rounding can leave
    // the result slightly off b.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Never passes the target when the step is positive, and returns exactly `target` once it is
    // within reach. A negative step moves away.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    // Returns the vector unchanged unless it is longer than maxLength; the direction is kept.
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
    // Unsigned angle in degrees, 0..180.
    static float Angle(Vector2 from, Vector2 to);
    // Positive when `to` is counter-clockwise from `from`.
    static float SignedAngle(Vector2 from, Vector2 to);
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Same name as the static form but changes this vector; the number of arguments selects
    // between them.
    void Scale(Vector2 s) { x *= s.x; y *= s.y; }
    // Mirrors the direction at the surface with this normal, which must have unit length for the
    // result to keep its length.
    static Vector2 Reflect(Vector2 inDirection, Vector2 inNormal);
    // A quarter turn counter-clockwise with the length kept: (1, 0) becomes (0, 1).
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static Vector2 Min(Vector2 a, Vector2 b);
    static Vector2 Max(Vector2 a, Vector2 b);
    // The caller keeps currentVelocity between calls and passes the same variable back each step;
    // resetting it makes the motion start from rest again. deltaTime is the time this step covers.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    // Multiplies component by component; the dot product is Dot.
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
    // The compound operators go through the binary ones, so a change to the arithmetic there
    // carries over here.
    Vector2& operator+=(Vector2 b) { return *this = *this + b; }
    Vector2& operator-=(Vector2 b) { return *this = *this - b; }
    Vector2& operator*=(float d) { return *this = *this * d; }
    Vector2& operator/=(float d) { return *this = *this / d; }
    // Compares squared distance, so the tolerance is about 1e-5 in length: a gap of 0.000005
    // counts as equal, 0.00002 does not. positiveInfinity is not == to itself, because infinity
    // minus infinity is NaN and the comparison fails.
    friend bool operator==(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < 9.99999944e-11f; }
    // Bitwise-exact comparison, for tests and change detection.
    static constexpr bool ExactlyEqual(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
};

// Adds depth to the pair of floats, along with the cross product and the rotations that need three
// dimensions.
struct Vector3 {
    float x = 0.f, y = 0.f, z = 0.f;

    constexpr Vector3() = default;
    // The default for z lets {x, y} build a point in the z = 0 plane.
    constexpr Vector3(float x_, float y_, float z_ = 0.f) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.f) {}
    // With implicit conversions both ways, Vector2 + Vector3 fits both types' operators equally
    // well and does not compile; convert one side first.
    constexpr operator Vector2() const { return {x, y}; }

    static const Vector3 zero, one, up, down, left, right, forward, back, positiveInfinity, negativeInfinity;

    float operator[](int index) const;
    float& operator[](int index);
    void Set(float newX, float newY, float newZ) { x = newX; y = newY; z = newZ; }

    float Magnitude() const;
    // Includes z, so two points that coincide in the plane can still be apart here.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const;
    void Normalize() { *this = Normalized(); }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Perpendicular to both inputs, and its sign flips when they are swapped: right with up gives
    // forward, up with right gives back. It is zero for parallel vectors, a case the rotation
    // functions have to handle separately.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b);
    // Static spellings of the member functions. Unlike the member Normalize(), the static one
    // returns the result and leaves its argument unchanged.
    static float Magnitude(Vector3 v) { return v.Magnitude(); }
    static Vector3 Normalize(Vector3 v) { return v.Normalized(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    // Moves along the straight line between the points, so blending two directions shortens the
    // result midway; Slerp keeps the length on its own path.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Spherical interpolation of directions: the angle and the length are
    // interpolated separately (t clamped for Slerp).
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    // A t beyond 1 keeps turning past b and keeps changing the length at the same rate. If either
    // vector is almost zero, it falls back to LerpUnclamped.
    static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
    // The step is a straight-line distance over the three axes together, not a limit for each
    // axis.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    // Turns `current` toward `target` by at most maxRadiansDelta and changes its
    // length by at most maxMagnitudeDelta.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta);
    // Measures the full three-dimensional length; to limit only the planar part, z has to be
    // handled apart.
    static Vector3 ClampMagnitude(Vector3 vector, float maxLength);
    // Unsigned angle in degrees, 0..180 (0 when either vector is near zero).
    static float Angle(Vector3 from, Vector3 to);
    // The angle with the sign of the turn seen around `axis`.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    void Scale(Vector3 s) { x *= s.x; y *= s.y; z *= s.z; }
    // inNormal must be of unit length, unlike the normals of Project and ProjectOnPlane, which
    // divide their length out.
    static Vector3 Reflect(Vector3 inDirection, Vector3 inNormal);
    // Zero when onNormal is (almost) zero.
    static Vector3 Project(Vector3 vector, Vector3 onNormal);
    // Removes the part of the vector along the normal: (3, 4, 0) with normal (0, 2, 0) leaves (3,
    // 0, 0). An almost zero normal returns the vector unchanged.
    static Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal);
    static Vector3 Min(Vector3 a, Vector3 b);
    static Vector3 Max(Vector3 a, Vector3 b);
    // As with Vector2, the velocity belongs to the caller and must survive between steps. maxSpeed
    // limits the speed along the path, not on each axis.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    // Only scaling by a number is an operator here; the component-wise product of two Vector3
    // values is Scale.
    friend constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    Vector3& operator-=(Vector3 b) { return *this = *this - b; }
    Vector3& operator*=(float d) { return *this = *this * d; }
    Vector3& operator/=(float d) { return *this = *this / d; }
    // Takes in z, so vectors equal as Vector2 may differ here. Being approximate, it can hold for
    // a and b and for b and c yet fail for a and c.
    friend bool operator==(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude() < 9.99999944e-11f; }
    // Compares with float ==: 0 and -0 match, and NaN differs from itself. Infinities of the same
    // sign match here, though they do not under operator==.
    static constexpr bool ExactlyEqual(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
};

// Four floats treated alike: w takes part in lengths, dot products and comparisons just as x, y
// and z do.
struct Vector4 {
    float x = 0.f, y = 0.f, z = 0.f, w = 0.f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_ = 0.f, float w_ = 0.f) : x(x_), y(y_), z(z_), w(w_) {}
    // The components not named keep their initialisers, so z and w are 0 after widening.
    constexpr Vector4(Vector2 v) : x(v.x), y(v.y) {}
    constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
    constexpr explicit operator Vector2() const { return {x, y}; }
    constexpr explicit operator Vector3() const { return {x, y, z}; }

    static const Vector4 zero, one, positiveInfinity, negativeInfinity;

    float operator[](int index) const;
    float& operator[](int index);
    void Set(float newX, float newY, float newZ, float newW) { x = newX; y = newY; z = newZ; w = newW; }

    float Magnitude() const;
    // Includes w, so setting w to 1 on a widened position changes its length.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    Vector4 Normalized() const;
    void Normalize() { *this = Normalized(); }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b);
    static Vector4 Lerp(Vector4 a, Vector4 b, float t);
    // Blends w like the other components and does not divide by it.
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    // b may have any length, because its squared length is divided out.
    static Vector4 Project(Vector4 a, Vector4 b);
    static Vector4 Min(Vector4 a, Vector4 b);
    static Vector4 Max(Vector4 a, Vector4 b);

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
    friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator*(float d, Vector4 a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
    Vector4& operator+=(Vector4 b) { return *this = *this + b; }
    Vector4& operator-=(Vector4 b) { return *this = *this - b; }
    Vector4& operator*=(float d) { return *this = *this * d; }
    Vector4& operator/=(float d) { return *this = *this / d; }
    // The tolerance covers the four components together, not each one separately.
    friend bool operator==(Vector4 a, Vector4 b) { return (a - b).SqrMagnitude() < 9.99999944e-11f; }
    static constexpr bool ExactlyEqual(Vector4 a, Vector4 b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
};

// Exact whole-number pair for things such as grid cells. Mixing it with float vectors goes through
// the conversion below.
struct Vector2Int {
    std::int32_t x = 0, y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(std::int32_t x_, std::int32_t y_) : x(x_), y(y_) {}
    // Floats hold whole numbers exactly only up to 16777216; 16777217 becomes 16777216 here.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    static const Vector2Int zero, one, up, down, left, right;

    std::int32_t operator[](int index) const;
    std::int32_t& operator[](int index);
    void Set(std::int32_t newX, std::int32_t newY) { x = newX; y = newY; }

    float Magnitude() const;
    // Exact as long as the sum fits in 32 bits: (30000, 30000) gives 1800000000. Magnitude and
    // Distance compute in double and cover larger coordinates.
    constexpr std::int32_t SqrMagnitude() const { return x * x + y * y; }
    static float Distance(Vector2Int a, Vector2Int b);
    // Picks each component separately, so the result may equal neither input: (1, 5) and (3, 2)
    // give (1, 2).
    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    // Limits each component separately: (12, -3) within (0, 0) and (10, 10) becomes (10, 0). The
    // upper limit is applied last, so it wins if min is greater than max.
    void Clamp(Vector2Int min, Vector2Int max) { *this = Min(Max(*this, min), max); }
    // Half-to-even rounding; NaN and out-of-range components give int.MinValue.
    static Vector2Int RoundToInt(Vector2 v);
    // Rounds toward negative infinity, so -0.5 becomes -1. This keeps grid cells equally wide on
    // both sides of zero, where a plain cast would send -0.5 and 0.5 to the same cell.
    static Vector2Int FloorToInt(Vector2 v);
    static Vector2Int CeilToInt(Vector2 v);

    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a) { return {-a.x, -a.y}; }
    // Component by component, the same result as Scale.
    friend constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2Int operator*(Vector2Int a, std::int32_t d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2Int operator*(std::int32_t d, Vector2Int a) { return {a.x * d, a.y * d}; }
    // Throws DivideByZeroException for d == 0, like integer division in .NET.
    friend Vector2Int operator/(Vector2Int a, std::int32_t d);
    Vector2Int& operator+=(Vector2Int b) { return *this = *this + b; }
    Vector2Int& operator-=(Vector2Int b) { return *this = *this - b; }
    // The defaulted comparison is exact and transitive, so unlike the float vectors this type can
    // serve as a key. It also provides !=.
    friend constexpr bool operator==(Vector2Int, Vector2Int) = default;
};

// The three-component counterpart of Vector2Int, with the same exact comparison and checked
// division.
struct Vector3Int {
    std::int32_t x = 0, y = 0, z = 0;

    constexpr Vector3Int() = default;
    // Leaving out z gives a cell in layer 0.
    constexpr Vector3Int(std::int32_t x_, std::int32_t y_, std::int32_t z_ = 0) : x(x_), y(y_), z(z_) {}
    // Widening to float is implicit and loses precision for components beyond 16777216.
    constexpr operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    // Explicit because it drops z; two cells that differ only in z become equal. There is no
    // conversion back, so z has to be supplied through the constructor.
    constexpr explicit operator Vector2Int() const { return {x, y}; }

    static const Vector3Int zero, one, up, down, left, right, forward, back;

    std::int32_t operator[](int index) const;
    std::int32_t& operator[](int index);
    void Set(std::int32_t newX, std::int32_t newY, std::int32_t newZ) { x = newX; y = newY; z = newZ; }

    float Magnitude() const;
    // Three squares are added in 32 bits, so the usable range is smaller than in two dimensions:
    // (20000, 20000, 20000) gives 1200000000.
    constexpr std::int32_t SqrMagnitude() const { return x * x + y * y + z * z; }
    static float Distance(Vector3Int a, Vector3Int b);
    static constexpr Vector3Int Min(Vector3Int a, Vector3Int b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3Int Max(Vector3Int a, Vector3Int b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // The lower limit is applied first and the upper one last, so each component ends no higher
    // than max.
    void Clamp(Vector3Int min, Vector3Int max) { *this = Min(Max(*this, min), max); }
    // Rounds the components independently, by the same rule as Vector2Int.
    static Vector3Int RoundToInt(Vector3 v);
    static Vector3Int FloorToInt(Vector3 v);
    static Vector3Int CeilToInt(Vector3 v);

    friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3Int operator-(Vector3Int a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3Int operator*(Vector3Int a, Vector3Int b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend constexpr Vector3Int operator*(Vector3Int a, std::int32_t d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3Int operator*(std::int32_t d, Vector3Int a) { return {a.x * d, a.y * d, a.z * d}; }
    // Throws for d == 0, and also when a component is the smallest 32-bit value and d is -1.
    // Quotients are truncated toward zero.
    friend Vector3Int operator/(Vector3Int a, std::int32_t d);
    Vector3Int& operator+=(Vector3Int b) { return *this = *this + b; }
    Vector3Int& operator-=(Vector3Int b) { return *this = *this - b; }
    friend constexpr bool operator==(Vector3Int, Vector3Int) = default;
};

// inline gives the whole program one definition although many sources include this header, and
// constexpr fixes the values at compile time, so other static initialisers can use them whatever
// their order.
inline constexpr Vector2 Vector2::zero{0.f, 0.f};
inline constexpr Vector2 Vector2::one{1.f, 1.f};
inline constexpr Vector2 Vector2::up{0.f, 1.f};
inline constexpr Vector2 Vector2::down{0.f, -1.f};
inline constexpr Vector2 Vector2::left{-1.f, 0.f};
inline constexpr Vector2 Vector2::right{1.f, 0.f};
// A compiler builtin that yields float infinity in a constant expression without including a maths
// header.
inline constexpr Vector2 Vector2::positiveInfinity{__builtin_huge_valf(), __builtin_huge_valf()};
inline constexpr Vector2 Vector2::negativeInfinity{-__builtin_huge_valf(), -__builtin_huge_valf()};

inline constexpr Vector3 Vector3::zero{0.f, 0.f, 0.f};
inline constexpr Vector3 Vector3::one{1.f, 1.f, 1.f};
inline constexpr Vector3 Vector3::up{0.f, 1.f, 0.f};
inline constexpr Vector3 Vector3::down{0.f, -1.f, 0.f};
inline constexpr Vector3 Vector3::left{-1.f, 0.f, 0.f};
inline constexpr Vector3 Vector3::right{1.f, 0.f, 0.f};
// Forward is positive z, which agrees with Cross(right, up).
inline constexpr Vector3 Vector3::forward{0.f, 0.f, 1.f};
inline constexpr Vector3 Vector3::back{0.f, 0.f, -1.f};
// Useful as a starting value for a running Min, since any finite component replaces it;
// negativeInfinity does the same for Max.
inline constexpr Vector3 Vector3::positiveInfinity{__builtin_huge_valf(), __builtin_huge_valf(),
                                                   __builtin_huge_valf()};
inline constexpr Vector3 Vector3::negativeInfinity{-__builtin_huge_valf(), -__builtin_huge_valf(),
                                                   -__builtin_huge_valf()};

inline constexpr Vector4 Vector4::zero{0.f, 0.f, 0.f, 0.f};
inline constexpr Vector4 Vector4::one{1.f, 1.f, 1.f, 1.f};
inline constexpr Vector4 Vector4::positiveInfinity{__builtin_huge_valf(), __builtin_huge_valf(),
                                                   __builtin_huge_valf(), __builtin_huge_valf()};
inline constexpr Vector4 Vector4::negativeInfinity{-__builtin_huge_valf(), -__builtin_huge_valf(),
                                                   -__builtin_huge_valf(), -__builtin_huge_valf()};

// The unit steps use the same axes as the float constants, so converting up or right gives the
// matching Vector2.
inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::one{1, 1, 1};
inline constexpr Vector3Int Vector3Int::up{0, 1, 0};
inline constexpr Vector3Int Vector3Int::down{0, -1, 0};
inline constexpr Vector3Int Vector3Int::left{-1, 0, 0};
inline constexpr Vector3Int Vector3Int::right{1, 0, 0};
// Steps by one along z, matching the direction of Vector3::forward.
inline constexpr Vector3Int Vector3Int::forward{0, 0, 1};
inline constexpr Vector3Int Vector3Int::back{0, 0, -1};

} // namespace pf
