/*
 * Fills a tab header and fits it to a parent's height. Awake collects the parts, and the later
 * calls skip a label, sprite or widget that was not found.
 */
#include "ui/lobbykit/ContainerTabItem.h"

#include "core/app/ZuObjectFinder.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "ui/studio/OvikTweenButton.h"

void ContainerTabItem::Awake() {
    widget = GetComponent<pf::ui::Widget>();
    label = ZuObjectFinder::FindComponent<pf::ui::Label>(transform(), "Label");
    sprite = ZuObjectFinder::FindComponent<pf::ui::Sprite>(transform(), "Sprite");
    // A button set beforehand is kept; otherwise the object's own is used, or one is added, so the
    // header ends up with a button.
    if (!button) {
        button = GetComponent<OvikTweenButton>();
        if (!button) button = gameObject()->AddComponent<OvikTweenButton>();
    }
}

void ContainerTabItem::setTab(const std::string& text) {
    if (label) label->SetText(text);
    // Hides an icon left from an earlier setTab with a sprite name.
    if (sprite) sprite->gameObject()->SetActive(false);
}

void ContainerTabItem::setTab(const std::string& text, const std::string& spriteName) {
    if (label) label->SetText(text);
    if (sprite) {
        sprite->SetSpriteName(spriteName);
        sprite->gameObject()->SetActive(true);
    }
}

ContainerTabItem* ContainerTabItem::setParent(pf::Transform* parent) {
    if (widget) {
        // Changes the anchors and leaves the transform's parent alone. With relative parts of 1 at
        // the top and 0 at the bottom, the header becomes 2 pixels taller than the parent. Without
        // a widget nothing moves, yet the header is still returned for chaining.
        widget->topAnchor.Set(parent, widget->topAnchor.relative, 1);
        widget->bottomAnchor.Set(parent, widget->bottomAnchor.relative, -1);
        widget->UpdateAnchors();
    }
    return this;
}
