/*
 * Holds the last tournament summary and answers from it whether the tournament runs, how long
 * until it opens and how long the current stage can still be entered. RequestApi_Summary fills the
 * state; the other methods compute their answer anew from the summary, p_startDtm and the clock at
 * the time of the call.
 */
#include "features/events/ZuTournamentManager.h"

#include <utility>

#include "core/app/ZuTimer.h"
#include "net/api/EndpointApi.h"

using Duskwarden::Model::ZuE_TOURNAMENT_MODE;

ZuE_TOURNAMENT_MODE ZuTournamentManager::p_selectedMode() const {
    if (p_summary && p_summary->IsParticipated())
        return static_cast<ZuE_TOURNAMENT_MODE>(p_summary->userEntryList.front().tournamentMode);
    return selectedMode_;
}

void ZuTournamentManager::RequestApi_Summary(std::function<void()> callback) {
    dw::endpoint::Request<Summary>(
        TournamentApi::getTournamentSummery(),
        [callback = std::move(callback)](const Summary&) {
            if (callback) callback();
        },
        [](const Summary& summary) {
            // A reply without a tournament still replaces the summary but leaves the earlier
            // p_startDtm standing, so the smallest date does not overwrite it.
            ZuTournamentManager& self = Instance();
            self.p_summary = summary;
            if (self.HasTournament()) self.p_startDtm = summary.tournament.startDtm;
        });
}

bool ZuTournamentManager::HasTournament() const {
    return p_summary && p_summary->tournament.startDtm != pf::DateTime::MinValue;
}

bool ZuTournamentManager::IsEnd() const {
    if (!p_summary || p_summary->stage == 0 || !HasTournament()) return true;
    return p_startDtm > pf::DateTime::Now();
}

pf::TimeSpan ZuTournamentManager::GetRemainTimeForOpen() const {
    const pf::TimeSpan remain = p_startDtm - pf::DateTime::Now();
    // IsEnd is also true without a summary, when the start may already be past; the second test
    // keeps such a negative span from being returned.
    if (IsEnd() && remain >= pf::TimeSpan::Zero) return remain;
    return pf::TimeSpan::FromHours(kNoOpeningHours);
}

bool ZuTournamentManager::IsFinalStage() const {
    return !IsEnd() && p_summary->stage == p_summary->modeSetting.maxStage;
}

pf::DateTime ZuTournamentManager::GetStageEnterDeadLine(std::int64_t stage) const {
    // Reads the summary without a test, so callers must have one, as IsCanEnter makes sure. With
    // 10 entry and 20 play minutes, stage 3 closes 30 × 2 + 10 = 70 minutes after the start.
    const auto& setting = p_summary->modeSetting;
    const double stageMinutes = static_cast<double>(setting.matchingDuration) + setting.stageDuration;
    return p_startDtm.AddMinutes(stageMinutes * static_cast<double>(stage - 1) + setting.matchingDuration);
}

bool ZuTournamentManager::IsCanEnter() const {
    if (!p_summary) return false;
    return GetStageEnterDeadLine(p_summary->stage) - pf::DateTime::Now() > pf::TimeSpan::Zero;
}

std::string ZuTournamentManager::GetRemainTimeToString_For_EnterDeadLine(bool isElectronicClock) const {
    if (!IsCanEnter()) return ZuTimer::GetTimeToString_AutoUseTwoUnit(0, isElectronicClock);
    const pf::TimeSpan remain = GetStageEnterDeadLine(p_summary->stage) - pf::DateTime::Now();
    return ZuTimer::GetTimeToString_AutoUseTwoUnit(remain, isElectronicClock);
}

// --- the lobby side widgets ---

Duskwarden::Model::LeagueBorder ZuTournamentManager::p_selectedLeagueBorder() const {
    if (p_summary && p_summary->IsParticipated()) return p_summary->userEntryList.front().leagueBorder;
    return selectedLeagueBorder_;
}
