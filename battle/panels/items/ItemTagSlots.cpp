/*
 * Decides which tags an item earns and puts them into two badges. Each rule compares the item with
 * the navigator or the player's belongings and adds at most one tag through AddOption, which takes
 * the first free slot. SetTag passes the tag to the badge, whose report updates `tags`. Slots go
 * to whoever comes first, so RefreshOption must precede a new item's rules, and the order of the
 * rule calls is their priority.
 */
#include "battle/panels/items/ItemTagSlots.h"

#include <algorithm>

#include "battle/panels/Ingame_TreeNavigator.h"
#include "battle/panels/items/ItemMastery.h"
#include "battle/panels/items/ItemPopup_Option.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "data/model/Inventory.h"
#include "data/model/ItemTypeExtension.h"
#include "data/tables/ItemData.h"

using Duskwarden::Model::FieldItem;
using Duskwarden::Model::ItemOption;
using Duskwarden::Model::ItemType;

namespace {

const PlayerContext* Player() {
    const Ingame* session = Ingame::inst();
    return session ? session->player.get() : nullptr;
}

} // namespace

void ItemTagSlots::AddOption(ItemOption option) {
    if (!tags[0])
        SetTag(0, option);
    else if (!tags[1])
        SetTag(1, option);
}

void ItemTagSlots::SetTag(int slot, ItemOption option) {
    if (slot < 0 || slot >= static_cast<int>(badges.size())) return;
    ItemPopup_Option* badge = badges[static_cast<std::size_t>(slot)].Get();
    if (!badge) return;
    // The badge calls the report before SetTag returns and does not keep it, so the captured
    // `this` is not used later.
    badge->SetTag(option, [this, slot](bool used) { tags[static_cast<std::size_t>(slot)] = used; });
}

void ItemTagSlots::RefreshOption() {
    SetTag(0, ItemOption::NONE);
    SetTag(1, ItemOption::NONE);
}

void ItemTagSlots::TagNavigatorMaterial(const FieldItem& item) {
    const Ingame_TreeNavigator* navigator = Ingame_TreeNavigator::inst();
    if (navigator && navigator->IsMaterial(item.item)) AddOption(ItemOption::NAVI_MATERIAL);
}

void ItemTagSlots::TagEquipable(const FieldItem& item, const ItemData& row) {
    if (!row.IsEquipable()) return;
    const bool weapon = row.itemType() == ItemType::WEAPON;
    // Each warning returns at once, so a weapon of unsuited type is never also tagged as broken or
    // recommended.
    if (weapon && !item_mastery::IsVeteranGrade(row)) {
        AddOption(ItemOption::LOW_VETERAN_GRADE);
        return;
    }
    if (weapon && item.weaponAlmostBroken) {
        AddOption(ItemOption::BROKEN);
        return;
    }
    const PlayerContext* player = Player();
    const FieldItem* worn = player ? player->GetEquipedFieldItem(row.itemType()) : nullptr;
    const ItemData* wornRow = worn ? worn->GetItemData() : nullptr;
    // Nothing worn in that place counts as worse than anything. The comparison is strict: against
    // a worn score of 100, 101 is recommended and another 100 is not.
    if (!wornRow || wornRow->valueScore < row.valueScore) AddOption(ItemOption::RECOMMAND);
}

void ItemTagSlots::TagConsumable(const ItemData& row) {
    if (!row.IsFoodItem()) return;
    const PlayerContext* player = Player();
    if (!player || !player->inventory) return;
    // The best other food of the kind, valued per bundle as held.
    int best = 0;
    for (const FieldItem& held : player->inventory->FieldItems) {
        const ItemData* heldRow = held.GetItemData();
        // Stacks of the same food are skipped, so holding some of it does not stop its own
        // recommendation.
        if (!heldRow || heldRow->itemTypeCode != row.itemTypeCode || heldRow->code == row.code) continue;
        // Multiplying before the integer division keeps part bundles: a score of 30 per bundle of
        // 2 gives 15 for one piece and 75 for five. A bundle size of 0 counts as worth 0 and
        // avoids dividing by it.
        const int value =
            heldRow->initialBundleQty == 0 ? 0 : heldRow->valueScore * held.quantity / heldRow->initialBundleQty;
        best = std::max(best, value);
    }
    if (row.valueScore > best) AddOption(ItemOption::RECOMMAND);
}

void ItemTagSlots::TagHeld(const FieldItem& item) {
    const PlayerContext* player = Player();
    if (!player) return;
    const bool held = (player->inventory && player->inventory->HaveItem(item.item)) ||
                      (player->equipments && player->equipments->HaveItem(item.item));
    if (held) AddOption(ItemOption::HAVE);
}
