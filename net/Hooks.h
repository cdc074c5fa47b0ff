#pragma once
// The calls the network layer makes into modules that are not below it: the
// game-data tables and the player state (data), the unit classes of the
// expedition, the follow-ups of failed requests in the shop, the rooms, the
// lobby, start-up and the battle connection; and the one call of the HTTP library into the REST layer
// above it (the reply-header check), so the library stands on its own. One service slot each, filled by the implementing module's
// registration function; an empty slot answers as "no data" or skips the
// call. Records and enumerations both sides use are not reached here: they
// sit below this layer, in data/records/. The slots return to empty at every
// engine static reset (a test's engine teardown).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/records/AssetType.h"
#include "data/records/CharacterResults.h"
#include "data/records/ModelRecords.h"
#include "data/records/OwnedGoods.h"
#include "data/records/ProductRecords.h"
#include "data/records/SocialRecords.h"
#include "data/records/User.h"
#include "net/api/PerkApi.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/OrderedMap.h"

class PerkData; // a row of the perk table (data)
namespace pf {
class Component;
}

namespace dw {

struct NetHooks {
    // --- the game-data tables (data) ---
    // PlayModeExtension.GetName: the display name of a play mode (may be empty).
    std::function<std::string(int playMode)> playModeName;
    // CharacterDB.GetCharacterName: the localised name of a character class.
    std::function<std::string(int characterClass)> characterName;
    // PerkDB.GetPerkData and the row's id.
    std::function<const PerkData*(int perkId)> perkData;
    std::function<int(const PerkData&)> perkDataId;
    // The member name of a ZuE_UNIT_CLASS value (the expedition's unit
    // classes); none when it has no name.
    std::function<std::optional<std::string>(int unitClass)> unitClassName;

    // --- the signed-in player's state (ZuPlayerInfo, data) ---
    std::function<bool()> isSignedIn;
    std::function<std::int64_t(AssetType type)> currencyAmount;
    std::function<void(AssetType type, std::int32_t amount)> setCurrencyAmount;
    std::function<void()> refreshUserData;
    // The session record's JSON text for the "X-Yv-Session" header; none
    // before the session exists.
    std::function<std::optional<std::string>()> sessionJson;

    // --- the HTTP library: the REST layer's check of a reply's headers
    // (CheckHeader), run on the main thread ---
    std::function<void(const pf::OrderedMap<std::string, std::string>& headers)> replyHeaders;

    // --- ApiErrorHandler ---
    // ZuPlayerInfo.IsRetryRequestPopup: the server's switch for the retry
    // dialog, set from the start-up reply (data). Empty: off.
    std::function<bool()> isRetryRequestPopup;
    // ZuPlayerInfo.p_isAdmin (data). Empty: not an administrator.
    std::function<bool()> isAdmin;
    // Code 9262: ZuPlayerInfo.p_Invited = false and p_invitationRegion =
    // none (data).
    std::function<void()> clearInvitation;
    // The lobby background (ZuUIL_LobbyGlobalUI.lobbyBackground) made
    // visible when it is hidden (lobby).
    std::function<void()> showLobbyBackground;
    // The avatar room's purchase popup (ZuUIPopupManager.p_sdRoom) given its
    // five values: message, title, confirm action, cancel action, button
    // text (rooms).
    std::function<void(const std::string& message, const std::string& title, std::function<void()> confirm,
                       std::function<void()> cancel, const std::string& buttonText)>
        showSDRoomPurchasePopup;
    // The season pass's purchase popup (p_zovuzaPassYVPass) closed when it
    // is open (shop).
    std::function<void()> closeZovuzaPassPurchasePopup;
    // ZuProductManager.UpdatePromotions: the promotion list requested again
    // (shop).
    std::function<void()> updatePromotions;
    // ZuMobtechManager.Logout without a scene change: the SMS login's stored
    // data and user number removed (SDK bridge).
    std::function<void()> mobtechLogout;
    // When the SMS login holds a pending SMS callback
    // (ZuMobtechManager.actionSMSCall): the start scene's SMS input box shown
    // again with it (startup).
    std::function<void()> showPendingSmsInput;
    // Code 9161, the expired potential skill's reset:
    // UserApi.RequestPotentialList; `arrived` runs once the list has been
    // applied (data). Empty: the reset goes on at once.
    std::function<void(std::function<void()> arrived)> requestPotentialList;
    // ZuPlayerInfo.p_selectPotentialSkillId (data).
    std::function<void(std::int32_t skillId)> setSelectPotentialSkillId;
    // Refreshes the potential widget of the game-ready (L_GameReady) or
    // tournament (L_Tournament) screen, by its ZuE_UI_SCENE number (lobby).
    std::function<void(int uiScene)> refreshPotentialWidget;
    // In the waiting room: the entering character sent again with this
    // potential skill (the skin of the entering character, the team room's
    // class, skin and grade, the first three perks), and on completion the
    // player state, the potential popup and the team room updated (lobby and
    // battle connection).
    std::function<void(std::int32_t skillId)> changeWaitingRoomPotential;
    // RejoinBattle: ZuUIS_StartSceneUI.StartRunningGame in the start scene
    // (startup).
    std::function<void()> startRunningGame;
    // The battle socket made for the rejoin (battle connection):
    // Ingame_Socket.StartRejoinRoom with the battle host and the chat
    // restriction, or JoinMatchedRoom with the user number, room key, battle
    // host and battle-seat key.
    std::function<void(pf::Component& socket, const std::string& battleHost, bool isChatRestricted)>
        startRejoinRoom;
    std::function<void(pf::Component& socket, std::int64_t userNum, const std::string& roomKey,
                       const std::string& battleHost, const std::string& battleSeatKey)>
        joinMatchedRoom;

    // --- ZuUIS_StartSceneUI: the rejoin from the start scene ---
    // The same two calls on the battle socket, marked as coming from the
    // start scene (isfromTitle / fromTitle set; battle connection).
    std::function<void(pf::Component& socket, const std::string& battleHost, bool isChatRestricted)>
        startRejoinRoomFromTitle;
    std::function<void(pf::Component& socket, std::int64_t userNum, const std::string& roomKey,
                       const std::string& battleHost, const std::string& battleSeatKey)>
        joinMatchedRoomFromTitle;

    // --- REST endpoint wrappers (CharacterApi, PerkApi, BattleApi, BroadcastApi,
    // ReadyRoomApi, NoticeApi: net/api/EndpointApi.h) ---
    // The signed-in user's number ("own" of the paths); none before sign-in
    // (data: ZuPlayerInfo.p_user).
    std::function<std::optional<std::int64_t>()> signedInUserNum;
    // ZuPlayerInfo's lists the replies replace (data).
    std::function<void(const std::vector<Duskwarden::Model::Character>&)> setCharacters;
    std::function<void(const std::vector<PerkApi::PerkPreset>&)> setPerkPresetList;
    // The setter of p_selectPerkPreset, which also rebuilds the active perk list.
    std::function<void(const PerkApi::PerkPreset&)> setSelectPerkPreset;
    // ZuPlayerInfo.p_signatureManager.UpdateCharacterSignature (data forwards
    // to the manager the characters feature installs).
    std::function<void(const CharacterDetailInfoResult&)> updateCharacterSignature;
    // ZuProductManager.UpdateAllProduct with the seven product fields of a
    // characters or skins reply, and its cached list of all skins
    // (_cacheAllSkinList) (the shop feature).
    std::function<void(const CharacterProductFields&)> updateAllProduct;
    std::function<void(const std::vector<Duskwarden::Model::CharacterSkin>&)> setAllSkinList;
    // ZuTournamentManager.p_startDtm (the tournament feature).
    std::function<void(const pf::DateTime&)> setTournamentStartDtm;
    // ZuProductManager.UpdateDailyProductList: stores and sorts the daily
    // deals (the shop feature).
    std::function<void(const std::vector<Duskwarden::Model::UserDailyProduct>&)> updateDailyProductList;
    // OvikPingChecker.PingAndRecord: pings each region server of the list
    // (the battle connection).
    std::function<void(const std::vector<Duskwarden::Model::PingServerData>&)> pingAndRecord;
    // The global message box (ZuUIG_BoxBase, the UI): ShowMessage with the
    // texts as given, ShowMessageFromGameText with a text key; no handler.
    enum class BoxType : int { OK = 0, ERROR_OK = 6 }; // values of ZuE_MESSAGE_BOX_TYPE
    std::function<void(const std::string& message, const std::string& title, BoxType type)> showMessage;
    std::function<void(const std::string& messageKey, BoxType type)> showMessageFromGameText;

    // --- UserApi: what the wrappers read of the player and write back (data) ---
    // The signed-in user record's activatedPotentialSkillId (ZuPlayerInfo.p_user,
    // data); nothing before sign-in.
    std::function<void(std::int32_t skillId)> setActivatedPotentialSkillId;
    // The signed-in user record; none before sign-in.
    std::function<std::optional<Duskwarden::Model::User>()> signedInUser;
    // ZuPlayerInfo.p_potentialList, each entry's expiry computed from it.
    std::function<void(const std::vector<Duskwarden::Model::UserPotentialSkill>&)> setPotentialList;
    // The user record's lastFreeVpRouletteDtm.
    std::function<void(const pf::DateTime&)> setLastFreeVpRouletteDtm;
    // ZuPlayerInfo.p_invenManager.Update(entry, isUpdate).
    std::function<void(const Duskwarden::Model::InvenGoods&, bool isUpdate)> updateInvenGoods;

    // --- ApiConstants ---
    // OvikIpLocator.GetLocationCode: the device's two-letter location code
    // (the start-up); empty when unknown.
    std::function<std::string()> ipLocationCode;

    // --- ApiRequestHandler ---
    // Ingame_Socket.DestroySocket: destroys the battle socket when it exists
    // (the battle connection).
    std::function<void()> destroyBattleSocket;

    // --- CommunityApi, InvenApi: the player state their wrappers change (data) ---
    // ZuPlayerInfo.p_listFriends emptied, then the list given (none: stays
    // empty) sorted newest first by addDtm (ZuPlayerInfo.SortByDateTime).
    std::function<void(const std::optional<std::vector<Duskwarden::Model::FriendInformation>>&)> setFriends;
    // ZuPlayerInfo.p_PlayMode, the play mode number an invitation names.
    std::function<std::int32_t()> playMode;
    // ZuPlayerInfo.p_invenManager.Replace: the owned goods become the list
    // (with the defaults every player owns); none changes nothing.
    std::function<void(const std::optional<std::vector<Duskwarden::Model::InvenGoods>>&)> replaceInvenGoods;

    static NetHooks& Get();
};

} // namespace dw
