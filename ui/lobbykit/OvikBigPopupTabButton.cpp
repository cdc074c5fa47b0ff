/*
 * Swaps the tab's sprite name on select and deselect, using the sprite and label that Init looks
 * up.
 */
#include "ui/lobbykit/OvikBigPopupTabButton.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

void OvikBigPopupTabButton::OnCreate() {
    // Comes before the base creation, so the sprite and label are already set for whatever the
    // base class calls during it.
    Init();
    OvikTabButton::OnCreate();
}

void OvikBigPopupTabButton::Init() {
    uiSprite = GetComponent<pf::ui::Sprite>();
    label = uiSprite ? uiSprite->gameObject()->GetComponentInChildren<pf::ui::Label>(true) : nullptr;
}

void OvikBigPopupTabButton::SetLabel(const std::string& text) {
    if (label) label->SetText(text);
}

void OvikBigPopupTabButton::SelectEvent() {
    if (uiSprite) uiSprite->SetSpriteName(BUTTON_SELECT);
}

void OvikBigPopupTabButton::DeselectEvent() {
    if (uiSprite) uiSprite->SetSpriteName(BUTTON_NORMAL);
}
