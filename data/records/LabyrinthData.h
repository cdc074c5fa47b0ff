#pragma once
// A stored expedition run as the expedition service keeps it: its owner, room
// key, the run record as JSON text ("dat") and its update and expiry times in
// milliseconds since the epoch.
//
// Decided: the run record stays text here. Its type, ZuPvEGameData, belongs to
// the expedition session, above this module, and is only declared here: the
// session's run-record code parses data and keeps the result in pveGameData
// (first use parses, later uses read the cache). pveGameData is never written
// or read as JSON, so no reply can fill it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/text/MicrosecondEpochConverter.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"

namespace Duskwarden::Model {

// The run record (expedition/session/record/).
struct ZuPvEGameData;

struct LabyrinthData {
    std::int64_t UserNum = 0;
    std::string roomKey;
    std::string data;
    // None when the server sent null.
    std::optional<pf::DateTime> updateDtm;
    std::optional<pf::DateTime> expiredDtm;
    // The parsed run record; none until first asked for.
    std::shared_ptr<ZuPvEGameData> pveGameData;
};
PF_JSON_FIELDS(LabyrinthData, PF_JSON_KEY(UserNum, "unm"), PF_JSON_KEY(roomKey, "rky"), PF_JSON_KEY(data, "dat"),
               PF_JSON_WITH(updateDtm, "cdtm", MicrosecondEpochConverter),
               PF_JSON_WITH(expiredDtm, "edtm", MicrosecondEpochConverter));

} // namespace Duskwarden::Model
