#pragma once
// The matchmaking server's client: a component of its own object
// "MatchingSocket" (ZuNetworkManager.CreateMatchingSocket makes it). A queue
// entry or a team prepare room starts with a REST request, whose reply gives
// the matchmaking server's address and the seat key; the socket then connects
// there, enters the queue or the room, pings every 5 s, carries the room's
// chat and bans, and reacts to the server's notices. On "MatchingComplete" it
// makes a battle facade, hands it the battle room, and releases its own
// connection.
//
// - Request ids come from one counter for every matching socket of the run
//   (the first id is 1); "tme" is always 0.
// - A reply is matched to its request by "rid"; a reply that matches none is
//   dropped. A request sent while the socket is not open fails at once.
// - A request unanswered for more than 5000 ms ends the connection at the
//   next ping tick (between 5 and 10 s after it was sent).
// - The status (MatchingStatus) moves Idle -> Matching -> WaitingExit /
//   Matched -> Exited; "MatchingComplete" is ignored once Exited.
//
// Decided:
// - The seat key and the room keys never reach a log line: requests are
//   logged with them redacted (WebSocketLogText).
// - The matchmaking and battle addresses come from the REST server's reply,
//   so they are only as trustworthy as that server: the socket opens what it
//   is given, and "wss://" addresses get the WebSocket's certificate checks.
// - A "MatchingComplete" without a battle address or room key is logged and
//   ignored, as unreadable notice parameters are: no battle socket is made,
//   the status stays, and the player may still leave the queue.
// - Errors and closes while connecting are only logged: the attempt ends in
//   the connect time-out's box, so the player sees one box, not two.
// - Received text that is not an envelope, a binary frame that is not gzip,
//   and unreadable notice parameters are logged and dropped.
// - Lobby screens (the matching strip, the team room tab, the chat widgets,
//   the tournament views) and the tournament manager are above the battle
//   connection: they are reached through the roles dw::MatchingLobbyScreens
//   and dw::MatchingTournamentEntry; a role without a player is a screen that
//   is not there.
// - The socket is never freed inside one of its own WebSocket handlers: a
//   released WebSocket is kept until it has closed, then dropped.
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "battle/connection/messages/IngameRequest.h"
#include "core/app/Callbacks.h"
#include "data/records/MatchingUser.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Json.h"

namespace Duskwarden::Model {
struct BattleOptionParam;
enum class PlayMode : std::int32_t;
} // namespace Duskwarden::Model
namespace Tolvane::WebSocket {
class WebSocket;
}
struct WebSocketMessage;

PF_ENUM(MatchingStatus, std::int32_t, (Idle, 0), (Matching, 1), (Matched, 2), (WaitingExit, 3), (Exited, 4));
PF_ENUM(MatchingSocketState, std::int32_t, (Unconnected, 0), (Connecting, 1), (Connected, 2), (Closing, 3),
        (Closed, 4));
// The matchmaking server's failure codes; 2002 has no name.
PF_ENUM(MatchingError, std::int32_t, (InvalidMatchingMode, 2000), (AlreadyJoinedMatching, 2001),
        (EmptyMatchingToken, 2003), (InvalidCommand, 2004), (NotMatchingUser, 2005), (InvalidRoomKey, 2006),
        (CannotFindRoom, 2007), (NoMoreJoinRoom, 2008), (CannotFindUser, 2009), (ParameterEmpty, 2010),
        (CannotJoinBanUser, 2011), (Unknown, 5000));

// A refused matchmaking request; its text is the code's MatchingError name,
// or the bare number for a code without one.
class MatchingException : public pf::Exception {
public:
    explicit MatchingException(std::int32_t code);
    std::int32_t code = 0;
    static std::string NameOf(std::int32_t code);
    std::string ToString() const { return what(); }
};

// One matchmaking request in flight. A reply with code 200 makes it Done;
// any other code sets a MatchingException (Error); no reply sets "Null
// response". Once final, later replies are ignored.
class MatchingRequest : public IngameRequest {
public:
    MatchingRequest(std::int64_t id, const std::string& method, const pf::JsonValue& param);
    // The reply, whatever its code; none until one came.
    const std::shared_ptr<WebSocketMessage>& Reply() const { return reply_; }
    void SetReply(std::shared_ptr<WebSocketMessage> reply);
    // The request as sent: {"mtd", "rid", "tme": 0, "prm"}.
    const std::string& Text() const { return text_; }

private:
    explicit MatchingRequest(const WebSocketRequest& request);
    std::shared_ptr<WebSocketMessage> reply_;
    std::string text_;
};

// "MatchingComplete": the battle room the server chose.
struct MatchingResult {
    std::string roomKey;
    std::string host; // the battle server's socket address
};
PF_JSON_FIELDS(MatchingResult, roomKey, host);
// "MatchingWaiting": the prepare room and its members.
struct PrepareMatchingResult {
    std::string roomKey;
    std::vector<std::shared_ptr<MatchingUser>> matchingUserList;
};
PF_JSON_FIELDS(PrepareMatchingResult, roomKey, matchingUserList);
// "MatchingBreak": who left, and whether the match had started.
struct MatchingBreakResult {
    std::string nickname;
    bool matchingStart = false;
};
PF_JSON_FIELDS(MatchingBreakResult, nickname, matchingStart);
// The "matchingParam" of "EnterMatching" and "PrepareMatching".
struct MatchingParam {
    std::int64_t userNum = 0;
    std::int32_t rankPoint = 0;
    std::int32_t battleMode = 0;
    std::int32_t difficulty = 0;
    std::string battleSeatKey;
    std::string locationCode;
    bool host = false;
    bool batchEnd = false;
};
PF_JSON_FIELDS(::MatchingParam, userNum, rankPoint, battleMode, difficulty, battleSeatKey, locationCode, host, batchEnd);

class MatchingSocket : public pf::ScriptBehaviour {
public:
    using PlayMode = Duskwarden::Model::PlayMode;
    using BattleOptionParam = Duskwarden::Model::BattleOptionParam;

    static constexpr std::size_t _CHAT_QUEUE_MAX_COUNT = 100;
    static constexpr float PING_INTERVAL = 5.0f;
    // The oldest pending request's age that ends the connection, in ms.
    static constexpr std::int64_t RequestTimeoutMs = 5000;
    // The delayed exits after a successful "ExitMatching", in seconds.
    static constexpr float ExitDelay = 1.0f;
    static constexpr float ExitFallbackDelay = 10.0f;

    MatchingSocket();
    ~MatchingSocket() override;

    // The registered socket, or none.
    static MatchingSocket* Instance() { return instance_.Get(); }
    static MatchingSocket* inst() { return Instance(); }
    // The last request id given out (0 before the first request of the run).
    static std::int64_t LastRequestId() { return lastRequestId; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    MatchingStatus matchingStatus() const { return _matchingStatus; }
    // Logs "Change Matching Status: {0}" on every change.
    void set_matchingStatus(MatchingStatus status);
    MatchingSocketState State() const { return state; }
    // Seconds of frame time a connection attempt may take.
    float connectionTimeOut = 5.0f;
    const std::deque<std::string>& p_chatQueue() const { return _chatQueue; }
    const std::string& p_battleSeatKey() const { return battleSeatKey; }
    // Sent and not yet answered, oldest first.
    const std::deque<std::shared_ptr<MatchingRequest>>& PendingRequests() const { return requests; }

    // --- Queue and room entries: a REST request, then the socket ---
    void EnterNormalMatching(std::int64_t userNum, std::int32_t rankPoint, const BattleOptionParam& battleOption,
                             std::int32_t difficulty);
    void EnterRankMatching(std::int64_t userNum, std::int32_t rankPoint, const BattleOptionParam& battleOption);
    void EnterTournamentMatching(std::int64_t userNum, std::int32_t rankPoint, const BattleOptionParam& battleOption);
    void CreateTeamMatchingPrepareRoom(std::int64_t userNum, const std::string& nickname, std::int32_t rankPoint,
                                       const BattleOptionParam& battleOption, std::int32_t difficulty);
    void JoinTeamMatchingPrepareRoom(std::int64_t userNum, const std::string& nickname, std::int32_t rankPoint,
                                     const BattleOptionParam& battleOption, std::int32_t difficulty,
                                     const std::string& roomKey);

    // --- Requests on the open socket ---
    void StartTeamMatching(const std::string& roomKey);
    // Only while Matching: WaitingExit, "ExitMatching", then the delayed
    // exits; in any other status nothing is sent and the callback never runs.
    void ExitMatching(Callback callback);
    // An empty message is ignored.
    void SendChatMessage(const std::string& message);
    void UserBan(const std::string& nickname, Callback callback);
    // Adds "nick : msg" to the chat queue (at most 100 lines, the oldest
    // dropped) and hands the queue to the chat widget shown.
    void CreateChat(const std::string& nick, const std::string& msg);

    // A team match has been started (StartTeamMatching sets it).
    bool p_startTeamMatching() const { return startTeamMatching_; }
    void set_p_startTeamMatching(bool started) { startTeamMatching_ = started; }

    // Clears the chat, releases the connection and destroys the object.
    void Close();
    // Clears the chat and releases the connection; the object stays.
    void DelayClose();

private:
    struct Subscriptions;
    struct Entry;
    using ResponseCallback = std::function<void(const std::shared_ptr<MatchingRequest>&, bool ok)>;

    void Enter(const Entry& entry);
    void Connect(const std::string& url, std::function<void()> onConnect);
    static pf::Routine ConnectRoutine(MatchingSocket* self, std::string url, std::function<void()> onConnect);
    static pf::Routine PingRoutine(MatchingSocket* self);
    static pf::Routine WaitResponse(std::shared_ptr<MatchingRequest> request, ResponseCallback callback);
    static pf::Routine DelayExit(MatchingSocket* self, Callback callback, float seconds, bool ignoreMatchingStatus);
    void CheckServerExitStatus(Callback callback, bool ignoreMatchingStatus);
    void Send(const std::string& method, pf::JsonValue param, ResponseCallback callback);
    bool SocketOpen() const;

    void OnOpen();
    void OnMessage(const std::string& text);
    void OnBinary(const std::string& bytes);
    void OnResponse(const std::shared_ptr<WebSocketMessage>& reply);
    void OnNotification(const WebSocketMessage& message);
    void OnRequestTimeout();
    void OnLost(const std::string& why);
    static void ShowDisconnected();
    void ReleaseWebSocket(bool close);

    void HandleEnter(PlayMode mode);
    void HandleEnterRoom();
    void HandleError(const MatchingRequest& request);
    void JoinMatchedRoom(const MatchingResult& result);

    std::deque<std::string> _chatQueue;
    std::string battleSeatKey;
    MatchingStatus _matchingStatus = MatchingStatus::Idle;
    std::unique_ptr<Tolvane::WebSocket::WebSocket> ws;
    std::unique_ptr<Subscriptions> subscriptions_;
    std::vector<std::unique_ptr<Tolvane::WebSocket::WebSocket>> released_;
    MatchingSocketState state = MatchingSocketState::Unconnected;
    std::deque<std::shared_ptr<MatchingRequest>> requests;
    pf::RoutineHandle connecting_;
    bool startTeamMatching_ = false;

    static inline std::int64_t lastRequestId = 0;
    inline static pf::Ref<MatchingSocket> instance_;
};
