/*
 * Sorts the button's sprites into two lists at creation, then recolours both lists and the label's
 * outline each time the tab base selects or deselects it. Both events go through ChangeColor,
 * which also hands the new colour to the base as originalColor.
 */
#include "ui/studio/OvikParalleoTabButton.h"

#include "core/app/ObjectSearch.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/base/ButtonProperty.h"

void OvikParalleoTabButton::OnCreate() {
    label = ObjectSearch::FindComponent<pf::ui::Label>(transform(), "Label", true);
    for (pf::ui::Sprite* sprite : gameObject()->GetComponentsInChildren<pf::ui::Sprite>(true)) {
        // A sprite that fails this test joins neither list, so ChangeColor does not recolour it.
        if (!IsShownBelow(sprite->gameObject(), gameObject())) continue;
        const ButtonProperty* property = sprite->GetComponent<ButtonProperty>();
        // A sprite without a ButtonProperty, or with another optionText, counts as a button
        // sprite.
        if (property && property->optionText == DECO)
            decoSprites.emplace_back(sprite);
        else
            buttonSprites.emplace_back(sprite);
    }
    OvikTabButton::OnCreate();
}

void OvikParalleoTabButton::OnShow() {
    // Only tweens not built yet are affected: creation has built them already.
    disableColorTween = true;
    OvikTabButton::OnShow();
}

void OvikParalleoTabButton::ChangeColor(pf::Color buttonColor, pf::Color decoColor) {
    originalColor = buttonColor;
    // Comes after originalColor is replaced and before the loops, so whatever Reset does to a
    // listed sprite's colour, the colours set below are the last to be written.
    Reset();
    for (const pf::Ref<pf::ui::Sprite>& sprite : buttonSprites)
        if (sprite) sprite->SetColor(buttonColor);
    for (const pf::Ref<pf::ui::Sprite>& sprite : decoSprites)
        if (sprite) sprite->SetColor(decoColor);
}

void OvikParalleoTabButton::SetLabel(const std::string& text) {
    if (label) label->SetText(text);
}

void OvikParalleoTabButton::SelectEvent() {
    if (label) label->SetEffectColor(pf::Color::FromColor32(ACTIVE_LABEL_COLOR));
    ChangeColor(pf::Color::FromColor32(ACTIVE_BUTTON_COLOR), pf::Color::FromColor32(ACTIVE_DECO_COLOR));
}

void OvikParalleoTabButton::DeselectEvent() {
    if (label) label->SetEffectColor(pf::Color{0.f, 0.f, 0.f, 1.f});
    ChangeColor(pf::Color::FromColor32(DEACTIVE_BUTTON_COLOR), pf::Color::FromColor32(DEACTIVE_DECO_COLOR));
}
