#pragma once
// The opponent's picture in a fight (IngameSkinRenderer, in the battle
// presentation): the fighters' figure (BattleCharacter) finds it on its child
// "Container/IngameSkinRenderer" and drives it through this interface, as
// the presentation module sits above the panels.
#include "battle/connection/records/BattleUserInfo.h"
#include "battle/panels/BattleManager.h"
#include "platform/engine/Routine.h"

namespace dw {

class IIngameSkinRenderer {
public:
    virtual ~IIngameSkinRenderer() = default;
    virtual void SetSkin(int skinCode, bool isLive2D, bool transformMode, bool fullTexture) = 0;
    virtual void SetMonsterSkin(int monsterClass) = 0;
    // The rig's health look, a band from 0.2 to 1.
    virtual void UpdateHealthStatus(float level) = 0;
    // The picture at its shown place, or at its hidden start.
    virtual void ResetCharacterPosition(bool isShow) = 0;
    // The opponent takes the player's strike (the attack number shows);
    // no handle while the renderer is inactive.
    virtual pf::RoutineHandle Hit(const BattleUserInfo& enemy,
                                  const BattleManager::AttackResultAttributes& attributes) = 0;
    // The opponent strikes the player (the hit number shows); no handle
    // while the renderer is inactive.
    virtual pf::RoutineHandle EnemyAttack(const BattleUserInfo& enemy,
                                          const BattleManager::AttackResultAttributes& attributes, bool test) = 0;
};

} // namespace dw
