#pragma once
// The tournament as the lobby knows it: the start time that several replies
// carry.
#include "core/app/ZuSingleton.h"
#include "platform/lib/DateTime.h"

class ZuTournamentManager : public ZuSingleton<ZuTournamentManager> {
public:
    // The start of the next or running tournament; the minimum until a reply
    // carried it.
    pf::DateTime p_startDtm;

private:
    friend class ZuSingleton<ZuTournamentManager>;
    ZuTournamentManager() = default;
};
