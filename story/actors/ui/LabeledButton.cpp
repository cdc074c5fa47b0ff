/*
 * Extends the canvas button so that a selection change also tints the label. DoStateTransition
 * does the work: it picks the state's colour, applies both multipliers and either sets the result
 * at once or hands it to a tweener that fades from the present colour. SetLabelColorMultiplier
 * runs the same path again for the current state.
 */
#include "story/actors/ui/LabeledButton.h"

#include "platform/engine/ColorMath.h"

namespace KestroCommon {

// The tweener is not copied; the new button makes its own in Awake or at its first transition.
LabeledButton::LabeledButton(const LabeledButton& other)
    : pf::canvas::Button(other), labelText(other.labelText), labelColors(other.labelColors),
      labelColorMultiplier_(other.labelColorMultiplier_) {}

LabeledButton::~LabeledButton() = default;

void LabeledButton::Awake() {
    pf::canvas::Button::Awake();
    tintTweener_ = std::make_unique<Kestrova::Tweener<Kestrova::ColorTween>>();
}

void LabeledButton::Start() {
    pf::canvas::Button::Start();
    if (!labelText) labelText = GetComponentInChildren<pf::canvas::Text>();
}

void LabeledButton::SetLabelColorMultiplier(pf::Color color) {
    labelColorMultiplier_ = color;
    DoStateTransition(currentSelectionState(), false);
}

void LabeledButton::DoStateTransition(SelectionState state, bool instant) {
    pf::canvas::Button::DoStateTransition(state, instant);
    pf::Ref<pf::canvas::Text> label = labelText;
    if (!label) return;
    pf::Color tint{1.f, 1.f, 1.f, 1.f};
    switch (state) {
    case SelectionState::Normal: tint = labelColors.normalColor; break;
    case SelectionState::Highlighted: tint = labelColors.highlightedColor; break;
    case SelectionState::Pressed: tint = labelColors.pressedColor; break;
    case SelectionState::Selected: tint = labelColors.selectedColor; break;
    case SelectionState::Disabled: tint = labelColors.disabledColor; break;
    }
    // The product is taken per channel: a pressed red of 0.8, a block multiplier of 1 and a label
    // multiplier of 0.5 give 0.4.
    tint = tint * labelColors.colorMultiplier * labelColorMultiplier_;
    // A transition may come before Awake has made the tweener.
    if (!tintTweener_) tintTweener_ = std::make_unique<Kestrova::Tweener<Kestrova::ColorTween>>();
    if (instant) {
        // The running fade is ended first, so it cannot write over the instant colour in a later
        // frame.
        if (tintTweener_->IsRunning()) tintTweener_->CompleteInstantly();
        label->SetColor(tint);
        return;
    }
    tintTweener_->Run(Kestrova::ColorTween(label->color(), tint, Kestrova::ColorTweenMode::All,
                                           labelColors.fadeDuration, [label](pf::Color c) {
                                               // The lambda holds its own reference and tests it at
                                               // each step, since the label may be destroyed during
                                               // the fade.
                                               if (label) label->SetColor(c);
                                           }));
}

} // namespace KestroCommon
