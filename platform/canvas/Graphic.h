#pragma once
// The base of everything the canvas draws: colour, material, the rebuild
// of its mesh, and the mesh-modify hook effects use.
//
// Decided:
// - The mesh is a VertexHelper filled by OnPopulateMesh and then passed to
//   every enabled IMeshModifier component on the object, in add order;
//   Mesh() is the result of the last rebuild.
// - CrossFadeColor/CrossFadeAlpha tint the renderer colour (RendererColor(),
//   multiplied with color() when drawn), not color(); the fade is advanced
//   in the canvas pass in scaled time (unscaled when asked). A duration of 0
//   or less (or NaN) applies at once. The last request stays readable.
// - material() is the own material when one was set, else a shared default
//   canvas material.
#include <cstdint>
#include <vector>

#include "platform/canvas/Canvas.h"
#include "platform/engine/Component.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"

namespace pf {
class Material;
class RectTransform;
class Texture;
}

namespace pf::canvas {

struct UIVertex {
    Vector3 position;
    Color32 color{255, 255, 255, 255};
    Vector2 uv0;
    Vector3 normal{0.f, 0.f, -1.f};
};

// An indexed vertex buffer; every three indices make a triangle.
class VertexHelper {
public:
    void Clear();
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }
    // ArgumentOutOfRangeException outside the buffer.
    void PopulateUIVertex(UIVertex& vertex, int index) const;
    void SetUIVertex(const UIVertex& vertex, int index);
    void AddVert(Vector3 position, Color32 color, Vector2 uv0);
    void AddVert(const UIVertex& vertex);
    // Indices must name existing vertices (ArgumentOutOfRangeException).
    void AddTriangle(int idx0, int idx1, int idx2);
    // Two triangles from four vertices added in order (bl, tl, tr, br).
    void AddQuad(const UIVertex (&quad)[4]);
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;

    const std::vector<UIVertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

// Effects (outline, shadow, gradients...) implement this on a component of
// the graphic's object.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

// A behaviour base for effects: re-dirties the graphic when toggled.
class BaseMeshEffect : public Behaviour, public IMeshModifier {
public:
    void OnEnable() override;
    void OnDisable() override;
protected:
    BaseMeshEffect() = default;
    BaseMeshEffect(const BaseMeshEffect& other) = default;
    class Graphic* graphic() const;
};

class Graphic : public Behaviour, public ICanvasElement {
public:
    ~Graphic() override;

    const Color& color() const { return color_; }
    virtual void SetColor(Color color);
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // Own material, or the default one.
    Material* material() const;
    virtual void SetMaterial(Material* material);
    Material* materialForRendering() const { return material(); }
    static Material* defaultGraphicMaterial();
    virtual Texture* mainTexture() const { return nullptr; }

    // The canvas above (self included), found on enable and on demand.
    Canvas* canvas() const;
    RectTransform* rectTransform() const;
    // Index among the shown graphics of its root canvas, in drawing order (-1
    // until a hit test numbers it).
    int depth() const { return depth_; }
    void SetDepthForPass(int depth) { depth_ = depth; }

    // The canvas's scale factor (1 without a canvas).
    virtual float pixelsPerUnit() const;

    virtual void SetAllDirty();
    virtual void SetLayoutDirty();
    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();
    bool VerticesDirty() const { return vertsDirty_; }
    bool MaterialDirty() const { return materialDirty_; }
    // Marked dirty and not yet rebuilt.
    bool RebuildPending() const { return vertsDirty_ || materialDirty_; }

    // The rebuild pass's call; overrides call the base first.
    void Rebuild(CanvasUpdate executing) override;
    // Fills the mesh for the current rect (overridable).
    virtual void OnPopulateMesh(VertexHelper& vh);
    const VertexHelper& Mesh() const { return mesh_; }
    // The rect changed size (overridable); marks everything dirty.
    virtual void OnRectTransformDimensionsChange();

    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    struct CrossFade {
        Color target{1.f, 1.f, 1.f, 1.f};
        float duration = 0.f;
        bool ignoreTimeScale = false;
        bool active = false; // still running
    };
    const CrossFade& LastCrossFade() const { return crossFade_; }
    Color RendererColor() const { return rendererColor_; }
    void SetRendererColor(Color color);
    // Steps a running fade.
    void AdvanceCrossFade(float scaledDelta, float unscaledDelta);
    // Steps the running fades of the enabled graphics (the pass calls it):
    // the graphics without one cost the pass nothing.
    static void AdvanceCrossFades(float scaledDelta, float unscaledDelta);

    // Whether a screen point hits this graphic (rect, active, canvas groups).
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Enabled graphics, in the order they were enabled.
    static std::vector<Graphic*> EnabledGraphics();

protected:
    Graphic() = default;
    Graphic(const Graphic& other);

    virtual void UpdateGeometry();
    virtual void UpdateMaterial() {}

private:
    friend class CanvasUpdateRegistry;
    void RegisterForRebuild();
    void SetFading(bool fading);

    Color color_{1.f, 1.f, 1.f, 1.f};
    Color rendererColor_{1.f, 1.f, 1.f, 1.f};
    bool raycastTarget_ = true;
    Ref<Material> material_;
    mutable Ref<Canvas> canvas_;
    VertexHelper mesh_;
    CrossFade crossFade_;
    Color fadeStart_{1.f, 1.f, 1.f, 1.f};
    float fadeElapsed_ = 0.f;
    bool fadeAlpha_ = true, fadeRgb_ = true;
    int depth_ = -1;
    bool vertsDirty_ = false;
    bool materialDirty_ = false;
    bool registered_ = false;

public:
    // Rect size seen by the last pass, to notice size changes.
    Vector2 lastRectSize_{-1.f, -1.f};
};

// A graphic that masks can clip (no masking is modelled headless).
class MaskableGraphic : public Graphic {
public:
    bool maskable() const { return maskable_; }
    void SetMaskable(bool value) { maskable_ = value; }

protected:
    MaskableGraphic() = default;
    MaskableGraphic(const MaskableGraphic& other) = default;

private:
    bool maskable_ = true;
};

} // namespace pf::canvas
