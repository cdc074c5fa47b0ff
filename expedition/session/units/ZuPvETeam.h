#pragma once
// A team of up to three expedition units at one place on a district's search
// track: the user's team, and every computer team (enemies, wild animals,
// subjects, a boss, allies to recruit). A team owns its slot map; its units
// are shared with the battle and the screens.
//
// The builders compose the computer teams from the enemy groups, the unit
// and level tables and the expedition constants, with the run's values
// (difficulty aside) read from the running run manager; without one a run is
// taken as day 0 at the global level of no experience.
//
// Decided:
// - The units keep the order in which they joined, and a unit that joins
//   after a removal takes the place of the unit removed last, as .NET's
//   Dictionary hands out a freed entry; the computer's wait and the screens
//   read the first unit in that order.
// - A level or grade drawn from a range whose top is not above its bottom is
//   the bottom.
// - Exclusion lists belong to the caller and grow in place across the builds
//   of one search entry.
#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/app/ZuStateMachine.h"
#include "core/config/ModelEnums.h"
#include "data/tables/ExpeditionUnitEnums.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/OrderedMap.h"

struct ExpeditionAreaData;

namespace Duskwarden::PvE {

class ZuPvECharacter;

class ZuPvETeam {
public:
    // RED is the computer's side, BLUE the user's.
    PF_ENUM_IN_CLASS(TeamID, std::int32_t, (RED, 0), (BLUE, 1));
    PF_ENUM_IN_CLASS(CharacterID, std::int32_t, (FIRST, 0), (SECOND, 1), (THIRD, 2), (NONE, 999));
    using Unit = std::shared_ptr<ZuPvECharacter>;
    using Team = std::shared_ptr<ZuPvETeam>;
    using AIMachine = Duskwarden::StateMachine::ZuStateMachine<Duskwarden::StateMachine::IState>;
    using Exclusion = std::vector<std::int32_t>;

    // Area events that place enemies carry ids in this range.
    static constexpr std::int32_t kEnemyEventFirst = 110000;
    static constexpr std::int32_t kEnemyEventLast = 399999;
    // Effects the battle's queries look for: a provoking effect's sub type
    // and the skill group of playing dead.
    static constexpr std::int32_t kEffectProvoke = 1101;
    static constexpr std::int32_t kSkillGroupPlayDead = 39;
    // Up to this many companions join an enemy's main unit.
    static constexpr std::int32_t kMaxCompanions = 2;
    static constexpr std::int32_t kMinLevel = 1;
    static constexpr std::int32_t kMaxLevel = 99;

    // ---- building ----
    // The first unit in FIRST, the others in SECOND and THIRD when given;
    // side RED, not AI.
    static Team BuildTeam(Unit first, Unit second = nullptr, Unit third = nullptr);
    // An AI team of the group's main unit and, past the difficulty's first
    // days, up to two companions, equipped by the run's day; none without a
    // group code, a main unit or its level.
    static Team BuildEnemyTeam(std::int32_t groupCode, Exclusion& exclusion, ZuE_EXPEDITION_DIFFICULTY difficulty);
    // An AI team of one recruitable unit of the group at unitGrade, at the
    // bottom of a drawn level, with an ally equipment template; none.
    static Team BuildAllyTeam(std::int32_t groupCode, std::int32_t unitGrade, Exclusion& exclusion,
                              ZuE_EXPEDITION_DIFFICULTY difficulty);
    // An AI team of the boss of that class and grade, with a boss template;
    // none without its row or level.
    static Team BuildBossTeam(std::int32_t groupCode, std::int32_t unitClass, std::int32_t unitGrade);
    // The enemy teams of the area's events, each placed beyond the half of
    // the district's visibility; none without an area. A bad event is logged
    // and skipped.
    static std::optional<std::vector<Team>> CreateEnemies(const ExpeditionAreaData* area, Exclusion& exclusion,
                                                          ZuE_EXPEDITION_DIFFICULTY difficulty);
    // A team of a wild-animal group drawn with equal chance, placed out of
    // the user's view; none.
    static Team CreateWildAnimal(ZuE_EXPEDITION_DIFFICULTY difficulty);
    // A team of a subject group drawn with equal chance, at a fixed level
    // above the global level, placed out of the user's view; none.
    static Team CreateSubject(ZuE_EXPEDITION_DIFFICULTY difficulty);
    // A track place outside the user's view of the running run's district, or
    // anywhere on the track when all of it is in view; 0 without a run or
    // without a district to read.
    static float GetRandomPosition();
    // The same for a user team at searchCount with that visibility on a
    // track of maxDistance steps.
    static float GetRandomPosition(std::int32_t searchCount, float visibility, float maxDistance);

    // ---- membership and state ----
    // Adds the unit at the slot; it takes the slot and the team's side, and
    // a unit in FIRST gives the team its move time. No unit, a slot already
    // taken or NONE: logged, nothing changes.
    void AddCharacter(CharacterID slot, Unit unit);
    // At the first free slot; nothing on a full team.
    void AddCharacter(Unit unit);
    // Removes the unit at the slot, if any.
    void RemoveCharacter(CharacterID slot);
    void ClearAll();
    // BLUE and not AI for the user's team, RED and AI otherwise.
    void SetTeam(bool isUser);
    // An AI team waits MOVE_DELAY_WILD_ANIMAL before it moves when its first
    // unit is a wild animal, else MOVE_DELAY_UNIT.
    void SetAutoUser(bool isAI);
    // For an AI team: makes its AI machine on first use, then switches it to
    // that ZuE_AI_STATE (the machine ignores its own state); a team not
    // played by the computer ignores the call.
    void SetAISatate(std::int32_t state, const std::vector<std::any>& parameters = {});
    void SetPosition(float position);
    void SetGroupCode(std::int32_t code) { groupCode = code; }

    // ---- queries ----
    std::int32_t p_Count() const { return p_Characters.Count(); }
    // The units in the order they joined.
    std::vector<Unit> GetCharacters() const;
    std::vector<Unit> GetAliveCharacters() const;
    // The unit at the slot, or none.
    Unit GetCharacter(CharacterID slot) const;
    // The first unit, in joining order, of that class; none.
    Unit GetCharacter(ZuE_UNIT_CLASS unitClass) const;
    bool IsHaveCharacter(ZuE_UNIT_CLASS unitClass) const;
    // The alive unit in the lowest slot; none when all have fallen.
    Unit p_LeaderCharacter() const;
    // The alive units under a provoking effect.
    std::vector<Unit> GetProvokeCharacter() const;
    // The alive units, then a fallen JENNY and a fallen BOSS_JENNY that do
    // not yet play dead: the units whose passive skills a battle step runs.
    std::vector<Unit> GetPassiveCharactersList() const;
    // No unit has less stamina than a search step uses.
    bool IsSearchable(float useStamina) const;

    pf::OrderedMap<CharacterID, Unit> p_Characters;
    float p_WaitForMoveTime = 0;
    float p_Speed = 0; // seconds of one move on the track: the FIRST unit's searchTimeNormal
    float p_Position = 0;
    TeamID p_TeamID = TeamID::RED;
    bool p_isAI = false;
    std::int32_t groupCode = 0;
    // The team's AI machine (a ZuAIController), made on the first AI state
    // change; none before.
    std::shared_ptr<AIMachine> p_AIConteoller;

private:
    // The slots in joining order; a removal leaves a hole the next unit
    // fills (the last hole made first).
    std::vector<std::optional<CharacterID>> joinOrder_;
    std::vector<std::size_t> freedPlaces_;
};

} // namespace Duskwarden::PvE
