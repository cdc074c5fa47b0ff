#pragma once
// The development server's battle peer seen from a test: the scenario it
// plays, what it received and sent, and what it does on command (a push, a
// drop). The scenario format and the control paths are in devserver/README.md.
//
// The peer keeps its scenario and records for the server's life, so a suite
// sharing one server loads a scenario at the start of each test.
//
// Every call is one blocking HTTP exchange with the server on loopback; none
// steps the client's frames, so a test waits for the client's side with its
// own frame loop and for the peer's side with WaitFor.
#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace dwtest {

class DevServer;

class BattlePeer {
public:
    // `peer` is "battle", or "matching" for the matchmaking peer, which
    // shares the scenario format and the control paths (under
    // "/_dev/matching/"); its samples are in content/matching/scenarios/.
    explicit BattlePeer(const DevServer& server, std::string peer = "battle");

    // The socket address a client connects to: ws://127.0.0.1:PORT/<peer>/ws.
    std::string Address() const;

    // Replaces the scenario and forgets every record, count and connection;
    // throws std::runtime_error with the peer's reason when it refuses it.
    void Load(const nlohmann::json& scenario) const;
    // A scenario of content/battle/scenarios/ by name (without ".json").
    void LoadSample(const std::string& name) const;

    // The whole record: {"connections", "received", "sent", "mismatches", "rest"}.
    nlohmann::json Log() const;
    // The request objects received, in order (frames that were not one left out).
    std::vector<nlohmann::json> Requests() const;
    // Their "mtd", in order.
    std::vector<std::string> RequestMethods() const;
    // The number of connections accepted so far, and of those still open.
    int Connections() const;
    int OpenConnections() const;

    // Sends a push (or a list of them) now, on the newest open connection or
    // the one given; false when there is none open.
    bool Push(const nlohmann::json& push, int connection = -1) const;
    // Ends the newest open connection: {"code", "reason"} closes it cleanly,
    // {} or {"abort": true} drops TCP. False when none is open.
    bool Drop(const nlohmann::json& how) const;
    // Lets the replies the scenario's "hold" entries keep go; false when the
    // peer refuses.
    bool Release() const;

    // Polls the log (real time, no frames) until the condition holds or the
    // limit passes; the answer is the condition's last value.
    bool WaitFor(const std::function<bool(const nlohmann::json& log)>& done,
                 std::chrono::milliseconds limit = std::chrono::seconds(5)) const;
    // Until at least n requests have arrived.
    bool WaitForRequests(std::size_t n, std::chrono::milliseconds limit = std::chrono::seconds(5)) const;

private:
    std::string url(const std::string& path) const;
    std::string control(const std::string& what) const;

    int port_;
    std::string peer_;
};

} // namespace dwtest
