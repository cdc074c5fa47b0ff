/*
 * Builds and fills one row of a higher-rank item list. CreatePrototype makes an inactive object
 * and has BuildTemplate give it the named children, the collider and this component; _Init later
 * finds those children by the same names and hooks the press. SetData keeps an ItemInfo and draws
 * it, leaving the lit or grey look to SetGrayScale, and a press reaches OnItem, which calls the
 * callback stored with that info. _Clear drops the info and empties the texture and labels.
 */
#include "expedition/screens/item/ZuUIP_ItemPopup_TopItem.h"

#include <string>

#include "data/tables/ItemData.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

namespace Duskwarden::PvE {

void ZuUIP_ItemPopup_TopItem::BuildTemplate(pf::SceneObject& root) {
    pf::CreateChild(root, "Texture_Item", pf::TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    pf::CreateChild(root, "Label_Name", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(root, "Label_Stat", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(root, "Sprite_Light", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(90.0f, 90.0f, 0.0f));
    // Added last, so the children that _Init looks up by name already exist. A child renamed above
    // must be renamed in _Init too.
    root.AddComponent<ZuUIP_ItemPopup_TopItem>();
}

pf::SceneObject* ZuUIP_ItemPopup_TopItem::CreatePrototype(pf::SceneObject& owner) {
    pf::SceneObject* prototype = pf::CreateChild(owner, TEMPLATE_NAME, pf::TemplateRoot::UI);
    prototype->SetActive(false);
    BuildTemplate(*prototype);
    return prototype;
}

void ZuUIP_ItemPopup_TopItem::_Init() {
    const pf::Transform* t = transform();
    _itemTexture = pf::Ref<pf::ui::TextureWidget>(ZuUIComponent::FindComponent<pf::ui::TextureWidget>(t, "Texture_Item", true));
    _itemNameLabel = pf::Ref<pf::ui::Label>(ZuUIComponent::FindComponent<pf::ui::Label>(t, "Label_Name", true));
    _itemStatLabel = pf::Ref<pf::ui::Label>(ZuUIComponent::FindComponent<pf::ui::Label>(t, "Label_Stat", true));
    _lightSpriteObj = pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(t, "Sprite_Light"));
    pf::Ref<ZuUIP_ItemPopup_TopItem> self(this);
    ZuUIButton::EventClick(gameObject(), [self] {
        if (self) self->OnItem();
    });
}

void ZuUIP_ItemPopup_TopItem::SetData(const std::any& data) {
    // The pointer form of any_cast gives null instead of throwing when the any is empty or holds
    // another type. The match is exact: a pointer to an ItemInfo does not count as one.
    const ItemInfo* info = std::any_cast<ItemInfo>(&data);
    if (!info) {
        _itemInfo.reset();
        return;
    }
    // The info is copied, callback included, but itemData stays a plain pointer that this entry
    // does not own, so the item row must outlive the entry.
    _itemInfo = *info;
    const ::ItemData* item = info->itemData;
    ZuUIComponent::SetTexture(_itemTexture.Get(), item ? item->GetIconTexture() : nullptr, false);
    // The colour is the second argument but is printed first: colour "ffc938" and name "Axe" give
    // "[ffc938]Axe".
    ZuUIComponent::SetLabel(_itemNameLabel.Get(),
                            item ? pf::Format("[{1}]{0}", item->GetItemName(), item->GetGradeColor(false)) : std::string());
    ZuUIComponent::SetLabel(_itemStatLabel.Get(), item ? item->GetCompletePoint() : std::string());
    SetGrayScale(info->isActiveOn);
}

// Each call sets both states in full, so an entry rebound from an unlit item to a lit one keeps
// nothing of the old look. When off, the stat is tinted 0.75 against 0.5 for icon and name, so it
// stays the brighter text.
void ZuUIP_ItemPopup_TopItem::SetGrayScale(bool isActiveOn) {
    if (pf::ui::TextureWidget* icon = _itemTexture.Get()) icon->SetGray(!isActiveOn);
    ZuUIComponent::SetActive(_lightSpriteObj.Get(), isActiveOn);
    const pf::Color main = isActiveOn ? ON_COLOR : OFF_COLOR;
    ZuUIComponent::SetColor(_itemTexture.Get(), main);
    ZuUIComponent::SetColor(_itemNameLabel.Get(), main);
    ZuUIComponent::SetColor(_itemStatLabel.Get(), isActiveOn ? ON_COLOR : OFF_STAT_COLOR);
}

void ZuUIP_ItemPopup_TopItem::OnItem() {
    // Calling an empty std::function throws, so a missing callback is ruled out here together with
    // missing info.
    if (!_itemInfo || !_itemInfo->itemData || !_itemInfo->onItem) return;
    // The callback may rebind this very entry; it runs on its own copy.
    const std::function<void(const ::ItemData*)> onItem = _itemInfo->onItem;
    onItem(_itemInfo->itemData);
}

void ZuUIP_ItemPopup_TopItem::_Clear() {
    _itemInfo.reset();
    ZuUIComponent::SetTexture(_itemTexture.Get(), nullptr, false);
    ZuUIComponent::SetLabel(_itemNameLabel.Get(), std::string());
    ZuUIComponent::SetLabel(_itemStatLabel.Get(), std::string());
}

} // namespace Duskwarden::PvE
