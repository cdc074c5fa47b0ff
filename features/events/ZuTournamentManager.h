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
// Decided: the summary record has no way to say that its "tournament" member
// was absent; a tournament whose start is the smallest date reads as none.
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

    // The answer of GetRemainTimeForOpen when no opening lies ahead.
    static constexpr double kNoOpeningHours = 999.0;

    // The start of stage 1; the smallest date until a reply carried it.
    pf::DateTime p_startDtm;
    // The last summary received; none before the first.
    std::optional<Summary> p_summary;

    // While the player takes part, the mode of their first entry; else the
    // mode chosen on the tournament screen.
    Mode p_selectedMode() const;
    void SetSelectedMode(Mode mode) { selectedMode_ = mode; }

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
    // Not ended, and the current stage is the summary's last.
    bool IsFinalStage() const;
    // The entry window of the current stage closes strictly later than now
    // (it has no lower bound). Needs a summary: false without one.
    bool IsCanEnter() const;
    // The two-unit time text of the whole seconds left to the current
    // stage's entry deadline while IsCanEnter, else of 0 seconds.
    std::string GetRemainTimeToString_For_EnterDeadLine(bool isElectronicClock) const;

    // --- the lobby side widgets ---
    // While the player takes part, the league border of their first entry;
    // else the one chosen on the tournament screen (NONE until then).
    Duskwarden::Model::LeagueBorder p_selectedLeagueBorder() const;
    void SetSelectedLeagueBorder(Duskwarden::Model::LeagueBorder border) { selectedLeagueBorder_ = border; }

private:
    friend class ZuSingleton<ZuTournamentManager>;
    ZuTournamentManager() = default;

    bool HasTournament() const;
    // p_startDtm + T × (stage - 1) + M minutes.
    pf::DateTime GetStageEnterDeadLine(std::int64_t stage) const;

    Mode selectedMode_ = Mode::Havrel;
    Duskwarden::Model::LeagueBorder selectedLeagueBorder_ = Duskwarden::Model::LeagueBorder::NONE;
};
