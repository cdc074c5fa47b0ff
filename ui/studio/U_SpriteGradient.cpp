/*
 * Multiplies a gradient into the vertex colours of a canvas mesh, in place. Awake keeps the
 * graphic on the same object, and ModifyMesh compares each vertex with that graphic's colour to
 * decide whether it is tinted. Global mode spreads one ramp over the whole mesh, while Local mode
 * repeats the gradient on each quad. Because colours are multiplied, a white vertex shows the pure
 * gradient and a darker one a darker gradient.
 */
#include "ui/studio/U_SpriteGradient.h"

#include <cmath>
#include <vector>

#include "platform/engine/ColorMath.h"
#include "platform/engine/SceneObject.h"

namespace {

// Gives a at 0 and b at 1. The clamp keeps vertices lying outside the ramp at its end colours.
pf::Color LerpColor(pf::Color a, pf::Color b, float t) {
    t = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Alpha is multiplied as well: a vertex at 0.5 under a gradient colour at 0.5 ends at 0.25.
pf::Color32 Multiply(pf::Color32 vertex, pf::Color gradient) {
    const pf::Color v = pf::Color::FromColor32(vertex);
    return pf::Color{v.r * gradient.r, v.g * gradient.g, v.b * gradient.b, v.a * gradient.a}.ToColor32();
}

} // namespace

void U_SpriteGradient::Awake() {
    pf::canvas::BaseMeshEffect::Awake();
    targetGraphic = pf::Ref<pf::canvas::Graphic>(gameObject()->GetComponent<pf::canvas::Graphic>());
}

bool U_SpriteGradient::CompareCarefully(pf::Color a, pf::Color b) {
    // The bound is below one step of an eight-bit channel (1/255, about 0.0039) but above half a
    // step (about 0.002), so rounding passes and a neighbouring colour does not.
    return std::fabs(a.r - b.r) < 0.003f && std::fabs(a.g - b.g) < 0.003f && std::fabs(a.b - b.b) < 0.003f &&
           std::fabs(a.a - b.a) < 0.003f;
}

void U_SpriteGradient::ModifyMesh(pf::canvas::VertexHelper& vh) {
    const int count = vh.currentVertCount();
    if (count == 0 || !IsActiveAndEnabled()) return;
    const pf::canvas::Graphic* graphic = targetGraphic.Get();
    const pf::Color graphicColor = graphic ? graphic->color() : pf::Color{1.f, 1.f, 1.f, 1.f};
    const bool local = _gradientMode == GradientMode::Local;
    // Without a graphic no vertex has "the graphic's colour"; only an
    // overwrite of every colour still applies.
    auto takesPart = [&](const pf::canvas::UIVertex& v) {
        if (_overwriteAllColor) return true;
        if (!graphic) return false;
        const pf::Color c = pf::Color::FromColor32(v.color);
        return local ? CompareCarefully(c, graphicColor) : pf::ColorMath::ApproximatelyEqual(c, graphicColor);
    };

    pf::canvas::UIVertex v;
    if (!local) {
        // This writes the field itself, so a later switch to Local mode finds Vertical as well.
        if (_gradientDir == GradientDir::DiagonalLeftToRight || _gradientDir == GradientDir::DiagonalRightToLeft)
            _gradientDir = GradientDir::Vertical;
        const bool vertical = _gradientDir == GradientDir::Vertical;
        std::vector<pf::canvas::UIVertex> stream;
        vh.GetUIVertexStream(stream);
        // Keeps back() and front() below from reading an empty vector.
        if (stream.empty()) return;
        auto coord = [vertical](const pf::canvas::UIVertex& x) { return vertical ? x.position.y : x.position.x; };
        const float bottom = coord(stream.back());
        const float top = coord(stream.front());
        const float extent = top - bottom;
        for (int i = 0; i < count; ++i) {
            vh.PopulateUIVertex(v, i);
            if (!takesPart(v)) continue;
            const float at = coord(v) - bottom;
            // With the first stream vertex at y = 50 and the last at -50, a vertex at 25 gives 75
            // / 100 = 0.75, three quarters of the way to _vertex1. If the ends are swapped, both
            // signs flip and the ratio still holds.
            const float t = extent != 0.f ? at / extent : (at > 0.f ? 1.f : 0.f);
            v.color = Multiply(v.color, LerpColor(_vertex2, _vertex1, t));
            vh.SetUIVertex(v, i);
        }
        return;
    }

    const pf::Color average = LerpColor(_vertex2, _vertex1, 0.5f);
    for (int i = 0; i < count; ++i) {
        vh.PopulateUIVertex(v, i);
        if (!takesPart(v)) continue;
        // The corner within the quad, which relies on vertices being added four at a time: vertex
        // 6 is corner 2. Left to right, corner 0 takes _vertex1, corner 2 _vertex2, and corners 1
        // and 3 the average.
        const int k = i % 4;
        const pf::Color* gradient = nullptr;
        switch (_gradientDir) {
        case GradientDir::Vertical: gradient = k < 2 ? &_vertex1 : &_vertex2; break;
        case GradientDir::Horizontal: gradient = (k == 0 || k == 3) ? &_vertex1 : &_vertex2; break;
        case GradientDir::DiagonalLeftToRight:
            gradient = k == 0 ? &_vertex1 : (k == 2 ? &_vertex2 : &average);
            break;
        case GradientDir::DiagonalRightToLeft:
            gradient = k == 1 ? &_vertex1 : (k == 3 ? &_vertex2 : &average);
            break;
        }
        // A direction outside the four cases leaves the vertex as it was.
        if (!gradient) continue;
        v.color = Multiply(v.color, *gradient);
        // v is a copy, so the tint reaches the mesh only through this call.
        vh.SetUIVertex(v, i);
    }
}

std::unique_ptr<pf::Component> U_SpriteGradient::CloneComponent() const {
    return std::make_unique<U_SpriteGradient>(*this);
}

void U_SpriteGradient::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    pf::canvas::BaseMeshEffect::RemapClonedReferences(remap);
    pf::RemapClonedRef(targetGraphic, remap);
}
