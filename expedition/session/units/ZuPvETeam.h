#pragma once
// A team of up to three expedition units at one place on a district's search
// track: the user's team, and every computer team (enemies, wild animals,
// subjects, a boss, allies to recruit). A team owns its slot map; its units
// are shared with the battle and the screens.
//
// Still to come: the builders of the computer teams from the enemy groups,
// the track position and the queries the battle and the screens make
// (leader, provoking and passive units, search stamina), removal of units.
#include <cstdint>
#include <memory>
#include <vector>

#include "expedition/session/ExpeditionHooks.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/OrderedMap.h"

namespace Duskwarden::PvE {

class ZuPvECharacter;

class ZuPvETeam {
public:
    // RED is the computer's side, BLUE the user's.
    PF_ENUM_IN_CLASS(TeamID, std::int32_t, (RED, 0), (BLUE, 1));
    PF_ENUM_IN_CLASS(CharacterID, std::int32_t, (FIRST, 0), (SECOND, 1), (THIRD, 2), (NONE, 999));
    using Unit = std::shared_ptr<ZuPvECharacter>;
    using AIMachine = dw::ExpeditionHooks::RunMachine;

    // The first unit in FIRST, the others in SECOND and THIRD when given;
    // side RED, not AI.
    static std::shared_ptr<ZuPvETeam> BuildTeam(Unit first, Unit second = nullptr, Unit third = nullptr);

    // Adds the unit at the slot; it takes the slot and the team's side, and
    // a unit in FIRST gives the team its move time. No unit, a slot already
    // taken or NONE: logged, nothing changes.
    void AddCharacter(CharacterID slot, Unit unit);
    // At the first free slot; nothing on a full team.
    void AddCharacter(Unit unit);
    // The unit at the slot, or none.
    Unit GetCharacter(CharacterID slot) const;
    // The units in the order they were added.
    std::vector<Unit> GetCharacters() const;
    std::int32_t p_Count() const { return p_Characters.Count(); }

    // BLUE and not AI for the user's team, RED and AI otherwise.
    void SetTeam(bool isUser);
    // An AI team waits MOVE_DELAY_WILD_ANIMAL before it moves when its first
    // unit is a wild animal, else MOVE_DELAY_UNIT.
    void SetAutoUser(bool isAI);
    void SetGroupCode(std::int32_t code) { groupCode = code; }

    pf::OrderedMap<CharacterID, Unit> p_Characters;
    float p_WaitForMoveTime = 0;
    float p_Speed = 0; // seconds of one move on the track: the FIRST unit's searchTimeNormal
    float p_Position = 0;
    TeamID p_TeamID = TeamID::RED;
    bool p_isAI = false;
    std::int32_t groupCode = 0;
    // The team's AI machine, made by the battle module on the first AI state
    // change; none before.
    std::shared_ptr<AIMachine> p_AIConteoller;
};

} // namespace Duskwarden::PvE
