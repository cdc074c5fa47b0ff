#pragma once
// The battle client's connection watch and its reconnect cycle, owned by the
// IngameClient it watches and run as routines of that client (so they end
// with it).
//
// The watch (InternetReachabilityCheck) looks once a frame at the oldest
// unanswered request. Past the limit (Limit(): 500000 ms while the lobby
// scene is loaded, 2000 ms elsewhere; a wait of exactly the limit is not
// overdue) it counts a disconnect and, in the lobby, times the request out at
// once; elsewhere it shows the bad-connection icon and sends two reachability
// probes (the public page, ApiConstants::InternetReachabilityURL or the
// China page, and the game server's "/status"): online when both finish
// without an error or the reply arrives; offline when a second pair has not
// made it online within 10 s or one of them failed. Offline times out at
// once; online waits 3 s more for the reply before it does.
//
// The time-out releases the socket and starts a reconnect: attempts 1 to 10
// wait 1 s each, from the 11th the network-error popup asks first. With no
// popup to ask (no battle screens, or a popup that cannot show and confirms
// at once) the late attempts run from the frame loop, never inside the one
// that failed: they wait 2, 4, 8, 16 and 30 s, and when the fifth of them has
// failed the restart box sends the player to the start scene. An attempt
// asks the REST server for the running battle ("/battle/running/request") and
// hands its host to the facade, which connects again and rejoins.
//
// Decided:
// - A rejoin that fails after the attempt handed it over (RejoinFailed)
//   clears isReconnecting and starts the next counted attempt, so the cycle
//   cannot stay refused for the rest of the session.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Routine.h"

class IngameClient;
class IngameRequest;
namespace Tolvane::Http {
class HttpRequest;
}

class IngameConnectionWatch {
public:
    explicit IngameConnectionWatch(IngameClient& client);
    ~IngameConnectionWatch();
    IngameConnectionWatch(const IngameConnectionWatch&) = delete;
    IngameConnectionWatch& operator=(const IngameConnectionWatch&) = delete;

    // EnableInternetCheck: true starts the watch unless it runs; false stops
    // it, hides the bad-connection icons and forgets the probes.
    void Enable(bool enable);
    bool Running() const;

    // The limit of the oldest reply in ms: the lobby's while the lobby scene
    // is loaded, the battle's elsewhere.
    static std::int32_t Limit();
    // Waited more than limitMs (exactly the limit is not overdue).
    static bool IsOverdue(const IngameRequest& request, std::int32_t limitMs);

    // OnRequestTimeout: nothing while reconnecting; else releases the socket
    // with closing and starts a reconnect.
    void OnRequestTimeout();
    // Reconnect: the restart box in the lobby and start scenes; else counts
    // an attempt (not while one is under way, nor once the game has ended).
    void Reconnect();
    // ReconnectInternal: one attempt at once.
    void ReconnectInternal();
    // The rejoin that an attempt handed to the facade failed: the next
    // attempt is counted and started.
    void RejoinFailed(const std::string& why);

    // The probes of the running pass (none outside one).
    const std::shared_ptr<Tolvane::Http::HttpRequest>& Probe(int index) const;

private:
    static pf::Routine InternetReachabilityCheck(IngameConnectionWatch* self);
    static pf::Routine DelayCall(IngameConnectionWatch* self, float seconds);
    // The next attempt after seconds of engine time, in place of a waiting one.
    void StartDelayedAttempt(float seconds);
    // The oldest request exists and is overdue against the limit.
    bool OldestOverdue(std::int32_t limitMs) const;
    void SendProbes();
    void ForgetProbes();
    void ShowBadConnection(bool show);
    void ShowReconnectUI(bool show);

    IngameClient& client_;
    pf::RoutineHandle internetReachabilityCheck_;
    pf::RoutineHandle delayCall_;
    // Late attempts in a row that no popup asked for.
    int unaskedAttempts_ = 0;
    bool asking_ = false;
    bool confirmedWhileAsking_ = false;
    std::shared_ptr<Tolvane::Http::HttpRequest> probe1_;
    std::shared_ptr<Tolvane::Http::HttpRequest> probe2_;
};
