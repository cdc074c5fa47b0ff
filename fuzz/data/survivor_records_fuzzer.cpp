// The battle records from arbitrary text, as the battle server's replies and
// notifications reach them, with their rules asked on what decoded: the
// first byte picks the record, the rest is its JSON. A decode either gives
// the record or raises a pf::Exception; nothing else may escape, and the
// rules never crash on what a decode let through. The bag's changes keep
// their counts: a refused use leaves the bag as it was, a use takes exactly
// what was asked, an add puts exactly the added count in.
#include "data/model/FieldCharacter.h"
#include "data/model/Inventory.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Json.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

using namespace Duskwarden::Model;

namespace {

// A few rows of every kind the rules tell apart: a blade, food, thrown
// balls, a bow and a gun with their ammunition, a quiver and a magazine.
const char* const kItems = R"({"items":[
 {"cod":101101,"mtl":[1],"itp":8,"wpt":1,"igd":1,"bof":12.5,"mio":1,"ibq":1,"prop":[{"bst":101,"val":12}]},
 {"cod":31007,"mtl":[1],"itp":6,"igd":1,"mio":5,"ibq":3,"prop":[{"bst":4101,"val":30}]},
 {"cod":16000,"mtl":[1],"itp":8,"wpt":8,"igd":1,"mio":10,"ibq":5,"prop":[{"bst":101,"val":7}]},
 {"cod":17000,"mtl":[1],"itp":8,"wpt":2,"lat":2,"lcc":10,"igd":1,"mio":1,"ibq":1,"prop":[{"bst":101,"val":8}]},
 {"cod":18000,"mtl":[1],"itp":8,"wpt":5,"lat":1,"lcc":6,"igd":1,"mio":1,"ibq":1,"prop":[{"bst":101,"val":11}]},
 {"cod":41001,"mtl":[1],"itp":10,"lat":2,"igd":1,"mio":30,"ibq":10},
 {"cod":42001,"mtl":[1],"itp":10,"lat":1,"igd":1,"mio":30,"ibq":6},
 {"cod":25101,"mtl":[1],"itp":5,"lat":2,"lcc":20,"igd":2,"mio":1,"ibq":1,"prop":[{"bst":103,"val":1}]},
 {"cod":25201,"mtl":[1],"itp":5,"lat":1,"lcc":12,"igd":3,"mio":1,"ibq":1,"prop":[{"bst":103,"val":2}]},
 {"cod":53001,"mtl":[1],"itp":14,"igd":2,"mio":1,"ibq":1}],
 "itemCombination":[{"cod":1,"agd":101101,"add":31007,"rst":16000,"mtp":[1]}]})";

const std::int32_t kCodes[] = {101101, 31007, 16000, 17000, 18000, 41001, 42001, 25101, 25201, 53001, 0, 999999};

// Counts a bag can hold for real; the count checks hold for these.
bool Plain(const Inventory& bag) {
    for (const FieldItem& f : bag.FieldItems)
        if (f.quantity < 0 || f.quantity > (1 << 20)) return false;
    return true;
}

std::int64_t CountOf(const Inventory& bag, std::int32_t code) {
    std::int64_t n = 0;
    for (const FieldItem& f : bag.FieldItems)
        if (f.item == code) n += f.quantity;
    return n;
}

void AskItem(const FieldItem& item) {
    (void)item.GetFieldCompleteName();
    (void)item.GetFieldActivePoint();
    (void)item.GetFieldCompletePoint();
    (void)item.GetItemCode();
    (void)item.GetItemSubType();
    (void)item.GetLoadableCount();
    (void)item.GetLoadableCount(5);
    (void)item.IsPVELoadableForWeapon(LoadableType::ARROW, item.loadingQuantity);
    FieldItem copy = item.DeepCopy();
    if (pf::ToJson(copy) != pf::ToJson(item)) __builtin_trap();
}

void AskEquipments(const Equipments& worn) {
    (void)worn.GetEquipedWeaponType();
    (void)worn.GetPVEEquipedWeaponType();
    (void)worn.GetEquipFixWeaponType();
    (void)worn.LoadableProjectileQuantity();
    (void)worn.GetProjectileQuantity();
    (void)worn.IsWeaponAlmostBroken();
    (void)worn.IsAvailableSilencer();
    (void)worn.UseSilencer(53001);
    (void)worn.GetEquipDefence();
    (void)worn.GetPVEEquipOffence();
    for (const FieldItem* item : worn.GetAllItems()) AskItem(*item);
}

void AskInventory(Inventory bag, const Equipments* worn) {
    const std::vector<const FieldItem*> equipped = worn ? worn->GetAllItems() : std::vector<const FieldItem*>{};
    (void)bag.GetSynthesizableItems(equipped);
    for (const FieldItem& f : bag.FieldItems) AskItem(f);
    const bool plain = Plain(bag);
    for (std::int32_t code : kCodes) {
        (void)bag.FindAvailableItem(code);
        (void)bag.IsAddableItem(bag.Find(code) ? *bag.Find(code) : FieldItem{});
        for (std::int32_t use : {1, 7, -1}) {
            const std::string before = pf::ToJson(bag);
            const std::int64_t had = CountOf(bag, code);
            const bool used = bag.UseItem(code, use);
            if (!used && pf::ToJson(bag) != before) __builtin_trap();
            if (used && CountOf(bag, code) != had - use) __builtin_trap();
        }
    }
    for (const FieldItem& f : std::vector<FieldItem>(bag.FieldItems)) {
        const std::int64_t had = CountOf(bag, f.item);
        if (bag.AddItem(f, false, true) && plain && CountOf(bag, f.item) != had + f.quantity) __builtin_trap();
    }
    for (std::int32_t code : kCodes) (void)bag.AddItem(code);
    (void)bag.GetProjectileQuantity(ZuE_WEAPON_TYPE::BOW);
    (void)bag.GetProjectileQuantity(ZuE_WEAPON_TYPE::GUN);
}

template <class T> bool Decode(std::string_view json, T& out) {
    try {
        out = pf::FromJson<T>(json);
        return true;
    } catch (const pf::Exception&) {
        return false; // refused: the battle connection reports it
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!GameDB::item()) GameDB::set_item(std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(kItems)));
    if (size == 0) return 0;
    const std::string_view json(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 6) {
    case 0: {
        FieldCharacter c;
        if (!Decode(json, c)) break;
        if (c.inventory) AskInventory(*c.inventory, c.equipments ? &*c.equipments : nullptr);
        if (c.equipments) AskEquipments(*c.equipments);
        (void)c.GetEquipedWeaponType();
        (void)c.GetTopFamiliarityType();
        (void)c.GetFamiliarity(ZuE_WEAPON_TYPE::BLADE_STAB);
        c.SetFamilarityValue(ZuE_WEAPON_TYPE::BLADE, 10);
        for (const SkillStatus& s : c.skillStatusList) (void)s.remainDuration();
        break;
    }
    case 1: {
        Inventory bag;
        if (Decode(json, bag)) AskInventory(bag, nullptr);
        break;
    }
    case 2: {
        Equipments worn;
        if (Decode(json, worn)) AskEquipments(worn);
        break;
    }
    case 3: {
        TeamInventory team;
        if (!Decode(json, team)) break;
        for (const TeamInvenBox& box : team.items)
            for (std::int32_t code : kCodes) (void)box.IsAddable(code);
        break;
    }
    case 4: {
        SpecialtyEffects effect;
        if (Decode(json, effect)) (void)effect.GetActionLog();
        break;
    }
    case 5: {
        ChangedStat change;
        if (Decode(json, change)) (void)change.log();
        FieldCharacterStatus row;
        if (Decode(json, row)) (void)row.GetVeteranGrade();
        break;
    }
    }
    return 0;
}
