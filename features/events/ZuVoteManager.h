#pragma once
// The character popularity vote as the lobby knows it: the phases of the
// running season, from the last phase list.
#include <vector>

#include "core/app/ZuSingleton.h"
#include "data/records/TournamentRecords.h"

class ZuVoteManager : public ZuSingleton<ZuVoteManager> {
public:
    std::vector<Duskwarden::Model::VotePhase> p_votePhaseList;

private:
    friend class ZuSingleton<ZuVoteManager>;
    ZuVoteManager() = default;
};
