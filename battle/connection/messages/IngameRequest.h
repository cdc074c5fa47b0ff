#pragma once
// The client's record of one battle request: from built to one final state.
//
// A request moves only forward: Unsent, Sent once it has gone out, then Done
// (a reply with code 200), Error (another code, no reply, or an error the
// connection set) or TimedOut (a time-out error). A final state never changes
// again: later replies and errors are ignored.
//
// A routine may wait on a request (`co_await` it, or its KeepWaiting): it
// resumes on the first frame after the request has reached a final state.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

#include "battle/connection/messages/WebSocketMessage.h"
#include "core/log/ZuLogger.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Format.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeSpan.h"

struct WebSocketRequest;

PF_ENUM(IngameRequestStates, std::int32_t, (Unsent, 0), (Sent, 1), (Done, 2), (Error, 3), (TimedOut, 4));

struct IngameRequestStatesExtensions {
    // Done, Error or TimedOut.
    static bool IsFinal(IngameRequestStates state) { return state > IngameRequestStates::Sent; }
    static bool IsDone(IngameRequestStates state) { return state == IngameRequestStates::Done; }
};

class IngameRequest {
public:
    // The record the reply's "rst" decodes into is `resultType` (none: the
    // reply carries no typed result). requestTime starts as now (UTC).
    IngameRequest(const WebSocketRequest& request, const std::type_info* resultType);

    std::int64_t RequestId() const { return requestId_; }
    IngameRequestStates State() const { return state_; }
    const std::type_info* ResultType() const { return resultType_; }
    const std::string& RequestMethod() const { return requestMethod_; }

    const pf::DateTime& RequestTime() const { return requestTime_; }
    // Only while Unsent: stores the send time and moves to Sent.
    void SetRequestTime(const pf::DateTime& sentAt);

    const std::shared_ptr<WebSocketMessage>& Response() const { return response_; }
    // Only while not final: stores the reply; code 200 moves to Done, any
    // other code sets an IngameException, none sets the error "Null response".
    void SetResponse(std::shared_ptr<WebSocketMessage> reply);

    const std::exception_ptr& Exception() const { return exception_; }
    // The error's text; empty without one.
    std::string ExceptionMessage() const;
    // Only while not final: stores the error and moves to TimedOut for a
    // pf::TimeoutException, else to Error.
    void SetException(std::exception_ptr error);

    // From requestTime to now (UTC).
    pf::TimeSpan Elasped() const;

    // The reply's "rst" as T; none without a reply, without "rst", or when it
    // does not decode (logged: "[IgnameReqest] e = {0}").
    template <class T>
    std::shared_ptr<T> Result() const {
        if (!response_) return nullptr;
        try {
            return pf::FromJson<WebSocketResult<T>>(response_->json).result;
        } catch (const std::exception& error) {
            ZuLogger::LogError(pf::Format("[IgnameReqest] e = {0}", error.what()));
            return nullptr;
        }
    }

    // The awaitable: true while Unsent or Sent.
    bool KeepWaiting() const { return !IngameRequestStatesExtensions::IsFinal(state_); }
    // A request cannot be waited on twice: pf::NotSupportedException.
    [[noreturn]] void Reset();

private:
    std::int64_t requestId_ = 0;
    IngameRequestStates state_ = IngameRequestStates::Unsent;
    const std::type_info* resultType_ = nullptr;
    std::string requestMethod_;
    pf::DateTime requestTime_;
    std::shared_ptr<WebSocketMessage> response_;
    std::exception_ptr exception_;
};
