#pragma once
// The opponent's picture in a fight, on the fighters' figure's child
// "Container/IngameSkinRenderer": a survivor's skin through the SkinRenderer
// beside it, a wild animal's full picture on that renderer's texture widget,
// and the two strikes: the player's lands on the picture and shows the
// attack number, the opponent's shows the hit number, rocks the background
// and flashes the hit effect. Each strike's routine runs kStrikeSeconds and
// ends with its sound; none starts while the picture is inactive.
//
// Decided:
// - The hidden start of the entrance is where the exit leaves the picture
//   (BattleCharacter::CHARACTER_POSITION_HIDE); the shown place is the origin.
// - The health look is kept for the rig; the still picture has none.
#include "battle/panels/IIngameSkinRenderer.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

class SkinRenderer;

class IngameSkinRenderer : public pf::ScriptBehaviour, public dw::IIngameSkinRenderer {
public:
    static constexpr float kStrikeSeconds = 0.73f;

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
    static pf::Routine HitRoutine(BattleUserInfo enemy, BattleManager::AttackResultAttributes attributes);
    static pf::Routine EnemyAttackRoutine(BattleManager::AttackResultAttributes attributes);
};
