/*
 * Does the vector work that needs a square root, trigonometry, Mathf or an exception; the simple
 * arithmetic stays inline in the header. Helpers in the unnamed namespace hold the shared
 * algorithms once, and the float types' members forward to them with their own type. Rotation in
 * Vector3 first splits vectors into length and direction, then turns the direction about an axis
 * and scales it back. The functions share nothing but constants: the one value that lives across
 * calls is the velocity the caller passes to SmoothDamp. Near-zero lengths are tested before the
 * divisions that need a direction.
 */
#include "platform/engine/Vector.h"

#include <cmath>
#include <cstddef>
#include <limits>

#include "platform/engine/Mathf.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/MathUtil.h"

namespace pf {

namespace {

// Below this length a vector has no usable direction.
constexpr float kNormalizeEpsilon = 1e-5f;
// Below this product of squared lengths an angle is meaningless.
constexpr float kEpsilonNormalSqrt = 1e-15f;

// Being noreturn, it lets ComponentAt go straight on to the member access after a failed check.
// With "Vector3" the message reads "Invalid Vector3 index!".
[[noreturn]] void ThrowIndex(const char* type) {
    throw IndexOutOfRangeException(std::string("Invalid ") + type + " index!");
}

// Reading and writing share one bounds check: for the reading operator
// `self` is const, so the reference handed back is const too.
template <class Self, class Vec, class T, std::size_t N>
auto& ComponentAt(Self& self, int index, const char* type, T Vec::* const (&members)[N]) {
    // N is deduced from the member table, so the limit follows the table's length: index 3 gives w
    // on a Vector4 and throws on a Vector3. Negative values are refused as well.
    if (index < 0 || index >= static_cast<int>(N)) ThrowIndex(type);
    // Going through a pointer to member avoids treating separate fields as an array, which the
    // language does not allow.
    return self.*members[index];
}

// An entry's position is its index, so the order of these tables decides what v[0], v[1] and so on
// mean.
constexpr float Vector2::* kMembersVector2[] = {&Vector2::x, &Vector2::y};
constexpr float Vector3::* kMembersVector3[] = {&Vector3::x, &Vector3::y, &Vector3::z};
constexpr float Vector4::* kMembersVector4[] = {&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w};
constexpr std::int32_t Vector2Int::* kMembersVector2Int[] = {&Vector2Int::x, &Vector2Int::y};
constexpr std::int32_t Vector3Int::* kMembersVector3Int[] = {&Vector3Int::x, &Vector3Int::y, &Vector3Int::z};

// The spring constants of SmoothDamp, in its published form.
struct Damp {
    // smoothTime here is the value after its lower limit is applied; the speed limit in
    // SmoothDampVector must use it so that it agrees with omega.
    float omega, exp, smoothTime;
};
Damp MakeDamp(float smoothTime, float deltaTime) {
    // The lower limit keeps the next division finite: a smoothTime of 0 becomes 0.0001, and omega
    // is then 20000.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    return {omega, exp, smoothTime};
}

// One step of a critically damped spring, taken on the whole vector so that the speed limit
// applies to its length and not to each axis. currentVelocity is both read and written.
template <typename V>
V SmoothDampVector(V current, V target, V& currentVelocity, float smoothTime, float maxSpeed, float deltaTime) {
    Damp d = MakeDamp(smoothTime, deltaTime);
    V change = current - target;
    V originalTo = target;
    // The distance to the target is cut to what the speed limit allows: maxSpeed 10 with
    // smoothTime 0.5 gives 5 units. An infinite maxSpeed makes the limit infinite, and the test
    // below then never cuts.
    float maxChange = maxSpeed * d.smoothTime;
    float sqrmag = change.SqrMagnitude();
    if (sqrmag > maxChange * maxChange) {
        float mag = std::sqrt(sqrmag);
        change = change / mag * maxChange;
    }
    // The spring pulls toward this nearer point when the distance was cut; originalTo keeps the
    // real target for the overshoot test.
    target = current - change;
    // With current 0, target 10, no velocity, smoothTime 1 and deltaTime 0.5 on one axis and no
    // speed cut: omega is 2, exp 0.368, change -10 and temp -10. The velocity becomes 20 * 0.368 =
    // 7.37 and the output 10 - 20 * 0.368 = 2.63.
    V temp = (currentVelocity + change * d.omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * d.omega) * d.exp;
    V output = target + (change + temp) * d.exp;
    // These two vectors point the same way only when the step has carried the output beyond the
    // real target, which is what a positive dot product detects.
    V origMinusCurrent = originalTo - current;
    V outMinusOrig = output - originalTo;
    // The dot product is never positive for a zero step, so the division below
    // only runs with deltaTime != 0.
    if (V::Dot(origMinusCurrent, outMinusOrig) > 0.f) {
        output = originalTo;
        currentVelocity = outMinusOrig / deltaTime;
    }
    return output;
}

template <typename V>
V MoveTowardsVector(V current, V target, float maxDistanceDelta) {
    V toVector = target - current;
    float sqdist = toVector.SqrMagnitude();
    // The zero test prevents 0 / 0 below. A negative maxDistanceDelta moves away from the target,
    // so its sign must be checked before squaring hides it: with distance 3 and delta -5, 9 <= 25
    // alone would snap to the target.
    if (sqdist == 0.f || (maxDistanceDelta >= 0.f && sqdist <= maxDistanceDelta * maxDistanceDelta)) return target;
    float dist = std::sqrt(sqdist);
    // From (0, 0) toward (3, 4) with a step of 1, the distance is 5 and the result (0.6, 0.8).
    return current + toVector / dist * maxDistanceDelta;
}

template <typename V>
V NormalizedVector(V v) {
    float mag = v.Magnitude();
    // A NaN length fails this comparison too, so such a vector also comes back as zero.
    if (mag > kNormalizeEpsilon) return v / mag;
    return V{};
}

template <typename V>
V ClampMagnitudeVector(V vector, float maxLength) {
    float sqrmag = vector.SqrMagnitude();
    // Comparing squares saves the root for vectors already short enough. A zero vector is never
    // longer than the limit, so the division cannot meet a zero length. (3, 4) limited to 2
    // becomes (1.2, 1.6).
    if (sqrmag > maxLength * maxLength) {
        float mag = std::sqrt(sqrmag);
        return vector / mag * maxLength;
    }
    return vector;
}

// Rodrigues' rotation of v about the unit axis k.
Vector3 RotateAbout(Vector3 v, Vector3 k, float radians) {
    // A positive angle turns v toward Cross(k, v): a quarter turn of right about forward gives up.
    float c = std::cos(radians);
    float s = std::sin(radians);
    return v * c + Vector3::Cross(k, v) * s + k * (Vector3::Dot(k, v) * (1.f - c));
}

// Any unit vector at right angles to the unit vector v.
Vector3 AnyPerpendicular(Vector3 v) {
    Vector3 axis = Vector3::Cross(v, Vector3::right);
    // When v lies almost along right, the first cross product nearly vanishes; up is then far from
    // parallel to v and gives a usable axis.
    if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(v, Vector3::up);
    return axis.Normalized();
}

std::int32_t DivideChecked(std::int32_t a, std::int32_t d) {
    if (d == 0) throw DivideByZeroException("Attempted to divide by zero.");
    // The negated minimum, 2147483648, does not fit in 32 bits, and in C++ that division is
    // undefined, so it has to be caught before it runs.
    if (d == -1 && a == std::numeric_limits<std::int32_t>::min())
        throw OverflowException("Arithmetic operation resulted in an overflow.");
    return a / d;
}

} // namespace

// ---- Vector2

float Vector2::operator[](int index) const { return ComponentAt(*this, index, "Vector2", kMembersVector2); }
float& Vector2::operator[](int index) { return ComponentAt(*this, index, "Vector2", kMembersVector2); }
float Vector2::Magnitude() const { return std::sqrt(SqrMagnitude()); }
Vector2 Vector2::Normalized() const { return NormalizedVector(*this); }
float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    return MoveTowardsVector(current, target, maxDistanceDelta);
}
Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) { return ClampMagnitudeVector(vector, maxLength); }
float Vector2::Angle(Vector2 from, Vector2 to) {
    float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    // The threshold is compared with the product of the two lengths. Returning 0 here also avoids
    // dividing by zero.
    if (denominator < kEpsilonNormalSqrt) return 0.f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos would return NaN.
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.f, 1.f);
    return std::acos(dot) * Mathf::Rad2Deg;
}
float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The 2D cross product supplies the sign: from (1, 0) to (0, 1) it is 1, giving 90; with the
    // arguments swapped it is -1, giving -90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}
Vector2 Vector2::Reflect(Vector2 inDirection, Vector2 inNormal) {
    // Expects a normal of unit length, since nothing here divides by its length. (1, -1) against
    // normal (0, 1) has dot -1 and factor 2, and becomes (1, 1).
    float factor = -2.f * Dot(inNormal, inDirection);
    return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y};
}
Vector2 Vector2::Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
Vector2 Vector2::Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

// ---- Vector3

float Vector3::operator[](int index) const { return ComponentAt(*this, index, "Vector3", kMembersVector3); }
float& Vector3::operator[](int index) { return ComponentAt(*this, index, "Vector3", kMembersVector3); }
float Vector3::Magnitude() const { return std::sqrt(SqrMagnitude()); }
Vector3 Vector3::Normalized() const { return NormalizedVector(*this); }
float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    float lenA = a.Magnitude();
    float lenB = b.Magnitude();
    // Without a direction on one side there is no angle to interpolate, so the blend is a straight
    // line.
    if (lenA <= kNormalizeEpsilon || lenB <= kNormalizeEpsilon) return LerpUnclamped(a, b, t);
    Vector3 dirA = a / lenA;
    Vector3 dirB = b / lenB;
    float dot = Mathf::Clamp(Dot(dirA, dirB), -1.f, 1.f);
    float angle = std::acos(dot);
    float length = lenA + (lenB - lenA) * t;
    // Nearly equal directions have a cross product too small to serve as an axis, and over so
    // small an angle a renormalised straight blend is as good.
    if (angle < 1e-6f) return LerpUnclamped(dirA, dirB, t).Normalized() * length;
    Vector3 axis = Cross(dirA, dirB);
    // Here a vanishing cross product means opposite directions. Any perpendicular axis makes a
    // valid half turn, so one is picked.
    axis = axis.SqrMagnitude() < 1e-12f ? AnyPerpendicular(dirA) : axis.Normalized();
    // From (1, 0, 0) to (0, 3, 0) with t 0.5, the direction turns 45 of the 90 degrees and the
    // length is 2, giving about (1.41, 1.41, 0).
    return RotateAbout(dirA, axis, angle * t) * length;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    return MoveTowardsVector(current, target, maxDistanceDelta);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
    float lenA = current.Magnitude();
    float lenB = target.Magnitude();
    if (lenA <= kNormalizeEpsilon || lenB <= kNormalizeEpsilon)
        return MoveTowards(current, target, maxMagnitudeDelta);
    Vector3 dirA = current / lenA;
    Vector3 dirB = target / lenB;
    float angle = std::acos(Mathf::Clamp(Dot(dirA, dirB), -1.f, 1.f));
    float length = Mathf::MoveTowards(lenA, lenB, maxMagnitudeDelta);
    // Stops at the target direction instead of turning past it. A negative maxRadiansDelta stays
    // negative and turns away from the target.
    float step = Mathf::Min(angle, maxRadiansDelta);
    if (angle < 1e-6f) return dirB * length;
    Vector3 axis = Cross(dirA, dirB);
    axis = axis.SqrMagnitude() < 1e-12f ? AnyPerpendicular(dirA) : axis.Normalized();
    // From (2, 0, 0) toward (0, 4, 0) with a quarter of pi and a length change of 1, the result
    // has length 3 at 45 degrees, about (2.12, 2.12, 0).
    return RotateAbout(dirA, axis, step) * length;
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) { return ClampMagnitudeVector(vector, maxLength); }

float Vector3::Angle(Vector3 from, Vector3 to) {
    float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.f;
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.f, 1.f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // The cross product is the normal of the turn, and its side relative to axis sets the sign:
    // right to up is 90 about forward and -90 about back.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Reflect(Vector3 inDirection, Vector3 inNormal) {
    return inNormal * (-2.f * Dot(inNormal, inDirection)) + inDirection;
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
    float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return zero;
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) onto (2, 0, 0) is 6
    // / 4 = 1.5 times it, or (3, 0, 0).
    return onNormal * (Dot(vector, onNormal) / sqrMag);
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
    float sqrMag = Dot(planeNormal, planeNormal);
    // A normal of almost no length defines no plane, so nothing is removed from the vector.
    if (sqrMag < Mathf::Epsilon) return vector;
    return vector - planeNormal * (Dot(vector, planeNormal) / sqrMag);
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}
Vector3 Vector3::Max(Vector3 a, Vector3 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}
Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

// ---- Vector4

float Vector4::operator[](int index) const { return ComponentAt(*this, index, "Vector4", kMembersVector4); }
float& Vector4::operator[](int index) { return ComponentAt(*this, index, "Vector4", kMembersVector4); }
float Vector4::Magnitude() const { return std::sqrt(SqrMagnitude()); }
Vector4 Vector4::Normalized() const { return NormalizedVector(*this); }
float Vector4::Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }
Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    return MoveTowardsVector(current, target, maxDistanceDelta);
}
// Game code's Vector4.Project divides by Dot(b, b) unguarded (NaN for a zero
// b); here a zero b projects to zero, as Vector3::Project does.
Vector4 Vector4::Project(Vector4 a, Vector4 b) {
    float sqrMag = Dot(b, b);
    if (sqrMag < Mathf::Epsilon) return zero;
    return b * (Dot(a, b) / sqrMag);
}
Vector4 Vector4::Min(Vector4 a, Vector4 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
}
Vector4 Vector4::Max(Vector4 a, Vector4 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
}

// ---- Vector2Int / Vector3Int

std::int32_t Vector2Int::operator[](int index) const {
    return ComponentAt(*this, index, "Vector2Int", kMembersVector2Int);
}
std::int32_t& Vector2Int::operator[](int index) {
    return ComponentAt(*this, index, "Vector2Int", kMembersVector2Int);
}
// In double so large coordinates cannot overflow the integer square.
float Vector2Int::Magnitude() const {
    return static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
}
float Vector2Int::Distance(Vector2Int a, Vector2Int b) {
    // Widened before subtracting, because the difference itself can leave the 32-bit range:
    // 2000000000 minus -2000000000 is 4000000000.
    double dx = static_cast<double>(a.x) - b.x;
    double dy = static_cast<double>(a.y) - b.y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}
Vector2Int Vector2Int::RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
Vector2Int Vector2Int::FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
Vector2Int Vector2Int::CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
// Division truncates toward zero, so (-7, 7) / 2 is (-3, 3), not the floored (-4, 3). A failure in
// either component throws and no result is produced.
Vector2Int operator/(Vector2Int a, std::int32_t d) { return {DivideChecked(a.x, d), DivideChecked(a.y, d)}; }

std::int32_t Vector3Int::operator[](int index) const {
    return ComponentAt(*this, index, "Vector3Int", kMembersVector3Int);
}
std::int32_t& Vector3Int::operator[](int index) {
    return ComponentAt(*this, index, "Vector3Int", kMembersVector3Int);
}
float Vector3Int::Magnitude() const {
    return static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y +
                                        static_cast<double>(z) * z));
}
float Vector3Int::Distance(Vector3Int a, Vector3Int b) {
    double dx = static_cast<double>(a.x) - b.x;
    double dy = static_cast<double>(a.y) - b.y;
    double dz = static_cast<double>(a.z) - b.z;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}
Vector3Int Vector3Int::RoundToInt(Vector3 v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
}
Vector3Int Vector3Int::FloorToInt(Vector3 v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
}
Vector3Int Vector3Int::CeilToInt(Vector3 v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
}
Vector3Int operator/(Vector3Int a, std::int32_t d) {
    return {DivideChecked(a.x, d), DivideChecked(a.y, d), DivideChecked(a.z, d)};
}

} // namespace pf
