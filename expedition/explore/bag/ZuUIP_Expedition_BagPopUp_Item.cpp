#include "expedition/explore/bag/ZuUIP_Expedition_BagPopUp_Item.h"

#include <algorithm>
#include <array>
#include <memory>
#include <tuple>

#include "core/text/Korean.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ItemTypeExtension.h"
#include "data/records/MapType.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/ItemData.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "platform/lib/Format.h"

namespace Duskwarden::PvE {

namespace {

using Duskwarden::Model::ItemBaseAbility;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::MapType;

// The stat that orders items of one type; NONE for the types ordered by
// item code alone.
ItemBaseAbility BagSortStatOf(ItemType type) {
    switch (type) {
    case ItemType::ARM_PROTECTOR:
    case ItemType::CHEST_PROTECTOR:
    case ItemType::HEAD_PROTECTOR:
    case ItemType::LEG_PROTECTOR:
    case ItemType::TRINKET: return ItemBaseAbility::ITEM_DP;
    case ItemType::HEALTH_FOOD: return ItemBaseAbility::ITEM_HPRCVRY;
    case ItemType::STAMINA_FOOD: return ItemBaseAbility::ITEM_SPRCVRY;
    case ItemType::WEAPON: return ItemBaseAbility::ITEM_AP;
    case ItemType::TRAP: return ItemBaseAbility::TRUE_DMG_TRAP;
    default: return ItemBaseAbility::NONE;
    }
}

// Smaller sorts first. The fields after typeOrder are left 0 where a row's
// rule stops (worn rows, ammunition), so those rows tie there.
using BagSortKey = std::tuple<int, int, int, int, int, float, int>;

BagSortKey BagSortKeyOf(const ZuUIP_Expedition_BagPopUp_Item::ItemInfo& row) {
    const ::ItemData* data = row.fieldItem.GetItemData();
    const int upper = ZuUIP_Expedition_BagPopUp_Item::HasUpperItem(data) ? 0 : 1;
    const int place = static_cast<int>(row._hasType);
    const ItemType type = data ? data->itemType() : ItemType::NONE;
    const int typeOrder = Duskwarden::Model::WeaponTypeExtension::ItemTypeOrder(type);
    if (place <= static_cast<int>(ZuE_HAS_TYPE::Character_Third)) return {upper, place, typeOrder, 0, 0, 0.f, 0};
    if (type == ItemType::AMMO)
        return {upper, place, typeOrder, static_cast<int>(data->loadableType), 0, 0.f, 0};
    const int grade = data ? static_cast<int>(data->itemGrade) : 0;
    float stat = 0.f;
    if (data) {
        const ItemBaseAbility ability = BagSortStatOf(type);
        if (ability != ItemBaseAbility::NONE)
            if (const auto* option = data->GetItemOption(ability)) stat = option->value;
    }
    return {upper, place, typeOrder, 0, -grade, -stat, -row.fieldItem.item};
}

std::string BagText(std::string_view key) { return LocalizationDB::Dynamic(key); }

} // namespace

bool ZuUIP_Expedition_BagPopUp_Item::HasUpperItem(const ::ItemData* item) {
    if (!item) return false;
    return std::any_of(item->synthesizableItems.begin(), item->synthesizableItems.end(), [](const ::ItemData* row) {
        return row && std::find(row->mapTypeList.begin(), row->mapTypeList.end(), MapType::EXPEDITION) !=
                          row->mapTypeList.end();
    });
}

std::vector<ZuUIP_Expedition_BagPopUp_Item::ItemInfo>
ZuUIP_Expedition_BagPopUp_Item::CollectRows(const ZuPvEGameManager* manager) {
    std::vector<ItemInfo> rows;
    if (!manager) return rows;
    if (manager->myTeam) {
        constexpr std::array slots{ZuPvETeam::CharacterID::FIRST, ZuPvETeam::CharacterID::SECOND,
                                   ZuPvETeam::CharacterID::THIRD};
        for (const ZuPvETeam::CharacterID slot : slots) {
            const auto unit = manager->myTeam->GetCharacter(slot);
            if (!unit) continue;
            for (const Duskwarden::Model::FieldItem* worn : unit->GetEquipments().GetAllItems()) {
                if (!worn || worn->IsEmpty()) continue;
                rows.push_back({*worn, static_cast<ZuE_HAS_TYPE>(static_cast<std::int32_t>(slot)), unit->p_SkinCode});
            }
        }
    }
    for (const Duskwarden::Model::FieldItem& item : manager->p_Warehouse.FieldItems)
        if (!item.IsEmpty()) rows.push_back({item, ZuE_HAS_TYPE::Warehouse, 0});
    for (const Duskwarden::Model::FieldItem& item : manager->p_Bag.FieldItems)
        if (!item.IsEmpty()) rows.push_back({item, ZuE_HAS_TYPE::Bag, 0});
    SortRows(rows);
    return rows;
}

void ZuUIP_Expedition_BagPopUp_Item::SortRows(std::vector<ItemInfo>& rows) {
    std::vector<std::pair<BagSortKey, std::size_t>> keyed;
    keyed.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) keyed.emplace_back(BagSortKeyOf(rows[i]), i);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ItemInfo> sorted;
    sorted.reserve(rows.size());
    for (const auto& entry : keyed) sorted.push_back(std::move(rows[entry.second]));
    rows = std::move(sorted);
}

ZuExpeditionFindDesc ZuExpeditionFindDesc::Build(const ::ItemData& item, const PlacedItemData* placed) {
    ZuExpeditionFindDesc desc;
    desc.title = Korean::ReplaceJosa(pf::Format(BagText("탐색: {0}(을)를 찾으려면..."), item.GetItemName()));
    std::vector<std::string> others;
    if (placed) {
        for (std::size_t i = 0; i < placed->entries.size(); ++i) {
            const PlacedItemData::Entry& entry = placed->entries[i];
            if (i < 2)
                desc.locations.push_back({entry.GetFieldName(), pf::Format(BagText("{0}개"), entry.count)});
            else
                others.push_back(entry.GetFieldName());
        }
    }
    if (item.randomQuantity > 0) others.push_back(BagText("무작위위치"));
    if (!others.empty()) {
        std::string joined;
        for (std::size_t i = 0; i < others.size(); ++i) joined += (i ? ", " : "") + others[i];
        desc.detail = pf::Format(BagText(others.size() >= 2 ? "에도 등장합니다." : "에 등장합니다."), joined);
    }
    if (item.IsHighRankItem(MapType::EXPEDITION)) {
        if (!desc.detail.empty()) desc.detail += "\n";
        desc.detail += BagText("제작으로만 만들 수 있습니다");
    }
    return desc;
}

} // namespace Duskwarden::PvE
