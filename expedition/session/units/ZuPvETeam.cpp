/*
 * Builds the computer teams met on an expedition and keeps each team's members, place and state.
 * The builders share one path: choose a unit, make an empty RED team, read the run's values, find
 * a level row, build the unit from its experience and put it in FIRST; enemies and subjects may
 * then gain companions. A missing row for the main unit ends the build with null, so callers must
 * test the result. Members live in slots, while a separate join order decides how the listing
 * queries return them.
 */
#include "expedition/session/units/ZuPvETeam.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <string>

#include "core/config/ZuTryParse.h"
#include "core/log/ZuLogger.h"
#include "data/tables/EnemyGroupDB.h"
#include "data/tables/ExpeditionAreaDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/LevelExpTableDB.h"
#include "expedition/battle/ai/ZuAIController.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/tables/ZuPvEGlobalConstantDB.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvEUnitKinds.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Format.h"
#include "platform/lib/Json.h"
#include "platform/lib/Random.h"

namespace Duskwarden::PvE {

namespace {

using Constant = ZuPvEGlobalConstantDB::ZuE_PVE_CONSTANT;
using Duskwarden::Model::MapType;
using Difficulty = ::ZuE_EXPEDITION_DIFFICULTY;
using Slot = ZuPvETeam::CharacterID;

// The order carries meaning: companions index it with 1 and 2, a unit added without a slot takes
// the first gap in it, and the leader is the first living unit along it.
constexpr Slot kSlots[] = {Slot::FIRST, Slot::SECOND, Slot::THIRD};
constexpr std::int32_t kMaxGlobalLv = 100;

// The wild-animal and subject spawns draw one of these groups each.
constexpr ZuE_ENEMY_GROUP kWildAnimalGroups[] = {
    ZuE_ENEMY_GROUP::OSPREY_ALL_01,      ZuE_ENEMY_GROUP::CROW_ALL_01,          ZuE_ENEMY_GROUP::BAT_ALL_01,
    ZuE_ENEMY_GROUP::HUNTING_DOG_ALL_01, ZuE_ENEMY_GROUP::BLOOD_HOUND_ALL_01,   ZuE_ENEMY_GROUP::BEAR_ALL_01,
    ZuE_ENEMY_GROUP::GORILLA_ALL_01,     ZuE_ENEMY_GROUP::BIRD_VERY_EASY_01,    ZuE_ENEMY_GROUP::BIRD_EASY_01,
    ZuE_ENEMY_GROUP::BIRD_NORMAL_01,     ZuE_ENEMY_GROUP::BIRD_HARD_01,         ZuE_ENEMY_GROUP::DOG_VERY_EASY_01,
    ZuE_ENEMY_GROUP::DOG_EASY_01,        ZuE_ENEMY_GROUP::BIRD_DOG_VERY_EASY_01};
constexpr ZuE_ENEMY_GROUP kSubjectGroups[] = {
    ZuE_ENEMY_GROUP::DUMMY_CHARACTER_ALL_01, ZuE_ENEMY_GROUP::CHARACTER_VERY_EASY_01,
    ZuE_ENEMY_GROUP::CHARACTER_EASY_01,      ZuE_ENEMY_GROUP::CHARACTER_NORMAL_01,
    ZuE_ENEMY_GROUP::CHARACTER_HARD_01,      ZuE_ENEMY_GROUP::CHARACTER_VERY_HARD_01};

// The run's values the builders read.
struct RunValues {
    std::int32_t survivalDay = 0;
    float globalExp = 0;
    std::int32_t globalLv = 1;
};

// One build takes these values once and passes them on, so its level draws, companion test and log
// lines agree. Without a game manager the day and the experience stay 0, and day 0 also keeps
// enemies without companions.
RunValues Run() {
    RunValues run;
    if (const ZuPvEGameManager* manager = ZuPvEScene::p_sGameManager()) {
        run.survivalDay = manager->p_SurvivalDay;
        run.globalExp = manager->globalExp;
    }
    const auto exp = static_cast<std::int32_t>(std::floor(run.globalExp));
    // The experience is floored before the lookup, so 1999.9 counts as 1999, and the level found
    // is held to 1 through kMaxGlobalLv.
    run.globalLv = std::clamp(ZuPvEGlobalConstantDB::Instance().GetGlobalLv_FromExp(exp), 1, kMaxGlobalLv);
    return run;
}

std::int32_t TruncatedConstant(Constant id) {
    // Cuts toward zero on both sides: 2.9 becomes 2 and -2.9 becomes -2.
    return static_cast<std::int32_t>(std::trunc(ZuPvEGlobalConstantDB::Instance().FindContantData(id)));
}

// [lo, hi); lo when the range is empty.
std::int32_t Draw(std::int32_t lo, std::int32_t hi) { return hi <= lo ? lo : pf::EngineRandom::Range(lo, hi); }

const LevelExpTableData* LevelRow(std::int32_t level) {
    const LevelExpTableDB* levels = GameDB::levelExpTable();
    return levels ? levels->Find(MapType::EXPEDITION, level) : nullptr;
}

// A level drawn from the window of the two constants around the global
// level, and its row (none without one).
const LevelExpTableData* DrawLevel(Constant min, Constant max, std::int32_t globalLv, std::int32_t& level) {
    // The constants are offsets from the global level. With offsets -2 and 3 at global level 10
    // the window runs from 8 to 13, and since the upper end is left out, the draw gives 8 to 12.
    const std::int32_t lo = std::max(ZuPvETeam::kMinLevel, TruncatedConstant(min) + globalLv);
    const std::int32_t hi = std::min(ZuPvETeam::kMaxLevel, TruncatedConstant(max) + globalLv);
    // Written even when the table has no row for it; callers use the level only after testing the
    // returned row.
    level = Draw(lo, hi);
    return LevelRow(level);
}

void LogEnemyBuild(std::int32_t groupCode, const ExpeditionUnitData& row, const RunValues& run, std::int32_t level) {
    ZuLogger::Debug(pf::Format("BuildEnemyTeam - enemyGroupCode[{0}], unitClass[{1}], unitGrade[{2}], globalExp[{3}], "
                               "globalLv[{4}], lv[{5}]",
                               groupCode, row.unitClass, row.unitGrade, run.globalExp, run.globalLv, level));
}

// The days on which an enemy of that difficulty still comes alone.
std::int32_t CompanionThreshold(Difficulty difficulty) {
    // Each value is the last day without companions, because the caller stops while the day is not
    // above it: on HARD they can appear from day 3, on NORMAL from day 4, otherwise from day 6.
    switch (difficulty) {
    case Difficulty::HARD: return 2;
    case Difficulty::NORMAL: return 3;
    default: return 5;
    }
}

// Up to two companions of the group in SECOND and THIRD, past the
// difficulty's first days; a companion without a row leaves its slot empty.
// With `fixedLevel` every companion takes that level, else each draws one.
void AddCompanions(ZuPvETeam& team, std::int32_t groupCode, const ExpeditionUnitData& main,
                   ZuPvETeam::Exclusion& exclusion, Difficulty difficulty, const RunValues& run,
                   const LevelExpTableData* fixedLevel, std::int32_t fixedLv) {
    const EnemyGroupDB* groups = GameDB::enemyGroup();
    if (!groups || run.survivalDay <= CompanionThreshold(difficulty)) return;
    // The upper end is left out, hence the + 1. A draw of 0 is possible, so an enemy past the
    // threshold can still come alone. kMaxCompanions must stay below the number of entries in
    // kSlots, which k indexes.
    const std::int32_t count = pf::EngineRandom::Range(0, ZuPvETeam::kMaxCompanions + 1);
    for (std::int32_t k = 1; k <= count; ++k) {
        const ExpeditionUnitData* row = groups->GetSubUnit(groupCode, main.unitGrade, exclusion);
        if (!row) continue;
        // Holds the fixed level unless DrawLevel runs and overwrites it, so the log line has the
        // right number in both cases.
        std::int32_t level = fixedLv;
        const LevelExpTableData* levelRow = fixedLevel ? fixedLevel
                                                       : DrawLevel(Constant::CREATE_ENEMY_LV_MIN,
                                                                   Constant::CREATE_ENEMY_LV_MAX, run.globalLv, level);
        if (!levelRow) continue;
        LogEnemyBuild(groupCode, main, run, level);
        ZuPvETeam::Unit unit = ZuPvECharacter::BuildCharacter(groupCode, *row, levelRow->untilSameLv, true);
        // The slot follows k and not the number of companions added: when the first of two finds
        // no row, the second still goes to THIRD and SECOND stays empty.
        if (unit) team.AddCharacter(kSlots[k], std::move(unit));
    }
}

// A new computer team of the group: side RED, AI (its wait read while it is
// still empty).
std::shared_ptr<ZuPvETeam> NewComputerTeam(std::int32_t groupCode) {
    auto team = std::make_shared<ZuPvETeam>();
    team->SetGroupCode(groupCode);
    // Must be set before any unit joins, because AddCharacter copies the team's side onto the
    // unit.
    team->p_TeamID = ZuPvETeam::TeamID::RED;
    team->SetAutoUser(true);
    return team;
}

// The classes a spawn's draws leave out: the user's alive units, then the
// run's banned classes.
ZuPvETeam::Exclusion RunExclusion() {
    ZuPvETeam::Exclusion exclusion;
    const ZuPvEGameManager* manager = ZuPvEScene::p_sGameManager();
    if (!manager) return exclusion;
    // Fallen members are left out, so their classes can still be drawn. The list holds no null
    // units, so each can be read without a test.
    if (manager->myTeam)
        for (const ZuPvETeam::Unit& unit : manager->myTeam->GetAliveCharacters())
            exclusion.push_back(unit->p_UnitData().unitClass);
    exclusion.insert(exclusion.end(), manager->p_banUnitClasses.begin(), manager->p_banUnitClasses.end());
    return exclusion;
}

} // namespace

// ---- building ----

std::shared_ptr<ZuPvETeam> ZuPvETeam::BuildTeam(Unit first, Unit second, Unit third) {
    auto team = std::make_shared<ZuPvETeam>();
    // FIRST is required: a null unit here is logged by AddCharacter and the slot stays empty. The
    // other two are optional and are tested first, so their absence logs nothing.
    team->AddCharacter(CharacterID::FIRST, std::move(first));
    if (second) team->AddCharacter(CharacterID::SECOND, std::move(second));
    if (third) team->AddCharacter(CharacterID::THIRD, std::move(third));
    return team;
}

ZuPvETeam::Team ZuPvETeam::BuildEnemyTeam(std::int32_t groupCode, Exclusion& exclusion,
                                          ZuE_EXPEDITION_DIFFICULTY difficulty) {
    if (groupCode == 0) {
        ZuLogger::LogError("Invalid EnemyGroup. groupCode[0]");
        return nullptr;
    }
    const EnemyGroupDB* groups = GameDB::enemyGroup();
    // An unloaded group table and a group with no fitting unit end the same way, with null and no
    // log line here.
    const ExpeditionUnitData* main = groups ? groups->GetMainUnit(groupCode, exclusion, difficulty) : nullptr;
    if (!main) return nullptr;
    Team team = NewComputerTeam(groupCode);
    const RunValues run = Run();
    std::int32_t level = 0;
    const LevelExpTableData* levelRow = DrawLevel(Constant::CREATE_ENEMY_LV_MIN, Constant::CREATE_ENEMY_LV_MAX,
                                                  run.globalLv, level);
    // The team made above is simply dropped; nothing else holds it yet.
    if (!levelRow) return nullptr;
    Unit unit = ZuPvECharacter::BuildCharacter(groupCode, *main, levelRow->untilSameLv, true);
    if (!unit) return nullptr;
    LogEnemyBuild(groupCode, *main, run, level);
    // Copied and not moved, because the test below still reads the unit.
    team->AddCharacter(CharacterID::FIRST, unit);
    // Bosses and the named monsters always fight alone.
    if (unit->IsBoss() || unit->p_Class == ZuE_UNIT_CLASS::RERIZAZID || unit->p_Class == ZuE_UNIT_CLASS::MAGE)
        return team;
    // No fixed level is passed, so each companion draws its own from the same window as the main
    // unit and may be stronger or weaker than it.
    AddCompanions(*team, groupCode, *main, exclusion, difficulty, run, nullptr, 0);
    return team;
}

ZuPvETeam::Team ZuPvETeam::BuildAllyTeam(std::int32_t groupCode, std::int32_t unitGrade, Exclusion& exclusion,
                                         ZuE_EXPEDITION_DIFFICULTY difficulty) {
    const EnemyGroupDB* groups = GameDB::enemyGroup();
    const EnemyGroupData* group = groups ? groups->Find(groupCode) : nullptr;
    if (!group) return nullptr;
    // The group supplies only the class; the grade comes from the caller.
    const EnemyGroupParam* chosen = groups->ChooseCandidate(*group, exclusion);
    if (!chosen) return nullptr;
    Team team = NewComputerTeam(groupCode);
    const RunValues run = Run();
    // Allies share the enemies' level window.
    std::int32_t level = 0;
    const LevelExpTableData* levelRow = DrawLevel(Constant::CREATE_ENEMY_LV_MIN, Constant::CREATE_ENEMY_LV_MAX,
                                                  run.globalLv, level);
    if (!levelRow) return nullptr;
    // Allies start from the level row's startExp, where the enemy builders use untilSameLv.
    Unit unit = ZuPvECharacter::BuildCharacter(groupCode, chosen->unitClass, unitGrade, levelRow->startExp, false);
    if (!unit) return nullptr;
    ZuLogger::Debug(pf::Format("BuildAllyTeam - GroupCode[{0}], unitClass[{1}], unitGrade[{2}], globalExp[{3}], "
                               "globalLv[{4}], lv[{5}]",
                               groupCode, chosen->unitClass, unitGrade, run.globalExp, run.globalLv, level));
    const ExpeditionUnitDB* units = GameDB::expeditionUnit();
    const Duskwarden::Model::ZuE_WEAPON_TYPE weapon = units ? units->GetUnitWeaponType(groupCode, chosen->unitClass)
                                                            : Duskwarden::Model::ZuE_WEAPON_TYPE::PUNCH;
    // The day and the difficulty choose the template index, and the weapon then narrows the
    // template to what this class carries.
    const std::int32_t baseIndex = groups->GetEquipTemplateIdx(run.survivalDay, difficulty);
    const EquipTemplate* found = groups->GetAllyEquipTemplate(weapon, baseIndex, difficulty);
    // A missing template is logged but does not cancel the build: the ally still joins. This has
    // to come before the unit is moved into the team.
    if (!ZuPvECharacter::SetEquip(found ? &found->itemIds : nullptr, unit.get()))
        ZuLogger::LogError(pf::Format("Ally EquipTemplate is null. weaponType[{0}], equipIdx[{1}]",
                                      static_cast<std::int32_t>(weapon), baseIndex));
    team->AddCharacter(CharacterID::FIRST, std::move(unit));
    return team;
}

ZuPvETeam::Team ZuPvETeam::BuildBossTeam(std::int32_t groupCode, std::int32_t unitClass, std::int32_t unitGrade) {
    const ExpeditionUnitDB* units = GameDB::expeditionUnit();
    // A boss is looked up directly by class and grade. The group code is only recorded on the team
    // and takes no part in choosing the unit, its level or its equipment.
    const ExpeditionUnitData* row = units ? units->Find(unitClass, unitGrade) : nullptr;
    if (!row) {
        ZuLogger::LogError(pf::Format("[ZuPvETeam - BuildBossTeam] ExpeditionUnitData is null. unitClass[{0}], "
                                      "unitGrade[{1}]",
                                      unitClass, unitGrade));
        return nullptr;
    }
    Team team = NewComputerTeam(groupCode);
    const RunValues run = Run();
    const ZuPvEGameManager* manager = ZuPvEScene::p_sGameManager();
    const Difficulty difficulty = manager ? manager->difficulty : Difficulty::None;
    // HARD shares EASY's window and a run without a difficulty takes HARD's,
    // as the constant table's tuning expects.
    Constant min = Constant::CREATE_BOSS_LV_HARD_MIN;
    Constant max = Constant::CREATE_BOSS_LV_HARD_MAX;
    if (difficulty == Difficulty::EASY || difficulty == Difficulty::HARD) {
        min = Constant::CREATE_BOSS_LV_EASY_MIN;
        max = Constant::CREATE_BOSS_LV_EASY_MAX;
    } else if (difficulty == Difficulty::NORMAL) {
        min = Constant::CREATE_BOSS_LV_NORMAL_MIN;
        max = Constant::CREATE_BOSS_LV_NORMAL_MAX;
    }
    std::int32_t level = 0;
    const LevelExpTableData* levelRow = DrawLevel(min, max, run.globalLv, level);
    if (!levelRow) return nullptr;
    Unit unit = ZuPvECharacter::BuildCharacter(*row, levelRow->untilSameLv);
    if (!unit) return nullptr;
    ZuLogger::Debug(pf::Format("BuildBossTeam - unitClass[{0}], unitGrade[{1}], globalExp[{2}], globalLv[{3}], lv[{4}]",
                               unitClass, unitGrade, run.globalExp, run.globalLv, level));
    const EnemyGroupDB* groups = GameDB::enemyGroup();
    // The unit table needs no test here, since the row above was found through it.
    const Duskwarden::Model::ZuE_WEAPON_TYPE weapon = units->GetBossWeaponType(unitClass);
    // A missing group table counts as a missing template: it is logged below and the boss still
    // joins.
    const EquipTemplate* found = groups ? groups->GetBossEquipTemplate(weapon) : nullptr;
    if (!ZuPvECharacter::SetEquip(found ? &found->itemIds : nullptr, unit.get()))
        ZuLogger::LogError(
            pf::Format("Boss EquipTemplate is null. weaponType[{0}]", static_cast<std::int32_t>(weapon)));
    team->AddCharacter(CharacterID::FIRST, std::move(unit));
    return team;
}

std::optional<std::vector<ZuPvETeam::Team>>
ZuPvETeam::CreateEnemies(const ExpeditionAreaData* area, Exclusion& exclusion, ZuE_EXPEDITION_DIFFICULTY difficulty) {
    // Only a missing area gives nullopt. An area whose events all fail gives an empty list, so
    // callers can tell the two apart.
    if (!area) {
        ZuLogger::LogError("[ZuPvEGameManager - CreateEnemies] ExpeditionAreaData is null.");
        return std::nullopt;
    }
    std::vector<Team> teams;
    for (const ExpeditionAreaEventData& event : area->eventList) {
        if (event.id < kEnemyEventFirst || event.id > kEnemyEventLast) {
            ZuLogger::LogWarning(pf::Format(
                "[ZuPvEGameManager - CreateEnemies] Invalid Data. ExpeditionAreaEventData.id[{0}]", event.id));
            // A bad event costs only itself; the remaining events are still built.
            continue;
        }
        const auto group = static_cast<std::int32_t>(ZuTryParse::AsEnum<ZuE_ENEMY_GROUP>(event.subParam1));
        // Tested once per event, before the repeats, so a bad group text logs one error and not
        // one for each repeat.
        if (group == 0) {
            ZuLogger::LogError(
                pf::Format("[ZuPvEGameManager - CreateEnemies] Invalid Data. ExpeditionAreaEventData.subParam1[{0}]",
                           event.subParam1));
            continue;
        }
        // Half the visibility, rounded up, is kept free at the start of the track. A
        // baseVisibility of 7 gives 4, so with a maxDistance of 100 teams are placed from 5 to 99.
        const float nearest = std::ceil(static_cast<float>(area->baseVisibility) * 0.5f);
        for (std::int32_t repeat = 0; repeat < event.repeatCount; ++repeat) {
            Team team;
            // One failed build must not lose the teams already made. An exception leaves the team
            // null and so joins the path of a build that returned null, where the area and the
            // event are logged and the loop goes on.
            try {
                team = BuildEnemyTeam(group, exclusion, difficulty);
            } catch (const std::exception& error) {
                ZuLogger::LogException(error);
            }
            if (!team) {
                ZuLogger::LogWarning("[ExpeditionAreaData]\n" + pf::ToJson(*area));
                ZuLogger::LogWarning("[ExpeditionAreaEventData]\n" + pf::ToJson(event));
                // The exception is only logged, not thrown, so the next repeat still runs.
                ZuLogger::LogException(pf::Exception("Failed to Build Enemy."));
                continue;
            }
            team->SetPosition(pf::EngineRandom::Range(nearest + 1, static_cast<float>(area->maxDistance) - 1));
            teams.push_back(std::move(team));
        }
    }
    return teams;
}

ZuPvETeam::Team ZuPvETeam::CreateWildAnimal(ZuE_EXPEDITION_DIFFICULTY difficulty) {
    // The bound comes from the array's size and is itself left out, so a group added to the list
    // joins the draw without a change here.
    const ZuE_ENEMY_GROUP group =
        kWildAnimalGroups[pf::EngineRandom::Range(0, static_cast<int>(std::size(kWildAnimalGroups)))];
    ZuLogger::Debug(pf::Format("[ZuPvETeam - CreateWildAnimal] selectedGroup[{0}]", group));
    // Starts empty: unlike a subject, a wild animal is drawn without regard to the user's living
    // units or the banned classes.
    Exclusion exclusion;
    Team team = BuildEnemyTeam(static_cast<std::int32_t>(group), exclusion, difficulty);
    if (team) team->SetPosition(GetRandomPosition());
    return team;
}

ZuPvETeam::Team ZuPvETeam::CreateSubject(ZuE_EXPEDITION_DIFFICULTY difficulty) {
    const ZuE_ENEMY_GROUP group =
        kSubjectGroups[pf::EngineRandom::Range(0, static_cast<int>(std::size(kSubjectGroups)))];
    ZuLogger::Debug(pf::Format("[ZuPvETeam - CreateSubject] selectedGroup[{0}]", group));
    const auto groupCode = static_cast<std::int32_t>(group);
    Exclusion exclusion = RunExclusion();
    const EnemyGroupDB* groups = GameDB::enemyGroup();
    const ExpeditionUnitData* main = groups ? groups->GetMainUnit(groupCode, exclusion, difficulty) : nullptr;
    if (!main) return nullptr;
    // The team records group 0, while its units, its companions and the log lines use the drawn
    // group's code.
    Team team = NewComputerTeam(0);
    const RunValues run = Run();
    // A subject's level is derived and not drawn: global level 20 with a constant of 3 gives 23. A
    // level without a row ends the build with null.
    const std::int32_t level = run.globalLv + TruncatedConstant(Constant::CREATE_NOISE_LV4_SUBJECT_ADD_LV);
    const LevelExpTableData* levelRow = LevelRow(level);
    if (!levelRow) return nullptr;
    LogEnemyBuild(groupCode, *main, run, level);
    Unit unit = ZuPvECharacter::BuildCharacter(groupCode, *main, levelRow->untilSameLv, true);
    if (!unit) return nullptr;
    team->AddCharacter(CharacterID::FIRST, std::move(unit));
    team->SetPosition(GetRandomPosition());
    // Passes the row and level found above, so every companion has the main unit's level. The
    // exclusion list is the one the main unit was chosen with.
    AddCompanions(*team, groupCode, *main, exclusion, difficulty, run, levelRow, level);
    return team;
}

float ZuPvETeam::GetRandomPosition() {
    const ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    if (!run || !run->p_AreaData) return 0.f; // no track to place on
    return GetRandomPosition(run->p_SearchCount, static_cast<float>(run->p_Visibility()),
                             static_cast<float>(run->p_MaxDistance()));
}

float ZuPvETeam::GetRandomPosition(std::int32_t searchCount, float visibility, float maxDistance) {
    const auto count = static_cast<float>(searchCount);
    // The stretch around the searcher, half the visibility plus one step each way, is kept free.
    // At count 50 with visibility 20 it runs from 39 to 61, so on a track of 200 the team lands
    // below 39 or between 61 and 199.
    const float back = std::max(0.f, count - visibility * 0.5f - 1);
    const float ahead = std::min(maxDistance, visibility * 0.5f + count + 1);
    // When that stretch covers the whole track, the loop below could accept no draw and would not
    // end, so any place is taken. Count 5, visibility 20 and maxDistance 15 give 0 and 15, which
    // leads here.
    if (back <= 0.1f && ahead >= maxDistance - 1) return pf::EngineRandom::Range(0.f, maxDistance - 1);
    // Drawing again until the place is free gives the parts behind and ahead a chance in
    // proportion to their length.
    for (;;) {
        const float position = pf::EngineRandom::Range(0.f, maxDistance - 1);
        if (position < back || position > ahead) return position;
    }
}

// ---- membership and state ----

void ZuPvETeam::AddCharacter(CharacterID slot, Unit unit) {
    // The three refusals come before any change, so a refused call leaves both the team and the
    // unit as they were.
    if (!unit) {
        ZuLogger::LogError("[ArgumentNullException] ZuCharacter is null.");
        return;
    }
    // IsDefined also refuses a number cast to the enum that names no slot.
    if (slot == CharacterID::NONE || !PfEnumTable(slot).IsDefined(slot)) {
        ZuLogger::LogError(pf::Format("[ArgumentException] key[{0}] is not a team slot.", slot));
        return;
    }
    if (p_Characters.ContainsKey(slot)) {
        ZuLogger::LogError(pf::Format("[ArgumentException] key[{0}] is already contains.", slot));
        return;
    }
    unit->SetCharacterID(slot);
    unit->SetTeamID(p_TeamID);
    // The team's speed is taken from the unit joining as FIRST and stays when that unit is
    // removed. It must be read before the unit is moved into the map.
    if (slot == CharacterID::FIRST) p_Speed = unit->p_UnitData().searchTimeNormal;
    p_Characters.Add(slot, std::move(unit));
    // A newcomer takes the place freed last before the order grows. If the units in places 0 and 1
    // leave in that order, the next to join is listed from place 1.
    if (freedPlaces_.empty()) {
        joinOrder_.emplace_back(slot);
    } else {
        joinOrder_[freedPlaces_.back()] = slot;
        freedPlaces_.pop_back();
    }
}

void ZuPvETeam::AddCharacter(Unit unit) {
    // With all three slots taken the loop ends without adding the unit, and nothing is logged.
    for (const CharacterID slot : kSlots)
        if (!p_Characters.ContainsKey(slot)) {
            AddCharacter(slot, std::move(unit));
            // The unit has been moved away by now, so no further slot may be tried.
            return;
        }
}

void ZuPvETeam::RemoveCharacter(CharacterID slot) {
    if (!p_Characters.Remove(slot)) return;
    for (std::size_t place = 0; place < joinOrder_.size(); ++place)
        if (joinOrder_[place] == slot) {
            // The place is emptied and not erased: erasing would shift the later members and make
            // the indexes in freedPlaces_ point at the wrong places.
            joinOrder_[place].reset();
            freedPlaces_.push_back(place);
            return;
        }
}

void ZuPvETeam::ClearAll() {
    p_Characters.clear();
    // The order and its freed places must be cleared together, or the next unit to join would be
    // written to an index the empty order no longer has.
    joinOrder_.clear();
    freedPlaces_.clear();
}

void ZuPvETeam::SetTeam(bool isUser) {
    p_TeamID = isUser ? TeamID::BLUE : TeamID::RED;
    SetAutoUser(!isUser);
}

void ZuPvETeam::SetAutoUser(bool isAI) {
    p_isAI = isAI;
    // Handing the team to a player keeps the last wait time; only a switch to AI reads it again.
    if (!isAI) return;
    const std::vector<Unit> units = GetCharacters();
    // Uses the first unit in join order, alive or not, and class 0 for an empty team. Units that
    // join later do not change the wait until this is called again.
    const std::int32_t leaderClass = units.empty() || !units.front() ? 0 : units.front()->p_UnitData().unitClass;
    p_WaitForMoveTime = ZuPvEGlobalConstantDB::Instance().FindContantData(
        ZuPvE_MasteryTypeExtension::IsWildMonster(leaderClass) ? Constant::MOVE_DELAY_WILD_ANIMAL
                                                               : Constant::MOVE_DELAY_UNIT);
}

void ZuPvETeam::SetAISatate(std::int32_t state, const std::vector<std::any>& parameters) {
    // A team that is not under AI ignores the request and gets no controller.
    if (!p_isAI) return;
    // The controller is made at the first state request and then kept, so Initialize runs once,
    // before any state is set.
    if (!p_AIConteoller) {
        auto controller = std::make_shared<ZuAIController>(*this);
        controller->Initialize();
        p_AIConteoller = controller;
    }
    if (auto* controller = dynamic_cast<ZuAIController*>(p_AIConteoller.get()))
        controller->SetState(static_cast<ZuE_AI_STATE>(state), parameters);
}

// Places before the start are held at 0, so -3 becomes 0. The far end is not checked here, so
// callers keep to the track's length themselves.
void ZuPvETeam::SetPosition(float position) { p_Position = std::max(position, 0.f); }

// ---- queries ----

std::vector<ZuPvETeam::Unit> ZuPvETeam::GetCharacters() const {
    // Follows the join order, not the slot order, and skips freed places. The result is a copy, so
    // a caller may add or remove members while going through it.
    std::vector<Unit> units;
    for (const std::optional<CharacterID>& slot : joinOrder_)
        if (slot)
            if (const Unit* unit = p_Characters.Find(*slot)) units.push_back(*unit);
    return units;
}

std::vector<ZuPvETeam::Unit> ZuPvETeam::GetAliveCharacters() const {
    std::vector<Unit> alive;
    // Null units are dropped along with the fallen, which lets callers use each entry without a
    // test.
    for (const Unit& unit : GetCharacters())
        if (unit && unit->p_isAlive()) alive.push_back(unit);
    return alive;
}

ZuPvETeam::Unit ZuPvETeam::GetCharacter(CharacterID slot) const {
    const Unit* found = p_Characters.Find(slot);
    if (!found) return nullptr;
    // An empty slot is normal and returns null without a log line. A slot that holds a null unit
    // is logged, since AddCharacter refuses to store one.
    if (!*found) ZuLogger::LogError(pf::Format("ZuCharacter is null. key[{0}]", slot));
    return *found;
}

ZuPvETeam::Unit ZuPvETeam::GetCharacter(ZuE_UNIT_CLASS unitClass) const {
    // Fallen units are found too, and GetPassiveCharactersList depends on that.
    for (const Unit& unit : GetCharacters())
        if (unit && unit->p_Class == unitClass) return unit;
    return nullptr;
}

bool ZuPvETeam::IsHaveCharacter(ZuE_UNIT_CLASS unitClass) const {
    // Compares the class in the unit's row, not p_Class, and counts fallen members as well.
    for (const Unit& unit : GetCharacters())
        if (unit && unit->p_UnitData().unitClass == static_cast<std::int32_t>(unitClass)) return true;
    return false;
}

ZuPvETeam::Unit ZuPvETeam::p_LeaderCharacter() const {
    // Goes by slot and not by join order: when FIRST has fallen SECOND leads, then THIRD. With
    // nobody alive there is no leader.
    for (const CharacterID slot : kSlots)
        if (const Unit* unit = p_Characters.Find(slot); unit && *unit && (*unit)->p_isAlive()) return *unit;
    return nullptr;
}

std::vector<ZuPvETeam::Unit> ZuPvETeam::GetProvokeCharacter() const {
    std::vector<Unit> provoking;
    for (const Unit& unit : GetAliveCharacters()) {
        const auto& effects = unit->p_listEffect();
        // One effect of the provoke sub type is enough, and its remaining turns are not looked at.
        // Entries in the effect list may be null, so each is tested first.
        if (std::any_of(effects.begin(), effects.end(),
                        [](const auto& effect) { return effect && effect->p_skillSubType() == kEffectProvoke; }))
            provoking.push_back(unit);
    }
    return provoking;
}

std::vector<ZuPvETeam::Unit> ZuPvETeam::GetPassiveCharactersList() const {
    std::vector<Unit> units = GetAliveCharacters();
    for (const ZuE_UNIT_CLASS playsDead : {ZuE_UNIT_CLASS::JENNY, ZuE_UNIT_CLASS::BOSS_JENNY}) {
        const Unit unit = GetCharacter(playsDead);
        // A living unit is already in the list from above; adding it here would list it twice.
        if (!unit || unit->p_isAlive()) continue;
        const auto& effects = unit->p_listEffect();
        // A fallen unit of these two classes is added only while it holds no effect of the
        // play-dead group; one such effect leaves it out.
        if (std::none_of(effects.begin(), effects.end(),
                         [](const auto& effect) { return effect && effect->p_groupID() == kSkillGroupPlayDead; }))
            units.push_back(unit);
    }
    return units;
}

bool ZuPvETeam::IsSearchable(float useStamina) const {
    // One member below the cost stops the whole team, fallen members included. Exactly the cost is
    // enough: at a cost of 10, stamina of 10 and 9 gives false. A team without members passes.
    for (const Unit& unit : GetCharacters())
        if (unit && unit->p_CurStamina() < useStamina) return false;
    return true;
}

} // namespace Duskwarden::PvE
