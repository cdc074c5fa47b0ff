#pragma once
// The fight view in the middle of a fight, without its pictures: what a
// notice or a reply that ends the fight on screen reaches.
#include "battle/panels/BattleManager.h"
#include "platform/engine/SceneObject.h"

namespace dwtest {

inline BattleManager* FightOnScreen() {
    BattleManager* fight = BattleManager::Live();
    if (!fight) fight = pf::SceneObject::Create("BattleManager")->AddComponent<BattleManager>();
    fight->currentSequence = BattleSequence::Encounter;
    return fight;
}

} // namespace dwtest
