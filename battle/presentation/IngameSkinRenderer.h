#pragma once
// The opponent's picture in a fight, on the fighters' figure's child
// "Container/IngameSkinRenderer": a survivor's skin through the SkinRenderer
// beside it, a wild animal's full picture on that renderer's texture widget,
// and the two strikes: the player's lands on the picture and shows the
// attack number, the opponent's shows the hit number, rocks the background
// and flashes the hit effect. The player's strike tints the still picture
// and punches it, flashes the effect layer's hit and the weapon's attack
// effect, and ends kStrikeSeconds later with its sound. The opponent's
// attack runs five timed steps (the picture fades in, zooms and fades out;
// the hit number, the hit flash, the strong background shake and the
// sounds) and lasts kEnemyAttackSeconds. None starts while the picture is
// inactive; both are routines of this component and end with it.
//
// Decided:
// - The hidden start of the entrance is where the exit leaves the picture
//   (BattleCharacter::CHARACTER_POSITION_HIDE); the shown place is the origin.
// - The health look is kept for the rig; the still picture has none.
#include "battle/panels/IIngameSkinRenderer.h"
#include <functional>
#include <string>

#include "core/sound/SoundEnums.h"
#include "platform/engine/Object.h"
#include "platform/lib/EnumTable.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"
#include "platform/engine/ScriptBehaviour.h"

class SkinRenderer;

class IngameSkinRenderer : public pf::ScriptBehaviour, public dw::IIngameSkinRenderer {
public:
    static constexpr float kStrikeSeconds = 0.73f;
    static constexpr float kEnemyAttackSeconds = 1.0f;
    PF_ENUM_IN_CLASS(Mode, int, (REAL, 0), (TEST, 1));
    static constexpr pf::Vector3 POSITION_PUNCH{-80.f, 0.f, 0.f};
    static constexpr pf::Color CHARACTER_COLOR_1{1.f, 0.3764f, 0.f, 0.5882f};

    Mode mode = Mode::REAL;
    float firstStepSeconds = 0.15f;
    float secondStepSeconds = 0.05f;
    float thirdStepSeconds = 0.05f;
    float fourthStepSeconds = 0.3f;
    float fifthStepSeconds = 0.2f;
    void ResetDefaultSeconds();
    void StopAllTweens();
    void PlayEnemyHitMotion();
    void EnemySound(const BattleUserInfo& enemy, ZuE_CHARACTER_SITUATION situation);
    void MySound(ZuE_CHARACTER_SITUATION situation);
    // The spectator's motions: a rig's "Attack" and "Damage" play and are
    // passed on as "Live2D_Attack" and "Live2D_Damage"; the watched player's
    // own picture (`target`) answers nothing to "Damage". Any other name, or
    // a still picture, is passed on as it is.
    void SpectatorMode_Play(bool target, std::string name, const std::function<void(const std::string&)>& callback);

    void SetSkin(int skinCode, bool isLive2D, bool transformMode, bool fullTexture) override;
    void SetMonsterSkin(int monsterClass) override;
    void UpdateHealthStatus(float level) override { healthStatus = level; }
    void ResetCharacterPosition(bool isShow) override;
    pf::RoutineHandle Hit(const BattleUserInfo& enemy,
                          const BattleManager::AttackResultAttributes& attributes) override;
    pf::RoutineHandle EnemyAttack(const BattleUserInfo& enemy, const BattleManager::AttackResultAttributes& attributes,
                                  bool test) override;

    void Awake() override;

    pf::Ref<SkinRenderer> skin;
    float healthStatus = 1.f;

private:
    pf::Routine HitRoutine(BattleUserInfo enemy, BattleManager::AttackResultAttributes attributes);
    pf::Routine EnemyAttackRoutine(BattleUserInfo enemy, BattleManager::AttackResultAttributes attributes, bool test);
    bool ShowsRig() const;
    pf::Transform* RigRoot() const;
};
