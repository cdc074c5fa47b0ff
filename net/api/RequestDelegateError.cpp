/*
 * Turns the three kinds of failure into one error value with a printable message. The factories
 * for HTTP and decoding failures build their text and use the logging constructor, while server
 * codes use the other one, which also fills errorType and errorAction. Those two fields keep their
 * defaults for the other kinds, so check type before reading them.
 */
#include "net/api/RequestDelegateError.h"

#include "core/log/ZuLogger.h"
#include "net/api/ApiErrorHandler.h"

RequestDelegateError::RequestDelegateError(Type type, std::string message) : type(type), message(std::move(message)) {
    // The parameter hides the member and has been moved from, so this-> is needed to log the text.
    ZuLogger::Log("[RequestDelegateError] {0}: {1}", type, this->message);
}

RequestDelegateError::RequestDelegateError(std::int32_t code, ErrorAction action)
    : type(Type::server), message(ApiErrorHandler::ErrorTypeName(code)), errorType(static_cast<ErrorType>(code)),
      errorAction(action) {}

RequestDelegateError RequestDelegateError::CreateByServerError(std::int32_t code, ErrorAction action) {
    return RequestDelegateError(code, action);
}

namespace {

std::string MessageOf(const std::exception_ptr& error) {
    if (!error) return "Unknown";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::string outer = e.what();
        try {
            // Does nothing when e carries no nested exception, and control falls to the return of
            // outer. With "load" around "bad digit" the result is "bad digit".
            std::rethrow_if_nested(e);
        } catch (const std::exception& inner) {
            if (*inner.what() != '\0') return inner.what();
        } catch (...) {
        }
        return outer;
    } catch (...) {
        return "Unknown";
    }
}

} // namespace

RequestDelegateError RequestDelegateError::CreateByException(const std::exception_ptr& error) {
    return RequestDelegateError(Type::exception, MessageOf(error));
}

RequestDelegateError RequestDelegateError::CreateHttpError(Tolvane::Http::HttpResultStates state,
                                                           const std::string& detail) {
    std::string text = "Http" + Tolvane::Http::ToString(state);
    if (!detail.empty()) text += "_" + detail;
    return RequestDelegateError(Type::http, std::move(text));
}
