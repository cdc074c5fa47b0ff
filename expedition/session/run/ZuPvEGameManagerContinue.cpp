// The continue save: what a district search keeps on the device so that an
// interrupted run resumes where it stopped. Written through ZuPvEGameConfig
// (per user, its own passphrase), read back by the scene's continue.
#include <cmath>
#include <optional>
#include <set>
#include <utility>

#include "core/config/ZuGameConfig.h"
#include "core/config/ZuPvEGameConfig.h"
#include "core/log/ZuLogger.h"
#include "data/tables/ExpeditionUnitDB.h"
#include "data/tables/GameDB.h"
#include "expedition/session/record/ZuPvEContinueData.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Format.h"

namespace Duskwarden::PvE {

namespace {

using Duskwarden::Model::PvECharacterData;
using Duskwarden::Model::PvEItemList;
using Duskwarden::Model::ZuPvEGameData;
using ContinueKey = ZuPvEGameManager::KEY;
using ContinueUnit = std::shared_ptr<ZuPvECharacter>;

// TeamRecord walks the slots in this order, which fixes the order of units in a saved team. The
// array's size is also the limit on units that BuildSavedUnits and Load_BattleUser accept in one
// team, so a further slot has to be added here to be saved and loaded.
constexpr ZuPvETeam::CharacterID kContinueSlots[] = {ZuPvETeam::CharacterID::FIRST, ZuPvETeam::CharacterID::SECOND,
                                                     ZuPvETeam::CharacterID::THIRD};

// Why a saved value was refused; the log line names the setting, never its
// text.
void RefuseSaved(ContinueKey key, std::string_view why) {
    // The reason is written to the log as given, so callers build it from fixed words and checked
    // numbers and never from the saved text.
    ZuLogger::LogError(
        pf::Format("[ZuPvEGameManager - Load] KEY[{0}] is not usable: {1}", ZuPvEGameManager::KeyName(key), why));
}

// The saved record of a setting; none when it is missing or does not parse.
template <class Record>
std::optional<Record> ReadSaved(ContinueKey key) {
    std::string json;
    // A missing setting is an ordinary case, such as no interrupted run, so it returns none
    // without a refusal being logged here. Text that is present but unreadable is logged below.
    if (!ZuPvEGameManager::Get(key, json)) return std::nullopt;
    ZuLogger::Debug("[ZuPvEGameManager - Load] KEY[{0}], json[{1}]", ZuPvEGameManager::KeyName(key), json);
    Record record;
    // The reader's messages quote the text they stopped at, which is the
    // deciphered save: only the kind of failure is logged.
    try {
        // FromJson may throw after filling part of the record. Both handlers return none, so a
        // half-read record never leaves this function.
        record.FromJson(json);
    } catch (const pf::JsonReaderException&) {
        RefuseSaved(key, "the text is not JSON");
        return std::nullopt;
    } catch (const std::exception&) {
        RefuseSaved(key, "a member has the wrong kind or is out of range");
        return std::nullopt;
    }
    return record;
}

// Both ends of the range are allowed: 0 and kMaxSavedAmount pass, while -0.5, NaN and infinity are
// refused.
bool IsUsableAmount(float value) {
    return std::isfinite(value) && value >= 0 && value <= ZuPvEGameManager::kMaxSavedAmount;
}

// An absent list counts as usable, so callers that go on to use the items must still allow for it.
// The size is tested before the walk, which bounds the work an oversized save can cause. One bad
// item refuses the whole list.
bool AreUsableItems(const PvEItemList& items) {
    if (!items) return true;
    if (items->size() > ZuPvEGameManager::kMaxSavedItems) return false;
    for (const auto& item : *items)
        if (item.quantity < 0 || item.loadingQuantity < 0 || item.itemSkillData.offenceAdd < 0 ||
            !IsUsableAmount(item.itemSkillData.cumulativeDamage))
            return false;
    return true;
}

bool AreUsableMasteries(const PvECharacterData& data) {
    for (const auto& [kind, exp] : data.mastery)
        if (!IsUsableAmount(exp)) return false;
    return true;
}

// Vitals, experience, masteries and items a run can hold. A number past a
// float's range reads as infinite, which the writer stores as null.
bool AreUsableAmounts(const PvECharacterData& data) {
    return IsUsableAmount(data.curHp) && IsUsableAmount(data.curSp) && IsUsableAmount(data.exp) &&
           AreUsableMasteries(data) && AreUsableItems(data.equipments);
}

// Unlike IsUsableAmount this allows a negative sign: -12.5 passes, while NaN, infinity or a
// magnitude above kMaxSavedAmount does not.
bool IsUsablePosition(float position) {
    return std::isfinite(position) && std::abs(position) <= ZuPvEGameManager::kMaxSavedAmount;
}

// A logged hit: its damages finite and in range (a log may hold any sign),
// its units' amounts usable.
bool IsUsableDamageLog(const std::optional<Duskwarden::PvE::Log::DamageLog>& log) {
    if (!log) return true;
    for (const float damage : {log->damage, log->normalDamage})
        if (!IsUsablePosition(damage)) return false;
    // The list holds pointers so that the two units are not copied. The tests run from the outside
    // in: a side without a unit, or a unit without a character, is skipped rather than refused.
    for (const auto* unit : {&log->attacker, &log->target})
        if (*unit && (*unit)->character && !AreUsableAmounts(*(*unit)->character)) return false;
    return true;
}

// The units of a saved team in list order, each with its slot; none (logged)
// when any record names no slot or a slot twice, has a class and grade the
// unit table does not know, a negative or non-finite amount or unusable
// items, or cannot be built.
std::optional<std::vector<ContinueUnit>> BuildSavedUnits(ContinueKey key, const Continue::TeamData& data) {
    // An empty result and none mean different things. Empty says the save holds no units; none
    // says it was refused. Load_UserTeam rejects an empty team, Load_Enemies skips it and
    // Load_BattleEnemy returns a team without units.
    std::vector<ContinueUnit> units;
    if (!data.characters) return units;
    if (data.characters->size() > std::size(kContinueSlots)) {
        RefuseSaved(key, pf::Format("{0} units in one team", data.characters->size()));
        return std::nullopt;
    }
    const ExpeditionUnitDB* unitTable = GameDB::expeditionUnit();
    // Slots already claimed by earlier records. With team indexes 0, 2, 0 the third insert reports
    // that 0 is present, and the whole team is refused instead of one unit replacing another.
    std::set<std::int32_t> taken;
    for (const PvECharacterData& record : *data.characters) {
        // The range is tested before the insert, and it also covers the cast to CharacterID
        // further down, which does no check of its own.
        if (record.teamIdx < 0 || record.teamIdx >= ZuPvEGameData::kTeamSlots || !taken.insert(record.teamIdx).second) {
            RefuseSaved(key, pf::Format("team index {0} names no free slot", record.teamIdx));
            return std::nullopt;
        }
        // The class and grade are looked up before BuildCharacter is given them. Without a unit
        // table no record can be confirmed, so a team with units is refused then too.
        if (!unitTable || !unitTable->Find(record.unitClass, record.unitGrade)) {
            RefuseSaved(key, pf::Format("no unit row for class {0} grade {1}", record.unitClass, record.unitGrade));
            return std::nullopt;
        }
        // The amounts are tested before the unit is built, so the setters below receive only
        // finite, non-negative vitals, experience and masteries.
        if (!AreUsableAmounts(record)) {
            RefuseSaved(key, pf::Format("unit class {0} holds a negative or unreadable amount", record.unitClass));
            return std::nullopt;
        }
        // As Initialize_Team rebuilds a stored unit.
        ContinueUnit unit = ZuPvECharacter::BuildCharacter(0, record.unitClass, record.unitGrade, record.exp, false);
        if (!unit) {
            RefuseSaved(key, pf::Format("unit class {0} cannot be built", record.unitClass));
            return std::nullopt;
        }
        unit->SetHP(record.curHp);
        unit->SetStamina(record.curSp);
        for (const auto& [kind, exp] : record.mastery) unit->SetMastery(kind, exp);
        unit->SetEquipments(ZuPvEGameManager::CreateEquipments(record.equipments));
        // Called once the vitals, masteries and equipment are in place, so that what it works out
        // rests on the restored unit and not on the freshly built one.
        unit->UpdateMaxActionCost();
        unit->SetSkinCode(record.skinCode);
        // AddSavedUnits reads this ID back to place the unit, so it has to be set before the unit
        // goes into the list. The cast reverses the one in Save_BattleUser.
        unit->SetCharacterID(static_cast<ZuPvETeam::CharacterID>(record.teamIdx));
        units.push_back(std::move(unit));
    }
    return units;
}

void AddSavedUnits(ZuPvETeam& team, std::vector<ContinueUnit> units) {
    for (ContinueUnit& unit : units) {
        // The slot is copied out before the call. Reading it in the same argument list as the move
        // would depend on the order in which arguments are evaluated, and the pointer could
        // already be empty.
        const ZuPvETeam::CharacterID slot = unit->p_characterID;
        team.AddCharacter(slot, std::move(unit));
    }
}

// The units of a team in slot order, each through `record`.
template <class MakeRecord>
Continue::TeamData TeamRecord(const ZuPvETeam& team, MakeRecord record) {
    // Empty slots leave no gap in the list: a team with only its first and third slots filled
    // gives two records. The place in the list therefore does not tell the slot; the record's
    // teamIdx does. A callback that returns none leaves its unit out.
    Continue::TeamData data;
    for (const ZuPvETeam::CharacterID slot : kContinueSlots)
        if (const ContinueUnit unit = team.GetCharacter(slot))
            if (std::optional<PvECharacterData> stored = record(*unit)) data.characters->push_back(std::move(*stored));
    return data;
}

std::optional<PvECharacterData> FullRecord(const ZuPvECharacter& unit) {
    return ZuPvEGameData::GetCharacterData(&unit);
}

// The save is for an application that was killed, which never reaches the
// store's own write at quit: every change goes to storage at once. A failed
// write keeps the values in memory for the next one.
void WriteContinueSaveNow() {
    // Only a pf::Exception is turned into a log line, so such a failure does not interrupt the
    // run. Other exception types pass on to whoever called Set, Delete or DeleteAll.
    try {
        ZuGameConfig::Save();
    } catch (const pf::Exception& error) {
        ZuLogger::LogError("[ZuPvEGameManager] the continue save could not be written: " + error.FullText());
    }
}

} // namespace

// These names are the keys under which the settings are stored, not just log text. Changing one
// would leave saves already on a device unreadable under the new name. A value outside the
// enumerators gives an empty name.
std::string_view ZuPvEGameManager::KeyName(KEY key) {
    switch (key) {
    case KEY::SelectedDistrict: return "SelectedDistrict";
    case KEY::UserTeam: return "UserTeam";
    case KEY::Inventory_Bag: return "Inventory_Bag";
    case KEY::Inventory_Warehouse: return "Inventory_Warehouse";
    case KEY::Enemies: return "Enemies";
    case KEY::DropItems: return "DropItems";
    case KEY::KillCount: return "KillCount";
    case KEY::BattleUser: return "BattleUser";
    case KEY::BattleEnemy: return "BattleEnemy";
    case KEY::Log: return "Log";
    }
    return "";
}

void ZuPvEGameManager::Set(KEY key, const std::string& json) {
    // The formatted Debug form: the deciphered run never reaches the sink.
    ZuLogger::Debug("[ZuPvEGameManager - Save] KEY[{0}], json[{1}]", KeyName(key), json);
    // The value has to be in the store before the write below, which saves what the store holds at
    // that moment. Each Save_ method that reaches this point costs one write.
    ZuPvEGameConfig::Set(KeyName(key), std::string_view(json));
    WriteContinueSaveNow();
}

bool ZuPvEGameManager::Get(KEY key, std::string& json) { return ZuPvEGameConfig::Get(KeyName(key), json); }

bool ZuPvEGameManager::HasKey(KEY key) { return ZuPvEGameConfig::HasKey(KeyName(key)); }

void ZuPvEGameManager::Delete(KEY key) {
    // Returning early avoids a write to storage when there is nothing to remove.
    if (!HasKey(key)) return;
    ZuPvEGameConfig::Delete(KeyName(key));
    WriteContinueSaveNow();
}

void ZuPvEGameManager::DeleteAll() {
    bool deleted = false;
    // The loop counts through the numeric values, so it relies on SelectedDistrict being the first
    // key, Log the last, and no gaps between them. A key added outside that range would survive
    // DeleteAll.
    for (std::int32_t key = static_cast<std::int32_t>(KEY::SelectedDistrict);
         key <= static_cast<std::int32_t>(KEY::Log); ++key) {
        if (!HasKey(static_cast<KEY>(key))) continue;
        // The store is called directly instead of through Delete, which would write after every
        // key. With three settings present this makes three deletions and a single write at the
        // end.
        ZuPvEGameConfig::Delete(KeyName(static_cast<KEY>(key)));
        deleted = true;
    }
    if (deleted) WriteContinueSaveNow();
}

// ---- saving ----

void ZuPvEGameManager::Save_SelectDistrict(const std::string& roomkey, std::int32_t survivalDay, std::int32_t fieldType,
                                           std::int32_t districtIdx, std::int32_t gameStatus) {
    Continue::SelectedDistrictData data;
    data.roomkey = roomkey;
    data.survivalDay = survivalDay;
    data.fieldType = fieldType;
    data.districtIdx = districtIdx;
    data.status = gameStatus;
    Set(KEY::SelectedDistrict, data.ToJson());
}

void ZuPvEGameManager::Save_UserTeam(const ZuPvETeam& team) {
    Continue::TeamData data = TeamRecord(team, FullRecord);
    // The position is stored unrounded; Load_UserTeam rounds it down when the run resumes.
    data.position = team.p_Position;
    Set(KEY::UserTeam, data.ToJson());
}

void ZuPvEGameManager::Save_BattleUser(const ZuPvETeam& team) {
    // Only what a battle changes on the user's side and a continue takes back:
    // the masteries, by slot.
    const Continue::TeamData data = TeamRecord(team, [](const ZuPvECharacter& unit) {
        PvECharacterData record;
        // The slot, class and grade go along to identify the unit. Its vitals, experience and
        // items are left at the record's defaults, so this setting cannot be used to rebuild a
        // unit.
        record.teamIdx = static_cast<std::int32_t>(unit.p_characterID);
        record.unitClass = unit.p_UnitData().unitClass;
        record.unitGrade = unit.p_UnitData().unitGrade;
        for (const auto& [kind, exp] : unit.p_Mastery) record.mastery.Add(kind, exp);
        return std::optional<PvECharacterData>(std::move(record));
    });
    Set(KEY::BattleUser, data.ToJson());
}

void ZuPvEGameManager::Save_BattleEnemy(const ZuPvETeam& team) {
    // Position and group code are not filled in here, and Load_BattleEnemy does not read them.
    // Save_Enemies is the one that stores both.
    Set(KEY::BattleEnemy, TeamRecord(team, FullRecord).ToJson());
}

void ZuPvEGameManager::Save_Inventory(KEY key, const Duskwarden::Model::Inventory& inventory) {
    Continue::InventoryData data;
    // The capacity is saved with the items because Load_Inventory checks the number of items
    // against it.
    data.capacity = inventory.capacity;
    data.fieldItems = ZuPvEGameData::GetFieldItemDatas(&inventory);
    Set(key, data.ToJson());
}

void ZuPvEGameManager::Save_Enemies(const std::vector<std::shared_ptr<ZuPvETeam>>* enemies) {
    // A null list leaves the previous save untouched, whereas an empty list is written and
    // replaces it. Passing null is therefore no way to clear the enemies.
    if (!enemies) {
        ZuLogger::LogError("[ZuPvEGameManager.Continue - Save_Enemies] List<ZuPvETeam> is null.");
        return;
    }
    Continue::EnemiesData data;
    for (const auto& team : *enemies) {
        // Null entries are dropped, so a team's place in the saved list may differ from its place
        // in the vector.
        if (!team) continue;
        Continue::TeamData teamData = TeamRecord(*team, FullRecord);
        teamData.position = team->p_Position;
        teamData.groupCode = team->groupCode;
        data.teamDatas->push_back(std::move(teamData));
    }
    Set(KEY::Enemies, data.ToJson());
}

void ZuPvEGameManager::Save_DropItems(const ExpeditionAreaDB::DropItems* dropItems) {
    // As in Save_Enemies, null keeps the earlier save, while an empty set of drops overwrites it.
    if (!dropItems) {
        ZuLogger::LogError("[ZuPvEGameManager.Continue - Save_DropItems] dropItems is null.");
        return;
    }
    Continue::DropItemsData data;
    data.dropItems = *dropItems;
    Set(KEY::DropItems, data.ToJson());
}

void ZuPvEGameManager::Save_KillCount(const Duskwarden::Model::ZuPvEKillCounts& killCount) {
    Continue::KillCountData data;
    data.killCount = killCount;
    Set(KEY::KillCount, data.ToJson());
}

void ZuPvEGameManager::Save_Log(const Duskwarden::PvE::Log::DamageLog& atkLog,
                                const Duskwarden::PvE::Log::DamageLog& defLog,
                                const std::vector<Duskwarden::PvE::Log::FieldItemLog>& takenItems) {
    Continue::LogData data;
    data.atkDamageLog = atkLog;
    data.defDamageLog = defLog;
    data.takenItems = takenItems;
    Set(KEY::Log, data.ToJson());
}

// ---- loading ----

std::optional<ZuPvEGameManager::SelectedDistrictData> ZuPvEGameManager::Load_SelectDistrict() {
    // The record is returned as parsed: none of its numbers is compared with a range or table
    // here.
    return ReadSaved<Continue::SelectedDistrictData>(KEY::SelectedDistrict);
}

bool ZuPvEGameManager::Load_UserTeam(ZuPvETeam& team) {
    const std::optional<Continue::TeamData> data = ReadSaved<Continue::TeamData>(KEY::UserTeam);
    if (!data) return false;
    if (!IsUsablePosition(data->position)) {
        RefuseSaved(KEY::UserTeam, "the position is out of range");
        return false;
    }
    std::optional<std::vector<ContinueUnit>> units = BuildSavedUnits(KEY::UserTeam, *data);
    if (!units) return false;
    if (units->empty()) {
        RefuseSaved(KEY::UserTeam, "the team has no unit");
        return false;
    }
    // The caller's team is first touched here, after every check has passed, so a false return
    // leaves it as it was. Rounding goes down, not towards zero: 12.7 becomes 12 and -0.5 becomes
    // -1. ClearAll must come before the saved units are added, or it would remove them.
    team.SetPosition(std::floor(data->position));
    team.ClearAll();
    AddSavedUnits(team, std::move(*units));
    return true;
}

std::optional<Continue::TeamData> ZuPvEGameManager::Load_BattleUser() {
    std::optional<Continue::TeamData> data = ReadSaved<Continue::TeamData>(KEY::BattleUser);
    if (!data) return std::nullopt;
    if (!IsUsablePosition(data->position)) {
        RefuseSaved(KEY::BattleUser, "the position is out of range");
        return std::nullopt;
    }
    // Returned with the list still absent, so a caller has to test characters before walking it.
    if (!data->characters) return data;
    if (data->characters->size() > std::size(kContinueSlots)) {
        RefuseSaved(KEY::BattleUser, pf::Format("{0} units in one team", data->characters->size()));
        return std::nullopt;
    }
    // The records stay plain data and no unit is built from them, so class and grade are not
    // looked up in the unit table. One unusable record refuses the whole setting.
    for (const PvECharacterData& record : *data->characters) {
        if (record.teamIdx < 0 || record.teamIdx >= ZuPvEGameData::kTeamSlots || !AreUsableAmounts(record)) {
            RefuseSaved(KEY::BattleUser, pf::Format("unit at team index {0} is not usable", record.teamIdx));
            return std::nullopt;
        }
    }
    return data;
}

std::shared_ptr<ZuPvETeam> ZuPvEGameManager::Load_BattleEnemy() {
    const std::optional<Continue::TeamData> data = ReadSaved<Continue::TeamData>(KEY::BattleEnemy);
    if (!data) return nullptr;
    std::optional<std::vector<ContinueUnit>> units = BuildSavedUnits(KEY::BattleEnemy, *data);
    // A null result covers both a missing and a refused save. A save that merely lists no units
    // gives a team object with nobody in it.
    if (!units) return nullptr;
    auto team = std::make_shared<ZuPvETeam>();
    AddSavedUnits(*team, std::move(*units));
    return team;
}

std::optional<Duskwarden::Model::Inventory> ZuPvEGameManager::Load_Inventory(KEY key) {
    // The other settings hold records of a different shape, so a wrong key is turned away before
    // its text is parsed as an inventory.
    if (key != KEY::Inventory_Bag && key != KEY::Inventory_Warehouse) {
        ZuLogger::LogError(pf::Format("[ZuPvEGameManager - Load_Inventory] KEY[{0}] is no inventory.", KeyName(key)));
        return std::nullopt;
    }
    const std::optional<Continue::InventoryData> data = ReadSaved<Continue::InventoryData>(key);
    if (!data) return std::nullopt;
    // This has to precede the item test, which casts the capacity to an unsigned type: -1 would
    // become a huge number there and let any item count through.
    if (data->capacity < 0 || data->capacity > kMaxSavedCapacity) {
        RefuseSaved(key, pf::Format("capacity {0}", data->capacity));
        return std::nullopt;
    }
    // An absent list passes both halves. Otherwise the number of entries is compared, not their
    // quantities: three entries with a capacity of 2 are refused, two are accepted.
    if (!AreUsableItems(data->fieldItems) ||
        (data->fieldItems && data->fieldItems->size() > static_cast<std::size_t>(data->capacity))) {
        RefuseSaved(key, "the items do not fit the capacity or hold a negative amount");
        return std::nullopt;
    }
    return CreateInventory(data->fieldItems, data->capacity, KeyName(key));
}

std::optional<std::vector<std::shared_ptr<ZuPvETeam>>> ZuPvEGameManager::Load_Enemies() {
    const std::optional<Continue::EnemiesData> data = ReadSaved<Continue::EnemiesData>(KEY::Enemies);
    if (!data) return std::nullopt;
    std::vector<std::shared_ptr<ZuPvETeam>> teams;
    // No list means no enemies left, which is a valid state, so the result is an empty vector and
    // not none.
    if (!data->teamDatas) return teams;
    if (data->teamDatas->size() > kMaxSavedTeams) {
        RefuseSaved(KEY::Enemies, pf::Format("{0} teams", data->teamDatas->size()));
        return std::nullopt;
    }
    for (const Continue::TeamData& teamData : *data->teamDatas) {
        if (!IsUsablePosition(teamData.position)) {
            RefuseSaved(KEY::Enemies, "a position is out of range");
            return std::nullopt;
        }
        std::optional<std::vector<ContinueUnit>> units = BuildSavedUnits(KEY::Enemies, teamData);
        // One refused team discards the whole setting, including teams already built, so a run
        // never resumes with only part of its enemies. BuildSavedUnits has already logged the
        // reason.
        if (!units) return std::nullopt;
        if (units->empty()) continue; // a team without units is not on the track
        auto team = std::make_shared<ZuPvETeam>();
        team->SetGroupCode(teamData.groupCode);
        team->SetTeam(false);
        // The position is taken as stored, without the rounding Load_UserTeam applies: 12.7 stays
        // 12.7.
        team->SetPosition(teamData.position);
        AddSavedUnits(*team, std::move(*units));
        teams.push_back(std::move(team));
    }
    return teams;
}

std::optional<ExpeditionAreaDB::DropItems> ZuPvEGameManager::Load_DropItems() {
    const std::optional<Continue::DropItemsData> data = ReadSaved<Continue::DropItemsData>(KEY::DropItems);
    if (!data) return std::nullopt;
    // A save without the member is read as no drops left. None is kept for a missing or refused
    // save.
    if (!data->dropItems) return ExpeditionAreaDB::DropItems{};
    if (static_cast<std::size_t>(data->dropItems->Count()) > kMaxSavedDrops) {
        RefuseSaved(KEY::DropItems, pf::Format("{0} drops", data->dropItems->Count()));
        return std::nullopt;
    }
    for (const auto& [itemCode, count] : *data->dropItems) {
        // Zero is a valid remainder and passes. A single count of -1 refuses the whole set of
        // drops.
        if (count < 0) {
            RefuseSaved(KEY::DropItems, pf::Format("item {0} has {1} left", itemCode, count));
            return std::nullopt;
        }
    }
    return *data->dropItems;
}

std::optional<Continue::KillCountData> ZuPvEGameManager::Load_KillCount() {
    std::optional<Continue::KillCountData> data = ReadSaved<Continue::KillCountData>(KEY::KillCount);
    if (!data) return std::nullopt;
    // Gives callers a map even when the save had none, and the loop below dereferences it without
    // a test.
    if (!data->killCount) data->killCount.emplace();
    for (const auto& [unitType, grades] : *data->killCount)
        for (const auto& [grade, count] : grades)
            if (count < 0) {
                // Counts are nested by unit type and then grade, and one negative count at any
                // grade refuses them all.
                RefuseSaved(KEY::KillCount, pf::Format("a kill count of {0}", count));
                return std::nullopt;
            }
    return data;
}

std::optional<Continue::LogData> ZuPvEGameManager::Load_Log() {
    std::optional<Continue::LogData> data = ReadSaved<Continue::LogData>(KEY::Log);
    if (!data) return std::nullopt;
    // Only the number of taken items is limited here; their contents are passed on as read.
    if (data->takenItems && data->takenItems->size() > kMaxSavedTakenItems) {
        RefuseSaved(KEY::Log, pf::Format("{0} taken items", data->takenItems->size()));
        return std::nullopt;
    }
    // Either log may be absent and still pass. If one of them is unusable, the other log and the
    // taken items are refused with it.
    if (!IsUsableDamageLog(data->atkDamageLog) || !IsUsableDamageLog(data->defDamageLog)) {
        RefuseSaved(KEY::Log, "a logged hit holds an unreadable damage or amount");
        return std::nullopt;
    }
    return data;
}

} // namespace Duskwarden::PvE
