#pragma once
// The address of a battle room as the REST replies carry it (the room,
// matching and scenario requests): where the battle socket connects and the
// seat the player takes there.
//
// The seat key and the room key are secrets of the player's seat: they go to
// the battle server and nowhere else (no log line carries them).
#include <string>

#include "platform/lib/Json.h"

namespace Duskwarden::Model {

struct IngameServerInfo {
    std::string address;       // "a": the battle server's WebSocket address
    std::string battleSeatKey; // "t": sent again in the room requests
    std::string roomKey;       // "rk"
};
PF_JSON_FIELDS(IngameServerInfo, PF_JSON_KEY(address, "a"), PF_JSON_KEY(battleSeatKey, "t"),
               PF_JSON_KEY(roomKey, "rk"));

} // namespace Duskwarden::Model
