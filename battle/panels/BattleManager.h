#pragma once
// The fight player: shows a fight the server has already decided. It runs no
// simulation; each side's strike arrives as a fight record and is played in
// the order the server listed it, and the outcome is whatever the server
// sent. One per battle scene, made on the first fight (SingletonComponent)
// and gone with the scene; Live() answers without making one.
//
// Steps: None -> Encounter (Encounter or Counter) -> Fighting (the strikes)
// -> PostProcess (wounds and weapon damage applied) -> None (EndBattle, once
// the fighters have left). A plain meeting waits in Encounter for the
// player's attack (StartBattle), a cancel or a forced end. Attack and
// Attacked are never entered.
//
// Decided:
// - A forced end stops the strikes' routine, so the wounds and weapon damage
//   of a fight are applied once and its end is announced once, whatever step
//   it is stopped at.
// - A meeting or counter-attack that arrives while another fight is still on
//   screen ends that fight at once (its effects applied if not yet) before
//   it starts, as does an attack reply while the fighters are leaving: each
//   fight's start and end are announced in pairs.
// - Without the opponent's figure in the scene the fight ends as soon as it
//   would leave the screen.
#include <cstdint>
#include <optional>
#include <vector>

#include "battle/connection/records/BattleUserInfo.h"
#include "core/app/SingletonComponent.h"
#include "core/config/ModelEnums.h"
#include "data/model/FightRecords.h"
#include "data/model/Inventory.h"
#include "platform/engine/Routine.h"
#include "platform/lib/EnumTable.h"

PF_ENUM(BattleSequence, std::int32_t, (None, 0), (Encounter, 1), (Fighting, 2), (Attack, 3), (Attacked, 4),
        (PostProcess, 5));

class BattleManager : public SingletonComponent<BattleManager> {
public:
    using FightList = std::vector<Duskwarden::Model::FightInfo>;
    using FightInfo = Duskwarden::Model::FightInfo;
    using Items = std::vector<Duskwarden::Model::FieldItem>;
    using Sequence = BattleSequence;
    using WeaponType = Duskwarden::Model::ZuE_WEAPON_TYPE;

    // One side's strike as the fighters show it.
    struct AttackResultAttributes {
        AttackResultAttributes() = default;
        // From a strike record; an absent strike is not shown and carries
        // the player's equipped weapon kind.
        AttackResultAttributes(bool useSkill, bool isMyAttack, const FightInfo* strike);
        // Every field but isHitSuccess, which stays false.
        AttackResultAttributes(int damage, bool isShowAttack, bool isMyAttack, bool isCritical, bool isMissed,
                               bool isDead, bool useSkill, bool showDamage, WeaponType weaponType);
        AttackResultAttributes(bool isMyAttack, bool isShowAttack, WeaponType weaponType);

        int damage = 0;
        bool isShowAttack = false;
        bool isMyAttack = false;
        bool isCritical = false;
        bool isMissed = false;
        bool isDead = false;
        bool useSkill = false;
        bool showDamage = false;
        bool isHitSuccess = false;
        WeaponType weaponType = WeaponType::NONE;
    };

    // The pause between the two strikes, and after the opponent's strike
    // when the player struck first.
    static constexpr float kMotionChangeSeconds = 0.15f;
    static constexpr float kAfterEnemySeconds = 0.1f;

    // The fight player of the loaded scenes, never made here; none without one.
    static BattleManager* Live();

    std::optional<FightInfo> savedMyResult;
    std::optional<FightInfo> savedEnemyResult;
    BattleMode battleMode = BattleMode::NormalAttack;
    // The opponent of the fight being prepared or shown.
    BattleUserInfo enemyInfo;
    Sequence currentSequence = Sequence::None;

    // The results point into the list and are read during the call only.
    // A search met `enemy`: an ambush (the opponent's strike is there) plays
    // at once, a plain meeting waits for the player.
    void Encounter(const FightList& fightInfoList, const FightInfo* myResult, const FightInfo* enemyResult,
                   const Items& items, BattleUserInfo enemy);
    // The player's own attack against enemyInfo (set by the caller first).
    // `weaponType` is not used: each strike names its weapon.
    void StartBattle(const FightList& fightInfoList, const FightInfo* myResult, const FightInfo* enemyResult,
                     const Items& items, WeaponType weaponType);
    // `enemy` attacked the player, who struck back.
    void Counter(const FightList& fightInfoList, const FightInfo* myResult, const FightInfo* enemyResult,
                 const Items& items, BattleUserInfo enemy);

    // Ends the fight shown, whatever its step, through the fighters' exit;
    // nothing when none is.
    void ForceEndBattle();
    // Ends the fight only while its meeting waits for the player.
    void CancelEncounterSequence();

    bool IsBattle() const { return currentSequence != Sequence::None; }
    Sequence GetSequence() const { return currentSequence; }
    BattleMode GetBattleMode() const { return battleMode; }
    void UpdateEnemy(BattleUserInfo enemy) { enemyInfo = std::move(enemy); }

    static BattleMode DetermineBattleMode(const FightInfo* myResult, const FightInfo* enemyResult,
                                          const BattleUserInfo& enemy);
    // The strike hit: result DEAD or DAMAGED.
    static bool IsAttackSucceed(const FightInfo& strike);
    // The player strikes first: the side present when one is missing, else
    // the one the server listed first (by identity in the list).
    static bool MyFirstAttck(const FightList& fightInfoList, const FightInfo* myResult, const FightInfo* enemyResult);

    void PostProcessBattle(const FightInfo* myResult, const FightInfo* enemyResult);
    // The player's wounds and weapon damage of the strike record (the
    // player's own; nothing for none).
    void CheckAdditionalEffect(const FightInfo* myResult);
    // Fills and opens the corpse panel of the opponent just killed.
    void ShowCorpseItems(const Items& items);
    // The start of every fight: drone hidden, game status Battle, blur,
    // banner, combat buttons, then the start announced.
    void PrepareBattle();
    // The end of every fight: sequence None, game status Idle, blur off,
    // enemy panel out, field buttons, the held notices released, the end
    // announced, the drone shown again.
    void EndBattle();

private:
    static pf::Routine PlaySequence(BattleManager* self, FightList fightInfoList, std::optional<FightInfo> myResult,
                                    std::optional<FightInfo> enemyResult, Items items, bool useSkill, bool myFirst);
    static pf::Routine MyAttack(BattleManager* self, AttackResultAttributes attributes);
    static pf::Routine EnemyAttack(AttackResultAttributes attributes);

    // Stores both strikes (copies: the caller's list goes with its reply).
    void SaveResults(const FightInfo* myResult, const FightInfo* enemyResult);
    void BeginFight(BattleMode mode, BattleUserInfo enemy);
    // The fight's wounds and weapon damage, at most once per fight.
    void ApplyEffectsOnce();
    // The fighters leave; `then` runs after EndBattle, unless a later exit
    // or fight took over.
    void LeaveThen(std::function<void()> then);
    void WriteFightLines(const FightList& fightInfoList) const;

    pf::RoutineHandle sequence_;
    bool effectsApplied_ = false;
    // Counts the exits, so only the latest one ends the fight.
    std::uint64_t exitId_ = 0;
    // The fighters are leaving: the fight ends when they are gone.
    bool leaving_ = false;
    // The records of the strikes shown, for the end's log line.
    std::size_t exchanges_ = 0;
};
