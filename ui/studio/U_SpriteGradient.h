#pragma once
// A mesh effect for graphics of the engine's canvas UI: multiplies the
// vertex colours by a two-colour gradient.
//
// - A vertex takes part when _overwriteAllColor is set or when its colour is
//   the graphic's colour (Local: every channel within 0.003; Global: the
//   engine's colour equality).
// - Global: the gradient runs from _vertex2 at the last vertex of the
//   triangle stream to _vertex1 at its first, along y (Vertical) or x
//   (Horizontal); a diagonal direction is turned into Vertical for good.
// - Local: each group of four vertices (one quad) takes the corner colours
//   of the direction's table.
// - Decided: when the first and the last vertex of the stream share the
//   reference coordinate (a single quad starts and ends at the same corner)
//   the gradient has no extent; a vertex beyond that coordinate then takes
//   _vertex1 and every other vertex _vertex2. That is the limit of the
//   interpolation as the extent shrinks, and it gives a single quad the
//   two-colour gradient one expects instead of colours divided by zero.
#include "platform/canvas/Graphic.h"
#include "platform/engine/Object.h"
#include "platform/lib/Color.h"
#include "platform/lib/EnumTable.h"

class U_SpriteGradient : public pf::canvas::BaseMeshEffect {
public:
    PF_ENUM_IN_CLASS(GradientMode, int, (Global, 0), (Local, 1));
    PF_ENUM_IN_CLASS(GradientDir, int, (Vertical, 0), (Horizontal, 1), (DiagonalLeftToRight, 2),
                     (DiagonalRightToLeft, 3));

    U_SpriteGradient() = default;
    U_SpriteGradient(const U_SpriteGradient& other) = default;

    GradientMode _gradientMode = GradientMode::Local;
    GradientDir _gradientDir = GradientDir::Horizontal;
    bool _overwriteAllColor = false;
    pf::Color _vertex1{1.f, 1.f, 1.f, 1.f};
    pf::Color _vertex2{0.f, 0.f, 0.f, 1.f};
    pf::Ref<pf::canvas::Graphic> targetGraphic;

    void Awake() override;
    void ModifyMesh(pf::canvas::VertexHelper& vh) override;
    // Every channel differs by less than 0.003.
    static bool CompareCarefully(pf::Color a, pf::Color b);

    std::unique_ptr<pf::Component> CloneComponent() const override;
    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;
};
