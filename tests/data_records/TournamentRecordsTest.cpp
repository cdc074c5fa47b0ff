// The vote and tournament records: decoded from replies under their short
// keys, the vote phase rules at the edges of their time windows on a clock
// moved by hand, the character rows a rank reads through its role, and the
// figures, texts and prices of the tournament modes.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/text/LocalizationDB.h"
#include "data/records/ModelRecords.h"
#include "data/records/TournamentRecords.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeZone.h"
#include "platform/lib/WallClock.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/RecordRoleDoubles.h"

namespace {

using namespace Duskwarden::Model;

constexpr std::int64_t kTournamentBeginMs = 1767225600000; // 2026-01-01 00:00 UTC
// The first opening is one hour after the begin, the second two hours, and the end 24 hours. The
// tables below rely on this order of the four times.
constexpr std::int64_t kOpenMs = kTournamentBeginMs + 3600000;
constexpr std::int64_t kOpen2Ms = kTournamentBeginMs + 7200000;
constexpr std::int64_t kTournamentEndMs = kTournamentBeginMs + 86400000;

// Builds a phase reply in which only the type and the votes left vary; the window, the two
// openings and the safe rank are fixed. The extra key is there to be ignored.
std::string PhaseReply(int phaseType, int voteCount) {
    return R"({"snm":3,"pha":)" + std::to_string(phaseType) + R"(,"bdtm":)" + std::to_string(kTournamentBeginMs) +
           R"(,"edtm":)" + std::to_string(kTournamentEndMs) + R"(,"odtm":)" + std::to_string(kOpenMs) + R"(,"odtm2":)" +
           std::to_string(kOpen2Ms) + R"(,"vcn":)" + std::to_string(voteCount) + R"(,"srk":7,"extra":[1]})";
}

// Each test gets its own log and time zone through the fixture, whereas the texts, the roles and
// the tournament view are shared by the process and must be put back by hand.
class TournamentRecordsTest : public ::testing::Test {
protected:
    void TearDown() override {
        LocalizationDB::ResetForTests();
        // The character test installs a lambda that refers to one of its local variables. It must
        // not be called once that test is over, so the role is cleared here.
        dwtest::RecordRoles().Reset();
        // An empty view stands for having no tournament manager. This also drops the lambdas of
        // the ticket test, which capture its locals by reference.
        dw::TournamentView::Get() = {};
    }

    dw::test::CapturedLog log;
    pf::ScopedLocalTimeZone zone{pf::TimeZone::Kst()}; // local time differs from UTC
};

TEST_F(TournamentRecordsTest, APhaseDecodesItsWindowIntoLocalTime) {
    const VotePhase phase = pf::FromJson<VotePhase>(PhaseReply(102, 5));
    EXPECT_EQ(phase.seasonNum, 3);
    EXPECT_EQ(phase.phaseType, 102);
    // Dates are held in local time, so the expected value is converted too. In Korean time a
    // missing conversion would be nine hours off.
    EXPECT_EQ(phase.beginDtm, pf::DateTime::FromUnixTimeMilliseconds(kTournamentBeginMs).ToLocalTime());
    EXPECT_EQ(phase.endDtm, pf::DateTime::FromUnixTimeMilliseconds(kTournamentEndMs).ToLocalTime());
    EXPECT_EQ(phase.openDtm2, pf::DateTime::FromUnixTimeMilliseconds(kOpen2Ms).ToLocalTime());
    EXPECT_EQ(phase.voteCount, 5);
    EXPECT_EQ(phase.safeRank, 7);

    // With only a type in the reply, votes and dates stay at their defaults.
    const VotePhase bare = pf::FromJson<VotePhase>(R"({"pha":101})");
    EXPECT_EQ(bare.voteCount, 0) << "a missing member keeps its default";
    EXPECT_EQ(bare.endDtm, pf::DateTime());
    // The default window lies in the past: no vote, not current, no crash.
    const pf::ManualWallClock clock(pf::DateTime::FromUnixTimeMilliseconds(kTournamentBeginMs));
    EXPECT_FALSE(bare.IsPossibleVote());
    EXPECT_FALSE(bare.IsCurruntPhase());
}

TEST_F(TournamentRecordsTest, ThePhaseWindowIncludesItsBeginAndExcludesItsEnd) {
    const VotePhase phase = pf::FromJson<VotePhase>(PhaseReply(101, 3));
    // The same window with no votes left. It is checked beside the other at each instant, to show
    // that the votes alone can rule out voting.
    const VotePhase spent = pf::FromJson<VotePhase>(PhaseReply(101, 0));
    // A phase is current from its begin up to, but not including, its end. Voting needs votes left
    // and a time before the end, with no lower limit, which is why the first row has false and
    // true.
    const struct {
        std::int64_t atMs;
        bool current;
        bool possible;
    } table[] = {
        {kTournamentBeginMs - 1, false, true}, // before the phase a vote is already possible
        {kTournamentBeginMs, true, true},
        {kTournamentEndMs - 1, true, true},
        {kTournamentEndMs, false, false},
        {kTournamentEndMs + 1, false, false},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.atMs - kTournamentBeginMs);
        // The phases were decoded before the loop, so each answer must come from the clock at the
        // time of the call. The clock lives for one pass and the next row sets its own.
        const pf::ManualWallClock clock(pf::DateTime::FromUnixTimeMilliseconds(row.atMs));
        EXPECT_EQ(phase.IsCurruntPhase(), row.current);
        EXPECT_EQ(phase.IsPossibleVote(), row.possible);
        EXPECT_FALSE(spent.IsPossibleVote()) << "no votes left";
    }
}

TEST_F(TournamentRecordsTest, TheResultShownFollowsTheTwoOpeningTimes) {
    const VotePhase phase = pf::FromJson<VotePhase>(PhaseReply(103, 1));
    // The edges are not alike. At kOpenMs the position already moves to MIDDLE_RESULT_2, while the
    // first middle result may be shown only a millisecond later. At kOpen2Ms nothing changes yet:
    // both the position and the second result switch one millisecond after it. Turning a strict
    // comparison into an inclusive one, or the reverse, fails a row here.
    const struct {
        std::int64_t atMs;
        PhaseDetail position;
        bool showMiddle;
        bool showMiddle2;
    } table[] = {
        {kOpenMs - 1, PhaseDetail::MIDDLE_RESULT, false, false},
        {kOpenMs, PhaseDetail::MIDDLE_RESULT_2, false, false},
        {kOpenMs + 1, PhaseDetail::MIDDLE_RESULT_2, true, false},
        {kOpen2Ms, PhaseDetail::MIDDLE_RESULT_2, true, false},
        {kOpen2Ms + 1, PhaseDetail::END_RESULT, true, true},
        {kTournamentEndMs + 1, PhaseDetail::END_RESULT, true, true},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.atMs - kTournamentBeginMs);
        const pf::ManualWallClock clock(pf::DateTime::FromUnixTimeMilliseconds(row.atMs));
        EXPECT_EQ(phase.GetCurrentResultPositon(), row.position);
        EXPECT_EQ(phase.IsTimeToShowMidResult(PhaseDetail::MIDDLE_RESULT), row.showMiddle);
        EXPECT_EQ(phase.IsTimeToShowMidResult(PhaseDetail::MIDDLE_RESULT_2), row.showMiddle2);
        // Only the two middle results have a time to be shown. END_RESULT and NONE answer false at
        // each instant, even after the end of the phase.
        EXPECT_FALSE(phase.IsTimeToShowMidResult(PhaseDetail::END_RESULT));
        EXPECT_FALSE(phase.IsTimeToShowMidResult(PhaseDetail::NONE));
    }

    // Before the first opening it stays the first middle result even once
    // the phase is over.
    VotePhase late = phase;
    // The first opening is moved to 10 ms after the end and the clock stands at 1 ms after it,
    // while the second opening is long past. The first opening must therefore be tested before the
    // second, or the answer would be END_RESULT.
    late.openDtm = pf::DateTime::FromUnixTimeMilliseconds(kTournamentEndMs + 10).ToLocalTime();
    const pf::ManualWallClock clock(pf::DateTime::FromUnixTimeMilliseconds(kTournamentEndMs + 1));
    EXPECT_EQ(late.GetCurrentResultPositon(), PhaseDetail::MIDDLE_RESULT);
}

TEST_F(TournamentRecordsTest, PhaseKindsByTypeAndVotes) {
    // Types 100 to 102 are tabs here and 200 is the end phase. In these rows a result is visible
    // when no votes are left, except for type 101. Votes left make 102 the final phase but do not
    // do so for 200.
    const struct {
        int phaseType;
        int voteCount;
        bool tab, end, visible, final;
    } table[] = {
        {101, 0, true, false, false, false}, // the first phase never shows its result early
        {102, 0, true, false, true, false},
        {102, 1, true, false, false, true},
        {100, 0, true, false, true, false},
        {200, 0, false, true, true, false},
        {200, 2, false, true, false, false},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(std::to_string(row.phaseType) + "/" + std::to_string(row.voteCount));
        // Only the type and the votes are set, and no clock is held, so the expected answers may
        // not depend on the phase's window.
        VotePhase phase;
        phase.phaseType = row.phaseType;
        phase.voteCount = row.voteCount;
        EXPECT_EQ(phase.IsPhaseTab(), row.tab);
        EXPECT_EQ(phase.IsEndPhase(), row.end);
        EXPECT_EQ(phase.IsVisableResult(), row.visible);
        EXPECT_EQ(phase.IsFinalPhase(), row.final);
    }
}

TEST_F(TournamentRecordsTest, ACharacterRankReadsItsRowThroughTheSlots) {
    // The reply sets isOpened to true to show that the decoder pays it no heed.
    VoteCharacterRank rank = pf::FromJson<VoteCharacterRank>(
        R"({"snm":2,"chc":14,"pha":104,"rnk":1,"vcn":900,"vgr":2,"rrt":0.25,"phd":3,"isOpened":true})");
    EXPECT_EQ(rank.characterClass, 14);
    // The grade and the phase detail are kept as plain integers, so the enumerators need a cast
    // for the comparison.
    EXPECT_EQ(rank.voteGrade, static_cast<int>(VoteGrade::B));
    // 0.25 is exact in binary, so plain equality is enough for this float.
    EXPECT_EQ(rank.rankRatio, 0.25f);
    EXPECT_EQ(rank.phaseDetail, static_cast<int>(PhaseDetail::MIDDLE_RESULT_2));
    EXPECT_FALSE(rank.IsOpened()) << "the screen's flag does not travel";
    rank.SetOpenFlag(true);
    EXPECT_TRUE(rank.IsOpened());
    // The flag was set to true just before, so its absence from the written text is not a matter
    // of a default being left out.
    EXPECT_EQ(pf::JsonValue::Parse(pf::ToJson(rank)).Contains("isOpened"), false);

    // No character table: an empty name and no pictures.
    EXPECT_EQ(rank.CharacterName(), "");
    EXPECT_EQ(rank.GetFullTexture(), nullptr);
    EXPECT_EQ(rank.GetProfileTexture(), nullptr);

    // Starts at a value that is no class number, so the 14 checked at the end can only come from
    // the call.
    int asked = -1;
    dwtest::RecordRoles().Tables().voteCharacterName = [&](std::int32_t characterClass) {
        asked = characterClass;
        return std::string("Rizel");
    };
    // The same object gave an empty name above. It now finds the table, so the name has to be
    // looked up at each call and not kept from the first.
    EXPECT_EQ(rank.CharacterName(), "Rizel");
    // The row is asked for by the character class, 14, and not by the rank, season or phase that
    // came in the same reply.
    EXPECT_EQ(asked, 14);
}

TEST_F(TournamentRecordsTest, VoterRanksAndStatisticsShareTheirKeys) {
    const auto stats = pf::FromJson<VoteStatistics>(
        R"({"unm":900000000001,"nnm":"Moth","snm":2,"rnk":4,"vcn":37,"stt":2,"pha":105})");
    // The user's number is larger than 32 bits can hold.
    EXPECT_EQ(stats.userNum, 900000000001);
    EXPECT_EQ(stats.nickname, "Moth");
    EXPECT_EQ(stats.rank, 4);
    EXPECT_EQ(stats.vote, 37);
    EXPECT_EQ(stats.statisticsType, VoteStatisticsType::PHASE_TOTAL);
    EXPECT_EQ(stats.phase, 105);
}

TEST_F(TournamentRecordsTest, TournamentEntriesAndStatesTravelUnderShortKeys) {
    const auto entry = pf::FromJson<TournamentEntry>(R"({"stg":3,"rk":12,"lb":2,"tm":4})");
    EXPECT_EQ(entry.stage, 3);
    EXPECT_EQ(entry.ranking, 12);
    EXPECT_EQ(entry.leagueBorder, LeagueBorder::WOLF);
    // The mode is stored as the number 4 and not as the enumeration, hence the cast.
    EXPECT_EQ(entry.tournamentMode, static_cast<int>(ZuE_TOURNAMENT_MODE::Doriruru));
    // Comparing parsed values and not strings leaves spacing out of it, while a missing, renamed
    // or additional key in the written entry still fails.
    EXPECT_EQ(pf::JsonValue::Parse(pf::ToJson(entry)),
              pf::JsonValue::Parse(R"({"stg":3,"rk":12,"lb":2,"tm":4})"));

    const auto state = pf::FromJson<TournamentState>(R"({"lb":5,"pc":128,"tr":5000000000})");
    // The field has the same name as its type: after the dot it is the member, and
    // LeagueBorder::DRAGON is the enumerator.
    EXPECT_EQ(state.LeagueBorder, LeagueBorder::DRAGON);
    EXPECT_EQ(state.participantCount, 128);
    // A total reward of 5000000000 needs a 64-bit field.
    EXPECT_EQ(state.totalReward, 5000000000);
    EXPECT_EQ(pf::FromJson<TournamentState>("{}").participantCount, 0);
}

TEST_F(TournamentRecordsTest, EachModeHasItsFiguresAndOthersTheDefaults) {
    using M = ZuE_TOURNAMENT_MODE;
    // Colours are compared as eight hex digits, red, green, blue and alpha, so small rounding
    // differences in the float channels do not matter. The last pair is the opacity: 80 is about
    // half, 4D about 0.3, 33 is 0.2 and FF is opaque.
    const auto rgba = [](pf::Color c) { return pf::ToHtmlStringRGBA(c.ToColor32()); };
    // The positions give only x and y, leaving z to the default of Vector3. Doriruru is the one
    // mode that is mirrored and has its own size. None and the number 5 share the defaults: zero
    // positions, 420 by 420, no mirroring and opaque white.
    const struct {
        M mode;
        pf::Vector3 texture, shadow, lobby, lobbyShadow;
        pf::Vector2 size;
        bool flip;
        const char* bg;
        const char* btnBg;
    } table[] = {
        {M::Havrel, {172.2f, -110.4f}, {178.6f, -108.7f}, {213.5f, -110.4f}, {223, -110.4f}, {420, 420}, false,
         "7D73AD80", "655D8D80"},
        {M::Zuzed, {129.2f, -106.8f}, {140, -116.4f}, {173.3f, -110.4f}, {184.5f, -110.4f}, {420, 420}, false,
         "C3915F4D", "C3915F4D"},
        {M::Mage, {144.6f, -120.5f}, {156.5f, -116.3f}, {202.5f, -110.4f}, {209, -110.4f}, {420, 420}, false,
         "FFEDD133", "FFEDD133"},
        {M::Doriruru, {158.3f, -15.8f}, {159.8f, -18.3f}, {191.7f, -8.2f}, {205.5f, -8.2f}, {170, 187}, true,
         "A94AC066", "9149A466"},
        {M::None, {}, {}, {}, {}, {420, 420}, false, "FFFFFFFF", "FFFFFFFF"},
        {static_cast<M>(5), {}, {}, {}, {}, {420, 420}, false, "FFFFFFFF", "FFFFFFFF"},
    };
    for (const auto& row : table) {
        // Names the failing row by the mode's number, as the checks in this loop carry no message
        // of their own.
        SCOPED_TRACE(static_cast<int>(row.mode));
        EXPECT_EQ(ZuTournamentMode::GetLocalPos_CharacterTexture(row.mode), row.texture);
        EXPECT_EQ(ZuTournamentMode::GetLocalPos_CharacterShadowTexture(row.mode), row.shadow);
        EXPECT_EQ(ZuTournamentMode::GetLocalPos_CharacterTexture_ForLobby(row.mode), row.lobby);
        EXPECT_EQ(ZuTournamentMode::GetLocalPos_CharacterShadowTextureForLobby(row.mode), row.lobbyShadow);
        EXPECT_EQ(ZuTournamentMode::GetWidgetSize_CharacterTexture(row.mode), row.size);
        EXPECT_EQ(ZuTournamentMode::GetFlip_CharacterTexture(row.mode), row.flip);
        EXPECT_EQ(rgba(ZuTournamentMode::GetColorForModeBg(row.mode)), row.bg);
        EXPECT_EQ(rgba(ZuTournamentMode::GetColorForModeBtnBg(row.mode)), row.btnBg);
    }
}

TEST_F(TournamentRecordsTest, ModeTextsUseTwoDigitNumbers) {
    LocalizationDB::localData.Set("TOURNAMENT_MODE_01", "Havrel's Cup");
    // The reward's key is the title's key with _1 after it. Doriruru is mode 4, padded to 04,
    // which gives TOURNAMENT_MODE_04_1.
    LocalizationDB::localData.Set("TOURNAMENT_MODE_04_1", "Doriruru's prize");
    EXPECT_EQ(ZuTournamentMode::GetModeTitle(ZuE_TOURNAMENT_MODE::Havrel), "Havrel's Cup");
    EXPECT_EQ(ZuTournamentMode::GetModeReward(ZuE_TOURNAMENT_MODE::Doriruru), "Doriruru's prize");
    EXPECT_EQ(ZuTournamentMode::GetModeTitle(ZuE_TOURNAMENT_MODE::Zuzed), "TOURNAMENT_MODE_02")
        << "a missing text shows its key";
}

TEST_F(TournamentRecordsTest, TicketsAndPrizesFollowTheSummaryAndTheWeekend) {
    LocalizationDB::localData.Set("TOURNAMENT_MODE_TICKET_FREE", "Free");
    LocalizationDB::localData.Set("TOURNAMENT_MODE_TICKET_01", "{0} tickets");
    LocalizationDB::localData.Set("TOURNAMENT_MODE_TICKET_02", "Weekend: {0} tickets");

    // No tournament manager: one ticket, weekday texts.
    EXPECT_EQ(ZuTournamentMode::GetNeedTicketCountForEnter(ZuE_TOURNAMENT_MODE::Mage), 1);
    EXPECT_EQ(ZuTournamentMode::GetModePrize(ZuE_TOURNAMENT_MODE::Havrel), "1 tickets");

    // Mode 1, Havrel, costs 2 tickets and mode 3, Mage, costs 5. Mode 2, Zuzed, is left out to
    // reach the fallback.
    const std::map<std::int32_t, std::int32_t> typeTicketMap{{1, 2}, {3, 5}};
    bool weekend = false;
    dw::TournamentView& view = dw::TournamentView::Get();
    // An empty optional says that the mode has no entry, and the caller then takes one ticket.
    // Returning 0 instead would be a price and not a missing one.
    view.ticketsForMode = [&](std::int32_t mode) -> std::optional<std::int32_t> {
        auto it = typeTicketMap.find(mode);
        if (it == typeTicketMap.end()) return std::nullopt;
        return it->second;
    };
    // Captured by reference, so changing the local variable further down turns the weekend on
    // without setting the slot again.
    view.isWeekend = [&] { return weekend; };

    EXPECT_EQ(ZuTournamentMode::GetNeedTicketCountForEnter(ZuE_TOURNAMENT_MODE::Mage), 5);
    EXPECT_EQ(ZuTournamentMode::GetNeedTicketCountForEnter(ZuE_TOURNAMENT_MODE::Zuzed), 1) << "not in the map";
    EXPECT_EQ(ZuTournamentMode::GetModePrize(ZuE_TOURNAMENT_MODE::Havrel), "2 tickets");
    EXPECT_EQ(ZuTournamentMode::GetModePrize(ZuE_TOURNAMENT_MODE::Mage), "5 tickets");

    weekend = true;
    // On a weekend Havrel is free even though the map still asks 2 tickets for it. The other two
    // modes checked keep their count and change only the text around it.
    EXPECT_EQ(ZuTournamentMode::GetModePrize(ZuE_TOURNAMENT_MODE::Havrel), "Free");
    EXPECT_EQ(ZuTournamentMode::GetModePrize(ZuE_TOURNAMENT_MODE::Mage), "Weekend: 5 tickets");
    // The fallback of one ticket holds on the weekend as well, as Zuzed has no entry in the map.
    EXPECT_EQ(ZuTournamentMode::GetModePrize(ZuE_TOURNAMENT_MODE::Zuzed), "Weekend: 1 tickets");
}

} // namespace
