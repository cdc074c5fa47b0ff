#pragma once
// The last screen of a match. The result reply fills it while an end screen
// still plays; the end screen's hand-over shows it: the title, the reward
// presentation (skippable), the league change, then the buttons.
//
// Decided:
// - The continuation after the reward presentation is taken before it runs,
//   so a skip and the presentation's own end never both run it.
// - Without a league change effect to play (none in the scene), the buttons
//   come at once, so the player can always leave.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/presentation/result/ResultLeagueChange.h"
#include "battle/session/panels/Ingame_Panel.h"
#include "core/Hooks.h"
#include "core/config/ModelEnums.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/lib/Color.h"
#include "platform/lib/EnumTable.h"

namespace Duskwarden::Model {
struct BattleResult;
struct BattleStatusResult;
} // namespace Duskwarden::Model
class IngameRewardRight;
class IngameUserInfo;
class IngmeRewardLeft;
class SkinRenderer;
namespace pf {
class SceneObject;
} // namespace pf
namespace pf::ui {
class Label;
class Sprite;
} // namespace pf::ui

PF_ENUM(Result_Status, std::int32_t, (NONE, 0), (NO_ACTION, 1), (SCENARIO, 2), (NORMAL, 3));

// A loaded scenario as the result screen reads it.
struct ResultScenario {
    std::string id; // the scenario task's number, as text
    std::string goal;
};

// What the result screen and the end screens reach outside the battle: the
// share card, the story background's name and the loaded scenarios.
struct ResultScreenHooks {
    static ResultScreenHooks& Get();
    // The story engine's background value's name (an area code; the night
    // values are the field type + 1000 and end in "N"); empty when unknown.
    std::function<std::string(int value)> storyBackgroundName;
    // ZuUI_Share.Show with no end callback: the share card of the match;
    // the card is shown; the card's back (ZuUI_Share.OnBack: a capture
    // under way keeps it open, else it closes).
    std::function<void()> zuUIShareShow;
    std::function<bool()> zuUIShareIsShown;
    std::function<void()> zuUIShareClose;
    // ZuUIB_Share.SetIndividualRankData(rank) / SetBattleResult(result): what
    // the battle's share card shows.
    std::function<void(std::int32_t rank)> zuUIBShareSetIndividualRankData;
    std::function<void(const Duskwarden::Model::BattleResult& result)> zuUIBShareSetBattleResult;
    // ScenarioLoader.GetScenarioData: a copy of the loaded scenarios (none:
    // no scenario loaded).
    std::function<std::vector<ResultScenario>()> scenarioLoaderGetScenarioData;
    // ScenarioInfo.SetClear of the loaded scenario with that id.
    std::function<void(const std::string& id)> scenarioInfoSetClear;
};

class Ingame_Result : public Ingame_Panel<Ingame_Result>, public dw::IBackKeyTarget {
public:
    using Result_TierState = ::Result_TierState;

    // The tree ("UI/Ingame_Result"): "Panel/btn_chat", "Panel/btn_players",
    // "Panel/btn_sns", "Panel/btn_end", "Panel/bg_top/labelTitle",
    // "Panel/bg_top/bg_winTitleLine", the sprite "Panel/bg_top/bg_title".
    // The reward widgets: "Panel/UserInfo" (IngameUserInfo), "Panel/RewardLeft"
    // (IngmeRewardLeft), "Panel/RewardRight" (IngameRewardRight); the skin
    // drawing "SkinRenderer".
    static void BuildTemplate(pf::SceneObject& root);

    // The wait of the leave routine before it leaves the room.
    static constexpr float LeaveDelay = 0.5f;

    static constexpr pf::Color32 success_color{232, 223, 164, 255};
    static constexpr pf::Color32 success_gradient{221, 118, 0, 255};
    static constexpr pf::Color32 success_backlight{255, 168, 71, 255};
    static constexpr pf::Color32 success_line{228, 145, 2, 255};
    static constexpr pf::Color32 second_color{225, 239, 251, 255};
    static constexpr pf::Color32 second_gradient{50, 74, 93, 255};
    static constexpr pf::Color32 second_backlight{131, 143, 167, 255};
    static constexpr pf::Color32 third_color{228, 185, 143, 255};
    static constexpr pf::Color32 third_gradient{116, 55, 42, 255};
    static constexpr pf::Color32 third_backlight{187, 121, 95, 255};
    static constexpr pf::Color32 default_color{187, 179, 165, 255};

    void SetResult(const Duskwarden::Model::BattleResult& reply);
    // The summary widget, its parts found.
    IngmeRewardLeft* WidgetLeft() {
        FindParts();
        return widgetLeft.Get();
    }
    // A scenario's or a practice's end: the clear requests of the loaded
    // scenarios when it succeeded (the server pays what it decides), then
    // the widgets from `result` or from the totals.
    void SetResultSenario(bool isSuccess, bool isBattleTraining, const Duskwarden::Model::BattleResult* result);
    void SetTitle(Duskwarden::Model::PlayMode mode, std::int32_t rank, bool isSuccess);
    void Show();
    // What an end screen's hand-over does: opens the screen through the
    // panel manager (it waits hidden, so it is woken first) and shows it.
    static void OpenAndShow();
    void OnClickSkip();
    void SetEnableButtons();
    // The league change effects hand the new league to the badge.
    void SetLeague(Duskwarden::Model::League league, bool isAssigning);

    // The buttons and keys.
    void OnOpenPlayers();
    void ChattingButtonOn();
    void OnClickChatBtn();
    void OnClickSnsBtn();
    void OnClickBackKey();
    // Leaves the battle once: the lobby, or the start scene after a close.
    void OnClickLeft();
    const std::string& GetSnsMsg() const { return snsMsg; }
    // The share message from the final statuses.
    void SetSnsMsg(Duskwarden::Model::PlayMode mode, const Duskwarden::Model::BattleResult& result,
                   const Duskwarden::Model::BattleStatusResult* status);
    bool IsClickedGoToLobby() const { return isClickedGoToLobby; }
    // The back key: the share card closes while shown; otherwise, while the
    // screen is open, OnClickBackKey.
    bool IsBackKeyActive(dw::BackKeyTarget kind) const override;
    void OnBackKey(dw::BackKeyTarget kind) override;

    Result_Status ResultStatus() const { return resultStatus; }
    void SetResultStatus(Result_Status status) { resultStatus = status; }
    Result_TierState ResultTierState() const { return league.tierState; }
    // RANKUP while the player is in the herbivorous leagues also raises the
    // new-mail mark: the rank-up reward arrives by mail.
    void SetResultTierState(Result_TierState state);
    bool IsRankUp() const { return league.isRankUp; }
    void SetIsRankUp(bool value);
    // What the result summary writes when it decides the change.
    ResultLeagueProperties& LeagueProperties() { return league; }
    bool IsRankDown() const { return league.isRankDown; }
    bool IsPromotionStart() const { return league.isPromotionStart; }
    bool IsPromotionFail() const { return league.isPromotionFail; }
    std::int32_t PromotionPoint() const { return league.promotionPoint; }
    void SetServerClose(bool value) { isServerClose = value; }
    bool GetServerClose() const { return isServerClose; }
    bool IsWin() const { return isWin; }
    const std::vector<std::int32_t>& p_clearedDiaries() const { return clearedDiaries; }
    const Duskwarden::Model::BattleResult* p_battleResult() const { return battleResult.get(); }

    pf::Ref<pf::ui::Label> lbTitle;
    pf::Ref<pf::SceneObject> objChatBtn;
    pf::Ref<pf::SceneObject> objDetailBtn;
    pf::Ref<pf::SceneObject> objSnsBtn;
    pf::Ref<pf::SceneObject> transEndBtn;
    pf::Ref<pf::SceneObject> win_line;
    pf::Ref<pf::ui::Sprite> backlight_line;
    pf::Ref<SkinRenderer> MainTexture;
    pf::Ref<IngameRewardRight> widgetRight;
    pf::Ref<IngmeRewardLeft> widgetLeft;
    pf::Ref<IngameUserInfo> widgetUserInfo;

protected:
    void _OnCreate() override;

private:
    void FindParts();
    void InitButtons();
    void SetTitleWin(const std::string& text);
    void SetTitleLose(bool isRank, std::int32_t rank, const std::string& text);
    pf::Routine RewardEffect();
    void FinishRewardEffect();
    void LeagueStep();
    // What follows the reward presentation: the tournament's banner or
    // popup, or the diary popup, then the league step.
    void AfterRewards();
    void TournamentStep();
    // The diary popup when diaries were cleared; false when none is shown.
    bool DiaryStep();
    void InitWidgets(bool isScenario, const Duskwarden::Model::BattleResult* result);
    struct ScenarioClearRun;
    // Asks for the next scenario's clear, or ends the run with the totals.
    void ClearNextScenario(std::shared_ptr<ScenarioClearRun> run);
    void FinishScenarioClear(const ScenarioClearRun& run);
    pf::Routine LeaveRoutine();

    bool isServerClose = false;
    Result_Status resultStatus = Result_Status::NONE;
    ResultLeagueProperties league;
    bool isWin = false;
    bool partsFound = false;
    std::function<void()> onfinishedRewardEffect;
    std::vector<std::int32_t> clearedDiaries;
    std::shared_ptr<const Duskwarden::Model::BattleResult> battleResult;
    std::string snsMsg;
    bool isClickedGoToLobby = false;
};
