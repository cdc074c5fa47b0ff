#pragma once
// The game-ready screen (L_GameReady): the play mode, the start prelude, and
// the start of a queue, a room or a tutorial.
//
// The current play mode (ZuPlayerInfo::p_PlayMode) is the screen's state:
// the parts set it through CheckMode and every UpdateData rebuilds the start
// buttons from it. Steps that continue in a reply read the play mode, the
// room key and the parts' flags when the reply arrives.
//
// Decided:
// - A typed room code keeps only the ASCII digits 0-9 (RoomCodeDigits).
//   .NET's "\D" would also keep the decimal digits of other scripts
//   (full-width "１２", Arabic-Indic, ...), which the server's numeric room
//   keys never hold; such a code becomes the empty-code error instead of a
//   request with a key no room can have.
// - A start with no signed-in player stops quietly, as the missing player
//   information does in the prelude.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "data/records/LeagueRecords.h"
#include "lobby/gameready/ZuUIL_GameReadyPart_MultiPlay.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIScene.h"

namespace Duskwarden::Model {
enum class PlayMode : std::int32_t;
}
namespace pf {
class SceneObject;
}
class ZuUIButton;
class ZuUIL_GameReadySetting;
class ZuUIL_GameReadyPart_PvE;
class ZuUIL_GameReadyPart_SinglePlay;
class ZuUIL_GameReadyPart_TeamRoom;

class ZuUIL_GameReady : public ZuUIScene, public dw::IGameReadyScreen {
public:
    using PlayMode = Duskwarden::Model::PlayMode;
    using NormalMatchingMode = Duskwarden::Model::NormalMatchingMode;

    // What a start button hands to the start: the limited row's buttons and
    // the team buttons carry a difficulty, the others none.
    struct ButtonInfo {
        NormalMatchingMode normalMatchingMode = NormalMatchingMode::None;
    };

    // Child names the screen binds.
    static constexpr const char* kTab = "Tab";
    static constexpr const char* kInfo = "Info";
    static constexpr const char* kSkinRenderer = "UIL_SkinRenderer";
    static constexpr const char* kLimitedRow = "Grid_Btn_Limited";
    static constexpr const char* kNormalRow = "Grid_Btn_Normal";
    static constexpr const char* kSetting = "UIL_GameReadySetting";
    static constexpr const char* kTabMultiPlay = "UIL_Tab_01";
    static constexpr const char* kTabPvE = "UIL_Tab_02";
    static constexpr const char* kTabSinglePlay = "UIL_Tab_03";
    static constexpr int kLimitedButtons = 2;
    static constexpr int kNormalButtons = 3;
    // "Btn_Main_01", "Btn_Main_02", ...: index counted from 1.
    static std::string MainButtonName(int index);

    // The loadout panel shown (and refreshed) unless the mode is TUTORIAL,
    // then the start buttons.
    void UpdateData();
    // Hides both rows, then shows, captions and binds the buttons of the
    // current play mode.
    void UpdateButton();
    // The character alive, the server up and the mode enterable: sets the
    // play mode and calls `then`; otherwise nothing follows.
    void CheckMode(PlayMode mode, std::function<void()> then);
    // Clears the screen and has the multi-play part pre-select the mode.
    void ShowMultyPlayMode(ZuUIL_GameReadyPart_MultiPlay::ZuE_PLAY_MODE mode);
    // The tab bar shown or hidden; the loadout panel shown; buttons rebuilt.
    void ActiveTabObj(bool isActive);
    // The room-code entry box; an accepted code goes to ValidationRoomKey.
    void ShowPopUpInputRoomKey();
    void ValidationRoomKey(const std::string& roomKey);
    // Tab bar and default panel shown, loadout panel hidden, both rows and
    // their buttons hidden.
    void Clear();

    // The room code of a typed text: its ASCII digits, in order.
    static std::string RoomCodeDigits(std::string_view typed);

    ZuUIL_GameReadySetting* p_gameReadySetting() const { return _gameReadySetting.Get(); }
    ZuUIL_GameReadyPart_MultiPlay* p_partMultiPlay() const { return _partMultiPlay.Get(); }
    ZuUIL_GameReadyPart_PvE* p_partPvE() const { return _partPvE.Get(); }
    ZuUIL_GameReadyPart_SinglePlay* p_partSinglePlay() const { return _partSinglePlay.Get(); }
    ZuUIL_GameReadyPart_TeamRoom* p_partTeamRoom() const { return _partTeamRoom.Get(); }
    NormalMatchingMode p_selectedNormalMatchingMode() const { return _selectedNormalMatchingMode; }
    // The team group's "together" mode is chosen (the multi-play part sets it).
    bool p_selectedTeamTogetherMode = false;

    // The start buttons, for tests and the tutorial's pointers.
    ZuUIButton* LimitedButton(int index) const;
    ZuUIButton* NormalButton(int index) const;

    void SetTeamRoomExit(bool isExit) override;

protected:
    void _OnCreate() override;
    void _OnBegin() override;
    void _ChangeScene(ZuE_UI_PART part) override;
    void _CloseScene() override;
    bool _OnBack() override { return false; }

private:
    void OnClick_Tab(ZuE_UI_PART part);
    // Both rows and their five buttons hidden.
    void HideButtons();
    // Shows button `index` of a row with its caption and action.
    void ShowNormalButton(int index, const std::string& captionKey, std::function<void()> action);
    void ShowLimitedButton(int index, NormalMatchingMode mode);
    bool IsTeamRoomShown() const;

    // The start prelude, then `step`; a refusal ends the click.
    void RunPrelude(std::function<void()> step);
    bool CheckEnterableStatus();
    void OnClick_Btn_StartMatching(ButtonInfo info);
    void OnClick_Btn_EnterRoom();
    void OnClick_Btn_CreateRoom();
    void OnClick_Btn_CreateObserverRoom();

    void CreateRoom(PlayMode playMode, bool useObserver);
    void EnterNormalMatching(NormalMatchingMode mode);
    void EnterRankMatching();
    void CreateTeamMatchingPrepareRoom(int difficulty);
    void JoinTeamMatchingPrepareRoom(int difficulty, const std::string& roomKey);
    void JoinPrivateRoom(const std::string& roomKey, PlayMode playMode);
    void StartGame_Tutorial();
    void OnConfirmStartAT(int tutorialNum, const std::string& storyName);
    void ReqTutorialStart(int tutorialCode);

    pf::Ref<pf::SceneObject> _tabObj;
    pf::Ref<pf::SceneObject> _defaultInfoObj;
    pf::Ref<pf::SceneObject> _skinRendererObj;
    pf::Ref<pf::SceneObject> _matchingSettingLimitedBtnGridObj;
    pf::Ref<ZuUIButton> _matchingSettingLimitedBtns[kLimitedButtons];
    pf::Ref<pf::SceneObject> _matchingSettingNormalBtnGridObj;
    pf::Ref<ZuUIButton> _matchingSettingNormalBtns[kNormalButtons];
    pf::Ref<ZuUIL_GameReadySetting> _gameReadySetting;
    pf::Ref<ZuUIL_GameReadyPart_MultiPlay> _partMultiPlay;
    pf::Ref<ZuUIL_GameReadyPart_PvE> _partPvE;
    pf::Ref<ZuUIL_GameReadyPart_SinglePlay> _partSinglePlay;
    pf::Ref<ZuUIL_GameReadyPart_TeamRoom> _partTeamRoom;
    NormalMatchingMode _selectedNormalMatchingMode = NormalMatchingMode::None;
};
