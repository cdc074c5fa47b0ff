/*
 * Builds a tag badge and shows or hides it by the tag it is given. The outcome goes back through a
 * callback, from which ItemTagSlots learns whether the slot is taken.
 */
#include "battle/panels/items/ItemPopup_Option.h"

#include "data/model/ItemTypeExtension.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

using Duskwarden::Model::ItemOption;
using Duskwarden::Model::ItemOptionExtension;

ItemPopup_Option& ItemPopup_Option::Build(pf::SceneObject& parent, const char* name) {
    pf::SceneObject* root = pf::CreateChild(parent, name, pf::TemplateRoot::UI);
    auto* badge = root->AddComponent<ItemPopup_Option>();
    badge->sprite = root->AddComponent<pf::ui::Sprite>();
    badge->label = pf::CreateChild(*root, "Label", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    // Hidden from the start, in step with the slot flags of ItemTagSlots, which begin as false.
    root->SetActive(false);
    return *badge;
}

void ItemPopup_Option::SetTag(ItemOption option, const std::function<void(bool)>& onUsed) {
    const bool used = option != ItemOption::NONE;
    if (used) {
        if (!gameObject()->ActiveSelf()) gameObject()->SetActive(true);
        if (pf::ui::Sprite* badge = sprite.Get()) {
            badge->SetSpriteName(SPRITE_NAME);
            badge->SetColor(ItemOptionExtension::GetColor(option));
        }
        if (pf::ui::Label* text = label.Get()) text->SetText(ItemOptionExtension::GetDesc(option));
    }
    // Reported on every call, even when the badge already was in the wanted state, so the caller's
    // flag follows the last tag set.
    if (onUsed) onUsed(used);
    if (!used && gameObject()->ActiveSelf()) gameObject()->SetActive(false);
}
