#pragma once
// The items of one battle character: FieldItem (one stack on the island),
// Inventory (the bag), Equipments (the worn items by slot), TeamInventory and
// TeamInvenBox (a team's shared box) and DropItemInfo (a wild animal's drops).
//
// In server-run matches the battle server sends these whole and the client
// only reads them (does an item fit, how many rounds are loaded, which weapon
// kind is in hand). The operations that change a bag serve the modes in
// which the client keeps it itself: the expedition, the scripted tutorials
// and the prologue.
//
// Item rows come from the item table (GameDB::item()); a code without a row
// answers none, 0 or false everywhere here.
//
// Decided:
// - The records are C++ values. A bag or an equipment set holds its stacks
//   itself; a find operation hands out a pointer to the stored stack, so a
//   change through it changes the bag (the pointer lasts until the bag next
//   gains or loses a stack). Copying a FieldItem copies its attachment list
//   too: a copy that shared it would let an edit of one item's silencer list
//   change another's, and nothing relies on the sharing.
// - DeepCopy() copies every field that travels (defence, defenceAdd and
//   useSilencer included): the battle's item popup sends such copies to the
//   server, and a copy without them would report a protector without defence
//   and a gun without its silencer.
// - The row of an item is looked up each time it is asked (the table's
//   index makes that cheap) rather than cached: a new load of the tables
//   replaces the item table, and a cached row would then point into the
//   freed one.
// - The name and stat texts of an item whose code has no row are empty.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/model/ItemTypeExtension.h"
#include "data/model/LoadableType.h"
#include "data/model/ZuPvEUtility.h"
#include "platform/lib/Json.h"

class ItemData;

namespace Duskwarden::Model {

// Item codes of the two silencer items.
inline constexpr std::int32_t kSilencerItem = 53001;
inline constexpr std::int32_t kSilencerItemAlt = 53012;

// One item instance (one stack).
struct FieldItem {
    std::string fieldItemCode;      // "fin": key of this instance in the match; requests name an item by it
    std::int32_t item = 0;          // "itm": item code; 0 is an empty slot
    std::int32_t loadingQuantity = 0; // "lqt": rounds loaded (bow, gun, quiver, magazine)
    // "aiids": item codes attached to this item (the silencers). A null in
    // the message makes it absent, which the silencer tests tell apart.
    std::optional<std::vector<std::int32_t>> attachedItem = std::vector<std::int32_t>{};
    std::int32_t quantity = 0;      // "bqt": count in this stack
    float offence = 0;              // "ofc"
    float offenceAdd = 0;           // "ofe": bonus or malus on top of offence
    float defence = 0;              // "dfc"
    float defenceAdd = 0;           // "dfe"
    bool weaponAlmostBroken = false; // "alb"
    bool useSilencer = false;       // "sil"

    // The item table's row of `item`; none without a table or a row.
    const ::ItemData* GetItemData() const;

    // The expedition skill state; made empty on first use.
    ZuPvEItemSkillData& p_pveItemSkillData();
    void set_p_pveItemSkillData(const ZuPvEItemSkillData& data) { pveItemSkillData_ = data; }
    bool HasPvEItemSkillData() const { return pveItemSkillData_.has_value(); }

    bool IsEmpty() const { return item == 0; }

    // A copy for a request: every travelling field, with its own attachment
    // list; the expedition skill state does not come along.
    FieldItem DeepCopy() const;

    // The display name with count or loaded rounds, grade-coloured.
    std::string GetFieldCompleteName() const;
    // The stat text: attack for a weapon, the row's active point otherwise,
    // with the bonus or malus coloured.
    std::string GetFieldActivePoint() const;
    // "{0} {1}": the row's kind name and GetFieldActivePoint().
    std::string GetFieldCompletePoint() const;
    // fieldItemCode read as a decimal integer; 0 when it is not one.
    std::int32_t GetItemCode() const;
    // The row's sub type; NONE without a row.
    ItemSubType GetItemSubType() const;

    // Whether this expedition projectile weapon loads `loadableType` and its
    // row's capacity exceeds `loadingQuantity` (the argument, not the field).
    bool IsPVELoadableForWeapon(LoadableType loadableType, std::int32_t loadingQuantity) const;
    // Rounds that still fit: 0 for an item that loads nothing, else the
    // row's capacity minus the rounds loaded; the second form at most ammoCount.
    std::int32_t GetLoadableCount() const;
    std::int32_t GetLoadableCount(std::int32_t ammoCount) const;

    // Clears the battle effects of a non-permanent expedition skill state.
    void ClearPvEItemSkillDataForBattleEffect();

private:
    friend struct Inventory;
    std::optional<ZuPvEItemSkillData> pveItemSkillData_;
};
PF_JSON_FIELDS(FieldItem, PF_JSON_KEY(fieldItemCode, "fin"), PF_JSON_KEY(item, "itm"),
               PF_JSON_KEY(loadingQuantity, "lqt"), PF_JSON_KEY(attachedItem, "aiids"), PF_JSON_KEY(quantity, "bqt"),
               PF_JSON_KEY(offence, "ofc"), PF_JSON_KEY(offenceAdd, "ofe"), PF_JSON_KEY(defence, "dfc"),
               PF_JSON_KEY(defenceAdd, "dfe"), PF_JSON_KEY(weaponAlmostBroken, "alb"), PF_JSON_KEY(useSilencer, "sil"));

// The bag.
struct Inventory {
    std::int32_t capacity = 0;          // "cpc": number of stacks the bag holds
    std::vector<FieldItem> FieldItems;  // "fos": the stacks, in bag order

    // Fewer stacks than the capacity.
    bool hasEmptyInven() const;
    bool HaveItem(std::int32_t itemCode) const;
    bool HaveItem(const std::string& fieldItemCode) const;
    // Some stack is a weapon of that kind.
    bool HaveWeaponType(ZuE_WEAPON_TYPE weaponType) const;

    // The first stack of that code, or none.
    FieldItem* Find(std::int32_t itemCode);
    const FieldItem* Find(std::int32_t itemCode) const;
    // The first stack of that code still below the row's stack size; none
    // for a code without a row.
    FieldItem* FindAvailableItem(std::int32_t itemCode);
    // The first arrows (BOW) or bullets (GUN) held as ammunition; none for
    // other weapon kinds.
    FieldItem* FindProjectileItem(ZuE_WEAPON_TYPE weaponType);
    // The rounds of that ammunition over every stack; 0 for other kinds.
    std::int32_t GetProjectileQuantity(ZuE_WEAPON_TYPE weaponType) const;

    // The stacks in bag order.
    std::vector<FieldItem*> GetAllItems();
    std::vector<const FieldItem*> GetAllItems() const;
    // The stacks, then the given equipped items.
    std::vector<const FieldItem*> packageBelongings(const std::vector<const FieldItem*>& equipped) const;
    // Over the belongings, the rows each item is a material of, in order of
    // first appearance, each once.
    std::vector<const ::ItemData*> GetSynthesizableCandidates(const std::vector<const FieldItem*>& equipped) const;
    // Those candidates whose recipe is complete among the belongings.
    std::vector<const ::ItemData*> GetSynthesizableItems(const std::vector<const FieldItem*>& equipped) const;

    // A free slot, or the whole quantity fits onto held stacks.
    bool IsAddableItem(const FieldItem& item) const;
    bool IsAvailable(const FieldItem& fieldItem) const { return IsAddableItem(fieldItem); }
    // Whether the whole quantity fits onto stacks already held (false when
    // none is held); the row form tests a new bundle of the row's code.
    bool IsStackableItem(const FieldItem& fieldItem) const;
    bool IsStackableItem(const ::ItemData& itemData) const;

    // Appends a new bundle of the code (loaded full for a projectile weapon)
    // when a slot is free and the code has a row; nothing stacks and no
    // instance key is made.
    void AddInventoryItem(std::int32_t itemCode);
    // Add with stacking; each answers whether the item was taken.
    bool AddItem(std::int32_t itemCode, bool insertFirst = false);
    bool AddItem(const ::ItemData& itemData, bool insertFirst = false);
    bool AddItem(FieldItem fieldItem, bool insertFirst, bool isNew);
    // Consumes useCount of the code, smallest stacks first; false (and the
    // bag unchanged) when the bag holds fewer.
    bool UseItem(std::int32_t itemCode, std::int32_t useCount);
    // Takes that stored stack out of the bag; none when it is not one of them.
    std::optional<FieldItem> RemoveItem(const FieldItem* fieldItem);

    // Orders by quantity, ascending (a less-than for the standard sorts).
    static bool SortByQt(const FieldItem& left, const FieldItem& right) { return left.quantity < right.quantity; }
};
PF_JSON_FIELDS(Inventory, PF_JSON_KEY(capacity, "cpc"), PF_JSON_KEY(FieldItems, "fos"));

// The worn items. The weapon slot is ItemType::WEAPON, the quiver or
// magazine slot ItemType::TRINKET.
struct Equipments {
    std::int32_t itemCount = 0;               // "itc": equipped items as the server counts them
    std::map<std::int32_t, FieldItem> equips; // "eqp": by slot (the ItemType value)

    FieldItem* GetEquipItem(ItemType slot);
    const FieldItem* GetEquipItem(ItemType slot) const;
    // The equipped items in slot order.
    std::vector<FieldItem*> GetAllItems();
    std::vector<const FieldItem*> GetAllItems() const;
    bool HaveItem(std::int32_t item) const;
    // The first equipped item of that item code.
    FieldItem* FindFieldItem(std::int32_t itemCode);
    const FieldItem* FindFieldItem(std::int32_t itemCode) const;
    bool IsEquip(std::int32_t itemCode) const { return FindFieldItem(itemCode) != nullptr; }
    // The first equipped item whose row has that code.
    FieldItem* Find(std::int32_t itemCode);

    // Puts a new bundle of the code into the slot (replacing any) when the
    // code has a row.
    void AddEquipItem(ItemType type, std::int32_t itemCode);
    // Puts the item into the slot of its row's kind; nothing without a row.
    void EquipFieldItem(FieldItem fieldItem);
    void RemoveEquipItem(std::int32_t itemType);

    // The equipped weapon row's kind; PUNCH without a weapon or a row.
    ZuE_WEAPON_TYPE GetEquipFixWeaponType() const;
    // PUNCH without a weapon, BLUNT for a ranged weapon out of ammunition,
    // else the row's kind; the PVE form counts thrown weapons as ranged.
    ZuE_WEAPON_TYPE GetEquipedWeaponType() const;
    ZuE_WEAPON_TYPE GetPVEEquipedWeaponType() const;
    bool IsWeaponEmptyProjectile() const;
    bool IsPVEWeaponEmptyProjectile() const;
    // Rounds the equipped bow or gun holds, with its quiver or magazine.
    std::int32_t LoadableProjectileQuantity() const;
    // Rounds in hand: loaded in bow or gun (and quiver or magazine), or the
    // count of thrown weapons.
    std::int32_t GetProjectileQuantity() const;
    bool IsWeaponAlmostBroken() const;
    // The equipped weapon is a gun.
    bool IsUsableSilencer() const;
    // A gun carries a silencer.
    bool IsAvailableSilencer() const;
    // Whether a silencer is already on the weapon, for a silencer item
    // about to be used.
    bool UseSilencer(std::int32_t itemCode) const;
    // The sum of the defence stats of every equipped row.
    float GetEquipDefence() const;
    // The sum of the attack stats of every equipped row; exactly 1 while
    // the expedition weapon is out of ammunition.
    float GetPVEEquipOffence() const;
};
PF_JSON_FIELDS(Equipments, PF_JSON_KEY(itemCount, "itc"), PF_JSON_KEY(equips, "eqp"));

// One member's share of a team's box.
struct TeamInvenBox {
    std::int64_t userNum = 0;           // "unm": owner's user number
    std::optional<FieldItem> fieldItem; // "fit": the stored item, or none
    std::int32_t itemCode = 0;          // "itd": its item code; 0 when empty

    TeamInvenBox() = default;
    // An empty box of that user.
    explicit TeamInvenBox(std::int64_t user) : userNum(user) {}

    bool IsEmpty() const { return itemCode == 0; }
    // Another item code always fits; the same code fits while the stored
    // stack is below the row's stack size.
    bool IsAddable(std::int32_t code) const;
};
PF_JSON_FIELDS(TeamInvenBox, PF_JSON_KEY(userNum, "unm"), PF_JSON_KEY(fieldItem, "fit"),
               PF_JSON_KEY(itemCode, "itd"));

// A team's shared box: one box per member.
struct TeamInventory {
    std::vector<TeamInvenBox> items; // "tib"
};
PF_JSON_FIELDS(TeamInventory, PF_JSON_KEY(items, "tib"));

// What a wild animal drops.
struct DropItemInfo {
    std::vector<FieldItem> monsterDropItems;   // the fixed drops
    std::int32_t monsterRandomDropCount = 0;   // how many random drops there are

    DropItemInfo() = default;
    DropItemInfo(std::vector<FieldItem> dropItems, std::int32_t randomDropCount)
        : monsterDropItems(std::move(dropItems)), monsterRandomDropCount(randomDropCount) {}
};
PF_JSON_FIELDS(DropItemInfo, monsterDropItems, monsterRandomDropCount);

} // namespace Duskwarden::Model
