#pragma once
// The battle facade: the one entry through which the client talks to a
// battle server. A component of the battle socket object, beside the battle
// client IngameClient (its only sender) and, once attached, one notification
// receiver. The newest facade is the instance; an older one's routines end
// when it is replaced.
//
// What runs here of its own:
// - The restricted-area countdown: whole seconds of real time (unaffected by
//   time scaling), the fraction carried into the next tick, paused while the
//   lobby scene is loaded, never below 0; it ends once the game mode status
//   is PLAYEND or a newer facade exists.
// - The battle "ping": none when StartPing is called, then one every 30 s
//   while the client is connected (a tick while it is not sends nothing and
//   the chain goes on). ResetPing puts the next one 30 s later.
// - The end of a game: GetGameResult, 0.3 s later one POST "/battle/result"
//   with the latency report, then the reward on the result screen. A second
//   call in the same battle ends after its wait without calling back; a
//   missing result shows "NULL RESULT" and allows another try.
//
// Decided:
// - What the facade reaches above the battle connection (HUD, map, result
//   screen, tutorial, panels) goes through dw::IngameSocketHooks; an empty
//   slot is a part that is not there and its step is skipped.
// - The client is taken from the object when the component wakes and again
//   when it starts (the socket template adds it after the facade), and never
//   again after CloseSocket.
// - The team and observer receivers come through their slots; without one,
//   the solo receiver is attached and the missing one is logged.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/connection/notifications/NotificationDelivery.h"
#include "core/app/Callbacks.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

class IngameClient;
class Ingame_Socket_Notification;
struct WebSocketMessage;
namespace Duskwarden::Model {
enum class PlayMode : std::int32_t;
struct BattleResult;
struct LatencyBattleResultModel;
struct SearchResult;
} // namespace Duskwarden::Model

// The records of the rooms, the rejoin and the leaving.
class IngameRequest;
namespace pf {
class DateTime;
}
namespace Tolvane::Http {
class HttpRequest;
}
namespace Duskwarden::Model {
struct BaseRoomResult;
struct BattleOptionParam;
struct BroadcastReadyRoom;
class DeadReasonResult;
struct IngameServerInfo;
class MyInfoData;
struct ObserverActionResult;
struct ReloadTeamResult;
struct TeamFormationInfo;
} // namespace Duskwarden::Model

class Ingame_Socket : public pf::ScriptBehaviour, public NotificationAnswerer {
public:
    static constexpr float PING_INTERVAL = 30.0f;
    // The wait before the reward request.
    static constexpr float ResultDelay = 0.3f;

    using BattleResultCallback = std::function<void(std::shared_ptr<Duskwarden::Model::BattleResult>)>;

    // Who watches a custom room (the room operations read it).
    struct ObserverInfo {
        bool isObserver = false;
        std::string observerNick;
        std::int64_t observerUserNum = 0;
    };

    Ingame_Socket();
    ~Ingame_Socket() override;

    // The live facade, or none.
    static Ingame_Socket* instance() { return instance_.Get(); }
    static Ingame_Socket* Instance() { return instance(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The battle is entered from the lobby flow (the intro plays its door
    // animation and music only then).
    void SetStartAtLobby(bool value) { fStartGame = value; }
    bool IsStartedFromLobby() const { return fStartGame; }

    // --- The restricted-area countdown ---
    bool p_isTimerStart() const { return isTimerStart_; }
    void set_p_isTimerStart(bool value) { isTimerStart_ = value; }
    // The countdown routine; started when the component starts, and again by
    // the in-battle overlay while it has not ticked.
    pf::Routine TimeProcess();
    // A value of 0 or more becomes the seconds left; a negative one is ignored.
    void SetLeftTime(int seconds);
    int p_fieldRestrictRemainSec() const { return m_fieldRestrictRemainSec; }

    // --- The battle ping ---
    void StartPing();
    void ResetPing();
    // A ping routine is scheduled.
    bool p_isPingScheduled() const { return pingSequence.IsRunning(); }

    // Stores the callback only in the practice tutorial (game mode TUTORIAL).
    void SetWarningWeaponMasteryCallback(std::function<void()> callback);
    const std::function<void()>& warningWeaponMasteryCallback() const { return warningWeaponMastery_updateCallback; }

    // The battle client exists and reconnects.
    bool isReconnecting() const;
    // One queued notification delivered at once by the receiver, as the client
    // releases its socket.
    void EndSocketMessage(const WebSocketMessage& message);
    // Logs and removes the battle client; the facade stays for the result
    // screens.
    void CloseSocket();
    // Logs the object's name and the delay, then destroys the socket's
    // object after `delay` seconds.
    void DestroySocket(float delay);
    // The client's round trip in seconds; 0 without a client.
    float GetLatency() const;

    // --- The end of a game ---
    // Logs, then in a guided tutorial shows the scenario result (no callback,
    // no request); otherwise starts BattleResult.
    void GetGameResult(BattleResultCallback callback);
    pf::Routine BattleResult(BattleResultCallback callback);
    // The latency report of this battle.
    Duskwarden::Model::LatencyBattleResultModel GetLaytencyLog() const;
    bool BanExitResult = false;

    // Puts the HUD back into its idle field state after a rejoin.
    void RestartUI();

    // Attaches the receiver once (observer, else team for a team mode, else
    // solo) and starts a pump on it; a later call reuses the receiver.
    void Notification(Duskwarden::Model::PlayMode mode, bool observer);
    Ingame_Socket_Notification* notification() const;

    // The battle client on this object; none after CloseSocket.
    IngameClient* ingameClientComp() const;

    // An area move is under way.
    void SetMovingMap(bool moving) { isMovingMap = moving; }
    bool IsMovingMap() const { return isMovingMap; }
    // Search results waiting to be shown; made when the component starts.
    std::deque<std::shared_ptr<Duskwarden::Model::SearchResult>>* SearchResultList() { return searchResults_.get(); }

    // --- Area moves, search and rest ---

    // --- Fights ---

    // --- Items ---

    // --- Rooms ---
    // Each runs on a fresh facade (ZuNetworkManager::CreateSocket): the REST
    // request where the room needs one, the connection to the battle server,
    // the room request, then the waiting room with the ping and the
    // notification pump. A REST error shows a box and leaves the facade idle;
    // a failed room request goes to the failed-reply handler and closes the
    // client; a battle server that cannot be reached shows the connect box
    // and destroys the socket object.
    //
    // Room keys, seat keys and passwords are never logged.
    using RoomResult = Duskwarden::Model::BaseRoomResult;
    void CreatePrivateRoom(const Duskwarden::Model::BattleOptionParam& battleOption,
                           Duskwarden::Model::PlayMode playMode);
    void CreateReadyRoom(const Duskwarden::Model::BroadcastReadyRoom& readyRoom,
                         const Duskwarden::Model::IngameServerInfo& serverInfo, Duskwarden::Model::PlayMode playMode,
                         bool isChatRestricted);
    // No server info: logged, nothing else. The reply goes straight to the
    // room's start, never to the waiting room.
    void CreateTutorialRoom(Duskwarden::Model::PlayMode playMode,
                            const std::optional<Duskwarden::Model::IngameServerInfo>& serverInfo);
    // The caller shows the loading overlay. A player who came through an
    // invitation joins in the region of the invitation.
    void JoinPrivateRoom(Duskwarden::Model::BattleOptionParam battleOption, const std::string& roomKey,
                         Duskwarden::Model::PlayMode playMode);
    void JoinReadyRoom(const Duskwarden::Model::IngameServerInfo& serverInfo, const std::string& roomKey,
                       Duskwarden::Model::PlayMode playMode, bool isChatRestricted);
    void JoinScenario(int taskNum, Duskwarden::Model::PlayMode playMode);
    // After matchmaking, and for a battle not yet started found at start-up
    // (fromTitle) or by the REST error action. A failed join leaves the
    // client open.
    void JoinMatchedRoom(bool fromTitle, std::int64_t userNum, const std::string& roomKey, const std::string& host,
                         const std::string& battleSeatKey);

    // Inside a room. A request while the client's socket is not open fails
    // without being sent.
    void ChangeTeam(const Duskwarden::Model::TeamFormationInfo& teamFormationInfo);
    void StartRoom(const std::string& roomKey);
    void StartMatching(const std::string& roomKey);
    void JoinAi(std::function<void(bool)> callback);
    // Only while Connected and with a nick.
    void UserBan(const std::string& nick);
    // The callback runs on success and, after the failure box, on failure.
    void ChangeEnterCharacter(int characterClass, int skinType, int grade, int potentialSkillId, bool isActiveLive2d,
                              int perkMain, int perkFirst, int perkSecond, Callback callback);
    // The callback gets the reply, or none on failure.
    void ReloadMathingTeamCharacters(std::function<void(std::shared_ptr<Duskwarden::Model::ReloadTeamResult>)> callback);
    // Without a client nothing is sent; on failure there is no callback.
    void TeamReady(std::function<void(bool wasStarted)> callback);
    void TeamReadyStatus(std::function<void(const std::map<std::int64_t, bool>& teamReadyStatus)> callback);

    // The battle client's Connect.
    void ConnectBattle(const std::string& address, std::function<void()> onConnect);
    // The signed-in player is the room's observer: a non-empty nick and a
    // user number that is not 0 and is the player's own.
    static bool SetObserver(const std::string& nickname, std::int64_t userNum);
    // Enters the waiting room with the room's members.
    void HandlePrivateRoom(const RoomResult& room, const std::string& roomKey, Duskwarden::Model::PlayMode playMode,
                           const ObserverInfo& observerInfo);
    // The observer info a room reply names.
    static ObserverInfo ObserverOf(const std::string& observerNickName, std::int64_t observerUserNum);

    // --- Rejoin, leaving and exit ---
    // The one notice the server may address to the facade by name:
    // "userBaned" (UserBaned); no other name reaches its operations.
    bool AnswerNotification(std::string_view handlerName, std::string_view paramJson) override;
    // Connects to host, then ReJoinRoom. A connection that does not open
    // hands the failure to the reconnect cycle while it reconnects, else
    // shows the connect box.
    void StartRejoinRoom(const std::string& host, bool isfromTitle, bool isChatRestricted);
    // "reJoinRoom": the reply builds or updates the session, then the scene
    // change (from the title) or the ready request (in the battle or
    // spectator scene), then the notification pump.
    //
    // Decided: a rejoin the reconnect cycle handed over that fails (no reply,
    // or the ready request refused) is the cycle's failed attempt
    // (IngameConnectionWatch::RejoinFailed), so the reconnecting flag never
    // stays set and the watch and later reconnects keep working.
    void ReJoinRoom(bool isfromTitle, bool isChatRestricted);
    // Waits for the battle scene, then starts the HUD's pre-start countdown.
    pf::Routine OnIngameSceneWadLoaded(pf::DateTime endTime);
    // Leaves the room or the finished battle, by the battle client's state.
    void LeftRoom(bool isWaitRoom);
    // The room's host banned the player or left: leaves, then says so.
    void UserBaned();
    // Gives up the battle; the callback runs on success only.
    void ExitGame(const Duskwarden::Model::DeadReasonResult& deadReasonResult, Callback callback);
    // Leaves the spectator view; the callback runs on success only.
    void ExitObserver(Callback callback);
    void ExitScenarioGame();
    void LeftScenarioRoom();
    void UpdateTeamStatus();
    void ReviveTeamPlayerProgress(int userNumber, int progress, Callback callback);
    void RequestObserverLog(std::function<void(std::shared_ptr<Duskwarden::Model::ObserverActionResult>)> callback);
    void Ready2Find(std::int64_t aiUserNum, Callback callback);
    void UseSiren(std::int64_t aiUserNum, Callback callback);
    // Only the two guided tutorials keep their steps on the server.
    void SaveTutorialStep(int tutorialNum, int tutorialStep, Callback callback);

private:
    pf::Routine SendPing();
    pf::Routine RestartPing();
    void TakeClient();

    bool fStartGame = false;
    int m_fieldRestrictRemainSec = 0;
    float m_TimeProcessTick = 0;
    bool isTimerStart_ = false;
    pf::RoutineHandle pingSequence;
    pf::Ref<Ingame_Socket_Notification> notification_;
    pf::Ref<IngameClient> ingameClient_;
    bool clientClosed_ = false; // CloseSocket ran: the client is not taken again
    std::unique_ptr<std::deque<std::shared_ptr<Duskwarden::Model::SearchResult>>> searchResults_;
    std::function<void()> warningWeaponMastery_updateCallback;
    bool isMovingMap = false;

    // --- Area moves, search and rest ---

    // --- Fights ---

    // --- Items ---

    // --- Rooms ---
    // Sends the room request on the open client with the seat key.
    using SendRoomRequest = std::function<void(IngameClient& client, const std::string& battleSeatKey)>;
    // A room request's reply: overlay off; none → failure handler under
    // `operation` and the client closed; else the observer and the waiting
    // room, under the key given or else the reply's.
    template <class Result>
    void OnRoomReply(const std::shared_ptr<IngameRequest>& request, const std::shared_ptr<Result>& result,
                     const std::string& operation, const std::optional<std::string>& roomKey,
                     Duskwarden::Model::PlayMode playMode, bool withObserver);
    template <class Result>
    std::function<void(const std::shared_ptr<IngameRequest>&, std::shared_ptr<Result>)> RoomReplyTo(
        std::string operation, std::optional<std::string> roomKey, Duskwarden::Model::PlayMode playMode,
        bool withObserver);
    // The REST request of a room, then the server it names and the room request.
    void EnterAfterRequest(std::shared_ptr<Tolvane::Http::HttpRequest> request, const std::string& operation,
                           bool join, bool blockChat, SendRoomRequest send);
    // An open room, whose server the broadcast directory already knows.
    void EnterReadyRoom(const Duskwarden::Model::IngameServerInfo& serverInfo, const std::string& operation,
                        bool isChatRestricted, SendRoomRequest send);
    // The connection did not open: the box, and the socket object goes.
    void ConnectFailed(const std::string& operation);
    // Connects, logs `connectedLine` and sends; a connection that did not
    // open goes to ConnectFailed. The seat key is never logged.
    void ConnectThen(const std::string& address, const std::string& operation, const std::string& connectedLine,
                     const std::string& battleSeatKey, SendRoomRequest send);
    void OnStartReply(const std::shared_ptr<IngameRequest>& request, bool success, const std::string& operation);

    // --- Rejoin, leaving and exit ---
    void OnRejoinReply(const std::shared_ptr<IngameRequest>& request,
                       const std::shared_ptr<Duskwarden::Model::MyInfoData>& reply, bool isfromTitle,
                       bool isChatRestricted);
    // The ready request after a rejoin in the battle or spectator scene.
    void SendRejoinReady(bool battleScene, const std::shared_ptr<Duskwarden::Model::MyInfoData>& reply);
    // A rejoin step failed: the reconnect cycle counts its next attempt when
    // it handed this rejoin over.
    void RejoinFailed(const std::string& why);
    void OnLeftRoomReply(const std::shared_ptr<IngameRequest>& request, bool success, bool isWaitRoom);

    inline static pf::Ref<Ingame_Socket> instance_;
};
