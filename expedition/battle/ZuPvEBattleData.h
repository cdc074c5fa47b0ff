#pragma once
// The expedition battle in progress: its two teams, whose side is the user's,
// whose turn it is, the turn count, the current battle state with the
// parameters it was entered with, and the hand of the side whose turn it is.
// It also answers which units take part in anything: lookups by team and
// slot, the alive units of a side, random picks, provoking enemies and the
// target rule of every card and skill row (GetTarget).
//
// One instance lives as long as the battle controller and is cleared for
// every battle; the skill engine and the card maker share it.
//
// Decided:
// - A team id that no team of the battle carries gives no units (never a
//   crash): the passive runs and effect checks may still ask after the battle
//   was cleared.
// - Hand cards are shared records and compared by identity (RemoveCard);
//   their numbers are not unique, item cards reuse their item code.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/tables/ExpeditionCardDB.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "platform/lib/Box.h"
#include "platform/lib/EnumTable.h"

namespace Duskwarden::PvE {

class ZuPvECharacter;
class ZuPvESimpleCardInfo;

// The battle states, named as the state keys; Count is "no state".
PF_ENUM(ZuE_PVE_BATTLE_STATE, std::int32_t, (Start, 0), (TurnChange, 1), (TurnStartCheck, 2), (TurnInit, 3),
        (UseCardOrItem, 4), (CardAction, 5), (TurnEndCheck, 6), (TurnEnd, 7), (PassiveCheck, 8), (End, 9),
        (Count, 10));

class ZuPvEBattleData {
public:
    using TeamID = ZuPvETeam::TeamID;
    using CharacterID = ZuPvETeam::CharacterID;
    using Unit = std::shared_ptr<ZuPvECharacter>;
    using UnitList = std::vector<Unit>;
    using Team = std::shared_ptr<ZuPvETeam>;
    using Card = std::shared_ptr<ZuPvESimpleCardInfo>;
    using CardList = std::vector<Card>;
    using Params = std::vector<pf::Box>;

    // The sub type of a provoking effect, the skill type of a debuff and of a
    // stacking effect.
    static constexpr ExpeditionSkillSubType kEffectProvoke = ZuPvETeam::kEffectProvoke;
    static constexpr ExpeditionSkillType kSkillTypeDebuff = 501;
    static constexpr ExpeditionSkillType kSkillTypeStack = 601;

    // ---- state ----
    // No teams, no hand, turn count 0, no parameters, state Count; the user
    // and current team ids stay as they are.
    void Clear();
    void SetUserTeam(TeamID id) { userTeam_ = id; }
    void AddTeam(Team team) { listTeam_.push_back(std::move(team)); }
    void AddTurnCount(std::int32_t count) { curTurnCount_ += count; }
    void SetStateData(ZuE_PVE_BATTLE_STATE state, Params param);
    // The current team becomes id; the hand is emptied (also when the same
    // side keeps the turn).
    void ChangeTurn(TeamID id);
    bool IsUserTurn() const { return curTeam_ == userTeam_; }

    const std::vector<Team>& p_listTeam() const { return listTeam_; }
    ZuE_PVE_BATTLE_STATE p_curStateType() const { return curStateType_; }
    const Params& p_curParam() const { return curParam_; }
    TeamID p_userTeam() const { return userTeam_; }
    TeamID p_curTeam() const { return curTeam_; }
    std::int32_t p_curTurnCount() const { return curTurnCount_; }
    const CardList& p_listCard() const { return listCard_; }

    // ---- teams and units ----
    // The first team with that id; none.
    Team GetTeam(TeamID id) const;
    // The first team whose id differs; none.
    Team GetEnemyTeam(TeamID id) const;
    // BLUE gives RED; any other id gives BLUE.
    static TeamID GetEnemyTeamID(TeamID id);
    // The alive units of that team, in team order; empty without the team.
    UnitList FindCharacterList(TeamID id) const;
    UnitList FindOurCharacterList(TeamID id) const { return FindCharacterList(id); }
    UnitList FindEnemyCharacterList(TeamID id) const { return FindCharacterList(GetEnemyTeamID(id)); }
    // The alive units of every team, team by team in list order.
    UnitList GetCharacterList() const;
    // The unit in that slot among the team's alive units (aliveOnly) or all
    // its units; none.
    Unit FindCharacter(TeamID id, CharacterID slot, bool aliveOnly) const;
    // A uniformly drawn element; none for an empty list.
    static Unit GetRandomTarget(const UnitList& list);
    Unit GetRandomOurTarget(TeamID id) const { return GetRandomTarget(FindCharacterList(id)); }
    Unit GetRandomEnemyTarget(TeamID id) const { return GetRandomTarget(FindEnemyCharacterList(id)); }
    // The alive units of the other team under a provoking effect.
    UnitList FindEnemyProvokeCharacterList(TeamID id) const;

    // ---- hand ----
    // A copy: later changes of `cards` do not reach the hand.
    void SetCardList(const CardList& cards) { listCard_ = cards; }
    void AddCard(Card card) { listCard_.push_back(std::move(card)); }
    // That very card, when it is in the hand.
    void RemoveCard(const Card& card);
    // The first hand card with that number; none.
    Card FindCard(std::int32_t cardNum) const;

    // ---- targets ----
    // The units a card or skill row of that target kind reaches, acted by
    // the unit in `slot` of team `id`; `chosen` are the units aimed at (may
    // be empty), `param` a skill id for the kinds that test an effect.
    UnitList GetTarget(const UnitList& chosen, ExpeditionSkillTargetType kind, TeamID id, CharacterID slot,
                       float param) const;

private:
    std::vector<Team> listTeam_;
    ZuE_PVE_BATTLE_STATE curStateType_ = ZuE_PVE_BATTLE_STATE::Count;
    Params curParam_;
    TeamID userTeam_ = TeamID::BLUE;
    TeamID curTeam_ = TeamID::BLUE;
    std::int32_t curTurnCount_ = 0;
    CardList listCard_;
};

} // namespace Duskwarden::PvE
