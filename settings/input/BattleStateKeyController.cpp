/*
 * Turns the fight's keys into calls on the battle HUD. The constructor registers the handlers in a
 * fixed order: the time gate, the cursor's, then attack, run away and combat skill. EnterState has
 * to be called when the state begins, since the gate counts from the time it stores.
 */
#include "settings/input/BattleStateKeyController.h"

#include "battle/panels/BattleManager.h"
#include "battle/panels/Ingame_MiniMap.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/skills/PanelSkillCasting.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "settings/input/KeyPanels.h"

using namespace keypanels;

namespace {

// Surprise attacks and counter-attacks leave the player no choice of move.
bool PlayerMayAct() {
    // Without a battle manager the mode counts as NormalAttack, so the keys act.
    BattleManager* battle = BattleManager::Instance();
    const BattleMode mode = battle ? battle->battleMode : BattleMode::NormalAttack;
    return mode != BattleMode::SurpriseAttack && mode != BattleMode::CounterAttack;
}

// Throws when the HUD is not there; ProcessInput logs that and goes on to the next handler.
Ingame_Basic& FightHud() { return Needed(Ingame_Basic::inst(), "Ingame_Basic"); }

} // namespace

BattleStateKeyController::BattleStateKeyController() : cursorController(std::make_unique<BattleCursorContorller>()) {
    pf::SceneObject* basic = Ingame_Basic::inst() ? Ingame_Basic::inst()->gameObject() : nullptr;
    combatCommand = pf::Ref<pf::SceneObject>(FindPart(basic, "CombatCommand"));
    combatSkillCol = pf::Ref<pf::Collider>(FindSkillTouch(combatCommand.Get(), "Skill", "SkillBtn"));

    // First in the list, so a false here ends the pass before any key handler runs. Entered at
    // 10.00 s, a pass at 10.10 gives false and one at 10.15 gives true.
    DefAction(OvikActionCode::NONE,
              [this](const OvikInput&) { return pf::Time::TimeSinceStart() - enterTime >= kEnterGate; });
    BindCursor(cursorController.get());
    DefAction(OvikActionCode::BATTLE_ATTACK, [](const OvikInput& input) {
        if (!input.isKeyDown() || !PlayerMayAct()) return true;
        Sound();
        FightHud().OnClickAttack1();
        return false;
    });
    DefAction(OvikActionCode::BATTLE_RUNAWAY, [](const OvikInput& input) {
        if (!input.isKeyDown() || !PlayerMayAct()) return true;
        Sound();
        FightHud().OnClickRunAway();
        return false;
    });
    DefAction(OvikActionCode::BATTLE_COMBAT_ATTACK, [this](const OvikInput& input) {
        if (!input.isKeyDown() || !PlayerMayAct()) return true;
        const pf::Collider* skill = combatSkillCol.Get();
        if (!skill || !skill->gameObject()->ActiveInHierarchy() || !skill->Enabled()) return true;
        Sound();
        FightHud().OnUseCombatSkill();
        return false;
    });
}

void BattleStateKeyController::EnterState() { enterTime = pf::Time::TimeSinceStart(); }

// The panels are tested before the status, so a map or cast open during a fight wins over BATTLE.
IngameState BattleStateKeyController::CheckState() {
    if (Opened<Ingame_MiniMap>()) return IngameState::MINI_MAP;
    if (Opened<PanelSkillCasting>()) return IngameState::CASTRING;
    if (Ingame::LiveGameStatus() == static_cast<int>(GameContext::IngameStatus::Battle)) return IngameState::BATTLE;
    return IngameState::BASIC;
}
