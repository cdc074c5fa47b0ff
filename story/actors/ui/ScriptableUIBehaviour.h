#pragma once
// The base component of every engine panel and control: a visibility flag
// with an opacity fade through the canvas group on its object,
// interactivity, the sorting order, render mode and render camera of the
// outermost canvas above it, and keyboard focus.
//
// The engine's calls reach subclasses under the names the engine's UI code
// uses: OnCreate (Awake), OnShow (OnEnable; unrelated to Show), OnStart
// (Start), OnHide (OnDisable; unrelated to Hide) and OnRemove (OnDestroy).
// Overrides call the base first.
//
// Decided:
// - Every scriptable behaviour is an IManagedUI, so its members are the ones
//   the UI manager and the input service call; the UI manager takes a
//   template's first such component on its root object.
// - A fade cut short by a later request is not over for its awaiter: it
//   completes together with the fade that ends (as one tweener keeps its
//   completion until a run ends). SetIsVisible, which settles the
//   visibility at once, and the component's destruction also end it, so no
//   awaiter waits for a fade that will never run.
#include <memory>
#include <optional>

#include "platform/canvas/Canvas.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Task.h"
#include "story/engine/ActorServices.h"
#include "story/engine/common/Tweener.h"

namespace pf {
class RectTransform;
}
namespace pf::canvas {
class CanvasGroup;
}

namespace KestroCommon {

class ScriptableUIBehaviour : public pf::ScriptBehaviour, public virtual Kestrova::IManagedUI {
public:
    ScriptableUIBehaviour() = default;
    ScriptableUIBehaviour(const ScriptableUIBehaviour& other);
    ~ScriptableUIBehaviour() override;

    // Designer settings: never take input whatever the visibility; the
    // visibility applied at creation without a fade; the default fade.
    bool disableInteraction = false;
    bool isVisibleOnCreate = true;
    float fadeTime = 0.3f;

    bool IsVisible() const override { return isVisible_; }
    void SetIsVisible(bool visible) override;
    pf::Task<void> SetIsVisibleAsync(bool visible, std::optional<float> fadeTime = std::nullopt) override;
    // Start a fade without waiting for it; Show on a visible UI and Hide on
    // a hidden one do nothing.
    void Show() override;
    void Hide() override;
    virtual void ToggleVisibility();

    // 1 without a canvas group.
    virtual float GetCurrentOpacity() const;
    float CurrentOpacity() const { return GetCurrentOpacity(); }
    // Nothing without a canvas group.
    virtual void SetOpacity(float opacity);
    // True without a canvas group, where it cannot be set.
    virtual bool IsInteractable() const;
    virtual void SetIsInteractable(bool interactable);

    // Through TopmostCanvas; without a canvas 0, an overlay and none, and
    // the setters do nothing.
    int SortingOrder() const override;
    void SetSortingOrder(int order) override;
    pf::canvas::RenderMode RenderMode() const override;
    void SetRenderMode(pf::canvas::RenderMode mode) override;
    pf::Camera* RenderCamera() const override;
    void SetRenderCamera(pf::Camera* camera) override;

    float FadeTime() const { return fadeTime; }
    void SetFadeTime(float seconds) { fadeTime = seconds; }
    bool IsVisibleOnCreate() const { return isVisibleOnCreate; }
    pf::canvas::CanvasGroup* CanvasGroup() const { return canvasGroup_.Get(); }
    pf::RectTransform* RectTransform() const;
    // The outermost canvas among the object and its ancestors, cached while
    // it lives.
    pf::canvas::Canvas* TopmostCanvas() const;

    // Clears the event system's selection when it is this object or below it.
    void ClearFocus();
    // Selects this object, when there is an event system.
    void SetFocus();

    // Engine calls, forwarded to the hooks below.
    void Awake() final { OnCreate(); }
    void OnEnable() final { OnShow(); }
    void Start() final { OnStart(); }
    void OnDisable() final { OnHide(); }
    void OnDestroy() final { OnRemove(); }

protected:
    virtual void OnCreate();
    virtual void OnShow() {}
    virtual void OnStart() {}
    virtual void OnHide() {}
    virtual void OnRemove();

    // Runs the visibility fade on this component.
    std::unique_ptr<Kestrova::Tweener<Kestrova::FloatTween>> fadeTweener;

private:
    // Flag, event and, unless interaction is disabled, the group's input
    // flags: what every visibility request changes at once.
    void ApplyVisibilityNow(bool visible);
    void StopFade();
    void EndPendingFade();

    bool isVisible_ = false;
    pf::Ref<pf::canvas::CanvasGroup> canvasGroup_;
    mutable pf::Ref<pf::canvas::Canvas> topmostCanvasCache_;
    std::shared_ptr<pf::TaskCompletionSource<void>> pendingFade_;
};

} // namespace KestroCommon
