/*
 * Keeps the last tournament summary and derives the whole stage timeline, the player's status and
 * their places from it. RequestApi_Summary replaces the state; the timeline methods build on one
 * another, from the stage length over the stage start to the entry deadline, and
 * GetParticipantStatus folds them into one status that the mode choice and the drop-out test rely
 * on. Apart from the weekend test, which uses the server's time, the answers that depend on time
 * read the clock anew on each call, so two calls in a row may differ at a boundary.
 */
#include "features/events/tournament/ZuTournamentManager.h"

#include <limits>
#include <utility>

#include "core/app/ZuTimer.h"
#include "net/api/EndpointApi.h"

using Duskwarden::Model::ZuE_TOURNAMENT_MODE;

ZuE_TOURNAMENT_MODE ZuTournamentManager::p_selectedMode() const {
    // Relies on IsParticipated meaning that the entry list is not empty, since front() of an empty
    // list is undefined.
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
            // The start is taken over only when the reply carries a tournament; otherwise the
            // earlier one stays, although the summary is already the new one. HasTournament reads
            // the stored summary, so the assignment has to come before it.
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
    // An ended state does not prove that the start lies ahead: with no summary or stage 0 it may
    // be long past. Such a negative span is answered with kNoOpeningHours instead.
    if (IsEnd() && remain >= pf::TimeSpan::Zero) return remain;
    return pf::TimeSpan::FromHours(kNoOpeningHours);
}

bool ZuTournamentManager::IsFinalStage() const {
    return !IsEnd() && p_summary->stage == p_summary->modeSetting.maxStage;
}

bool ZuTournamentManager::IsFinalStage(std::int64_t stage) const {
    // A setting of no stages is a summary without its setting.
    if (!p_summary || p_summary->modeSetting.maxStage == 0) return stage == 2;
    return stage == p_summary->modeSetting.maxStage;
}

bool ZuTournamentManager::IsWeekend() const {
    if (!p_summary) return false;
    // This is the server time of the last reply, which does not move on by itself: a summary
    // received on a Friday keeps answering Friday until the next one arrives.
    const pf::DayOfWeek day = p_summary->serverTime.DayOfWeek();
    return day == pf::DayOfWeek::Saturday || day == pf::DayOfWeek::Sunday;
}

// --- the stage timeline ---

double ZuTournamentManager::GetStageTotalTime() const {
    if (!p_summary) return 0;
    const auto& setting = p_summary->modeSetting;
    return static_cast<double>(setting.matchingDuration) + setting.stageDuration;
}

pf::DateTime ZuTournamentManager::GetStageStartTime(std::int64_t stage) const {
    // Stages count from 1, so stage 1 starts at p_startDtm itself. With 10 entry and 20 play
    // minutes, stage 3 starts 60 minutes after it and its entry closes at 70.
    return p_startDtm.AddMinutes(GetStageTotalTime() * static_cast<double>(stage - 1));
}

pf::DateTime ZuTournamentManager::GetStageEnterDeadLine(std::int64_t stage) const {
    const double entryMinutes = p_summary ? p_summary->modeSetting.matchingDuration : 0;
    return GetStageStartTime(stage).AddMinutes(entryMinutes);
}

pf::TimeSpan ZuTournamentManager::GetRemainTimeToEnterDeadLine(std::int64_t stage) const {
    return GetStageEnterDeadLine(stage) - pf::DateTime::Now();
}

bool ZuTournamentManager::IsCanEnter() const {
    if (!p_summary) return false;
    return GetRemainTimeToEnterDeadLine(p_summary->stage) > pf::TimeSpan::Zero;
}

bool ZuTournamentManager::IsProgress() const {
    if (!p_summary) return false;
    const pf::DateTime now = pf::DateTime::Now();
    // The end of a stage is the start of the next, so the moment they share belongs to the next
    // stage alone. With both durations zero the two starts coincide and no moment lies between
    // them.
    return GetStageStartTime(p_summary->stage) <= now && now < GetStageStartTime(p_summary->stage + 1);
}

ZuTournamentManager::Status ZuTournamentManager::GetParticipantStatus() const {
    // The order matters because the entry window is the first piece of the running stage. With 10
    // entry and 20 play minutes, minute 5 satisfies both later tests and has to read as ENTRY,
    // minute 15 as PARTICIPATE. From minute 30 the answer is FINISH until a summary names the next
    // stage.
    if (IsEnd()) return Status::FINISH;
    if (IsCanEnter()) return Status::ENTRY;
    if (IsProgress()) return Status::PARTICIPATE;
    return Status::FINISH;
}

bool ZuTournamentManager::IsCanSelectMode() const {
    return p_summary && p_summary->stage == 1 && GetParticipantStatus() == Status::ENTRY;
}

// IsEnd comes first because it is true without a summary, which keeps the read of the stage from
// touching an empty optional.
bool ZuTournamentManager::IsCollectingRankData() const { return !IsEnd() && p_summary->stage == 1; }

// --- the player's places ---

const Duskwarden::Model::TournamentEntry* ZuTournamentManager::EntryOf(std::int64_t stage) const {
    if (!p_summary) return nullptr;
    for (const auto& entry : p_summary->userEntryList)
        if (entry.stage == stage) return &entry;
    return nullptr;
}

std::int32_t ZuTournamentManager::GetStageRank(std::int64_t stage) const {
    if (!p_summary || !p_summary->IsParticipated(stage)) return 0;
    const auto* entry = EntryOf(stage);
    return entry ? entry->ranking : 0;
}

bool ZuTournamentManager::IsDropOutForPrevStage() const {
    if (!p_summary || !p_summary->IsParticipated()) return false;
    switch (GetParticipantStatus()) {
    case Status::PARTICIPATE: {
        const auto* playing = EntryOf(p_summary->stage);
        return !playing || playing->ranking < 1 || playing->ranking > kLastPlaceGoingOn;
    }
    case Status::ENTRY: {
        const auto* played = EntryOf(static_cast<std::int64_t>(p_summary->stage) - 1);
        return !played || played->ranking > kLastPlaceGoingOn;
    }
    default: return false;
    }
}

// --- the time texts ---

namespace {

int ZuTournamentWholeSeconds(const pf::TimeSpan& span) {
    // Converting a double outside the range of an int is undefined, so both bounds are tested
    // before the cast. In range the fraction is dropped: 90.9 gives 90 and -0.5 gives 0.
    const double seconds = span.TotalSeconds();
    if (seconds >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (seconds <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(seconds); // toward zero
}

} // namespace

std::string ZuTournamentManager::GetRemainTimeToString_For_EnterDeadLine(bool isElectronicClock) const {
    // IsCanEnter is false without a summary, so the read of the stage below is reached only with
    // one.
    if (!IsCanEnter()) return ZuTimer::GetTimeToString_AutoUseTwoUnit(0, isElectronicClock);
    return ZuTimer::GetTimeToString_AutoUseTwoUnit(
        ZuTournamentWholeSeconds(GetRemainTimeToEnterDeadLine(p_summary->stage)), isElectronicClock);
}

std::string ZuTournamentManager::GetRemainTimeToString_For_EndStage() const {
    if (!p_summary) return ZuTimer::GetTimeToString_AutoUseTwoUnit(0, false);
    // The start of the following stage serves as the end of this one. The stage is widened before
    // 1 is added, so the sum is made in 64 bits.
    const pf::TimeSpan remain = GetStageStartTime(static_cast<std::int64_t>(p_summary->stage) + 1) - pf::DateTime::Now();
    return ZuTimer::GetTimeToString_AutoUseTwoUnit(ZuTournamentWholeSeconds(remain), false);
}

// --- the lobby side widgets ---

Duskwarden::Model::LeagueBorder ZuTournamentManager::p_selectedLeagueBorder() const {
    if (p_summary && p_summary->IsParticipated()) return p_summary->userEntryList.front().leagueBorder;
    return selectedLeagueBorder_;
}
