/*
 * Answers from the schedule rows in p_votePhaseList which vote phase runs now, which comes next
 * and which vote windows are open, and sends the player to the lobby once the vote is over. The
 * look-ups walk the rows in list order and return copies, or an empty optional when none fits, so
 * the order of the list matters. StartCheckingExpireVote needs the list filled beforehand, as it
 * starts no watch on an empty one. Apart from the schedule, a time stamp set whenever new
 * standings are stored paces the refresh of the situation board.
 */
#include "features/events/vote/ZuVoteManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "core/ui/ZuUITypes.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Wait.h"

using Duskwarden::Model::ZuE_VOTE_PHASE_TYPE;
using Duskwarden::Model::ZuE_VOTE_SCHEDULE_TYPE;

namespace {

constexpr char kVoteEndMessage[] = "VOTE_END_EXCEPTION_POPUP_01";
constexpr float kVoteWatchPeriod = 1.0f;

std::int32_t VoteNumber(ZuE_VOTE_PHASE_TYPE type) { return static_cast<std::int32_t>(type); }
std::int32_t VoteNumber(ZuE_VOTE_SCHEDULE_TYPE type) { return static_cast<std::int32_t>(type); }

// Both ends are excluded. If one row ends and the next begins at 12:00, neither is current at
// exactly 12:00, so callers must cope with no row.
bool VoteRowIsCurrent(const ZuVotePhase& row, const pf::DateTime& now) { return row.beginDtm < now && now < row.endDtm; }

} // namespace

void ZuVoteManager::OnCreateSingleton() { pf::DontDestroyOnLoad(gameObject()); }

void ZuVoteManager::SetVotePhaseCharacter(std::shared_ptr<Standings> standings) {
    // Storing the standings restarts the cooldown too, even when the pointer is null.
    votePhaseCharacter_ = std::move(standings);
    DoneUpdateSituationBoard();
}

// --- schedule look-ups ---

std::optional<ZuVotePhase> ZuVoteManager::FirstOf(PhaseType phaseType) const {
    // A phase can have several rows of different schedule types; this takes the first in the list
    // whatever its type.
    for (const ZuVotePhase& row : p_votePhaseList)
        if (row.phaseType == VoteNumber(phaseType)) return row;
    return std::nullopt;
}

std::optional<ZuVotePhase> ZuVoteManager::GetVotePhase(PhaseType phaseType) const { return FirstOf(phaseType); }

std::optional<ZuVotePhase> ZuVoteManager::GetVotePhase(PhaseType phaseType, ScheduleType scheduleType) const {
    for (const ZuVotePhase& row : p_votePhaseList)
        if (row.phaseType == VoteNumber(phaseType) && row.voteScheduleType == VoteNumber(scheduleType)) return row;
    return std::nullopt;
}

std::optional<ZuVotePhase> ZuVoteManager::GetCurVotePhase() const {
    const pf::DateTime now = pf::DateTime::Now();
    // Looks at basic voting rows alone, so the counting time that GetCurVotePhaseDetail reports is
    // not seen here.
    for (const ZuVotePhase& row : p_votePhaseList)
        if (row.voteScheduleType == VoteNumber(ScheduleType::BASIC_VOTE) && VoteRowIsCurrent(row, now)) return row;
    return std::nullopt;
}

std::optional<ZuVotePhase> ZuVoteManager::GetCurVotePhaseDetail() const {
    const pf::DateTime now = pf::DateTime::Now();
    std::optional<ZuVotePhase> last;
    for (const ZuVotePhase& row : p_votePhaseList) {
        if (!VoteRowIsCurrent(row, now)) continue;
        // Counting time wins over any other row running at the same moment. With voting from 10 to
        // 20 and counting from 18 to 20, 15 gives the voting row and 19 the counting row,
        // whichever is listed first. Among other overlapping rows the last in the list wins.
        if (row.voteScheduleType == VoteNumber(ScheduleType::CALCULATE_TIME)) return row;
        last = row;
    }
    return last;
}

std::optional<ZuVotePhase> ZuVoteManager::GetNextSchedule(const ZuVotePhase& given) const {
    const pf::DateTime now = pf::DateTime::Now();
    for (const ZuVotePhase& row : p_votePhaseList) {
        // Rows already over are skipped, but one that is running can still be returned. The first
        // match is taken, not the earliest, so the answer is the next in time only if the list is
        // in time order.
        if (now > row.endDtm) continue;
        // Within the same phase the begin must be strictly later, or the given row would find
        // itself. A row of another phase may begin at the very same moment.
        const bool after = row.phaseType == given.phaseType ? row.beginDtm > given.beginDtm
                                                             : row.beginDtm >= given.beginDtm;
        if (after) return row;
    }
    return std::nullopt;
}

// --- windows ---

bool ZuVoteManager::IsShowMiniBanner() const {
    const auto first = GetVotePhase(PhaseType::PHASE_1, ScheduleType::BASIC_VOTE);
    const auto counting = GetVotePhase(PhaseType::PHASE_6, ScheduleType::CALCULATE_TIME);
    // Both rows are needed to know the window; without either one the banner stays hidden.
    if (!first || !counting) return false;
    const pf::DateTime now = pf::DateTime::Now();
    return first->beginDtm <= now && now < counting->endDtm;
}

pf::DateTime ZuVoteManager::GetMiniBannerExpireTime() const {
    const auto counting = GetVotePhase(PhaseType::PHASE_6, ScheduleType::CALCULATE_TIME);
    // Without a counting row the result is the earliest possible time, which any comparison with
    // now treats as expired.
    return counting ? counting->endDtm : pf::DateTime::MinValue;
}

bool ZuVoteManager::IsShowVoteView() const {
    const auto first = GetVotePhase(PhaseType::PHASE_1, ScheduleType::BASIC_VOTE);
    const auto end = FirstOf(PhaseType::VOTE_END);
    if (!first || !end) return false;
    const pf::DateTime now = pf::DateTime::Now();
    // Runs on to the end of the VOTE_END row, whereas the banner stops with the counting of
    // PHASE_6.
    return first->beginDtm <= now && now < end->endDtm;
}

pf::DateTime ZuVoteManager::GetVoteViewExpireTime() const {
    const auto end = FirstOf(PhaseType::VOTE_END);
    return end ? end->endDtm : pf::DateTime::MinValue;
}

// --- counting and titles ---

bool ZuVoteManager::IsCompleteVoteCounting(PhaseType phaseType) const {
    // These two are settled without looking at the schedule. For other phases a counting row must
    // exist and be over; with no such row the counting is taken as not complete.
    if (phaseType == PhaseType::REST) return false;
    if (phaseType == PhaseType::VOTE_END) return true;
    const auto counting = GetVotePhase(phaseType, ScheduleType::CALCULATE_TIME);
    return counting && pf::DateTime::Now() > counting->endDtm;
}

std::string ZuVoteManager::GetPhaseTitleFormat(int phaseNum) {
    return LocalizationDB::Dynamic("VOTE_PHASE_TITLE_STRING_FORMAT_" + std::to_string(phaseNum));
}

std::string ZuVoteManager::GetPhaseTitleFormat(PhaseType phaseType) {
    // The last two digits of the phase value are the number used in the text keys: a value ending
    // in 03 gives 3.
    return GetPhaseTitleFormat(VoteNumber(phaseType) % 100);
}

std::string ZuVoteManager::GetPhaseTitle(int phaseNum) {
    // Two look-ups: the text for the number is fetched first and then put into the common title.
    return LocalizationDB::StringFormat("VOTE_PHASE_TITLE", GetPhaseTitleFormat(phaseNum));
}

std::string ZuVoteManager::GetPhaseTitle(PhaseType phaseType) {
    // Has to come before the modulo, since the end has a title of its own and no phase number.
    if (phaseType == PhaseType::VOTE_END) return LocalizationDB::Dynamic("VOTE_PHASE_TITLE_END");
    return GetPhaseTitle(VoteNumber(phaseType) % 100);
}

// --- situation-board pacing ---

void ZuVoteManager::DoneUpdateSituationBoard() { lastBoardUpdate_ = pf::DateTime::Now(); }

int ZuVoteManager::GetRemainTimeForUpdateSituationBoard() const {
    const double cool = UPDATE_SITUATION_BOARD_COOLTIME;
    // The clamp keeps the result between 0 and the full cooldown, also when the clock was set back
    // and the difference is negative.
    const double since = std::clamp((pf::DateTime::Now() - lastBoardUpdate_).TotalSeconds(), 0.0, cool);
    return static_cast<int>(std::nearbyint(cool - since)); // the default rounding: a half to the even one
}

// The remaining time is rounded, so half a second or less counts as 0 and the update is allowed
// that much early.
bool ZuVoteManager::NeedUpdateSituationBoard() const { return GetRemainTimeForUpdateSituationBoard() < 1; }

// --- the vote-end watch ---

bool ZuVoteManager::IsCurSceneVoteView() {
    // A new vote screen must be added here, or the watch would end quietly when it finds the
    // player there.
    switch (ZuUIManager::Instance().p_curUIScene()) {
    case ZuE_UI_SCENE::L_Vote:
    case ZuE_UI_SCENE::L_Vote_Voting:
    case ZuE_UI_SCENE::L_Vote_Shop:
    case ZuE_UI_SCENE::L_Vote_Ranking:
    case ZuE_UI_SCENE::L_Vote_Privilege: return true;
    default: return false;
    }
}

void ZuVoteManager::StartCheckingExpireVote() {
    // Stops the former watch even if the list is now empty, so two never run at once. It also ends
    // any other routine started on this object.
    StopAllRoutines();
    if (!p_votePhaseList.empty()) StartRoutine(CheckingExpireVote(), "CheckingExpireVote");
}

pf::Routine ZuVoteManager::CheckingExpireVote() {
    const std::optional<ZuVotePhase> end = FirstOf(PhaseType::VOTE_END);
    if (!end) co_return;
    // The end time is read once; a schedule that changes later takes effect after the next
    // StartCheckingExpireVote.
    const pf::DateTime endTime = end->endDtm;
    // Waiting before the first check gives a scene change in progress a second to arrive at a vote
    // screen.
    co_await pf::WaitForSeconds(kVoteWatchPeriod);
    while (IsCurSceneVoteView() && pf::DateTime::Now() < endTime) co_await pf::WaitForSeconds(kVoteWatchPeriod);
    // The loop ends either because the time is up or because the player left the vote screens. In
    // the second case the watch stops without moving the player or showing a message.
    if (!IsCurSceneVoteView()) co_return;

    ZuUIPopupManager::Instance().OnBack();
    ZuUIManager& ui = ZuUIManager::Instance();
    ui.ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
    if (auto* box = ui.p_messageBox<dw::IMessageBox>())
        box->ShowMessageFromGameText(kVoteEndMessage, ZuE_MESSAGE_BOX_TYPE::ERROR_OK, {});
    if (auto* overlay = ui.p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>())
        if (ZuUIL_LobbyGlobalUI_NaviBar* bar = overlay->p_lobbyNaviBar()) bar->UpdateVoteUI();
}
