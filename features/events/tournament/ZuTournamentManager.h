#pragma once
// The tournament as the lobby knows it: the last summary, the start time that
// several replies carry, the mode the player chose, and the stage timeline
// read from them.
//
// A tournament is a row of stages of equal length (the summary's matching
// and stage durations, in minutes), the first starting at p_startDtm; each
// stage opens with its entry window. The manager evaluates only the stage
// the summary names and never advances it itself. Every answer compares
// with the device's local clock now, and p_startDtm is used as it was
// decoded, without a change of time zone.
//
// Decided:
// - The summary record has no way to say that its "tournament" member was
//   absent; a tournament whose start is the smallest date reads as none.
// - The time operations need a summary with its durations; without a
//   summary they answer as for a tournament that has ended (no entry, no
//   stage running, rank 0, a zero time text) rather than read nothing.
// - Whole seconds of the time texts are clamped to the range of an int, so
//   a start at the smallest date cannot overflow them.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/app/ZuSingleton.h"
#include "data/records/TournamentRecords.h"
#include "net/api/TournamentApi.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/TimeSpan.h"

class ZuTournamentManager : public ZuSingleton<ZuTournamentManager> {
public:
    using Summary = TournamentApi::TournamentSummary;
    using Mode = Duskwarden::Model::ZuE_TOURNAMENT_MODE;
    using Status = Duskwarden::Model::TournamentParticipantStatus;

    // The answer of GetRemainTimeForOpen when no opening lies ahead.
    static constexpr double kNoOpeningHours = 999.0;
    // The best place of a stage that still leads on to the next one.
    static constexpr std::int32_t kLastPlaceGoingOn = 3;

    // The start of stage 1; the smallest date until a reply carried it.
    pf::DateTime p_startDtm;
    // The last summary received; none before the first.
    std::optional<Summary> p_summary;

    // While the player takes part, the mode of their first entry; else the
    // mode chosen on the tournament screen.
    Mode p_selectedMode() const;
    void SetSelectedMode(Mode mode) { selectedMode_ = mode; }
    // While the player takes part, the league border of their first entry;
    // else the one chosen on the tournament screen (NONE until then).
    Duskwarden::Model::LeagueBorder p_selectedLeagueBorder() const;
    void SetSelectedLeagueBorder(Duskwarden::Model::LeagueBorder border) { selectedLeagueBorder_ = border; }

    // Under the loading overlay, GET "/tournament/summary": the reply
    // replaces the summary (and, with a tournament, the start time), then
    // the callback runs; an error is logged and changes and calls nothing.
    void RequestApi_Summary(std::function<void()> callback);

    // True while the start lies ahead, or without a summary, a stage or a
    // tournament.
    bool IsEnd() const;
    // The time until the start while ended with the start not yet passed;
    // 999 hours in every other case.
    pf::TimeSpan GetRemainTimeForOpen() const;

    // --- the stage timeline (T = entry + play minutes) ---
    // T, in minutes.
    double GetStageTotalTime() const;
    // p_startDtm + T x (stage - 1).
    pf::DateTime GetStageStartTime(std::int64_t stage) const;
    // p_startDtm + T x (stage - 1) + the entry minutes.
    pf::DateTime GetStageEnterDeadLine(std::int64_t stage) const;
    // From now to the stage's entry deadline; negative once it has passed.
    pf::TimeSpan GetRemainTimeToEnterDeadLine(std::int64_t stage) const;
    // The current stage's entry deadline lies strictly ahead (a moment
    // before the stage's start counts as inside the window).
    bool IsCanEnter() const;
    // start of the current stage <= now < its end.
    bool IsProgress() const;
    // FINISH when ended; else ENTRY while entry is open; else PARTICIPATE
    // while the stage runs; else FINISH.
    Status GetParticipantStatus() const;
    // The first stage's entry window: the only time a mode may be chosen.
    bool IsCanSelectMode() const;
    // Not ended, and the first stage runs.
    bool IsCollectingRankData() const;

    // --- the player's places ---
    // The place of the player's first entry of the stage while taking part
    // in it; 0 otherwise.
    std::int32_t GetStageRank(std::int64_t stage) const;
    // Whether a participant is out: while a stage is played, its entry
    // must have a place 1-3; during the next entry window the entry of the
    // stage just played must not have a place past 3 (a missing place
    // does not count there). False for a non-participant and when nothing
    // runs.
    bool IsDropOutForPrevStage() const;

    // Not ended, and the current stage is the summary's last.
    bool IsFinalStage() const;
    // Whether the stage is the last; without a summary the second is.
    bool IsFinalStage(std::int64_t stage) const;
    // The server's date (not the device's) is a Saturday or Sunday.
    bool IsWeekend() const;

    // The two-unit time text of the whole seconds left to the current
    // stage's entry deadline while IsCanEnter, else of 0 seconds.
    std::string GetRemainTimeToString_For_EnterDeadLine(bool isElectronicClock) const;
    // The two-unit time text, plain style, of the whole seconds to the end
    // of the current stage; below zero once it has passed.
    std::string GetRemainTimeToString_For_EndStage() const;

private:
    friend class ZuSingleton<ZuTournamentManager>;
    ZuTournamentManager() = default;

    bool HasTournament() const;
    // The player's first entry of a stage; none without one.
    const Duskwarden::Model::TournamentEntry* EntryOf(std::int64_t stage) const;

    Mode selectedMode_ = Mode::Havrel;
    Duskwarden::Model::LeagueBorder selectedLeagueBorder_ = Duskwarden::Model::LeagueBorder::NONE;
};
