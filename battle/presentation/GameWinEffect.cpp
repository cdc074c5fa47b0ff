/*
 * Runs the victory screen for solo and team matches, up to the hand-over to the result screen.
 * GameWin and GameWin_Team write the headline and portrait and ask the socket for the final
 * statuses, whose answer fills the comment later. Both paths lead to PrepareEffect, which closes
 * the battle down and starts CheckIngameStatus; then come ShowWin, the end animation and
 * OnClickEnd. Two tutorial codes first take a detour through a fade and a story. Answers, fades
 * and stories may return late, so their callbacks reach the panel through a Ref and leave it alone
 * once it is gone.
 */
#include "battle/presentation/GameWinEffect.h"

#include <utility>

#include "battle/facade/BattleTutorial.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/ZuBattleUIService.h"
#include "battle/presentation/BattleStories.h"
#include "battle/presentation/EndGameAnimation.h"
#include "battle/presentation/EndScreenFlavour.h"
#include "battle/presentation/EndScreenSteps.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/presentation/result/Ingame_Result.h"
#include "battle/session/hud/HudWidgets.h"
#include "battle/facade/BattleTutorial.h"
#include "core/app/Roles.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/panels/IngamePanelManager.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "battle/session/state/TeamContexts.h"
#include "core/app/BackKeyControl.h"
#include "core/app/ZuGameManager.h"
#include "core/Hooks.h"
#include "core/ui/ZuUIManager.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ActionResults.h"
#include "data/model/BattleNotifications.h"
#include "data/model/CharacterAbility.h"
#include "data/model/DeadReasonResult.h"
#include "data/model/FieldCharacter.h"
#include "data/records/BattleRecords.h"
#include "platform/engine/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextureWidget.h"

using Duskwarden::Model::BattleResult;
using Duskwarden::Model::BattleStatusResult;
using Duskwarden::Model::DeadReasonResult;
using Duskwarden::Model::WinTeamNoti;
using namespace endscreen;

namespace {
// The two tutorial codes that put a story before the victory; GameWin treats other codes like an
// ordinary match.
constexpr int kTutorialAtFirst = 201;
constexpr int kTutorialAtSecond = 202;
constexpr float kTutorialFade = 0.5f;
// Offset added to the field type for the night picture: field 7 asks for 7 by day and 1007 at
// night.
constexpr int kNightBackground = 1000;

// The global fade: out (dark) or in; without the fade screen at once.
void FadeScreen(bool out, std::function<void()> next) {
    auto* fade = ZuUIManager::Instance().p_fadeInOut<dw::IFadeScreen>();
    if (!fade) {
        // `next` runs here before FadeScreen returns, whereas a fade screen receives it to call
        // itself. Callers must cope with both, so they do no further work after the call.
        next();
        return;
    }
    if (out)
        fade->FadeOut(0, kTutorialFade, std::move(next));
    else
        fade->FadeIn(0, kTutorialFade, std::move(next));
}

// The story background of the player's area, the night picture at night.
std::string StoryAreaName() {
    const Ingame* session = Ingame::inst();
    const auto& name = ResultScreenHooks::Get().storyBackgroundName;
    // Without a player or an installed name hook the result is empty, and the story simply
    // receives an empty currentField.
    if (!session || !session->player || !name) return {};
    const bool night = session->game && session->game->IsNight();
    return name(session->player->currentFieldType + (night ? kNightBackground : 0));
}

// What the runner-up entries of the final statuses say about the win.
EndScreenFlavour::VictoryFacts RunnerUpFacts(const BattleStatusResult* status) {
    EndScreenFlavour::VictoryFacts facts;
    const Ingame* session = Ingame::inst();
    // Fewer than two entries means there is no runner-up to compare with; the facts then keep
    // their defaults.
    if (!status || status->Statuses().size() < 2 || !session || !session->player) return facts;
    const PlayerContext& me = *session->player;
    const auto myGrade = me.fieldCharacter->GetVeteranGradeByWeaponType(me.GetEquipFamiliarity());
    // Without ability data the player counts as level 0, so a runner-up of level 1 already passes
    // the level half of the comeback test.
    const int myLevel = me.ability ? me.ability->level : 0;
    for (const auto& entry : status->Statuses()) {
        // The loop does not stop at the first match: if several entries share rank 2, each can
        // raise a flag, and none lowers one that is set.
        if (entry.rank != 2) continue;
        const auto& reason = entry.deadReasonResult;
        if (reason && reason->type == DeadReasonResult::Type::Trap && reason->killerNickName == me.GetMyNickname())
            facts.runnerUpTrappedByMe = true;
        // Both comparisons are strict and both must hold. With grade 3 and level 10 for the
        // player, a runner-up of grade 4 and level 11 makes a comeback; grade 4 and level 10 does
        // not.
        if (entry.GetVeteranGrade() > myGrade && entry.level > myLevel) facts.comebackOverRunnerUp = true;
    }
    return facts;
}
} // namespace

void GameWinEffect::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>();
    BuildView(root, {"Label_Comment"});
    root.AddComponent<GameWinEffect>();
    root.SetActive(false);
}

void GameWinEffect::_OnCreate() {
    FindParts();
    if (team) team->SetActive(InTeamMode());
}

// Hidden until the win, and a hidden panel is created on its first open:
// the headline is written before that, so the parts are found on first use.
void GameWinEffect::FindParts() {
    // Lets GameWin, GameWin_Team and _OnCreate each call this without caring who is first; the
    // back key target is registered only along with the first lookup.
    if (partsFound) return;
    partsFound = true;
    BackKeyControl::RegisterTarget(dw::BackKeyTarget::GameWinEffect, this, this);
    pf::SceneObject* root = gameObject();
    FindView(root);
    comment = LabelAt(root, "Label_Comment");
}

// `time` is an extra delay in seconds that is only passed along, through TutorialWin if need be,
// to CheckIngameStatus. The battle is stopped right away, so it is already at rest while a
// tutorial fade or story plays.
void GameWinEffect::GameWin(const BattleResult* result, float time) {
    FindParts();
    StopBattleRunning(false);
    if (endGameAnimation) endGameAnimation->gamemode = EndGameAnimation::GameMode::Normal;
    SetText(message.Get(), LocalizationDB::LoadText("실험체가 생존에 성공하였습니다."));
    ShowOwnCharacter(pic.Get(), char_subjecCode.Get());

    // `result` belongs to the caller, while the fades, the story and the status answer go on after
    // this call, so they share a copy. Null stays null and ends as the unknown-victory text in
    // RenderMessage.
    std::shared_ptr<const BattleResult> kept = result ? std::make_shared<BattleResult>(*result) : nullptr;
    if (Ingame_Socket::instance()) {
        const int tutorial = dw::BattleTutorialCode();
        pf::Ref<GameWinEffect> self(this);
        // Both tutorial branches return early because TutorialWin requests the comment and calls
        // PrepareEffect itself once the story is over; falling through would do both during the
        // fade and then again.
        if (tutorial == kTutorialAtSecond) {
            FadeScreen(true, [self, kept, time] {
                if (GameWinEffect* live = self.Get()) live->TutorialWin(kept, time, "Expert_4", {});
            });
            return;
        }
        if (tutorial == kTutorialAtFirst) {
            // Read before the fade and captured by value, so the story names the area the player
            // won in.
            const std::string field = StoryAreaName();
            FadeScreen(true, [self, kept, time, field] {
                if (GameWinEffect* live = self.Get()) live->TutorialWin(kept, time, "Expert_2", {{"currentField", field}});
            });
            return;
        }
        RequestComment(kept);
    } else {
        SetText(comment.Get(), LocalizationDB::LoadText("튜토리얼 우승"));
    }
    PrepareEffect(time);
}

void GameWinEffect::RequestComment(std::shared_ptr<const BattleResult> result) {
    Ingame_Socket* socket = Ingame_Socket::instance();
    if (!socket) return;
    pf::Ref<GameWinEffect> self(this);
    // Until the answer comes the comment keeps its previous text. The status may be null;
    // RunnerUpFacts then adds nothing and the text rests on the result alone.
    socket->BattleStatus([self, result](std::shared_ptr<BattleStatusResult> status) {
        if (GameWinEffect* live = self.Get()) SetText(live->comment.Get(), RenderMessage(result.get(), status.get()));
    });
}

void GameWinEffect::TutorialWin(std::shared_ptr<const BattleResult> result, float time, const std::string& code,
                                const std::vector<std::pair<std::string, std::string>>& variables) {
    pf::Ref<GameWinEffect> self(this);
    // The way back from the story: fade in first, then request the comment and close the battle
    // down. The panel is looked up only inside the inner callback, so the screen brightens again
    // even if the panel has gone meanwhile.
    auto afterStory = [self, result, time] {
        FadeScreen(false, [self, result, time] {
            GameWinEffect* live = self.Get();
            if (!live) return;
            live->RequestComment(result);
            live->PrepareEffect(time);
        });
    };
    dw::BattleStories* stories = dw::RoleOf<dw::BattleStories>();
    if (!stories) {
        // Without the story player the victory still shows.
        ZuLogger::LogError("[GameWinEffect.TutorialWin] no story player for " + code);
        // Needed even without a story: GameWin has faded the screen out, and afterStory is what
        // fades it back in.
        afterStory();
        return;
    }
    stories->StartTutorialStory(code, variables, std::move(afterStory));
}

void GameWinEffect::GameWin_Team(const WinTeamNoti& notice, float time) {
    FindParts();
    ZuSoundManager::Instance().StopSkillEffect();
    ShowOwnCharacter(pic.Get(), char_subjecCode.Get());
    if (Ingame_Socket* socket = Ingame_Socket::instance()) {
        pf::Ref<GameWinEffect> self(this);
        // The statuses themselves are not used. The comment is built from the copied notice and
        // from the team context as it stands when the answer arrives.
        socket->BattleStatus([self, notice](std::shared_ptr<BattleStatusResult>) {
            if (GameWinEffect* live = self.Get()) SetText(live->comment.Get(), RenderMessage_Team(&notice));
        });
    }
    const TeamGameContext* teamContext = TeamContext();
    auto mode = EndGameAnimation::GameMode::Normal;
    // Whether it is a draw is read from endResult, not from the notice. Without a team context
    // neither a winner nor a draw is claimed: the headline speaks of a connection problem and the
    // animation stays in Normal mode.
    if (!teamContext) {
        SetText(message.Get(), LocalizationDB::LoadText("통신이 원활하지 않습니다"));
    } else if (teamContext->endResult == TeamGameContext::TeamResult::DRAW) {
        mode = EndGameAnimation::GameMode::Draw;
        SetText(message.Get(), LocalizationDB::LoadText("무승부입니다"));
    } else {
        mode = EndGameAnimation::GameMode::Team;
        const auto winner = static_cast<Duskwarden::Model::TeamNumber>(notice.winTeamNumber);
        SetText(message.Get(),
                LocalizationDB::StringFormat("{0}팀이 승리했습니다",
                                             Duskwarden::Model::TeamNumberExtension::GetTeamName(winner)));
    }
    // The mates stand beside the player whatever the team's end.
    ShowTeamMates(team_pics);
    if (endGameAnimation) endGameAnimation->gamemode = mode;
    PrepareEffect(time);
}

// The common close-down for solo, team and tutorial wins. Texts and the animation mode should be
// set before it, since it starts the routine that opens the screen.
void GameWinEffect::PrepareEffect(float time) {
    if (EffectManager* effects = EffectManager::inst()) effects->StopEffect();
    if (auto* tutorial = dw::RoleOf<dw::BattleTutorial>()) tutorial->ReleaseScenario();
    ZuLogger::Log("[WIN] GameWin");
    // CheckIngameStatus counts up in this member, so a leftover value would cut its wait short.
    waitTime = 0;
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYEND);
    if (Ingame_MainCollider* collider = Ingame_MainCollider::Instance()) collider->CloseAllPopupPanel();
    IngamePanelManager& panels = IngamePanelManager::Instance();
    if (Ingame_Basic* hud = Ingame_Basic::inst()) panels.closePanel(hud);
    if (ZuBattleUIService* service = ZuBattleUIService::inst()) panels.closePanel(service);
    Ingame* session = Ingame::inst();
    if (session && session->eventManager) session->eventManager->FieldEffectForceDeactivated();
    gameObject()->SetActive(true);
    ForceEndFight();
    StartRoutine(CheckIngameStatus(time), "CheckIngameStatus");
}

pf::Routine GameWinEffect::CheckIngameStatus(float time) {
    // Only the fight status is waited for, not the health bar or the banners as on the defeat
    // screen, and reaching the limit just moves on without a log entry.
    while (GameStatus() != GameContext::IngameStatus::Idle && waitTime < MAX_WAIT_TIME) {
        waitTime += pf::Time::DeltaTime();
        co_await pf::WaitForFixedUpdate{};
    }
    // The delay starts after the wait above, so the two add up: a fight that needs another 1.2 s
    // and a `time` of 2 bring the win after about 3.2 s, as long as the limit is not reached.
    if (time > 0) co_await pf::WaitForSeconds(time);
    // Even with an idle battle and no delay one frame passes, so ShowWin does not run from within
    // PrepareEffect.
    co_await pf::NextFrame{};
    ShowWin();
}

void GameWinEffect::ShowWin() {
    ZuLogger::Log("[WIN] ShowWin");
    if (Ingame_MainCollider* collider = Ingame_MainCollider::Instance()) collider->CloseAllPanel();
    IngamePanelManager::Instance().openPanel(this);
    // The end animation follows at once, with no shadow fade before it as in a defeat.
    StartEndAnimation();
}

void GameWinEffect::OnClickEnd() {
    if (isClickedBtnEnd) return;
    // Set before anything else happens, so a second call returns early and the voice and the
    // result screen come once.
    isClickedBtnEnd = true;
    ZuLogger::Log("OnClickEnd_Win");
    if (const Ingame* session = Ingame::inst(); session && session->player)
        ZuSoundManager::Instance().PlayVoice(ZuE_VOICE_TYPE::CHARACTER, session->player->SkinType(),
                                             ZuE_CHARACTER_SITUATION::WIN, session->player->voiceName());
    IngamePanelManager& panels = IngamePanelManager::Instance();
    // closeAll has to precede OpenAndShow, or it could close the result screen just opened.
    panels.closeAll();
    Ingame_Result::OpenAndShow();
    panels.closePanel(this);
    ForceEndFight();
}

bool GameWinEffect::IsBackKeyActive(dw::BackKeyTarget kind) const {
    // The target is registered as early as FindParts, but the key counts only once ShowWin has
    // opened the panel and the button is enabled.
    return kind == dw::BackKeyTarget::GameWinEffect && IsOpened() && EnabledButton();
}

void GameWinEffect::OnBackKey(dw::BackKeyTarget) { OnBackKey(); }

void GameWinEffect::OnBackKey() {
    if (endGameAnimation) endGameAnimation->tvoff();
}

std::string GameWinEffect::RenderMessage(const BattleResult* result, const BattleStatusResult* status) {
    // Only a null result forces the fixed text; a null status is allowed and merely leaves out
    // what the runner-up would add.
    if (!result) return LocalizationDB::LoadText(EndScreenFlavour::UnknownVictory);
    return EndScreenFlavour::Draw(EndScreenFlavour::Victory(*result, RunnerUpFacts(status)));
}

std::string GameWinEffect::RenderMessage_Team(const WinTeamNoti* notice) {
    const TeamGameContext* teamContext = TeamContext();
    // The team context is checked again because this runs when the statuses arrive, later than the
    // check in GameWin_Team, and the context may have gone by then.
    if (!notice || !teamContext) return LocalizationDB::LoadText(EndScreenFlavour::UnknownVictory);
    const bool draw = teamContext->endResult == TeamGameContext::TeamResult::DRAW;
    return EndScreenFlavour::Draw(EndScreenFlavour::TeamVictory(draw, OwnTeamScore(*notice)));
}
