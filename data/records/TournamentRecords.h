#pragma once
// The records of the character popularity vote (its phases with their time
// windows, the characters' ranks, the voters' ranks and the statistics) and
// of the tournaments (the user's entry, a league border's state), with the
// rules the vote and tournament screens read: whether a vote is possible,
// which result is shown, and how a tournament mode is drawn and priced.
//
// The vote phase rules compare with the device clock in local time
// (pf::DateTime::Now, so tests move it with a ManualWallClock); the dates
// travel as epoch milliseconds and are held in local time. What the records
// read of the character table goes through dw::RecordGameTables; what the mode
// helpers read of the tournament manager goes through dw::TournamentView.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/records/ModelRecords.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"
#include "platform/lib/DateTime.h"
#include "data/records/ReplyChecks.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"

namespace pf {
class Texture;
} // namespace pf

namespace Duskwarden::Model {

// --- vote ---

// The phase numbers of the vote screens.
PF_ENUM(ZuE_VOTE_PHASE_TYPE, std::int32_t, (NONE, 0), (REST, 100), (PHASE_1, 101), (PHASE_2, 102), (PHASE_3, 103),
        (PHASE_4, 104), (PHASE_5, 105), (PHASE_6, 106), (VOTE_END, 200));
// Which result of a phase a rank belongs to.
PF_ENUM(PhaseDetail, std::int32_t, (NONE, 0), (MIDDLE_RESULT, 1), (END_RESULT, 2), (MIDDLE_RESULT_2, 3));
PF_ENUM(VoteGrade, std::int32_t, (NONE, 0), (A, 1), (B, 2), (C, 3), (D, 4));
PF_ENUM(VoteStatisticsType, std::int32_t, (NONE, 0), (PHASE_CHARACTER, 1), (PHASE_TOTAL, 2));
// The kind of a schedule row: BASIC_VOTE rows form the vote's timeline, a
// CALCULATE_TIME row is a phase's counting (no voting), the two OPEN_ rows
// are the windows in which the situation board shows a phase's standings.
PF_ENUM(ZuE_VOTE_SCHEDULE_TYPE, std::int32_t, (NONE, 0), (BASIC_VOTE, 1), (CALCULATE_TIME, 2), (OPEN_DEAD_LINE, 11),
        (OPEN_LIVE_CUMULATIVE_VOTE, 12));

// One phase of a vote season. Its rules compare with the local time now.
struct VotePhase {
    std::int32_t seasonNum = 0;
    std::int32_t phaseType = 0; // a ZuE_VOTE_PHASE_TYPE number
    pf::DateTime beginDtm;
    pf::DateTime endDtm;
    pf::DateTime openDtm;  // the first middle result opens
    pf::DateTime openDtm2; // the second middle result opens
    std::int32_t voteCount = 0;
    std::int32_t safeRank = 0; // the cut-line rank of the row
    // A ZuE_VOTE_SCHEDULE_TYPE number; kept as received so that a kind this
    // client does not know matches no look-up instead of failing the list.
    std::int32_t voteScheduleType = 0;

    // phaseType mod 100: 1-6 for a phase, 0 for REST and VOTE_END.
    std::int32_t GetPhaseNum() const { return phaseType % 100; }
    // A BASIC_VOTE row of a phase (not REST, not VOTE_END) with
    // beginDtm < now < endDtm, both bounds excluded.
    bool IsProgress() const;

    // Every phase but VOTE_END has a tab.
    bool IsPhaseTab() const;
    bool IsEndPhase() const;
    // now < endDtm and votes left.
    bool IsPossibleVote() const;
    // beginDtm <= now < endDtm.
    bool IsCurruntPhase() const;
    // MIDDLE_RESULT: openDtm < now; MIDDLE_RESULT_2: openDtm2 < now; any
    // other detail: false.
    bool IsTimeToShowMidResult(PhaseDetail phaseDetail) const;
    // MIDDLE_RESULT while now < openDtm; END_RESULT once openDtm2 < now;
    // MIDDLE_RESULT_2 between.
    PhaseDetail GetCurrentResultPositon() const;
    // Not PHASE_1 and no votes.
    bool IsVisableResult() const;
    // voteCount is 1.
    bool IsFinalPhase() const;
};
PF_JSON_FIELDS(VotePhase, PF_JSON_KEY(seasonNum, "snm"), PF_JSON_KEY(phaseType, "pha"),
               PF_JSON_WITH(beginDtm, "bdtm", pf::JsonEpochMs), PF_JSON_WITH(endDtm, "edtm", pf::JsonEpochMs),
               PF_JSON_WITH(openDtm, "odtm", pf::JsonEpochMs), PF_JSON_WITH(openDtm2, "odtm2", pf::JsonEpochMs),
               PF_JSON_KEY(voteCount, "vcn"), PF_JSON_KEY(safeRank, "srk"), PF_JSON_KEY(voteScheduleType, "vst"));

// One character's standing in a phase, as the situation board and the
// result screens read it.
struct ZuVoteResultCharacter {
    std::int32_t season = 0;
    std::int32_t phase = 0;          // a ZuE_VOTE_PHASE_TYPE number
    std::int32_t characterClass = 0; // 0 stands for all characters in a total row
    std::int32_t voteCount = 0;
    std::int32_t scheduleType = 0; // the ZuE_VOTE_SCHEDULE_TYPE number of its row
    std::int32_t rank = 0;         // 1 = first
};
PF_JSON_FIELDS(ZuVoteResultCharacter, season, phase, characterClass, PF_JSON_WITH(voteCount, "voteCount", JsonNotNegative),
               scheduleType, PF_JSON_WITH(rank, "rank", JsonNotNegative));
struct VoteCharacterKeys {
    static constexpr std::string_view names[] = {"characterClass"};
};
using JsonVoteCharacterList = JsonCheckedList<ZuVoteResultCharacter, VoteCharacterKeys>;

// One voter's entry in a ranking.
struct ZuVoteResult {
    std::int64_t userNum = 0;
    std::string nickname;
    std::int32_t season = 0;
    std::int32_t characterClass = 0; // 0 = over all characters
    std::int32_t phase = 0;          // a ZuE_VOTE_PHASE_TYPE number
    std::int32_t voteCount = 0;
    std::int32_t rank = 0; // 1 = first

    // The phase as a phase type; a number that is none gives NONE (logged).
    ZuE_VOTE_PHASE_TYPE GetPhaseType() const;
};
PF_JSON_FIELDS(ZuVoteResult, userNum, nickname, season, characterClass, phase,
               PF_JSON_WITH(voteCount, "voteCount", JsonNotNegative), PF_JSON_WITH(rank, "rank", JsonNotNegative));
struct VoteUserKeys {
    static constexpr std::string_view names[] = {"userNum"};
};
using JsonVoteUserList = JsonCheckedList<ZuVoteResult, VoteUserKeys>;

// The body of a vote: how many tickets, for which characters (the voting
// popup sends one).
struct ZuVoteOptionParam {
    std::int32_t voteCount = 0;
    std::vector<std::int32_t> characterClassList;
};
PF_JSON_FIELDS(ZuVoteOptionParam, voteCount, characterClassList);

// A character's rank in a phase. isOpened is the screen's own flag and does
// not travel.
struct VoteCharacterRank {
    std::int32_t seasonNum = 0;
    std::int32_t characterClass = 0;
    std::int32_t phaseType = 0;
    std::int32_t rank = 0;
    std::int32_t voteCount = 0;
    std::int32_t voteGrade = 0; // a VoteGrade number
    float rankRatio = 0;        // share of the votes
    std::int32_t phaseDetail = 0; // a PhaseDetail number
    bool isOpened = false;

    void SetOpenFlag(bool isOpen) { isOpened = isOpen; }
    bool IsOpened() const { return isOpened; }
    // The name of the character's table row; empty without a row.
    std::string CharacterName() const;
    // The default skin's full-body picture and the profile picture of the
    // character's row; none without a row.
    pf::Texture* GetFullTexture() const;
    pf::Texture* GetProfileTexture() const;
};
PF_JSON_FIELDS(VoteCharacterRank, PF_JSON_KEY(seasonNum, "snm"), PF_JSON_KEY(characterClass, "chc"),
               PF_JSON_KEY(phaseType, "pha"), PF_JSON_KEY(rank, "rnk"), PF_JSON_KEY(voteCount, "vcn"),
               PF_JSON_KEY(voteGrade, "vgr"), PF_JSON_KEY(rankRatio, "rrt"), PF_JSON_KEY(phaseDetail, "phd"));

// A voter's rank.
struct VoteCountRank {
    std::int64_t userNum = 0;
    std::string nickname;
    std::int32_t seasonNum = 0;
    std::int32_t rank = 0;
    std::int32_t vote = 0;
};
PF_JSON_FIELDS(VoteCountRank, PF_JSON_KEY(userNum, "unm"), PF_JSON_KEY(nickname, "nnm"),
               PF_JSON_KEY(seasonNum, "snm"), PF_JSON_KEY(rank, "rnk"), PF_JSON_KEY(vote, "vcn"));

// A voter's rank within a statistic of a phase.
struct VoteStatistics : VoteCountRank {
    VoteStatisticsType statisticsType = VoteStatisticsType::NONE;
    std::int32_t phase = 0;
};
PF_JSON_FIELDS(VoteStatistics, PF_JSON_BASE(VoteCountRank), PF_JSON_KEY(statisticsType, "stt"),
               PF_JSON_KEY(phase, "pha"));

// --- tournament ---

PF_ENUM(TournamentMode, std::int32_t, (NONE, 0), (BETA1, 1), (BETA2, 2));
PF_ENUM(TournamentParticipantStatus, std::int32_t, (ENTRY, 0), (PARTICIPATE, 1), (FINISH, 2));
// The tournament modes, named after their hosts.
PF_ENUM(ZuE_TOURNAMENT_MODE, std::int32_t, (None, 0), (Havrel, 1), (Zuzed, 2), (Mage, 3), (Doriruru, 4));

// The user's entry in one stage.
struct TournamentEntry {
    std::int64_t stage = 0;
    std::int32_t ranking = 0;
    LeagueBorder leagueBorder = LeagueBorder::NONE;
    std::int32_t tournamentMode = 0; // a ZuE_TOURNAMENT_MODE number
};
PF_JSON_FIELDS(TournamentEntry, PF_JSON_KEY(stage, "stg"), PF_JSON_WITH(ranking, "rk", JsonNotNegative),
               PF_JSON_KEY(leagueBorder, "lb"), PF_JSON_KEY(tournamentMode, "tm"));

// The tournament of one league border.
struct TournamentState {
    ::Duskwarden::Model::LeagueBorder LeagueBorder = ::Duskwarden::Model::LeagueBorder::NONE;
    std::int32_t participantCount = 0;
    std::int64_t totalReward = 0;
};
PF_JSON_FIELDS(TournamentState, PF_JSON_KEY(LeagueBorder, "lb"), PF_JSON_WITH(participantCount, "pc", JsonNotNegative),
               PF_JSON_WITH(totalReward, "tr", JsonNotNegative));

// How each tournament mode is drawn and priced. A mode without its own
// figures (0, or a number past the hosts) gets zero positions, a 420 x 420
// picture without mirroring and white colours.
class ZuTournamentMode {
public:
    ZuTournamentMode() = delete;

    // Local positions of the host's picture and its shadow, on the
    // tournament screen and on the lobby banner, in the UI's pixel units.
    static pf::Vector3 GetLocalPos_CharacterTexture(ZuE_TOURNAMENT_MODE mode);
    static pf::Vector3 GetLocalPos_CharacterShadowTexture(ZuE_TOURNAMENT_MODE mode);
    static pf::Vector3 GetLocalPos_CharacterTexture_ForLobby(ZuE_TOURNAMENT_MODE mode);
    static pf::Vector3 GetLocalPos_CharacterShadowTextureForLobby(ZuE_TOURNAMENT_MODE mode);
    static pf::Vector2 GetWidgetSize_CharacterTexture(ZuE_TOURNAMENT_MODE mode);
    static bool GetFlip_CharacterTexture(ZuE_TOURNAMENT_MODE mode);
    static pf::Color GetColorForModeBg(ZuE_TOURNAMENT_MODE mode);
    static pf::Color GetColorForModeBtnBg(ZuE_TOURNAMENT_MODE mode);

    // The texts of "TOURNAMENT_MODE_{0:00}" and "TOURNAMENT_MODE_{0:00}_1".
    static std::string GetModeTitle(ZuE_TOURNAMENT_MODE mode);
    static std::string GetModeReward(ZuE_TOURNAMENT_MODE mode);
    // The tickets entering costs by the summary's map; 1 when it has no entry.
    static std::int32_t GetNeedTicketCountForEnter(ZuE_TOURNAMENT_MODE mode);
    // On a weekend the first mode is free ("TOURNAMENT_MODE_TICKET_FREE") and
    // the others show "TOURNAMENT_MODE_TICKET_02" with the ticket count; on
    // other days "TOURNAMENT_MODE_TICKET_01" with the ticket count.
    static std::string GetModePrize(ZuE_TOURNAMENT_MODE mode);
};

} // namespace Duskwarden::Model

namespace dw {

// What the tournament records read of the tournament manager
// (ZuTournamentManager, the tournament feature), which fills the slots.
//
// Decided: the manager lives above this library, so its state comes through
// slots; an empty slot answers as a manager without a summary would: not a
// weekend, and no entry in the ticket map.
struct TournamentView {
    // ZuTournamentManager.IsWeekend: the server date is a Saturday or Sunday.
    std::function<bool()> isWeekend;
    // The tickets of a mode number in the last summary's typeTicketMap; none
    // when the map has no entry (or there is no summary).
    std::function<std::optional<std::int32_t>(std::int32_t mode)> ticketsForMode;

    static TournamentView& Get() {
        static TournamentView view;
        return view;
    }
};

} // namespace dw
