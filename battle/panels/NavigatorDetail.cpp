#include "battle/panels/NavigatorDetail.h"

#include <string>

#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "platform/ui/Label.h"

namespace {

using Duskwarden::Model::ItemType;

// The item the player has in the target's slot, or none.
const ItemData* EquippedInSlot(ItemType slot) {
    const Ingame* session = Ingame::inst();
    const PlayerContext* player = session ? session->player.get() : nullptr;
    const auto* equipped = player ? player->GetEquipedFieldItem(slot) : nullptr;
    const ItemDB* items = GameDB::item();
    const ItemData* row = nullptr;
    if (!equipped || !items || !items->TryFind(equipped->item, row)) return nullptr;
    return row;
}

std::string EquipLine(const ItemData& target) {
    const ItemType slot = target.itemType();
    const bool weapon = slot == ItemType::WEAPON;
    const ItemData* equipped = EquippedInSlot(slot);
    if (!equipped) return LocalizationDB::Dynamic(weapon ? "현재 장착 무기 없음" : "현재 장착 방어구 없음");
    const std::string name = equipped->GetItemName();
    const std::string colour = equipped->GetGradeColor(false);
    if (weapon) return LocalizationDB::StringFormat("현재 무기:\\n[{1}]{0}[-]", name, colour);
    const char* key = slot == ItemType::CHEST_PROTECTOR || slot == ItemType::TRINKET ? "현재 {2}:\\n[{1}]{0}[-]"
                                                                                     : "현재 {2} 방어구:\\n[{1}]{0}[-]";
    return LocalizationDB::StringFormat(key, name, colour, equipped->GetItemTypeName());
}

} // namespace

void NavigatorDetail::SetDesc3(NavigatorType type, const ItemData& targetItem) {
    pf::ui::Label* line = desc3.Get();
    if (!line) return;
    if (type == NavigatorType::ProduceImmediately) {
        if (targetItem.itemType() == ItemType::WEAPON)
            line->SetText(LocalizationDB::StringFormat("경험치 +2\\n{0} 숙련도+{1}", targetItem.GetWeaponTypeName(),
                                                       targetItem.GetItemMakeMasteryPoint()));
        else
            line->SetText(LocalizationDB::Dynamic("경험치 +2"));
    } else if (type == NavigatorType::EquipImmediately) {
        line->SetText(EquipLine(targetItem));
    }
}
