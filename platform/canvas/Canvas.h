#pragma once
// The canvas UI system's root: canvases, their scaler, and the per-frame
// layout and graphic rebuild.
//
// Decided:
// - Dirty layouts and graphics are rebuilt in the engine's canvas-layout
//   phase (after LateUpdate, before rendering), and only when something was
//   marked dirty: layouts first (parents before children), then graphics.
//   Canvas::ForceUpdateCanvases() runs the same pass at once.
// - A rebuild that throws is logged and the other elements still rebuild;
//   the pass is never left marked as running.
// - A graphic or layout marked dirty while the graphic pass runs (a text
//   changing itself in its rebuild) is kept for the next pass, not lost and
//   not rebuilt twice in one pass.
// - The pass is installed once per engine, on the first canvas element made;
//   the engine's static reset forgets it.
// - A root screen-space-overlay canvas covers the screen: its rect is the
//   screen size over the scale factor, centred, scaled by the scale factor,
//   so world x/y of its children are screen pixels. Camera and world-space
//   canvases keep their placement and are projected through their camera
//   (worldCamera, else the main camera) when hit-tested.
// - Size changes of enabled graphics' rects are noticed in the pass and call
//   OnRectTransformDimensionsChange (there is no transform change callback);
//   under a group at alpha 0 or a disabled canvas, in the pass that shows
//   them again (CanvasGroup.h).
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Event.h"

namespace pf {
class Camera;
class RectTransform;
}

namespace pf::canvas {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };
enum class CanvasUpdate { Prelayout = 0, Layout = 1, PostLayout = 2, PreRender = 3, LatePreRender = 4 };

// Something the rebuild pass calls back.
class ICanvasElement {
public:
    virtual ~ICanvasElement() = default;
    virtual void Rebuild(CanvasUpdate executing) = 0;
    virtual void LayoutComplete() {}
    virtual void GraphicUpdateComplete() {}
};

class Canvas : public Behaviour {
public:
    Canvas() = default;
    Canvas(const Canvas& other);

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);
    // The own order; EffectiveSortingOrder() is what drawing and hit tests use.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }
    float scaleFactor() const { return scaleFactor_; }
    // Values of zero or less (and NaN) are ignored, as a canvas cannot collapse.
    void SetScaleFactor(float factor);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }
    bool pixelPerfect() const { return pixelPerfect_; }
    void SetPixelPerfect(bool value) { pixelPerfect_ = value; }

    // No enabled canvas above this one.
    bool isRootCanvas() const;
    // The outermost enabled canvas among this object and its ancestors.
    Canvas* rootCanvas() const;
    // The order of the nearest canvas (self included) that is a root or
    // overrides sorting.
    int EffectiveSortingOrder() const;
    // The camera hit tests project through: none for overlay, else
    // worldCamera or the main camera.
    Camera* EventCamera() const;

    // The enabled canvases, in the order they were enabled.
    static std::vector<Canvas*> EnabledCanvases();

    // Runs the pending layout and graphic rebuilds now.
    static void ForceUpdateCanvases();
    // Something is marked dirty and waits for the next pass.
    static bool RebuildPending();
    // Raised at the start of every pass that runs (before layouts).
    static Event<>& WillRenderCanvases();

    void OnEnable() override;
    void OnDisable() override;

    // For the pass: sizes a root overlay canvas to the screen, and fits a
    // root screen-space camera canvas to its camera's view.
    void UpdateOverlayPlacement();

private:
    void PlaceBeforeCamera(RectTransform& rt, const Camera& camera);

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
    bool overrideSorting_ = false;
    float planeDistance_ = 100.f;
    float scaleFactor_ = 1.f;
    float referencePixelsPerUnit_ = 100.f;
    bool pixelPerfect_ = false;
};

// Sets its canvas's scale factor from the screen in each pass.
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler& other) = default;

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.f;
    Vector2 referenceResolution{800.f, 600.f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.f;
    float referencePixelsPerUnit = 100.f;

    // The factor for a screen of that size (pixels).
    float ComputeScaleFactor(Vector2 screenSize) const;
    void Handle();

    void OnEnable() override;
    void OnDisable() override;
};

// The rebuild queue behind the canvas pass.
class CanvasUpdateRegistry {
public:
    CanvasUpdateRegistry() = delete;
    // `owner` tells when the element is gone (its object's destruction);
    // the same element registered twice is queued once.
    static void RegisterCanvasElementForLayoutRebuild(ICanvasElement* element, const Object* owner);
    static void RegisterCanvasElementForGraphicRebuild(ICanvasElement* element, const Object* owner);
    static void UnregisterCanvasElementForRebuild(ICanvasElement* element);
    static bool IsRebuildingLayout();
    static bool IsRebuildingGraphics();
    // Makes sure this engine runs the pass (idempotent).
    static void EnsureInstalled();
    // The pass itself (what ForceUpdateCanvases runs).
    static void PerformUpdate();
};

// Screen/rect conversions used by controls and hit tests.
class RectTransformUtility {
public:
    RectTransformUtility() = delete;
    // Screen point (pixels, origin bottom-left) to the rect's local plane.
    // False when the ray misses the plane. A null camera means overlay.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* camera);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
};

} // namespace pf::canvas
