#pragma once
// What the tournament (features_events) takes from the replies that carry
// its start.
#include "platform/lib/DateTime.h"

namespace dw {

class NetTournament {
public:
    virtual ~NetTournament() = default;
    // ZuTournamentManager.p_startDtm.
    virtual void SetStartDtm(const pf::DateTime& when) = 0;
};

} // namespace dw
