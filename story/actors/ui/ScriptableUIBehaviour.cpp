/*
 * Keeps a panel's logical visibility apart from its opacity: the flag, the event and the canvas
 * group's input settings change at once, while the alpha may follow in a fade. SetIsVisible and
 * SetIsVisibleAsync both stop the running fade and go through ApplyVisibilityNow. One completion
 * source, pendingFade_, is shared by overlapping fades and is settled when a fade completes, when
 * visibility is set directly or when the panel goes away. The canvas and focus methods work on the
 * objects above and below the panel.
 */
#include "story/actors/ui/ScriptableUIBehaviour.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/EventSystem.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace KestroCommon {

ScriptableUIBehaviour::ScriptableUIBehaviour(const ScriptableUIBehaviour& other)
    : pf::ScriptBehaviour(other), disableInteraction(other.disableInteraction),
      isVisibleOnCreate(other.isVisibleOnCreate), fadeTime(other.fadeTime) {}

// Settles the task still pending, so code awaiting a fade is not left waiting for a panel that is
// gone.
ScriptableUIBehaviour::~ScriptableUIBehaviour() { EndPendingFade(); }

void ScriptableUIBehaviour::OnCreate() {
    fadeTweener = std::make_unique<Kestrova::Tweener<Kestrova::FloatTween>>(this);
    fadeTweener->OnCompleted.Add([this] { EndPendingFade(); });
    // Must come before SetIsVisible below, which writes the starting alpha through this reference.
    canvasGroup_ = GetComponent<pf::canvas::CanvasGroup>();
    if (canvasGroup_ && disableInteraction) {
        // Set once here, because ApplyVisibilityNow leaves both settings alone when
        // disableInteraction is on.
        canvasGroup_->SetInteractable(false);
        canvasGroup_->SetBlocksRaycasts(false);
    }
    SetIsVisible(isVisibleOnCreate);
}

void ScriptableUIBehaviour::OnRemove() {
    StopFade();
    EndPendingFade();
}

void ScriptableUIBehaviour::StopFade() {
    if (fadeTweener && fadeTweener->IsRunning()) fadeTweener->Stop();
}

void ScriptableUIBehaviour::EndPendingFade() {
    if (!pendingFade_) return;
    // The member is emptied before the result is set, since code resumed by it may start a new
    // fade, which then needs a source of its own.
    std::shared_ptr<pf::TaskCompletionSource<void>> done = std::move(pendingFade_);
    done->TrySetResult();
}

void ScriptableUIBehaviour::ApplyVisibilityNow(bool visible) {
    // The flag changes before the event is raised, so a handler that asks IsVisible gets the new
    // state.
    isVisible_ = visible;
    OnVisibilityChanged.Raise(visible);
    pf::canvas::CanvasGroup* group = canvasGroup_.Get();
    if (!group || disableInteraction) return;
    group->SetInteractable(visible);
    group->SetBlocksRaycasts(visible);
}

void ScriptableUIBehaviour::SetIsVisible(bool visible) {
    // A fade left running would overwrite the alpha set below.
    StopFade();
    ApplyVisibilityNow(visible);
    if (pf::canvas::CanvasGroup* group = canvasGroup_.Get()) group->SetAlpha(visible ? 1.f : 0.f);
    EndPendingFade();
}

// Without a canvas group the visibility still changes, but there is nothing to fade and the
// returned task is already complete.
pf::Task<void> ScriptableUIBehaviour::SetIsVisibleAsync(bool visible, std::optional<float> fadeSeconds) {
    StopFade();
    pf::Ref<ScriptableUIBehaviour> self(this);
    ApplyVisibilityNow(visible);
    // A handler of the event may have destroyed the panel.
    if (!self || !canvasGroup_ || !fadeTweener) return pf::Task<void>::CompletedTask();
    // A fade that replaces another keeps its source, so whoever awaited the first is released only
    // when the last one ends.
    if (!pendingFade_) pendingFade_ = std::make_shared<pf::TaskCompletionSource<void>>();
    // Taken before Run, because a fade that ends at once empties pendingFade_.
    pf::Task<void> done = pendingFade_->Task();
    pf::Ref<pf::canvas::CanvasGroup> group = canvasGroup_;
    const float target = visible ? 1.f : 0.f;
    // Starts from the present alpha: hiding a panel that has faded in to 0.4 goes from 0.4 to 0,
    // over the full duration.
    Kestrova::FloatTween tween(group->alpha(), target, fadeSeconds.value_or(fadeTime), [group](float opacity) {
        if (group) group->SetAlpha(opacity);
    });
    // An inactive object cannot run the fade: it ends at once, the opacity untouched.
    fadeTweener->Run(tween);
    return done;
}

void ScriptableUIBehaviour::Show() {
    if (IsVisible()) return;
    SetIsVisibleAsync(true).Forget();
}

// IsVisible is already true during a fade in, so a call at that point reverses the fade instead of
// being ignored.
void ScriptableUIBehaviour::Hide() {
    if (!IsVisible()) return;
    SetIsVisibleAsync(false).Forget();
}

void ScriptableUIBehaviour::ToggleVisibility() { SetIsVisibleAsync(!IsVisible()).Forget(); }

float ScriptableUIBehaviour::GetCurrentOpacity() const {
    const pf::canvas::CanvasGroup* group = canvasGroup_.Get();
    return group ? group->alpha() : 1.f;
}

void ScriptableUIBehaviour::SetOpacity(float opacity) {
    if (pf::canvas::CanvasGroup* group = canvasGroup_.Get()) group->SetAlpha(opacity);
}

bool ScriptableUIBehaviour::IsInteractable() const {
    const pf::canvas::CanvasGroup* group = canvasGroup_.Get();
    return group ? group->interactable() : true;
}

// Lasts only until the next visibility change, which sets the group's flag again unless
// disableInteraction is on.
void ScriptableUIBehaviour::SetIsInteractable(bool interactable) {
    if (pf::canvas::CanvasGroup* group = canvasGroup_.Get()) group->SetInteractable(interactable);
}

pf::RectTransform* ScriptableUIBehaviour::RectTransform() const {
    return dynamic_cast<pf::RectTransform*>(transform());
}

pf::canvas::Canvas* ScriptableUIBehaviour::TopmostCanvas() const {
    if (topmostCanvasCache_) return topmostCanvasCache_.Get();
    pf::canvas::Canvas* outermost = nullptr;
    // Climbs to the root without stopping at the first canvas, so the last one found is the
    // outermost. A found canvas is cached while it lives, even if the panel is moved under
    // another; a failed search is repeated on the next call.
    for (const pf::Transform* at = transform(); at; at = at->parent()) {
        if (auto* canvas = at->gameObject()->GetComponent<pf::canvas::Canvas>()) outermost = canvas;
    }
    topmostCanvasCache_ = outermost;
    return outermost;
}

int ScriptableUIBehaviour::SortingOrder() const {
    const pf::canvas::Canvas* canvas = TopmostCanvas();
    return canvas ? canvas->sortingOrder() : 0;
}

// Applies to the outermost canvas, and so to whatever else is drawn under it, as do the render
// mode and camera setters.
void ScriptableUIBehaviour::SetSortingOrder(int order) {
    if (pf::canvas::Canvas* canvas = TopmostCanvas()) canvas->SetSortingOrder(order);
}

pf::canvas::RenderMode ScriptableUIBehaviour::RenderMode() const {
    const pf::canvas::Canvas* canvas = TopmostCanvas();
    return canvas ? canvas->renderMode() : pf::canvas::RenderMode::ScreenSpaceOverlay;
}

void ScriptableUIBehaviour::SetRenderMode(pf::canvas::RenderMode mode) {
    if (pf::canvas::Canvas* canvas = TopmostCanvas()) canvas->SetRenderMode(mode);
}

pf::Camera* ScriptableUIBehaviour::RenderCamera() const {
    const pf::canvas::Canvas* canvas = TopmostCanvas();
    return canvas ? canvas->worldCamera() : nullptr;
}

void ScriptableUIBehaviour::SetRenderCamera(pf::Camera* camera) {
    if (pf::canvas::Canvas* canvas = TopmostCanvas()) canvas->SetWorldCamera(camera);
}

void ScriptableUIBehaviour::ClearFocus() {
    pf::canvas::EventSystem* events = pf::canvas::EventSystem::current();
    if (!events) return;
    pf::SceneObject* selected = events->currentSelectedGameObject();
    // Walks up from the selected object, so the selection is dropped only when it is this object
    // or one of its descendants; focus held elsewhere stays.
    for (const pf::Transform* at = selected ? selected->transform() : nullptr; at; at = at->parent()) {
        if (at->gameObject() == gameObject()) {
            events->SetSelectedGameObject(nullptr);
            return;
        }
    }
}

void ScriptableUIBehaviour::SetFocus() {
    if (pf::canvas::EventSystem* events = pf::canvas::EventSystem::current())
        events->SetSelectedGameObject(gameObject());
}

} // namespace KestroCommon
