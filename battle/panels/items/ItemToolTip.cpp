/*
 * Shows an item's name and a one-line effect at an anchor for a few seconds, with a button for
 * requesting it from the team. Open does the work: it stops the running countdown, places the
 * tooltip, remembers the code, fills the labels and starts a new countdown. The button sends the
 * remembered code, so the request concerns the item opened last.
 */
#include "battle/panels/items/ItemToolTip.h"

#include <cmath>
#include <string>

#include "battle/facade/Ingame_Socket.h"
#include "battle/connection/records/TeamAlertType.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

using Duskwarden::Model::ItemType;

namespace {

constexpr float kTooltipRequestY = -60.f;
constexpr int kTooltipRequestWidth = 160;
constexpr int kTooltipRequestHeight = 60;
constexpr int kTooltipRequestDepth = 8;

} // namespace

ItemToolTip& ItemToolTip::Build(pf::SceneObject& root) {
    auto* name = pf::CreateChild(root, "Label_Name", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    auto* desc = pf::CreateChild(root, "Label_Desc", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    // The request button under the item's name and description, at the
    // tooltip's place beside the slot it opened at.
    pf::SceneObject* button = dw::templates::Hit<pf::ui::Sprite>(root, "Btn_Request", 0.f, kTooltipRequestY,
                                                                 kTooltipRequestWidth, kTooltipRequestHeight,
                                                                 kTooltipRequestDepth, pf::TemplateRoot::UI)
                                  ->gameObject();
    auto* tooltip = root.AddComponent<ItemToolTip>();
    tooltip->itemName = name;
    tooltip->itemDesc = desc;
    // The click handler goes through a Ref instead of the raw pointer and does nothing when the
    // Ref yields no tooltip.
    ZuUIButton::EventClick(button, [target = pf::Ref<ItemToolTip>(tooltip)] {
        if (ItemToolTip* live = target.Get()) live->OnClickRequestItem();
    });
    root.SetActive(false);
    return *tooltip;
}

void ItemToolTip::Open(std::int32_t itemCode, pf::Transform* anchor) {
    // Without this the earlier countdown would close the new item: opened at 0 s and again at 2 s,
    // the tooltip would vanish at 3 s instead of 5 s.
    if (autoClose_.IsRunning()) StopRoutine(autoClose_);
    pf::Transform* at = gameObject()->transform();
    if (anchor) {
        const pf::Vector3 world = anchor->Position();
        at->SetPosition({world.x, world.y, 0.f});
    }
    pf::Vector3 local = at->LocalPosition();
    // The offset is applied in local units after the world position is set: an anchor that falls
    // at local y 100 puts the tooltip at 45 with the default -55.
    at->SetLocalPosition({local.x, local.y + adjustedPositionY, 0.f});
    // Code 0 is handled after the countdown is stopped, so no routine is left running for the
    // hidden tooltip. selectedItemCode keeps its former value.
    if (itemCode == 0) {
        gameObject()->SetActive(false);
        return;
    }
    selectedItemCode = itemCode;
    Describe(itemCode);
    gameObject()->SetActive(true);
    autoClose_ = StartRoutine(AutoClose(), "AutoClose");
}

void ItemToolTip::Describe(std::int32_t itemCode) {
    const ItemDB* items = GameDB::item();
    const ItemData* row = nullptr;
    if (!items || !items->TryFind(itemCode, row) || !row) {
        ZuLogger::LogWarning(pf::Format("[ItemToolTip.Open] no item row {0}", itemCode));
        if (itemName) itemName->SetText({});
        if (itemDesc) itemDesc->SetText("???");
        return;
    }
    // Used by the two food cases only; armour and weapons show their active point. It rounds down,
    // so 12.7 gives 12, and an item without stats gives 0.
    const int firstStat = row->properties.empty() ? 0 : static_cast<int>(std::floor(row->properties.front().value));
    std::string text;
    switch (row->itemType()) {
    case ItemType::ARM_PROTECTOR:
    case ItemType::CHEST_PROTECTOR:
    case ItemType::HEAD_PROTECTOR:
    case ItemType::LEG_PROTECTOR:
    case ItemType::TRINKET: text = LocalizationDB::StringFormat("방어력 +{0}", row->GetActivePoint()); break;
    case ItemType::HEALTH_FOOD: text = "체력 +" + std::to_string(firstStat); break;
    case ItemType::STAMINA_FOOD: text = "스테미너 +" + std::to_string(firstStat); break;
    case ItemType::WEAPON: text = LocalizationDB::StringFormat("공격력 +{0}", row->GetActivePoint()); break;
    case ItemType::AMMO: text = LocalizationDB::Dynamic("장전용"); break;
    default: text = "???"; break;
    }
    if (itemName) itemName->SetText(row->GetItemColorName());
    if (itemDesc) itemDesc->SetText(text);
}

pf::Routine ItemToolTip::AutoClose() {
    co_await pf::WaitForSeconds(kShowSeconds);
    // The tooltip may have been hidden by other means during the wait, in which case there is
    // nothing to do.
    if (gameObject()->ActiveSelf()) gameObject()->SetActive(false);
}

void ItemToolTip::OnClickRequestItem() {
    ZuLogger::Log("[ItemToolTip.OnClickRequestItem]");
    // Without a socket the click is logged and nothing is sent.
    if (Ingame_Socket* socket = Ingame_Socket::instance())
        socket->SendTeamAlert(Duskwarden::Model::TeamAlertType::RequestItem, selectedItemCode, {});
}
