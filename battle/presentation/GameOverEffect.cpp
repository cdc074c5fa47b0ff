/*
 * Runs the defeat screen, from the cause of death to the hand-over to the result screen. A setup
 * call (SetupDeadResult or SetupLoseTeam) fills in the portrait and the reason, while the flavour
 * text arrives separately, whenever the socket answers. GameLose_Active stops the battle and
 * starts a chain: CheckIngameStatus waits for the view to settle, ShowLose opens the panel,
 * FadeSteps darkens and clears it, and the end animation leads to OnClickEnd. The two halves meet
 * in deadReasonResult, which the solo setup stores and ShowLose reads, so setup belongs before the
 * chain starts.
 */
#include "battle/presentation/GameOverEffect.h"

#include <memory>
#include <utility>

#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/BattleManager.h"
#include "battle/presentation/EndGameAnimation.h"
#include "battle/presentation/EndScreenFlavour.h"
#include "battle/presentation/EndScreenSteps.h"
#include "battle/presentation/EventEffect.h"
#include "battle/presentation/result/Ingame_Result.h"
#include "battle/presentation/background/BackGroundMapEffect.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/session/hud/HudWidgets.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/panels/IngamePanelManager.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "core/app/BackKeyControl.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/Korean.h"
#include "core/text/LocalizationDB.h"
#include "data/model/BattleNotifications.h"
#include "data/records/BattleRecords.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/MonsterDB.h"
#include "platform/engine/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"

using Duskwarden::Model::BattleResult;
using Duskwarden::Model::DeadReasonResult;
using Duskwarden::Model::WinTeamNoti;

namespace {
constexpr float kShadowAlpha = 0.4f;
constexpr float kFadeSeconds = 1.0f;
// Tolerance for the health bar: a progress of 0.002 still counts as moving, 0.0005 as settled.
// Comparing with zero instead could let a tiny float remainder hold the screen until the time-out.
constexpr float kHealthBarSettled = 0.001f;

Ingame* Session() { return Ingame::inst(); }
} // namespace

using namespace endscreen;

void GameOverEffect::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>();
    // The shadow starts at alpha 0, so switching the tree on darkens nothing until FadeSteps
    // raises it.
    pf::CreateChild(root, "Shadow_Black", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>()->SetAlpha(0.f);
    BuildView(root, {"Label_DeadReason"});
    root.AddComponent<GameOverEffect>();
    root.SetActive(false);
}

void GameOverEffect::_OnCreate() {
    FindParts();
    if (team) team->SetActive(InTeamMode());
}

// The screen waits hidden, and a hidden panel is created only when it first
// opens: the reason arrives before that, so its parts are found on first use.
void GameOverEffect::FindParts() {
    // Setup calls and _OnCreate may come in either order and more than once; the flag makes the
    // first one do the lookups and keeps the back key target from being registered again.
    if (partsFound) return;
    partsFound = true;
    BackKeyControl::RegisterTarget(dw::BackKeyTarget::GameOverEffect, this, this);
    pf::SceneObject* root = gameObject();
    FindView(root);
    objBgShadow_Black = pf::Ref<pf::SceneObject>(dw::hud::ObjectAt(root, "Shadow_Black"));
    deadReasonLabel = LabelAt(root, "Label_DeadReason");
}

// A null reason writes placeholder texts and returns without storing a reason or asking for the
// result. If none was stored earlier, ShowLose finds deadReasonResult empty and, outside the
// tutorial, calls again with type Unknown, which does both.
void GameOverEffect::SetupDeadResult(const DeadReasonResult* reason) {
    if (InTeamMode()) return;
    FindParts();
    if (endGameAnimation) endGameAnimation->gamemode = EndGameAnimation::GameMode::Normal;
    if (!reason) {
        if (pic) pic->SetMainTexture(nullptr);
        SetText(char_subjecCode.Get(), "???");
        SetText(message.Get(), LocalizationDB::LoadText(EndScreenFlavour::UnknownDefeat));
        SetText(deadReasonLabel.Get(), LocalizationDB::LoadText("dead_reason/player_dead/unknown"));
        return;
    }
    // Kept as a copy because the pointer may not outlive this call: ShowLose passes the address of
    // a local.
    deadReasonResult = *reason;

    const Ingame* session = Session();
    const std::string myNickname = session && session->player ? session->player->GetMyNickname() : std::string();
    // The portrait has three sources, tried in order: the monster class, the player's own
    // character, the killer's skin. NoAction has to be tested before the nickname, or an inactive
    // player with no named killer would get his own portrait instead of the monster's.
    if (reason->type == DeadReasonResult::Type::Monster || reason->type == DeadReasonResult::Type::NoAction) {
        const MonsterDB* monsters = GameDB::monster();
        if (pic) pic->SetMainTexture(monsters ? monsters->GetProfileTexture(reason->killerMonsterClass) : nullptr);
        SetText(char_subjecCode.Get(), monsters ? monsters->GetName(reason->killerMonsterClass) : "???");
    } else if (reason->killerNickName.empty() || reason->killerNickName == myNickname) {
        ShowOwnCharacter(pic.Get(), char_subjecCode.Get());
    } else {
        const int skin = session && session->game ? session->game->GetEnemySkinType(reason->killerNickName) : 0;
        if (pic) pic->SetMainTexture(CharacterDB::GetSkinProfileTexture(skin));
        const CharacterDB* characters = GameDB::character();
        const CharacterClassData* row = characters ? characters->FindClassDataBySkinType(skin, true) : nullptr;
        SetText(char_subjecCode.Get(), row ? row->Code() : "???");
    }

    // The bare `this` is enough here, since RequestResult calls the closure only after its own Ref
    // to the panel has resolved. The reason is read from the member at that moment, as `reason`
    // may be gone by then.
    RequestResult([this](const BattleResult* result) {
        return RenderMessage(result, deadReasonResult ? &*deadReasonResult : nullptr);
    });
    ShowReason(*reason, true);
}

// Shows the player's own character whoever the killer was, and leaves deadReasonResult alone.
// ShowLose may then call SetupDeadResult with Unknown, but in the team modes that returns at once,
// so the texts written here stay. GameLose does nothing in those modes either; the team's loss has
// to go through GameLose_Active.
void GameOverEffect::SetupLoseTeam(const DeadReasonResult& reason, const WinTeamNoti& notice) {
    FindParts();
    if (endGameAnimation) endGameAnimation->gamemode = EndGameAnimation::GameMode::Team;
    ShowOwnCharacter(pic.Get(), char_subjecCode.Get());
    // The notice is captured by value because the answer can come after the caller's object is
    // gone.
    RequestResult([notice](const BattleResult*) { return RenderMessage_Team(&notice); });
    ShowReason(reason, false);

    ShowTeamMates(team_pics);
}

void GameOverEffect::ShowReason(const DeadReasonResult& reason, bool giveUpText) {
    std::string sentence = reason.GetDeadReasonString(DeadReasonResult::MsgType::PlayerDied, "");
    // Logged before the tutorial's wording can replace it, so the log keeps the sentence the
    // reason itself produced.
    ZuLogger::Log(pf::Format("[GameOverEffect.SetupDeadResult] {0} {1}", static_cast<int>(reason.type), sentence));
    if (giveUpText && TutorialRunning() && reason.type == DeadReasonResult::Type::GiveUp)
        sentence = LocalizationDB::LoadText("게임을 포기했습니다!");
    // Particles are fixed last, on the finished sentence: which form is right depends on the final
    // sound of the word before, and that word may be a name filled in earlier.
    SetText(deadReasonLabel.Get(), Korean::ReplaceJosa(sentence));
}

// `render` turns the answer into the message text. It can be handed null when the answer carries
// no result, which RenderMessage covers with the unknown-defeat text. Without a socket it is not
// called at all.
void GameOverEffect::RequestResult(std::function<std::string(const BattleResult*)> render) {
    Ingame_Socket* socket = Ingame_Socket::instance();
    if (!socket) {
        // A battle played without a server: the result is the scenario's.
        if (Ingame_Result* screen = Ingame_Result::inst()) screen->SetResultSenario(false, false, nullptr);
        SetText(message.Get(), LocalizationDB::LoadText("튜토리얼 패배"));
        return;
    }
    socket->BattleStatus(nullptr);
    // The panel can be destroyed between request and answer; the Ref then yields null and the
    // answer is dropped.
    pf::Ref<GameOverEffect> self(this);
    socket->GetGameResult([self, render = std::move(render)](std::shared_ptr<BattleResult> result) {
        if (GameOverEffect* live = self.Get()) SetText(live->message.Get(), render(result.get()));
    });
}

void GameOverEffect::GameLose() {
    if (InTeamMode()) return;
    GameLose_Active();
}

void GameOverEffect::ShowDefeat(const DeadReasonResult& reason) {
    GameOverEffect* defeat = inst();
    if (!defeat) return;
    defeat->SetupDeadResult(&reason);
    defeat->GameLose();
}

void GameOverEffect::GameLose_Active() {
    StopBattleRunning(true);
    if (isDoingEffect) {
        ZuLogger::LogError("[GameLose] This method was already called");
        return;
    }
    if (BackGroundMapEffect* background = BackGroundMapEffect::Instance()) background->SetBlurEffect(true);
    // Nothing clears this flag again, so one panel object runs the sequence a single time.
    isDoingEffect = true;
    waitTime = 0;
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYEND);

    if (Ingame_MainCollider* collider = Ingame_MainCollider::Instance()) collider->CloseAllPopupPanel();
    Ingame* session = Session();
    if (session && session->eventManager) session->eventManager->FieldEffectForceDeactivated();
    // The tree was built inactive; it is switched on here, ahead of the routine started on it
    // below.
    gameObject()->SetActive(true);
    ForceEndFight();

    // A defeat can come with health left, for instance by giving up. The bar is then sent to 0,
    // and IsWaitingStatus holds the screen back while it moves.
    if (session && session->player && session->player->GetHealth() != 0) {
        if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->SetHealth(0, session->player->GetMaxHealth());
    }
    ZuSoundManager::Instance().EndBattle(session && session->player ? session->player->currentFieldType : 0);
    StartRoutine(CheckIngameStatus(), "CheckIngameStatus");
}

// Polled by CheckIngameStatus, and not a pure query: the last check may close the main HUD. The
// order keeps the HUD open while the fight or the health bar still plays and gives it up only when
// banners are all that is left.
bool GameOverEffect::IsWaitingStatus() {
    if (GameStatus() != GameContext::IngameStatus::Idle) return true;
    Ingame_Basic* hud = Ingame_Basic::inst();
    if (hud && hud->GetHealthEffectProgress() > kHealthBarSettled) return true;
    const EventEffect* banners = EventEffect::inst();
    if (!banners || !banners->IsPlayingEvent()) return false;
    // The two conditions keep the repeated polling from closing a HUD that is already closed or on
    // its way out.
    if (hud && hud->IsOpened() && !hud->IsFading()) IngamePanelManager::Instance().closePanel(hud);
    return true;
}

pf::Routine GameOverEffect::CheckIngameStatus() {
    for (;;) {
        // Running out of time does not cancel the defeat: both breaks lead to ShowLose, so a fight
        // or banner that never ends delays the screen by little more than MAX_WAIT_TIME. With a
        // delta of 0.02 s that is about 250 passes.
        if (waitTime > MAX_WAIT_TIME) {
            co_await pf::WaitForFixedUpdate{};
            ZuLogger::LogError("[GameOverEffect] time out");
            break;
        }
        if (!IsWaitingStatus()) break;
        waitTime += pf::Time::DeltaTime();
        co_await pf::WaitForFixedUpdate{};
    }
    ShowLose();
}

void GameOverEffect::ShowLose() {
    if (EffectManager* effects = EffectManager::inst()) effects->StopEffect();
    auto& sound = ZuSoundManager::Instance();
    sound.PlayFx(ZuE_SOUND_FX_TYPE::DEAD);
    const Ingame* session = Session();
    if (Ingame_Socket* socket = Ingame_Socket::instance()) {
        if (session && session->player)
            sound.PlayVoice(ZuE_VOICE_TYPE::CHARACTER, session->player->SkinType(), ZuE_CHARACTER_SITUATION::DIE,
                            session->player->voiceName());
        sound.PlayIngameAnnounce(ZuE_ANNOUNCE_VOICE_TYPE::alarm_someone_die, 0);
        socket->HackScene(false);
        // A player removed for not acting has no last words to shout.
        const bool noAction = deadReasonResult && deadReasonResult->type == DeadReasonResult::Type::NoAction;
        // An empty deadReasonResult counts as an ordinary death here, because the Unknown fallback
        // further down has not run yet.
        if (!noAction) socket->ShoutDeadMessage();
    }
    if (Ingame_MainCollider* collider = Ingame_MainCollider::Instance()) collider->CloseAllPanel();
    // Opened only after the other panels are closed; the other way round, CloseAllPanel could take
    // this one down too.
    IngamePanelManager::Instance().openPanel(this);
    if (!TutorialRunning() && !deadReasonResult) {
        const DeadReasonResult unknown(DeadReasonResult::Type::Unknown);
        SetupDeadResult(&unknown);
    }
    StartGameLoseEffectStep();
}

void GameOverEffect::StartGameLoseEffectStep() {
    if (BackGroundMapEffect* background = BackGroundMapEffect::Instance()) background->GameOver();
    StartRoutine(FadeSteps(), "ShowFadeEffect");
}

// Lasts about three seconds: one of waiting, one darkening, one clearing. The end animation starts
// after that, even if the shadow object was not found.
pf::Routine GameOverEffect::FadeSteps() {
    co_await pf::WaitForSeconds(kFadeSeconds);
    pf::ui::Sprite* shadow = objBgShadow_Black ? objBgShadow_Black->GetComponent<pf::ui::Sprite>() : nullptr;
    if (objBgShadow_Black && !objBgShadow_Black->ActiveSelf()) objBgShadow_Black->SetActive(true);
    // Darken to the shadow's depth, then back to clear, a second each.
    for (const auto& [from, to] : {std::pair{0.f, kShadowAlpha}, std::pair{kShadowAlpha, 0.f}}) {
        for (float t = 0; t < kFadeSeconds; t += pf::Time::DeltaTime()) {
            // At t = 0.5 the first pass gives 0 + 0.4 * 0.5 = 0.2 and the second 0.4 - 0.4 * 0.5 =
            // 0.2. The loop stops before t / kFadeSeconds reaches 1, so the exact end value is set
            // after it.
            if (shadow) shadow->SetAlpha(from + (to - from) * (t / kFadeSeconds));
            co_await pf::NextFrame{};
        }
        if (shadow) shadow->SetAlpha(to);
    }
    StartEndAnimation();
}

void GameOverEffect::OnClickEnd() {
    if (isClickedBtnEnd) return;
    isClickedBtnEnd = true;
    if (BackGroundMapEffect* background = BackGroundMapEffect::Instance()) background->SetColorDark();
    // Made invisible first but closed only once the result screen is open, so the defeat picture
    // does not show through during the change.
    setPanelAlpha(0);
    if (const Ingame* session = Session(); session && session->player)
        ZuSoundManager::Instance().PlayVoice(ZuE_VOICE_TYPE::CHARACTER, session->player->SkinType(),
                                             ZuE_CHARACTER_SITUATION::LOSE, session->player->voiceName());
    IngamePanelManager& panels = IngamePanelManager::Instance();
    panels.closeAll();
    Ingame_Result::OpenAndShow();
    panels.closePanel(this);
    if (BattleManager* fight = BattleManager::Live()) fight->ForceEndBattle();
}

bool GameOverEffect::IsBackKeyActive(dw::BackKeyTarget kind) const {
    return kind == dw::BackKeyTarget::GameOverEffect && IsOpened() && EnabledButton();
}

void GameOverEffect::OnBackKey(dw::BackKeyTarget) { OnBackKey(); }

void GameOverEffect::OnBackKey() {
    // The key does not call OnClickEnd itself; it only tells the end animation to finish. Without
    // an animation object it does nothing.
    if (endGameAnimation) endGameAnimation->tvoff();
}

std::string GameOverEffect::RenderMessage(const BattleResult* result, const DeadReasonResult* reason) {
    if (!result || !reason) return LocalizationDB::LoadText(EndScreenFlavour::UnknownDefeat);
    return EndScreenFlavour::Draw(EndScreenFlavour::Defeat(*result, *reason));
}

std::string GameOverEffect::RenderMessage_Team(const WinTeamNoti* notice) {
    if (!notice) return LocalizationDB::LoadText(EndScreenFlavour::UnknownVictory);
    // The first argument is true only for winTeamNumber 0; a notice naming team 2 gives false.
    // Everything comes from the notice, not from the team context.
    return EndScreenFlavour::Draw(EndScreenFlavour::TeamDefeat(notice->winTeamNumber == 0, OwnTeamScore(*notice)));
}
