#pragma once
// The character popularity vote as the lobby and the vote screens know it:
// the season's schedule from the last phase list, the standings the
// situation board fetched last, and every time question asked of them
// (which row is current, the lobby's windows, a phase's counting, the
// board's pacing, the phase titles). While a vote screen is open it watches
// the vote's end and sends the player back to the lobby when it passes.
//
// Times compare with the device's local clock now, the schedule's dates as
// they were decoded; rows are searched in the server's order. A row is
// current while beginDtm < now < endDtm, both bounds excluded.
//
// Decided:
// - An empty schedule reads as none loaded: the windows answer false and
//   the watch does not start.
// - Look-ups return copies of rows, so a screen holding one keeps it when
//   the next lobby start replaces the schedule.
// - The standings are one shared list: the situation board removes entries
//   from the very list stored here.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/SingletonComponent.h"
#include "data/records/TournamentRecords.h"
#include "platform/engine/Routine.h"
#include "platform/lib/DateTime.h"

using ZuVotePhase = Duskwarden::Model::VotePhase;

class ZuVoteManager : public SingletonComponent<ZuVoteManager> {
public:
    using PhaseType = Duskwarden::Model::ZuE_VOTE_PHASE_TYPE;
    using ScheduleType = Duskwarden::Model::ZuE_VOTE_SCHEDULE_TYPE;
    using Standings = std::vector<Duskwarden::Model::ZuVoteResultCharacter>;

    // Seconds between two situation-board requests.
    static constexpr int UPDATE_SITUATION_BOARD_COOLTIME = 30;

    // The schedule, in the order the server sent it; empty until the first
    // lobby start's reply.
    std::vector<ZuVotePhase> p_votePhaseList;

    // The standings the situation board fetched last; none before.
    const std::shared_ptr<Standings>& p_votePhaseCharacter() const { return votePhaseCharacter_; }
    // Stores the standings and marks the board as just updated.
    void SetVotePhaseCharacter(std::shared_ptr<Standings> standings);

    // --- schedule look-ups ---
    std::optional<ZuVotePhase> GetVotePhase(PhaseType phaseType) const;
    std::optional<ZuVotePhase> GetVotePhase(PhaseType phaseType, ScheduleType scheduleType) const;
    // The first current BASIC_VOTE row.
    std::optional<ZuVotePhase> GetCurVotePhase() const;
    // The first current CALCULATE_TIME row; without one the last current
    // row of any kind.
    std::optional<ZuVotePhase> GetCurVotePhaseDetail() const;
    // The first row not yet ended (now <= its end) that begins after the
    // given row: strictly after for a row of the same phase, at or after
    // for another phase.
    std::optional<ZuVotePhase> GetNextSchedule(const ZuVotePhase& row) const;

    // --- the lobby's and the shop's windows ---
    // PHASE_1's BASIC_VOTE begin <= now < PHASE_6's CALCULATE_TIME end;
    // false while either row is missing.
    bool IsShowMiniBanner() const;
    // PHASE_6's CALCULATE_TIME end; the smallest date without that row.
    pf::DateTime GetMiniBannerExpireTime() const;
    // PHASE_1's BASIC_VOTE begin <= now < the first VOTE_END row's end;
    // false while either row is missing.
    bool IsShowVoteView() const;
    // The first VOTE_END row's end; the smallest date without one.
    pf::DateTime GetVoteViewExpireTime() const;

    // --- counting and titles ---
    // False for REST, true for VOTE_END; otherwise whether the phase's
    // CALCULATE_TIME row has ended (strictly after its end; false without
    // the row).
    bool IsCompleteVoteCounting(PhaseType phaseType) const;
    // "VOTE_PHASE_TITLE_STRING_FORMAT_{n}"'s text.
    static std::string GetPhaseTitleFormat(int phaseNum);
    static std::string GetPhaseTitleFormat(PhaseType phaseType);
    // "VOTE_PHASE_TITLE" with the phase's title format put in; VOTE_END's
    // is "VOTE_PHASE_TITLE_END".
    static std::string GetPhaseTitle(int phaseNum);
    static std::string GetPhaseTitle(PhaseType phaseType);

    // --- situation-board pacing ---
    void DoneUpdateSituationBoard();
    // 30 less the seconds since the last board update (clamped to 0-30),
    // to the nearest whole number, a half to the even one.
    int GetRemainTimeForUpdateSituationBoard() const;
    bool NeedUpdateSituationBoard() const;

    // --- the vote-end watch ---
    // Stops every routine of the manager, then starts the watch when a
    // schedule is loaded; so at most one watch runs.
    void StartCheckingExpireVote();
    // The lobby's current screen is one of the vote screens (the main
    // screen, voting, shop, ranking, privileges); the final result screen
    // is not one of them.
    static bool IsCurSceneVoteView();

protected:
    void OnCreateSingleton() override;

private:
    std::optional<ZuVotePhase> FirstOf(PhaseType phaseType) const;
    pf::Routine CheckingExpireVote();

    std::shared_ptr<Standings> votePhaseCharacter_;
    pf::DateTime lastBoardUpdate_ = pf::DateTime::MinValue;
};
