#pragma once
// The envelope of every REST reply: a code (200 is success), the server's
// message, the error action and the typed results, which may be absent.
#include <cstdint>
#include <optional>
#include <string>

#include "net/api/ErrorAction.h"
#include "platform/lib/Json.h"

template <class T>
class ApiResultContainer {
public:
    std::int32_t code = 0;
    std::string msg;
    ErrorAction errorAction = ErrorAction::NONE;
    // None when the key is missing or null.
    std::optional<T> results;

    PF_JSON_FIELDS_IN_CLASS(ApiResultContainer, code, msg, errorAction, results);
};
