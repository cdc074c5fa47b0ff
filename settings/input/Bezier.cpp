/*
 * Evaluates Bézier curves in their Bernstein form, with GetVector picking the degree from
 * curveType.
 */
#include "settings/input/Bezier.h"

pf::Vector3 Bezier::GetVector(float t) const {
    switch (curveType) {
    case Type::Linear: return GetVectorLinear(t);
    case Type::Quadratic: return GetVectorQuadratic(t);
    case Type::Cubic: return GetVectorCubic(t);
    case Type::None: break;
    }
    return {};
}

pf::Vector3 Bezier::GetVectorLinear(float t) const {
    const float u = 1.0f - t;
    return p0 * u + p1 * t;
}

pf::Vector3 Bezier::GetVectorQuadratic(float t) const {
    const float u = 1.0f - t;
    return p0 * u * u + p1 * 2.0f * t * u + p2 * t * t;
}

pf::Vector3 Bezier::GetVectorCubic(float t) const {
    const float u = 1.0f - t;
    // At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8; they sum to 1 for any t.
    return p0 * u * u * u + p1 * t * u * u * 3.0f + p2 * t * t * u * 3.0f + p3 * t * t * t;
}
