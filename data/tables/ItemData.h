#pragma once
// One row of the item table: an item of the survival match, the expedition
// or both, with its type, grade, weapon type, stats, stack sizes,
// ammunition, skill and texts. When the table is built (ItemDB), every row
// indexes its own recipe per map (which two materials make it) and the items
// it is itself a material of, so the panels read these instead of scanning
// the recipe list.
//
// Rows are owned by the table and shared by pointer; the material and
// material-of indexes point at rows of the same table, so a row is only
// ever used inside the table that built it.
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/model/ItemBaseStat.h"
#include "data/model/ItemTypeExtension.h"
#include "data/model/LoadableType.h"
#include "data/records/MapType.h"
#include "platform/lib/Color.h"
#include "platform/lib/Json.h"

class ItemData;
class ItemCombinationData;
struct SkillData;

namespace pf {
class Texture2D;
}

// A row of the crafting navigator's material tree, made by the item row.
struct NavigatorMaterialData {
    const ItemData* targetItem = nullptr; // the item whose recipe it belongs to
    const ItemData* item = nullptr;       // the material row
    bool isLeft = false;                  // the first material of the recipe
    int TreeGrade = 0;                    // depth in the tree, 1 for direct materials
};

class ItemData {
public:
    using MapType = Duskwarden::Model::MapType;
    using ItemType = Duskwarden::Model::ItemType;
    using ItemGrade = Duskwarden::Model::ItemGrade;
    using ItemSubType = Duskwarden::Model::ItemSubType;
    using WeaponType = Duskwarden::Model::ZuE_WEAPON_TYPE;
    using LoadableType = Duskwarden::Model::LoadableType;

    static constexpr std::int32_t Item_None = 0;
    static constexpr float BROKEN_WEAPON = 20.0f;

    // ---- from the table (read-only after decoding) ----
    std::int32_t code = 0;                          // "cod"; 0 is no item
    std::vector<MapType> mapTypeList;               // "mtl": maps the item exists on
    std::int32_t itemTypeCode = 0;                  // "itp": an ItemType value
    std::int32_t itemSubTypeCode = 0;               // "isu": an ItemSubType value
    std::string name;                               // "nam": the table's own name text
    std::int32_t randomQuantity = 0;                // "rqt": above 0 when also found at random
    WeaponType weaponType = WeaponType::NONE;       // "wpt"
    std::int32_t loadingCapacity = 0;               // "lcc": ammunition held when loaded
    ItemGrade itemGrade = ItemGrade::NONE;          // "igd"
    float baseOffence = 0.f;                        // "bof"
    std::int32_t defence = 0;                       // "def"
    std::int32_t healthContribution = 0;            // "hcb"
    std::int32_t staminaContribution = 0;           // "scb"
    std::int32_t skillId = 0;                       // "ski": skill row id, 0 for none
    std::int32_t maxInventorOverlapQty = 0;         // "mio": largest stack
    std::int32_t initialBundleQty = 0;              // "ibq": count of one found or made bundle
    LoadableType loadableType = LoadableType::NONE; // "lat"
    std::int32_t durability = 0;                    // "dbl"
    std::int32_t valueScore = 0;                    // "itv"
    std::vector<ItemBaseStat> properties;           // "prop": the first is the main stat
    std::vector<std::int32_t> childItemList;        // "cil": what the item evolves into
    float apGrowing = 0.f;                          // "ag"
    // Not in the table; they stay 0.
    float cooldown = 0.f;
    float globalCooldown = 0.f;

    ItemType itemType() const { return static_cast<ItemType>(itemTypeCode); }
    ItemSubType itemSubType() const { return static_cast<ItemSubType>(itemSubTypeCode); }

    ItemData();

    // ---- built by the table ----
    // Texts, recipe indexes and the material-of list; called once per row,
    // in table order, with the table's own lists.
    void Init(const std::vector<ItemData>& items, const std::vector<ItemCombinationData>& itemCombinations);

    std::map<MapType, bool> isHighRankItem;
    std::map<MapType, std::int32_t> augendItem;
    std::map<MapType, std::int32_t> addendItem;
    std::map<MapType, const ItemData*> augendItemData;
    std::map<MapType, const ItemData*> addendItemData;
    std::vector<const ItemData*> synthesizableItems;
    std::string itemName;
    std::string itemDesc;
    std::string itemConditionDesc;

    // ---- recipe ----
    std::int32_t GetMaterial1(MapType map) const;
    std::int32_t GetMaterial2(MapType map) const;
    const ItemData* GetMaterialData1(MapType map) const;
    const ItemData* GetMaterialData2(MapType map) const;
    bool IsHighRankItem(MapType map) const;
    bool IsExsitMaterial(MapType map) const;
    static bool IsExsitMaterial(const ItemData* item, MapType map);
    const std::vector<const ItemData*>& GetSynthesizableItems() const { return synthesizableItems; }
    // Every material code of the recipe tree: the two direct materials, then
    // the first one's tree, then the second's; no 0, codes may repeat.
    std::vector<std::int32_t> GetTotalMaterials(MapType map) const;
    // The tree as navigator rows, depth first, first material first.
    std::vector<NavigatorMaterialData> GetTotalMaterials(int grade, MapType map) const;
    bool IsMyMaterial(const ItemData* itemData, MapType map) const;
    bool IsRandomMaterialMakeItem(MapType map) const;

    // The field-item lists are any range of the battle's FieldItem records or
    // of pointers to them; only their item code `item` is read.
    template <class FieldItems>
    const ItemData* FindNonExistMaterial(const FieldItems& fieldItems, MapType map) const {
        return FindNonExistMaterialIn(CodesOf(fieldItems), map);
    }
    template <class FieldItems>
    bool CheckMaterialInFieldItems(const FieldItems& fieldItems) const {
        return CheckMaterialInCodes(CodesOf(fieldItems));
    }
    // The same two on the item codes themselves.
    const ItemData* FindNonExistMaterialIn(std::span<const std::int32_t> heldCodes, MapType map) const;
    bool CheckMaterialInCodes(std::span<const std::int32_t> heldCodes) const;

    // ---- texts, names and icons ----
    const std::string& GetItemName() const { return itemName; }
    const std::string& GetItemDesc() const { return itemDesc; }
    const std::string& GetItemConditionDesc() const { return itemConditionDesc; }
    std::string GetDicItemName() const;
    std::string GetItemColorName() const;
    std::string GetDicItemColorName() const;
    std::string GetGradeColor(bool grayed) const;
    pf::Texture2D* GetIconTexture() const;
    std::string GetItemCodeName() const;
    std::string GetItemTypeName() const;
    std::string GetWeaponTypeName() const;
    std::string GetCompletePoint() const;
    std::string GetStrategyIconName() const;

    // ---- classification ----
    bool IsLoadableItem() const;
    bool IsMagazineItem() const;
    bool IsQuiverItem() const;
    bool IsProjectileWeapon() const;
    bool IsPVEProjectileWeapon() const;
    bool HasDurability() const;
    bool IsBrokenItem() const;
    bool IsStackableItem() const;
    bool IsEquipable() const;
    bool IsFoodItem() const;
    bool IsAlcoholItem() const;
    bool IsWeaponOrArmor() const;
    // Two-way: BLADE_STAB counts for BLADE and STAB and they for it.
    bool isContainWeaponType(WeaponType weaponType) const;
    bool CheckStrategyMatching(std::span<const Duskwarden::Model::StrategyType> strategyTypes) const;
    Duskwarden::Model::TopItemType GetTopCategory() const;
    // The item table's FindItemsByTypes on TARSEL: the dictionary's similar items.
    std::vector<const ItemData*> GetFindItemsByTypes() const;

    // ---- skill ----
    // The skill row of skillId, or none.
    const SkillData* skillData() const;
    bool GetUseableSkill(bool isPvEModeItem) const;
    std::string GetItemSkillName(bool isPvEModeItem) const;
    std::string GetItemSpecialtyDesc(bool isPvEModeItem) const;
    std::string GetItemSkillDescAdd(bool isPvEModeItem) const;
    std::string GetItemSkillIcon(bool isPvEModeItem) const;
    std::string GetItemSpecialtyCooltime(bool isPvEModeItem) const;

    // ---- values ----
    int GetActivePoint() const;
    int CalculateActivePointGap(const ItemData& target) const;
    int IsMoreValueableThan(const ItemData& target) const;
    int GetNavigationPoint() const;
    float GetItemMakeMasteryPoint() const;
    pf::Color GetEquipColor() const;
    pf::Color GetGradeGradientTopColor() const;

    // ---- stats ----
    // The first stat of that ability, or none.
    const ItemBaseStat* GetItemOption(Duskwarden::Model::ItemBaseAbility baseAbility) const;
    std::string StatDesc(int addPoint) const;
    std::string StatDescBrief(int addPoint) const;

    // The stamina food category as the table gives it.
    std::int32_t staminaFoodCategoryCode() const { return staminaFoodCategory; }

private:
    std::int32_t staminaFoodCategory = 0; // "sfc": 1 for alcoholic drinks

    void InitMaterialItems(const std::vector<ItemData>& items,
                           const std::vector<ItemCombinationData>& itemCombinations);
    void InitSynthesizableItems(const std::vector<ItemData>& items,
                                const std::vector<ItemCombinationData>& itemCombinations);
    // The walks keep the rows of the current path, so a cyclic recipe list
    // ends instead of recursing for ever.
    void AppendNavigatorRows(int grade, MapType map, std::vector<NavigatorMaterialData>& out,
                             std::vector<const ItemData*>& path) const;
    void AppendTotalMaterials(MapType map, std::vector<std::int32_t>& out, std::vector<const ItemData*>& path) const;

    template <class FieldItems>
    static std::vector<std::int32_t> CodesOf(const FieldItems& fieldItems) {
        std::vector<std::int32_t> codes;
        for (const auto& fieldItem : fieldItems) {
            if constexpr (requires { fieldItem.item; }) {
                codes.push_back(fieldItem.item);
            } else {
                static_assert(
                    requires { fieldItem->item; }, "a field item or a pointer to one");
                if (fieldItem) codes.push_back(fieldItem->item);
            }
        }
        return codes;
    }

public:
    PF_JSON_FIELDS_IN_CLASS(ItemData, PF_JSON_KEY(code, "cod"), PF_JSON_KEY(mapTypeList, "mtl"),
                            PF_JSON_KEY(itemTypeCode, "itp"), PF_JSON_KEY(itemSubTypeCode, "isu"),
                            PF_JSON_KEY(name, "nam"), PF_JSON_KEY(randomQuantity, "rqt"),
                            PF_JSON_KEY(weaponType, "wpt"), PF_JSON_KEY(loadingCapacity, "lcc"),
                            PF_JSON_KEY(itemGrade, "igd"), PF_JSON_KEY(baseOffence, "bof"), PF_JSON_KEY(defence, "def"),
                            PF_JSON_KEY(healthContribution, "hcb"), PF_JSON_KEY(staminaContribution, "scb"),
                            PF_JSON_KEY(skillId, "ski"), PF_JSON_KEY(maxInventorOverlapQty, "mio"),
                            PF_JSON_KEY(initialBundleQty, "ibq"), PF_JSON_KEY(loadableType, "lat"),
                            PF_JSON_KEY(staminaFoodCategory, "sfc"), PF_JSON_KEY(durability, "dbl"),
                            PF_JSON_KEY(valueScore, "itv"), PF_JSON_KEY(properties, "prop"),
                            PF_JSON_KEY(childItemList, "cil"), PF_JSON_KEY(apGrowing, "ag"));
};
