/*
 * Takes the player into a matchmaking queue or team room and on to the battle once a match is
 * found. An entry first makes a REST request, whose reply gives the address to connect to and the
 * seat key; only when the web socket is open does the entry message go out over it. Each sent
 * request waits in a shared queue until a reply with its id, or the release of the socket, settles
 * it, and a routine then runs its callback. Notices from the server drive the lobby screens and
 * the matching status, which decides whether a match or an exit wins. Every way out passes through
 * the one release step, which fails what is still pending.
 */
#include "battle/matching/MatchingSocket.h"

#include <algorithm>
#include <utility>

#include "battle/connection/client/OvikPingChecker.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/matching/BattleMatchingStrip.h"
#include "battle/matching/MatchingLobbyScreens.h"
#include "battle/matching/MatchingTournamentEntry.h"
#include "battle/connection/messages/PendingRequests.h"
#include "battle/connection/messages/WebSocketLogText.h"
#include "battle/connection/messages/WebSocketMessage.h"
#include "battle/connection/messages/WebSocketRequest.h"
#include "core/app/EngineReset.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/log/EventLogger.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "core/text/SwearWordManager.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/MatchSideRecords.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/BattleOptionParam.h"
#include "net/api/ApiConstants.h"
#include "net/api/IngameApi.h"
#include "net/api/LobbyApi.h"
#include "net/api/RequestDelegate.h"
#include "net/api/TournamentApi.h"
#include "net/websocket/WebSocket.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Format.h"
#include "platform/lib/TimeSpan.h"
#include "ui/ZuUIG_BoxBase.h"

using Duskwarden::Model::BattleOptionParam;
using Duskwarden::Model::PlayMode;
using Tolvane::WebSocket::WebSocket;

namespace {

constexpr float MatchedLoadingCloseTime = 10.0f;
// The most a received message may be, as text or inflated.
constexpr std::size_t MaxMessageBytes = std::size_t{8} << 20;

// These texts are also lookup keys: they go through LocalizationDB::Dynamic or
// ShowMessageFromGameText before they are shown, so changing a character here changes the key as
// well.
const std::string kCannotConnect = "서버에 접속할 수 없습니다";
const std::string kDisconnectedRestart = "서버와 접속이 끊겨 게임을 재시작합니다.";
const std::string kNotice = "알림";

void MatchedLoading(bool show) {
    if (auto* loading = ZuUIManager::Instance().p_loading<dw::ILoadingOverlay>()) loading->Show(show, MatchedLoadingCloseTime);
}

dw::IMessageBox* Box() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

// A screen without the message box still says what happened, in the log.
void LogUnshown(const std::string& text) { ZuLogger::LogError("[MatchingSocket] no message box to show: " + text); }

// A box of a text key without a title, type OK.
void ShowKey(const std::string& key) {
    if (auto* box = Box()) box->ShowMessageFromGameText(key, ZuE_MESSAGE_BOX_TYPE::OK, {});
    else LogUnshown(LocalizationDB::Dynamic(key));
}

// A looked-up or formatted text, type OK, no title.
void ShowText(const std::string& text) {
    if (auto* box = Box()) box->ShowMessage(text, "", ZuE_MESSAGE_BOX_TYPE::OK, {});
    else LogUnshown(text);
}

// No registered strip counts as not waiting, so callers need no null check of their own.
bool StripWaiting() {
    const dw::BattleMatchingStrip* strip = dw::RoleOf<dw::BattleMatchingStrip>();
    return strip && strip->Waiting();
}

// ZuUIL_MatchingUI.CancelMatch when the strip waits.
void CancelWaitingStrip() {
    // The wait is read from one role and cancelled through another, so both must be registered for
    // anything to happen.
    auto* lobby = dw::RoleOf<dw::MatchingLobbyScreens>();
    if (StripWaiting() && lobby) lobby->StripCancel();
}

// An exception_ptr can be read only by throwing it again. A null one gives an empty string, which
// HandleError takes as the sign to show its general network text instead.
std::string MessageOf(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown";
    }
}

const std::string& OwnNickname() {
    // The function returns a reference, so the empty name needs static storage to outlive the call
    // when no user is loaded.
    static const std::string none;
    const auto& user = ZuPlayerInfo::Get().p_user();
    return user ? user->nickname : none;
}

// A notice's "prm" as T; none (logged) when it is missing or does not read.
template <class T>
std::shared_ptr<T> NoticeParam(const WebSocketMessage& message) {
    try {
        auto param = pf::FromJson<WebSocketParam<T>>(message.json).param;
        if (!param) ZuLogger::LogError("[MatchingSocket.ParseNotificationParam] " + message.method + ": no prm");
        return param;
    } catch (const std::exception& error) {
        ZuLogger::LogError(pf::Format("[MatchingSocket.ParseNotificationParam] {0}: {1}", message.method, error.what()));
        return nullptr;
    }
}

} // namespace

// --- Requests and their failures ----------------------------------------------

MatchingException::MatchingException(std::int32_t failure) : pf::Exception(NameOf(failure)), code(failure) {}

// A code the enum does not define comes back as its digits, so a number unknown to the client
// still reaches the message box and the event log.
std::string MatchingException::NameOf(std::int32_t code) {
    const auto error = static_cast<MatchingError>(code);
    const auto& table = PfEnumTable(error);
    return table.IsDefined(error) ? table.ToString(error) : std::to_string(code);
}

MatchingRequest::MatchingRequest(std::int64_t id, const std::string& method, const pf::JsonValue& param)
    : MatchingRequest(WebSocketRequest(method, id, 0, param)) {}

// The JSON text is built once, here, so the text sent and the text logged by Send come from the
// same string.
MatchingRequest::MatchingRequest(const WebSocketRequest& request)
    : IngameRequest(request, nullptr), text_(request.ToJson()) {}

void MatchingRequest::SetReply(std::shared_ptr<WebSocketMessage> reply) {
    // The first outcome stands: a reply that comes after the request was failed by a release, or a
    // second reply, changes nothing.
    if (IngameRequestStatesExtensions::IsFinal(State())) return;
    // Stored before the state changes and for error codes too, because HandleError reads the code
    // from the reply and takes a missing one to mean that the server never answered.
    reply_ = reply;
    if (reply && reply->code != WebSocketMessage::SuccessCode)
        SetException(std::make_exception_ptr(MatchingException(reply->code)));
    else
        SetResponse(std::move(reply));
}

// --- The component --------------------------------------------------------------

struct MatchingSocket::Subscriptions {
    // One token for each handler added in ConnectRoutine. ReleaseWebSocket needs them to detach
    // the handlers before it closes the socket.
    pf::EventToken open, message, binary, error, close;
};

// One queue or room entry: its REST request, then what goes out once connected.
struct MatchingSocket::Entry {
    // The entry methods fill this struct by position, so a field that is added or moved here must
    // be moved in each of their brace lists too.
    const char* failureLog;
    RequestDelegate::RequestPtr request;
    PlayMode mode;
    std::int32_t difficulty = 0;
    std::int64_t userNum = 0;
    std::int32_t rankPoint = 0;
    bool room = false; // "PrepareMatching" with the reply's room key and the nickname
    bool host = false;
    std::string nickname;
};

MatchingSocket::MatchingSocket() {
    // The static local makes the registration run once, with the first socket built, however many
    // sockets follow; the id counter is shared by them all.
    static const bool resets = (dw::ResetWithEngine(lastRequestId), true);
    (void)resets;
}

MatchingSocket::~MatchingSocket() = default;

void MatchingSocket::Awake() { instance_ = pf::Ref<MatchingSocket>(this); }

void MatchingSocket::Update() {
    // Released sockets are destroyed here, once their close has finished, and not at the release
    // itself. OnLost can release a socket from inside that socket's own event, where destroying it
    // would pull the object from under the running call.
    std::erase_if(released_, [](const auto& socket) { return socket->State() == Tolvane::WebSocket::WebSocketStates::Closed; });
}

void MatchingSocket::OnDestroy() {
    // The connect routine works on a bare pointer to this component, so it is stopped before the
    // component goes.
    StopRoutine(connecting_);
    ReleaseWebSocket(true);
    if (instance_.Raw() == this && instance_.LifeOf() == Life()) instance_.Reset();
}

void MatchingSocket::set_matchingStatus(MatchingStatus status) {
    // Setting the same status again is not a change and leaves no log line.
    if (status == _matchingStatus) return;
    _matchingStatus = status;
    ZuLogger::Log(pf::Format("Change Matching Status: {0}", PfEnumTable(status).ToString(status)));
}

// --- Entries ---------------------------------------------------------------------

void MatchingSocket::EnterNormalMatching(std::int64_t userNum, std::int32_t rankPoint,
                                         const BattleOptionParam& battleOption, std::int32_t difficulty) {
    MatchedLoading(true);
    Enter({"[EnterNormalMatching] failed", IngameApi::RequestMatchingNormal(battleOption), PlayMode::NORMAL,
           difficulty, userNum, rankPoint, false, false, {}});
}

void MatchingSocket::EnterRankMatching(std::int64_t userNum, std::int32_t rankPoint,
                                       const BattleOptionParam& battleOption) {
    MatchedLoading(true);
    Enter({"[EnterRankMatching] failed", IngameApi::RequestMatchingRank(battleOption), PlayMode::RANK, 0, userNum,
           rankPoint, false, false, {}});
}

void MatchingSocket::EnterTournamentMatching(std::int64_t userNum, std::int32_t rankPoint,
                                             const BattleOptionParam& battleOption) {
    MatchedLoading(true);
    auto* tournament = dw::RoleOf<dw::MatchingTournamentEntry>();
    // Without the tournament role, or when it has no choice to give, the entry goes out with a
    // default-built choice.
    const dw::TournamentEntryChoice choice =
        (tournament ? tournament->EntryChoice() : std::nullopt).value_or(dw::TournamentEntryChoice{});
    Duskwarden::Model::TournamentEnter enter;
    enter.tournamentType = choice.selectedMode;
    enter.leagueBorder = static_cast<Duskwarden::Model::LeagueBorder>(choice.selectedLeagueBorder);
    enter.stage = choice.stage;
    enter.BattleOptionParam = battleOption;
    Enter({"MatchingSocket.EnterTournamentMatching failed", TournamentApi::enterTournament(enter),
           PlayMode::TOURNURMENT, 0, userNum, rankPoint, false, false, {}});
}

void MatchingSocket::CreateTeamMatchingPrepareRoom(std::int64_t userNum, const std::string& nickname,
                                                   std::int32_t rankPoint, const BattleOptionParam& battleOption,
                                                   std::int32_t difficulty) {
    MatchedLoading(true);
    // The two flags are room and host, in that order: both true for the player who creates the
    // room, while the one who joins passes true and false.
    Enter({"[EnterNormalMatching] failed", IngameApi::RequestMatchingTeam(battleOption), PlayMode::TEAM, difficulty,
           userNum, rankPoint, true, true, nickname});
}

void MatchingSocket::JoinTeamMatchingPrepareRoom(std::int64_t userNum, const std::string& nickname,
                                                 std::int32_t rankPoint, const BattleOptionParam& battleOption,
                                                 std::int32_t difficulty, const std::string& roomKey) {
    MatchedLoading(true);
    // A copy, since an invited player's location is replaced by the region of the invitation and
    // the caller's option must stay as it was.
    BattleOptionParam option = battleOption;
    const ZuPlayerInfo& player = ZuPlayerInfo::Get();
    if (player.p_Invited && player.p_invitationRegion && !player.p_invitationRegion->empty())
        option.SetLocation(*player.p_invitationRegion);
    Enter({"[EnterNormalMatching] failed", IngameApi::RequestJoinMatchingTeam(option, roomKey), PlayMode::TEAM,
           difficulty, userNum, rankPoint, true, false, nickname});
}

// Shared path of all entries: REST request, connection, then the entry message. Until the last
// step ends the loading overlay stays requested; HandleEnter, HandleEnterRoom, HandleError or the
// failure branch below takes it down.
void MatchingSocket::Enter(const Entry& entry) {
    using Reply = IngameApi::IngameRequestResult;
    pf::Ref<MatchingSocket> self(this);
    RequestDelegate::request<Reply>(entry.request, [self, entry](std::optional<RequestDelegateError> error,
                                                                 std::optional<Reply> reply) {
        // The reply comes later, when the component may have been destroyed, so the reference is
        // checked before anything of it is touched.
        if (!self) return;
        if (error || !reply) {
            // The runner has already handed a server code to
            // ApiErrorHandler.OnServerError and an HTTP failure to its box.
            if (entry.mode == PlayMode::TOURNURMENT) ZuLogger::LogError(entry.failureLog);
            else ZuLogger::Log(entry.failureLog);
            MatchedLoading(false);
            self->Close();
            return;
        }
        ZuPlayerInfo::Get().p_IsChatRestricted = reply->isChatRestricted;
        // Kept in the component and not just in the message, because JoinMatchedRoom hands it to
        // the battle socket when a match is found.
        self->battleSeatKey = reply->ingameServerInfo.battleSeatKey;
        const std::string roomKey = reply->ingameServerInfo.roomKey;
        // The bare pointer goes into a callback that ConnectRoutine runs, and that routine works
        // on this same component.
        MatchingSocket* socket = self.Get();
        self->Connect(reply->ingameServerInfo.address, [socket, entry, roomKey] {
            ::MatchingParam param;
            param.userNum = entry.userNum;
            param.rankPoint = entry.rankPoint;
            param.battleMode = static_cast<std::int32_t>(entry.mode);
            param.difficulty = entry.difficulty;
            param.battleSeatKey = socket->battleSeatKey;
            param.locationCode = ApiConstants::GetMatchingLocationCode();
            param.host = entry.host;
            param.batchEnd = ZuPlayerInfo::Get().IsAssigningLeague();
            pf::JsonValue prm = pf::JsonValue::Object();
            prm.Set("matchingParam", pf::ToJsonValue(param));
            // Solo queues send EnterMatching and go to the lobby on success. Team rooms send
            // PrepareMatching with two more fields, and success only enters the room; the queue
            // proper begins with a MatchingStart notice.
            if (!entry.room) {
                socket->Send("EnterMatching", std::move(prm), [socket, mode = entry.mode](const auto& request, bool ok) {
                    if (ok) socket->HandleEnter(mode);
                    else socket->HandleError(*request);
                });
                return;
            }
            prm.Set("roomKey", roomKey);
            prm.Set("nickname", entry.nickname);
            socket->Send("PrepareMatching", std::move(prm), [socket](const auto& request, bool ok) {
                if (!ok) {
                    socket->HandleError(*request);
                    return;
                }
                ZuLogger::Log("[PrepareMatching] Success");
                socket->HandleEnterRoom();
            });
        });
    });
}

// --- Connecting -------------------------------------------------------------------

void MatchingSocket::Connect(const std::string& url, std::function<void()> onConnect) {
    // An open connection is released first, which also fails its pending requests, so no reply
    // meant for the old connection is awaited on the new one.
    if (state == MatchingSocketState::Connected) ReleaseWebSocket(true);
    if (!IsActiveAndEnabled()) return;
    // Two connect routines would work on the same socket and state fields, so an earlier attempt
    // is stopped before the next one starts.
    StopRoutine(connecting_);
    connecting_ = StartRoutine(ConnectRoutine(this, url, std::move(onConnect)), "Connect");
}

pf::Routine MatchingSocket::ConnectRoutine(MatchingSocket* self, std::string url, std::function<void()> onConnect) {
    // A socket of an attempt still under way goes first.
    if (self->ws) self->ReleaseWebSocket(true);
    // Set before Open is called: OnLost stays quiet only in this state, and the wait loop below
    // runs only while it lasts.
    self->state = MatchingSocketState::Connecting;
    self->ws = std::make_unique<WebSocket>();
    self->subscriptions_ = std::make_unique<Subscriptions>();
    WebSocket& socket = *self->ws;
    self->subscriptions_->open = socket.OnOpen.Add([self](WebSocket*) { self->OnOpen(); });
    self->subscriptions_->message =
        socket.OnMessage.Add([self](WebSocket*, const std::string& text) { self->OnMessage(text); });
    self->subscriptions_->binary = socket.OnBinary.Add([self](WebSocket*, const Tolvane::WebSocket::Bytes& bytes) {
        self->OnBinary(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    });
    self->subscriptions_->error = socket.OnError.Add([self](WebSocket*, const std::exception& error) {
        self->OnLost(pf::Format("[MatchingSocket.OnError] {0}", error.what()));
    });
    self->subscriptions_->close = socket.OnClose.Add(
        [self](WebSocket*, bool wasClean, Tolvane::WebSocket::WebSocketStatusCodes code, const std::string& reason) {
            self->OnLost(pf::Format("[MatchingSocket.OnClose] wasClean: {0}, code: {1}, reason: {2}", wasClean,
                                    static_cast<int>(code), reason));
        });
    socket.Open(url);
    float elapsed = 0.0f;
    // The loop has three ends: OnOpen sets Connected, a release sets Closed, or the elapsed frame
    // time passes the limit. A refused connection has no end of its own and waits for the
    // time-out.
    while (self->state == MatchingSocketState::Connecting) {
        co_yield nullptr;
        elapsed += pf::Time::DeltaTime();
        if (elapsed > self->connectionTimeOut) {
            ZuLogger::LogError("[MatchingSocket.Connect] time out");
            self->Close();
            ShowText(LocalizationDB::Dynamic(kCannotConnect));
            co_return;
        }
    }
    if (self->state != MatchingSocketState::Connected) co_return; // released meanwhile
    // A release clears the shared reference, so a component that connects again has to put itself
    // back.
    instance_ = pf::Ref<MatchingSocket>(self);
    // The entry message is sent before the ping routine starts, which puts it ahead of the first
    // ping in the queue.
    if (onConnect) onConnect();
    self->StartRoutine(PingRoutine(self), "Ping");
}

void MatchingSocket::OnOpen() {
    state = MatchingSocketState::Connected;
    if (ws) OvikPingChecker::Instance()->PingTest(ws->pingHost(), PING_INTERVAL);
}

// --- Ping ----------------------------------------------------------------------------

pf::Routine MatchingSocket::PingRoutine(MatchingSocket* self) {
    while (self->state == MatchingSocketState::Connected) {
        // Requests are queued in the order they are sent, so the front one is the oldest and
        // checking it alone is enough. Pings are queued like the rest, so an unanswered ping can
        // trip the limit too. The check runs once per ping interval, so a time-out may be noticed
        // up to one interval late.
        if (!self->requests.empty() &&
            self->requests.front()->Elasped().TotalMilliseconds() > static_cast<double>(RequestTimeoutMs)) {
            self->OnRequestTimeout();
            co_return;
        }
        self->Send("Ping", pf::JsonValue::Object(), {});
        co_await pf::WaitForSeconds(PING_INTERVAL);
    }
}

// --- Sending and replies -------------------------------------------------------------

bool MatchingSocket::SocketOpen() const { return ws && ws->State() == Tolvane::WebSocket::WebSocketStates::Open; }

void MatchingSocket::Send(const std::string& method, pf::JsonValue param, ResponseCallback callback) {
    // The id is used up even if the request is never sent, so no two requests share one until the
    // counter is reset.
    auto request = std::make_shared<MatchingRequest>(++lastRequestId, method, param);
    // With no open socket the callback runs at once, before Send returns, and the request has no
    // reply. HandleError then shows its connection text. Callers must have their own state set
    // before they call Send.
    if (!SocketOpen()) {
        if (callback) callback(request, false);
        return;
    }
    // PingRoutine measures the request's age from this time. Stamping and queueing come before the
    // send, so the request can already be found when its reply arrives.
    request->SetRequestTime(pf::DateTime::UtcNow());
    requests.push_back(request);
    ws->Send(request->Text());
    ZuLogger::Debug("[MatchingSocket.Send] " + WebSocketLogText::Redacted(request->Text()));
    // The routine shares ownership of the request, which therefore lives on after it has left the
    // queue and until its callback has run.
    StartRoutine(WaitResponse(request, std::move(callback)), "WaitResponse");
}

pf::Routine MatchingSocket::WaitResponse(std::shared_ptr<MatchingRequest> request, ResponseCallback callback) {
    while (request->KeepWaiting()) co_yield nullptr;
    // The callback gets true only for a request that ended with a success reply; an error code or
    // a released socket gives false.
    if (callback) callback(request, IngameRequestStatesExtensions::IsDone(request->State()));
}

void MatchingSocket::OnBinary(const std::string& bytes) {
    std::string text;
    try {
        // The limit is 8 << 20, or 8,388,608 bytes. A frame that fails to inflate is dropped by
        // itself and the connection goes on.
        text = WebSocketMessage::Inflate(bytes, MaxMessageBytes);
    } catch (const std::exception& error) {
        ZuLogger::Debug(pf::Format("[MatchingSocket.OnBinary] dropped a frame of {0} bytes: {1}", bytes.size(),
                                   error.what()));
        return;
    }
    OnMessage(text);
}

void MatchingSocket::OnMessage(const std::string& text) {
    std::shared_ptr<WebSocketMessage> message;
    try {
        message = std::make_shared<WebSocketMessage>(WebSocketMessage::Decode(text));
    } catch (const std::exception& error) {
        ZuLogger::LogError(
            pf::Format("[MatchingSocket.OnMessage] dropped a message that is not an envelope: {0}", error.what()));
        return;
    }
    // Notices are handled right here, while replies only settle their request and leave the
    // callback to WaitResponse.
    if (message->IsNotification()) {
        ZuLogger::Debug("[MatchingSocket.OnNotification] " + WebSocketLogText::Redacted(text));
        OnNotification(*message);
    } else {
        OnResponse(message);
    }
}

void MatchingSocket::OnResponse(const std::shared_ptr<WebSocketMessage>& reply) {
    // Replies are matched by id, not by order. One whose request was already taken or cleared by a
    // release finds nothing and is dropped.
    const std::shared_ptr<MatchingRequest> request = TakePending(requests, reply->id);
    if (!request) {
        ZuLogger::Log(pf::Format("[MatchingSocket.OnResponse] no request waits for rid {0}: dropped", reply->id));
        return;
    }
    request->SetReply(reply);
}

// --- Notices ---------------------------------------------------------------------------

void MatchingSocket::OnNotification(const WebSocketMessage& message) {
    auto* lobby = dw::RoleOf<dw::MatchingLobbyScreens>();
    const std::string& method = message.method;
    if (method == "MatchingWaiting") {
        auto result = NoticeParam<PrepareMatchingResult>(message);
        if (!result) return;
        // A notice that arrives while the player is leaving the team room would bring them back
        // into it through the scene change below.
        if (lobby && lobby->TeamRoomTabLeaving()) {
            ZuLogger::LogError("[MatchingSocket] MatchingWaiting exit");
            return;
        }
        ZuNetworkManager& network = ZuNetworkManager::Instance();
        // The room key and user list are stored before the scene changes and the tab is updated,
        // so the new room's data is in place when the tab comes up.
        network.secretRoomKey = result->roomKey;
        network.set_p_teamRoomUserList(result->matchingUserList);
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_GameReady, ZuE_UI_PART::L_GameReady_TeamRoom);
        if (lobby) lobby->TeamRoomTabUpdate();
    } else if (method == "MatchingStart") {
        // The room's own wait is ended first, as HandleEnter logs an error when it finds the strip
        // already waiting and then starts it again for the team queue.
        if (lobby) lobby->StripSetWaiting(false, 0);
        HandleEnter(PlayMode::TEAM);
    } else if (method == "MatchingComplete") {
        auto result = NoticeParam<MatchingResult>(message);
        if (!result) return;
        // Without an address or a room there is no battle to join: the queue
        // goes on as if the notice had not come.
        if (result->host.empty() || result->roomKey.empty()) {
            ZuLogger::LogError("[MatchingSocket] MatchingComplete without a battle host or room key: ignored");
            return;
        }
        // A found match closes the box that is open.
        if (auto* box = ZuUIManager::Instance().p_messageBox<ZuUIG_BoxBase>()) box->Close();
        // The exit has already been carried out, so a match that comes after it is not joined.
        if (_matchingStatus == MatchingStatus::Exited) return;
        // ExitMatching put the overlay up, and its callback returns without hiding it once the
        // status is Matched, so it is taken down here.
        if (_matchingStatus == MatchingStatus::WaitingExit) MatchedLoading(false);
        // Must come before the join: joining releases this connection and so fails a pending
        // ExitMatching request, whose callback shows an error unless it finds the status Matched.
        set_matchingStatus(MatchingStatus::Matched);
        JoinMatchedRoom(*result);
    } else if (method == "MatchingBreak") {
        auto result = NoticeParam<MatchingBreakResult>(message);
        if (!result) return;
        // The player who broke the match gets no message about it, but the wait is cancelled for
        // everyone who receives the notice.
        if (result->nickname != OwnNickname()) {
            ShowText(result->matchingStart ? LocalizationDB::StringFormat("SB_FM_025", result->nickname)
                                           : LocalizationDB::Dynamic("SB_FM_023"));
        }
        CancelWaitingStrip();
    } else if (method == "userBaned") {
        ZuPlayerInfo& player = ZuPlayerInfo::Get();
        // The invitation ends with the ban; left in place, its region would replace the location
        // in the next JoinTeamMatchingPrepareRoom.
        player.p_Invited = false;
        player.p_invitationRegion = std::nullopt;
        if (auto* box = Box())
            box->ShowMessage(LocalizationDB::Dynamic("방장이 강퇴했거나 방장이 방에서 나갔습니다."),
                             LocalizationDB::Dynamic(kNotice), ZuE_MESSAGE_BOX_TYPE::ERROR_OK, {});
        CancelWaitingStrip();
    } else if (method == "Chat") {
        if (auto chat = NoticeParam<Duskwarden::Model::ChatModel>(message)) CreateChat(chat->userNick, chat->message);
    } else if (method == "TournamentParticipantCount") {
        auto info = NoticeParam<TournamentApi::TournamentParticipantInfo>(message);
        if (info && lobby) lobby->LobbyTournamentInfo(info->count, info->reward);
    } else if (method == "TournamentCandidateMatchingFailed" || method == "TournamentDefaultWin") {
        ShowText(method == "TournamentDefaultWin"
                     ? LocalizationDB::Dynamic("TOURNAMENT_SP_11")
                     : LocalizationDB::StringFormat("TOURNAMENT_SP_12", LocalizationDB::Dynamic("TOURNAMENT_FINAL")));
        CancelWaitingStrip();
        if (lobby) lobby->LobbyUpdateTournament();
    } else if (method == "NoBattleHost") {
        // Recognised; the queue goes on.
    }
}

void MatchingSocket::HandleEnter(PlayMode mode) {
    set_matchingStatus(MatchingStatus::Matching);
    // This is only logged; the strip is started again for the given mode all the same.
    if (StripWaiting()) ZuLogger::LogError("[Lobby_WaitRoom] already waiting status in lobby");
    ZuLogger::Log(pf::Format("[MatchingSocket.HandleEnter] PLAY MODE  = {0}", PfEnumTable(mode).ToString(mode)));
    if (auto* lobby = dw::RoleOf<dw::MatchingLobbyScreens>()) lobby->StripStartWaiting(static_cast<std::int32_t>(mode));
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
    MatchedLoading(false);
}

// Unlike HandleEnter this changes no scene: the move to the team room tab comes with the
// MatchingWaiting notice, which brings the room key and the user list.
void MatchingSocket::HandleEnterRoom() {
    set_matchingStatus(MatchingStatus::Matching);
    if (StripWaiting()) ZuLogger::LogError("[Lobby_WaitRoom] already waiting status in lobby");
    ZuSoundManager::Instance().StopBgm();
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::WAITROOM_READY);
    MatchedLoading(false);
    if (auto* lobby = dw::RoleOf<dw::MatchingLobbyScreens>())
        lobby->StripSetWaiting(true, static_cast<std::int32_t>(PlayMode::TEAM));
}

void MatchingSocket::HandleError(const MatchingRequest& request) {
    MatchedLoading(false);
    const std::shared_ptr<WebSocketMessage>& reply = request.Reply();
    const std::string exception = MessageOf(request.Exception());
    // No reply means the request failed on this side, because the socket was not open or was
    // released before an answer came.
    if (!reply) {
        if (auto* box = Box())
            box->ShowMessage(LocalizationDB::Dynamic(kCannotConnect),
                             exception.empty() ? LocalizationDB::Dynamic("네트워크 오류") + "." : exception,
                             ZuE_MESSAGE_BOX_TYPE::ERROR_OK, {});
    } else {
        switch (reply->code) {
        case 2000:
        case 2001:
        case 2003:
        case 2004:
        case 2005:
        case 2009:
        case 2010:
        case 5000: ShowKey(kCannotConnect); break;
        // The stored room key is cleared along with the message, as it is for 2011, so it does not
        // linger after the room has turned the player away. A full room, 2008, keeps the key.
        case 2006:
        case 2007:
            ShowKey("방을 찾을 수 없습니다.");
            ZuNetworkManager::Instance().secretRoomKey.clear();
            break;
        case 2008: ShowKey("대기방이 가득 찼습니다"); break;
        case 2011:
            ShowKey("강퇴당한 방입니다.");
            ZuNetworkManager::Instance().secretRoomKey.clear();
            break;
        default:
            // For other codes the exception text, the enum name or the bare number, goes in as the
            // box's title.
            if (auto* box = Box())
                box->ShowMessage(LocalizationDB::Dynamic(kCannotConnect), exception, ZuE_MESSAGE_BOX_TYPE::ERROR_OK,
                                 {});
            break;
        }
    }
    // The event log gets the same name or number, and "-1" when there was no reply.
    EventLogger::Instance().LogMatchingSocketError(reply ? MatchingException::NameOf(reply->code) : "-1");
    Close();
}

void MatchingSocket::JoinMatchedRoom(const MatchingResult& result) {
    const auto& user = ZuPlayerInfo::Get().p_user();
    // Without a loaded user the battle is joined with user number 0.
    const std::int64_t userNum = user ? user->userNum : 0;
    if (Ingame_Socket* battle = ZuNetworkManager::Instance().CreateSocket<Ingame_Socket>("Ingame_Socket_Matched"))
        battle->JoinMatchedRoom(false, userNum, result.roomKey, result.host, battleSeatKey);
    else
        ZuLogger::LogError("[MatchingSocket.JoinMatchedRoom] no battle socket could be made");
    // The connection ends but the component stays, so a pending ExitMatching callback can still
    // read the status Matched.
    DelayClose();
}

// --- Leaving the queue -------------------------------------------------------------

void MatchingSocket::ExitMatching(Callback callback) {
    ZuLogger::Log("[MatchingSocket.ExitMatching]");
    // Only a player in the queue can leave it. A second call while the first is under way finds
    // WaitingExit and returns, and its callback is never called.
    if (_matchingStatus != MatchingStatus::Matching) {
        ZuLogger::LogWarning(pf::Format("[MatchingSocket.ExitMatching] not matching: {0}",
                                        PfEnumTable(_matchingStatus).ToString(_matchingStatus)));
        return;
    }
    set_matchingStatus(MatchingStatus::WaitingExit);
    MatchedLoading(true);
    Send("ExitMatching", pf::JsonValue::Object(), [this, callback = std::move(callback)](const auto& request, bool ok) {
        if (!ok && _matchingStatus == MatchingStatus::Matched) {
            // A match came first and released the connection, failing this
            // request: the match wins, and the player is shown no error.
            ZuLogger::Log("[MatchingSocket.ExitMatching] matched before the reply");
            return;
        }
        if (!ok) {
            MatchedLoading(false);
            HandleError(*request);
            return;
        }
        // Two exits are scheduled. The first acts only if the status is still WaitingExit, carries
        // the callback and keeps the component. The second ignores the status, has no callback and
        // destroys the component.
        StartRoutine(DelayExit(this, callback, ExitDelay, false), "DelayExit");
        StartRoutine(DelayExit(this, {}, ExitFallbackDelay, true), "DelayExit");
    });
}

pf::Routine MatchingSocket::DelayExit(MatchingSocket* self, Callback callback, float seconds,
                                      bool ignoreMatchingStatus) {
    co_await pf::WaitForSeconds(seconds);
    // Once a game is being played neither exit does anything, and the callback is not called.
    if (ZuGameManager::Instance().p_modeStatus() == ZuE_GAME_MODE::PLAYING) co_return;
    if (self->_matchingStatus == MatchingStatus::WaitingExit || ignoreMatchingStatus) {
        ZuLogger::Log(pf::Format("[MatchingSocket.DelayExit] ExitMatching - After {0} Sec", seconds));
        // From here on a MatchingComplete notice is ignored, even while the server check below is
        // still under way.
        self->set_matchingStatus(MatchingStatus::Exited);
        self->CheckServerExitStatus(std::move(callback), ignoreMatchingStatus);
    } else {
        ZuLogger::Log(pf::Format("[MatchingSocket.DelayExit] ExitMatching - Blocked by {0}",
                                 PfEnumTable(self->_matchingStatus).ToString(self->_matchingStatus)));
    }
}

void MatchingSocket::CheckServerExitStatus(Callback callback, bool ignoreMatchingStatus) {
    // The component may be gone when the check answers. The reference guards the closing, while
    // the callback runs either way.
    pf::Ref<MatchingSocket> self(this);
    LobbyApi::RequestCheckRunningBattle([self, callback = std::move(callback), ignoreMatchingStatus] {
        if (self) {
            if (ignoreMatchingStatus) pf::Destroy(self->gameObject());
            else self->DelayClose();
        }
        if (callback) callback();
    });
}

// --- The room's requests -----------------------------------------------------------

void MatchingSocket::StartTeamMatching(const std::string& roomKey) {
    MatchedLoading(true);
    startTeamMatching_ = true;
    pf::JsonValue prm = pf::JsonValue::Object();
    prm.Set("roomKey", roomKey);
    // Success is only logged here. The strip and the scene change when the server sends the
    // MatchingStart notice.
    Send("StartMatching", std::move(prm), [this](const auto& request, bool ok) {
        MatchedLoading(false);
        if (ok) ZuLogger::Log("[StartMatching] Success");
        else HandleError(*request);
    });
}

void MatchingSocket::SendChatMessage(const std::string& message) {
    if (message.empty()) return;
    ZuLogger::Log("[SendChatMessage]" + message);
    pf::JsonValue prm = pf::JsonValue::Object();
    // The text goes through the swear word filter before it is sent. Nothing is added to the local
    // chat here; lines are added when Chat notices arrive.
    prm.Set("message", SwearWordManager::Instance()->CheckAndReplaceChat(message));
    prm.Set("chatType", 0);
    prm.Set("chatSubType", 0);
    Send("chat", std::move(prm), {});
}

void MatchingSocket::UserBan(const std::string& nickname, Callback callback) {
    pf::JsonValue prm = pf::JsonValue::Object();
    prm.Set("banUserNick", nickname);
    // The callback runs only if the ban succeeded; a failed ban is not reported to the caller.
    Send("userBan", std::move(prm), [callback = std::move(callback)](const auto&, bool ok) {
        if (ok && callback) callback();
    });
}

void MatchingSocket::CreateChat(const std::string& nick, const std::string& msg) {
    // Dropping the oldest line before adding the new one keeps the queue within its maximum.
    if (_chatQueue.size() >= _CHAT_QUEUE_MAX_COUNT) _chatQueue.pop_front();
    // Nick "A" with message "hi" becomes "A : hi". The line is kept even if no screen can show it
    // now, and the next screen update passes the whole queue.
    _chatQueue.push_back(pf::Format("{0} : {1}", nick, msg));
    auto* lobby = dw::RoleOf<dw::MatchingLobbyScreens>();
    if (!lobby) return;
    const ZuUIManager& ui = ZuUIManager::Instance();
    if (ui.p_curUIScene() == ZuE_UI_SCENE::L_GameReady && ui.p_curUIPart() == ZuE_UI_PART::L_GameReady_TeamRoom)
        lobby->TeamRoomChat(_chatQueue);
    else if (ui.p_curUIScene() == ZuE_UI_SCENE::L_Lobby)
        lobby->LobbyTeamChat(_chatQueue);
}

// --- Closing ---------------------------------------------------------------------------

void MatchingSocket::Close() {
    // Ends the component as well as the connection, where DelayClose leaves the component alive
    // for steps that still need its status.
    _chatQueue.clear();
    ReleaseWebSocket(true);
    pf::Destroy(gameObject());
}

void MatchingSocket::DelayClose() {
    _chatQueue.clear();
    ReleaseWebSocket(true);
}

void MatchingSocket::ReleaseWebSocket(bool close) {
    if (instance_.Raw() == this) instance_.Reset();
    if (ws) {
        // The list is taken out and emptied before any request is failed, so the queue is already
        // clear for the next connection. The clear is needed because a moved-from container has no
        // guaranteed content.
        const auto pending = std::move(requests);
        requests.clear();
        const auto error = std::make_exception_ptr(pf::Exception("WebSocket is closed"));
        // This only settles the requests. Their callbacks are left to the WaitResponse routines,
        // which see the final state when they next check.
        for (const auto& request : pending) request->SetException(error);
        if (subscriptions_) {
            // The handlers are detached before the close; otherwise closing on purpose would reach
            // OnLost and show the disconnected box.
            ws->OnOpen.Remove(subscriptions_->open);
            ws->OnMessage.Remove(subscriptions_->message);
            ws->OnBinary.Remove(subscriptions_->binary);
            ws->OnError.Remove(subscriptions_->error);
            ws->OnClose.Remove(subscriptions_->close);
            subscriptions_.reset();
        }
        if (close) ws->Close();
        // Ownership moves to the list that Update clears, which leaves ws null, so a second
        // release skips this whole block.
        released_.push_back(std::move(ws));
    }
    // Set even when there was no socket, as this is what ends the loops in ConnectRoutine and
    // PingRoutine.
    state = MatchingSocketState::Closed;
}

void MatchingSocket::OnRequestTimeout() {
    ZuLogger::LogError("[MatchingSocket] Timeout");
    Close();
    ShowDisconnected();
}

void MatchingSocket::ShowDisconnected() {
    // The restart captures nothing of this component, because OnRequestTimeout destroys it before
    // the player can answer the box.
    const auto restart = [] { ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::StartScene); };
    if (auto* box = Box()) {
        box->ShowMessage(LocalizationDB::Dynamic(kDisconnectedRestart), LocalizationDB::Dynamic(kNotice),
                         ZuE_MESSAGE_BOX_TYPE::ERROR_OK, [restart](ZuE_MESSAGE_BOX_CONFIRM_TYPE) { restart(); });
        return;
    }
    // Nobody could confirm the box: the game restarts as its answer would.
    LogUnshown(LocalizationDB::Dynamic(kDisconnectedRestart));
    restart();
}

void MatchingSocket::OnLost(const std::string& why) {
    ZuLogger::LogError(why);
    // While connecting, a refused or failed attempt ends in the connect
    // time-out's box; one box is enough.
    if (state == MatchingSocketState::Connecting) return;
    // The socket is already lost, so it is not asked to close. The release also detaches the
    // handlers, so an error followed by a close event shows one box and not two.
    ReleaseWebSocket(false);
    ShowDisconnected();
}
