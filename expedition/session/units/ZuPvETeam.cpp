#include "expedition/session/units/ZuPvETeam.h"

#include "core/log/ZuLogger.h"
#include "expedition/session/tables/ZuPvEGlobalConstantDB.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvEUnitKinds.h"
#include "platform/lib/Format.h"

namespace Duskwarden::PvE {

std::shared_ptr<ZuPvETeam> ZuPvETeam::BuildTeam(Unit first, Unit second, Unit third) {
    auto team = std::make_shared<ZuPvETeam>();
    team->AddCharacter(CharacterID::FIRST, std::move(first));
    if (second) team->AddCharacter(CharacterID::SECOND, std::move(second));
    if (third) team->AddCharacter(CharacterID::THIRD, std::move(third));
    return team;
}

void ZuPvETeam::AddCharacter(CharacterID slot, Unit unit) {
    if (!unit) {
        ZuLogger::LogError("[ArgumentNullException] ZuCharacter is null.");
        return;
    }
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
    if (slot == CharacterID::FIRST) p_Speed = unit->p_UnitData().searchTimeNormal;
    p_Characters.Add(slot, std::move(unit));
}

void ZuPvETeam::AddCharacter(Unit unit) {
    for (const CharacterID slot : {CharacterID::FIRST, CharacterID::SECOND, CharacterID::THIRD})
        if (!p_Characters.ContainsKey(slot)) {
            AddCharacter(slot, std::move(unit));
            return;
        }
}

ZuPvETeam::Unit ZuPvETeam::GetCharacter(CharacterID slot) const {
    const Unit* found = p_Characters.Find(slot);
    if (!found) return nullptr;
    if (!*found) ZuLogger::LogError(pf::Format("ZuCharacter is null. key[{0}]", slot));
    return *found;
}

std::vector<ZuPvETeam::Unit> ZuPvETeam::GetCharacters() const {
    std::vector<Unit> units;
    for (const auto& [slot, unit] : p_Characters) units.push_back(unit);
    return units;
}

void ZuPvETeam::SetTeam(bool isUser) {
    p_TeamID = isUser ? TeamID::BLUE : TeamID::RED;
    SetAutoUser(!isUser);
}

void ZuPvETeam::SetAutoUser(bool isAI) {
    p_isAI = isAI;
    if (!isAI) return;
    const std::vector<Unit> units = GetCharacters();
    const std::int32_t leaderClass = units.empty() || !units.front() ? 0 : units.front()->p_UnitData().unitClass;
    using Constant = ZuPvEGlobalConstantDB::ZuE_PVE_CONSTANT;
    p_WaitForMoveTime = ZuPvEGlobalConstantDB::Instance().FindContantData(
        ZuPvE_MasteryTypeExtension::IsWildMonster(leaderClass) ? Constant::MOVE_DELAY_WILD_ANIMAL
                                                               : Constant::MOVE_DELAY_UNIT);
}

} // namespace Duskwarden::PvE
