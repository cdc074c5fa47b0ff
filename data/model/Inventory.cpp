/*
 * Holds the rules for a bag of item stacks and for a set of equipped slots. Both store FieldItem
 * entries, which carry counts and added points and look up everything fixed about the item in the
 * item table by code, so most answers depend on the row being found. Adding to the bag goes
 * through a fit test, then tops up held stacks, then places a new stack; using items plans the
 * whole use before changing any count. The equipment side combines the weapon slot with the
 * trinket slot to answer questions on ammunition and weapon type. Pointers handed out refer to
 * entries inside these containers, so they should not be kept across an insertion or removal.
 */
#include "data/model/Inventory.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/lib/Format.h"

namespace Duskwarden::Model {

namespace {

// The item table's row of the code; none without a table or a row.
const ItemData* RowOf(std::int32_t code) {
    const ItemDB* table = GameDB::item();
    const ItemData* row = nullptr;
    if (!table || !table->TryFindFast(code, row)) return nullptr;
    return row;
}

// Truncation toward zero, as the game's integer casts do; out-of-range
// values saturate and NaN gives 0 rather than undefined results.
std::int32_t TruncateStatToInt(float value) {
    // NaN must be tested first: both range comparisons are false for it, so it would otherwise
    // reach the cast, which is undefined for NaN.
    if (std::isnan(value)) return 0;
    // The constant has no exact float and rounds up to 2147483648, the first value that no longer
    // fits, so >= catches exactly the values the cast cannot take.
    if (value >= 2147483647.0f) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

// Adds the fixed properties of the table rows, not the offence and defence stored in the entries.
// The pointers must not be null; an entry without a row adds nothing.
float SumOfStat(const std::vector<const FieldItem*>& items, ItemBaseAbility ability) {
    float sum = 0;
    for (const FieldItem* item : items) {
        const ItemData* row = item->GetItemData();
        if (!row) continue;
        for (const ItemBaseStat& stat : row->properties)
            if (stat.baseAbility == ability) sum += stat.value;
    }
    return sum;
}

// The text says that the silencer flag arrives as true while the attachItem list is null. Both
// silencer checks below log it and still go by the flag.
const char* const kSilencerWarning = "소음기 장착여부는 True로 오나 attachItem 리스트는 Null입니다";

} // namespace

// --- FieldItem ---

const ItemData* FieldItem::GetItemData() const { return RowOf(item); }

// Creates the skill state on first access, so merely calling this makes the entry carry one. Code
// that only wants to know whether a state exists has to test the optional itself, as
// ClearPvEItemSkillDataForBattleEffect does.
ZuPvEItemSkillData& FieldItem::p_pveItemSkillData() {
    if (!pveItemSkillData_) pveItemSkillData_.emplace();
    return *pveItemSkillData_;
}

// The copy leaves the skill state behind, so its next p_pveItemSkillData call starts from a fresh
// one; the original keeps its own.
FieldItem FieldItem::DeepCopy() const {
    FieldItem copy = *this;
    copy.pveItemSkillData_.reset();
    return copy;
}

// Builds the name inside a colour tag and, depending on the kind of item, adds either the rounds
// loaded (loadingQuantity) or the number held (quantity). A weapon that is neither a loaded gun or
// bow nor a thrown one shows its name alone, and an entry without a row gives an empty text.
std::string FieldItem::GetFieldCompleteName() const {
    const ItemData* row = GetItemData();
    if (!row) return std::string();
    enum class Shown { Plain, Rounds, Count } shown = Shown::Plain;
    if (row->itemType() == ItemType::WEAPON) {
        if ((row->weaponType == ZuE_WEAPON_TYPE::GUN || row->weaponType == ZuE_WEAPON_TYPE::BOW) &&
            row->IsProjectileWeapon())
            shown = Shown::Rounds;
        else if (row->weaponType == ZuE_WEAPON_TYPE::THROW)
            shown = Shown::Count;
    } else if (row->IsMagazineItem() || row->IsQuiverItem()) {
        // Holders are tested before stackable items, so a magazine or quiver that also stacks
        // shows the rounds inside it and not its count.
        shown = Shown::Rounds;
    } else if (row->IsStackableItem()) {
        shown = Shown::Count;
    }
    const std::string color = row->GetGradeColor(false);
    switch (shown) {
    case Shown::Rounds:
        return pf::Format("[{2}]{0}[-] {1}", row->itemName, LocalizationDB::StringFormat("{0}발", loadingQuantity),
                          color);
    case Shown::Count:
        return pf::Format("[{2}]{0}[-] {1}", row->itemName, LocalizationDB::StringFormat("{0}개", quantity), color);
    case Shown::Plain: break;
    }
    return pf::Format("[{1}]{0}[-]", row->itemName, color);
}

std::string FieldItem::GetFieldActivePoint() const {
    const ItemData* row = GetItemData();
    if (!row) return std::string();
    if (row->itemType() == ItemType::WEAPON) {
        if (offenceAdd > 0) return pf::Format("{0}([54CA58]+{1}[-])", TruncateStatToInt(offence), TruncateStatToInt(offenceAdd));
        // No minus sign in the format: the negative number brings its own, while the positive case
        // has to write the plus.
        if (offenceAdd < 0) return pf::Format("{0}([F22613]{1}[-])", TruncateStatToInt(offence), TruncateStatToInt(offenceAdd));
        return offence > 0 ? std::to_string(TruncateStatToInt(offence)) : std::string();
    }
    const int point = row->GetActivePoint();
    // A row without active points shows nothing, even when defenceAdd is set.
    if (point < 1) return std::string();
    if (defenceAdd > 0) return pf::Format("{0}([54CA58]+{1}[-])", point, TruncateStatToInt(defenceAdd));
    if (defenceAdd < 0) return pf::Format("{0}([F22613]{1}[-])", point, TruncateStatToInt(defenceAdd));
    return std::to_string(point);
}

std::string FieldItem::GetFieldCompletePoint() const {
    const ItemData* row = GetItemData();
    if (!row) return std::string();
    return pf::Format("{0} {1}", row->GetItemTypeName(), GetFieldActivePoint());
}

// Reads the number from the text fieldItemCode, not from the field item. The whole text must be a
// 32-bit decimal integer: "+102" gives 102, while an empty text, "102a" or a number out of range
// gives 0.
std::int32_t FieldItem::GetItemCode() const {
    const char* first = fieldItemCode.data();
    const char* last = first + fieldItemCode.size();
    // std::from_chars accepts a minus sign but no plus sign, so the plus is stepped over by hand.
    if (first != last && *first == '+') ++first; // a sign is part of a decimal integer's text
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || first == last) return 0;
    return value;
}

ItemSubType FieldItem::GetItemSubType() const {
    const ItemData* row = GetItemData();
    return row ? row->itemSubType() : ItemSubType::NONE;
}

// Compares the capacity with the count passed in, not with this entry's loadingQuantity. A weapon
// loaded exactly to capacity is refused.
bool FieldItem::IsPVELoadableForWeapon(LoadableType loadableType, std::int32_t loadedQuantity) const {
    const ItemData* row = GetItemData();
    return row && row->itemType() == ItemType::WEAPON && row->IsPVEProjectileWeapon() &&
           row->loadableType == loadableType && row->loadingCapacity > loadedQuantity;
}

// The result is not held at zero: an entry loaded beyond its capacity gives a negative number, and
// the overload below passes that on.
std::int32_t FieldItem::GetLoadableCount() const {
    const ItemData* row = GetItemData();
    if (!row || row->loadableType == LoadableType::NONE) return 0;
    return row->loadingCapacity - loadingQuantity;
}

std::int32_t FieldItem::GetLoadableCount(std::int32_t ammoCount) const {
    // With a capacity of 30, 12 rounds loaded and 10 at hand, 18 would fit but 10 is the answer.
    return std::min(GetLoadableCount(), ammoCount);
}

// Resets the counters of a temporary effect but keeps the state object. A permanent effect is left
// untouched, and an entry without a state does not gain one.
void FieldItem::ClearPvEItemSkillDataForBattleEffect() {
    if (!pveItemSkillData_ || pveItemSkillData_->isPermanentEffect) return;
    pveItemSkillData_->useCardCount = 0;
    pveItemSkillData_->elapsedTurnCount = 0;
    pveItemSkillData_->offenceAdd = 0;
    pveItemSkillData_->cumulativeDamage = 0;
}

// --- Inventory ---

bool Inventory::hasEmptyInven() const { return static_cast<std::int64_t>(FieldItems.size()) < capacity; }

bool Inventory::HaveItem(std::int32_t itemCode) const { return Find(itemCode) != nullptr; }

// Matches the entry's own fieldItemCode text, whereas the integer overload matches the table code
// that several stacks may share.
bool Inventory::HaveItem(const std::string& fieldItemCode) const {
    return std::any_of(FieldItems.begin(), FieldItems.end(),
                       [&](const FieldItem& f) { return f.fieldItemCode == fieldItemCode; });
}

bool Inventory::HaveWeaponType(ZuE_WEAPON_TYPE weaponType) const {
    return std::any_of(FieldItems.begin(), FieldItems.end(), [&](const FieldItem& f) {
        const ItemData* row = f.GetItemData();
        return row && row->itemType() == ItemType::WEAPON && row->weaponType == weaponType;
    });
}

FieldItem* Inventory::Find(std::int32_t itemCode) {
    // The const overload does the search; removing const from its result is valid because this
    // object is not const here.
    return const_cast<FieldItem*>(static_cast<const Inventory*>(this)->Find(itemCode));
}

// With several stacks of the same code, the first in bag order is returned, whether or not it has
// room.
const FieldItem* Inventory::Find(std::int32_t itemCode) const {
    const auto it =
        std::find_if(FieldItems.begin(), FieldItems.end(), [&](const FieldItem& f) { return f.item == itemCode; });
    return it == FieldItems.end() ? nullptr : &*it;
}

// Finds the first stack with room for at least one more. None is returned when the code has no
// row, since the stack size is then unknown, or when each matching stack is full.
FieldItem* Inventory::FindAvailableItem(std::int32_t itemCode) {
    const ItemData* row = RowOf(itemCode);
    if (!row) return nullptr;
    for (FieldItem& f : FieldItems)
        if (f.item == itemCode && f.quantity < row->maxInventorOverlapQty) return &f;
    return nullptr;
}

namespace {

// The ammunition a bow (arrows) or a gun (bullets) shoots; NONE for the rest.
LoadableType AmmunitionOf(ZuE_WEAPON_TYPE weaponType) {
    if (weaponType == ZuE_WEAPON_TYPE::BOW) return LoadableType::ARROW;
    if (weaponType == ZuE_WEAPON_TYPE::GUN) return LoadableType::BULLET;
    return LoadableType::NONE;
}

// The item type is checked as well because weapon rows also carry a loadableType; without it a
// weapon could be counted as its own ammunition.
bool IsAmmunition(const FieldItem& f, LoadableType kind) {
    const ItemData* row = f.GetItemData();
    return row && row->itemType() == ItemType::AMMO && row->loadableType == kind;
}

// Counts come from the server unbounded: their sum is taken in 64 bits and
// held to the 32-bit range the callers read.
std::int32_t InventoryHeldCount(std::int64_t sum) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace

FieldItem* Inventory::FindProjectileItem(ZuE_WEAPON_TYPE weaponType) {
    const LoadableType kind = AmmunitionOf(weaponType);
    // This stops other weapon kinds here: NONE as a search key would match ammunition rows whose
    // loadableType is NONE.
    if (kind == LoadableType::NONE) return nullptr;
    for (FieldItem& f : FieldItems)
        if (IsAmmunition(f, kind)) return &f;
    return nullptr;
}

// Counts loose ammunition lying in the bag. Rounds loaded in the weapon or its holder are counted
// by Equipments::GetProjectileQuantity.
std::int32_t Inventory::GetProjectileQuantity(ZuE_WEAPON_TYPE weaponType) const {
    const LoadableType kind = AmmunitionOf(weaponType);
    if (kind == LoadableType::NONE) return 0;
    std::int64_t sum = 0;
    for (const FieldItem& f : FieldItems)
        if (IsAmmunition(f, kind)) sum += f.quantity;
    return InventoryHeldCount(sum);
}

std::vector<FieldItem*> Inventory::GetAllItems() {
    std::vector<FieldItem*> out;
    for (FieldItem& f : FieldItems) out.push_back(&f);
    return out;
}

std::vector<const FieldItem*> Inventory::GetAllItems() const {
    std::vector<const FieldItem*> out;
    for (const FieldItem& f : FieldItems) out.push_back(&f);
    return out;
}

// Bag entries come first, then the equipped ones; null pointers in the list are dropped so that
// callers can dereference each result.
std::vector<const FieldItem*> Inventory::packageBelongings(const std::vector<const FieldItem*>& equipped) const {
    std::vector<const FieldItem*> out = GetAllItems();
    for (const FieldItem* f : equipped)
        if (f) out.push_back(f);
    return out;
}

// Collects what the belongings could be made into, without checking that all materials are there.
// Each row appears once, in the order first found, even if several materials lead to it.
std::vector<const ItemData*> Inventory::GetSynthesizableCandidates(
    const std::vector<const FieldItem*>& equipped) const {
    std::vector<const ItemData*> out;
    for (const FieldItem* f : packageBelongings(equipped)) {
        const ItemData* row = f->GetItemData();
        if (!row) continue;
        for (const ItemData* candidate : row->GetSynthesizableItems())
            if (candidate && std::find(out.begin(), out.end(), candidate) == out.end()) out.push_back(candidate);
    }
    return out;
}

// Narrows the candidates to those whose materials are present, counting the bag and the equipped
// items together.
std::vector<const ItemData*> Inventory::GetSynthesizableItems(const std::vector<const FieldItem*>& equipped) const {
    const std::vector<const FieldItem*> belongings = packageBelongings(equipped);
    std::vector<const ItemData*> out;
    for (const ItemData* candidate : GetSynthesizableCandidates(equipped))
        if (candidate->CheckMaterialInFieldItems(belongings)) out.push_back(candidate);
    return out;
}

bool Inventory::IsAddableItem(const FieldItem& item) const { return hasEmptyInven() || IsStackableItem(item); }

// Tells whether the held stacks alone can absorb the whole count, with no new slot. With a stack
// size of 10 and stacks of 8 and 9, the room is 3, so a count of 3 fits and 4 does not. A stack
// above the limit counts as negative room, which matches how AddItem moves its excess on.
bool Inventory::IsStackableItem(const FieldItem& fieldItem) const {
    const ItemData* row = fieldItem.GetItemData();
    const std::int64_t m = row ? row->maxInventorOverlapQty : 0;
    std::int64_t room = 0;
    int held = 0;
    for (const FieldItem& f : FieldItems) {
        if (f.item != fieldItem.item) continue;
        ++held;
        room += m - f.quantity;
    }
    // One stack or several: the room left on them must take the whole count.
    return held > 0 && room >= fieldItem.quantity;
}

// Asks the same question for one starting bundle of the item, the count AddItem would add for this
// row.
bool Inventory::IsStackableItem(const ItemData& itemData) const {
    FieldItem bundle;
    bundle.item = itemData.code;
    bundle.quantity = itemData.initialBundleQty;
    return IsStackableItem(bundle);
}

// Appends a separate stack without topping up held ones, and leaves fieldItemCode, offence and
// defence at their defaults.
void Inventory::AddInventoryItem(std::int32_t itemCode) {
    const ItemData* row = RowOf(itemCode);
    if (!hasEmptyInven() || !row) return;
    FieldItem f;
    f.item = itemCode;
    f.quantity = row->initialBundleQty;
    if (row->IsProjectileWeapon()) f.loadingQuantity = row->loadingCapacity;
    FieldItems.push_back(std::move(f));
}

// Asks for a free slot even if held stacks could take the bundle; the overload taking the row
// leaves that decision to the fit test.
bool Inventory::AddItem(std::int32_t itemCode, bool insertFirst) {
    const ItemData* row = RowOf(itemCode);
    if (!hasEmptyInven() || !row) return false;
    return AddItem(*row, insertFirst);
}

bool Inventory::AddItem(const ItemData& itemData, bool insertFirst) {
    FieldItem f;
    f.fieldItemCode = ZuPvEUtility::GenerateFieldItemCode(itemData.code);
    f.item = itemData.code;
    f.quantity = itemData.initialBundleQty;
    for (const ItemBaseStat& stat : itemData.properties) {
        // The points are copied into the entry because GetFieldActivePoint reads a weapon's
        // offence from there and not from the row.
        if (stat.baseAbility == ItemBaseAbility::ITEM_AP) f.offence = stat.value;
        if (stat.baseAbility == ItemBaseAbility::ITEM_DP) f.defence = stat.value;
    }
    // Besides projectile weapons, anything that loads arrows starts full.
    if (itemData.IsProjectileWeapon() || itemData.loadableType == LoadableType::ARROW)
        f.loadingQuantity = itemData.loadingCapacity;
    return AddItem(std::move(f), insertFirst, true);
}

// Refuses before any change when the item does not fit. Otherwise held stacks are filled in bag
// order and the remainder becomes a new stack: with a stack size of 10 and stacks of 8 and 10,
// adding 5 fills the first with 2 and places a stack of 3. If everything merges, the given entry's
// own code and state are dropped.
bool Inventory::AddItem(FieldItem fieldItem, bool insertFirst, bool isNew) {
    if (!IsAddableItem(fieldItem)) return false;
    // Inserting can move the entries, so this must run only once the pointers in held are no
    // longer needed.
    const auto place = [&](FieldItem stack) {
        if (insertFirst) FieldItems.insert(FieldItems.begin(), std::move(stack));
        else FieldItems.push_back(std::move(stack));
    };

    // Decided: an item without a row has no stack size, so it never stacks
    // (topping held stacks up to a size of 0 would empty them into the new
    // one); it goes in as a stack of its own, which needs the free slot the
    // fit test above then found.
    const ItemData* row = fieldItem.GetItemData();
    std::vector<FieldItem*> held;
    if (row)
        for (FieldItem& f : FieldItems)
            if (f.item == fieldItem.item) held.push_back(&f);
    if (held.empty()) {
        // A new item gets a fresh code; with isNew false the entry keeps the code it came with.
        if (isNew) fieldItem.fieldItemCode = ZuPvEUtility::GenerateFieldItemCode(fieldItem.item);
        place(std::move(fieldItem));
        return true;
    }

    // Counts are worked in 64 bits: a message's counts may be anything.
    std::int64_t q = fieldItem.quantity;
    // The row is not null here: without one, held stayed empty and the branch above returned.
    const std::int64_t m = row->maxInventorOverlapQty;
    for (FieldItem* stack : held) {
        if (stack->quantity == m) continue;
        if (m - stack->quantity >= q) {
            stack->quantity = static_cast<std::int32_t>(stack->quantity + q);
            return true;
        }
        // For a stack above the limit the difference is negative: 12 held with a size of 10 raises
        // q by 2 and cuts the stack to 10, so the total is kept.
        q -= m - stack->quantity;
        stack->quantity = static_cast<std::int32_t>(m);
    }
    // Reached only when the given count was below one and each held stack was exactly full; in the
    // other cases the loop has returned or left q positive.
    if (q < 1) return true;
    FieldItem rest = fieldItem;
    rest.pveItemSkillData_.reset(); // a new stack starts without expedition skill state
    if (isNew) rest.fieldItemCode = ZuPvEUtility::GenerateFieldItemCode(rest.item);
    rest.quantity = static_cast<std::int32_t>(std::min<std::int64_t>(q, std::numeric_limits<std::int32_t>::max()));
    place(std::move(rest));
    return true;
}

// Takes the count from the stacks in SortByQt order. With stacks visited as 2 and 5, using 4
// removes the first and leaves 3 in the second; using 7 removes both.
bool Inventory::UseItem(std::int32_t itemCode, std::int32_t useCount) {
    std::vector<FieldItem*> stacks;
    for (FieldItem& f : FieldItems)
        if (f.item == itemCode) stacks.push_back(&f);
    if (stacks.empty()) {
        ZuLogger::LogError(pf::Format("[Inventory - UseItem] Is not have Item[{0}]", itemCode));
        return false;
    }
    // Sorts pointers, not entries, so the bag keeps its order; the stable sort keeps bag order
    // among stacks that compare equal.
    std::stable_sort(stacks.begin(), stacks.end(),
                     [](const FieldItem* a, const FieldItem* b) { return SortByQt(*a, *b); });
    std::int64_t total = 0;
    for (const FieldItem* f : stacks) total += f->quantity;
    // Decided: a negative count is refused like a count above what the bag
    // holds; consuming it would add items.
    if (total < useCount || useCount < 0) {
        ZuLogger::LogError(
            pf::Format("[Inventory - UseItem] useCount error. haveQt[{0}], useCount[{1}]", total, useCount));
        return false;
    }
    // Decided: the whole use is worked out before the bag changes, so a use
    // that is refused leaves every stack as it was; the stacks to remove are
    // the bag's own, so their removal cannot miss.
    std::vector<const FieldItem*> spent;
    FieldItem* reduced = nullptr;
    std::int64_t left = useCount;
    for (FieldItem* f : stacks) {
        // The comparison is strict, so a stack that is used up exactly counts as spent and is
        // removed instead of staying with a quantity of zero.
        if (left < f->quantity) {
            reduced = f;
            break;
        }
        spent.push_back(f);
        left -= f->quantity;
    }
    // Must happen before the removal below, which can shift entries and leave this pointer on a
    // different stack.
    if (reduced) reduced->quantity = static_cast<std::int32_t>(reduced->quantity - left);
    std::erase_if(FieldItems, [&](const FieldItem& f) {
        return std::find(spent.begin(), spent.end(), &f) != spent.end();
    });
    return true;
}

// Finds the entry by address, so the pointer has to come from this bag; a copy with equal
// contents, or null, gives none. The removed entry passes to the caller by value.
std::optional<FieldItem> Inventory::RemoveItem(const FieldItem* fieldItem) {
    const auto it = std::find_if(FieldItems.begin(), FieldItems.end(),
                                 [&](const FieldItem& f) { return &f == fieldItem; });
    if (it == FieldItems.end()) return std::nullopt;
    FieldItem removed = std::move(*it);
    FieldItems.erase(it);
    return removed;
}

// --- Equipments ---

FieldItem* Equipments::GetEquipItem(ItemType slot) {
    return const_cast<FieldItem*>(static_cast<const Equipments*>(this)->GetEquipItem(slot));
}

// Null means that the slot was never filled. A filled slot can still hold an empty entry, which
// WeaponOf treats as no weapon.
const FieldItem* Equipments::GetEquipItem(ItemType slot) const {
    const auto it = equips.find(static_cast<std::int32_t>(slot));
    return it == equips.end() ? nullptr : &it->second;
}

std::vector<FieldItem*> Equipments::GetAllItems() {
    std::vector<FieldItem*> out;
    for (auto& [slot, item] : equips) out.push_back(&item);
    return out;
}

std::vector<const FieldItem*> Equipments::GetAllItems() const {
    std::vector<const FieldItem*> out;
    for (const auto& [slot, item] : equips) out.push_back(&item);
    return out;
}

bool Equipments::HaveItem(std::int32_t item) const { return FindFieldItem(item) != nullptr; }

FieldItem* Equipments::FindFieldItem(std::int32_t itemCode) {
    return const_cast<FieldItem*>(static_cast<const Equipments*>(this)->FindFieldItem(itemCode));
}

// Compares the stored code and therefore also finds items that have no table row, unlike Find
// below.
const FieldItem* Equipments::FindFieldItem(std::int32_t itemCode) const {
    for (const auto& [slot, item] : equips)
        if (item.item == itemCode) return &item;
    return nullptr;
}

FieldItem* Equipments::Find(std::int32_t itemCode) {
    for (auto& [slot, item] : equips) {
        const ItemData* row = item.GetItemData();
        if (row && row->code == itemCode) return &item;
    }
    return nullptr;
}

// The slot is the caller's choice and is not compared with the row's own type. Whatever was in the
// slot is overwritten. The points come from the row's baseOffence and defence, not from its
// properties as in Inventory::AddItem.
void Equipments::AddEquipItem(ItemType type, std::int32_t itemCode) {
    const ItemData* row = RowOf(itemCode);
    if (!row) return;
    FieldItem f;
    f.item = itemCode;
    f.quantity = row->initialBundleQty;
    f.offence = row->baseOffence;
    f.defence = static_cast<float>(row->defence);
    equips[static_cast<std::int32_t>(type)] = std::move(f);
}

// The slot follows from the row, so an item without one is not equipped. The previous item in that
// slot is lost; a caller that wants to keep it must take it out first.
void Equipments::EquipFieldItem(FieldItem fieldItem) {
    const ItemData* row = fieldItem.GetItemData();
    if (!row) return;
    equips[row->itemTypeCode] = std::move(fieldItem);
}

void Equipments::RemoveEquipItem(std::int32_t itemType) { equips.erase(itemType); }

namespace {

// The equipped weapon with its row; an empty slot (item 0) is no weapon.
struct Weapon {
    const FieldItem* item = nullptr;
    // May be null while item is set, when the table lacks the code. The reverse cannot happen, so
    // a method that has tested row may use item directly.
    const ItemData* row = nullptr;
};

Weapon WeaponOf(const Equipments& e) {
    const FieldItem* item = e.GetEquipItem(ItemType::WEAPON);
    if (!item || item->IsEmpty()) return {};
    return {item, item->GetItemData()};
}

// A thrown weapon is its own ammunition, so its quantity counts; other projectile weapons count
// loadingQuantity. Rounds in the trinket holder are not considered, and expedition selects which
// projectile test of the row applies.
bool OutOfAmmunition(const Weapon& w, bool expedition) {
    if (!w.item || !w.row) return false;
    if (!(expedition ? w.row->IsPVEProjectileWeapon() : w.row->IsProjectileWeapon())) return false;
    return w.row->weaponType == ZuE_WEAPON_TYPE::THROW ? w.item->quantity < 1 : w.item->loadingQuantity < 1;
}

// The trinket slot's item with its row when it holds the holder the weapon
// kind loads from (a quiver for a bow, a magazine for a gun).
const FieldItem* HolderFor(const Equipments& e, ZuE_WEAPON_TYPE weaponType) {
    const FieldItem* trinket = e.GetEquipItem(ItemType::TRINKET);
    const ItemData* row = trinket ? trinket->GetItemData() : nullptr;
    if (!row) return nullptr;
    if (weaponType == ZuE_WEAPON_TYPE::BOW && row->IsQuiverItem()) return trinket;
    if (weaponType == ZuE_WEAPON_TYPE::GUN && row->IsMagazineItem()) return trinket;
    return nullptr;
}

} // namespace

// Gives the weapon's kind regardless of ammunition, while the two methods below turn to BLUNT when
// it runs out: a bow with 0 arrows loaded is BOW here and BLUNT there.
ZuE_WEAPON_TYPE Equipments::GetEquipFixWeaponType() const {
    const Weapon w = WeaponOf(*this);
    return w.row ? w.row->weaponType : ZuE_WEAPON_TYPE::PUNCH;
}

ZuE_WEAPON_TYPE Equipments::GetEquipedWeaponType() const {
    const Weapon w = WeaponOf(*this);
    if (!w.row) return ZuE_WEAPON_TYPE::PUNCH;
    if (OutOfAmmunition(w, false)) return ZuE_WEAPON_TYPE::BLUNT;
    return w.row->weaponType;
}

ZuE_WEAPON_TYPE Equipments::GetPVEEquipedWeaponType() const {
    const Weapon w = WeaponOf(*this);
    if (!w.row) return ZuE_WEAPON_TYPE::PUNCH;
    if (OutOfAmmunition(w, true)) return ZuE_WEAPON_TYPE::BLUNT;
    return w.row->weaponType;
}

bool Equipments::IsWeaponEmptyProjectile() const { return OutOfAmmunition(WeaponOf(*this), false); }
bool Equipments::IsPVEWeaponEmptyProjectile() const { return OutOfAmmunition(WeaponOf(*this), true); }

// Adds up capacities, not current rounds: a gun holding 30 with a matching magazine of 10 gives 40
// even when both are empty.
std::int32_t Equipments::LoadableProjectileQuantity() const {
    const Weapon w = WeaponOf(*this);
    if (!w.row) return 0;
    const ZuE_WEAPON_TYPE kind = w.row->weaponType;
    if (kind != ZuE_WEAPON_TYPE::BOW && kind != ZuE_WEAPON_TYPE::GUN) return 0;
    std::int32_t rounds = w.row->loadingCapacity;
    // The row needs no null test, because HolderFor returns a trinket only after finding its row.
    if (const FieldItem* holder = HolderFor(*this, kind)) rounds += holder->GetItemData()->loadingCapacity;
    return rounds;
}

std::int32_t Equipments::GetProjectileQuantity() const {
    const Weapon w = WeaponOf(*this);
    if (!w.row) return 0;
    const ZuE_WEAPON_TYPE kind = w.row->weaponType;
    if (kind == ZuE_WEAPON_TYPE::THROW) return w.item->quantity;
    if (kind != ZuE_WEAPON_TYPE::BOW && kind != ZuE_WEAPON_TYPE::GUN) return 0;
    // Summed in 64 bits because two large counts could overflow 32 bits; the result is clamped on
    // return.
    std::int64_t rounds = w.item->loadingQuantity;
    if (const FieldItem* holder = HolderFor(*this, kind)) rounds += holder->loadingQuantity;
    return InventoryHeldCount(rounds);
}

// Reads the flag from the entry alone, so it also works for a weapon without a table row.
bool Equipments::IsWeaponAlmostBroken() const {
    const Weapon w = WeaponOf(*this);
    return w.item && w.item->weaponAlmostBroken;
}

bool Equipments::IsUsableSilencer() const {
    const Weapon w = WeaponOf(*this);
    return w.row && w.row->weaponType == ZuE_WEAPON_TYPE::GUN;
}

// The useSilencer flag on a gun decides; a missing attachment list is logged but does not change
// the answer.
bool Equipments::IsAvailableSilencer() const {
    const Weapon w = WeaponOf(*this);
    if (!w.item || !IsUsableSilencer() || !w.item->useSilencer) return false;
    if (!w.item->attachedItem) ZuLogger::LogWarning(kSilencerWarning);
    return true;
}

bool Equipments::UseSilencer(std::int32_t itemCode) const {
    const Weapon w = WeaponOf(*this);
    if (!w.item || !w.item->useSilencer) return false;
    if (!w.item->attachedItem) {
        ZuLogger::LogWarning(kSilencerWarning);
        // Without a list there is nothing to compare, so the flag counts for any itemCode; that is
        // why this comes before the code test.
        return true;
    }
    if (itemCode != kSilencerItem && itemCode != kSilencerItemAlt) return false;
    const auto& attached = *w.item->attachedItem;
    return std::find(attached.begin(), attached.end(), kSilencerItem) != attached.end();
}

// Sums the table's defence over all slots; the defence and defenceAdd stored in the entries play
// no part.
float Equipments::GetEquipDefence() const { return SumOfStat(GetAllItems(), ItemBaseAbility::ITEM_DP); }

float Equipments::GetPVEEquipOffence() const {
    // With the expedition weapon out of ammunition the offence is a flat 1, and offence from the
    // other slots is left out too.
    if (IsPVEWeaponEmptyProjectile()) return 1.0f;
    return SumOfStat(GetAllItems(), ItemBaseAbility::ITEM_AP);
}

// --- TeamInvenBox ---

bool TeamInvenBox::IsAddable(std::int32_t code) const {
    if (itemCode != code) return true;
    if (!fieldItem) return true;
    const ItemData* row = RowOf(code);
    // For the same item, there must be room for at least one more: at a stack size of 10, a box
    // with 9 accepts and one with 10 refuses. Without a row the limit is unknown and the answer is
    // no.
    return row && fieldItem->quantity < row->maxInventorOverlapQty;
}

} // namespace Duskwarden::Model
