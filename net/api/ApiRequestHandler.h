#pragma once
// The shared request headers of the game's HTTP traffic, and the decoding of
// a finished REST request for the screens that run a request themselves.
//
// Headers: "Accept: */*" and "User-Agent: Duskwarden/<version>" for every
// host, and the session header "X-Yv-Session" (the Session record as compact
// JSON, UTF-8, then standard Base64) for the REST server only.
//
// Process<T>: decodes the envelope of a finished request into its results;
// an HTTP failure, an unreadable reply or a server code ends in a message box
// (the UI manager's global box) and an action on its answer, and no result.
//
// Decided:
// - The session rule is bound to the REST root's host and port, so another
//   service on the same host (a plain ws:// socket on another port) does not
//   receive the session in clear text.
// - A REST root that does not parse leaves no session rule and logs why.
// - The logs never carry the session key or a reply's body: "Session => "
//   shows the JSON with "snk" masked, the result line the status and size.
//   Log-in replies carry the session and account keys, and the log may be
//   mirrored to the console.
// - InitSessionHeader() rebuilds the header from the player state's session
//   (the network hooks' sessionJson) when it has one, else as before log-in.
#include <functional>
#include <optional>
#include <string>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

#include "core/app/SingletonComponent.h"
#include "core/log/ZuLogger.h"
#include "net/api/ApiResultContainer.h"
#include "net/api/Session.h"
#include "net/http/HttpRequest.h"

// What a server code leaves in the request's tag (Process<T>).
class ApiException : public std::runtime_error {
public:
    ApiException(const std::string& message, std::int32_t code, ErrorAction action)
        : std::runtime_error(message), Code(code), errorAction(action) {}
    std::int32_t Code = 0;
    ErrorAction errorAction = ErrorAction::NONE;
};

class ApiRequestHandler : public SingletonComponent<ApiRequestHandler> {
public:
    using AuthProvider = Duskwarden::Model::AuthProvider;

    ApiRequestHandler() = default;
    ApiRequestHandler(const ApiRequestHandler& other) = default;

    // The start-up registration of the default headers: "Accept", then the
    // session header rebuilt (InitSessionHeader()).
    static void Init();
    // From the player state's session when there is one, else before log-in.
    static void InitSessionHeader();
    // A new Session for the shard and key, with the provider (the chosen one,
    // else the SMS-provider login's) as the session header of the REST host,
    // and the user agent for every host.
    static void InitSessionHeader(int shardNum, const std::optional<std::string>& sessionKey);
    static void InitAuthProvider() { _authProvider = AuthProvider::NONE; }
    static void SetAuthProvider(AuthProvider provider);
    static AuthProvider GetAuthProvider() { return _authProvider; }

    // What the session header carries: Base64 of the UTF-8 JSON text.
    static std::string EncodeSession(const std::string& json);
    // The session's JSON as the log may show it: the session key masked.
    static std::string LoggableSession(const Session& session);
    static std::string LogColorful(const std::string& text) { return text; }

    template <class T>
    static std::optional<T> Process(Tolvane::Http::HttpRequest& req, std::function<void()> errorCallback = {}) {
        return Instance()->_Process<T>(req, std::move(errorCallback));
    }

    template <class T>
    std::optional<T> _Process(Tolvane::Http::HttpRequest& req, std::function<void()> errorCallback) {
        LogResult(req);
        if (req.ResultState() != Tolvane::Http::HttpResultStates::OK) {
            HandleHttpError(req);
            return std::nullopt;
        }
        std::optional<ApiResultContainer<T>> envelope;
        try {
            envelope = req.ResponseJson<ApiResultContainer<T>>();
        } catch (const std::exception& e) {
            LogUnreadable(req, pf::ShortTypeName(typeid(T)));
            ZuLogger::LogException(e);
            OnUnhandledException("");
            return std::nullopt;
        }
        if (!envelope || !envelope->HasCode()) {
            LogUnreadable(req, pf::ShortTypeName(typeid(T)));
            OnUnhandledException("");
            return std::nullopt;
        }
        if (envelope->code != ApiResultCodeSuccess) {
            ZuLogger::LogWarning("code=" + std::to_string(envelope->code) + ", msg=" + envelope->msg +
                                 ", errorAction=" + PfEnumTable(envelope->errorAction).ToString(envelope->errorAction));
            req.SetTag(pf::Box(ApiException(envelope->msg, envelope->code, envelope->errorAction)));
            if (errorCallback) errorCallback();
            else HandleErrorAction(envelope->code, envelope->errorAction, envelope->msg);
            return std::nullopt;
        }
        T result = envelope->results ? std::move(*envelope->results) : T{};
        if constexpr (requires { result.session.shardNum; result.session.sessionKey; }) HandleLoginResult(result.session);
        return result;
    }

    // The error actions of a server code (see the .cpp for the table).
    void HandleErrorAction(int errorType, ErrorAction action, const std::string& msg);
    void Login(int errorType, const std::string& msg);
    void ForceUpdate(const std::string& msg);
    void HandleHttpError(Tolvane::Http::HttpRequest& req);
    void OnUnhandledException(const std::string& statusCode);
    void OnServerError();
    void OnTimedOut();
    void OnExceptionError();
    void ReTryLogin();
    void GoToStartScene();

private:
    static constexpr int ApiResultCodeSuccess = 200;

    static void HandleLoginResult(const Session& session) {
        InitSessionHeader(session.shardNum, session.sessionKey);
    }
    static void LogResult(Tolvane::Http::HttpRequest& req);
    static void LogUnreadable(Tolvane::Http::HttpRequest& req, const std::string& resultType);
    static void SetSessionRule(const std::string& value);

    static inline AuthProvider _authProvider = AuthProvider::NONE;
    static inline std::optional<std::string> sessionHost;
    static inline std::optional<int> sessionPort;
};
