/*
 * Shows one higher item as a list row and turns a press on it into a request to the bag popup.
 * BuildTemplate creates the named children, _Init finds them again by those names, and SetData
 * fills them and keeps the item pointer that the press later sends. _Clear drops that pointer, so
 * an empty row has nothing to send.
 */
#include "expedition/explore/bag/ZuUIP_Expedition_BagPopUp_TopItem.h"

#include <memory>

#include "data/tables/ItemData.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Box.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

namespace Duskwarden::PvE {

void ZuUIP_Expedition_BagPopUp_TopItem::BuildTemplate(pf::SceneObject& root) {
    pf::CreateChild(root, "Texture_Item", pf::TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    pf::CreateChild(root, "Label_Name", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(root, "Active", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(90.0f, 90.0f, 0.0f));
    root.AddComponent<ZuUIP_Expedition_BagPopUp_TopItem>();
}

// The child names must match the ones BuildTemplate gives. The click handler tests its own
// reference to the row before it calls into it.
void ZuUIP_Expedition_BagPopUp_TopItem::_Init() {
    const pf::Transform* t = transform();
    texture_Item = pf::Ref<pf::ui::TextureWidget>(ZuUIComponent::FindComponent<pf::ui::TextureWidget>(t, "Texture_Item", true));
    label_Name = pf::Ref<pf::ui::Label>(ZuUIComponent::FindComponent<pf::ui::Label>(t, "Label_Name", true));
    active = pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(t, "Active"));
    pf::Ref<ZuUIP_Expedition_BagPopUp_TopItem> self(this);
    ZuUIButton::EventClick(gameObject(), [self] {
        if (self) self->OnClick_Btn();
    });
}

void ZuUIP_Expedition_BagPopUp_TopItem::SetData(const std::any& data) {
    // The pointer form of any_cast gives null for another type instead of throwing, so a foreign
    // payload or a null item leaves the row as it was.
    const Entry* entry = std::any_cast<Entry>(&data);
    if (!entry || !entry->first) return;
    item = entry->first;
    ZuUIComponent::SetTexture(texture_Item.Get(), item->GetIconTexture(), false);
    // The arguments are placed in reverse: a name "Axe" with the colour "FF0000" becomes
    // "[FF0000]Axe".
    ZuUIComponent::SetLabel(label_Name.Get(), pf::Format("[{1}]{0}", item->GetItemName(), item->GetGradeColor(false)));
    ZuUIComponent::SetActive(active.Get(), entry->second);
}

void ZuUIP_Expedition_BagPopUp_TopItem::_Clear() {
    item = nullptr;
    ZuUIComponent::SetTexture(texture_Item.Get(), nullptr, false);
    ZuUIComponent::SetLabel(label_Name.Get(), std::string());
    ZuUIComponent::SetActive(active.Get(), false);
}

void ZuUIP_Expedition_BagPopUp_TopItem::_OnClick_Btn() {
    if (!item) return;
    // The aliasing constructor with an empty owner makes a shared_ptr that points at the item
    // without owning it. Receivers never delete the item, but it must outlive the event.
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::EXPEDITION_UPDATE_BAG_POPUP, ZuE_OBJECT_ID::EXPEDITION_BAG_POPUP,
                            ZuE_OBJECT_ID::EXPEDITION_BAG_POPUP,
                            {pf::Box(std::shared_ptr<const ::ItemData>(std::shared_ptr<void>(), item))});
}

} // namespace Duskwarden::PvE
