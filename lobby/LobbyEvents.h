#pragma once
// What the events feature is to the lobby: the tournament's schedule,
// summary and choices, and the vote's phases and banners. The events
// feature plays it; without a player no tournament runs and no vote shows.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/records/TournamentRecords.h"
#include "net/api/TournamentApi.h"
#include "platform/lib/DateTime.h"

namespace dw {

class LobbyEvents {
public:
    virtual ~LobbyEvents() = default;

    // --- the tournament (ZuTournamentManager) ---
    // IsEnd: no tournament runs.
    virtual bool IsTournamentEnd() = 0;
    // GetRemainTimeForOpen, in seconds.
    virtual double GetTournamentRemainTimeForOpen() = 0;
    // RequestApi_Summary: on the reply the callback learns whether a summary
    // is there; no call on an error.
    virtual void RequestTournamentSummary(std::function<void(bool hasSummary)> callback) = 0;
    // p_summary: none before the first.
    virtual std::optional<TournamentApi::TournamentSummary> TournamentSummary() = 0;
    // p_selectedMode, and p_startDtm = start.
    virtual std::int32_t TournamentSelectedMode() = 0;
    virtual void SetTournamentStartDtm(const pf::DateTime& start) = 0;
    // IsFinalStage: the running stage is the final one.
    virtual bool IsTournamentFinalStage() = 0;
    // LeagueBorderExtension.GetName of p_selectedLeagueBorder.
    virtual std::string TournamentSelectedLeagueBorderName() = 0;
    // GetRemainTimeToString_For_EnterDeadLine(isElectronicClock): the time
    // left until the entry deadline, as text.
    virtual std::string GetTournamentRemainTimeToEnterDeadLine(bool isElectronicClock) = 0;

    // --- the vote (ZuVoteManager) ---
    // p_votePhaseList = list.
    virtual void SetVotePhaseList(const std::vector<Duskwarden::Model::VotePhase>& list) = 0;
    // IsShowMiniBanner, then GetMiniBannerExpireTime: none while the mini
    // banner does not show.
    virtual std::optional<pf::DateTime> GetVoteMiniBannerExpireTime() = 0;
    // IsShowVoteView: now lies within the vote.
    virtual bool IsShowVoteView() = 0;
};

} // namespace dw
