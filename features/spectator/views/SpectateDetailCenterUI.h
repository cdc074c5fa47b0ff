#pragma once
// The detail view's stage in the middle of the screen: the followed
// player's figure, the figure of whoever that player meets, fights or is hit
// by, the kill and assist animations, and the effect layer (search lantern,
// experience coins, trap strike, area effects).
//
// Each released action of the followed player starts a short scene at once,
// over whatever plays: no queue. The stage returns to rest (AniReset) when
// shown, on every area notice of the hub, when the followed player changes,
// at each search and death, and when the user leaves the detail view; the
// rest also hides the lantern, so a search cut short shows no result.
//
// Decided:
// - A maximum health of 0 gives the figures no health (never a ratio that
//   is no number).
// - `aniResets` counts the rests asked through AniReset by the stage's
//   callers; the rests the stage takes by itself are not counted.
#include <cstdint>
#include <functional>

#include "data/model/FightRecords.h"
#include "data/model/SpectatorRecords.h"
#include "features/spectator/views/SpectatorFieldEffect.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class Animator;
class SceneObject;
} // namespace pf
class EnemyPlayerRenderer;
class ExpEffect;
class KillEffect;
class LanternFX_PlayControl;
class TargetPlayerRenderer;

class SpectatePlayerEffect : public pf::ScriptBehaviour {
public:
    static constexpr const char* BASIC_LANTERN = "Basic_Lantern";
    static constexpr float TRAP_FIRST_WAIT = 0.8f;
    static constexpr float TRAP_SECOND_WAIT = 0.2f;
    static constexpr float TRAP_LAST_WAIT = 0.2f;

    // "LanternRoot", "ExpCoin" (the experience coins) and "Attack_Trap"
    // (hidden) under the layer, the area-effect layer on the layer's object.
    static void BuildTemplate(pf::SceneObject& root);

    void Reset();
    void InitLantern();
    void StopLantern();
    void PlayLantern(float lanternTimeScale, std::function<void()> callback, bool trap);
    pf::Routine ShowTrapEffect();
    void OnStartTrapEffect();
    void PlayeExp();

    void Awake() override { FindParts(); }
    void OnDestroy() override;

    pf::Ref<pf::SceneObject> lanternRoot;
    pf::Ref<ExpEffect> expEffect;
    pf::Ref<LanternFX_PlayControl> lantern;
    pf::Ref<pf::SceneObject> Attack_Trap;
    pf::Ref<SpectatorFieldEffect> fieldEffect;

private:
    void FindParts();
    bool partsFound_ = false;
};

class SpectateDetailCenterUI : public pf::ScriptBehaviour {
public:
    using BattleActionSet = Duskwarden::Model::BattleActionSet;
    using FightAddtionalEffect = Duskwarden::Model::FightAddtionalEffect;
    using Trigger = Duskwarden::Model::Trigger;
    using UnitInfo = Duskwarden::Model::UnitInfo;
    using WeaponType = Duskwarden::Model::ZuE_WEAPON_TYPE;

    static constexpr float TARGET_REST_X = 0.f;
    static constexpr float ENEMY_REST_X = 1100.f;
    static constexpr float TARGET_FIGHT_X = -180.f;
    static constexpr float ENEMY_FIGHT_X = 180.f;
    static constexpr std::int32_t HACKING_SKILL = 1011;

    // The stage's parts under `root`: "Effect" (the effect layer), "Target"
    // and "Enemy" (the figures), "Kill", "Assist"; the stage last.
    static void BuildTemplate(pf::SceneObject& root);

    void Init();
    void AniReset();
    void Reset(Trigger trigger);
    void ChangeField(std::int32_t type);

    void StartSearch(const BattleActionSet& set);
    void Attack(const BattleActionSet& set);
    void Hit(const BattleActionSet& set);
    void Dead();
    void StartRest(int code);
    void TryHacking();
    void ActiveSkill(int skillId);
    void UseItem(int itemCode);
    void TargetExit();

    void ChangeEnemySkin(const UnitInfo& entry);
    void TargetAttackFailed();
    void TargetAttackSuccess(bool isMonster, std::int64_t code, int damage, FightAddtionalEffect effect,
                             WeaponType weaponType);
    void EnemyAmbush(bool isMonster, std::int64_t code, int damage, FightAddtionalEffect effect,
                     WeaponType weaponType);
    void TargetDamaged(int damage, FightAddtionalEffect effect, WeaponType weaponType);
    void TargetTrap(int damage);
    void Encounter(bool isMonster, std::int64_t code);
    static bool GetNoWeaponMotion(const BattleActionSet& set);

    void ShowAssist();
    void StartKillEffect();
    void StartKillEffect(int killCount, bool isMonster);

    void Awake() override { FindParts(); }
    void OnEnable() override;
    void OnDisable() override;

    pf::Ref<SpectatePlayerEffect> effect;
    pf::Ref<TargetPlayerRenderer> target;
    pf::Ref<EnemyPlayerRenderer> enemy;
    pf::Ref<KillEffect> kill;
    pf::Ref<pf::Animator> assistAnimator;
    std::int64_t targetUserNum = 0;
    int aniResets = 0;

private:
    void FindParts();
    void ToRest();
    void FightPositions();
    void SearchResult(const BattleActionSet& set);
    void ShowEnemyName(bool isMonster, std::int64_t code);
    bool partsFound_ = false;
    bool listening_ = false;
};
