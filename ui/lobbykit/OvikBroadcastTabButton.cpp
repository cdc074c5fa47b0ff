/*
 * Restyles a tab between a selected and an unselected look. OnCreate sorts the sprites below the
 * button into body and first decoration lists, and the select and deselect events pass one of two
 * stored style sets through ApplyStyle to the label and those lists. The setters change the stored
 * values without redrawing, so they are best called before the first selection.
 */
#include "ui/lobbykit/OvikBroadcastTabButton.h"

#include "core/app/ZuObjectFinder.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/base/ButtonProperty.h"

void OvikBroadcastTabButton::OnCreate() {
    label = ZuObjectFinder::FindComponent<pf::ui::Label>(transform(), "Label");
    // Emptied first, so that a repeated creation doesn't list a sprite twice.
    bodySprites.clear();
    firstDecoSprites.clear();
    // Creation runs while the object is being activated, before its children
    // count as active in the hierarchy: their own flags decide.
    for (pf::ui::Sprite* sprite : gameObject()->GetComponentsInChildren<pf::ui::Sprite>(true)) {
        // A sprite switched off at this moment stays out of both lists, and so keeps its own
        // colour even if it is switched on later.
        if (!sprite->gameObject()->ActiveSelf()) continue;
        const ButtonProperty* property = sprite->GetComponent<ButtonProperty>();
        if (!property) bodySprites.emplace_back(sprite);
        else if (property->optionText == FIRST_DECO) firstDecoSprites.emplace_back(sprite);
    }
    OvikTabButton::OnCreate();
}

void OvikBroadcastTabButton::OnShow() {
    // Set ahead of the base OnShow, so the base class already sees it there.
    disableColorTween = true;
    OvikTabButton::OnShow();
}

void OvikBroadcastTabButton::SelectEvent() {
    ApplyStyle(ACTIVE_FONT_SIZE, ACTIVE_EFFECT_COLOR, ACTIVE_OUTLINE8, ACTIVE_BUTTON_COLOR, ACTIVE_FIRST_DECO_COLOR);
}

void OvikBroadcastTabButton::DeselectEvent() {
    ApplyStyle(DEACTIVE_FONT_SIZE, DEACTIVE_EFFECT_COLOR, DEACTIVE_OUTLINE8, DEACTIVE_BUTTON_COLOR,
               DEACTIVE_FIRST_DECO_COLOR);
}

void OvikBroadcastTabButton::ApplyStyle(int fontSize, pf::Color32 effect, float outline, pf::Color32 body,
                                        pf::Color32 first) {
    // One outline value serves both axes: 1.5 becomes a distance of (1.5, 1.5). Without a label
    // the sprites are still recoloured.
    if (label) {
        label->SetFontSize(fontSize);
        label->SetEffectColor(pf::Color::FromColor32(effect));
        label->SetEffectDistance(pf::Vector2{outline, outline});
    }
    ChangeColor(body, first);
}

// Colours the button itself as well as the body sprites. The stored styles are not changed, so
// colours given here directly last until the next select or deselect.
void OvikBroadcastTabButton::ChangeColor(pf::Color32 body, pf::Color32 first) {
    set_color(pf::Color::FromColor32(body));
    for (const pf::Ref<pf::ui::Sprite>& sprite : bodySprites)
        if (sprite) sprite->SetColor32(body);
    for (const pf::Ref<pf::ui::Sprite>& sprite : firstDecoSprites)
        if (sprite) sprite->SetColor32(first);
}

void OvikBroadcastTabButton::SetFontSize(int selected, int unselected) {
    ACTIVE_FONT_SIZE = selected;
    DEACTIVE_FONT_SIZE = unselected;
}

void OvikBroadcastTabButton::SetButtonColor(pf::Color32 selected, pf::Color32 unselected) {
    ACTIVE_BUTTON_COLOR = selected;
    DEACTIVE_BUTTON_COLOR = unselected;
}

void OvikBroadcastTabButton::SetFirstColor(pf::Color32 selected, pf::Color32 unselected) {
    ACTIVE_FIRST_DECO_COLOR = selected;
    DEACTIVE_FIRST_DECO_COLOR = unselected;
}

void OvikBroadcastTabButton::SetLabelColor(pf::Color32 selected, pf::Color32 unselected) {
    ACTIVE_EFFECT_COLOR = selected;
    DEACTIVE_EFFECT_COLOR = unselected;
}
