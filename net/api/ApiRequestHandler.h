#pragma once
// The default request headers of the game's HTTP traffic: "Accept" and
// "User-Agent" for every host, and the session header "X-Yv-Session" (the
// session record as JSON, UTF-8, then Base64) for the REST server only.
//
// Decided:
// - The session rule is bound to the REST root's host and port, so another
//   service on the same host (a plain ws:// socket on another port) does not
//   receive the session in clear text.
// - No session record: the session rule is removed instead of sending an
//   empty value.
// - A REST root that does not parse leaves no session rule and logs why.
#include <optional>
#include <string>

class ApiRequestHandler {
public:
    ApiRequestHandler() = delete;

    // The start-up registration of the default headers. The session record
    // comes from the network hooks' sessionJson (net/Hooks.h).
    static void Init();
    // Replaces the user-agent and session rules; runs whenever the session or
    // the login provider changes.
    static void InitSessionHeader();
    static void InitSessionHeader(int shardNum, const std::optional<std::string>& sessionKey);

    // What the session header carries: Base64 of the UTF-8 JSON text.
    static std::string EncodeSession(const std::string& json);

private:
    static inline std::optional<std::string> sessionHost;
    static inline std::optional<int> sessionPort;
};
