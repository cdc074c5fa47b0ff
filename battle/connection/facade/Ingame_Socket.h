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
#include <memory>
#include <optional>
#include <string>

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

class Ingame_Socket : public pf::ScriptBehaviour {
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

    // --- The game exit, the room leave and the joins (least forms) ---
    // Sends the game-exit request, which carries no body; on success sets the
    // play-mode status to PLAYEND and runs the callback; on failure reports
    // the failed request ("ExitGame") and does not run it.
    void ExitObserver(Callback callback);
    // Leaves the room or the finished battle, by the battle client's state.
    // Closed: destroys the socket after 1 s and changes to the lobby scene
    // unless the lobby is loaded.
    void LeftRoom(bool isWaitRoom);

    // The rejoin of a running room and the join of a matched one; isfromTitle
    // / fromTitle mark a call from the start scene. Until the room operations
    // come there is nothing to connect: the request is logged and kept.
    struct JoinRequest {
        bool rejoin = false; // StartRejoinRoom, else JoinMatchedRoom
        bool fromTitle = false;
        std::string host;
        bool isChatRestricted = false;
        std::int64_t userNum = 0;
        std::string roomKey;
        std::string battleSeatKey;
    };
    void StartRejoinRoom(const std::string& host, bool isfromTitle, bool isChatRestricted);
    void JoinMatchedRoom(bool fromTitle, std::int64_t userNum, const std::string& roomKey, const std::string& host,
                         const std::string& battleSeatKey);
    const std::optional<JoinRequest>& p_joinRequest() const { return joinRequest_; }

    // --- Area moves, search and rest ---

    // --- Fights ---

    // --- Items ---

    // --- Rooms ---

    // --- Rejoin, leaving and exit ---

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
    std::optional<JoinRequest> joinRequest_;

    // --- Area moves, search and rest ---

    // --- Fights ---

    // --- Items ---

    // --- Rooms ---

    // --- Rejoin, leaving and exit ---

    inline static pf::Ref<Ingame_Socket> instance_;
};
