#pragma once
// The envelope of every REST reply: a code (200 is success) under "cod", the
// server's message "msg", the error action "eac" and the typed results "rst",
// which may be absent.
//
// Decided: a body without "cod" is no envelope of ours (a proxy's or a
// misrouted service's JSON); HasCode() tells it apart from a reply whose code
// is really 0, and the readers treat it as an unreadable reply, never as a
// success or a server code.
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

    // The body carried "cod" (null counts as absent).
    bool HasCode() const { return hasCode; }
    std::int32_t GetCode() const { return code; }
    void SetCode(std::int32_t value) {
        code = value;
        hasCode = true;
    }

private:
    bool hasCode = false;

    PF_JSON_FIELDS_IN_CLASS(ApiResultContainer, PF_JSON_PROPERTY("cod", GetCode, SetCode), PF_JSON_KEY(msg, "msg"),
                            PF_JSON_KEY(errorAction, "eac"), PF_JSON_KEY(results, "rst"));
};
