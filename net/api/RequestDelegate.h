#pragma once
// The one place a REST request of the game server is waited for and turned
// into a typed answer. An endpoint builder starts the request through the
// HTTP factory; RequestDelegate::request<T> waits for it in a per-frame
// routine on this component, samples the round trip, decodes the envelope
// ApiResultContainer<T>, leaves server codes and HTTP failures to
// ApiErrorHandler and calls the callback (error first, result second) on the
// main thread in a later frame.
//
// Decided:
// - The round trip is measured on the monotonic clock, so a change of the
//   device's clock cannot make a sample.
// - The "RESULT: " log line carries the status and the body's size, not the
//   body: replies carry session data (log-in replies) and the log may be
//   mirrored to the console.
// - A non-empty body whose "Content-Type" is not JSON is a decoding error
//   (an `exception` error for the callback), not an empty success; an empty
//   body or the JSON null is a reply without an envelope: no error and a new,
//   empty T. A JSON body without the code "cod" is not our envelope: an
//   `exception` error, never a success or a server code.
// - The runner's object is not persistent: a destroyed runner's waiting
//   routines end without calling back; the next Instance() starts afresh.
// - Retries hold the request by shared ownership, so a retry after the
//   request was disposed resends the same request safely.
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "core/app/SingletonComponent.h"
#include "core/log/ZuLogger.h"
#include "net/api/ApiErrorHandler.h"
#include "net/api/ApiResultContainer.h"
#include "net/api/RequestDelegateError.h"
#include "net/http/HttpRequest.h"
#include "platform/engine/Routine.h"

class RequestDelegate : public SingletonComponent<RequestDelegate> {
public:
    template <class T>
    using ResponseCallback = std::function<void(std::optional<RequestDelegateError> error, std::optional<T> result)>;
    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;

    RequestDelegate() = default;
    RequestDelegate(const RequestDelegate& other) = default;

    // Round-trip statistics in seconds.
    float max = 0;
    float min = 10000;
    float avg = 0;
    float total = 0;
    std::int32_t count = 0;

    template <class T>
    static void request(RequestPtr req, ResponseCallback<T> callback) {
        request<T>(std::move(req), true, std::move(callback));
    }
    template <class T>
    static void request(RequestPtr req, bool isHandleHttpError, ResponseCallback<T> callback) {
        Instance()->_request<T>(std::move(req), isHandleHttpError, std::move(callback));
    }
    template <class T>
    void _request(RequestPtr req, bool isHandleHttpError, ResponseCallback<T> callback) {
        StartRoutine(waitingResponse<T>(this, std::move(req), isHandleHttpError, std::move(callback)),
                     "waitingResponse");
    }

    // The handle ends after the callback has returned.
    template <class T>
    static pf::RoutineHandle requestRoutine(RequestPtr req, ResponseCallback<T> callback) {
        return Instance()->_requestRoutine<T>(std::move(req), std::move(callback));
    }
    template <class T>
    pf::RoutineHandle _requestRoutine(RequestPtr req, ResponseCallback<T> callback) {
        return StartRoutine(waitingResponse<T>(this, std::move(req), true, std::move(callback)), "waitingResponse");
    }

    // The body decoded straight into T: no envelope, no sample, no dialog.
    template <class T>
    static void requestOnly(RequestPtr req, ResponseCallback<T> callback) {
        Instance()->_requestOnly<T>(std::move(req), std::move(callback));
    }
    template <class T>
    void _requestOnly(RequestPtr req, ResponseCallback<T> callback) {
        StartRoutine(waitingResponseStatus<T>(std::move(req), std::move(callback)), "waitingResponseStatus");
    }

    // Milliseconds, rounded half to even.
    std::int32_t GetMax() const;
    std::int32_t GetMin() const;
    std::int32_t GetAvg() const;
    std::int32_t GetCount() const { return count; }
    void Clear();
    // One sample in ticks of 100 ns; a sample of 0 or less is ignored.
    void UpdateRTT(std::int64_t ticks);

private:
    enum class ReplyShape { Empty, Json };

    // Throws when a non-empty body is not JSON; Empty for no body or the JSON null.
    static ReplyShape CheckReply(Tolvane::Http::HttpRequest& req);
    static void LogSend(const Tolvane::Http::HttpRequest& req);
    static void LogResult(Tolvane::Http::HttpRequest& req);
    static void LogHttpFailure(Tolvane::Http::HttpRequest& req, bool isHandleHttpError);
    static std::int64_t TicksSince(std::chrono::steady_clock::time_point start);

    template <class T>
    static std::optional<ApiResultContainer<T>> DecodeEnvelope(Tolvane::Http::HttpRequest& req) {
        if (CheckReply(req) == ReplyShape::Empty) return std::nullopt;
        if constexpr (std::is_same_v<T, pf::JsonText>) return DecodeTextEnvelope(req);
        else return req.ResponseJson<ApiResultContainer<T>>();
    }
    // Results kept as text are a game-data table's, tens of megabytes: they
    // are located while the reply is read, and the reply's own text, cut to
    // them, becomes them, so no copy is made beside the parser's index.
    static std::optional<ApiResultContainer<pf::JsonText>> DecodeTextEnvelope(Tolvane::Http::HttpRequest& req);

    // Runs the decoding, reports a failure of it to the callback, then
    // disposes the request; false when the decoding failed.
    template <class T, class Decode>
    static bool DecodeThenDispose(Tolvane::Http::HttpRequest& req, const ResponseCallback<T>& callback,
                                  Decode&& decode) {
        std::exception_ptr failure;
        try {
            decode();
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure && callback) callback(RequestDelegateError::CreateByException(failure), std::nullopt);
        req.Dispose();
        return !failure;
    }

    template <class T>
    static void Retry(RequestPtr req, bool isHandleHttpError, ResponseCallback<T> callback) {
        req->RetryRequst();
        Instance()->_request<T>(std::move(req), isHandleHttpError, std::move(callback));
    }

    template <class T>
    static pf::Routine waitingResponse(RequestDelegate* self, RequestPtr req, bool isHandleHttpError,
                                       ResponseCallback<T> callback) {
        using Tolvane::Http::HttpResultStates;
        LogSend(*req);
        const auto sent = std::chrono::steady_clock::now();
        co_await req;
        const HttpResultStates state = req->ResultState();
        if (state == HttpResultStates::OK) self->UpdateRTT(TicksSince(sent));
        LogResult(*req);

        if (state == HttpResultStates::OK) {
            std::optional<ApiResultContainer<T>> envelope;
            if (!DecodeThenDispose(*req, callback, [&] { envelope = DecodeEnvelope<T>(*req); })) co_return;
            if (!envelope) {
                if (callback) callback(std::nullopt, T{});
                co_return;
            }
            if (!envelope->HasCode()) {
                ZuLogger::LogWarning("[RequestDelegate] the reply has no result code");
                if (callback)
                    callback(RequestDelegateError(RequestDelegateError::Type::exception, "the reply has no result code"),
                             std::nullopt);
                co_return;
            }
            const std::int32_t code = envelope->code;
            if (code != 200 && ApiErrorHandler::OnServerError(code, envelope->errorAction, envelope->msg)) co_return;
            T result{};
            if (envelope->results) result = std::move(*envelope->results);
            else ZuLogger::LogWarning("[RequestDelegate] result empty");
            if (!callback) co_return;
            if (code != 200)
                callback(RequestDelegateError::CreateByServerError(code, envelope->errorAction), std::move(result));
            else
                callback(std::nullopt, std::move(result));
            co_return;
        }

        LogHttpFailure(*req, isHandleHttpError);
        if (!callback) {
            req->Dispose();
            co_return;
        }
        const std::string detail = req->ExceptionText();
        callback(RequestDelegateError::CreateHttpError(state, detail), std::nullopt);
        if (isHandleHttpError) {
            // A request that is not safe to send twice gets no re-send: the
            // server may have carried it out before the failure.
            std::function<void()> resend;
            if (ApiErrorHandler::IsResendSafe(req->Method()))
                resend = [req, isHandleHttpError, callback] { Retry<T>(req, isHandleHttpError, callback); };
            ApiErrorHandler::OnHttpError(state, detail, std::move(resend));
        }
        req->Dispose();
    }

    template <class T>
    static pf::Routine waitingResponseStatus(RequestPtr req, ResponseCallback<T> callback) {
        using Tolvane::Http::HttpResultStates;
        LogSend(*req);
        co_await req;
        const HttpResultStates state = req->ResultState();
        LogResult(*req);
        if (state == HttpResultStates::OK) {
            std::optional<T> decoded;
            const auto decode = [&] {
                if (CheckReply(*req) == ReplyShape::Json) decoded = req->ResponseJson<T>();
            };
            if (!DecodeThenDispose(*req, callback, decode)) co_return;
            if (callback) callback(std::nullopt, decoded ? std::move(*decoded) : T{});
            co_return;
        }
        LogHttpFailure(*req, false);
        if (callback) callback(RequestDelegateError::CreateHttpError(state, req->ExceptionText()), std::nullopt);
        req->Dispose();
    }
};
