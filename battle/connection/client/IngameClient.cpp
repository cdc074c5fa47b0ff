/*
 * Runs the websocket connection to the game server: it connects within a time limit, numbers the
 * requests, matches replies to them by id and queues notifications for the owner to fetch. A typed
 * request waits in two lists, requests_ for its state and responseList_ for its callback;
 * OnResponse settles both, and ReleaseWebSocket fails whatever is left. A socket let go is parked
 * in released_ until Update finds it closed. Close and error events decide here whether the
 * connection watch should reconnect.
 */
#include "battle/connection/client/IngameClient.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "battle/connection/client/ConnectionBattleScreens.h"
#include "battle/connection/client/ConnectionSpectatorScreens.h"
#include "battle/connection/client/ConnectionTutorial.h"
#include "battle/connection/client/IngameClientOwner.h"
#include "battle/connection/client/IngameClientReceiver.h"
#include "battle/connection/client/IngameConnectionWatch.h"
#include "battle/connection/client/IngameClientResponse.h"
#include "battle/connection/client/OvikLatencyLogger.h"
#include "battle/connection/client/OvikPingChecker.h"
#include "battle/connection/messages/IngameRequest.h"
#include "battle/connection/messages/PendingRequests.h"
#include "battle/connection/messages/WebSocketLogText.h"
#include "battle/connection/messages/WebSocketMessage.h"
#include "battle/connection/messages/WebSocketRequest.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/log/EventLogger.h"
#include "core/log/LogThrottle.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "net/websocket/WebSocket.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Format.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeSpan.h"

namespace {

using Tolvane::WebSocket::WebSocket;

const std::string kDisconnected = "게임 서버와 접속이 끊겼습니다.";
const std::string kCannotConnect = "서버에 접속할 수 없습니다";
const std::string kNotice = "알림";
constexpr float PingInterval = 5.0f;

std::string StateName(IngameClientStates state) { return PfEnumTable(state).ToString(state); }

// A box whose OK (or ERROR_OK) goes back to the start scene.
void ShowErrorToStart(const std::string& message, const std::string& title) {
    auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>();
    // Without a message box nothing is shown and the scene stays as it is.
    if (!box) return;
    box->ShowMessage(message, title, ZuE_MESSAGE_BOX_TYPE::ERROR_OK, [](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
        if (answer != ZuE_MESSAGE_BOX_CONFIRM_TYPE::CANCEL)
            ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::StartScene);
    });
}

// An exception_ptr can be read only by throwing it again; null, or something not derived from
// std::exception, gives "unknown".
std::string MessageOf(const std::exception_ptr& error) {
    if (!error) return "unknown";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown";
    }
}

} // namespace

// The five handlers of one socket, removed together.
struct IngameClient::Subscriptions {
    pf::EventToken message, binary, open, close, error;
};

// Starting at the present time lets the 30 s test in OnClose work before the first ping has been
// sent.
IngameClient::IngameClient() : lastPingTime_(pf::DateTime::Now()) {}

// Defaulted here because Subscriptions is complete only in this file, and the unique_ptr that
// holds it needs the full type to delete it.
IngameClient::~IngameClient() = default;

// --- Connecting ----------------------------------------------------------

void IngameClient::Connect(const std::string& url, std::function<void()> onConnect) {
    // A socket of an earlier Connect that is still there goes first, with
    // its pending requests, so no reply of the old connection is awaited.
    if (ws_) ReleaseWebSocket(true);
    exception_ = nullptr;
    requestIdQueue_.clear();
    // Set before the routine starts: WaitingConnect waits only as long as the state is Connecting.
    state_ = IngameClientStates::Connecting;
    // The wait of an earlier Connect is stopped, or its timeout could close the new socket.
    StopRoutine(connecting_);
    socketOpened_ = false;
    connecting_ = StartRoutine(WaitingConnect(this, url, std::move(onConnect)), "WaitingConnect");
}

// The url and the callback are taken by value so that they live in the routine's frame; references
// would dangle once Connect has returned.
pf::Routine IngameClient::WaitingConnect(IngameClient* self, std::string url, std::function<void()> onConnect) {
    // The socket is opened only when the routine resumes after this. A Close in that gap stops the
    // routine, and no socket is made.
    co_yield nullptr;
    self->OpenSocket(url);
    float elapsed = 0.0f;
    bool timedOut = false;
    // Once for the wait, not for every frame of it: the loop runs only while
    // the state stays Connecting, and its end is logged below.
    if (self->state_ == IngameClientStates::Connecting)
        ZuLogger::Debug(pf::Format("==========[WaitingConnect.while] : [{0}][{1}]", url, StateName(self->state_)));
    while (self->state_ == IngameClientStates::Connecting) {
        co_yield nullptr;
        elapsed += pf::Time::DeltaTime();
        if (elapsed > self->connectionTimeOut) {
            timedOut = true;
            break;
        }
        co_yield nullptr;
    }
    ZuLogger::Debug(pf::Format("==========[WaitingConnect.while end] : [{0}][{1}]", url, StateName(self->state_)));
    if (timedOut) {
        ZuLogger::Debug(
            pf::Format("==========[WaitingConnect.while TimeOut] : [{0}][{1}]", url, StateName(self->state_)));
        // A timeout ends the attempt: the socket is closed, the owner, if there is one, destroys
        // its object a second later, the player is sent to the start scene by the box, and
        // onConnect does not run.
        self->Close();
        if (auto* owner = self->gameObject()->GetComponent<dw::IngameClientOwner>()) owner->DestroySocket(1.0f);
        ShowErrorToStart(LocalizationDB::Dynamic(kCannotConnect), LocalizationDB::Dynamic(kNotice));
        co_return;
    }
    if (onConnect) onConnect();
    ZuLogger::Debug(
        pf::Format("==========[WaitingConnect.while onConnect] : [{0}][{1}]", url, StateName(self->state_)));
}

void IngameClient::OpenSocket(const std::string& url) {
    // From here on Close leaves the waiting routine alone and closes the socket itself.
    socketOpened_ = true;
    // A fresh socket has not been asked to close; OnClose reads this to tell a lost connection
    // from one the client ended.
    closeAsked_ = false;
    ws_ = std::make_unique<WebSocket>();
    // A frame past what a message may be is refused by its header, before a
    // buffer is made for it, not dropped once it has arrived.
    ws_->MaxMessageBytes = MaxMessageBytes;
    subscriptions_ = std::make_unique<Subscriptions>();
    subscriptions_->message = ws_->OnMessage.Add([this](WebSocket*, const std::string& text) { OnMessage(text); });
    subscriptions_->binary = ws_->OnBinary.Add([this](WebSocket*, const Tolvane::WebSocket::Bytes& bytes) {
        // The view borrows the socket's bytes for this call only; OnBinary inflates them into a
        // string of its own.
        OnBinary(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    });
    subscriptions_->open = ws_->OnOpen.Add([this](WebSocket*) { OnOpen(); });
    subscriptions_->close = ws_->OnClose.Add(
        [this](WebSocket*, bool wasClean, Tolvane::WebSocket::WebSocketStatusCodes code, const std::string& reason) {
            OnClose(wasClean, static_cast<int>(code), reason);
        });
    subscriptions_->error = ws_->OnError.Add([this](WebSocket*, const std::exception& error) { OnError(error); });
    // Opened last, so that no event can come before its handler is attached.
    ws_->Open(url);
}

void IngameClient::OnOpen() {
    EnableInternetCheck(true);
    // Leaving Connecting is what ends the loop in WaitingConnect.
    state_ = IngameClientStates::Connected;
    if (ws_) OvikPingChecker::Instance()->PingTest(ws_->pingHost(), PingInterval);
}

void IngameClient::Close() {
    // The state decides what the call does: nothing when Unconnected or Closing, a reconnect when
    // already Closed, a close otherwise.
    switch (state_) {
    case IngameClientStates::Unconnected:
    case IngameClientStates::Closing: return;
    case IngameClientStates::Closed: Reconnect(); return;
    default: break;
    }
    // Connect has been called but its socket is not open yet: stopping the routine keeps it from
    // opening one after this Close.
    if (!socketOpened_) StopRoutine(connecting_);
    // Set before the socket is closed, so an OnClose raised inside that call already sees that the
    // client asked for it.
    closeAsked_ = true;
    // With no socket there will be no close event to set the state, so it is set directly.
    if (ws_)
        ws_->Close();
    else
        state_ = IngameClientStates::Closed;
}

// --- Sending -----------------------------------------------------------------

bool IngameClient::SocketOpen() const { return ws_ && ws_->State() == Tolvane::WebSocket::WebSocketStates::Open; }

WebSocketRequest IngameClient::req(std::string_view method, const std::vector<pf::JsonValue>& nameValues) {
    // Raised before use, so ids grow by one with each request; OnClose relies on this to find the
    // request after the last one answered.
    ++lastRequestId_;
    return WebSocketRequest(std::string(method), lastRequestId_, timeSync.PosixTime(), nameValues);
}

void IngameClient::QueueId(std::int64_t id) {
    // Keeps the newest MaxQueuedIds ids: once the queue is over the limit the oldest leave at the
    // front.
    requestIdQueue_.push_back(id);
    while (requestIdQueue_.size() > MaxQueuedIds) requestIdQueue_.pop_front();
}

void IngameClient::DropQueuedId(std::int64_t id) {
    // An id that has already left the queue is no error: nothing is erased.
    auto found = std::find(requestIdQueue_.begin(), requestIdQueue_.end(), id);
    if (found != requestIdQueue_.end()) requestIdQueue_.erase(found);
}

void IngameClient::SendTyped(const WebSocketRequest& request, const std::type_info& resultType,
                             std::unique_ptr<IResponse> entry, bool isBlockTouch) {
    auto ingameRequest = std::make_shared<IngameRequest>(request, &resultType);
    // The entry and requests_ share one request object, so a reply or failure set through the list
    // is also what the entry's callback finds.
    entry->ingameRequest = ingameRequest;
    if (!SocketOpen()) {
        ZuLogger::DebugHighlight("ws null");
        if (auto* battle = dw::RoleOf<dw::ConnectionBattleScreens>())
            battle->ActionLog(LocalizationDB::Dynamic(kDisconnected));
        // A refused request enters neither list, so no later reply or release can touch it; the
        // entry is told now and goes with this call.
        entry->Refuse();
        return;
    }
    ingameRequest->SetRequestTime(pf::DateTime::UtcNow());
    // Listed before the send: if the socket fails inside Send, the release cancels what is in
    // requests_, and the check further down then finds this request final.
    requests_.push_back(ingameRequest);
    QueueId(lastRequestId_);
    const std::string text = request.ToJson();
    OvikLatencyLogger::Save(request.id);
    ws_->Send(text);
    if (isBlockTouch) BlockControl(true);
    if (ZuLogger::Wants(dw::LogLevel::Log))
        ZuLogger::Debug("<color=#86E57F>[Client]</color>" + WebSocketLogText::Redacted(text) + " " +
                        gameObject()->Name());
    // A socket that failed while sending has released its requests already:
    // this one's caller hears of it as the others did.
    if (IngameRequestStatesExtensions::IsFinal(ingameRequest->State())) {
        entry->ExcuteCallback();
        return;
    }
    // Listed only after the send has held. Had the entry been there earlier, a failure inside Send
    // would have run its callback during the release and again above.
    responseList_.push_back(std::move(entry));
}

std::shared_ptr<IngameRequest> IngameClient::Send(const std::string& method, const pf::JsonValue& param) {
    // The ping time is noted even when the socket turns out not to be open.
    if (method == IngameRequestCatalogue::PingMethod) {
        lastPingTime_ = pf::DateTime::Now();
        ZuLogger::Debug(pf::Format("[IngameClient.Send] check ping time = {0}", lastPingTime_.ToString()));
    }
    ++lastRequestId_;
    const WebSocketRequest request(method, lastRequestId_, timeSync.PosixTime(), param);
    // No result type and no response entry: the caller follows the outcome on the returned
    // request.
    auto ingameRequest = std::make_shared<IngameRequest>(request, nullptr);
    QueueId(request.id);
    if (SocketOpen()) {
        requests_.push_back(ingameRequest);
        const std::string text = request.ToJson();
        ws_->Send(text);
        BlockControl(true);
        if (ZuLogger::Wants(dw::LogLevel::Log))
            ZuLogger::Debug("<color=#86E57F>[Client]</color> " + WebSocketLogText::Redacted(text));
        ingameRequest->SetRequestTime(pf::DateTime::UtcNow());
    } else {
        // A request that was not sent is taken out of the id queue again and returned already
        // failed, so the caller need not test for null.
        DropQueuedId(request.id);
        ingameRequest->SetException(std::make_exception_ptr(pf::Exception("WebSocket is not open")));
    }
    OvikLatencyLogger::Save(request.id);
    return ingameRequest;
}

void IngameClient::BlockControl(bool open) {
    // The loaded scene picks whose overlay is switched, the battle's or the spectator's; in other
    // scenes, or without the role's player, nothing happens.
    const ZuGameManager& game = ZuGameManager::Instance();
    if (game.IsLoadedScene(ZuE_GAMESCENE_TYPE::Ingame)) {
        if (auto* battle = dw::RoleOf<dw::ConnectionBattleScreens>()) battle->ShowLoading(open);
    } else if (game.IsLoadedScene(ZuE_GAMESCENE_TYPE::Observer)) {
        if (auto* spectator = dw::RoleOf<dw::ConnectionSpectatorScreens>()) spectator->ShowLoading(open);
    }
}

// --- Receiving ---------------------------------------------------------------

void IngameClient::OnBinary(std::string_view bytes) {
    std::string text;
    try {
        // The limit applies to the inflated size, so a small frame cannot grow without bound. A
        // frame that fails to inflate is dropped and the connection goes on.
        text = WebSocketMessage::Inflate(bytes, MaxMessageBytes);
    } catch (const std::exception& error) {
        ZuLogger::Debug(
            pf::Format("[IngameClient.OnBinary] dropped a frame of {0} bytes: {1}", bytes.size(), error.what()));
        return;
    }
    OnMessage(text);
}

void IngameClient::OnMessage(const std::string& text) {
    // Checked before decoding, so an oversized text costs no parse.
    if (text.size() > MaxMessageBytes) {
        ZuLogger::LogError(pf::Format("[IngameClient.OnMessage] dropped a message of {0} bytes, more than {1}",
                                      text.size(), MaxMessageBytes));
        return;
    }
    std::shared_ptr<WebSocketMessage> message;
    try {
        message = std::make_shared<WebSocketMessage>(WebSocketMessage::Decode(text));
    } catch (const std::exception& error) {
        ZuLogger::LogError(
            pf::Format("[IngameClient.OnMessage] dropped a message that is not an envelope: {0}", error.what()));
        return;
    }
    // A bad stamp costs only the clock correction; the message itself is still handled.
    if (!timeSync.Adjust(message->time))
        ZuLogger::LogError(
            pf::Format("[IngameClient.OnMessage] stamp {0} is not a time: the clock is left", message->time));
    if (message->IsNotification()) {
        // The redacted text costs a parse and a dump of the whole message:
        // built only when a view shows the line.
        if (ZuLogger::Wants(dw::LogLevel::Log))
            ZuLogger::Debug(
                pf::Format("[RecvNotification] {0}:{1}", message->method, WebSocketLogText::Redacted(text)));
        // When the queue is full the new notification is dropped and those already waiting keep
        // their order.
        if (notifications_.size() >= MaxQueuedNotices) {
            ++droppedNotices_;
            dw::LogThrottle::Shared().Write(
                "IngameClient.NoticeQueueFull", dw::LogLevel::Error,
                pf::Format("[IngameClient.OnMessage] {0} notifications wait, the most kept: {1} dropped",
                           notifications_.size(), dw::ClipForLog(message->method)));
            return;
        }
        notifications_.push_back(std::move(message));
        // Called after the message is queued, so an owner that fetches at once finds it.
        CheckAndAddNotiSocket();
        return;
    }
    if (message->code == WebSocketMessage::SuccessCode)
        ZuLogger::Debug(pf::Format("[Recv] {0}:{1}", message->id, message->code));
    else
        ZuLogger::Log(pf::Format("[RecvError] {0}:{1}", message->id, message->code));
    OnResponse(message);
}

void IngameClient::OnResponse(const std::shared_ptr<WebSocketMessage>& reply) {
    // Done before the id is looked up, so a reply that no request waits for lifts the overlay too.
    BlockControl(false);
    OvikLatencyLogger::Check(reply->id);
    DropQueuedId(reply->id);

    const std::shared_ptr<IngameRequest> request = TakePending(requests_, reply->id);
    if (!request) {
        ZuLogger::Log(pf::Format("[IngameClient.OnResponse] no request waits for rid {0}: dropped", reply->id));
        return;
    }
    // Only an id this client sent counts as answered: the peer may put any
    // number in "rid", and a close names the request after this one.
    lastResponseRid_ = reply->id;
    const pf::TimeSpan elapsed = request->Elasped();
    // Ticks divided by the ticks in a millisecond give the round trip in milliseconds, which the
    // clock uses together with the server's stamp.
    timeSync.Update(reply->time, elapsed.Ticks() / pf::TimeSpan::TicksPerMillisecond);
    // The reply is stored before the callback runs, since the callback's entry shares this
    // request.
    request->SetResponse(reply);
    // A ping goes through Send and has no entry in responseList_, so the search below would report
    // it as missing.
    if (request->RequestMethod() == IngameRequestCatalogue::PingMethod) return;

    auto entry = std::find_if(responseList_.begin(), responseList_.end(),
                              [&](const auto& response) { return response->GetRid() == reply->id; });
    if (entry == responseList_.end()) {
        ZuLogger::LogError("[IngameClient.OnResponse] response is not found");
        return;
    }
    // Taken out of the list before its callback runs: the callback may send another request, which
    // changes responseList_ and would invalidate the iterator.
    std::unique_ptr<IResponse> response = std::move(*entry);
    responseList_.erase(entry);
    response->ExcuteCallback();
}

// --- Closing and releasing -----------------------------------------------------

void IngameClient::DetachSocket() {
    if (!ws_) return;
    if (subscriptions_) {
        ws_->OnMessage.Remove(subscriptions_->message);
        ws_->OnBinary.Remove(subscriptions_->binary);
        ws_->OnOpen.Remove(subscriptions_->open);
        ws_->OnClose.Remove(subscriptions_->close);
        ws_->OnError.Remove(subscriptions_->error);
        subscriptions_.reset();
    }
    // Parked rather than destroyed, because this can run inside one of the socket's own events.
    released_.push_back(std::move(ws_));
}

void IngameClient::ReleaseWebSocket(bool close, bool callBack) {
    std::vector<std::unique_ptr<IResponse>> waiting;
    if (ws_) {
        std::deque<std::shared_ptr<WebSocketMessage>> queued;
        // Swapped out first, so each waiting notification is handed over at most once and a
        // handler that touches the queue cannot disturb the loop.
        queued.swap(notifications_);
        for (const auto& message : queued) {
            // Looked up for every message, since handling one may change the object's components.
            // The owner goes before the receiver; with neither, the remaining messages are
            // discarded.
            auto* owner = GetComponent<dw::IngameClientOwner>();
            auto* receiver = owner ? nullptr : GetComponent<dw::IngameClientReceiver>();
            if (!owner && !receiver) break;
            try {
                if (owner)
                    owner->EndSocketMessage(*message);
                else
                    receiver->EndSocketMessage(*message);
            } catch (const std::exception& error) {
                // One message that fails does not keep the rest from being delivered.
                ZuLogger::LogException(error);
            }
        }
        waiting = CancelRequests(std::make_exception_ptr(pf::Exception("WebSocket is closed")));
        // DetachSocket moves ws_ away; the raw pointer stays valid because the socket lives on in
        // released_.
        WebSocket* socket = ws_.get();
        DetachSocket();
        // The handlers are already removed, so this close does not come back through OnClose.
        if (close) socket->Close();
    } else {
        waiting = CancelRequests(std::make_exception_ptr(pf::TimeoutException("The operation has timed out.")));
    }
    // Set before the callbacks: one that calls Connect would otherwise have its Connecting state
    // overwritten with Closed.
    state_ = IngameClientStates::Closed;
    // Every caller hears of its failure: a request that is never answered
    // must not leave its caller waiting (a popup in its call state, an action
    // state that only the reply resets). Not while the client is being
    // destroyed: the callers on this object may be going with it.
    if (!callBack) return;
    for (const auto& entry : waiting) entry->ExcuteCallback();
}

std::vector<std::unique_ptr<IngameClient::IResponse>> IngameClient::CancelRequests(std::exception_ptr error) {
    ZuLogger::LogWarning(pf::Format("[IngameClient.CancelRequests] ex msg = {0}", MessageOf(error)));
    // Holds the requests of the latest cancellation only; OnClose reads it to name the request
    // that was waiting.
    canceledRequests_.clear();
    for (const auto& request : requests_)
        canceledRequests_.push_back(CanceledRequest{request->RequestId(), request->RequestMethod()});
    // Both lists are emptied before an exception is set, so code that reacts to it finds nothing
    // pending. The entries are returned with their callbacks not yet run, which is left to
    // ReleaseWebSocket.
    const auto pending = std::move(requests_);
    requests_.clear();
    auto waiting = std::move(responseList_);
    responseList_.clear();
    for (const auto& request : pending) request->SetException(error);
    return waiting;
}

void IngameClient::OnClose(bool wasClean, int code, const std::string& reason) {
    // Worked out first, because ReleaseWebSocket sets the state to Closed and its callbacks may
    // change the scene. Only an unclean close that the client did not ask for, during a match,
    // counts as lost.
    const bool lost = !wasClean && !closeAsked_ && state_ != IngameClientStates::Unconnected &&
                      ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::Ingame);
    EnableInternetCheck(false);
    ReleaseWebSocket(false);
    if (auto* battle = dw::RoleOf<dw::ConnectionBattleScreens>())
        if (ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::Ingame)) battle->ShowLoading(false);
    if (wasClean) {
        // Clean is no proof of health: a frame the client refused ends clean once the
        // peer answers the close, and only the code says so.
        if (code != static_cast<int>(Tolvane::WebSocket::WebSocketStatusCodes::Normal))
            ZuLogger::LogWarning(
                pf::Format("[IngameClinet.OnClose] wasClean: {0}, code: {1}, reason: {2}", wasClean, code, reason));
        return;
    }
    ZuLogger::LogError(
        pf::Format("[IngameClinet.OnClose] wasClean: {0}, code: {1}, reason: {2}", wasClean, code, reason));
    std::string method = "Unknown";
    if (canceledRequests_.empty()) {
        ZuLogger::LogError("[IngameClient.OnClose] request is null");
    } else {
        // The request sent after the last one answered, found without adding
        // to the last answered id.
        auto found = std::find_if(canceledRequests_.begin(), canceledRequests_.end(),
                                  [&](const CanceledRequest& request) {
                                      // With 7 answered last and 8 and 9 cancelled, 8 matches. If
                                      // 8 is not among them, the method stays "Unknown".
                                      return request.rid > lastResponseRid_ && request.rid - 1 == lastResponseRid_;
                                  });
        if (found == canceledRequests_.end()) {
            ZuLogger::LogError("[IngameClient.OnClose] rid is not exist");
        } else {
            method = found->method;
            ZuLogger::LogError(pf::Format("[IngameClient.OnClose] rid = {0} / method = {1}", found->rid, method));
        }
    }
    // Reported only if the last ping is at most 30 s old: after a ping at 12:00:00 a close at
    // 12:00:20 is reported, one at 12:00:40 is not.
    if (lastPingTime_.AddSeconds(30) >= pf::DateTime::Now()) EventLogger::Instance().LogSocketDisconnected(method);
    if (lost) Reconnect();
}

void IngameClient::OnError(const std::exception& error) {
    OvikLatencyLogger::disconnectCount() += 1;
    EnableInternetCheck(false);
    ReleaseWebSocket(false);
    const std::string text = error.what();
    // Only the text is kept, since copying through the base reference would lose the exception's
    // real type.
    exception_ = std::make_exception_ptr(pf::Exception(text));
    ZuLogger::LogError("[IngameClient.OnError] " + text);
    const bool tutorial = dw::TutorialRunning();
    // In a tutorial that has not reached PLAYEND the player goes back to the start scene instead
    // of reconnecting.
    if (tutorial && ZuGameManager::Instance().p_modeStatus() != ZuE_GAME_MODE::PLAYEND) {
        ShowErrorToStart(LocalizationDB::Dynamic(kDisconnected), text);
    } else if (!isReconnecting) {
        Reconnect();
    } else {
        ZuLogger::LogError("[IngameClient.OnError] isReconnecting is true");
        // An error during a reconnect starts no second one here; clearing the flag lets the next
        // error do so.
        isReconnecting = false;
    }
}

void IngameClient::Reconnect() { Watch().Reconnect(); }

IngameConnectionWatch& IngameClient::Watch() {
    // Made on first use and kept, so its state carries over from one socket to the next.
    if (!watch_) watch_ = std::make_unique<IngameConnectionWatch>(*this);
    return *watch_;
}

void IngameClient::EnableInternetCheck(bool enable) { Watch().Enable(enable); }

// Does not create the watch: one that was never made counts as not running.
bool IngameClient::InternetCheckEnabled() const { return watch_ && watch_->Running(); }

void IngameClient::Update() {
    // Runs from the frame update, not from a socket's event, so a closed socket can be destroyed
    // here.
    std::erase_if(released_,
                  [](const auto& socket) { return socket->State() == Tolvane::WebSocket::WebSocketStates::Closed; });
}

void IngameClient::OnDestroy() {
    StopRoutine(connecting_);
    // Closes the socket and cancels its requests, but runs no callbacks.
    ReleaseWebSocket(true, false);
}

// --- Notifications ---------------------------------------------------------------

void IngameClient::CheckAndAddNotiSocket() {
    if (auto* owner = Owner()) owner->CheckAndAddNotiSocket();
}

dw::IngameClientOwner* IngameClient::Owner() {
    // Asked on every notification: the casts over the object's components run
    // again only once its component list has changed, or the owner found is
    // dying (a finder skips it then).
    const pf::SceneObject* object = gameObject();
    if (!ownerLooked_ || ownerVersion_ != object->ComponentsVersion() ||
        (ownerComponent_ && ownerComponent_->IsDying())) {
        owner_ = GetComponent<dw::IngameClientOwner>();
        // The owner is found by its interface, so the cast gets the component behind it, whose
        // dying can be asked; it is null when there is no owner.
        ownerComponent_ = dynamic_cast<pf::Component*>(owner_);
        ownerVersion_ = object->ComponentsVersion();
        // Remembers that the search was made, so a null result is kept too and not searched for
        // again until the component list changes.
        ownerLooked_ = true;
    }
    return owner_;
}

bool IngameClient::TryGetNextNotification(std::shared_ptr<WebSocketMessage>& webSocketMsg) {
    if (notifications_.empty()) {
        // An empty queue also clears the caller's pointer, so no earlier message is taken for a
        // new one.
        webSocketMsg = nullptr;
        return false;
    }
    // Taken from the front, so notifications leave in the order they arrived.
    webSocketMsg = std::move(notifications_.front());
    notifications_.pop_front();
    return true;
}

std::string IngameClient::GetExecuteType(std::string_view method) const {
    // The match is exact and case-sensitive: "Dead" gives "Que", "dead" gives the empty string.
    return method == "Dead" || method == "Win" ? "Que" : "";
}
