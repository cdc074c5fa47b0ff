#pragma once
// A linear, quadratic or cubic Bézier curve through 3D control points. The
// lamp test's two cubic curves (a position offset and a rotation) are built
// with it.
//
// Every product is formed left to right in single precision, so a curve
// gives the same floats on every machine the test scene runs on. t is not
// clamped: values outside 0..1 extrapolate the polynomial.
#include <cstdint>

#include "platform/engine/Vector.h"

class Bezier {
public:
    enum class Type : std::int32_t { None = 0, Linear = 1, Quadratic = 2, Cubic = 3 };

    Bezier() = default;
    Bezier(pf::Vector3 v0, pf::Vector3 v1) : p0(v0), p1(v1), curveType(Type::Linear) {}
    Bezier(pf::Vector3 v0, pf::Vector3 v1, pf::Vector3 v2) : p0(v0), p1(v1), p2(v2), curveType(Type::Quadratic) {}
    Bezier(pf::Vector3 v0, pf::Vector3 v1, pf::Vector3 v2, pf::Vector3 v3)
        : p0(v0), p1(v1), p2(v2), p3(v3), curveType(Type::Cubic) {}

    // The point at t for the curve's own degree; zero for None.
    pf::Vector3 GetVector(float t) const;
    pf::Vector3 GetVectorLinear(float t) const;
    pf::Vector3 GetVectorQuadratic(float t) const;
    pf::Vector3 GetVectorCubic(float t) const;

    pf::Vector3 p0, p1, p2, p3;
    Type curveType = Type::None;
};
