/*
 * Drives the screen shown after a match or a scenario, from taking the result to leaving for the
 * next scene. SetResult or SetResultSenario stores a copy of the result and fills the panels,
 * possibly while the screen is still hidden; OpenAndShow then opens it and Show starts the reward
 * routine. Finished or skipped, that routine fires one stored callback, AfterRewards, which goes
 * through the tournament or diary popups to LeagueStep, where the buttons are given back.
 * LeagueStep picks its effect from the tier state, so that state has to be set before the rewards
 * end. Leaving is a routine of its own, which waits, chooses where to go and destroys the session.
 */
#include "battle/presentation/result/Ingame_Result.h"

#include <charconv>
#include <utility>

#include "battle/facade/BattleTutorial.h"
#include "battle/facade/IngameActionHooks.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/ChattingManager.h"
#include "battle/presentation/EndScreenSteps.h"
#include "battle/presentation/GameOverEffect.h"
#include "battle/presentation/GameWinEffect.h"
#include "battle/presentation/SkinRenderer.h"
#include "battle/presentation/result/IngameRewardWidget.h"
#include "battle/presentation/result/Ingame_Result_Players.h"
#include "battle/presentation/result/IngmeRewardLeft.h"
#include "battle/presentation/result/RankDownEffect.h"
#include "battle/presentation/result/RankUpEffect.h"
#include "battle/presentation/result/ZuUIB_Tournament_Win_Panel.h"
#include "battle/session/panels/IngameLoading.h"
#include "battle/session/state/PlayerContext.h"
#include "core/Hooks.h"
#include "core/app/BackKeyControl.h"
#include "core/app/BackKeyStatus.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/ui/PopupStyles.h"
#include "data/model/ActionResults.h"
#include "data/model/DeadReasonResult.h"
#include "data/model/FieldCharacter.h"
#include "data/records/Character.h"
#include "data/records/PlayModeExtension.h"
#include "data/tables/CharacterDB.h"
#include "net/api/RequestDelegate.h"
#include "net/api/ScenarioApi.h"
#include "platform/engine/Time.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"
#include "ui/popup/PopUpControl.h"

#include "battle/session/hud/HudWidgets.h"
#include "battle/session/panels/IngamePanelManager.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/TeamContexts.h"
#include "core/log/EventLogger.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/BattleRecords.h"
#include "data/records/User.h"
#include "data/tables/GameDB.h"
#include "data/tables/LeagueDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"

using Duskwarden::Model::BattleResult;
using Duskwarden::Model::League;
using Duskwarden::Model::PlayMode;
using endscreen::CurrentMode;
using endscreen::TeamContext;

namespace {
const pf::Color kBlack{0, 0, 0, 1};

// The modes whose matches can be shared.
bool ShareableMode(PlayMode mode) {
    // The tournament is not listed here: SetEnableButtons admits it separately, so InitButtons
    // hides the share button in that mode until the rewards are over.
    switch (mode) {
    case PlayMode::HIDDEN:
    case PlayMode::NORMAL:
    case PlayMode::RANK:
    case PlayMode::TEAM:
    case PlayMode::TEAM_PRIVATE: return true;
    default: return false;
    }
}

void SetActive(pf::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Can be null, so callers test both the session and its player before reading either.
const Ingame* LiveSession() { return Ingame::inst(); }

pf::ui::Atlas* CommonAtlas() {
    auto* resources = dw::RoleOf<dw::CoreResources>();
    return resources ? resources->LoadAtlas("Common") : nullptr;
}

// A one-button popup with the default title and no callbacks.
void NoticePopup(const std::string& title, const std::string& message, PopUpControl::PopupCallback onButton = {}) {
    PopUpControl* popup = PopUpControl::inst();
    // With no popup control the callback runs at once, so a chain that waits for the button, such
    // as DiaryStep going on to LeagueStep, does not get stuck.
    if (!popup) {
        if (onButton) onButton();
        return;
    }
    // The same callback is handed over for both callback arguments, and an empty title selects the
    // style without a title, which DiaryStep relies on.
    popup->CustomSimplePopup(PopUpControl::ButtonCountType::ONE, title.empty() ? Duskwarden::Model::PopupTitleType::NOTITLE : Duskwarden::Model::PopupTitleType::DEFAULT,
                             title, message, LocalizationDB::LoadText("확인"), LocalizationDB::LoadText("취소"),
                             onButton, onButton);
}

// The tournament's point reward popup.
void TournamentRewardPopup(const std::string& message, std::int32_t points) {
    if (PopUpControl* popup = PopUpControl::inst())
        popup->RewardPopup2(message, LocalizationDB::LoadText("TOURNAMENT_25"), points, CommonAtlas(), "Tp_Icon");
}

bool TeamMode(PlayMode mode) { return Duskwarden::Model::PlayModeExtension::IsTeamMode(mode); }

std::string MyNickname() {
    const Ingame* session = LiveSession();
    return session && session->player ? session->player->GetMyNickname() : std::string();
}

// A runner-up of the final statuses died in the local player's trap.
bool RunnerUpTrapped(const Duskwarden::Model::BattleStatusResult* status) {
    // With fewer than two statuses there is no runner-up to judge; a null status is answered the
    // same way, so the share message falls back to the kill count.
    if (!status || status->Statuses().size() < 2) return false;
    const std::string me = MyNickname();
    // The whole list is searched instead of stopping at the first entry of rank 2, so if several
    // entries share that rank, one trapped by the local player is enough.
    for (const auto& entry : status->Statuses()) {
        const auto& reason = entry.deadReasonResult;
        if (entry.rank == 2 && reason && reason->type == Duskwarden::Model::DeadReasonResult::Type::Trap &&
            reason->killerNickName == me)
            return true;
    }
    return false;
}

// The player's character record of this match, none when unknown.
const Duskwarden::Model::Character* MyCharacter() {
    const Ingame* session = LiveSession();
    const CharacterDB* characters = GameDB::character();
    const auto& owned = ZuPlayerInfo::Get().p_characters;
    if (!session || !session->player || !characters || !owned) return nullptr;
    const CharacterClassData* row = characters->FindClassDataBySkinType(session->player->SkinType(), false);
    if (!row) return nullptr;
    // The search goes from the skin to its class row and from there to the owned record. The
    // pointer returned refers into the player's own list, so it is for immediate use and must not
    // be kept across a change of that list.
    for (const auto& character : *owned)
        if (character.characterClass == row->characterNum) return &character;
    return nullptr;
}

// The screen closes the players list over it; answers whether it was open.
bool CloseResultPlayersList() {
    // The answer lets the back key treat closing the list as its whole action and leave the screen
    // itself open.
    Ingame_Result_Players* list = Ingame_Result_Players::inst();
    if (!list || !list->IsOpened()) return false;
    list->close();
    return true;
}
} // namespace

// One instance, made on first use and shared by all callers. A hook may be unset, so each one is
// tested before it is called.
ResultScreenHooks& ResultScreenHooks::Get() {
    static ResultScreenHooks hooks;
    return hooks;
}

// The child names are a contract with FindParts, which looks the parts up by path: a name changed
// here and not there leaves that reference null, and the null tests then turn the part off without
// an error. The root ends up inactive until OpenAndShow wakes it.
void Ingame_Result::BuildTemplate(pf::SceneObject& root) {
    using pf::CreateChild;
    using pf::TemplateRoot;
    // The result covers the battle's screens: above the HUD and its popups.
    root.AddComponent<pf::ui::Panel>()->SetDepth(40);
    pf::SceneObject* panel = CreateChild(root, "Panel", TemplateRoot::UI);
    // Its buttons in one row along the bottom edge, the end button at the right.
    float x = -465.f;
    // The step of 310 puts the four buttons at x = -465, -155, 155 and 465, symmetric about zero.
    // A fifth name or another step needs a new starting x to keep the row centred.
    for (const char* name : {"btn_chat", "btn_players", "btn_sns", "btn_end"}) {
        dw::templates::Hit<pf::ui::Sprite>(*panel, name, x, -290.f, 200, 80, 10, TemplateRoot::UI)
            ->gameObject()
            ->AddComponent<ZuUIButton>();
        x += 310.f;
    }
    pf::SceneObject* top = CreateChild(*panel, "bg_top", TemplateRoot::UI);
    CreateChild(*top, "labelTitle", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    CreateChild(*top, "bg_winTitleLine", TemplateRoot::UI);
    CreateChild(*top, "bg_title", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    IngameUserInfo::BuildTemplate(*CreateChild(*panel, "UserInfo", TemplateRoot::UI));
    IngmeRewardLeft::BuildTemplate(*CreateChild(*panel, "RewardLeft", TemplateRoot::UI));
    IngameRewardRight::BuildTemplate(*CreateChild(*panel, "RewardRight", TemplateRoot::UI));
    pf::SceneObject* skin = CreateChild(root, "SkinRenderer", TemplateRoot::UI);
    CreateChild(*skin, "Texture", TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    skin->AddComponent<SkinRenderer>();
    // Stays hidden until Show finds a session's player whose skin it can display.
    skin->SetActive(false);
    root.AddComponent<Ingame_Result>();
    root.SetActive(false);
}

// Runs FindParts again for the case that no result was set before the first open; otherwise that
// call returns at once. The share button is hidden here and comes back through SetEnableButtons.
void Ingame_Result::_OnCreate() {
    league.isRankUp = false;
    FindParts();
    SetActive(objSnsBtn.Get(), false);
}

// Filled while hidden, before its first open creates it.
void Ingame_Result::FindParts() {
    // The flag makes this safe to call from each entry point. Without it, every call would
    // register the back key targets and the click handlers again.
    if (partsFound) return;
    partsFound = true;
    // One object serves two targets, and the kind handed back to IsBackKeyActive and OnBackKey
    // tells whether the share view or this screen is meant.
    BackKeyControl::RegisterTarget(dw::BackKeyTarget::ResultShare, this, this);
    BackKeyControl::RegisterTarget(dw::BackKeyTarget::Result, this, this);
    pf::SceneObject* root = gameObject();
    using dw::hud::ComponentAt;
    using dw::hud::ObjectAt;
    objChatBtn = pf::Ref<pf::SceneObject>(ObjectAt(root, "Panel/btn_chat"));
    objDetailBtn = pf::Ref<pf::SceneObject>(ObjectAt(root, "Panel/btn_players"));
    objSnsBtn = pf::Ref<pf::SceneObject>(ObjectAt(root, "Panel/btn_sns"));
    transEndBtn = pf::Ref<pf::SceneObject>(ObjectAt(root, "Panel/btn_end"));
    // The handler keeps a Ref and a member pointer instead of the raw screen, so a click that
    // finds the screen gone does nothing.
    const auto onClick = [root](const char* path, void (Ingame_Result::*action)()) {
        if (auto* button = ComponentAt<ZuUIButton>(root, path)) {
            pf::Ref<Ingame_Result> self(root->GetComponent<Ingame_Result>());
            button->EventClick([self, action] {
                if (Ingame_Result* screen = self.Get()) (screen->*action)();
            });
        }
    };
    onClick("Panel/btn_chat", &Ingame_Result::OnClickChatBtn);
    onClick("Panel/btn_players", &Ingame_Result::OnOpenPlayers);
    onClick("Panel/btn_sns", &Ingame_Result::OnClickSnsBtn);
    onClick("Panel/btn_end", &Ingame_Result::OnClickLeft);
    lbTitle = pf::Ref<pf::ui::Label>(ComponentAt<pf::ui::Label>(root, "Panel/bg_top/labelTitle"));
    win_line = pf::Ref<pf::SceneObject>(ObjectAt(root, "Panel/bg_top/bg_winTitleLine"));
    backlight_line = pf::Ref<pf::ui::Sprite>(ComponentAt<pf::ui::Sprite>(root, "Panel/bg_top/bg_title"));
    MainTexture = pf::Ref<SkinRenderer>(ComponentAt<SkinRenderer>(root, "SkinRenderer"));
    widgetUserInfo = pf::Ref<IngameUserInfo>(ComponentAt<IngameUserInfo>(root, "Panel/UserInfo"));
    widgetLeft = pf::Ref<IngmeRewardLeft>(ComponentAt<IngmeRewardLeft>(root, "Panel/RewardLeft"));
    widgetRight = pf::Ref<IngameRewardRight>(ComponentAt<IngameRewardRight>(root, "Panel/RewardRight"));
}

// Takes away the ways out of the screen while the rewards play; SetEnableButtons is the
// counterpart that returns them. In a shareable mode the share button is left as it stands.
void Ingame_Result::InitButtons() {
    SetActive(objDetailBtn.Get(), false);
    SetActive(objChatBtn.Get(), false);
    if (!ShareableMode(CurrentMode())) SetActive(objSnsBtn.Get(), false);
    SetActive(transEndBtn.Get(), false);
}

// Both callers pass the copy held by battleResult, so the pointer stays valid until the next
// result replaces it.
void Ingame_Result::InitWidgets(bool isScenario, const BattleResult* result) {
    if (IngameUserInfo* info = widgetUserInfo.Get()) info->Init(isScenario, result);
    // A panel fills only lines not in use: a second result refills them.
    if (IngmeRewardLeft* left = widgetLeft.Get()) {
        left->Clear();
        left->Init(isScenario, true, result);
    }
    if (IngameRewardRight* right = widgetRight.Get()) {
        right->Clear();
        right->Init(isScenario, true, result);
    }
}

// Entry for a finished match. It works on a copy because the leagues may have to be replaced, and
// its order matters: the corrected copy is stored first, the panels fill from it, and only then is
// the player's own record updated.
void Ingame_Result::SetResult(const BattleResult& reply) {
    ZuLogger::Log("[Ingame_Result] SetResult");
    FindParts();
    // A league this client does not know changes nothing: no change is
    // played and the player keeps the league he had.
    BattleResult result = reply;
    const auto& user = ZuPlayerInfo::Get().p_user();
    bool leaguesKnown = true;
    // Goes through both leagues even when the first is unknown, so that each bad value gets its
    // own log line.
    for (League* value : {&result.beforeLeague, &result.afterLeague}) {
        if (PfEnumTable(*value).IsDefined(*value)) continue;
        ZuLogger::LogError(pf::Format("[Ingame_Result.SetResult] unknown league {0}", static_cast<int>(*value)));
        leaguesKnown = false;
    }
    // Equal leagues mean no change. If only the league after is unknown and the player is in
    // ELEPHANT1, both become ELEPHANT1; without a player record both become NONE.
    if (!leaguesKnown) result.beforeLeague = result.afterLeague = user ? user->league : League::NONE;
    battleResult = std::make_shared<BattleResult>(result);
    // Drops the diaries of an earlier result, which DiaryStep would otherwise announce again.
    clearedDiaries.clear();
    InitButtons();
    if (!result.cleardDiaries.empty()) clearedDiaries = result.cleardDiaries;

    // The summary decides the league change while it fills.
    InitWidgets(false, battleResult.get());
    const PlayMode mode = CurrentMode();
    SetTitle(mode, result.showRank, false);

    if (Ingame_Socket* socket = Ingame_Socket::instance()) {
        pf::Ref<Ingame_Result> self(this);
        // The reply may arrive after a newer result has replaced battleResult or after the screen
        // is gone. The request therefore holds its own share of this result, the mode as it was
        // when asked, and only a Ref to the screen.
        std::shared_ptr<const BattleResult> kept = battleResult;
        socket->BattleStatus([self, mode, kept](std::shared_ptr<Duskwarden::Model::BattleStatusResult> status) {
            if (Ingame_Result* live = self.Get()) live->SetSnsMsg(mode, *kept, status.get());
        });
    }
    const auto& hooks = ResultScreenHooks::Get();
    if (hooks.zuUIBShareSetIndividualRankData) hooks.zuUIBShareSetIndividualRankData(result.showRank);

    // Done after the panels are filled, so whatever they read from the player's record is still
    // the state before the match.
    if (user) {
        if (leaguesKnown) user->league = result.afterLeague;
        // The rank points are a gain and are added, while the experience is a total and is
        // assigned: 1200 points and a gain of 25 give 1225. Passing the same result twice would
        // add the points twice.
        user->leaguePoint += result.gainedRankPoint;
        user->researcherExp = result.researcherExp;
    }
    isWin = result.showRank == 1;
    EventLogger::Instance().LogGameResult(LiveSession() && LiveSession()->player ? LiveSession()->player->SkinType() : 0,
                                          result.showRank);
    InitButtons();
    if (hooks.zuUIBShareSetBattleResult) hooks.zuUIBShareSetBattleResult(result);
}

// The mode decides which argument counts: team modes read the team's end result, the tutorial
// reads only isSuccess, and the rest go by rank. Rank 1 gets the win title; rank 3 reads "3위" in
// the third-place colours, and rank 7 reads "7위" in the default ones.
void Ingame_Result::SetTitle(PlayMode mode, std::int32_t rank, bool isSuccess) {
    FindParts();
    if (mode == PlayMode::TEAM || mode == PlayMode::TEAM_PRIVATE) {
        const TeamGameContext* team = TeamContext();
        if (!team) {
            SetTitleLose(false, 0, LocalizationDB::LoadText("알 수 없는 오류"));
            return;
        }
        switch (team->endResult) {
        case TeamGameContext::TeamResult::WIN: SetTitleWin(LocalizationDB::LoadText("승리")); break;
        case TeamGameContext::TeamResult::LOSE: SetTitleLose(false, 0, LocalizationDB::LoadText("패배")); break;
        case TeamGameContext::TeamResult::DRAW: SetTitleLose(false, 0, LocalizationDB::LoadText("무승부")); break;
        // A team match still marked as playing has no outcome to name, so the title keeps its
        // present text.
        case TeamGameContext::TeamResult::PLAYING: break;
        }
        return;
    }
    if (mode == PlayMode::TUTORIAL) {
        if (isSuccess)
            SetTitleWin("CLEAR");
        else
            SetTitleLose(false, 0, "FAIL");
        return;
    }
    if (rank == 1)
        SetTitleWin(LocalizationDB::LoadText("승리"));
    else
        SetTitleLose(true, rank, LocalizationDB::StringFormat("{0}위", rank));
}

void Ingame_Result::SetTitleWin(const std::string& text) {
    SetActive(win_line.Get(), true);
    pf::ui::Label* title = lbTitle.Get();
    if (title) {
        title->SetText(text);
        title->SetColor32(success_color);
        title->SetApplyGradient(true);
        title->SetGradientBottom(pf::Color::FromColor32(success_gradient));
        title->SetEffectStyle(pf::ui::LabelEffect::Outline8);
        title->SetEffectColor(pf::Color::FromColor32(success_line));
    }
    if (pf::ui::Sprite* light = backlight_line.Get()) {
        light->SetColor32(success_backlight);
        light->gameObject()->SetActive(true);
    }
}

void Ingame_Result::SetTitleLose(bool isRank, std::int32_t rank, const std::string& text) {
    SetActive(win_line.Get(), false);
    pf::ui::Label* title = lbTitle.Get();
    if (title) title->SetText(text);
    // Titles without a rank, such as defeat, draw or FAIL, change only the words and hide the win
    // line; colours, gradient and backlight stay as they are.
    if (!isRank || !title) return;
    pf::ui::Sprite* light = backlight_line.Get();
    const auto placed = [&](pf::Color32 color, pf::Color32 gradient, pf::Color32 backlight) {
        title->SetColor32(color);
        title->SetApplyGradient(true);
        title->SetGradientBottom(pf::Color::FromColor32(gradient));
        title->SetEffectColor(kBlack);
        if (light) {
            light->SetColor32(backlight);
            light->gameObject()->SetActive(true);
        }
    };
    // Only second and third place have a palette and a backlight of their own. From fourth place
    // down the title is plain, with the gradient switched off, and the backlight is not touched.
    if (rank == 2) {
        placed(second_color, second_gradient, second_backlight);
    } else if (rank == 3) {
        placed(third_color, third_gradient, third_backlight);
    } else {
        title->SetColor32(default_color);
        title->SetApplyGradient(false);
        title->SetEffectColor(kBlack);
    }
}

void Ingame_Result::OpenAndShow() {
    Ingame_Result* screen = inst();
    if (!screen) return;
    // Woken before Show, because Show starts a routine on this object.
    screen->gameObject()->SetActive(true);
    IngamePanelManager::Instance().openPanel(screen);
    screen->Show();
}

void Ingame_Result::Show() {
    ZuLogger::Log("[Ingame_Result] Show!");
    FindParts();
    AddOption(Options::Static);
    dw::BackKeyStatusInScence() = BackKeyStatus::NONE;
    // The skin comes from the session's player; without one the renderer is left as it is.
    if (SkinRenderer* skin = MainTexture.Get(); skin && LiveSession() && LiveSession()->player) {
        const PlayerContext& me = *LiveSession()->player;
        skin->gameObject()->SetActive(true);
        skin->SetSkin(me.SkinType(), me.fieldCharacter->activeLive2D, false, true);
    }
    CloseResultPlayersList();
    // Set before the routine starts: with no panels to wait for, the routine could reach
    // FinishRewardEffect straight away, and without a callback that does nothing. Capturing this
    // is fine since the callback is a member of the screen.
    onfinishedRewardEffect = [this] { AfterRewards(); };
    // OnClickSkip stops the routine by this same name, so the two strings must match.
    StartRoutine(RewardEffect(), "RewardEffect");
}

// Each panel is awaited to its end before the next begins: the player card, the left and right
// rewards, then the boosters in a second pass. The Refs are read anew at each step because a panel
// may have gone while the routine was suspended.
pf::Routine Ingame_Result::RewardEffect() {
    if (IngameUserInfo* info = widgetUserInfo.Get()) co_await info->Show();
    if (IngmeRewardLeft* left = widgetLeft.Get()) co_await left->Show();
    if (IngameRewardRight* right = widgetRight.Get()) co_await right->Show();
    if (IngmeRewardLeft* left = widgetLeft.Get()) co_await left->ShowBoster();
    if (IngameRewardRight* right = widgetRight.Get()) co_await right->ShowBoster();
    FinishRewardEffect();
}

void Ingame_Result::OnClickSkip() {
    // The stored callback doubles as the sign that the presentation is still running, so a skip
    // after its end, or a second skip, has no effect.
    if (!onfinishedRewardEffect) return;
    // The presentation runs the panels' routines inside its own: stopped, no
    // line rolls or fills again after the skip has shown the end values.
    StopRoutine("RewardEffect");
    if (IngameUserInfo* info = widgetUserInfo.Get()) info->Skip();
    if (IngmeRewardLeft* left = widgetLeft.Get()) left->Skip();
    if (IngameRewardRight* right = widgetRight.Get()) right->Skip();
    FinishRewardEffect();
}

void Ingame_Result::FinishRewardEffect() {
    if (!onfinishedRewardEffect) return;
    // Moved out and cleared before the call, so the next step runs once whether the routine or the
    // skip gets here first, and a callback set during the call is not wiped. The explicit null is
    // needed because a moved-from function object is not guaranteed to be empty.
    auto next = std::move(onfinishedRewardEffect);
    onfinishedRewardEffect = nullptr;
    next();
}

void Ingame_Result::AfterRewards() {
    if (CurrentMode() == PlayMode::TOURNURMENT && battleResult) {
        TournamentStep();
        // Does not wait for the tournament popup: the league effect and the buttons follow at
        // once.
        LeagueStep();
        return;
    }
    // LeagueStep must be reached on either path, since it gives the end button back. When
    // DiaryStep answers true, its popup has taken over that duty.
    if (!DiaryStep()) LeagueStep();
}

void Ingame_Result::TournamentStep() {
    // Needs a stored result; AfterRewards tests for it before coming here.
    const BattleResult& result = *battleResult;
    const auto banner = [&result] {
        ZuUIB_Tournament_Win_Panel* panel = ZuUIB_Tournament_Win_Panel::inst();
        if (!panel) return;
        panel->gameObject()->SetActive(true);
        IngamePanelManager::Instance().openPanel(panel);
        panel->SetData(result);
    };
    // The same rank is treated differently by stage. Third place gets the banner in the final
    // stage but only a notice in an earlier one, where the banner is for first place alone. From
    // fourth place down both stages show the point reward, and the final one also names the rank.
    if (result.tournamentFinalStage) {
        if (result.rank < 4)
            banner();
        else
            TournamentRewardPopup(LocalizationDB::StringFormat("TOURNAMENT_RESULT_POPUP_05", result.rank),
                                  result.tournamentBonusTP);
        return;
    }
    if (result.rank == 1)
        banner();
    else if (result.rank == 2 || result.rank == 3)
        NoticePopup(LocalizationDB::LoadText("알림"), LocalizationDB::LoadText("TOURNAMENT_RESULT_POPUP_03"));
    else
        TournamentRewardPopup(LocalizationDB::LoadText("TOURNAMENT_RESULT_POPUP_04"), result.tournamentBonusTP);
}

// Answers true only when the notice has been issued and will continue the chain itself. With no
// cleared diary, or no table row for the player's character, it answers false and the caller goes
// straight on.
bool Ingame_Result::DiaryStep() {
    if (clearedDiaries.empty()) return false;
    const CharacterDB* characters = GameDB::character();
    const Ingame* session = LiveSession();
    const CharacterClassData* row = characters && session && session->player
                                        ? characters->FindClassDataBySkinType(session->player->SkinType(), false)
                                        : nullptr;
    const auto* diary = row ? characters->FindDiaryData(row->characterNum) : nullptr;
    if (!diary) return false;
    std::string names;
    // Joins the names with commas between them, so two diaries read as "A, B" in a single popup.
    for (std::int32_t id : clearedDiaries) {
        if (!names.empty()) names += ", ";
        names += diary->GetDiaryName(id);
    }
    const std::int32_t vornpoint = battleResult ? battleResult->diaryBonusVornpoint : 0;
    pf::Ref<Ingame_Result> self(this);
    NoticePopup("", LocalizationDB::StringFormat("실험일지({0})를 달성했습니다.\\n({1} VP 지급)", names, vornpoint),
                [self] {
                    if (Ingame_Result* live = self.Get()) live->LeagueStep();
                });
    return true;
}

void Ingame_Result::LeagueStep() {
    // The effects give the buttons back when they close.
    RankUpEffect* rankUp = RankUpEffect::Instance();
    // There is no default case on purpose of safety to rely on: a state added to the enum needs
    // its own case here, or the buttons stay hidden after the rewards.
    switch (league.tierState) {
    case Result_TierState::RANKUP:
    case Result_TierState::ENTERASSIGN:
        // A missing effect could not hand the buttons back on closing, so they are enabled
        // directly in that case; the rank-down case does the same.
        if (rankUp)
            rankUp->ShowRankUpEffect();
        else
            SetEnableButtons();
        break;
    case Result_TierState::RANKDOWN:
        if (RankDownEffect* rankDown = RankDownEffect::Instance())
            rankDown->ShowRankDownEffect();
        else
            SetEnableButtons();
        break;
    case Result_TierState::PROMOTIONSTART:
        // The promotion effects do not hold the buttons back: these are enabled at once, with or
        // without the effect.
        if (rankUp) rankUp->ShowTireUpStart(league.promotionPoint);
        SetEnableButtons();
        break;
    case Result_TierState::PROMOTIONFAIL:
        if (rankUp) rankUp->ShowTireUpFail(league.promotionPoint);
        SetEnableButtons();
        break;
    case Result_TierState::NORMAL: SetEnableButtons(); break;
    }
}

void Ingame_Result::SetEnableButtons() {
    FindParts();
    // A scenario result offers only the end button; players, chat and share belong to a match. The
    // share button also depends on the mode, with the tournament admitted here.
    const bool full = resultStatus == Result_Status::NONE || resultStatus == Result_Status::NORMAL;
    SetActive(objDetailBtn.Get(), full);
    SetActive(objChatBtn.Get(), full);
    const PlayMode mode = CurrentMode();
    SetActive(objSnsBtn.Get(), full && (ShareableMode(mode) || mode == PlayMode::TOURNURMENT));
    SetActive(transEndBtn.Get(), true);
}

namespace {
// The rank-up reward of the herbivorous leagues arrives by mail.
void MarkRankUpMail() {
    const auto& user = ZuPlayerInfo::Get().p_user();
    // Compares by the enum's order, so ELEPHANT1 and every league declared with a lower value
    // count; reordering the enum would change who gets the mail mark. When the rank-up is reported
    // while SetResult fills the panels, this is still the league before the match.
    if (user && user->league <= League::ELEPHANT1) ZuPlayerInfo::Get().SetNewPostArrived(true);
}
} // namespace

// Only records the state; LeagueStep plays it once the rewards are over.
void Ingame_Result::SetResultTierState(Result_TierState state) {
    league.tierState = state;
    if (state == Result_TierState::RANKUP) MarkRankUpMail();
}

void Ingame_Result::SetIsRankUp(bool value) {
    league.isRankUp = value;
    if (value) MarkRankUpMail();
}

// --- Scenario and practice results ---

struct Ingame_Result::ScenarioClearRun {
    // State shared by the whole chain of clears. Each pending request holds it through a shared
    // pointer, so it lives until the last reply. The totals collect only what was paid, next is
    // the index of the scenario to ask for next, and given is null when the caller brought no
    // result.
    bool isSuccess = false;
    std::vector<ResultScenario> scenarios;
    std::size_t next = 0;
    std::int32_t exp = 0;
    std::int32_t gold = 0;
    std::int32_t gem = 0;
    std::shared_ptr<const BattleResult> given;
};

void Ingame_Result::SetResultSenario(bool isSuccess, bool isBattleTraining, const BattleResult* result) {
    FindParts();
    ZuLogger::Log(pf::Format("[Ingame_Result] SetResultSenario / isSuccess = {0} / isBattleTraining = {1}",
                             isSuccess, isBattleTraining));
    // This status keeps OnOpenPlayers shut and makes SetEnableButtons show the end button alone.
    resultStatus = Result_Status::SCENARIO;
    InitButtons();
    auto run = std::make_shared<ScenarioClearRun>();
    run->isSuccess = isSuccess;
    if (const auto& loaded = ResultScreenHooks::Get().scenarioLoaderGetScenarioData) run->scenarios = loaded();
    // Copied because the chain of requests can outlast the caller's object.
    if (result) run->given = std::make_shared<BattleResult>(*result);
    // The tutorial mode is passed whatever mode is running, so the title is CLEAR or FAIL by
    // success and the rank of 0 is never read.
    SetTitle(PlayMode::TUTORIAL, 0, isSuccess);
    ClearNextScenario(std::move(run));
}

// The clears go one after the other; the screen may still be hidden, so
// the chain runs on the replies rather than on a routine of its own.
void Ingame_Result::ClearNextScenario(std::shared_ptr<ScenarioClearRun> run) {
    // The loop itself only passes over bad ids; a valid one sends a request and returns, and the
    // reply calls this method again. With ids "101", "x" and "103", the first call asks for 101,
    // its reply logs "x" and asks for 103, and the reply to that finds next at 3 and finishes. A
    // failed scenario asks for nothing and finishes at once with zero rewards.
    while (run->isSuccess && run->next < run->scenarios.size()) {
        // The index moves on before the request goes out, so a refused clear is not asked for
        // again.
        const ResultScenario scenario = run->scenarios[run->next++];
        std::int32_t task = 0;
        const char* end = scenario.id.data() + scenario.id.size();
        // The number must use up the whole id: "12a" stops at the "a" and is refused. An empty id
        // needs its own test, because there the parser's end position already equals the end of
        // the text.
        if (std::from_chars(scenario.id.data(), end, task).ptr != end || scenario.id.empty()) {
            ZuLogger::LogError("[Ingame_Result] the scenario id is not a number: " + scenario.id);
            continue;
        }
        pf::Ref<Ingame_Result> self(this);
        RequestDelegate::request<ScenarioApi::ScenarioClearResult>(
            ScenarioApi::ScenarioClear(task),
            [self, run, id = scenario.id](std::optional<RequestDelegateError> error,
                                          std::optional<ScenarioApi::ScenarioClearResult> reply) {
                Ingame_Result* live = self.Get();
                // Without the screen there is nobody to show the totals to, and the remaining
                // clears are not sent.
                if (!live) return;
                // A refused clear pays nothing, whatever its body holds.
                if (reply && !error) {
                    run->exp += reply->taskReward.rankPoint;
                    run->gold += reply->taskReward.gold;
                    run->gem += reply->taskReward.gem;
                    if (const auto& clear = ResultScreenHooks::Get().scenarioInfoSetClear) clear(id);
                } else {
                    ZuLogger::Log("[Ingame_Result]  ScenarioClearResult is null");
                }
                // Continues after a refusal too, so one failed clear does not cost the player the
                // others.
                live->ClearNextScenario(run);
            });
        return;
    }
    FinishScenarioClear(*run);
}

void Ingame_Result::FinishScenarioClear(const ScenarioClearRun& run) {
    const auto& user = ZuPlayerInfo::Get().p_user();
    if (run.isSuccess && user) user->leaguePoint += run.exp;
    BattleResult shown;
    // A given result is the base for what is shown; otherwise the experience bar's start and
    // maximum come from the player's own character, and stay at their defaults if it is unknown.
    if (run.given) {
        shown = *run.given;
    } else if (const Duskwarden::Model::Character* character = MyCharacter()) {
        shown.beforeExp = character->enhanceExp;
        const CharacterDB* characters = GameDB::character();
        if (const auto* grade = characters ? characters->GetCharacterGradeData(character->characterGrade) : nullptr)
            shown.maxExp = grade->p_maxExp();
    }
    // The chain's totals replace whatever the given result held in these fields: two clears paying
    // 30 and 20 rank points show 50.
    shown.gainedRankPoint = run.exp;
    shown.gainedGold = run.gold;
    shown.scenarioGem = run.gem;
    battleResult = std::make_shared<BattleResult>(shown);
    InitWidgets(true, battleResult.get());
}

// --- Buttons and keys ---

void Ingame_Result::SetLeague(League value, bool isAssigning) {
    if (IngmeRewardLeft* left = widgetLeft.Get()) left->SetLeague(value, isAssigning);
}

void Ingame_Result::OnOpenPlayers() {
    if (resultStatus == Result_Status::SCENARIO) return;
    // The chat button is out of the way while the list is open; ChattingButtonOn brings it back.
    SetActive(objChatBtn.Get(), false);
    if (Ingame_Result_Players* list = Ingame_Result_Players::inst()) list->openPopup();
}

void Ingame_Result::ChattingButtonOn() { SetActive(objChatBtn.Get(), true); }

void Ingame_Result::OnClickChatBtn() {
    if (league.tierState == Result_TierState::RANKUP) return;
    if (ChattingManager* chat = ChattingManager::inst()) chat->openPopup();
}

void Ingame_Result::OnClickSnsBtn() {
    // The screen and its players list close before the share view opens in their place.
    IngamePanelManager::Instance().closePanel(this);
    CloseResultPlayersList();
    if (const auto& share = ResultScreenHooks::Get().zuUIShareShow) share();
}

// Each press deals with the topmost thing only: first the players list, then a running win or
// defeat effect, which swallows the key, then an open popup. Only when none of these is up does it
// ask whether to leave.
void Ingame_Result::OnClickBackKey() {
    if (CloseResultPlayersList()) return;
    const GameOverEffect* defeat = GameOverEffect::inst();
    const GameWinEffect* victory = GameWinEffect::inst();
    if ((defeat && defeat->IsOpened()) || (victory && victory->IsOpened())) return;
    PopUpControl* popup = PopUpControl::inst();
    // With nothing to ask the question through, the key leaves directly.
    if (!popup) {
        OnClickLeft();
        return;
    }
    if (popup->IsOpen()) {
        popup->ClosePopUp();
        return;
    }
    pf::Ref<Ingame_Result> self(this);
    popup->TwoButtonAlert(LocalizationDB::LoadText("종료"), LocalizationDB::LoadText("로비로 이동하시겠습니까?"),
                          [self] {
                              if (Ingame_Result* live = self.Get()) live->OnClickLeft();
                          },
                          {});
}

bool Ingame_Result::IsBackKeyActive(dw::BackKeyTarget kind) const {
    const auto& hooks = ResultScreenHooks::Get();
    // An unset hook counts as not shown, so the share target never claims the key without a share
    // view.
    if (kind == dw::BackKeyTarget::ResultShare) return hooks.zuUIShareIsShown && hooks.zuUIShareIsShown();
    return kind == dw::BackKeyTarget::Result && IsOpened();
}

void Ingame_Result::OnBackKey(dw::BackKeyTarget kind) {
    if (kind == dw::BackKeyTarget::ResultShare) {
        if (const auto& close = ResultScreenHooks::Get().zuUIShareClose) close();
        return;
    }
    OnClickBackKey();
}

void Ingame_Result::OnClickLeft() {
    // The end button and the back key's popup both lead here; the flag keeps a second press from
    // starting another leave.
    if (isClickedGoToLobby) return;
    isClickedGoToLobby = true;
    if (const auto& clear = dw::IngameActionHooks::Get().scenarioLoaderClear) clear();
    if (IngameLoading* loading = IngameLoading::inst()) IngamePanelManager::Instance().openPanel(loading);
    // Noted now, while the session still exists; LeaveRoutine destroys it.
    ZuNetworkManager::Instance().previousPlayMode = CurrentMode();
    // The leave waits for the loading overlay; the screen may be closing, so
    // its own object is woken to carry the routine.
    gameObject()->SetActive(true);
    StartRoutine(LeaveRoutine(), "LeaveRoutine");
}

// Picks the way out after the delay: a tutorial goes to the lobby, or to the start scene when the
// server has closed; a match leaves its room through the socket; with no socket the start scene is
// loaded directly.
pf::Routine Ingame_Result::LeaveRoutine() {
    co_await pf::WaitForSeconds(LeaveDelay);
    ZuGameManager& game = ZuGameManager::Instance();
    if (endscreen::TutorialRunning()) {
        if (isServerClose) {
            // The loading overlay is taken down first, since the scene changes only once the
            // player has answered the popup.
            if (IngameLoading* loading = IngameLoading::inst()) IngamePanelManager::Instance().closePanel(loading);
            if (PopUpControl* popup = PopUpControl::inst())
                popup->Error(LocalizationDB::LoadText("알림"),
                             LocalizationDB::LoadText("서버가 닫혀 메인화면으로 돌아갑니다."),
                             [] { ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::StartScene); });
            else
                game.ChangeScene(ZuE_GAMESCENE_TYPE::StartScene);
        } else {
            game.ChangeScene(ZuE_GAMESCENE_TYPE::LobbyScene);
        }
    } else if (Ingame_Socket* socket = Ingame_Socket::instance()) {
        socket->LeftRoom(false);
    } else {
        game.ChangeScene(ZuE_GAMESCENE_TYPE::StartScene);
    }
    if (auto* tutorial = dw::RoleOf<dw::BattleTutorial>()) tutorial->Set(0, false);
    // Comes last, after the choices above that may still need the session.
    if (Ingame::inst()) Ingame::Destroy();
}

// --- The share message ---

void Ingame_Result::SetSnsMsg(PlayMode mode, const BattleResult& result,
                              const Duskwarden::Model::BattleStatusResult* status) {
    // Modes without a case leave this empty, and the message is still put together.
    std::string modeText;
    switch (mode) {
    case PlayMode::HIDDEN: modeText = LocalizationDB::LoadText("SNS_GameMode_02"); break;
    case PlayMode::NORMAL: modeText = LocalizationDB::LoadText("SNS_GameMode_04"); break;
    case PlayMode::RANK: modeText = LocalizationDB::LoadText("SNS_GameMode_06"); break;
    case PlayMode::TEAM: modeText = LocalizationDB::LoadText("SNS_GameMode_03"); break;
    case PlayMode::TEAM_PRIVATE: modeText = LocalizationDB::LoadText("SNS_GameMode_01"); break;
    default: break;
    }
    // The first match wins: a hacking win outranks a trapped runner-up, and both outrank the kill
    // count. The kill bands are up to 1, 2 to 5, 6 to 9, and 10 or more, so 7 kills with neither
    // of the others give SNS_Reason_03; the key numbers do not follow the bands.
    const char* reason = nullptr;
    if (result.hackingWin)
        reason = "SNS_Reason_01";
    else if (RunnerUpTrapped(status))
        reason = "SNS_Reason_02";
    else if (result.playerKillCount <= 1)
        reason = "SNS_Reason_06";
    else if (result.playerKillCount <= 5)
        reason = "SNS_Reason_04";
    else if (result.playerKillCount <= 9)
        reason = "SNS_Reason_03";
    else
        reason = "SNS_Reason_05";
    std::string rankText;
    // Team modes are worded by the team's outcome and ignore showRank; a team match still marked
    // as playing leaves the text empty.
    if (!TeamMode(mode)) {
        rankText = result.showRank == 1 ? LocalizationDB::LoadText("SNS_Result_01")
                                        : LocalizationDB::StringFormat("{0}위", result.showRank);
    } else if (const TeamGameContext* team = TeamContext()) {
        switch (team->endResult) {
        case TeamGameContext::TeamResult::WIN: rankText = LocalizationDB::LoadText("SNS_Result_11"); break;
        case TeamGameContext::TeamResult::LOSE: rankText = LocalizationDB::LoadText("SNS_Result_12"); break;
        case TeamGameContext::TeamResult::DRAW: rankText = LocalizationDB::LoadText("무승부"); break;
        case TeamGameContext::TeamResult::PLAYING: break;
        }
    } else {
        rankText = LocalizationDB::LoadText("알 수 없는 오류");
    }
    // The arguments fill the body's placeholders by position: nickname, mode, reason, rank.
    // Changing their order here means changing the text entry in every language.
    snsMsg = LocalizationDB::StringFormat("SNS_BODY", MyNickname(), modeText, LocalizationDB::LoadText(reason),
                                          rankText);
}
