#pragma once
// Why a REST request did not give its result: a server code other than 200,
// a failed HTTP exchange, or a reply that could not be decoded.
#include <cstdint>
#include <exception>
#include <string>

#include "net/api/ErrorAction.h"
#include "data/records/ErrorType.h"
#include "net/http/HttpRequestStates.h"
#include "platform/lib/EnumTable.h"

class RequestDelegateError {
public:
    PF_ENUM_IN_CLASS(Type, int, (server, 0), (http, 1), (exception, 2));

    Type type = Type::server;
    std::string message;
    ErrorType errorType{};
    ErrorAction errorAction = ErrorAction::NONE;

    RequestDelegateError(Type type, std::string message);
    // A server error: the message is the code's ErrorType name.
    RequestDelegateError(std::int32_t code, ErrorAction action);

    static RequestDelegateError CreateByServerError(std::int32_t code, ErrorAction action);
    // The message of the exception, or of its directly nested exception when
    // that one has a message.
    static RequestDelegateError CreateByException(const std::exception_ptr& error);
    // "Http" + the state's name, then "_" + the detail text when there is one.
    static RequestDelegateError CreateHttpError(Tolvane::Http::HttpResultStates state, const std::string& detail);
};
