#pragma once
// The defeat screen. When the match ends for the local player by his death,
// his giving up, another player's hacking win or his team's loss, it stops
// what still runs in the battle, asks for the match's statuses and its one
// result, waits until the battle view has settled (a fight, the health bar),
// shows the killer's portrait, the reason and a flavour text, fades in and
// plays the end animation; its end hands over to the result screen.
//
// Decided:
// - The hand-over to the result screen runs once: the end animation and the
//   confirm key can both reach OnClickEnd, and a second run would present
//   the result twice.
// - In the team modes a player's own death is no defeat (he waits for a
//   revival); only the team's loss opens the screen.
#include <optional>
#include <string>

#include "battle/presentation/EndScreenView.h"
#include "battle/session/panels/Ingame_Panel.h"
#include "core/Hooks.h"
#include "data/model/DeadReasonResult.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace Duskwarden::Model {
struct BattleResult;
struct WinTeamNoti;
} // namespace Duskwarden::Model
namespace pf {
class SceneObject;
} // namespace pf
namespace pf::ui {
class Label;
} // namespace pf::ui

class GameOverEffect : public Ingame_Panel<GameOverEffect>, public EndScreenView, public dw::IBackKeyTarget {
public:
    static constexpr float MAX_WAIT_TIME = 5.0f;

    // The tree ("UI/GameOverEffect"): the end screens' view with
    // "Label_DeadReason", and the black shadow "Shadow_Black".
    static void BuildTemplate(pf::SceneObject& root);

    bool IsDoingEffect() const { return isDoingEffect; }
    const std::optional<Duskwarden::Model::DeadReasonResult>& p_deadReasonResult() const { return deadReasonResult; }

    // A solo defeat's portrait, names and reason; asks for the statuses and
    // the result. Nothing in the team modes. None: the reason is unknown.
    void SetupDeadResult(const Duskwarden::Model::DeadReasonResult* reason);
    void SetupLoseTeam(const Duskwarden::Model::DeadReasonResult& reason, const Duskwarden::Model::WinTeamNoti& notice);
    // Nothing in the team modes; otherwise GameLose_Active.
    void GameLose();
    // The battle scene's defeat screen set up with `reason` and shown
    // (GameLose); nothing while the scene has none.
    static void ShowDefeat(const Duskwarden::Model::DeadReasonResult& reason);
    // Stops the battle's widgets, supplies and sounds on every call; the
    // sequence itself starts once.
    void GameLose_Active();
    // Waits for the battle view: a fight or search still playing, the health
    // bar still moving, an event banner still playing (the main HUD is closed
    // meanwhile).
    bool IsWaitingStatus();
    void ShowLose();
    void OnClickEnd();
    void OnBackKey();
    // The back key skips the end animation while the continue button shows.
    bool IsBackKeyActive(dw::BackKeyTarget kind) const override;
    void OnBackKey(dw::BackKeyTarget kind) override;

    // The flavour texts; none gives the unknown-reason text.
    static std::string RenderMessage(const Duskwarden::Model::BattleResult* result,
                                     const Duskwarden::Model::DeadReasonResult* reason);
    static std::string RenderMessage_Team(const Duskwarden::Model::WinTeamNoti* notice);

    pf::Ref<pf::SceneObject> objBgShadow_Black;
    pf::Ref<pf::ui::Label> deadReasonLabel;
    float waitTime = 0;

protected:
    void _OnCreate() override;

private:
    void FindParts();
    pf::Routine CheckIngameStatus();
    void StartGameLoseEffectStep();
    pf::Routine FadeSteps();
    void ShowReason(const Duskwarden::Model::DeadReasonResult& reason, bool giveUpText);
    void RequestResult(std::function<std::string(const Duskwarden::Model::BattleResult*)> render);

    std::optional<Duskwarden::Model::DeadReasonResult> deadReasonResult;
    bool isDoingEffect = false;
    bool isClickedBtnEnd = false;
    bool partsFound = false;
};
