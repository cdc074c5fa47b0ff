/*
 * Carries one request through its states: built from a WebSocketRequest, stamped when sent, and
 * closed once by a reply or an error. SetResponse routes a missing or failed reply through
 * SetException, so both kinds of failure end in the same exception_ field.
 */
#include "battle/connection/messages/IngameRequest.h"

#include <utility>

#include "battle/connection/messages/IngameException.h"
#include "battle/connection/messages/WebSocketRequest.h"
#include "platform/lib/Exceptions.h"

IngameRequest::IngameRequest(const WebSocketRequest& request, const std::type_info* resultType)
    : requestId_(request.id), resultType_(resultType), requestMethod_(request.method),
      requestTime_(pf::DateTime::UtcNow()) {}

void IngameRequest::SetRequestTime(const pf::DateTime& sentAt) {
    // A second call keeps the first send time, and a request already closed cannot go back to
    // Sent.
    if (state_ != IngameRequestStates::Unsent) return;
    requestTime_ = sentAt;
    state_ = IngameRequestStates::Sent;
}

void IngameRequest::SetResponse(std::shared_ptr<WebSocketMessage> reply) {
    if (IngameRequestStatesExtensions::IsFinal(state_)) return;
    response_ = std::move(reply);
    if (!response_) {
        SetException(std::make_exception_ptr(pf::Exception("Null response")));
    } else if (response_->code == WebSocketMessage::SuccessCode) {
        state_ = IngameRequestStates::Done;
    } else {
        SetException(std::make_exception_ptr(IngameException(*response_)));
    }
}

void IngameRequest::SetException(std::exception_ptr error) {
    if (IngameRequestStatesExtensions::IsFinal(state_)) return;
    exception_ = std::move(error);
    state_ = IngameRequestStates::Error;
    // Rethrowing is how the type inside an exception_ptr is seen; only a time-out replaces the
    // Error state set above. A null pointer is not rethrown and stays Error, with an empty
    // message.
    try {
        if (exception_) std::rethrow_exception(exception_);
    } catch (const pf::TimeoutException&) {
        state_ = IngameRequestStates::TimedOut;
    } catch (...) {
    }
}

std::string IngameRequest::ExceptionMessage() const {
    if (!exception_) return {};
    try {
        std::rethrow_exception(exception_);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown";
    }
}

pf::TimeSpan IngameRequest::Elasped() const { return pf::DateTime::UtcNow() - requestTime_; }

void IngameRequest::Reset() { throw pf::NotSupportedException("[IngameRequest] Reset is not implemented"); }
