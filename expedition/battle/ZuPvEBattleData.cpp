/*
 * Keeps the state of the running battle and works out which units an action reaches. Unit queries
 * start from the team list: a side is looked up by id, its alive units are taken, and GetTarget
 * narrows them by filter, comparison or random draw. Results are new lists whose entries are the
 * same shared units the teams hold, so changing a list leaves the team alone while changing a unit
 * does not. Turn changes and Clear both empty the hand.
 */
#include "expedition/battle/ZuPvEBattleData.h"

#include <algorithm>
#include <utility>

#include "expedition/session/units/ZuChoose.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvESkillEffectBase.h"
#include "platform/lib/Random.h"

namespace Duskwarden::PvE {

namespace {

using BattleUnitList = ZuPvEBattleData::UnitList;

// Keeps the order of the input and drops null entries before pred runs, so predicates can take a
// reference.
template <class Pred>
BattleUnitList BattleDataUnitsWhere(const BattleUnitList& units, Pred pred) {
    BattleUnitList out;
    for (const auto& unit : units)
        if (unit && pred(*unit)) out.push_back(unit);
    return out;
}

// The first unit of the walk, replaced only by one strictly better.
template <class Better>
BattleUnitList BattleDataBestUnit(const BattleUnitList& units, Better better) {
    ZuPvEBattleData::Unit best;
    for (const auto& unit : units) {
        if (!unit) continue;
        if (!best || better(*unit, *best)) best = unit;
    }
    // Without any non-null unit the result is an empty list, never a list holding a null.
    return best ? BattleUnitList{best} : BattleUnitList{};
}

} // namespace

void ZuPvEBattleData::Clear() {
    listTeam_.clear();
    listCard_.clear();
    curTurnCount_ = 0;
    curParam_.clear();
    curStateType_ = ZuE_PVE_BATTLE_STATE::Count;
}

void ZuPvEBattleData::SetStateData(ZuE_PVE_BATTLE_STATE state, Params param) {
    curStateType_ = state;
    curParam_ = std::move(param);
}

void ZuPvEBattleData::ChangeTurn(TeamID id) {
    curTeam_ = id;
    listCard_.clear();
}

ZuPvEBattleData::Team ZuPvEBattleData::GetTeam(TeamID id) const {
    for (const auto& team : listTeam_)
        if (team && team->p_TeamID == id) return team;
    return nullptr;
}

// Goes by the teams actually listed, whereas GetEnemyTeamID only maps ids: with just a RED team
// present, asking for RED's enemy finds none here but gives BLUE there.
ZuPvEBattleData::Team ZuPvEBattleData::GetEnemyTeam(TeamID id) const {
    for (const auto& team : listTeam_)
        if (team && team->p_TeamID != id) return team;
    return nullptr;
}

ZuPvEBattleData::TeamID ZuPvEBattleData::GetEnemyTeamID(TeamID id) {
    return id == TeamID::BLUE ? TeamID::RED : TeamID::BLUE;
}

ZuPvEBattleData::UnitList ZuPvEBattleData::FindCharacterList(TeamID id) const {
    const Team team = GetTeam(id);
    return team ? team->GetAliveCharacters() : UnitList{};
}

ZuPvEBattleData::UnitList ZuPvEBattleData::GetCharacterList() const {
    UnitList out;
    for (const auto& team : listTeam_) {
        if (!team) continue;
        for (auto& unit : team->GetAliveCharacters()) out.push_back(std::move(unit));
    }
    return out;
}

// With aliveOnly false the search also covers units that are no longer alive.
ZuPvEBattleData::Unit ZuPvEBattleData::FindCharacter(TeamID id, CharacterID slot, bool aliveOnly) const {
    const Team team = GetTeam(id);
    if (!team) return nullptr;
    for (const auto& unit : aliveOnly ? team->GetAliveCharacters() : team->GetCharacters())
        if (unit && unit->p_characterID == slot) return unit;
    return nullptr;
}

ZuPvEBattleData::Unit ZuPvEBattleData::GetRandomTarget(const UnitList& list) {
    if (list.empty()) return nullptr;
    // The index relies on Range leaving out its upper bound: three units must give 0, 1 or 2.
    const int index = pf::EngineRandom::Range(0, static_cast<int>(list.size()));
    return list[static_cast<std::size_t>(index)];
}

ZuPvEBattleData::UnitList ZuPvEBattleData::FindEnemyProvokeCharacterList(TeamID id) const {
    return BattleDataUnitsWhere(FindEnemyCharacterList(id), [](const ZuPvECharacter& unit) {
        return unit.HaveEffectBySubType(kEffectProvoke);
    });
}

void ZuPvEBattleData::RemoveCard(const Card& card) {
    // Compares pointers, so another card with the same number stays in the hand; a card not held
    // changes nothing.
    const auto it = std::find(listCard_.begin(), listCard_.end(), card);
    if (it != listCard_.end()) listCard_.erase(it);
}

// When numbers repeat, the earliest card in hand order wins.
ZuPvEBattleData::Card ZuPvEBattleData::FindCard(std::int32_t cardNum) const {
    for (const auto& card : listCard_)
        if (card && card->p_cardNum() == cardNum) return card;
    return nullptr;
}

ZuPvEBattleData::UnitList ZuPvEBattleData::GetTarget(const UnitList& chosen, ExpeditionSkillTargetType kind,
                                                      TeamID id, CharacterID slot, float param) const {
    using K = ExpeditionSkillTargetType;
    const TeamID other = GetEnemyTeamID(id);
    // The id travels as a float, which holds whole numbers exactly up to 16777216.
    const double skillId = static_cast<double>(param);
    // Units without the effect, or with one of another type, fail both questions, so the two
    // answers are not opposites. With maxStack 5, a count of 5 is complete and 3 is not complete,
    // while a unit lacking the effect lands in neither list.
    const auto stackHeld = [skillId](const ZuPvECharacter& unit, bool complete) {
        const auto effect = unit.GetEffectBySkillId(skillId);
        if (!effect || effect->p_skillType() != kSkillTypeStack) return false;
        const bool full = effect->p_stackCount() >= effect->p_skillData().maxStack;
        return complete ? full : !full;
    };
    switch (kind) {
    case K::ALL:
        return GetCharacterList();
    case K::MYSELF: {
        // Looks among all units, so an actor that has died can still target itself.
        Unit self = FindCharacter(id, slot, false);
        return self ? UnitList{self} : UnitList{};
    }
    case K::ALL_RANDOM: {
        Unit pick = GetRandomTarget(GetCharacterList());
        // The pick is null when nobody is alive; it must not enter the list.
        return pick ? UnitList{pick} : UnitList{};
    }
    case K::OUR_RANDOM: {
        Unit pick = GetRandomOurTarget(id);
        return pick ? UnitList{pick} : UnitList{};
    }
    // Draws from all alive enemies; provoking units get no preference here.
    case K::ENEMY_RANDOM: {
        Unit pick = GetRandomEnemyTarget(id);
        return pick ? UnitList{pick} : UnitList{};
    }
    case K::ENEMY:
        // Filters only the units aimed at, without an alive test, so an empty chosen gives an
        // empty result.
        return BattleDataUnitsWhere(chosen, [id](const ZuPvECharacter& unit) { return unit.p_teamID != id; });
    case K::ENEMY_TEAM:
        return FindCharacterList(other);
    case K::OUR:
        return BattleDataUnitsWhere(chosen, [id](const ZuPvECharacter& unit) { return unit.p_teamID == id; });
    case K::OUR_TEAM:
        return FindCharacterList(id);
    // Ties keep the earlier unit: HP 40, 25, 25 gives the second one.
    case K::OUR_TEAM_HP_LOWER:
        return BattleDataBestUnit(FindCharacterList(id), [](const ZuPvECharacter& unit, const ZuPvECharacter& best) {
            return unit.p_CurHP() < best.p_CurHP();
        });
    case K::OUR_TEAM_HP_HIGHER:
        return BattleDataBestUnit(FindCharacterList(id), [](const ZuPvECharacter& unit, const ZuPvECharacter& best) {
            return unit.p_CurHP() > best.p_CurHP();
        });
    case K::OUR_TEAM_COMPLETE_EFFECT:
        return BattleDataUnitsWhere(FindCharacterList(id),
                                    [&](const ZuPvECharacter& unit) { return stackHeld(unit, true); });
    case K::OUR_TEAM_NOT_COMPLETE_EFFECT:
        return BattleDataUnitsWhere(FindCharacterList(id),
                                    [&](const ZuPvECharacter& unit) { return stackHeld(unit, false); });
    case K::ENEMY_TEAM_RANDOM_INDEPENDENT:
        // Each alive enemy gets its own draw, so the result can be anything from nobody to the
        // whole team.
        return BattleDataUnitsWhere(FindCharacterList(other), [](const ZuPvECharacter&) { return ZuChoose::Choose(0.5f); });
    case K::ENEMY_TEAM_HAVE_EFFECT:
        // Holding the effect is enough; its type and stack count are not looked at.
        return BattleDataUnitsWhere(FindCharacterList(other), [skillId](const ZuPvECharacter& unit) {
            return unit.HaveEffectBySkillId(skillId);
        });
    case K::HAVE_DEBUFF_OUR_TEAM:
        return BattleDataUnitsWhere(FindCharacterList(id), [](const ZuPvECharacter& unit) {
            return unit.HaveEffectByType(kSkillTypeDebuff);
        });
    default:
        // NONE, ENEMY_BUFF, OUR_TEAM_HP_STATIC, ATTACKED_ENEMY and any unknown kind.
        return {};
    }
}

} // namespace Duskwarden::PvE
