#pragma once
// What a battle or matchmaking server sends: a reply {"rid", "tme", "cod",
// "msg", "rst"} or a notification {"mtd", "tme", "prm"}, as text or as a
// gzip-compressed binary frame (RFC 1952) of the same text.
//
// Decoding is lenient: a missing key leaves its field at the default and
// unknown keys are skipped, so a reply without "cod" is a failure with code 0.
// The payload ("rst" or "prm") is decoded later, with the record the receiver
// expects: a reply's "rst" from the kept text (WebSocketResult), a
// notification's "prm" from its own text, which Decode finds as it reads the
// envelope (Param; WebSocketParam reads it from the whole text).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/lib/Json.h"

struct WebSocketMessage {
    static constexpr std::int32_t SuccessCode = 200;

    std::string method;    // "mtd": the notification's name; empty in a reply
    std::int64_t id = 0;   // "rid": the request a reply answers
    std::int64_t time = 0; // "tme": the server's time, milliseconds since 1970-01-01 UTC
    std::int32_t code = 0; // "cod": 200 success, anything else a failure
    std::string msg;       // "msg": the server's text of a failure
    std::string json;      // the whole received text; not on the wire

    // Filled by Decode only (paramRead), for the notification pump: "prm" as
    // the JSON text the envelope holds, as a pf::JsonText member takes it
    // (empty when absent or null): json's bytes from paramAt, paramSize long.
    // A message made otherwise has its "prm" taken from json when asked.
    std::size_t paramAt = 0;
    std::size_t paramSize = 0;
    bool paramRead = false;

    bool IsNotification() const { return !method.empty(); }
    // Decode's "prm" text (see paramRead).
    std::string_view Param() const { return std::string_view(json).substr(paramAt, paramSize); }

    // Decodes an envelope and keeps `text` in json, and "prm" in param. Text
    // that is not one JSON object, or a known key of the wrong kind, is a
    // pf::JsonException; a "prm" of any kind is taken as it is.
    static WebSocketMessage Decode(std::string_view text);
    // Inflates a binary frame's gzip member to its text, at most maxBytes of
    // it; a frame that is not gzip, is cut off or inflates past the cap is a
    // pf::InvalidDataException.
    static std::string Inflate(std::string_view frame, std::size_t maxBytes);
};
PF_JSON_FIELDS(WebSocketMessage, PF_JSON_KEY(method, "mtd"), PF_JSON_KEY(id, "rid"), PF_JSON_KEY(time, "tme"),
               PF_JSON_KEY(code, "cod"), PF_JSON_KEY(msg, "msg"));

// A reply's result record: the envelope's "rst".
template <class T>
struct WebSocketResult {
    std::shared_ptr<T> result; // "rst"; none when absent or null
    PF_JSON_FIELDS_IN_CLASS(WebSocketResult, PF_JSON_KEY(result, "rst"));
};

// A notification's record: the envelope's "prm".
template <class T>
struct WebSocketParam {
    std::shared_ptr<T> param; // "prm"; none when absent or null
    PF_JSON_FIELDS_IN_CLASS(WebSocketParam, PF_JSON_KEY(param, "prm"));
};
