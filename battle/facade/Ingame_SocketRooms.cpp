// The rooms before a battle: private, ready, tutorial, scenario and matched
// rooms, and what is done inside them until the battle starts.
#include "battle/facade/Ingame_Socket.h"

#include <utility>

#include "battle/connection/client/IngameClient.h"
#include "battle/facade/BattleTutorial.h"
#include "battle/facade/BattleWaitingRoom.h"
#include "battle/facade/IngameActionHooks.h"
#include "battle/facade/IngameRequestFailed.h"
#include "battle/connection/messages/IngameRequest.h"
#include "battle/matching/BattleMatchingStrip.h"
#include "core/Hooks.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/log/EventLogger.h"
#include "core/log/ZuLogger.h"
#include "core/sound/SoundEnums.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/ActionResults.h"
#include "data/model/MatchSideRecords.h"
#include "data/model/RoomResults.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/BattleOptionParam.h"
#include "data/records/BroadcastRecords.h"
#include "data/records/IngameServerInfo.h"
#include "data/records/PlayModeExtension.h"
#include "net/api/IngameApi.h"
#include "net/api/RequestDelegate.h"
#include "net/api/ScenarioApi.h"
#include "platform/lib/Format.h"
#include "platform/lib/Json.h"

using namespace Duskwarden::Model;

namespace {

// The loading overlay closes itself after this long.
constexpr float RoomsLoadingCloseTime = 10.0f;

// A text key as well as a title: ShowMessage is given the result of LocalizationDB::Dynamic, while
// ShowMessageFromGameText is given the key itself.
const char* const kFailTitle = "실패";
// Compared with the whole error message, so any added text around it would lead to the general
// error box instead.
const char* const kRoomFull = "FULL_GAME_ROOM";

// Does nothing without an overlay. Showing and hiding pass the same close time, so callers need
// only say which of the two they want.
void Loading(bool show) {
    if (auto* loading = ZuUIManager::Instance().p_loading<dw::ILoadingOverlay>()) loading->Show(show, RoomsLoadingCloseTime);
}

dw::IMessageBox* RoomsMessageBox() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

const dw::IngameActionHooks& RoomsActions() { return dw::IngameActionHooks::Get(); }
// Null while nothing holds the role, so each use tests it. Entering a room goes on without it;
// only the waiting room's own display is left out.
dw::BattleWaitingRoom* WaitingRoom() { return dw::RoleOf<dw::BattleWaitingRoom>(); }

// 0 stands for nobody signed in. SetObserver relies on this and rejects 0, so a missing observer
// and a missing user never match.
std::int64_t SignedInUserNum() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player && player->p_user() ? player->p_user()->userNum : 0;
}

// The HTTP request of a room failed: the overlay goes, the reason is shown.
// The battle server's "room full" has a text of its own on a join.
void ShowRoomRequestError(const std::optional<RequestDelegateError>& failure, bool join) {
    // An empty failure means the request itself went through but gave no usable address, so a
    // message is made up for it. The join flag matters for one case: FULL_GAME_ROOM gets its own
    // text on a join, while on a create it is shown like any other message.
    Loading(false);
    const RequestDelegateError error =
        failure ? *failure : RequestDelegateError(RequestDelegateError::Type::exception, "the reply names no battle server");
    ZuLogger::LogError(error.message);
    // Asked for after the log line, so the reason is recorded even when there is no box to show
    // it.
    dw::IMessageBox* box = RoomsMessageBox();
    if (!box) return;
    if (join && error.message == kRoomFull)
        box->ShowMessageFromGameText("대기방이 가득 찼습니다", kFailTitle, ZuE_MESSAGE_BOX_TYPE::OK, {});
    else
        box->ShowMessage(error.message, LocalizationDB::Dynamic(kFailTitle), ZuE_MESSAGE_BOX_TYPE::OK, {});
}

// The observer fields of the replies that have them.
template <class Result>
concept HasObserver = requires(const Result& r) {
    // Both fields must be readable on a const reply. A type lacking either one does not match, and
    // OnRoomReply then leaves its observer code out at compile time.
    r.observerNickName;
    r.observerUserNum;
};

} // namespace

// --- Helpers ---

void Ingame_Socket::ConnectBattle(const std::string& address, std::function<void()> onConnect) {
    // onConnect is run through the client alone, so with no client it is dropped after the log
    // line.
    IngameClient* client = ingameClientComp();
    if (!client) {
        ZuLogger::LogError("[Ingame_Socket.ConnectBattle] no battle client");
        return;
    }
    client->Connect(address, std::move(onConnect));
}

// Common end of a connection that did not come about, also used when the address is empty. The
// operation name appears only in the log; the player gets a general text.
void Ingame_Socket::ConnectFailed(const std::string& operation) {
    // The client is Closed already: closing it again would start a reconnect.
    Loading(false);
    ZuLogger::LogError(pf::Format("[Ingame_Socket.{0}] the battle server could not be reached", operation));
    DestroySocket(1.0f);
    if (dw::IMessageBox* box = RoomsMessageBox())
        box->ShowMessage(LocalizationDB::Dynamic("서버에 접속할 수 없습니다"), LocalizationDB::Dynamic("알림"),
                         ZuE_MESSAGE_BOX_TYPE::ERROR_OK, [](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
                             // Any answer but CANCEL leads to the start scene; CANCEL leaves the
                             // player on the present screen.
                             if (answer != ZuE_MESSAGE_BOX_CONFIRM_TYPE::CANCEL)
                                 ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::StartScene);
                         });
}

// Connects and then makes the room request, so callers supply just the last step as send. send
// runs only on a connected client; every other outcome with a client ends in ConnectFailed. The
// strings are captured by value because the caller's references are gone by then.
void Ingame_Socket::ConnectThen(const std::string& address, const std::string& operation,
                                const std::string& connectedLine, const std::string& battleSeatKey,
                                SendRoomRequest send) {
    if (address.empty()) {
        ConnectFailed(operation);
        return;
    }
    const pf::Ref<Ingame_Socket> self(this);
    ConnectBattle(address, [self, operation, connectedLine, battleSeatKey, send = std::move(send)] {
        Ingame_Socket* facade = self.Get();
        if (!facade) return;
        IngameClient* client = facade->ingameClientComp();
        // The callback is reached after a failed attempt too, so the state is what tells success
        // from failure.
        if (!client || client->State() != IngameClientStates::Connected) {
            facade->ConnectFailed(operation);
            return;
        }
        // An empty line means nothing is logged, which JoinMatchedRoom uses because it writes its
        // own lines.
        if (!connectedLine.empty()) ZuLogger::Log(connectedLine);
        send(*client, battleSeatKey);
    });
}

// Sets nothing: it answers whether the named observer is the signed-in user. Observer 42 with a
// nickname and user 42 signed in gives true. Observer 0 with nobody signed in would compare equal,
// and the first test keeps that false.
bool Ingame_Socket::SetObserver(const std::string& nickname, std::int64_t userNum) {
    return userNum != 0 && !nickname.empty() && userNum == SignedInUserNum();
}

// The nickname and number are kept even when isObserver is false, because HandlePrivateRoom also
// shows an observer who is somebody else.
Ingame_Socket::ObserverInfo Ingame_Socket::ObserverOf(const std::string& observerNickName,
                                                      std::int64_t observerUserNum) {
    ObserverInfo info;
    info.isObserver = SetObserver(observerNickName, observerUserNum);
    info.observerNick = observerNickName;
    info.observerUserNum = observerUserNum;
    return info;
}

// Shared end of the create and join requests that lead to a waiting room. A failed reply is
// reported and the connection closed, since no room was entered on it. A good one is reduced to
// key and observer and passed to HandlePrivateRoom.
template <class Result>
void Ingame_Socket::OnRoomReply(const std::shared_ptr<IngameRequest>& request, const std::shared_ptr<Result>& result,
                                const std::string& operation, const std::optional<std::string>& roomKey,
                                PlayMode playMode, bool withObserver) {
    // Before the result is tested, so the overlay goes away on both outcomes.
    Loading(false);
    if (!result) {
        IngameRequestFailed::DebugIngameRequestFailed(this, request.get(), operation);
        if (IngameClient* client = ingameClientComp()) client->Close();
        return;
    }
    ObserverInfo observer;
    if constexpr (HasObserver<Result>)
        if (withObserver) observer = ObserverOf(result->observerNickName, result->observerUserNum);
    std::string key;
    // A join knows its key and passes it in, and that key wins. A create passes none and takes the
    // one in the reply. A reply type without a roomKey field still compiles and leaves the key
    // empty.
    if (roomKey) key = *roomKey;
    else if constexpr (requires { result->roomKey; }) key = result->roomKey;
    HandlePrivateRoom(*result, key, playMode, observer);
}

// Builds the reply handler before anything is sent, so the entering methods can copy it into their
// send step. The operation, key and mode are stored in it, and it does nothing if the facade is
// gone when the reply comes.
template <class Result>
std::function<void(const std::shared_ptr<IngameRequest>&, std::shared_ptr<Result>)> Ingame_Socket::RoomReplyTo(
    std::string operation, std::optional<std::string> roomKey, PlayMode playMode, bool withObserver) {
    const pf::Ref<Ingame_Socket> self(this);
    return [self, operation = std::move(operation), roomKey = std::move(roomKey), playMode, withObserver](
               const std::shared_ptr<IngameRequest>& request, std::shared_ptr<Result> result) {
        if (Ingame_Socket* facade = self.Get())
            facade->OnRoomReply(request, result, operation, roomKey, playMode, withObserver);
    };
}

// Entering in three stages: the HTTP request finds a battle server, ConnectThen opens the
// connection, and send asks for the room with the seat key from the HTTP reply. join affects only
// the error text, and blockChat says whether the reply may change the chat block.
void Ingame_Socket::EnterAfterRequest(std::shared_ptr<Tolvane::Http::HttpRequest> request,
                                      const std::string& operation, bool join, bool blockChat, SendRoomRequest send) {
    const pf::Ref<Ingame_Socket> self(this);
    RequestDelegate::request<IngameApi::IngameRequestResult>(
        std::move(request), [self, operation, join, blockChat, send = std::move(send)](
                                std::optional<RequestDelegateError> error,
                                std::optional<IngameApi::IngameRequestResult> reply) {
            Ingame_Socket* facade = self.Get();
            if (!facade) return;
            // A reply that names no battle server is as good as none.
            if (error || !reply || reply->ingameServerInfo.address.empty()) {
                ShowRoomRequestError(error, join);
                return;
            }
            // Set before connecting, so the waiting room has the right chat state by the time it
            // is filled.
            if (blockChat)
                if (dw::BattleWaitingRoom* room = WaitingRoom()) room->SetBlockChat(reply->isChatRestricted);
            // send is copied here, not moved: the lambda is not mutable, so its captures are
            // const.
            facade->ConnectThen(reply->ingameServerInfo.address, operation, "Connected",
                                reply->ingameServerInfo.battleSeatKey, send);
        });
}

// The caller already has the server, so the HTTP stage is skipped. The tutorial's running state is
// cleared first, so the room is not entered as part of a tutorial. The loading overlay is not
// raised here.
void Ingame_Socket::EnterReadyRoom(const IngameServerInfo& serverInfo, const std::string& operation,
                                   bool isChatRestricted, SendRoomRequest send) {
    if (dw::BattleWaitingRoom* room = WaitingRoom()) room->SetBlockChat(isChatRestricted);
    if (auto* tutorial = dw::RoleOf<dw::BattleTutorial>()) tutorial->ClearRunning();
    ConnectThen(serverInfo.address, operation, "ReadyRoom Connected", serverInfo.battleSeatKey, std::move(send));
}

// --- Entering a room ---

void Ingame_Socket::CreatePrivateRoom(const BattleOptionParam& battleOption, PlayMode playMode) {
    // Raised before the HTTP request. Each later stage takes it down again on its own outcome:
    // ShowRoomRequestError, ConnectFailed or OnRoomReply.
    Loading(true);
    // No key is given because the room does not exist yet; OnRoomReply takes it from the result.
    auto reply = RoomReplyTo<CreatePrivateRoomResult>("CreatePrivateRoom", std::nullopt, playMode, true);
    EnterAfterRequest(IngameApi::RequestCreatePrivateRoom(battleOption, static_cast<int>(playMode)),
                      "CreatePrivateRoom", false, true,
                      [playMode, reply](IngameClient& client, const std::string& seat) {
                          client.CreateRoom(seat, playMode, reply);
                      });
}

// The counterpart of CreatePrivateRoom for a server that is already known. The room data is copied
// into the send step, which runs only after the connection stands.
void Ingame_Socket::CreateReadyRoom(const BroadcastReadyRoom& readyRoom, const IngameServerInfo& serverInfo,
                                    PlayMode playMode, bool isChatRestricted) {
    auto reply = RoomReplyTo<CreateReadyRoomResult>("CreateReadyRoom", std::nullopt, playMode, true);
    EnterReadyRoom(serverInfo, "CreateReadyRoom", isChatRestricted,
                   [readyRoom, reply](IngameClient& client, const std::string& seat) {
                       client.CreateReadyRoom(seat, readyRoom, reply);
                   });
}

// Does not use RoomReplyTo: a tutorial never shows the waiting room, so its reply goes straight on
// to StartRoom and skips what HandlePrivateRoom sets up. Without server info the call ends after a
// log line.
void Ingame_Socket::CreateTutorialRoom(PlayMode playMode, const std::optional<IngameServerInfo>& serverInfo) {
    if (!serverInfo) {
        ZuLogger::Log("IngameServerInfo is null.");
        return;
    }
    const pf::Ref<Ingame_Socket> self(this);
    ConnectThen(serverInfo->address, "CreateTutorialRoom", "Connected", serverInfo->battleSeatKey,
                [self, playMode](IngameClient& client, const std::string& seat) {
                    client.CreateTutorialRoom(seat, playMode, [self](const std::shared_ptr<IngameRequest>& request,
                                                                     std::shared_ptr<CreatePrivateRoomResult> room) {
                        Ingame_Socket* facade = self.Get();
                        if (!facade) return;
                        Loading(false);
                        if (!room) {
                            IngameRequestFailed::DebugIngameRequestFailed(facade, request.get(), "CreateTutorialRoom");
                            if (IngameClient* live = facade->ingameClientComp()) live->Close();
                            return;
                        }
                        // The tutorial starts at once: no waiting room.
                        Loading(true);
                        // The key comes from the room just created. From here OnStartReply takes
                        // the overlay down, whether the start succeeds or not.
                        facade->StartRoom(room->roomKey);
                    });
                });
}

// The options are taken by value because the location may be replaced below, and the caller's copy
// must stay as it was.
void Ingame_Socket::JoinPrivateRoom(BattleOptionParam battleOption, const std::string& roomKey, PlayMode playMode) {
    // An invited player has to look for the room in the region of the invitation. The change needs
    // both the invitation mark and a region that is present and not empty; otherwise the player's
    // own location is sent.
    if (const ZuPlayerInfo* player = ZuPlayerInfo::Instance())
        if (player->p_Invited && player->p_invitationRegion && !player->p_invitationRegion->empty())
            battleOption.SetLocation(*player->p_invitationRegion);
    auto reply = RoomReplyTo<JoinPrivateRoomResult>("JoinPrivateRoom", roomKey, playMode, true);
    EnterAfterRequest(IngameApi::RequestJoinPrivateRoom(battleOption, static_cast<int>(playMode), roomKey),
                      "JoinPrivateRoom", true, true, [roomKey, reply](IngameClient& client, const std::string& seat) {
                          // JoinRoom takes the room key first and the seat second, while
                          // JoinReadyRoom takes them the other way round. Both are strings, so the
                          // compiler does not catch a swap.
                          client.JoinRoom(roomKey, seat, reply);
                      });
}

// The key comes from the caller and is used twice: in the request, and in the reply handler as the
// code the waiting room shows.
void Ingame_Socket::JoinReadyRoom(const IngameServerInfo& serverInfo, const std::string& roomKey, PlayMode playMode,
                                  bool isChatRestricted) {
    auto reply = RoomReplyTo<JoinReadyRoomResult>("JoinReadyRoom", roomKey, playMode, true);
    EnterReadyRoom(serverInfo, "JoinReadyRoom", isChatRestricted,
                   [roomKey, reply](IngameClient& client, const std::string& seat) {
                       client.JoinReadyRoom(seat, roomKey, reply);
                   });
}

void Ingame_Socket::JoinScenario(int taskNum, PlayMode playMode) {
    // A scenario room has no observer, and its chat block is left alone.
    auto reply = RoomReplyTo<CreatePrivateRoomResult>("JoinScenario", std::nullopt, playMode, false);
    // The task number goes only into the HTTP request. Once connected, the room is made with the
    // same CreateRoom call as a private one.
    EnterAfterRequest(ScenarioApi::ScenarioStart(taskNum), "JoinScenario", false, false,
                      [playMode, reply](IngameClient& client, const std::string& seat) {
                          client.CreateRoom(seat, playMode, reply);
                      });
}

// Has its own reply handling, since a matched room does not open the waiting room screen. The mode
// is taken from the reply instead of the caller, and the room key is the caller's.
void Ingame_Socket::JoinMatchedRoom(bool fromTitle, std::int64_t userNum, const std::string& roomKey,
                                    const std::string& host, const std::string& battleSeatKey) {
    ZuLogger::Log(pf::Format("[Ingame_Socket.JoinMatchedRoom] fromTitle = {0}", fromTitle));
    const pf::Ref<Ingame_Socket> self(this);
    ConnectThen(host, "JoinMatchedRoom", "", battleSeatKey, [self, fromTitle, userNum, roomKey](IngameClient& client,
                                                                                              const std::string& seat) {
        client.JoinMatchedRoom(
            userNum, roomKey, seat,
            [self, fromTitle](const std::shared_ptr<IngameRequest>& request,
                              std::shared_ptr<JoinMatchedRoomResult> room) {
                Ingame_Socket* facade = self.Get();
                if (!facade) return;
                if (!room) {
                    // The client stays open.
                    Loading(false);
                    if (const auto& clear = RoomsActions().scenarioLoaderClear) clear();
                    IngameRequestFailed::DebugIngameRequestFailed(facade, request.get(), "JoinMatchedRoom");
                    return;
                }
                EventLogger::Instance().NewUserEvent(EventLogger::NewUserEventType::BattleJoin);
                ZuLogger::Log("[JoinMatchedRoom]");
                facade->ForgetBattleResult();
                // The inverse of the parameter: joining from the title stores false, joining from
                // the lobby stores true.
                facade->SetStartAtLobby(!fromTitle);
                facade->StartPing();
                ZuLogger::Log("[Characters] Noti");
                const PlayMode mode = room->GetBattleMode();
                // Only team modes use the matching strip. If it is missing or not waiting, that is
                // logged and the join carries on, since the server has already let the player in.
                if (PlayModeExtension::IsTeamMode(mode)) {
                    dw::BattleMatchingStrip* strip = dw::RoleOf<dw::BattleMatchingStrip>();
                    if (strip && strip->Waiting()) {
                        ZuLogger::Log("[Noti : Characters] IsWaiting = true");
                        strip->MatchFound();
                    } else {
                        ZuLogger::LogError(
                            "[Ingame_Socekt.Lobby.JoinMatchedRoom] Lobby_WaitingMatch.inst is not waiting");
                    }
                }
                // An empty character list is not passed on, so whatever list the waiting room
                // holds stays. The player's own team number comes with the reply.
                if (dw::BattleWaitingRoom* waiting = WaitingRoom(); waiting && !room->characters.empty())
                    waiting->SetUserList(*room, room->myTeamNumber);
                // Goes out last, when the ping runs and the user list is set. Nobody joins a
                // matched room as an observer here, hence false.
                facade->Notification(mode, false);
            });
    });
}

// Opens the waiting room for every reply that came through OnRoomReply. The observer or owner is
// set first, then the screen changes, then the list, status and code are filled in. The
// notification comes last, after the ping has started.
void Ingame_Socket::HandlePrivateRoom(const RoomResult& room, const std::string& roomKey, PlayMode playMode,
                                      const ObserverInfo& observerInfo) {
    ForgetBattleResult();
    ZuSoundManager::Instance().StopBgm();
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::WAITROOM_READY);
    ZuUIManager& ui = ZuUIManager::Instance();
    ui.SetReservationScene();

    dw::BattleWaitingRoom* waiting = WaitingRoom();
    // Holds for any complete observer, not just the signed-in player. With observer 42 and user 7
    // signed in, isObserver is false, but the nickname and number are there, so the observer is
    // shown. Otherwise the host is shown as owner.
    if (observerInfo.isObserver || (!observerInfo.observerNick.empty() && observerInfo.observerUserNum != 0)) {
        if (waiting) waiting->SetObserver(true, observerInfo.observerNick, observerInfo.observerUserNum);
    } else if (waiting) {
        std::string ownerNick;
        std::int64_t ownerNum = 0;
        // The first member marked as host is taken. If none is, the owner is passed on with an
        // empty nickname and the number 0.
        for (const Character& member : room.characters)
            if (member.host) {
                ownerNick = member.userNickname;
                ownerNum = member.userNum;
                break;
            }
        waiting->SetOwner(true, ownerNick, ownerNum);
    }

    ui.ChangeScene(ZuE_UI_SCENE::L_GameWaiting, PlayModeExtension::IsTeamMode(playMode)
                                                    ? ZuE_UI_PART::L_GameWaiting_Team
                                                    : ZuE_UI_PART::L_GameWaiting_Normal);
    if (waiting) {
        waiting->SetUserList(room, 0);
        waiting->SetStatus(dw::BattleWaitingRoom::State::WAIT);
        waiting->SetRoomCode(roomKey);
    }
    Loading(false);

    // Kept outside the room's own objects, so the key remains available through the network
    // manager after this method returns.
    ZuNetworkManager::Instance().secretRoomKey = roomKey;
    SetStartAtLobby(true);
    StartPing();
    // Uses isObserver alone: another person watching the room does not make this player an
    // observer.
    Notification(playMode, observerInfo.isObserver);
}

// --- Inside a room ---

void Ingame_Socket::ChangeTeam(const TeamFormationInfo& teamFormationInfo) {
    // Without a client the change is dropped silently. The facade does not alter the teams itself,
    // so after a failure the screen still shows the arrangement the server holds.
    IngameClient* client = ingameClientComp();
    if (!client) return;
    const pf::Ref<Ingame_Socket> self(this);
    client->ChangeTeam(teamFormationInfo,
                       [self](const std::shared_ptr<IngameRequest>& request, std::shared_ptr<ChangeTeamResult> result) {
                           // Success: the room's notifications redraw the teams.
                           if (!result)
                               if (Ingame_Socket* facade = self.Get())
                                   IngameRequestFailed::DebugIngameRequestFailed(facade, request.get(), "ChangeTeam");
                       });
}

// Common end of StartRoom and StartMatching. A success is only logged, because the reply just
// confirms the request; a failure also tells the waiting room and is reported under the
// operation's name.
void Ingame_Socket::OnStartReply(const std::shared_ptr<IngameRequest>& request, bool success,
                                 const std::string& operation) {
    Loading(false);
    if (success) {
        ZuLogger::Log(pf::Format("[{0}] Success", operation));
        return;
    }
    if (dw::BattleWaitingRoom* room = WaitingRoom()) room->EnableMatchingStart(false);
    IngameRequestFailed::DebugIngameRequestFailed(this, request.get(), operation);
}

// The overlay is raised only after the client check. With no request there would be no reply, and
// OnStartReply is what takes it down.
void Ingame_Socket::StartRoom(const std::string& roomKey) {
    IngameClient* client = ingameClientComp();
    if (!client) return;
    Loading(true);
    const pf::Ref<Ingame_Socket> self(this);
    client->StartRoom(roomKey, [self](const std::shared_ptr<IngameRequest>& request, std::shared_ptr<pf::JsonValue> r) {
        if (Ingame_Socket* facade = self.Get()) facade->OnStartReply(request, r != nullptr, "StartRoom");
    });
}

// Runs like StartRoom, down to the shared reply handler, and differs in the request sent and the
// name it is logged under.
void Ingame_Socket::StartMatching(const std::string& roomKey) {
    IngameClient* client = ingameClientComp();
    if (!client) return;
    Loading(true);
    const pf::Ref<Ingame_Socket> self(this);
    client->StartMatching(roomKey,
                          [self](const std::shared_ptr<IngameRequest>& request, std::shared_ptr<pf::JsonValue> r) {
                              if (Ingame_Socket* facade = self.Get())
                                  facade->OnStartReply(request, r != nullptr, "StartMatching");
                          });
}

// Once the request is sent, the callback hears of both outcomes, true or false, and even when the
// facade is gone. Without a client it is not called.
void Ingame_Socket::JoinAi(std::function<void(bool)> callback) {
    IngameClient* client = ingameClientComp();
    if (!client) return;
    const pf::Ref<Ingame_Socket> self(this);
    client->JoinAI([self, callback = std::move(callback)](const std::shared_ptr<IngameRequest>& request,
                                                          std::shared_ptr<pf::JsonValue> result) {
        if (result) {
            EventLogger::Instance().LogInviteAI(true, "");
            if (callback) callback(true);
            return;
        }
        // The request can be null here. A response gives its code as the logged reason, and
        // without one a fixed text is logged. The const reference keeps the temporary from the
        // conditional alive to the end of the block.
        const auto& reply = request ? request->Response() : nullptr;
        EventLogger::Instance().LogInviteAI(false, reply ? std::to_string(reply->code) : "InviteAI Invalid");
        if (Ingame_Socket* facade = self.Get())
            IngameRequestFailed::DebugIngameRequestFailed(facade, request.get(), "JoinAi");
        ZuLogger::LogError("[Ingame_Socket.JoinAI] result is null");
        if (callback) callback(false);
    });
}

// Needs an open connection and a nickname; otherwise it returns without telling the caller.
void Ingame_Socket::UserBan(const std::string& nick) {
    IngameClient* client = ingameClientComp();
    if (!client || client->State() != IngameClientStates::Connected || nick.empty()) return;
    client->UserBan({}, nick);
}

void Ingame_Socket::ChangeEnterCharacter(int characterClass, int skinType, int grade, int potentialSkillId,
                                         bool isActiveLive2d, int perkMain, int perkFirst, int perkSecond,
                                         Callback callback) {
    IngameClient* client = ingameClientComp();
    if (!client) return;
    // The result type is written with its namespace because inside this class the plain name
    // ChangeEnterCharacter means the method.
    client->ChangeEnterCharacter(
        characterClass, skinType, grade, potentialSkillId, isActiveLive2d, perkMain, perkFirst, perkSecond,
        [callback = std::move(callback)](const std::shared_ptr<IngameRequest>&,
                                         std::shared_ptr<Duskwarden::Model::ChangeEnterCharacter> result) {
            if (!result) {
                // A refusal must not run the callback: the callers take the
                // pick as made when it runs, and the server kept the old one.
                if (dw::IMessageBox* box = RoomsMessageBox())
                    box->ShowMessage(LocalizationDB::Dynamic("캐릭터 변경에 실패했습니다."), "",
                                     ZuE_MESSAGE_BOX_TYPE::OK, {});
                return;
            }
            if (callback) callback();
        });
}

// The result is passed on even when it is null, and no failure is reported here, so the callback
// has to test the pointer itself.
void Ingame_Socket::ReloadMathingTeamCharacters(std::function<void(std::shared_ptr<ReloadTeamResult>)> callback) {
    IngameClient* client = ingameClientComp();
    if (!client) return;
    client->ReloadMatchingTeamCharacters(
        [callback = std::move(callback)](const std::shared_ptr<IngameRequest>&, std::shared_ptr<ReloadTeamResult> r) {
            if (callback) callback(std::move(r));
        });
}

// A failure is reported and the callback left out, so wasStarted is only ever the server's answer.
// The facade is needed just for that report; a success runs the callback without it.
void Ingame_Socket::TeamReady(std::function<void(bool wasStarted)> callback) {
    IngameClient* client = ingameClientComp();
    if (!client) return;
    const pf::Ref<Ingame_Socket> self(this);
    client->TeamReady([self, callback = std::move(callback)](const std::shared_ptr<IngameRequest>& request,
                                                             std::shared_ptr<ReadyResult> result) {
        if (!result) {
            if (Ingame_Socket* facade = self.Get())
                IngameRequestFailed::DebugIngameRequestFailed(facade, request.get(), "TeamReady");
            return;
        }
        if (callback) callback(result->wasStarted);
    });
}

// A failed reply is dropped without a report, so the caller keeps the status it had. The map is
// passed by reference and belongs to the result, so a callback that needs it later must copy it.
void Ingame_Socket::TeamReadyStatus(std::function<void(const std::map<std::int64_t, bool>&)> callback) {
    IngameClient* client = ingameClientComp();
    if (!client) return;
    client->TeamReadyStatus([callback = std::move(callback)](const std::shared_ptr<IngameRequest>&,
                                                            std::shared_ptr<ReadyStatusResult> result) {
        if (result && callback) callback(result->teamReadyStatus);
    });
}
