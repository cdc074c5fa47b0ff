#pragma once
// What the expedition session asks of the modules above it: the expedition
// battle, exploration and screens. Their operations are filled in by their own
// registration; an empty slot skips its step. The slots return to empty at every
// engine static reset.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <string_view>

#include "core/app/ZuStateMachine.h"
#include "core/config/ModelEnums.h"

namespace pf {
class SceneObject;
class Transform;
} // namespace pf
// --- continue restore (continue) ---
struct ExpeditionAreaData;
// --- (continue) ---
namespace Duskwarden::PvE {
class ZuUIP_SceneUI;
// --- unit stats (units) ---
class ZuPvECharacter;
class ZuPvEGameManager;
class ZuPvETeam;
// --- (units) ---
}

namespace dw {

struct ExpeditionHooks {
    static ExpeditionHooks& Get();

    // --- The expedition scene's screens (scene) ---
    // The screens' part of the expedition scene: the object "PvESceneUI" with
    // its ZuUIP_SceneUI, made below the scene's root when the scene loads.
    std::function<void(pf::SceneObject& sceneRoot)> sceneUIBuild;
    // ZuUIComponent.FindComponent<ZuUIP_SceneUI>(root, "PvESceneUI", inactive
    // included): the scene's screen manager below the scene root, or none.
    std::function<Duskwarden::PvE::ZuUIP_SceneUI*(pf::Transform& sceneRoot)> sceneUIFind;
    // ZuUIP_SceneUI.Initialize(): the screens set themselves up.
    std::function<void(Duskwarden::PvE::ZuUIP_SceneUI&)> sceneUIInitialize;
    // ZuUIP_SceneUI.SetActive(active): shows or hides the screen manager.
    std::function<void(Duskwarden::PvE::ZuUIP_SceneUI&, bool active)> sceneUISetActive;
    // ZuUIP_SceneUI.OnBack(): the back key's action of the screen on top.
    std::function<void(Duskwarden::PvE::ZuUIP_SceneUI&)> sceneUIOnBack;
    // --- run manager's state machines (record) ---
    using RunMachine = Duskwarden::StateMachine::ZuStateMachine<Duskwarden::StateMachine::IState>;
    // new ZuSearchController(), then Initialize(): a run's search machine.
    std::function<std::shared_ptr<RunMachine>()> searchControllerCreate;
    // new ZuPvEBattleController(), then Initialize(): the battle machine.
    std::function<std::shared_ptr<RunMachine>()> battleControllerCreate;
    // new ZuPvECommandController(), then Initialize() and ResetState(): the
    // input-context machine.
    std::function<std::shared_ptr<RunMachine>()> commandControllerCreate;
    // --- unit stats (units) ---
    // ZuFormula.GetFinalOffence(unit, showLog) and GetFinalDefence(unit,
    // showLog): the battle formulas of a unit's final offence and defence
    // (empty: 0). They may fire the unit's item skills.
    std::function<float(Duskwarden::PvE::ZuPvECharacter&, bool showLog)> unitFinalOffence;
    std::function<float(Duskwarden::PvE::ZuPvECharacter&, bool showLog)> unitFinalDefence;
    // ZuPvEBattleController.SetBattleTeam(userTeam, enemyTeam, isEnemyAttack)
    // on the run's battle machine: prepares a battle of the two teams, the
    // enemy acting first when it attacked.
    std::function<void(RunMachine& battleController, std::shared_ptr<Duskwarden::PvE::ZuPvETeam> userTeam,
                       std::shared_ptr<Duskwarden::PvE::ZuPvETeam> enemyTeam, bool isEnemyAttack)>
        battleSetBattleTeam;
    // ZuPvECommandController.ChangeState(state): switches the input contexts
    // to that ZuE_PVE_COMMAND_STATE.
    std::function<void(RunMachine& commandController, std::int32_t state)> commandChangeState;
    // --- (units) ---
    // --- the map after the run's start (protocol) ---
    // ZuUIP_SceneUI.RefreshExpeditionUI(): the map shows the run's areas.
    std::function<void(Duskwarden::PvE::ZuUIP_SceneUI&)> sceneUIRefreshExpeditionUI;
    // ZuUIP_SceneUI.ShowExpeditionUI(): the map screen comes up.
    std::function<void(Duskwarden::PvE::ZuUIP_SceneUI&)> sceneUIShowExpedition;
    // ZuUIP_SceneUI.RefreshNotchAnchor(): the screens keep clear of the notch.
    std::function<void(Duskwarden::PvE::ZuUIP_SceneUI&)> sceneUIRefreshNotchAnchor;
    // ZuUIP_TutorialGuideUI.Show(key, no close action): the guide of that key,
    // when the player has not seen it.
    std::function<void(std::string_view key)> tutorialGuideShow;
    // --- run logs (logs) ---
    // ZuFormula.GetNormalDamage(attacker, target, rate, addDamage): the plain
    // damage of the battle formula, for the run's hit logs.
    std::function<float(const Duskwarden::PvE::ZuPvECharacter& attacker, const Duskwarden::PvE::ZuPvECharacter& target,
                        float rate, float addDamage)>
        formulaNormalDamage;
    // --- (logs) ---
    // --- expedition team (team) ---
    // new ZuAIController(team), then Initialize(): the AI machine of a
    // computer team.
    std::function<std::shared_ptr<RunMachine>(Duskwarden::PvE::ZuPvETeam& team)> teamAIControllerCreate;
    // ZuAIController.ChangeState(state, parameters) on a team's AI machine:
    // switches to that ZuE_AI_STATE with the parameters unless the machine
    // is already in it.
    std::function<void(RunMachine& aiController, std::int32_t state, const std::vector<std::any>& parameters)>
        teamAISetState;
    // --- (team) ---
    // --- continue restore (continue) ---
    // What the scene's continue asks of the screens and the battle; an empty
    // slot skips its step. The four screen slots are the scene handlers'
    // own (same names and types, declared there too): a merge keeps one
    // declaration of each.
    // Hides p_uiExpedition, the map screen.
    std::function<void(Duskwarden::PvE::ZuUIP_SceneUI&)> expeditionUIHide;
    // p_uiSearch.p_uiRadar: AddEnemy(team, position), AddAlly(team, position).
    // For the continue, both filled reads as: the search screen and its radar
    // exist; otherwise no saved team is restored.
    std::function<void(Duskwarden::PvE::ZuUIP_SceneUI&, const std::shared_ptr<Duskwarden::PvE::ZuPvETeam>& team,
                       float position)>
        radarAddEnemy;
    std::function<void(Duskwarden::PvE::ZuUIP_SceneUI&, const std::shared_ptr<Duskwarden::PvE::ZuPvETeam>& team,
                       float position)>
        radarAddAlly;
    // ZuUIP_SceneUI.OnEnterSearching(fieldType, district, userTeam).
    std::function<void(Duskwarden::PvE::ZuUIP_SceneUI&, std::int32_t fieldType, const ExpeditionAreaData& district,
                       const std::shared_ptr<Duskwarden::PvE::ZuPvETeam>& userTeam)>
        sceneUIOnEnterSearching;
    // ZuPvEBattleController.SetContinueBattleTeam(userTeam, enemyTeam) on the
    // run's battle machine: both sides of an interrupted battle, not started.
    std::function<void(RunMachine& battleController, std::shared_ptr<Duskwarden::PvE::ZuPvETeam> userTeam,
                       std::shared_ptr<Duskwarden::PvE::ZuPvETeam> enemyTeam)>
        battleSetContinueBattleTeam;
    // --- (continue) ---
};

} // namespace dw
