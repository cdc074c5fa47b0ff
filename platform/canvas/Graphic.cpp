/*
 * Builds the meshes of canvas graphics and runs their colour fades. Setters raise dirty flags and
 * register the graphic with CanvasUpdateRegistry; Rebuild later consumes the flags, filling the
 * mesh through OnPopulateMesh and passing it through the mesh modifiers on the same object. A fade
 * changes the renderer colour, kept apart from the graphic's own colour, so its steps need no new
 * mesh. Enabled and fading graphics sit in shared lists of raw pointers, which each graphic must
 * leave before it is freed.
 */
#include "platform/canvas/Graphic.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/EngineState.h"
#include "platform/canvas/Layout.h"
#include "platform/engine/Material.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Shader.h"
#include "platform/lib/Exceptions.h"

namespace pf::canvas {

// --- vertex helper ---

void VertexHelper::Clear() {
    vertices_.clear();
    indices_.clear();
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int index) const {
    if (index < 0 || index >= currentVertCount())
        throw ArgumentOutOfRangeException("VertexHelper.PopulateUIVertex: vertex index " + std::to_string(index) +
                                          " outside 0.." + std::to_string(currentVertCount() - 1));
    // Hands out a copy; an edited vertex reaches the mesh through SetUIVertex.
    vertex = vertices_[static_cast<std::size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int index) {
    if (index < 0 || index >= currentVertCount())
        throw ArgumentOutOfRangeException("VertexHelper.SetUIVertex: vertex index " + std::to_string(index) +
                                          " outside 0.." + std::to_string(currentVertCount() - 1));
    vertices_[static_cast<std::size_t>(index)] = vertex;
}

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector2 uv0) {
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    vertices_.push_back(v);
}

void VertexHelper::AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }

void VertexHelper::AddTriangle(int a, int b, int c) {
    // Vertices must be added before the triangles that name them. All three indices are checked
    // before any is stored, so a throw leaves the index list unchanged.
    int n = currentVertCount();
    for (int i : {a, b, c})
        if (i < 0 || i >= n)
            throw ArgumentOutOfRangeException("VertexHelper.AddTriangle: index " + std::to_string(i) +
                                              " names no vertex (" + std::to_string(n) + " vertices)");
    indices_.insert(indices_.end(), {a, b, c});
}

void VertexHelper::AddQuad(const UIVertex (&quad)[4]) {
    // Indices are relative to what is already there: with 8 vertices present, the triangles are
    // 8,9,10 and 10,11,8. The corners must therefore run around the outline.
    int start = currentVertCount();
    for (const UIVertex& v : quad) AddVert(v);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    // Unrolls the indices, repeating shared vertices: one quad of 4 vertices gives 6 entries.
    stream.clear();
    stream.reserve(indices_.size());
    for (int i : indices_) stream.push_back(vertices_[static_cast<std::size_t>(i)]);
}

// --- mesh effects ---

Graphic* BaseMeshEffect::graphic() const { return GetComponent<Graphic>(); }

void BaseMeshEffect::OnEnable() {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

void BaseMeshEffect::OnDisable() {
    // The rebuild leaves this effect out, since UpdateGeometry skips modifiers that are not
    // enabled.
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

// --- graphic ---

namespace {
std::vector<Graphic*>& EnabledList() {
    static std::vector<Graphic*> list;
    return list;
}

// Graphics whose fade runs, enabled or not (a disabled one's waits).
std::vector<Graphic*>& FadingList() { return EngineState<std::vector<Graphic*>, struct FadingGraphicsTag>(); }

Ref<Material>& DefaultMaterial() {
    static Ref<Material> m;
    return m;
}

// Does not limit t; the caller clamps it.
Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
} // namespace

// The cached canvas, the dirty flags and any running fade are not taken over, so a copy starts
// unregistered and not fading.
Graphic::Graphic(const Graphic& other)
    : Behaviour(other),
      color_(other.color_),
      raycastTarget_(other.raycastTarget_),
      material_(other.material_) {}

Graphic::~Graphic() {
    auto& list = EnabledList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // AdvanceCrossFades would otherwise reach a freed graphic through the fading list.
    SetFading(false);
    // OnDestroy clears the flag, so this covers graphics freed without passing through it.
    if (registered_) CanvasUpdateRegistry::UnregisterCanvasElementForRebuild(this);
}

void Graphic::SetColor(Color color) {
    if (color == color_) return;
    color_ = color;
    SetVerticesDirty();
}

// Graphics without their own material share one default, so a change to the returned object can
// show on all of them.
Material* Graphic::material() const { return material_ ? material_.Get() : defaultGraphicMaterial(); }

void Graphic::SetMaterial(Material* material) {
    if (material_.Get() == material) return;
    material_ = material;
    SetMaterialDirty();
}

Material* Graphic::defaultGraphicMaterial() {
    Ref<Material>& m = DefaultMaterial();
    if (!m) {
        // The engine's own default for canvas graphics, drawn with its UI shader.
        m = Material::Create(Shader::Find("UI/Default"));
        m->SetName("Default UI Material");
    }
    return m.Get();
}

Canvas* Graphic::canvas() const {
    // The cached canvas is kept while it is enabled and still on this object or above it; moving
    // the graphic elsewhere or disabling the canvas forces a new search.
    if (canvas_ && canvas_->IsActiveAndEnabled() && gameObject() &&
        (canvas_->gameObject() == gameObject() || transform()->IsChildOf(canvas_->transform())))
        return canvas_.Get();
    // Cleared first, so a search that finds nothing leaves no stale canvas behind.
    canvas_ = Ref<Canvas>();
    if (!gameObject()) return nullptr;
    for (SceneObject* o = gameObject(); o; o = o->Parent())
        for (Canvas* c : o->GetComponents<Canvas>())
            if (c->IsActiveAndEnabled()) {
                canvas_ = c;
                return c;
            }
    return nullptr;
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

float Graphic::pixelsPerUnit() const {
    Canvas* c = canvas();
    return c ? c->scaleFactor() : 1.f;
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetLayoutDirty() {
    // Changes made while disabled are not recorded here; OnEnable marks everything dirty to catch
    // up.
    if (!IsActiveAndEnabled()) return;
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void Graphic::SetVerticesDirty() {
    if (!IsActiveAndEnabled()) return;
    vertsDirty_ = true;
    RegisterForRebuild();
}

void Graphic::SetMaterialDirty() {
    if (!IsActiveAndEnabled()) return;
    materialDirty_ = true;
    RegisterForRebuild();
}

void Graphic::RegisterForRebuild() {
    registered_ = true;
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(this, this);
}

void Graphic::Rebuild(CanvasUpdate executing) {
    if (executing != CanvasUpdate::PreRender) return;
    if (vertsDirty_) {
        // Lowered before the work, so a change made while the mesh is being built raises it again
        // and is not lost.
        vertsDirty_ = false;
        UpdateGeometry();
    }
    if (materialDirty_) {
        materialDirty_ = false;
        UpdateMaterial();
    }
}

void Graphic::UpdateGeometry() {
    mesh_.Clear();
    OnPopulateMesh(mesh_);
    // Modifiers run in component order, each working on the result of the one before.
    for (const auto& c : gameObject()->Components()) {
        if (c->IsDying()) continue;
        auto* modifier = dynamic_cast<IMeshModifier*>(c.get());
        if (!modifier) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->Enabled()) continue;
        modifier->ModifyMesh(mesh_);
    }
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    RectTransform* rt = rectTransform();
    // Without a RectTransform the mesh stays empty.
    if (!rt) return;
    Rect r = rt->GetRect();
    Color32 c = color_.ToColor32();
    // Corners go bottom left, top left, top right, bottom right, with uv from 0 to 1 across the
    // rect. A rect from (-50,-25) to (50,25) puts the first vertex at (-50,-25) with uv (0,0).
    vh.AddVert({r.XMin(), r.YMin(), 0.f}, c, {0.f, 0.f});
    vh.AddVert({r.XMin(), r.YMax(), 0.f}, c, {0.f, 1.f});
    vh.AddVert({r.XMax(), r.YMax(), 0.f}, c, {1.f, 1.f});
    vh.AddVert({r.XMax(), r.YMin(), 0.f}, c, {1.f, 0.f});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

void Graphic::OnRectTransformDimensionsChange() {
    if (!IsActiveAndEnabled()) return;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    if (!useRGB && !useAlpha) return;
    Color goal = target;
    // Channels left out of the fade take their present value as the goal. Fading RGB alone to
    // (1,0,0,0) from a renderer alpha of 0.5 gives the goal (1,0,0,0.5).
    if (!useRGB) goal = {rendererColor_.r, rendererColor_.g, rendererColor_.b, target.a};
    if (!useAlpha) goal.a = rendererColor_.a;
    crossFade_.target = goal;
    crossFade_.duration = duration;
    crossFade_.ignoreTimeScale = ignoreTimeScale;
    fadeAlpha_ = useAlpha;
    fadeRgb_ = useRGB;
    // Written as a negation so that NaN is caught along with zero and negative durations. These
    // jump straight to the goal, and AdvanceCrossFade can divide by the duration.
    if (!(duration > 0.f) || !std::isfinite(duration)) {
        rendererColor_ = goal;
        SetFading(false);
        return;
    }
    // Starts from the colour reached so far, so replacing a running fade causes no jump.
    fadeStart_ = rendererColor_;
    fadeElapsed_ = 0.f;
    SetFading(true);
}

void Graphic::SetRendererColor(Color color) {
    // A running fade is stopped as well, or its next step would overwrite this colour.
    rendererColor_ = color;
    SetFading(false);
}

void Graphic::SetFading(bool fading) {
    // Keeps the flag and the list in step: a graphic is listed once however often its fade
    // restarts.
    if (crossFade_.active == fading) return;
    crossFade_.active = fading;
    auto& list = FadingList();
    if (fading) list.push_back(this);
    else list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Graphic::AdvanceCrossFades(float scaledDelta, float unscaledDelta) {
    // A copy: a fade that ends leaves the list.
    std::vector<Graphic*> fading = FadingList();
    for (Graphic* g : fading)
        if (!g->IsDying() && g->IsActiveAndEnabled()) g->AdvanceCrossFade(scaledDelta, unscaledDelta);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The three ones are placeholders, ignored because RGB is not faded.
    CrossFadeColor({1.f, 1.f, 1.f, alpha}, duration, ignoreTimeScale, true, false);
}

void Graphic::AdvanceCrossFade(float scaledDelta, float unscaledDelta) {
    if (!crossFade_.active) return;
    // Time adds up per graphic on the clock chosen for its fade: with a duration of 0.5 s, a step
    // of 0.125 s moves t by 0.25.
    fadeElapsed_ += crossFade_.ignoreTimeScale ? unscaledDelta : scaledDelta;
    float t = fadeElapsed_ / crossFade_.duration;
    // Treat "within a microsecond" as done, so n frames of duration/n finish.
    if (t >= 1.f - 1e-6f) {
        // Assigned directly, so the fade ends on the exact target without rounding left over.
        rendererColor_ = crossFade_.target;
        SetFading(false);
        return;
    }
    rendererColor_ = Lerp(fadeStart_, crossFade_.target, std::clamp(t, 0.f, 1.f));
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!IsActiveAndEnabled() || !raycastTarget_) return false;
    RectTransform* rt = rectTransform();
    if (!rt) return false;
    if (!RectTransformUtility::RectangleContainsScreenPoint(rt, screenPoint, eventCamera)) return false;
    // Passing the rect test is not enough, as a canvas group may still refuse the ray. The rect
    // counts as a whole, whatever the mesh covers.
    return CanvasGroup::AllowsRaycast(gameObject());
}

void Graphic::OnEnable() {
    // The hierarchy may have changed while the graphic was disabled, so the canvas is looked up
    // afresh.
    canvas_ = Ref<Canvas>();
    auto& list = EnabledList();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    if (RectTransform* rt = rectTransform()) lastRectSize_ = rt->GetRect().Size();
    SetAllDirty();
}

// Marks the layout directly because SetLayoutDirty does nothing for a graphic that no longer
// counts as enabled.
void Graphic::OnDisable() {
    auto& list = EnabledList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // The parent's layout loses (or changes) a child.
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void Graphic::OnDestroy() {
    CanvasUpdateRegistry::UnregisterCanvasElementForRebuild(this);
    registered_ = false;
}

std::vector<Graphic*> Graphic::EnabledGraphics() {
    // Gives a copy, so callers can enable or disable graphics while looping over it.
    std::vector<Graphic*> out;
    for (Graphic* g : EnabledList())
        if (!g->IsDying()) out.push_back(g);
    return out;
}

} // namespace pf::canvas
