/*
 * Builds, reads and checks the stored record of an expedition run. CreateGameData copies a live
 * run out of the game manager, while the two CreateNewGameData overloads assemble a first record:
 * the short one gathers the signed-in player's data and table lookups, then hands them to the long
 * one. FromServerJson turns text back into a record, and CheckedTeam and StoredItems then pick out
 * the units and items that fit the slots. Problems are logged, and they either skip one entry or
 * give no record.
 */
#include "expedition/session/record/ZuPvEGameData.h"

#include <exception>
#include <set>
#include <utility>

#include "core/log/ZuLogger.h"
#include "data/model/Inventory.h"
#include "data/model/ZuPvEUtility.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/EnemyGroupDB.h"
#include "data/tables/ExpeditionMasteryDB.h"
#include "data/tables/ExpeditionUnitDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/tables/ZuPvEGlobalConstantDB.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvEUnitKinds.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Format.h"

namespace Duskwarden::Model {

namespace {

// An empty fieldItemCode is logged but the item is still stored; where only labels the log line.
PvEFieldItemData ToItemData(const FieldItem& item, std::string_view where) {
    if (item.fieldItemCode.empty())
        ZuLogger::LogError(pf::Format("FieldItem.fieldItemCode is null or empty. {0}[{1}]", where, item.item));
    PvEFieldItemData out;
    out.fieldItemCode = item.fieldItemCode;
    out.itemCode = item.item;
    out.quantity = item.quantity;
    out.loadingQuantity = item.loadingQuantity;
    // Reading the state through the accessor would attach an empty one.
    out.itemSkillData = PvEFieldItemSkillData::From(
        item.HasPvEItemSkillData() ? &const_cast<FieldItem&>(item).p_pveItemSkillData() : nullptr);
    return out;
}

// An empty collection becomes none, which is written as null and not as an empty list. The
// pointers are dereferenced unchecked, so the collection must hold no null item.
template <class Items> PvEItemList ToItemList(const Items& items, std::string_view where) {
    if (items.empty()) return std::nullopt;
    std::vector<PvEFieldItemData> out;
    out.reserve(items.size());
    for (const FieldItem* item : items) out.push_back(ToItemData(*item, where));
    return out;
}

// Gives the id of the constant that holds the equipment index for a difficulty. 0 means there is
// no such constant, and CreateNewGameData then uses index 0 without a lookup.
std::int32_t EquipIndexConstant(ZuE_EXPEDITION_DIFFICULTY difficulty) {
    switch (difficulty) {
    case ZuE_EXPEDITION_DIFFICULTY::EASY: return ZuPvEGameData::kEquipIdxEasyStart;
    case ZuE_EXPEDITION_DIFFICULTY::NORMAL: return ZuPvEGameData::kEquipIdxNormalStart;
    case ZuE_EXPEDITION_DIFFICULTY::HARD: return ZuPvEGameData::kEquipIdxHardStart;
    default: return 0;
    }
}

} // namespace

PvEFieldItemSkillData PvEFieldItemSkillData::From(const ZuPvEItemSkillData* state) {
    PvEFieldItemSkillData out;
    if (state) {
        out.offenceAdd = state->offenceAdd;
        out.cumulativeDamage = state->cumulativeDamage;
    }
    return out;
}

// A std::exception from the parser ends here as a log line and an empty result, so callers test
// the optional and need no catch of their own.
std::optional<ZuPvEGameData> ZuPvEGameData::FromServerJson(std::string_view json) {
    try {
        return pf::FromJson<ZuPvEGameData>(json);
    } catch (const std::exception& e) {
        ZuLogger::LogError(pf::Format("[ZuPvEGameData] the stored run cannot be read: {0}", e.what()));
        return std::nullopt;
    }
}

// Returns pointers into characters, in stored order, so they dangle once that list changes or the
// record goes away. The slot number itself is not the position in the result: if only slots 0 and
// 2 pass, the result has two entries.
std::vector<const PvECharacterData*> ZuPvEGameData::CheckedTeam(
    const std::function<bool(std::int32_t, std::int32_t)>& isKnownUnit) const {
    std::vector<const PvECharacterData*> out;
    std::set<std::int32_t> taken;
    for (const PvECharacterData& unit : characters) {
        if (unit.teamIdx < 0 || unit.teamIdx >= kTeamSlots) {
            ZuLogger::LogError(pf::Format("[ZuPvEGameData] unit {0} has no team slot {1}; skipped", unit.unitClass,
                                          unit.teamIdx));
            continue;
        }
        // The first unit to claim a slot keeps it, and a later one with the same teamIdx is
        // skipped.
        if (!taken.insert(unit.teamIdx).second) {
            ZuLogger::LogError(pf::Format("[ZuPvEGameData] team slot {0} is taken twice; unit {1} skipped",
                                          unit.teamIdx, unit.unitClass));
            continue;
        }
        // Without a callback no unit can be confirmed, so the team comes back empty.
        if (!isKnownUnit || !isKnownUnit(unit.unitClass, unit.unitGrade)) {
            ZuLogger::LogError(pf::Format("[ZuPvEGameData] no unit row for class {0} grade {1}; skipped",
                                          unit.unitClass, unit.unitGrade));
            // Gives the slot back, so a later unit may still fill it. With an unknown class in
            // slot 0 followed by a known one in slot 0, the second is kept.
            taken.erase(unit.teamIdx);
            continue;
        }
        out.push_back(&unit);
    }
    return out;
}

// Returns pointers into items, so the list must outlive the result. With capacity 2 and item codes
// 5, 0, 7, 9, the result holds 5 and 7, the 0 is passed over without using a slot, and 9 is
// counted as dropped.
std::vector<const PvEFieldItemData*> ZuPvEGameData::StoredItems(const PvEItemList& items, std::int32_t capacity,
                                                                 std::string_view where) {
    std::vector<const PvEFieldItemData*> out;
    if (!items) return out;
    std::int32_t dropped = 0;
    for (const PvEFieldItemData& item : *items) {
        if (item.itemCode == 0) continue; // a null entry
        // The size is cast to a signed number so that a negative capacity drops everything;
        // compared as unsigned it would turn into a huge limit.
        if (static_cast<std::int32_t>(out.size()) >= capacity) {
            ++dropped;
            continue;
        }
        out.push_back(&item);
    }
    if (dropped > 0)
        ZuLogger::LogError(pf::Format("[ZuPvEGameData] {0} holds {1} slots; {2} stored items dropped", where,
                                      capacity, dropped));
    return out;
}

// No inventory and an empty one give the same result, none.
PvEItemList ZuPvEGameData::GetFieldItemDatas(const Inventory* inventory) {
    if (!inventory) return std::nullopt;
    return ToItemList(inventory->GetAllItems(), "Inventory");
}

PvEItemList ZuPvEGameData::GetEquipItemDatas(const Equipments* equipments) {
    if (!equipments) return std::nullopt;
    return ToItemList(equipments->GetAllItems(), "Equipments");
}

// Takes a snapshot of the running game. Identity and start time come from the caller, the rest
// from gameManager, which is only read.
ZuPvEGameData ZuPvEGameData::CreateGameData(std::int64_t userNum, std::string roomKey, std::int64_t startDtm,
                                            const Duskwarden::PvE::ZuPvEGameManager& gameManager) {
    ZuPvEGameData data;
    data.userNum = userNum;
    data.roomKey = std::move(roomKey);
    data.startDtm = startDtm;
    data.difficulty = gameManager.difficulty;
    data.globalExp = gameManager.globalExp;
    data.survivalDay = gameManager.p_SurvivalDay;
    data.enemyKD = gameManager.p_killCountDic;
    data.continueCount = gameManager.continueCount;
    data.bag = GetFieldItemDatas(&gameManager.p_Bag);
    data.warehouse = GetFieldItemDatas(&gameManager.p_Warehouse);
    data.startCharacterClass = gameManager.startCharacterClass;
    data.startCharacterSkinCode = gameManager.startCharacterSkinCode;
    // Without a team the character list stays as a fresh record has it. A null unit is logged by
    // GetCharacterData and left out, while the others are still stored.
    if (gameManager.myTeam)
        for (const auto& unit : gameManager.myTeam->GetCharacters())
            if (std::optional<PvECharacterData> stored = GetCharacterData(unit.get()))
                data.characters.push_back(std::move(*stored));
    data.lastArea = gameManager.lastArea;
    data.lastDist = gameManager.lastDist;
    return data;
}

std::optional<PvECharacterData> ZuPvEGameData::GetCharacterData(const Duskwarden::PvE::ZuPvECharacter* character) {
    if (!character) {
        ZuLogger::LogError("ZuPvECharacter is null.");
        return std::nullopt;
    }
    PvECharacterData out;
    // The character's id is stored as its team slot, the value CheckedTeam tests for range and
    // duplicates.
    out.teamIdx = static_cast<std::int32_t>(character->p_characterID);
    out.unitClass = character->p_UnitData().unitClass;
    out.unitGrade = character->p_UnitData().unitGrade;
    out.curHp = character->p_CurHP();
    out.curSp = character->p_CurStamina();
    out.exp = character->p_Exp;
    for (const auto& [kind, exp] : character->p_Mastery) out.mastery.Add(kind, exp);
    out.equipments = GetEquipItemDatas(&character->p_Equipments);
    out.skinCode = character->p_SkinCode;
    return out;
}

// Finds the kind with the most experience. The comparison is strict, so on a tie the kind that
// comes first in the map wins: BLADE 50, BOW 50 gives BLADE. An empty map, or one with no value
// above 0, gives PUNCH.
ZuE_MASTERY_TYPE ZuPvEGameData::BestMastery(const pf::OrderedMap<ZuE_MASTERY_TYPE, float>& mastery) {
    ZuE_MASTERY_TYPE best = ZuE_MASTERY_TYPE::PUNCH;
    float bestValue = 0;
    for (const auto& [kind, value] : mastery) {
        if (value > bestValue) {
            best = kind;
            bestValue = value;
        }
    }
    return best;
}

// Builds the first record from plain values and callbacks, without reading the player itself. The
// order matters: masteries are filled first, the best one selects the weapon type, and weapon type
// and difficulty index together select the equipment template. roomKey and startDtm keep their
// defaults here.
std::optional<ZuPvEGameData> ZuPvEGameData::CreateNewGameData(std::int64_t userNum, const ZuPvENewRunUnit& unit,
                                                              ZuE_EXPEDITION_DIFFICULTY difficulty,
                                                              const ZuPvENewRunPlayer& player,
                                                              const ZuPvENewRunSources& sources) {
    // Leaving for the lobby happens only for a signed-in player and only when the callback is set;
    // the log line and the empty result come either way.
    const auto fail = [&](std::string_view message) -> std::optional<ZuPvEGameData> {
        ZuLogger::LogError(message);
        if (player.signedIn && sources.leaveToLobby) sources.leaveToLobby();
        return std::nullopt;
    };
    // Unset callbacks in sources count as "no value". Without masteryRankExp all masteries are 0,
    // so BestMastery falls back to PUNCH.
    const auto rankExp = [&](ZuE_MASTERY_TYPE kind, std::int32_t rank) {
        return sources.masteryRankExp ? sources.masteryRankExp(kind, rank) : 0.f;
    };
    const auto randomSkin = [&] { return sources.randomSkinCode ? sources.randomSkinCode(unit.unitClass) : 0; };

    ZuPvEGameData data;
    data.difficulty = difficulty;
    data.userNum = userNum;

    PvEFieldItemData startItem;
    startItem.fieldItemCode = ZuPvEUtility::GenerateFieldItemCode(kStartBagItem);
    startItem.itemCode = kStartBagItem;
    startItem.quantity = kStartBagQuantity;
    // bag is an optional list, so this line relies on a fresh record starting with a list and not
    // with none.
    data.bag->push_back(startItem);

    data.startCharacterClass = player.characterClass.value_or(0);
    data.startCharacterSkinCode = player.activeSkin.value_or(0);

    PvECharacterData character;
    character.teamIdx = 0;
    character.unitClass = unit.unitClass;
    character.unitGrade = unit.unitGrade;
    character.curHp = unit.health;
    character.curSp = unit.stamina;
    // This order is the tie-break for BestMastery: if several kinds share the highest experience,
    // the earliest here decides the starting weapon. Reordering the list can change a new run's
    // equipment.
    for (ZuE_MASTERY_TYPE kind : {ZuE_MASTERY_TYPE::BLADE, ZuE_MASTERY_TYPE::BOW, ZuE_MASTERY_TYPE::BLUNT,
                                  ZuE_MASTERY_TYPE::GUN, ZuE_MASTERY_TYPE::PUNCH, ZuE_MASTERY_TYPE::STAB,
                                  ZuE_MASTERY_TYPE::THROW})
        character.mastery.Add(kind, rankExp(kind, kStartMasteryRank));
    // The hundreds of a code name the kind, so 302 / 100 is 3, BLADE. The experience of the code's
    // own rank then replaces the starting value set above.
    for (std::int32_t code : unit.masteryList) {
        const auto kind = static_cast<ZuE_MASTERY_TYPE>(code / 100);
        const std::int32_t rank = sources.masteryRankType ? sources.masteryRankType(code) : 0;
        character.mastery[kind] = rankExp(kind, rank);
    }
    // The active skin is used only for a signed-in player who has one; otherwise a random skin is
    // asked for, which is 0 without a callback.
    if (!player.signedIn || !player.activeSkin)
        character.skinCode = randomSkin();
    else
        character.skinCode = *player.activeSkin;

    // Must come after the unit's own masteries are applied, or the weapon would be chosen from the
    // starting ranks alone.
    const ZuE_MASTERY_TYPE best = BestMastery(character.mastery);
    const std::int32_t constantId = EquipIndexConstant(difficulty);
    const std::int32_t index =
        constantId != 0 && sources.constant ? static_cast<std::int32_t>(sources.constant(constantId)) : 0;
    const ZuE_WEAPON_TYPE weapon = sources.weaponType ? sources.weaponType(best) : ZuE_WEAPON_TYPE::NONE;
    const std::optional<std::vector<std::int32_t>> equipTemplate =
        sources.equipTemplate ? sources.equipTemplate(weapon, index) : std::nullopt;
    // A missing template is the one failure that stops the new run. A template that exists but
    // lists no items passes, and the unit then starts without equipment.
    if (!equipTemplate)
        return fail(pf::Format("[ZuPvEGameData.CreateNewGameData] EquipTemplate is null. unitClass[{0}] "
                               "weaponType[{1}] index[{2}]",
                               unit.unitClass, PfEnumTable(weapon).ToString(weapon), index));

    const ItemDB* items = GameDB::item();
    std::vector<PvEFieldItemData> equipments;
    for (std::int32_t itemId : *equipTemplate) {
        const ItemData* row = nullptr;
        // A missing row, or a missing item table, costs only the item concerned, and the run is
        // still created.
        if (!items || !items->TryFind(itemId, row) || !row) {
            ZuLogger::LogError(pf::Format("[ZuPvEGameData.CreateNewGameData] no item row for {0}; skipped", itemId));
            continue;
        }
        PvEFieldItemData item;
        item.fieldItemCode = ZuPvEUtility::GenerateFieldItemCode(itemId);
        item.itemCode = itemId;
        item.quantity = row->initialBundleQty;
        // Projectile weapons start with a full load; other items carry 0.
        item.loadingQuantity = row->IsPVEProjectileWeapon() ? row->loadingCapacity : 0;
        equipments.push_back(std::move(item));
    }
    // An empty list is left as none, matching what ToItemList stores for a unit without equipment.
    if (!equipments.empty()) character.equipments = std::move(equipments);
    data.characters.push_back(std::move(character));
    return data;
}

// ---- a new run of the signed-in player ----

ZuPvENewRunSources ZuPvEGameData::DefaultNewRunSources() {
    ZuPvENewRunSources sources;
    sources.masteryRankExp = [](ZuE_MASTERY_TYPE kind, std::int32_t rank) {
        const ExpeditionMasteryDB* table = GameDB::expeditionMastery();
        // A table that is not there gives 0 experience, the same answer as an unset callback.
        return table ? table->GetMasteryRankExp(kind, static_cast<Duskwarden::PvE::ZuE_MASTERY_RANK_TYPE>(rank)) : 0.f;
    };
    sources.masteryRankType = [](std::int32_t code) {
        return static_cast<std::int32_t>(Duskwarden::PvE::Zu_MasteryRankTypeExtention::GetMasteryRankType(code));
    };
    sources.weaponType = [](ZuE_MASTERY_TYPE kind) {
        return Duskwarden::PvE::ZuPvE_MasteryTypeExtension::GetWeaponType(kind);
    };
    sources.constant = [](std::int32_t id) {
        return ZuPvEGlobalConstantDB::Instance().FindContantData(
            static_cast<ZuPvEGlobalConstantDB::ZuE_PVE_CONSTANT>(id));
    };
    sources.equipTemplate = [](ZuE_WEAPON_TYPE weapon, std::int32_t index) -> std::optional<std::vector<std::int32_t>> {
        const EnemyGroupDB* groups = GameDB::enemyGroup();
        const EquipTemplate* found = groups ? groups->GetEquipTemplate(weapon, index) : nullptr;
        if (!found) return std::nullopt;
        // The ids are copied into the result, so the caller holds no pointer into the table.
        return found->itemIds;
    };
    // No leaving here: the caller of a new run leaves for the lobby when no
    // record comes back.
    return sources;
}

// Collects the signed-in player's entering character and passes it to the other overload. With no
// player, no user or no unit row it logs and returns none before anything is built.
std::optional<ZuPvEGameData> ZuPvEGameData::CreateNewGameData(ZuE_EXPEDITION_DIFFICULTY difficulty) {
    const ZuPlayerInfo* info = ZuPlayerInfo::Instance();
    if (!info || !info->p_user()) {
        ZuLogger::LogError("[ZuPvEGameData.CreateNewGameData] no signed-in player");
        return std::nullopt;
    }
    // A row found here also proves that p_enterCharacter is set, which the dereferences further
    // down depend on.
    const ExpeditionUnitData* row = info->p_enterCharacter ? info->p_enterCharacter->GetExpeditionUnitData() : nullptr;
    if (!row) {
        ZuLogger::LogError("[ZuPvEGameData.CreateNewGameData] the entering character has no expedition unit row");
        return std::nullopt;
    }
    ZuPvENewRunUnit unit;
    unit.unitClass = row->unitClass;
    unit.unitGrade = row->unitGrade;
    unit.health = row->health;
    unit.stamina = row->stamina;
    unit.masteryList = row->mastery;
    ZuPvENewRunPlayer player;
    player.signedIn = true;
    player.characterClass = info->p_enterCharacter->characterClass;
    player.activeSkin = info->p_enterCharacter->activeCharacterSkinType;
    // signedIn is true, but these sources set no leaveToLobby, so a failure in the other overload
    // is logged and returned, and the caller has to react to the empty result.
    return CreateNewGameData(info->p_user()->userNum, unit, difficulty, player, DefaultNewRunSources());
}

// ---- end of a new run of the signed-in player ----

} // namespace Duskwarden::Model
