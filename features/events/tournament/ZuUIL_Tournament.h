#pragma once
// The tournament screen (L_Tournament, template "UIL_Tournament"): the
// player's league tier and place, the current stage's status with its
// countdown, the chosen mode with its reward and entry price, and the road
// into a tournament match: the entry check with the server
// (POST "/tournament/lastUpdate"), the embedded loadout panel
// ("UIL_GameReadySetting") in place of the right-hand panel, and the
// tournament queue (POST "/tournament/enter", then "EnterMatching").
//
// The right side is in one of two views: info ("Right_Info" and the current
// part) or ready (the loadout panel and "Btn_Start"), entered by a
// successful entry check and left by the panel's close button.
//
// The status watch re-reads the status once a second on the engine's clock;
// when it turns, it waits one more second and asks for a new summary, then
// redraws (or changes to the part the participation rules now pick).
//
// Decided: one status watch at a time. Every redraw stops the watch before
// starting its own; several watches alive at once would each ask for a
// summary when the status turns and each redraw, multiplying watches and
// requests with every turn. A summary that arrives after the player left
// the screen redraws nothing and changes no screen.
//
// The screen keeps no tournament data: each redraw reads ZuTournamentManager.
#include <cstdint>
#include <string>

#include "data/records/LeagueRecords.h"
#include "data/records/TournamentRecords.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/ZuUIScene.h"

class ZuUIL_GameReadySetting;
class ZuUIL_TournamentPart_Preliminary;
class ZuUIL_TournamentPart_Final;
namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
class TweenColor;
} // namespace ui
} // namespace pf

class ZuUIL_Tournament : public ZuUIScene {
public:
    using Mode = Duskwarden::Model::ZuE_TOURNAMENT_MODE;
    using Status = Duskwarden::Model::TournamentParticipantStatus;
    using LeagueBorder = Duskwarden::Model::LeagueBorder;

    static constexpr const char* TEMPLATE_NAME = "UIL_Tournament";
    // The picture both crowns show, and its size on screen.
    static constexpr const char* CROWN_TEXTURE_NAME = "Tournament_Crown";
    static constexpr int CROWN_SIZE = 96;
    // Seconds between two reads of the status, and from a turn to the
    // summary request.
    static constexpr float STATUS_WATCH_SECONDS = 1.f;
    static constexpr float ENTER_CHECK_LOADING_SECONDS = 10.f;

    static void BuildTemplate(pf::SceneObject& root);

    // Tier, place and mode redrawn, a fresh status watch, the crowns.
    void UpdateData();
    void UpdateTier();
    void UpdateRank();
    void UpdateMode();
    void UpdateStatusTitleLabel(Status status);
    void UpdateStatusTimeLabel(Status status);
    void PlayCrownTweenColor(bool isForward);
    void SetMode(Mode mode);
    // A league item: the league chosen, then the entry check.
    void StartMatching_First(LeagueBorder league);
    // The final part's start button: the entry check.
    void StartMatching_Second();
    void CheckCommonEnterMatchingFlow();
    // The loadout panel was closed: back to the info view.
    void ClosedGameReadySetting();
    void EnterTournamentMatching();

    void OnClick_Btn_Start();
    void OnClick_Btn_SelectMode();
    void OnClick_Btn_ToolTip();
    void OnClick_Btn_Rank();
    void OnClick_Btn_Shop();
    void OnClick_Btn_Help();
    // The info view, and every routine of the screen stopped.
    void Clear();

    ZuUIL_GameReadySetting* p_gameReadySetting() const { return _gameReadySetting.Get(); }
    ZuUIL_TournamentPart_Preliminary* p_partPreliminary() const { return _partPreliminary.Get(); }
    ZuUIL_TournamentPart_Final* p_partFinal() const { return _partFinal.Get(); }
    // Whether the status watch runs.
    bool p_isWatching() const { return _statusWatch.IsRunning(); }

    // The stage name of the current stage: final or preliminary.
    static std::string StageName();
    // The texture of a mode's character; none for a mode without one.
    static const char* ModeTextureName(Mode mode);

protected:
    void _OnCreate() override;
    void _OnBegin() override;
    void _CloseScene() override;
    bool _OnBack() override { return false; }

private:
    pf::Routine UpdateStatus();
    void OnSummaryAfterTurn();
    void ShowReadyView();
    void SetStartLabel();

    pf::Ref<pf::ui::Sprite> _tierIconSprite;
    pf::Ref<pf::ui::Sprite> _tierIconBgSprite;
    pf::Ref<pf::SceneObject> _toolTipObj;
    pf::Ref<pf::ui::Label> _rankLabel;
    pf::Ref<pf::ui::Label> _rankPercentLabel;
    pf::Ref<pf::SceneObject> _rightInfoObj;
    pf::Ref<pf::ui::TweenColor> _crownTweenColors[2];
    pf::Ref<pf::ui::Label> _statusTitleLabel;
    pf::Ref<pf::SceneObject> _statusTitleBgObj;
    pf::Ref<pf::ui::Label> _statusTimeLabel;
    pf::Ref<pf::ui::Label> _modeTitleLabel;
    pf::Ref<pf::ui::Label> _modeRewardLabel;
    pf::Ref<pf::ui::Label> _modeMoneyLabel;
    pf::Ref<pf::SceneObject> _selectModeLabelObj;
    pf::Ref<pf::ui::TextureWidget> _modeCharacterTexture;
    pf::Ref<pf::ui::TextureWidget> _modeCharacterShadowTexture;
    pf::Ref<pf::ui::Sprite> _modeButtonBgSprite;
    pf::Ref<pf::ui::Sprite> _modeBgSprite;
    pf::Ref<pf::SceneObject> _modeBtnLockObj;
    pf::Ref<ZuUIL_GameReadySetting> _gameReadySetting;
    pf::Ref<pf::SceneObject> _startBtnObj;
    pf::Ref<ZuUIL_TournamentPart_Preliminary> _partPreliminary;
    pf::Ref<ZuUIL_TournamentPart_Final> _partFinal;
    pf::RoutineHandle _statusWatch;
};
