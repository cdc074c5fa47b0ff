/*
 * Turns a left click or a submit into one guarded raise of onClick.
 */
#include "platform/canvas/Button.h"

namespace pf::canvas {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick_.Raise();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
    // Asked again because a listener run by Press may have disabled the button.
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    DoStateTransition(SelectionState::Pressed, false);
}

} // namespace pf::canvas
