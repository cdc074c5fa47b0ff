#pragma once
// The lobby's home screen (L_Lobby): the menu buttons, the start button (or,
// while matchmaking runs, the stop button), the red dots, the banner strip,
// the event popups offered on entering the lobby, the tournament button
// with its countdown, the play-time quest and the character view in the
// middle, whose lobby voice plays once per screen life.
//
// - Created once per lobby scene load and hidden, not destroyed, while
//   another lobby screen is current; every return runs UpdateData.
// - The busy guard is the matching overlay's IsWaiting (the overlay of
//   ZuUIManager::p_lobbyGlobalUI); with no overlay nothing is waiting.
// - The neighbours the screen does not link (the tournament, banners,
//   quests, votes, the tutorial) are the roles they play for the lobby
//   (dw::LobbyShop, dw::LobbyEvents, ...); a role without a player is a
//   missing part: no banner, no countdown, no red dot. The side widgets (pass button, team chat, live-broadcast
//   prompt, tournament panel) are its children, called directly.
// - Replies and the countdown routine may land after the screen was left:
//   they update the hidden screen, and none lands after it is destroyed
//   (each callback holds the screen as a pf::Ref).
//
// Decided: the play-time quest's hours are the span's total hours, so a
// quest of a day or more reads 25(h), not 01(h).
#include <cstdint>
#include <string>

#include "core/app/Callbacks.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIScene.h"

namespace pf {
class SceneObject;
class TimeSpan;
namespace ui {
class Label;
}
} // namespace pf

class ZuUIL_LobbyCharacter;
class ZuUIL_LobbyIsmpassButton;
class ZuUIL_LobbyTeamChat;
class ZuUIL_LobbyYVLive;
class ZuUIL_Lobby_TournamentInfo;

class ZuUIL_Lobby : public ZuUIScene {
public:
    // ZuE_BANNER_TYPE.
    enum BannerType : std::int32_t {
        Product = 0,
        FIRST_IAP = 1,
        GEM_ACCUMULATE_EVENT = 2,
        CONFIRMED_PICK_UP = 3,
        VOTE = 4
    };
    // The one daily package that gets a banner (ProductName DAILY_PACK_C).
    static constexpr std::int32_t DAILY_PACK_C = 119;
    // The first-purchase attendance event.
    static constexpr std::int32_t FIRST_IAP_EVENT_ID = 3;
    // The countdown shows only during the last half hour before a
    // tournament opens.
    static constexpr int TOURNAMENT_COUNTDOWN_SECONDS = 1800;

    static constexpr const char* DEAD_CHARACTER_KEY = "사망 상태인 캐릭터는\\n출전할 수 없습니다.";
    static constexpr const char* CARNIVORE_ONLY_KEY = "육식리그만 진입 가능합니다";
    static constexpr const char* MOBILE_ONLY_KEY = "모바일 기기에서만 클릭하세요";

    // --- What the start-up's completion runs, in its order ---
    void UpdateMockTestBtn();
    void UpdateTournament();
    void UpdateEventBanner();
    void LobbyOpenEvent();
    void UpdateRedDot();
    void ShowYVLive();

    // Everything the screen shows, refreshed (each return to the screen).
    void UpdateData();
    void UpdateGameReadyBtn();
    void UpdateGoogleBtn(std::int32_t authProvider);
    void UpdateTeamChat();
    void UpdateEventPopup();
    void UpdateSpecialQuestUI();
    void PlayLobbyCharacterVoice();
    // While matchmaking runs, asks the server for a running battle first
    // (whose error action resumes it); then, or at once, the callback.
    void CheckServerMatchingStatus(Callback callback);

    // The play-time quest's label: "{progress} / {max}" in hours and
    // minutes, or the completion text while max is below 1.
    static std::string SpecialQuestText(std::int32_t questProgress, std::int32_t questMaxProgress);

    // The character view of the screen; none before the screen is made.
    ZuUIL_LobbyCharacter* p_lobbyCharacter() const;
    ZuUIL_Lobby_TournamentInfo* p_tournamentInfo() const { return _tournamentInfo.Get(); }
    ZuUIL_LobbyTeamChat* p_teamChat() const { return _teamChat.Get(); }
    ZuUIL_LobbyYVLive* p_yvLive() const { return _yvLive.Get(); }
    ZuUIL_LobbyIsmpassButton* p_ismpassBtn() const { return _ismpassBtn.Get(); }
    pf::SceneObject* p_eventBannerViewer() const { return _eventBannerViewer.Get(); }
    bool p_playCharcterVoice() const { return _playCharcterVoice; }
    // Whether the tournament countdown routine runs.
    bool p_isTournamentCountdown() const { return _tournamentCountdown; }

    // The object tree of "UIL_Lobby" with every child the screen binds.
    static void BuildTemplate(pf::SceneObject& root);

    void OnEnable() override;
    void OnDisable() override;

    // The busy guard: matchmaking or a team prepare room runs (the matching
    // overlay's IsWaiting, which shows the blocking message when asked);
    // false outside the lobby. The side widgets ask it too.
    static bool IsWaiting(bool isShowPopup);

protected:
    void _OnCreate() override;
    void _OnBegin() override;
    void _ChangeScene(ZuE_UI_PART iPartType) override;
    void _CloseScene() override;
    bool _OnBack() override { return false; }

private:
    // The lobby overlay's matching control; none outside the lobby.
    static dw::IMatchingUI* MatchingUI();
    static bool IsLockedLeague();
    static bool IsEnteredCharacterDead();
    static void ShowOkBox(const std::string& key);
    pf::Routine UpdateTournmanetTime(int seconds);

    void OnClick_Btn_MockTest();
    void OnClick_Btn_GameReady();
    static void OnClick_Btn_GameWaiting();
    void OnClick_Btn_Google();
    void OnClick_Btn_Codex();
    void OnClick_Btn_Ban();
    void OnClick_Btn_SpecialQuest();
    void OnClick_Btn_Tournament();
    void EnterTournament();

    pf::Ref<ZuUIL_LobbyCharacter> _lobbyCharacter;
    pf::Ref<ZuUIL_Lobby_TournamentInfo> _tournamentInfo;
    pf::Ref<ZuUIL_LobbyIsmpassButton> _ismpassBtn;
    pf::Ref<pf::SceneObject> _gameReadyBtnObj;
    pf::Ref<pf::SceneObject> _gameWaitingBtnObj;
    pf::Ref<pf::SceneObject> _googleBtnObj;
    pf::Ref<pf::SceneObject> _goBtnAdmin;
    pf::Ref<pf::SceneObject> _goBtnBan;
    pf::Ref<pf::SceneObject> _codexBtnObj;
    pf::Ref<pf::SceneObject> _mockTestBtnObj;
    pf::Ref<pf::SceneObject> _tournamentLockObj;
    pf::Ref<pf::SceneObject> _tournamentWaitingTimeObj;
    pf::Ref<pf::ui::Label> _tournamentWaitingTimeLabel;
    pf::Ref<pf::SceneObject> _teamChatBtnObj;
    pf::Ref<ZuUIL_LobbyTeamChat> _teamChat;
    pf::Ref<ZuUIL_LobbyYVLive> _yvLive;
    pf::Ref<pf::SceneObject> _tbLeftButton;
    pf::Ref<pf::SceneObject> _eventBannerViewer;
    pf::Ref<pf::SceneObject> _technologyBtnRedDotObj;
    pf::Ref<pf::SceneObject> _shopBtnRedDotObj;
    pf::Ref<pf::SceneObject> _questBtnRedDotObj;
    pf::Ref<pf::SceneObject> _mockTestBtnRedDotObj;
    pf::Ref<pf::SceneObject> _goSpecialQuestUI;
    bool _playCharcterVoice = false;
    bool _tournamentCountdown = false;
    int _socialHandler = -1;
};
