/*
 * Decides whether a game mode has ended, by the server's clock when one is set.
 */
#include "net/api/ModelRecords.h"

#include "net/api/ApiModelServices.h"

namespace Duskwarden::Model {

bool GameModeStatus::IsExpired() const {
    const auto& clock = ApiModelServices::Get().serverTimeUtc;
    // Without a clock service the device's own UTC time serves.
    const pf::DateTime now = clock ? clock() : pf::DateTime::UtcNow();
    // Both sides are brought to UTC first; at exactly endDtm the mode is not yet expired.
    return endDtm.ToUniversalTime() < now.ToUniversalTime();
}

} // namespace Duskwarden::Model
