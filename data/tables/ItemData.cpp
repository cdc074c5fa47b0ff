/*
 * Builds and answers questions about one row of the item table. Init runs first: it fetches the
 * localized texts and turns the flat recipe list into per-map indexes, and the recipe queries
 * later read those indexes instead of the list. The tree walks follow row pointers from material
 * to material and carry the current path, so they end even on cyclic data. Classification, point
 * and text methods work from the decoded fields; GetActivePoint, the floored value of the first
 * property, feeds the comparisons, the navigation score and the short descriptions. Skill texts go
 * through GetUseableSkill, which decides whether the row's skill applies in the given mode.
 */
#include "data/tables/ItemData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/lib/Format.h"

using namespace Duskwarden::Model;

namespace {

// The maps that have recipe indexes. The constructor seeds entries for these and InitMaterialItems
// fills only these, so a recipe listed for another map leaves no trace there and the getters
// answer with their fallback.
constexpr MapType kRecipeMaps[] = {MapType::TARSEL, MapType::SEOUL, MapType::EXPEDITION};

bool IsRecipeMap(MapType map) {
    return std::find(std::begin(kRecipeMaps), std::end(kRecipeMaps), map) != std::end(kRecipeMaps);
}

bool ItemDataHolds(const std::vector<MapType>& maps, MapType map) {
    return std::find(maps.begin(), maps.end(), map) != maps.end();
}

bool Carries(std::span<const std::int32_t> codes, std::int32_t code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Reads without inserting: operator[] would add a default entry and cannot be used on a const map.
// V is deduced from both the map and the fallback, so the two must agree in type.
template <class V>
V Lookup(const std::map<MapType, V>& map, MapType key, V fallback) {
    const auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}

// Item type codes 1 to 5 are the armour types; GetTopCategory files the same range under
// PROTECTOR.
bool IsArmorType(std::int32_t type) { return type >= 1 && type <= 5; }

// Floor of a float, held inside int's range.
int FloorToInt(float value) {
    // NaN fails both range tests below and would reach the cast, where converting it to int is
    // undefined.
    if (std::isnan(value)) return 0;
    const float f = std::floor(value);
    // The largest int has no exact float form and rounds up to 2147483648, one past the range. The
    // test therefore has to be >=, since a value equal to that bound already overflows the cast.
    // In range, 12.9 gives 12 and -2.5 gives -3.
    if (f >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (f <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(f);
}

pf::Color Opaque(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return pf::Color::FromColor32(pf::Color32{r, g, b, 255});
}

// Whether a row is on the current walk of a recipe tree: a cyclic recipe
// list (downloaded data) must end the walk, not recurse for ever.
bool OnPath(const std::vector<const ItemData*>& path, const ItemData* row) {
    return std::find(path.begin(), path.end(), row) != path.end();
}

} // namespace

// Gives the recipe maps explicit "no recipe" entries: flag false and both material codes 0. The
// two row-pointer maps stay empty, and a missing entry there reads as nullptr.
ItemData::ItemData() {
    for (MapType map : kRecipeMaps) {
        isHighRankItem[map] = false;
        augendItem[map] = 0;
        addendItem[map] = 0;
    }
}

// ---- construction ----

void ItemData::Init(const std::vector<ItemData>& items, const std::vector<ItemCombinationData>& itemCombinations) {
    // The texts are looked up by code, so the row must be decoded before Init runs.
    itemName = LocalizationDB::ItemName(code);
    itemDesc = LocalizationDB::ItemDesc(code);
    // Only EVOLUTION rows get a condition text; for other rows itemConditionDesc stays empty.
    if (itemSubType() == ItemSubType::EVOLUTION) itemConditionDesc = LocalizationDB::ItemConditionDesc(code);
    InitMaterialItems(items, itemCombinations);
    InitSynthesizableItems(items, itemCombinations);
}

void ItemData::InitMaterialItems(const std::vector<ItemData>& items,
                                 const std::vector<ItemCombinationData>& itemCombinations) {
    // Takes the first recipe whose result is this item and reads its map list. Further recipes
    // with the same result are not consulted.
    const auto recipe = std::find_if(itemCombinations.begin(), itemCombinations.end(),
                                     [this](const ItemCombinationData& c) { return c.result == code; });
    if (recipe == itemCombinations.end()) return;
    augendItemData.clear();
    addendItemData.clear();
    const auto rowOf = [&items](std::int32_t itemCode) -> const ItemData* {
        const auto it = std::find_if(items.begin(), items.end(),
                                     [itemCode](const ItemData& row) { return row.code == itemCode; });
        // The pointer refers to an element inside the vector itself, so the indexes hold only
        // while that vector is neither reallocated nor destroyed. Rows must not be added or
        // removed once Init has run.
        return it == items.end() ? nullptr : &*it;
    };
    const ItemData* augendRow = rowOf(recipe->augend);
    const ItemData* addendRow = rowOf(recipe->addend);
    for (MapType map : kRecipeMaps) {
        if (!ItemDataHolds(recipe->mapType, map)) continue;
        augendItem[map] = recipe->augend;
        addendItem[map] = recipe->addend;
        // The flag and the codes are set even when a material has no row in the table. A map can
        // thus report a recipe and a non-zero material code while GetMaterialData1 or
        // GetMaterialData2 returns nullptr.
        isHighRankItem[map] = true;
        if (augendRow) augendItemData[map] = augendRow;
        if (addendRow) addendItemData[map] = addendRow;
    }
}

void ItemData::InitSynthesizableItems(const std::vector<ItemData>& items,
                                      const std::vector<ItemCombinationData>& itemCombinations) {
    // Builds the reverse index, from material to products. It is not split by map: a product
    // appears here whichever maps its recipe is listed for, in the order of the recipe list.
    synthesizableItems.clear();
    for (const ItemCombinationData& recipe : itemCombinations) {
        if (!recipe.HasMaterial(code)) continue;
        const auto it = std::find_if(items.begin(), items.end(),
                                     [&recipe](const ItemData& row) { return row.code == recipe.result; });
        if (it == items.end()) continue;
        // Two recipes can use this material and give the same product; comparing row addresses
        // keeps that product in the list once.
        if (std::find(synthesizableItems.begin(), synthesizableItems.end(), &*it) == synthesizableItems.end())
            synthesizableItems.push_back(&*it);
    }
}

// ---- recipe ----

std::int32_t ItemData::GetMaterial1(MapType map) const { return Lookup(augendItem, map, 0); }
std::int32_t ItemData::GetMaterial2(MapType map) const { return Lookup(addendItem, map, 0); }
const ItemData* ItemData::GetMaterialData1(MapType map) const {
    // The type argument is spelled out because a bare nullptr would deduce std::nullptr_t for V
    // and clash with the map's pointer type.
    return Lookup<const ItemData*>(augendItemData, map, nullptr);
}
const ItemData* ItemData::GetMaterialData2(MapType map) const {
    return Lookup<const ItemData*>(addendItemData, map, nullptr);
}
bool ItemData::IsHighRankItem(MapType map) const { return Lookup(isHighRankItem, map, false); }
bool ItemData::IsExsitMaterial(MapType map) const { return GetMaterial1(map) != 0 || GetMaterial2(map) != 0; }
bool ItemData::IsExsitMaterial(const ItemData* item, MapType map) { return item && item->IsExsitMaterial(map); }

std::vector<std::int32_t> ItemData::GetTotalMaterials(MapType map) const {
    std::vector<std::int32_t> codes;
    std::vector<const ItemData*> path;
    AppendTotalMaterials(map, codes, path);
    // The walk pushes both codes without testing them, so the 0 of an absent material is removed
    // here in one pass. An item without recipe ends with an empty list.
    codes.erase(std::remove(codes.begin(), codes.end(), 0), codes.end());
    return codes;
}

void ItemData::AppendTotalMaterials(MapType map, std::vector<std::int32_t>& out,
                                    std::vector<const ItemData*>& path) const {
    // Puts both codes of this row out before going deeper. If A is made of B and C, and B of D and
    // E, the result for A is B, C, D, E.
    path.push_back(this);
    out.push_back(GetMaterial1(map));
    out.push_back(GetMaterial2(map));
    for (const ItemData* material : {GetMaterialData1(map), GetMaterialData2(map)}) {
        // Only materials that have a recipe on this map are entered. The path holds just the
        // ancestors of the current row, so a cycle stops here, while a material used in two
        // separate branches is still expanded in both.
        if (material && material->IsHighRankItem(map) && !OnPath(path, material))
            material->AppendTotalMaterials(map, out, path);
    }
    // Leaving the row takes it off the path again; otherwise a sibling branch using the same
    // material would be cut short.
    path.pop_back();
}

std::vector<NavigatorMaterialData> ItemData::GetTotalMaterials(int grade, MapType map) const {
    std::vector<NavigatorMaterialData> rows;
    std::vector<const ItemData*> path;
    AppendNavigatorRows(grade, map, rows, path);
    return rows;
}

void ItemData::AppendNavigatorRows(int grade, MapType map, std::vector<NavigatorMaterialData>& out,
                                   std::vector<const ItemData*>& path) const {
    // Works from row pointers, so a material code without a table row yields no navigator row,
    // although the code list above still contains it.
    path.push_back(this);
    const std::pair<const ItemData*, bool> materials[] = {{GetMaterialData1(map), true},
                                                          {GetMaterialData2(map), false}};
    for (const auto& [material, isLeft] : materials) {
        if (!material) continue;
        // With grade 0 at the start, direct materials get TreeGrade 1 and their own materials 2.
        // The row is added before the path test, so a material that closes a cycle is still shown
        // once at that point but not expanded.
        out.push_back(NavigatorMaterialData{this, material, isLeft, grade + 1});
        if (!OnPath(path, material)) material->AppendNavigatorRows(grade + 1, map, out, path);
    }
    path.pop_back();
}

// Returns the first recipe material whose code is not among the held ones, the left one before the
// right. Only presence counts, not quantity. A nullptr means that both are held or that there is
// no material row to ask for, so callers that need to tell these apart must check for a recipe as
// well.
const ItemData* ItemData::FindNonExistMaterialIn(std::span<const std::int32_t> heldCodes, MapType map) const {
    const ItemData* first = GetMaterialData1(map);
    if (first && !Carries(heldCodes, first->code)) return first;
    const ItemData* second = GetMaterialData2(map);
    if (second && !Carries(heldCodes, second->code)) return second;
    return nullptr;
}

bool ItemData::IsMyMaterial(const ItemData* itemData, MapType map) const {
    // An empty row (code 0) is nobody's material, also of an item without
    // recipe, whose material codes are 0.
    if (!itemData || itemData->code == Item_None) return false;
    return itemData->code == GetMaterial2(map) || itemData->code == GetMaterial1(map);
}

bool ItemData::CheckMaterialInCodes(std::span<const std::int32_t> heldCodes) const {
    // Decided: any map of the item whose recipe's two materials are both held
    // answers true, not only the last map of the list (which made the answer
    // depend on the order of mapTypeList). A map without recipe answers
    // false: its material codes are 0, which an empty slot would match.
    for (MapType map : mapTypeList) {
        if (!IsRecipeMap(map) || !IsHighRankItem(map)) continue;
        if (Carries(heldCodes, GetMaterial1(map)) && Carries(heldCodes, GetMaterial2(map))) return true;
    }
    return false;
}

// True as soon as one code in the whole recipe tree has no known row, or has neither a recipe nor
// a pass from ItemDB::IsPlacedItem on this map. An item without recipe has no codes to test and
// gives false.
bool ItemData::IsRandomMaterialMakeItem(MapType map) const {
    const ItemDB* table = GameDB::item();
    for (std::int32_t materialCode : GetTotalMaterials(map)) {
        const ItemData* row = table ? &table->FindFast(materialCode) : nullptr;
        // FindFast returns a reference, so a failed search shows as a row with code 0 and not as
        // null. Without an item table the first material already answers true.
        if (!row || row->code == Item_None) return true;
        // A material with its own recipe is passed over, because GetTotalMaterials has already put
        // that recipe's codes in the same list and they are tested in their own turn.
        if (!row->IsHighRankItem(map) && !ItemDB::IsPlacedItem(map, materialCode)) return true;
    }
    return false;
}

// ---- texts, names and icons ----

std::string ItemData::GetDicItemName() const { return LocalizationDB::DicItemName(code); }

// The placeholders are numbered, not positional: {1} is the colour and comes first, {0} is the
// name. An UNCOMMON item gives "[35ff94]name[-]".
std::string ItemData::GetItemColorName() const { return pf::Format("[{1}]{0}[-]", itemName, GetGradeColor(false)); }

std::string ItemData::GetDicItemColorName() const {
    return pf::Format("[{1}]{0}[-]", GetDicItemName(), GetGradeColor(false));
}

// Hex digits without a leading sign, ready to stand inside a colour tag. GetEquipColor holds the
// ungrayed values from UNCOMMON to LEGEND as numbers, so the two need to change together.
std::string ItemData::GetGradeColor(bool grayed) const {
    switch (itemGrade) {
    case ItemGrade::COMMON: return grayed ? "C9C9C9" : "C4C4C4";
    case ItemGrade::UNCOMMON: return grayed ? "519d75" : "35ff94";
    case ItemGrade::RARE: return grayed ? "317e9e" : "2ac0ff";
    case ItemGrade::EPIC: return grayed ? "8b51a3" : "d05eff";
    case ItemGrade::LEGEND: return grayed ? "98853b" : "ffd738";
    default: return "FFFFFF";
    }
}

pf::Texture2D* ItemData::GetIconTexture() const {
    auto* resources = dw::RoleOf<dw::CoreResources>();
    if (!resources) return nullptr;
    // The code is padded to five digits, so item 1234 loads "ItemIcon_01234". When that texture is
    // not found, "rainbow" stands in for it.
    if (pf::Texture2D* texture = resources->LoadTexture2D(pf::Format("ItemIcon_{0:00000}", code), false))
        return texture;
    return resources->LoadTexture2D("rainbow", false);
}

std::string ItemData::GetItemCodeName() const {
    const auto item = static_cast<ZuE_Item>(code);
    return PfEnumTable(item).ToString(item);
}

std::string ItemData::GetItemTypeName() const {
    if (itemType() == ItemType::WEAPON) return WeaponTypeExtension::GetName(weaponType);
    return ItemTypeExtension::GetItemTypeName(itemType());
}

std::string ItemData::GetWeaponTypeName() const { return WeaponTypeExtension::GetName(weaponType); }

std::string ItemData::GetCompletePoint() const {
    const std::string typeName = GetItemTypeName();
    const int point = GetActivePoint();
    // A point below 1 is left out, which leaves the type name alone with no trailing space or
    // zero.
    return point >= 1 ? pf::Format("{0} {1}", typeName, point) : typeName;
}

std::string ItemData::GetStrategyIconName() const {
    switch (itemType()) {
    case ItemType::HEALTH_FOOD: return "Ingame_Navi_Recently_Icon_Hit";
    case ItemType::STAMINA_FOOD: return "Ingame_Navi_Recently_Icon_Stamina";
    case ItemType::WEAPON: return "Ingame_Navi_Recently_Icon_Attack";
    case ItemType::TRAP: return "Ingame_Navi_Recently_Icon_Trap";
    default: return "Ingame_Navi_Recently_Icon_Defense";
    }
}

// ---- classification ----

bool ItemData::IsLoadableItem() const { return itemType() == ItemType::AMMO; }
// The loadable type alone does not tell a weapon from its ammunition, so AMMO rows are excluded
// first; IsQuiverItem does the same for arrows.
bool ItemData::IsMagazineItem() const { return itemType() != ItemType::AMMO && loadableType == LoadableType::BULLET; }
bool ItemData::IsQuiverItem() const { return itemType() != ItemType::AMMO && loadableType == LoadableType::ARROW; }
bool ItemData::IsProjectileWeapon() const {
    // Weapon type and loadable type must fit together: a BOW without ARROW, or a GUN without
    // BULLET, does not count.
    return (weaponType == WeaponType::BOW && loadableType == LoadableType::ARROW) ||
           (weaponType == WeaponType::GUN && loadableType == LoadableType::BULLET);
}
bool ItemData::IsPVEProjectileWeapon() const { return IsProjectileWeapon() || weaponType == WeaponType::THROW; }
bool ItemData::HasDurability() const { return durability > 0; }
bool ItemData::IsBrokenItem() const {
    // Durability plays no part here. Bows and guns always qualify, other items only with an
    // offence strictly above 20, so exactly 20 gives false.
    return baseOffence > BROKEN_WEAPON || weaponType == WeaponType::BOW || weaponType == WeaponType::GUN;
}
bool ItemData::IsStackableItem() const {
    // Tested before the switch because thrown weapons stack, while the WEAPON item type would fall
    // to the default and answer false.
    if (weaponType == WeaponType::THROW) return true;
    switch (itemType()) {
    case ItemType::HEALTH_FOOD:
    case ItemType::STAMINA_FOOD:
    case ItemType::AMMO:
    case ItemType::TRAP:
    case ItemType::MATERIAL: return true;
    default: return false;
    }
}
bool ItemData::IsEquipable() const { return IsArmorType(itemTypeCode) || itemType() == ItemType::WEAPON; }
bool ItemData::IsFoodItem() const {
    return itemType() == ItemType::HEALTH_FOOD || itemType() == ItemType::STAMINA_FOOD;
}
bool ItemData::IsAlcoholItem() const {
    return staminaFoodCategory == static_cast<std::int32_t>(StaminaFoodCategory::ALCHOLIC_DRINK);
}
bool ItemData::IsWeaponOrArmor() const {
    // Wider than IsEquipable by one case: traps count here but not there.
    return IsArmorType(itemTypeCode) || itemType() == ItemType::WEAPON || itemType() == ItemType::TRAP;
}
bool ItemData::isContainWeaponType(WeaponType type) const {
    if (weaponType == type) return true;
    const auto bladeOrStab = [](WeaponType t) { return t == WeaponType::BLADE || t == WeaponType::STAB; };
    // The combined type matches either half in both directions, but the halves do not match each
    // other: a BLADE row asked for STAB gives false.
    return (weaponType == WeaponType::BLADE_STAB && bladeOrStab(type)) ||
           (type == WeaponType::BLADE_STAB && bladeOrStab(weaponType));
}
bool ItemData::CheckStrategyMatching(std::span<const StrategyType> strategyTypes) const {
    return std::any_of(strategyTypes.begin(), strategyTypes.end(),
                       [this](StrategyType s) { return StrategyTypeExtension::CompareWithWeaponType(s, weaponType); });
}
TopItemType ItemData::GetTopCategory() const {
    // The range test comes first because the switch below has no case for the armour types.
    if (IsArmorType(itemTypeCode)) return TopItemType::PROTECTOR;
    switch (itemType()) {
    case ItemType::HEALTH_FOOD: return TopItemType::HEALTH_FOOD;
    case ItemType::STAMINA_FOOD: return TopItemType::STAMINA_FOOD;
    case ItemType::WEAPON: return TopItemType::WEAPON;
    case ItemType::TRAP: return TopItemType::TRAP;
    default: return TopItemType::MISC;
    }
}
std::vector<const ItemData*> ItemData::GetFindItemsByTypes() const {
    const ItemDB* table = GameDB::item();
    if (!table) return {};
    // The search is given the weapon type or the item type, not both: a row with a weapon type
    // passes NONE as item type, and other rows pass their item type with weapon type NONE.
    const ItemType type = weaponType != WeaponType::NONE ? ItemType::NONE : itemType();
    return table->FindItemsByTypes(MapType::TARSEL, type, weaponType);
}

// ---- values ----

int ItemData::GetActivePoint() const {
    // Item types 1 to 8 and traps have a point; other types give 0 whatever their properties say.
    const bool counted = (itemTypeCode >= 1 && itemTypeCode <= 8) || itemType() == ItemType::TRAP;
    // The empty test must come before front(), which is undefined on an empty vector.
    if (!counted || properties.empty()) return 0;
    return FloorToInt(properties.front().value);
}

int ItemData::CalculateActivePointGap(const ItemData& target) const {
    // Positive when this item has the higher point, negative when the target has.
    return GetActivePoint() - target.GetActivePoint();
}

int ItemData::IsMoreValueableThan(const ItemData& target) const {
    // Grade decides first and the point gap only breaks ties, so a higher grade wins even with a
    // lower point. The result is a grade difference in one case and a point difference in the
    // other, so only its sign is meaningful. It also relies on the numeric order of ItemGrade.
    if (itemGrade != target.itemGrade) return static_cast<int>(itemGrade) - static_cast<int>(target.itemGrade);
    return CalculateActivePointGap(target);
}

int ItemData::GetNavigationPoint() const {
    if (!IsFoodItem()) return GetActivePoint();
    // Food is scored by the whole bundle at a tenth of its points, with the fraction cut off:
    // point 25 in a bundle of 3 gives 75, then 7.5, then 7.
    const int product = GetActivePoint() * initialBundleQty;
    return static_cast<int>(static_cast<float>(product) * 0.1f);
}

float ItemData::GetItemMakeMasteryPoint() const {
    float point = 0.f;
    switch (itemGrade) {
    case ItemGrade::UNCOMMON: point = 1.0f; break;
    case ItemGrade::RARE: point = 2.0f; break;
    case ItemGrade::EPIC: point = 3.0f; break;
    case ItemGrade::LEGEND: point = 4.0f; break;
    default: break;
    }
    // Halved for the combined weapon type, so an EPIC one gives 1.5 instead of 3. Grades without a
    // case above stay at 0.
    return weaponType == WeaponType::BLADE_STAB ? point / 2.f : point;
}

pf::Color ItemData::GetEquipColor() const {
    switch (itemGrade) {
    case ItemGrade::UNCOMMON: return Opaque(53, 255, 148);
    case ItemGrade::RARE: return Opaque(42, 192, 255);
    case ItemGrade::EPIC: return Opaque(208, 94, 255);
    case ItemGrade::LEGEND: return Opaque(255, 215, 56);
    default: return Opaque(255, 255, 255);
    }
}

pf::Color ItemData::GetGradeGradientTopColor() const { return ItemGradeExtension::GetGradientTopColor(itemGrade); }

// ---- stats ----

const ItemBaseStat* ItemData::GetItemOption(ItemBaseAbility baseAbility) const {
    // The result points into properties, so it must not be kept past a change to that vector.
    const auto it = std::find_if(properties.begin(), properties.end(),
                                 [baseAbility](const ItemBaseStat& s) { return s.baseAbility == baseAbility; });
    return it == properties.end() ? nullptr : &*it;
}

std::string ItemData::StatDesc(int addPoint) const {
    std::string text = GetItemColorName();
    if (!properties.empty()) {
        text += '\n';
        // Outside the PvE scene a blank line separates the name from the stats; in PvE they follow
        // directly.
        if (ZuGameManager::Instance().p_currentGameScene() != ZuE_GAMESCENE_TYPE::PvE) text += '\n';
    }
    for (std::size_t i = 0; i < properties.size(); ++i) {
        const ItemBaseStat& stat = properties[i];
        const ItemOptionData* option = stat.optionData();
        if (!option) {
            ZuLogger::LogError("ItemOptionData is NULL!");
            continue;
        }
        std::string valueText;
        // A value of 0 leaves the text empty, so only the stat's name appears, followed by the
        // space from the format. Positive values get an explicit plus sign.
        if (stat.value != 0.f) {
            valueText = ItemBaseAbilityExtension::StringFormat(option->itemBaseAbility, stat.value);
            if (stat.value > 0.f) valueText = pf::Format("+{0}", valueText);
        }
        const std::string name = ItemBaseAbilityExtension::GetPropertyName(stat.baseAbility);
        // addPoint concerns only the main stat at index 0. Later stats start their own line and
        // ignore it.
        if (i > 0) {
            text += '\n';
            text += pf::Format("{0} {1}", name, valueText);
        } else if (addPoint == 0) {
            text += pf::Format("{0} {1}", name, valueText);
        } else if (stat.baseAbility == ItemBaseAbility::ITEM_AP || stat.baseAbility == ItemBaseAbility::ITEM_DP) {
            // A negative number brings its own minus sign, while a positive one needs the plus
            // written in the format.
            const std::string added = addPoint < 0 ? pf::Format("[F22613]{0}[-]", addPoint)
                                                   : pf::Format("[54CA58]+{0}[-]", addPoint);
            // The arguments are out of reading order: {2} is the name, {0} the value, {1} the
            // change. A value text of "+24" with addPoint 3 reads "name +24[FFFFFF]
            // ([54CA58]+3[-])[-]", the inner tag colouring only the change.
            text += pf::Format("{2} {0}[FFFFFF] ({1})[-]", valueText, added, name);
        }
    }
    return text;
}

std::string ItemData::StatDescBrief(int addPoint) const {
    const int point = GetActivePoint();
    std::string number;
    // With point 24, addPoint 3 gives "24([54CA58]+3[-])", -3 gives "24([F22613]-3[-])" and 0
    // gives plain "24".
    if (addPoint >= 1)
        number = pf::Format("{0}([54CA58]+{1}[-])", point, addPoint);
    else if (addPoint < 0)
        number = pf::Format("{0}([F22613]{1}[-])", point, addPoint);
    else
        number = pf::Format("{0}", point);
    if (IsArmorType(itemTypeCode) || itemType() == ItemType::AMMO)
        return LocalizationDB::StringFormat("방어력 +{0}", number);
    if (itemType() == ItemType::WEAPON) return LocalizationDB::StringFormat("공격력 +{0}", number);
    return "???";
}

// ---- skill ----

const SkillData* ItemData::skillData() const {
    const SkillDB* table = GameDB::skill();
    // Id 0 means no skill and is not looked up. The row is fetched anew on each call, so nothing
    // here holds on to a skill pointer.
    return table && skillId != 0 ? table->Find(skillId) : nullptr;
}

// The gate for the skill texts below. It is true only when skillData() found a row, which is why
// those getters dereference skillData() without a null test of their own; keep that guarantee when
// changing this.
bool ItemData::GetUseableSkill(bool isPvEModeItem) const {
    const SkillData* skill = skillData();
    return skill && skill->UseableSkill(isPvEModeItem);
}

std::string ItemData::GetItemSkillName(bool isPvEModeItem) const {
    return GetUseableSkill(isPvEModeItem) ? skillData()->GetName(isPvEModeItem) : std::string();
}

std::string ItemData::GetItemSpecialtyDesc(bool isPvEModeItem) const {
    return GetUseableSkill(isPvEModeItem) ? skillData()->GetDesc(isPvEModeItem) : std::string();
}

std::string ItemData::GetItemSkillDescAdd(bool isPvEModeItem) const {
    return GetUseableSkill(isPvEModeItem) ? skillData()->GetDescAdd(isPvEModeItem) : std::string();
}

std::string ItemData::GetItemSkillIcon(bool isPvEModeItem) const {
    return GetUseableSkill(isPvEModeItem) ? skillData()->GetIconSprite() : std::string();
}

std::string ItemData::GetItemSpecialtyCooltime(bool isPvEModeItem) const {
    const SkillData* skill = skillData();
    // The null test must stand before the read of coolTime. A cooldown below 1 gives an empty
    // string, as does a skill not usable in this mode; a cooldown of 30 gives the localized label
    // and 30 in parentheses.
    if (!skill || skill->coolTime < 1 || !GetUseableSkill(isPvEModeItem)) return {};
    return pf::Format("({0} {1})", LocalizationDB::Dynamic("쿨타임"), skill->coolTime);
}
