#pragma once
// The component that draws a picture on a generated quad with the shader
// "Kestrova/TransitionalSprite": it holds the picture shown now (the main
// texture) and an incoming one (the transition texture) and blends the first
// into the second with the transition type's keyword enabled. Its material is
// the single source of truth for textures, progress, parameters, tint and
// flip; nothing is drawn headless, so tests read them there.
//
// The quad is as large as the larger of the two textures in each direction;
// each texture keeps its own pixel size inside it, aligned on the pivot, and
// the pivot point lies at the object's origin.
//
// Transitions, fades and tints each run on their own tweener in scaled time
// (the story's skip speeds them up); starting one completes the running one
// of its kind first. A transition and a fade may run at once.
//
// Registered (StoryActorsRegistration.cpp) as needing a mesh filter and a
// mesh renderer and allowing one per object; it also finds or adds them
// itself when created.
#include <memory>
#include <optional>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Task.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"
#include "story/actors/pictures/TransitionType.h"
#include "story/engine/common/EasingFunctions.h"
#include "story/engine/common/TweenValues.h"
#include "story/engine/common/Tweener.h"

namespace pf {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Texture;
class Texture2D;
} // namespace pf

namespace Kestrova {

class TransitionalSpriteRenderer : public pf::ScriptBehaviour {
public:
    static constexpr const char* ShaderName = "Kestrova/TransitionalSprite";
    static constexpr const char* CloudsTexturePath = "Kestrova/Textures/Clouds";
    static constexpr const char* MeshName = "Generated Quad Mesh (Instance)";

    TransitionalSpriteRenderer();
    ~TransitionalSpriteRenderer() override;

    pf::Material* Material() const { return material_.Get(); }
    pf::MeshFilter* MeshFilter() const { return meshFilter_.Get(); }
    pf::MeshRenderer* MeshRenderer() const { return meshRenderer_.Get(); }
    pf::Mesh* Mesh() const { return mesh_.Get(); }

    // Setting either texture rebuilds the quad.
    pf::Texture* MainTexture() const;
    void SetMainTexture(pf::Texture* texture);
    pf::Texture* TransitionTexture() const;
    void SetTransitionTexture(pf::Texture* texture);
    pf::Texture* CustomDissolveTexture() const;
    void SetCustomDissolveTexture(pf::Texture* texture);
    float TransitionProgress() const;
    void SetTransitionProgress(float progress);
    pf::Vector4 TransitionParams() const;
    void SetTransitionParams(pf::Vector4 params);
    // x and y of "_RandomSeed".
    pf::Vector2 RandomSeed() const;
    void SetRandomSeed(pf::Vector2 seed);
    pf::Color TintColor() const;
    void SetTintColor(pf::Color color);
    // The tint's alpha; setting it keeps red, green and blue.
    float Opacity() const;
    void SetOpacity(float opacity);
    bool FlipX() const;
    void SetFlipX(bool flip);
    bool FlipY() const;
    void SetFlipY(bool flip);
    // Setting either rebuilds the quad when the value changes.
    pf::Vector2 Pivot() const { return pivot_; }
    void SetPivot(pf::Vector2 pivot);
    int PixelsPerUnit() const { return pixelsPerUnit_; }
    void SetPixelsPerUnit(int pixelsPerUnit);
    ::Kestrova::TransitionType TransitionType() const;
    void SetTransitionType(::Kestrova::TransitionType type);
    // A background's next appearance change: what is given replaces the
    // type, the parameters and the dissolve texture; what is not stays.
    void PrepareTransition(std::optional<::Kestrova::TransitionType> type, std::optional<pf::Vector4> params,
                           pf::Texture* customDissolveTexture);

    // Completes when the texture has become the main texture: at once (no
    // blend) while there is no main texture yet. With a type, its keyword,
    // the parameters (the type's defaults when none are given), a valid
    // dissolve texture and a new random seed are set first; without one the
    // effect already set is used.
    pf::Task<void> TransitionToAsync(pf::Texture* texture, float duration, EasingType easingType = EasingType::Linear,
                                     std::optional<::Kestrova::TransitionType> type = std::nullopt,
                                     std::optional<pf::Vector4> params = std::nullopt,
                                     pf::Texture* customDissolveTexture = nullptr);
    pf::Task<void> FadeToAsync(float opacity, float duration, EasingType easingType = EasingType::Linear);
    pf::Task<void> TintToAsync(pf::Color color, float duration, EasingType easingType = EasingType::Linear);
    pf::Task<void> FadeInAsync(float duration) { return FadeToAsync(1, duration, EasingType::Linear); }
    pf::Task<void> FadeOutAsync(float duration) { return FadeToAsync(0, duration, EasingType::Linear); }
    // Lands the running transition, fade and tint at their targets, so that
    // whoever awaits them goes on: an actor that goes away mid-change calls
    // it, as its renderer may outlive it and would leave them waiting.
    void CompleteRunningTweens();

    // The shared noise picture every renderer's material gets: a generated
    // grey-scale texture, registered at the clouds path.
    static pf::Texture2D* CreateCloudsTexture();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RebuildMeshQuad();
    void UpdatePivot();
    void UpdateRandomSeed();

    pf::Ref<pf::MeshFilter> meshFilter_;
    pf::Ref<pf::MeshRenderer> meshRenderer_;
    pf::Ref<pf::Mesh> mesh_;
    pf::Ref<pf::Material> material_;
    std::unique_ptr<Tweener<FloatTween>> transitionTweener_;
    std::unique_ptr<Tweener<ColorTween>> colorTweener_;
    std::unique_ptr<Tweener<FloatTween>> fadeTweener_;
    pf::Vector3 vertices_[4];
    pf::Vector2 mainUVs_[4];
    pf::Vector2 transitionUVs_[4];
    pf::Vector2 pivot_{0.5f, 0.5f};
    int pixelsPerUnit_ = 100;
};

} // namespace Kestrova
