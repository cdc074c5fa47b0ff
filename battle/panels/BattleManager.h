#pragma once
// The fight player: shows a fight the server has already decided. It runs no
// simulation; the exchanges of the reply are played one after another, each
// for a fixed time on the game clock, and the outcome is whatever the server
// sent. One per battle scene, made on the first fight (SingletonComponent)
// and gone with the scene; Live() answers without making one.
//
// Sequences:
// - StartBattle (the player's own attack) and Counter (another player's
//   attack on the player): Fighting for kExchangeSeconds per exchange (at
//   least one step for an empty list), PostProcess for kPostProcessSeconds,
//   then EndBattle.
// - Encounter (a search ran into someone): Encounter for kEncounterSeconds;
//   then, when the list holds exchanges (the opponent struck first: a
//   surprise attack), Fighting for them; then Attack, the player's turn,
//   until the player attacks (StartBattle), flees or the fight is ended
//   (ForceEndBattle).
//
// Decided:
// - A fight that starts while another is shown (the attack after an
//   encounter) takes over the running one without ending it: the fight's
//   start is announced (event hub, HUD) only when no fight was shown.
// - The game status is Battle from a fight's start to its end, so the held
//   "Dead" and "Win" wait while the exchanges play (Fighting) and are
//   released by EndBattle.
#include <vector>

#include "battle/connection/records/BattleUserInfo.h"
#include "battle/session/state/NotificationsQueueManangerHooks.h"
#include "core/app/SingletonComponent.h"
#include "core/config/ModelEnums.h"
#include "data/model/FightRecords.h"
#include "data/model/Inventory.h"
#include "platform/engine/Routine.h"

class BattleManager : public SingletonComponent<BattleManager> {
public:
    using FightList = std::vector<Duskwarden::Model::FightInfo>;
    using FightInfo = Duskwarden::Model::FightInfo;
    using Items = std::vector<Duskwarden::Model::FieldItem>;

    static constexpr float kEncounterSeconds = 0.5f;
    static constexpr float kExchangeSeconds = 0.6f;
    static constexpr float kPostProcessSeconds = 0.3f;

    // The fight player of the loaded scenes, never made here; none without one.
    static BattleManager* Live();

    BattleMode battleMode = BattleMode::NormalAttack;
    BattleSequence currentSequence = BattleSequence::None;
    // The opponent of the fight being prepared or shown.
    BattleUserInfo enemyInfo;

    // A fight is being shown.
    bool IsBattle() const { return currentSequence != BattleSequence::None; }

    // The player's own attack against enemyInfo (set by the caller first).
    // The results point into the list and are read during the call only.
    void StartBattle(const FightList& fightInfoList, const FightInfo* myResult, const FightInfo* enemyResult,
                     const Items& items, Duskwarden::Model::ZuE_WEAPON_TYPE weaponType);
    // A search met `enemy`.
    void Encounter(const FightList& fightInfoList, const FightInfo* myResult, const FightInfo* enemyResult,
                   const Items& items, BattleUserInfo enemy);
    // `enemy` attacked the player, who struck back.
    void Counter(const FightList& fightInfoList, const FightInfo* myResult, const FightInfo* enemyResult,
                 const Items& items, BattleUserInfo enemy);

    // Ends a fight being shown at once; nothing when none is.
    void ForceEndBattle();
    // Ends the fight only while its encounter is shown.
    void CancelEncounterSequence();
    // The fight is over: sequence None, game status Idle, the end announced
    // (event hub, HUD), then the held notifications are released.
    void EndBattle();

    // How many exchanges the fight being shown has played.
    int PlayedExchanges() const { return played_; }

private:
    // Announces the start unless a fight is already shown, then plays.
    void Begin(BattleMode mode, BattleSequence first, std::size_t exchanges);
    static pf::Routine Play(BattleManager* self, bool encounter, std::size_t exchanges);

    pf::RoutineHandle play_;
    int played_ = 0;
};
