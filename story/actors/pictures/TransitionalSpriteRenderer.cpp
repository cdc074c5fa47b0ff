/*
 * Keeps the shown picture, the incoming one and the effect settings in one material, and reshapes
 * a four-vertex mesh when either picture, the pivot or the pixels per unit is set. Awake must run
 * first, since it makes the tweeners, the mesh and the material; until then the setters for
 * material values do nothing and their getters give fallbacks. A transition sets the incoming
 * texture, tweens the progress to 1, then makes that texture the main one and puts the progress
 * back to 0. Fades and tints write the same tint colour, a fade changing its alpha alone.
 */
#include "story/actors/pictures/TransitionalSpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/log/ZuLogger.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "story/actors/pictures/TransitionUtils.h"

namespace Kestrova {

namespace {

// These must match the property names the shader declares. The flip vector holds -1 for mirrored
// and 1 for normal, in x and y.
constexpr const char* kSpriteTransitionTex = "_TransitionTex";
constexpr const char* kSpriteTransitionProgress = "_TransitionProgress";
constexpr const char* kSpriteTransitionParams = "_TransitionParams";
constexpr const char* kSpriteCustomDissolveTex = "_CustomDissolveTex";
constexpr const char* kSpriteRandomSeed = "_RandomSeed";
constexpr const char* kSpriteTintColor = "_TintColor";
constexpr const char* kSpriteFlip = "_Flip";
constexpr const char* kSpriteCloudsTex = "_CloudsTex";

// Shared by every renderer; loaded again once the resources let it go.
pf::Ref<pf::Texture>& SharedCloudsTexture() {
    static pf::Ref<pf::Texture> clouds;
    return clouds;
}

// The texture coordinates of a texture of size (tw, th) inside a quad of
// size (w, h), aligned on the pivot, in vertex order.
void SpriteQuadUVs(pf::Vector2 (&uvs)[4], float w, float h, float tw, float th, pf::Vector2 pivot) {
    // How much larger the quad is than the texture, counted in texture sizes. A 100-pixel texture
    // in a 200-pixel quad gives a = 1; with pivot 0.5, u then runs from -0.5 to 1.5 and the
    // texture, 0 to 1, fills the middle half. The caller must keep tw and th above zero.
    const float a = w / tw - 1;
    const float b = h / th - 1;
    uvs[0] = {-a * pivot.x, -b * pivot.y};
    uvs[1] = {-a * pivot.x, b * (1 - pivot.y) + 1};
    uvs[2] = {a * (1 - pivot.x) + 1, -b * pivot.y};
    uvs[3] = {a * (1 - pivot.x) + 1, b * (1 - pivot.y) + 1};
}

template <class TTweener>
void CompleteRunningSpriteTween(TTweener& tweener) {
    if (tweener.IsRunning()) tweener.CompleteInstantly();
}

} // namespace

TransitionalSpriteRenderer::TransitionalSpriteRenderer() = default;
TransitionalSpriteRenderer::~TransitionalSpriteRenderer() = default;

pf::Texture2D* TransitionalSpriteRenderer::CreateCloudsTexture() {
    // Value noise on a coarse grid, smoothly interpolated: soft grey clouds.
    constexpr int size = 64;
    constexpr int cells = 8;
    // Hashes a grid corner to a grey value from 0 to 1. The remainder turns corner 8 back into
    // corner 0, so opposite edges match and the picture tiles without a seam. The products
    // overflow, which wraps for unsigned numbers but would be undefined for signed ones.
    auto lattice = [](int x, int y) {
        std::uint32_t h = static_cast<std::uint32_t>(x % cells) * 374761393u +
                          static_cast<std::uint32_t>(y % cells) * 668265263u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return static_cast<float>((h ^ (h >> 16)) & 0xffu) / 255.0f;
    };
    pf::Texture2D* texture = pf::Texture2D::Create(size, size, pf::TextureFormat::RGBA32, false);
    texture->SetName("Clouds");
    std::vector<pf::Color> pixels;
    pixels.reserve(size * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Pixel to grid position, 8 pixels to a cell: x = 10 gives fx = 1.25, so x0 = 1, and
            // the rest, 0.25, is smoothed to 0.15625.
            const float fx = static_cast<float>(x) * cells / size;
            const float fy = static_cast<float>(y) * cells / size;
            const int x0 = static_cast<int>(fx);
            const int y0 = static_cast<int>(fy);
            // The curve is flat at 0 and 1, so neighbouring cells meet without a crease along the
            // grid lines.
            auto smooth = [](float t) { return t * t * (3 - 2 * t); };
            const float tx = smooth(fx - x0);
            const float ty = smooth(fy - y0);
            const float bottom = lattice(x0, y0) + (lattice(x0 + 1, y0) - lattice(x0, y0)) * tx;
            const float top = lattice(x0, y0 + 1) + (lattice(x0 + 1, y0 + 1) - lattice(x0, y0 + 1)) * tx;
            const float v = bottom + (top - bottom) * ty;
            pixels.push_back({v, v, v, 1});
        }
    }
    texture->SetPixels(pixels);
    texture->Apply();
    return texture;
}

void TransitionalSpriteRenderer::Awake() {
    pf::ScriptBehaviour::Awake();
    pf::Ref<pf::Texture>& clouds = SharedCloudsTexture();
    if (!clouds) clouds = pf::Resources::Load<pf::Texture2D>(CloudsTexturePath);

    transitionTweener_ = std::make_unique<Tweener<FloatTween>>(this);
    colorTweener_ = std::make_unique<Tweener<ColorTween>>(this);
    fadeTweener_ = std::make_unique<Tweener<FloatTween>>(this);

    pf::SceneObject* object = gameObject();
    pf::MeshFilter* filter = object->GetComponent<pf::MeshFilter>();
    if (!filter) filter = object->AddComponent<pf::MeshFilter>();
    meshFilter_ = filter;
    mesh_ = pf::Mesh::Create(MeshName);
    if (filter) filter->SetSharedMesh(mesh_.Get());

    pf::MeshRenderer* renderer = object->GetComponent<pf::MeshRenderer>();
    if (!renderer) renderer = object->AddComponent<pf::MeshRenderer>();
    meshRenderer_ = renderer;
    pf::Shader* shader = pf::Shader::Find(ShaderName);
    if (!shader) {
        ZuLogger::LogError(std::string("'") + ShaderName +
                           "' shader not found. Make sure the shader is included to the build.");
    }
    pf::Material* material = pf::Material::Create(shader);
    material->SetTexture(kSpriteCloudsTex, clouds.Get());
    if (renderer) renderer->SetMaterial(material);
    material_ = material;
}

void TransitionalSpriteRenderer::OnEnable() {
    pf::ScriptBehaviour::OnEnable();
    if (meshRenderer_) meshRenderer_->SetEnabled(true);
    UpdateRandomSeed();
}

void TransitionalSpriteRenderer::OnDisable() {
    pf::ScriptBehaviour::OnDisable();
    // The mesh renderer is a component of its own: unless it is switched too, the quad would still
    // be drawn while this one is disabled.
    if (meshRenderer_) meshRenderer_->SetEnabled(false);
}

pf::Texture* TransitionalSpriteRenderer::MainTexture() const { return material_ ? material_->MainTexture() : nullptr; }
void TransitionalSpriteRenderer::SetMainTexture(pf::Texture* texture) {
    if (!material_) return;
    material_->SetMainTexture(texture);
    // With a null texture the rebuild returns early and the quad keeps its last shape.
    RebuildMeshQuad();
}
pf::Texture* TransitionalSpriteRenderer::TransitionTexture() const {
    return material_ ? material_->GetTexture(kSpriteTransitionTex) : nullptr;
}
void TransitionalSpriteRenderer::SetTransitionTexture(pf::Texture* texture) {
    if (!material_) return;
    material_->SetTexture(kSpriteTransitionTex, texture);
    RebuildMeshQuad();
}
pf::Texture* TransitionalSpriteRenderer::CustomDissolveTexture() const {
    return material_ ? material_->GetTexture(kSpriteCustomDissolveTex) : nullptr;
}
void TransitionalSpriteRenderer::SetCustomDissolveTexture(pf::Texture* texture) {
    if (material_) material_->SetTexture(kSpriteCustomDissolveTex, texture);
}
float TransitionalSpriteRenderer::TransitionProgress() const {
    return material_ ? material_->GetFloat(kSpriteTransitionProgress) : 0.0f;
}
void TransitionalSpriteRenderer::SetTransitionProgress(float progress) {
    if (material_) material_->SetFloat(kSpriteTransitionProgress, progress);
}
pf::Vector4 TransitionalSpriteRenderer::TransitionParams() const {
    return material_ ? material_->GetVector(kSpriteTransitionParams) : pf::Vector4{};
}
void TransitionalSpriteRenderer::SetTransitionParams(pf::Vector4 params) {
    if (material_) material_->SetVector(kSpriteTransitionParams, params);
}
pf::Vector2 TransitionalSpriteRenderer::RandomSeed() const {
    const pf::Vector4 seed = material_ ? material_->GetVector(kSpriteRandomSeed) : pf::Vector4{};
    return {seed.x, seed.y};
}
void TransitionalSpriteRenderer::SetRandomSeed(pf::Vector2 seed) {
    if (material_) material_->SetVector(kSpriteRandomSeed, pf::Vector4{seed.x, seed.y, 0, 0});
}
pf::Color TransitionalSpriteRenderer::TintColor() const {
    return material_ ? material_->GetColor(kSpriteTintColor) : pf::Color{1, 1, 1, 1};
}
void TransitionalSpriteRenderer::SetTintColor(pf::Color color) {
    if (material_) material_->SetColor(kSpriteTintColor, color);
}
float TransitionalSpriteRenderer::Opacity() const { return TintColor().a; }
void TransitionalSpriteRenderer::SetOpacity(float opacity) {
    pf::Color tint = TintColor();
    tint.a = opacity;
    SetTintColor(tint);
}
bool TransitionalSpriteRenderer::FlipX() const { return material_ && material_->GetVector(kSpriteFlip).x == -1; }
void TransitionalSpriteRenderer::SetFlipX(bool flip) {
    if (!material_) return;
    // Reads the whole vector first so that the other axis keeps its flip.
    pf::Vector4 value = material_->GetVector(kSpriteFlip);
    value.x = flip ? -1.0f : 1.0f;
    material_->SetVector(kSpriteFlip, value);
}
bool TransitionalSpriteRenderer::FlipY() const { return material_ && material_->GetVector(kSpriteFlip).y == -1; }
void TransitionalSpriteRenderer::SetFlipY(bool flip) {
    if (!material_) return;
    pf::Vector4 value = material_->GetVector(kSpriteFlip);
    value.y = flip ? -1.0f : 1.0f;
    material_->SetVector(kSpriteFlip, value);
}
void TransitionalSpriteRenderer::SetPivot(pf::Vector2 pivot) {
    if (pivot.x == pivot_.x && pivot.y == pivot_.y) return;
    pivot_ = pivot;
    RebuildMeshQuad();
}
void TransitionalSpriteRenderer::SetPixelsPerUnit(int pixelsPerUnit) {
    if (pixelsPerUnit == pixelsPerUnit_) return;
    pixelsPerUnit_ = pixelsPerUnit;
    RebuildMeshQuad();
}
TransitionType TransitionalSpriteRenderer::TransitionType() const {
    // Inside the class the plain name also means this method, but lookup before :: skips functions
    // and finds the enum. Where no :: follows, as in the parameter lists below, the type is
    // written out in full.
    return material_ ? TransitionUtils::GetEnabled(*material_) : TransitionType::Crossfade;
}
// Unlike TransitionToAsync, this takes no new random seed and does not fall back on default
// parameters: a type given alone keeps the parameters already set.
void TransitionalSpriteRenderer::PrepareTransition(std::optional<::Kestrova::TransitionType> type,
                                                   std::optional<pf::Vector4> params,
                                                   pf::Texture* customDissolveTexture) {
    if (type) SetTransitionType(*type);
    if (params) SetTransitionParams(*params);
    if (pf::IsValid(customDissolveTexture)) SetCustomDissolveTexture(customDissolveTexture);
}

void TransitionalSpriteRenderer::SetTransitionType(::Kestrova::TransitionType type) {
    if (material_) TransitionUtils::EnableKeyword(*material_, type);
}

pf::Task<void> TransitionalSpriteRenderer::TransitionToAsync(pf::Texture* texture, float duration,
                                                             EasingType easingType,
                                                             std::optional<::Kestrova::TransitionType> type,
                                                             std::optional<pf::Vector4> params,
                                                             pf::Texture* customDissolveTexture) {
    // Without a type the other two effect arguments are not read. With one, missing parameters
    // become the type's defaults, so values left from an earlier effect do not carry over.
    if (type) {
        SetTransitionType(*type);
        SetTransitionParams(params ? *params : TransitionUtils::GetDefaultParams(*type));
        if (pf::IsValid(customDissolveTexture)) SetCustomDissolveTexture(customDissolveTexture);
        UpdateRandomSeed();
    }
    if (!MainTexture()) {
        SetMainTexture(texture);
        co_return;
    }
    SetTransitionTexture(texture);
    FloatTween tween(
        TransitionProgress(), 1, duration, [this](float value) { SetTransitionProgress(value); }, false, easingType);
    CompleteRunningSpriteTween(*transitionTweener_);
    // The renderer may be destroyed while the tween runs.
    const pf::Ref<TransitionalSpriteRenderer> self(this);
    co_await transitionTweener_->RunAsync(tween);
    // The members may be gone by now, so this check has to come before they are touched.
    if (!self) co_return;
    // Both slots now hold the same texture, so the rebuilt quad takes its size: going from a
    // picture 800 pixels wide to one of 600, the quad is 800 wide during the blend and 600 after.
    SetMainTexture(TransitionTexture());
    SetTransitionProgress(0);
}

void TransitionalSpriteRenderer::CompleteRunningTweens() {
    if (transitionTweener_) CompleteRunningSpriteTween(*transitionTweener_);
    if (fadeTweener_) CompleteRunningSpriteTween(*fadeTweener_);
    if (colorTweener_) CompleteRunningSpriteTween(*colorTweener_);
}

pf::Task<void> TransitionalSpriteRenderer::FadeToAsync(float opacity, float duration, EasingType easingType) {
    if (!fadeTweener_) {
        SetOpacity(opacity);
        co_return;
    }
    // Must come before Opacity() is read below: a fade towards 1 that is interrupted at 0.3 first
    // lands on 1, and the new fade starts from there.
    CompleteRunningSpriteTween(*fadeTweener_);
    FloatTween tween(
        Opacity(), opacity, duration, [this](float value) { SetOpacity(value); }, false, easingType);
    co_await fadeTweener_->RunAsync(tween);
}

pf::Task<void> TransitionalSpriteRenderer::TintToAsync(pf::Color color, float duration, EasingType easingType) {
    if (!colorTweener_) {
        SetTintColor(color);
        co_return;
    }
    CompleteRunningSpriteTween(*colorTweener_);
    // Each step writes all four channels. A fade writes alpha too, so when both run at once the
    // later write in a frame decides the opacity.
    ColorTween tween(
        TintColor(), color, ColorTweenMode::All, duration, [this](pf::Color value) { SetTintColor(value); }, false,
        easingType);
    co_await colorTweener_->RunAsync(tween);
}

// Works in two stages: a quad centred on the origin, with texture coordinates worked out in
// pixels, then a shift by UpdatePivot. Without a main texture it returns before clearing, so the
// last quad stays.
void TransitionalSpriteRenderer::RebuildMeshQuad() {
    pf::Texture* main = MainTexture();
    if (!meshFilter_ || !mesh_ || !main) return;
    mesh_->Clear();
    pf::Texture* incoming = TransitionTexture();
    const float mainWidth = static_cast<float>(main->Width());
    const float mainHeight = static_cast<float>(main->Height());
    float width = mainWidth;
    float height = mainHeight;
    if (incoming) {
        width = std::max(width, static_cast<float>(incoming->Width()));
        height = std::max(height, static_cast<float>(incoming->Height()));
    }
    // A zero pixels-per-unit would put the quad at infinity: one unit per pixel then.
    const float perUnit = pixelsPerUnit_ != 0 ? static_cast<float>(pixelsPerUnit_) : 1.0f;
    // Half sizes, as the quad is first centred: 800 by 600 pixels at 100 pixels per unit gives w =
    // 4 and h = 3, so it spans -4 to 4 and -3 to 3.
    const float w = width * 0.5f / perUnit;
    const float h = height * 0.5f / perUnit;
    // Bottom left, top left, bottom right, top right: SpriteQuadUVs and the triangle list below
    // rely on this order.
    vertices_[0] = {-w, -h, 0};
    vertices_[1] = {-w, h, 0};
    vertices_[2] = {w, -h, 0};
    vertices_[3] = {w, h, 0};
    // A zero size would be a divisor in SpriteQuadUVs, so the earlier coordinates stay in that
    // case.
    if (mainWidth > 0 && mainHeight > 0) SpriteQuadUVs(mainUVs_, width, height, mainWidth, mainHeight, pivot_);
    if (incoming && incoming->Width() > 0 && incoming->Height() > 0) {
        SpriteQuadUVs(transitionUVs_, width, height, static_cast<float>(incoming->Width()),
                      static_cast<float>(incoming->Height()), pivot_);
    }
    // Edits vertices_ in place, so it has to run before they are copied into the mesh.
    UpdatePivot();
    mesh_->SetVertices(std::vector<pf::Vector3>(std::begin(vertices_), std::end(vertices_)));
    mesh_->SetUv(std::vector<pf::Vector2>(std::begin(mainUVs_), std::end(mainUVs_)));
    mesh_->SetUv2(std::vector<pf::Vector2>(std::begin(transitionUVs_), std::end(transitionUVs_)));
    // Both triangles run clockwise, so they face the same way; they share the diagonal between
    // corners 1 and 2.
    mesh_->SetTriangles({0, 1, 2, 3, 2, 1});
}

// Moves the vertices so that the pivot point lands on the origin. A quad from -4 to 4 has width 8
// and its origin at 0.5; for pivot 0, dx is 8 * 0.5 = 4, which gives 0 to 8 with the left edge on
// the origin.
void TransitionalSpriteRenderer::UpdatePivot() {
    float minX = vertices_[0].x, minY = vertices_[0].y, maxX = vertices_[0].x, maxY = vertices_[0].y;
    for (const pf::Vector3& vertex : vertices_) {
        minX = std::min(minX, vertex.x);
        minY = std::min(minY, vertex.y);
        maxX = std::max(maxX, vertex.x);
        maxY = std::max(maxY, vertex.y);
    }
    const float width = std::abs(maxX - minX);
    const float height = std::abs(maxY - minY);
    // A flat quad stays where it is, as the next line divides by both sizes.
    if (width == 0 || height == 0) return;
    const pf::Vector2 current{-minX / width, -minY / height};
    if (current.x == pivot_.x && current.y == pivot_.y) return;
    const float dx = width * (current.x - pivot_.x);
    const float dy = height * (current.y - pivot_.y);
    for (pf::Vector3& vertex : vertices_) {
        vertex.x += dx;
        vertex.y += dy;
    }
}

// Takes the seed from the clock, with both parts between 0 and 1: t = 2 gives about (0.909,
// 0.416). Renderers that read the same time get the same seed.
void TransitionalSpriteRenderer::UpdateRandomSeed() {
    const float t = pf::Time::TimeSinceStart();
    SetRandomSeed({std::abs(std::sin(t)), std::abs(std::cos(t))});
}

} // namespace Kestrova
