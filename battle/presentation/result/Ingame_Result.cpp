#include "battle/presentation/result/Ingame_Result.h"

#include <utility>

#include "battle/session/hud/HudWidgets.h"
#include "battle/session/panels/IngamePanelManager.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/TeamContexts.h"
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

using Duskwarden::Model::BattleResult;
using Duskwarden::Model::League;
using Duskwarden::Model::PlayMode;

namespace {
const pf::Color kBlack{0, 0, 0, 1};

// The modes whose matches can be shared.
bool ShareableMode(PlayMode mode) {
    switch (mode) {
    case PlayMode::HIDDEN:
    case PlayMode::NORMAL:
    case PlayMode::RANK:
    case PlayMode::TEAM:
    case PlayMode::TEAM_PRIVATE: return true;
    default: return false;
    }
}

PlayMode CurrentMode() {
    const Ingame* session = Ingame::inst();
    return session && session->game ? static_cast<PlayMode>(session->game->mode) : PlayMode::NONE;
}

void SetActive(pf::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

// The points the promotion out of the league asks for; 0 without a row.
std::int32_t NextPromotionNeedPoint(League before) {
    const LeagueDB* leagues = GameDB::league();
    const LeagueData* row = leagues ? leagues->Find(Duskwarden::Model::LeagueExtension::NextPromotionLeague(before))
                                    : nullptr;
    return row ? row->p_needUpgradePoint() : 0;
}
} // namespace

ResultScreenHooks& ResultScreenHooks::Get() {
    static ResultScreenHooks hooks;
    return hooks;
}

void Ingame_Result::BuildTemplate(pf::SceneObject& root) {
    using pf::CreateChild;
    using pf::TemplateRoot;
    root.AddComponent<pf::ui::Panel>();
    pf::SceneObject* panel = CreateChild(root, "Panel", TemplateRoot::UI);
    for (const char* button : {"btn_chat", "btn_players", "btn_sns", "btn_end"})
        CreateChild(*panel, button, TemplateRoot::UI);
    pf::SceneObject* top = CreateChild(*panel, "bg_top", TemplateRoot::UI);
    CreateChild(*top, "labelTitle", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    CreateChild(*top, "bg_winTitleLine", TemplateRoot::UI);
    CreateChild(*top, "bg_title", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    root.AddComponent<Ingame_Result>();
    root.SetActive(false);
}

void Ingame_Result::_OnCreate() {
    league.isRankUp = false;
    FindParts();
    SetActive(objSnsBtn.Get(), false);
}

// Filled while hidden, before its first open creates it.
void Ingame_Result::FindParts() {
    if (partsFound) return;
    partsFound = true;
    pf::SceneObject* root = gameObject();
    using dw::hud::ComponentAt;
    using dw::hud::ObjectAt;
    objChatBtn = pf::Ref<pf::SceneObject>(ObjectAt(root, "Panel/btn_chat"));
    objDetailBtn = pf::Ref<pf::SceneObject>(ObjectAt(root, "Panel/btn_players"));
    objSnsBtn = pf::Ref<pf::SceneObject>(ObjectAt(root, "Panel/btn_sns"));
    transEndBtn = pf::Ref<pf::SceneObject>(ObjectAt(root, "Panel/btn_end"));
    lbTitle = pf::Ref<pf::ui::Label>(ComponentAt<pf::ui::Label>(root, "Panel/bg_top/labelTitle"));
    win_line = pf::Ref<pf::SceneObject>(ObjectAt(root, "Panel/bg_top/bg_winTitleLine"));
    backlight_line = pf::Ref<pf::ui::Sprite>(ComponentAt<pf::ui::Sprite>(root, "Panel/bg_top/bg_title"));
}

void Ingame_Result::InitButtons() {
    SetActive(objDetailBtn.Get(), false);
    SetActive(objChatBtn.Get(), false);
    if (!ShareableMode(CurrentMode())) SetActive(objSnsBtn.Get(), false);
    SetActive(transEndBtn.Get(), false);
}

void Ingame_Result::SetResult(const BattleResult& result) {
    ZuLogger::Log("[Ingame_Result] SetResult");
    FindParts();
    battleResult = std::make_shared<BattleResult>(result);
    clearedDiaries.clear();
    InitButtons();
    if (!result.cleardDiaries.empty()) clearedDiaries = result.cleardDiaries;

    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    DecideLeagueChange(result, nullptr, player.IsAssigningLeague(), CurrentMode(),
                       NextPromotionNeedPoint(result.beforeLeague), league);
    if (league.tierState == Result_TierState::RANKUP) SetResultTierState(Result_TierState::RANKUP);
    SetTitle(CurrentMode(), result.showRank, false);

    if (const auto& user = player.p_user()) {
        user->league = result.afterLeague;
        user->leaguePoint += result.gainedRankPoint;
        user->researcherExp = result.researcherExp;
    }
    isWin = result.showRank == 1;
    InitButtons();
}

void Ingame_Result::SetTitle(PlayMode mode, std::int32_t rank, bool isSuccess) {
    FindParts();
    if (mode == PlayMode::TEAM || mode == PlayMode::TEAM_PRIVATE) {
        const Ingame* session = Ingame::inst();
        const auto* team = session && session->game ? dynamic_cast<const TeamGameContext*>(session->game.get())
                                                    : nullptr;
        if (!team) {
            SetTitleLose(false, 0, LocalizationDB::LoadText("알 수 없는 오류"));
            return;
        }
        switch (team->endResult) {
        case TeamGameContext::TeamResult::WIN: SetTitleWin(LocalizationDB::LoadText("승리")); break;
        case TeamGameContext::TeamResult::LOSE: SetTitleLose(false, 0, LocalizationDB::LoadText("패배")); break;
        case TeamGameContext::TeamResult::DRAW: SetTitleLose(false, 0, LocalizationDB::LoadText("무승부")); break;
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
    screen->gameObject()->SetActive(true);
    IngamePanelManager::Instance().openPanel(screen);
    screen->Show();
}

void Ingame_Result::Show() {
    ZuLogger::Log("[Ingame_Result] Show!");
    AddOption(Options::Static);
    const auto& hooks = ResultScreenHooks::Get();
    if (hooks.resultPlayersIsOpen && hooks.resultPlayersIsOpen() && hooks.resultPlayersClose)
        hooks.resultPlayersClose();
    onfinishedRewardEffect = [this] { LeagueStep(); };
    StartRoutine(RewardEffect(), "RewardEffect");
}

pf::Routine Ingame_Result::RewardEffect() {
    // The reward widgets animate here, one after the other.
    co_await pf::NextFrame{};
    FinishRewardEffect();
}

void Ingame_Result::OnClickSkip() { FinishRewardEffect(); }

void Ingame_Result::FinishRewardEffect() {
    if (!onfinishedRewardEffect) return;
    auto next = std::move(onfinishedRewardEffect);
    onfinishedRewardEffect = nullptr;
    next();
}

void Ingame_Result::LeagueStep() {
    const auto& hooks = ResultScreenHooks::Get();
    const auto play = [this](const std::function<void()>& effect) {
        if (effect)
            effect();
        else
            SetEnableButtons();
    };
    switch (league.tierState) {
    case Result_TierState::RANKUP:
    case Result_TierState::ENTERASSIGN: play(hooks.rankUpEffectShowRankUpEffect); break;
    case Result_TierState::RANKDOWN: play(hooks.rankDownEffectShowRankDownEffect); break;
    case Result_TierState::PROMOTIONSTART:
        if (hooks.rankUpEffectShowTireUpStart) hooks.rankUpEffectShowTireUpStart(league.promotionPoint);
        SetEnableButtons();
        break;
    case Result_TierState::PROMOTIONFAIL:
        if (hooks.rankUpEffectShowTireUpFail) hooks.rankUpEffectShowTireUpFail(league.promotionPoint);
        SetEnableButtons();
        break;
    case Result_TierState::NORMAL: SetEnableButtons(); break;
    }
}

void Ingame_Result::SetEnableButtons() {
    FindParts();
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
    if (user && user->league <= League::ELEPHANT1) ZuPlayerInfo::Get().SetNewPostArrived(true);
}
} // namespace

void Ingame_Result::SetResultTierState(Result_TierState state) {
    league.tierState = state;
    if (state == Result_TierState::RANKUP) MarkRankUpMail();
}

void Ingame_Result::SetIsRankUp(bool value) {
    league.isRankUp = value;
    if (value) MarkRankUpMail();
}
