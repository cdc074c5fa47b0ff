/*
 * Decides from the phase list whether now lies inside the mini banner's or the vote view's window.
 * Both windows open with the first phase-1 row and differ in where they end, and a missing bound
 * keeps them closed.
 */
#include "features/events/ZuVoteManager.h"

using Duskwarden::Model::VotePhase;
using Duskwarden::Model::ZuE_VOTE_PHASE_TYPE;

const VotePhase* ZuVoteManager::FirstOf(ZuE_VOTE_PHASE_TYPE type) const {
    for (const VotePhase& phase : p_votePhaseList)
        if (phase.phaseType == static_cast<std::int32_t>(type)) return &phase;
    return nullptr;
}

std::optional<pf::DateTime> ZuVoteManager::MiniBannerEnd() const {
    std::optional<pf::DateTime> end;
    // The rows need not be in order of date: ends on day 5, 9 and 7 give day 9.
    for (const VotePhase& phase : p_votePhaseList)
        if (phase.phaseType == static_cast<std::int32_t>(ZuE_VOTE_PHASE_TYPE::PHASE_6) && (!end || phase.endDtm > *end))
            end = phase.endDtm;
    return end;
}

bool ZuVoteManager::IsWithinFromFirstPhase(const std::optional<pf::DateTime>& end) const {
    const VotePhase* first = FirstOf(ZuE_VOTE_PHASE_TYPE::PHASE_1);
    if (!first || !end) return false;
    const pf::DateTime now = pf::DateTime::Now();
    // The begin counts as inside and the end as outside, so at the exact end the vote is already
    // hidden.
    return first->beginDtm <= now && now < *end;
}

bool ZuVoteManager::IsShowMiniBanner() const { return IsWithinFromFirstPhase(MiniBannerEnd()); }

pf::DateTime ZuVoteManager::GetMiniBannerExpireTime() const { return MiniBannerEnd().value_or(pf::DateTime::MinValue); }

bool ZuVoteManager::IsShowVoteView() const {
    const VotePhase* end = FirstOf(ZuE_VOTE_PHASE_TYPE::VOTE_END);
    return IsWithinFromFirstPhase(end ? std::optional<pf::DateTime>(end->endDtm) : std::nullopt);
}
