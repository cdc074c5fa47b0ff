/*
 * Reduces pointer, selection and canvas group changes to one state and shows it on the target
 * graphic. Event handlers record a flag, currentSelectionState ranks the flags, and
 * DoStateTransition hands the matching tint and sprite to ShowLook, which applies the one the
 * transition uses. Enabling a control puts it in a shared list, and disabling or destroying it
 * takes it out.
 */
#include "platform/canvas/Selectable.h"

#include <algorithm>

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/Image.h"
#include "platform/engine/ColorMath.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Sprite.h"

namespace pf::canvas {

namespace {
// The list is built on first use, so it doesn't depend on the order of static initialisation. It
// holds plain pointers and owns nothing.
std::vector<Selectable*>& All() {
    static std::vector<Selectable*> list;
    return list;
}
} // namespace

// Pointer and selection flags are not copied, and the copy joins the shared list only in OnEnable.
Selectable::Selectable(const Selectable& other)
    : Behaviour(other),
      interactable_(other.interactable_),
      transition_(other.transition_),
      colors_(other.colors_),
      spriteState_(other.spriteState_),
      navigation_(other.navigation_),
      targetGraphic_(other.targetGraphic_) {}

Selectable::~Selectable() {
    auto& list = All();
    // Leaves no dangling pointer in the list even if OnDisable did not run; erasing an absent
    // entry does nothing.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// This is the live list, so enabling or disabling a control while iterating over it can invalidate
// iterators.
const std::vector<Selectable*>& Selectable::allSelectablesArray() { return All(); }

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    // The flag is already off here, so if clearing the selection triggers OnDeselect, the state it
    // evaluates is Disabled.
    if (!interactable_ && hasSelection_)
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    EvaluateAndTransitionToSelectionState();
}

// The group part is a cached answer, refreshed in OnEnable and OnCanvasGroupChanged.
bool Selectable::IsInteractable() const { return interactable_ && groupsAllowInteraction_; }

void Selectable::SetColors(const ColorBlock& block) {
    colors_ = block;
    if (IsActiveAndEnabled()) DoStateTransition(currentSelectionState(), false);
}

Graphic* Selectable::targetGraphic() const { return targetGraphic_.Get(); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    if (IsActiveAndEnabled()) DoStateTransition(currentSelectionState(), true);
}

// Null for any other kind of graphic, in which case SpriteSwap shows nothing.
Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic_.Get()); }

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The flags below are still recorded while interaction is off, so the right state appears once
    // it is allowed again.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

bool Selectable::IsPressed() const { return IsActiveAndEnabled() && isPointerDown_; }

void Selectable::Select() {
    EventSystem* es = EventSystem::current();
    // Avoids starting a selection from inside one that is still in progress.
    if (!es || es->alreadySelecting()) return;
    es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Selection comes before the pressed flag, so the last transition of a press shows Pressed; on
    // release the state falls back to Selected.
    if (IsInteractable() && navigation_.mode != Navigation::Mode::None && EventSystem::current())
        EventSystem::current()->SetSelectedGameObject(gameObject());
    SetStateFlag(isPointerDown_, true);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    SetStateFlag(isPointerDown_, false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    SetStateFlag(isPointerInside_, true);
}

void Selectable::OnPointerExit(PointerEventData&) {
    SetStateFlag(isPointerInside_, false);
}

void Selectable::OnSelect(BaseEventData&) {
    SetStateFlag(hasSelection_, true);
}

void Selectable::OnDeselect(BaseEventData&) {
    SetStateFlag(hasSelection_, false);
}

void Selectable::Awake() {
    // A graphic that was already assigned is kept.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    auto& list = All();
    // The search prevents a duplicate entry.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    groupsAllowInteraction_ = CanvasGroup::AllowsInteraction(gameObject());
    // Picks up a selection already held by the event system, for which no OnSelect may arrive now.
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
        hasSelection_ = true;
    // A release missed while disabled must not leave the control looking pressed.
    isPointerDown_ = false;
    DoStateTransition(currentSelectionState(), true);
}

void Selectable::OnDisable() {
    auto& list = All();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    InstantClearState();
}

void Selectable::InstantClearState() {
    isPointerInside_ = false;
    isPointerDown_ = false;
    hasSelection_ = false;
    // Calls ShowLook directly because DoStateTransition returns early on an inactive control.
    // White and a null sprite take away the state's look at once.
    ShowLook({1.f, 1.f, 1.f, 1.f}, nullptr, 0.f);
}

void Selectable::OnCanvasGroupChanged() {
    bool allow = CanvasGroup::AllowsInteraction(gameObject());
    // Without a real change, an instant transition here would cut short a running fade.
    if (allow == groupsAllowInteraction_) return;
    groupsAllowInteraction_ = allow;
    if (IsActiveAndEnabled()) DoStateTransition(currentSelectionState(), true);
}

void Selectable::EvaluateAndTransitionToSelectionState() {
    if (!IsActiveAndEnabled()) return;
    DoStateTransition(currentSelectionState(), false);
}

void Selectable::SetStateFlag(bool& flag, bool value) {
    // The flag is stored even when the control is inactive; only the transition is skipped then.
    flag = value;
    EvaluateAndTransitionToSelectionState();
}

Color Selectable::StateTint(SelectionState state) const {
    switch (state) {
    case SelectionState::Highlighted: return colors_.highlightedColor;
    case SelectionState::Pressed: return colors_.pressedColor;
    case SelectionState::Selected: return colors_.selectedColor;
    case SelectionState::Disabled: return colors_.disabledColor;
    default: return colors_.normalColor;
    }
}

Sprite* Selectable::StateSprite(SelectionState state) const {
    switch (state) {
    case SelectionState::Highlighted: return spriteState_.highlightedSprite.Get();
    case SelectionState::Pressed: return spriteState_.pressedSprite.Get();
    case SelectionState::Selected: return spriteState_.selectedSprite.Get();
    case SelectionState::Disabled: return spriteState_.disabledSprite.Get();
    // Normal has no swap sprite, so null clears the override set by an earlier state.
    default: return nullptr;
    }
}

void Selectable::ShowLook(Color tint, Sprite* sprite, float fadeDuration) {
    switch (transition_) {
    case Transition::ColorTint:
        if (Graphic* g = targetGraphic_.Get()) g->CrossFadeColor(tint, fadeDuration, true, true);
        break;
    case Transition::SpriteSwap:
        if (Image* img = image()) img->SetOverrideSprite(sprite);
        break;
    // None and Animation change nothing on the graphic.
    default:
        break;
    }
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (!IsActiveAndEnabled()) return;
    // The multiplier applies to the tint only, and a duration of zero makes the change immediate.
    ShowLook(StateTint(state) * colors_.colorMultiplier, StateSprite(state), instant ? 0.f : colors_.fadeDuration);
}

// Passes the copied target through remap, so that a clone need not tint the source's graphic.
void Selectable::RemapClonedReferences(const std::function<Object*(Object*)>& remap) {
    RemapClonedRef(targetGraphic_, remap);
}

} // namespace pf::canvas
