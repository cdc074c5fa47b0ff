/*
 * Gives a grid slot its hover fade and its click. Pointer enter and exit both go through
 * FadeHoverTo, which moves the opacity between 1 and 1 - hoverOpacityFade, and a click hands the
 * slot's Id to onClickedAction.
 */
#include "story/actors/ui/ScriptableGrid.h"

namespace KestroCommon {

ScriptableGridSlot::ScriptableGridSlot(const ScriptableGridSlot& other)
    : ScriptableUIBehaviour(other), Id(other.Id), hoverOpacityFade(other.hoverOpacityFade),
      onClickedAction(other.onClickedAction) {}

void ScriptableGridSlot::OnCreate() {
    ScriptableUIBehaviour::OnCreate();
    hoverTweener_ = std::make_unique<Kestrova::Tweener<Kestrova::FloatTween>>(this);
}

void ScriptableGridSlot::OnStart() {
    ScriptableUIBehaviour::OnStart();
    // Replaces the opacity set on creation with the resting one: 0.75 for a fade of 0.25.
    SetOpacity(1.f - hoverOpacityFade);
}

int ScriptableGridSlot::NumberInGrid() const { return transform()->GetSiblingIndex() + 1; }

void ScriptableGridSlot::FadeHoverTo(float target) {
    if (!hoverTweener_) return;
    // The running fade is completed before GetCurrentOpacity is read below, so the new fade starts
    // from the value the old one left.
    if (hoverTweener_->IsRunning()) hoverTweener_->CompleteInstantly();
    hoverTweener_->Run(Kestrova::FloatTween(
        GetCurrentOpacity(), target, fadeTime, [this](float opacity) { SetOpacity(opacity); }, true));
}

void ScriptableGridSlot::OnPointerEnter(pf::canvas::PointerEventData& /*eventData*/) { FadeHoverTo(1.f); }

void ScriptableGridSlot::OnPointerExit(pf::canvas::PointerEventData& /*eventData*/) {
    FadeHoverTo(1.f - hoverOpacityFade);
}

void ScriptableGridSlot::OnPointerClick(pf::canvas::PointerEventData& /*eventData*/) {
    if (onClickedAction) onClickedAction(Id);
}

} // namespace KestroCommon
