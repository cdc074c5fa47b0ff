/*
 * Sets up a menu button in one of two sizes and wires its label and click. CreateGuideButton and
 * CreateStoryButton differ just in the size they apply before both go through Create. Missing
 * components are skipped one by one, so a button without a label can still be sized and clicked.
 */
#include "ui/lobbykit/LobbyGiudeButton.h"

#include <utility>

#include "platform/engine/Collider2D.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "ui/base/ButtonProperty.h"
#include "ui/studio/OvikTweenButton.h"

void LobbyGiudeButton::Awake() {
    // The collider is looked up afresh on each Awake, while the other three keep a reference that
    // is already set.
    col = pf::Ref<pf::BoxCollider2D>(GetComponent<pf::BoxCollider2D>());
    if (!widget) widget = pf::Ref<pf::ui::Widget>(GetComponent<pf::ui::Widget>());
    if (!label) label = pf::Ref<pf::ui::Label>(GetComponentInChildren<pf::ui::Label>(true));
    if (!button) button = pf::Ref<OvikTweenButton>(GetComponent<OvikTweenButton>());
}

void LobbyGiudeButton::Size(pf::Vector2 size) {
    // Each side truncated to whole pixels for the widget; the touch area
    // takes 1.5 times the exact size.
    if (widget) widget->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
    // The guide size 330 by 72 gives a touch area of 495 by 108.
    if (col) col->SetSize(pf::Vector2(size.x * 1.5f, size.y * 1.5f));
}

void LobbyGiudeButton::CreateGuideButton(const std::string& text, OvikButtonClickEvent callback,
                                         ButtonProperty* property) {
    Size(guide_button_size);
    Create(text, std::move(callback), property);
}

void LobbyGiudeButton::CreateStoryButton(const std::string& text, OvikButtonClickEvent callback,
                                         ButtonProperty* property) {
    Size(story_button_size);
    Create(text, std::move(callback), property);
}

void LobbyGiudeButton::Create(const std::string& text, OvikButtonClickEvent callback, ButtonProperty* property) {
    if (label) label->SetText(text);
    if (!callback || !button) return;
    // The property is held weakly: a property destroyed before the click
    // reaches the callback as none.
    button->SetClickCallback(pf::ui::EventDelegate(
        [callback = std::move(callback), held = pf::Ref<ButtonProperty>(property)] { callback(held.Get()); }));
}

// Clears the button's whole onClick list, not just the callback set by Create.
void LobbyGiudeButton::reset() {
    if (label) label->SetText("");
    if (button) button->onClick.clear();
}

// Resets before hiding, so a button shown again later carries neither the old text nor the old
// click.
void LobbyGiudeButton::DisableButton() {
    reset();
    gameObject()->SetActive(false);
}
