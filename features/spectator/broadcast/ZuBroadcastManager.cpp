/*
 * Sends the REST requests for live broadcasts and ready rooms and turns their replies into the
 * manager's state, then into callbacks, an event or a battle socket. Registering or removing a
 * broadcast runs as a chain: reply, message box, one-second wait, fresh list request, caller's
 * callback. Creating a ready room reads the settings left by SetReadyRoomInfo, so those must be
 * stored before RequestCreateReadyRoom is called. Both ready-room requests pass their reply
 * through the same server check before a socket is created. The file-local helpers carry what
 * these paths share: overlay, box, delay and server check.
 */
#include "features/spectator/broadcast/ZuBroadcastManager.h"

#include <algorithm>
#include <utility>

#include "battle/facade/BattleOptionBuilder.h"
#include "battle/facade/Ingame_Socket.h"
#include "core/app/ZuGlobalObject.h"
#include "core/app/ZuNetworkManager.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/IngameServerInfo.h"
#include "net/api/BroadcastApi.h"
#include "net/api/IngameApi.h"
#include "net/api/ReadyRoomApi.h"
#include "net/api/RequestDelegate.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Wait.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"
#include "platform/lib/TextUtil.h"

namespace {

using Duskwarden::Model::BattleOptionParam;
using Duskwarden::Model::BroadcastReadyRoom;
using Duskwarden::Model::IngameServerInfo;
using Duskwarden::Model::PlayMode;

// The open-room list as the reply carries it: none when the reply has no list.
struct ZuBroadcastManagerOpenRooms {
    std::optional<std::vector<BroadcastReadyRoom>> openRoomList;
};
PF_JSON_FIELDS(ZuBroadcastManagerOpenRooms, openRoomList);

constexpr float ZuBroadcastManagerLoadingClose = 10.0f;
constexpr float ZuBroadcastManagerRefreshDelay = 1.0f;
constexpr const char* ZuBroadcastManagerSocketName = "Ingame_Socket_ReadyRoom";
// An empty password travels as this, the server's mark for a public room.
constexpr const char* ZuBroadcastManagerNoPassword = "0";

// An empty result keeps "no player signed in" apart from every real number, so callers need no
// reserved value for it.
std::optional<std::int64_t> ZuBroadcastManagerOwnUserNum() {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!player || !player->p_user()) return std::nullopt;
    return player->p_user()->userNum;
}

// Does nothing when the UI has no overlay, so the request paths can call it without checking
// first.
void ZuBroadcastManagerShowLoading(bool shown) {
    if (auto* loading = ZuUIManager::Instance().p_loading<dw::ILoadingOverlay>())
        loading->Show(shown, ZuBroadcastManagerLoadingClose);
}

// Shows the box when the UI has one, else answers it at once: what follows
// the answer must not hang on a missing box.
void ZuBroadcastManagerConfirm(const char* key, std::function<void()> then) {
    // The continuation is moved only inside the branch that has a box, so the other branch still
    // holds it intact. The box offers OK alone, which is why its answer is ignored.
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessageFromGameText(key, ZuE_MESSAGE_BOX_TYPE::OK,
                                     [then = std::move(then)](ZuE_MESSAGE_BOX_CONFIRM_TYPE) { then(); });
    else
        then();
}

// A room reply without a battle server: the request failed for the player.
bool ZuBroadcastManagerNamesServer(const IngameServerInfo& info, const char* operation) {
    // Only the address decides. On true neither overlay nor box is touched and the caller goes on;
    // on false the player has already been told, so the caller just returns.
    if (!info.address.empty()) return true;
    ZuBroadcastManagerShowLoading(false);
    ZuLogger::LogError(std::string("[BroadcastManager.") + operation + "] the reply names no battle server");
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessage(LocalizationDB::Dynamic("서버 요청이 실패했습니다.\\n네트워크 상태를 점검해주세요."),
                         LocalizationDB::Dynamic("실패"), ZuE_MESSAGE_BOX_TYPE::ERROR_OK, {});
    return false;
}

// The continuation is taken by value because a coroutine keeps its parameters in its own frame
// across the wait. A reference would dangle once the caller had returned. An empty continuation is
// allowed and skipped.
pf::Routine ZuBroadcastManagerAfter(float delaySeconds, std::function<void()> then) {
    co_await pf::WaitForSeconds(delaySeconds);
    if (then) then();
}

void ZuBroadcastManagerStart(pf::Routine routine) {
    if (ZuGlobalObject* host = ZuGlobalObject::EnsureHost()) host->StartRoutine(std::move(routine));
}

} // namespace

// --- live broadcasts ---

void ZuBroadcastManager::LoadMyBroadcastRoom(std::function<void()> callback) {
    // The end is converted to UTC before the subtraction, since the other operand is UTC. With 30
    // seconds left the span is -0.5 total minutes and the room stays; 30 seconds past the end it
    // is +0.5 and the player's rooms go. An ended room leaves only roomList_: savedMyRoom_ still
    // holds it, so it can be registered again.
    BroadcastApi::RequestStreamerLiveRoom([callback = std::move(callback)](const BroadcastApi::BroadcastResult& result) {
        ZuBroadcastManager& self = Instance();
        self.streamerInfo_ = result.broadcastInfo;
        self.savedMyRoom_ = result.broadcastRoom;
        // Decided: the room counts as ended once the whole span since its end
        // is not negative; the span's minutes component alone would also drop
        // a room with less than a minute still to run.
        if (self.savedMyRoom_ && (pf::DateTime::UtcNow() - self.savedMyRoom_->endDtm.ToUniversalTime()).TotalMinutes() >= 0)
            self.RemoveRoomsOf(self.savedMyRoom_->userNum);
        if (callback) callback();
    });
}

void ZuBroadcastManager::RequestBroadcastListAll(float delaySeconds, std::function<void()> callback) {
    // The lambda is mutable because it moves the callback on into the request, so it is good for a
    // single call. Each path below uses it once.
    auto send = [callback = std::move(callback)]() mutable {
        BroadcastApi::RequestAllLiveRoom([callback = std::move(callback)](const BroadcastApi::BroadcastResult& result) {
            Instance().roomList_ = result.broadcastRoomList;
            if (callback) callback();
        });
    };
    // Without a delay the request goes out directly, with no routine involved.
    if (delaySeconds <= 0.0f) {
        send();
        return;
    }
    // The request shows the overlay itself when it is sent; during the wait
    // before it, the overlay already tells the player something is coming.
    ZuBroadcastManagerShowLoading(true);
    ZuBroadcastManagerStart(ZuBroadcastManagerAfter(delaySeconds, std::move(send)));
}

bool ZuBroadcastManager::IsExistMyRoom() const {
    // With nobody signed in the answer is false and the list is not searched.
    const std::optional<std::int64_t> own = ZuBroadcastManagerOwnUserNum();
    return own && std::any_of(roomList_.begin(), roomList_.end(),
                              [&](const BroadcastRoom& room) { return room.userNum == *own; });
}

// Erases every entry with that number, not just the first; without a match the list stays as it
// was.
void ZuBroadcastManager::RemoveRoomsOf(std::int64_t userNum) {
    std::erase_if(roomList_, [&](const BroadcastRoom& room) { return room.userNum == userNum; });
}

void ZuBroadcastManager::CreateRoom(const BroadcastRoom& room, std::function<void()> callback) {
    // The reply's content is unused. The registered room reaches roomList_ only through the later
    // refresh, and savedMyRoom_ changes only in LoadMyBroadcastRoom. The callback may be empty, as
    // it is tested only where the list arrives.
    BroadcastApi::RequestCreateLiveRoom(room, [callback = std::move(callback)](const BroadcastApi::BroadcastResult&) {
        if (ZuPlayerInfo* player = ZuPlayerInfo::Instance()) player->broadcastAlarmOff = false;
        // Read before the list is asked again: was the room already listed?
        const char* key =
            Instance().IsExistMyRoom() ? "VOZU_YVLive_BCSetting_Popup_ConfirmB" : "VOZU_YVLive_BCSetting_Popup_ConfirmA";
        ZuBroadcastManagerConfirm(key, [callback] { Instance().RequestBroadcastListAll(ZuBroadcastManagerRefreshDelay, callback); });
    });
}

void ZuBroadcastManager::CreateRoom() {
    if (savedMyRoom_) {
        CreateRoom(savedMyRoom_->CopyBroadcastRoom(), nullptr);
        return;
    }
    // The handler calls the overload that takes a room, not this one again, so a load that finds
    // no room ends here instead of asking over and over.
    LoadMyBroadcastRoom([] {
        ZuBroadcastManager& self = Instance();
        if (self.savedMyRoom_) self.CreateRoom(self.savedMyRoom_->CopyBroadcastRoom(), nullptr);
    });
}

void ZuBroadcastManager::ReleaseRoom(std::function<void()> callback) {
    BroadcastApi::RequestDestroyLiveRoom([callback = std::move(callback)](const BroadcastApi::BroadcastResult&) {
        if (ZuPlayerInfo* player = ZuPlayerInfo::Instance()) player->broadcastAlarmOff = true;
        ZuBroadcastManagerConfirm("VOZU_YVLive_BCSetting_Popup_Remove", [callback] {
            Instance().RequestBroadcastListAll(ZuBroadcastManagerRefreshDelay, callback);
        });
    });
}

// --- ready rooms ---

void ZuBroadcastManager::Request(std::function<void()> callback, float delaySeconds, bool showLoading) {
    if (showLoading) ZuBroadcastManagerShowLoading(true);
    ZuBroadcastManagerStart(ZuBroadcastManagerAfter(delaySeconds, std::move(callback)));
}

void ZuBroadcastManager::ReadyRoomListAllDelay(float delaySeconds, std::function<void()> callback, bool showLoading) {
    Request([] { Instance().ReadyRoomListAll(); }, delaySeconds, showLoading);
    if (callback) callback();
}

void ZuBroadcastManager::ReadyRoomListAll() {
    ZuBroadcastManagerShowLoading(true);
    RequestDelegate::request<ZuBroadcastManagerOpenRooms>(
        ReadyRoomApi::RequestAllReadyRoom(),
        [](std::optional<RequestDelegateError> error, std::optional<ZuBroadcastManagerOpenRooms> result) {
            // Hidden before the outcome is examined, so the error and no-list returns below cannot
            // leave the overlay up.
            ZuBroadcastManagerShowLoading(false);
            if (error) {
                ZuLogger::LogError(error->message);
                return;
            }
            // The result is tested before its list, because reading through an empty optional is
            // undefined. An empty list passes this test and replaces the held one.
            if (!result || !result->openRoomList) {
                ZuLogger::Log("[BroadcastManager.ReadyRoomListAll] res is Null");
                return;
            }
            ZuBroadcastManager& self = Instance();
            // The new list is in place before the event is raised, so a listener that reads
            // p_readyRoomList sees the new rooms.
            self.readyRoomList_ = std::make_shared<ReadyRoomList>(std::move(*result->openRoomList));
            self.Updated();
        });
}

void ZuBroadcastManager::SetReadyRoomInfo(std::string title, std::string password, bool hostObserver, PlayMode playMode,
                                          std::map<std::int32_t, std::int32_t> prizeMap, bool enablePrize) {
    // The values are matched to the struct's fields by position. Title and password are both
    // strings, so swapping them or reordering the fields would still compile. The whole record is
    // replaced, leaving nothing from earlier settings.
    readyRoomInfo_ = ReadyRoomInfo{std::move(title), std::move(password), hostObserver, playMode, std::move(prizeMap),
                                   enablePrize};
    p_createReadyRoom = true;
}

BattleOptionParam ZuBroadcastManager::CreateBattleOptionParm(bool isHost, bool isObserver) const {
    // Works on a copy, so the host and observer flags are set on the returned options and not on
    // the object the builder handed out. The builder's result is dereferenced unchecked and must
    // exist.
    BattleOptionParam options = *BattleOptionBuilder::GetBattleOption();
    options.SetUseObserver(isObserver);
    options.SetHost(isHost);
    return options;
}

void ZuBroadcastManager::RequestCreateReadyRoom() {
    // A snapshot taken at sending time. If SetReadyRoomInfo runs again before the reply, the room
    // is still built from the settings the request was made with.
    const ReadyRoomInfo settings = readyRoomInfo_;
    ReadyRoomApi::RequestCreateReadyRoom(
        CreateBattleOptionParm(true, settings.hostObserver), static_cast<int>(settings.playMode),
        [settings](const IngameApi::IngameRequestResult& result) {
            const IngameServerInfo& server = result.ingameServerInfo;
            if (!ZuBroadcastManagerNamesServer(server, "RequestCreateReadyRoom")) return;

            BroadcastReadyRoom room;
            room.roomKey = server.roomKey;
            room.battleServerHost = server.address;
            room.title = settings.title;
            room.password = settings.password;
            room.hostObserver = settings.hostObserver;
            room.playMode = settings.playMode;
            room.prizeMap = settings.prizeMap;
            room.enablePrize = settings.enablePrize;
            ZuPlayerInfo* player = ZuPlayerInfo::Instance();
            // Without a signed-in player the host fields keep the record's defaults and the
            // creation goes on.
            if (player && player->p_user()) {
                room.hostUserNum = player->p_user()->userNum;
                room.hostUserNick = player->p_user()->nickname;
                room.leaguePoint = player->p_user()->leaguePoint;
            }
            // Bound only after the server check, so a failed reply leaves the previous binding
            // alone. From here IsBindRoomPrize answers for this room.
            Instance().p_bindJoinReadyRoom = room;

            if (player) player->p_PlayMode = settings.playMode;
            ZuNetworkManager::Instance().secretRoomKey = server.roomKey;
            if (Ingame_Socket* socket = ZuNetworkManager::Instance().CreateSocket(ZuBroadcastManagerSocketName))
                socket->CreateReadyRoom(room, server, settings.playMode, result.isChatRestricted);
        });
}

void ZuBroadcastManager::RequestJoinReadyRoom(PlayMode playMode, const std::string& roomKey, const std::string& password) {
    // Only a wholly blank password is replaced; any other is sent as typed, including spaces
    // around it.
    const std::string pass = pf::IsNullOrWhiteSpace(password) ? ZuBroadcastManagerNoPassword : password;
    ReadyRoomApi::RequestJoinReadyRoom(
        CreateBattleOptionParm(false, false), static_cast<int>(playMode), roomKey, pass,
        [playMode, roomKey](const IngameApi::IngameRequestResult& result) {
            if (!ZuBroadcastManagerNamesServer(result.ingameServerInfo, "RequestJoinReadyRoom")) return;
            if (Ingame_Socket* socket = ZuNetworkManager::Instance().CreateSocket(ZuBroadcastManagerSocketName))
                socket->JoinReadyRoom(result.ingameServerInfo, roomKey, playMode, result.isChatRestricted);
        });
}
