#pragma once
// The character popularity vote as the lobby knows it: the phases of the
// running season, from the last phase list, and the time windows the lobby's
// banner strip and navigation bar show the vote in.
//
// Times compare with the device's local clock now, the phase dates as they
// were decoded; rows are searched in the server's order.
//
// Decided: the phase records the lobby keeps carry no schedule type, so the
// counting window of the sixth phase cannot be told from its voting row;
// the mini banner runs until the latest end among the sixth phase's rows,
// which is where its counting ends.
#include <optional>
#include <vector>

#include "core/app/ZuSingleton.h"
#include "data/records/TournamentRecords.h"
#include "platform/lib/DateTime.h"

class ZuVoteManager : public ZuSingleton<ZuVoteManager> {
public:
    std::vector<Duskwarden::Model::VotePhase> p_votePhaseList;

    // The begin of the first phase-1 row <= now < GetMiniBannerExpireTime;
    // false while either row is missing.
    bool IsShowMiniBanner() const;
    // The end of the sixth phase's counting; the smallest date without a
    // sixth phase.
    pf::DateTime GetMiniBannerExpireTime() const;
    // The begin of the first phase-1 row <= now < the end of the first
    // VOTE_END row; false while either row is missing.
    bool IsShowVoteView() const;

private:
    friend class ZuSingleton<ZuVoteManager>;
    ZuVoteManager() = default;

    const Duskwarden::Model::VotePhase* FirstOf(Duskwarden::Model::ZuE_VOTE_PHASE_TYPE type) const;
    std::optional<pf::DateTime> MiniBannerEnd() const;
    bool IsWithinFromFirstPhase(const std::optional<pf::DateTime>& end) const;
};
