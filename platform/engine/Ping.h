#pragma once
// The engine's ping: started when made, polled from the frame loop; isDone
// turns true once an answer came, with its round trip in milliseconds.
//
// Decided:
// - The stand-in measures a TCP connection attempt to port 443 of the address
//   on a worker thread of its own (an ICMP echo needs privileges a game does
//   not have); a refused connection is an answer too, as an echo reply would
//   be. No answer within 2000 ms leaves isDone false, as a lost echo does:
//   callers apply their own time limit.
// - SetBackendForTests replaces the measurement by a function that is called
//   at once, on the caller's thread: nullopt means no answer ever comes.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace pf {

class Ping {
public:
    explicit Ping(std::string address);
    ~Ping();
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;

    const std::string& ip() const { return ip_; }
    bool isDone() const;
    // The round trip in milliseconds; -1 until isDone.
    int time() const;

    using Backend = std::function<std::optional<int>(const std::string& address)>;
    // An empty function restores the real measurement.
    static void SetBackendForTests(Backend backend);

private:
    struct State;
    std::string ip_;
    std::shared_ptr<State> state_;
};

} // namespace pf
