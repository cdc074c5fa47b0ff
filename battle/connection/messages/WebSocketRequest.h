#pragma once
// One request to a battle or matchmaking server, as the socket sends it:
// {"mtd": method, "rid": id, "tme": send time, "prm": parameters}, the keys in
// that order.
//
// Decided: the parameters are a JSON object whatever the caller gives; none
// (a null value) is sent as {}.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/lib/Json.h"

struct WebSocketRequest {
    std::string method;    // "mtd"
    std::int64_t id = 0;   // "rid"
    std::int64_t time = 0; // "tme": milliseconds since 1970-01-01 UTC
    pf::JsonValue param;   // "prm": name to value

    // The parameters as a ready table (a JSON object, or null for none).
    WebSocketRequest(std::string method, std::int64_t id, std::int64_t time, pf::JsonValue param);
    // The parameters as alternating names and values: a name given twice
    // becomes one key holding an array of its values in order, a trailing
    // name without a value gets null. A name that is not a string is a
    // pf::ArgumentNullException, as a key-value table refuses a missing key.
    WebSocketRequest(std::string method, std::int64_t id, std::int64_t time,
                     const std::vector<pf::JsonValue>& nameValues);

    std::string ToJson() const;
};
