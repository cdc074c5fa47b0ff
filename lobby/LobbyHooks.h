#pragma once
// What the lobby asks of feature screens and managers that are still to
// come (the season-pass detail, the event banners, the character detail,
// the research room, the tournament screen, the broadcast ready rooms and
// the tutorial stories). No module fills these yet; an empty slot is a part
// that is not there: its step is skipped, a question answers "no", 0 or
// none. The slots return to empty at every engine static reset. What the
// lobby asks of the modules that are there goes through the roles they play
// (lobby/Lobby*.h).
//
// Name each slot after its target, lowerCamel "<class><Method>", with a
// comment naming the real operation.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/lib/DateTime.h"

namespace pf {
class SceneObject;
}
class ZuUIL_GameReadySetting;

namespace dw {

struct LobbyHooks {
    // ZuUIL_ZovuzaPassDetail.SetData(episode, status, isForce,
    // isShowYVPassPopup, isGoLastStep, isShowStroyPopup) on the season-pass
    // detail screen (the season-pass screens).
    std::function<void(std::int32_t episode, std::int32_t status, bool isForce, bool isShowYVPassPopup,
                       bool isGoLastStep, bool isShowStroyPopup)>
        zovuzaPassDetailSetData;

    // --- The home screen, the character and the background ---
    // ZuUIL_Lobby_EventBanner_Base.BannerInfo: one banner of the strip.
    // sourceIndex is the entry's index in ZuPlayerInfo.p_attendanceEventRecords
    // (FIRST_IAP) or p_pickUpEvents (CONFIRMED_PICK_UP), else -1.
    struct HomeBannerInfo {
        std::int32_t bannerType = 0; // ZuE_BANNER_TYPE: Product 0, FIRST_IAP 1, GEM_ACCUMULATE_EVENT 2,
                                     // CONFIRMED_PICK_UP 3, VOTE 4
        std::int32_t productName = 0;
        int sourceIndex = -1;
        std::optional<pf::DateTime> expireDtm;
    };
    // ZuUIL_Lobby_EventBannerPopup_Base.PopupInfo: one dimmed popup page.
    struct HomePopupInfo {
        std::int32_t bannerType = 0;
        std::int32_t productName = 0;
        std::optional<pf::DateTime> expireDtm;
    };
    // ZuUIL_Lobby_EventBannerViewer.SetData (events): the banner strip on
    // `viewer`, the object made from "UIL_EventBannerViewer".
    std::function<void(pf::SceneObject& viewer, const std::vector<HomeBannerInfo>&)> eventBannerViewerSetData;
    // ZuUIPopupManager.p_eventBannerViewer.SetData (events): the popups.
    std::function<void(const std::vector<HomePopupInfo>&)> eventBannerPopupViewerSetData;

    // ZuUIL_CharacterDetail_Part_Normal.SelectCharacter(characterClass,
    // updateEnterCharacter false, isPlayVoice true) on the detail screen
    // just opened (characters).
    std::function<void(std::int32_t characterClass)> characterDetailPartNormalSelectCharacter;
    // ZuUIL_ResearchRoom.SetActiveNavi(false) while ZuUIManager.p_researchRoom
    // is active and enabled (rooms).
    std::function<void()> researchRoomSetActiveNavi;

    // --- The game-ready screen ---
    // ZuBroadcastManager.IsReadyRoomProgress: a broadcast ready room is being
    // created or entered (features_spectator).
    std::function<bool()> zuBroadcastManagerIsReadyRoomProgress;
    // ZuBroadcastManager.p_createReadyRoom and p_enterReadyRoom: which of the
    // two is under way.
    std::function<bool()> zuBroadcastManagerCreateReadyRoom;
    std::function<bool()> zuBroadcastManagerEnterReadyRoom;
    // ZuBroadcastManager.p_joinRoomPass: the pass of the ready room joined.
    std::function<std::string()> zuBroadcastManagerJoinRoomPass;
    // ZuBroadcastManager.RequestCreateReadyRoom: creates the ready room the
    // broadcast screen describes, as host.
    std::function<void()> zuBroadcastManagerRequestCreateReadyRoom;
    // ZuBroadcastManager.RequestJoinReadyRoom(PlayMode, room key, pass).
    std::function<void(int playMode, const std::string& roomKey, const std::string& pass)>
        zuBroadcastManagerRequestJoinReadyRoom;

    // --- The waiting room and its cards ---
    // (ZuBroadcastManager.IsReadyRoomProgress is the game-ready screen's slot.)
    // ZuBroadcastManager.IsBindRoomPrize: the bound broadcast room carries
    // prizes; p_bindJoinReadyRoom.title, the title of the ready room being
    // created or entered; and the room's clear of both
    // (p_bindJoinReadyRoom = none, IsReadyRoomProgress = false)
    // (features_spectator).
    std::function<bool()> zuBroadcastManagerIsBindRoomPrize;
    std::function<std::string()> zuBroadcastManagerBindJoinReadyRoomTitle;
    std::function<void()> zuBroadcastManagerClearBindJoinReadyRoom;

    // --- The loadout panel ---
    // ZuUIL_Tournament.ClosedGameReadySetting (tournament): the loadout panel
    // of the tournament screen was closed.
    std::function<void()> zuUIL_TournamentClosedGameReadySetting;

    // --- perk and potential popups ---
    // ZuUIL_Tournament.p_gameReadySetting (tournament): the tournament
    // screen's loadout panel, whose perk and potential widgets a pick made
    // there redraws; none while the screen has none.
    std::function<ZuUIL_GameReadySetting*()> zuUIL_TournamentGameReadySetting;

    static LobbyHooks& Get();
};

} // namespace dw
