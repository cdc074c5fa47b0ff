/*
 * Decodes server replies from JSON literals and checks the helpers that turn them into
 * descriptions, averages, pages and percentages. The helpers look up names and perk rows through
 * global tables, which the fixture and one test fill with small lambdas. Server time, hooks and
 * localisation are global as well, so TearDown clears them all after each test. Current time
 * matters to the mode bans, and that test pins it with a manual clock.
 */
#include <gtest/gtest.h>

#include "core/Hooks.h"
#include "core/app/ZuTimer.h"
#include "core/text/LocalizationDB.h"
#include "tests/support/NetRoleDoubles.h"
#include "net/api/ApiResultContainer.h"
#include "net/api/BattleApi.h"
#include "net/api/CharacterBanListResult.h"
#include "net/api/IngameApi.h"
#include "net/api/LobbyApi.h"
#include "net/api/PerkApi.h"
#include "net/api/TournamentApi.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"

using namespace Duskwarden::Model;

// Kept at global scope because the perk table callbacks name this type; inside the unnamed
// namespace it would be a different one and the lambdas would not fit. A second, differing
// definition must not be linked into the same program.
class PerkData {
public:
    int id = 0;
};

namespace {

class ResultRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An unknown mode gets an empty name, which the ban description takes as a sign to leave
        // the mode out.
        dwtest::NetRoles().Tables().playModeName = [](int mode) -> std::string {
            switch (mode) {
            case 10: return "Solo";
            case 20: return "Duo";
            case 70: return "Labyrinth";
            default: return "";
            }
        };
        dwtest::NetRoles().Tables().characterName = [](int c) { return "Char" + std::to_string(c); };
        // Just 30001 has a unit class. Other numbers give no value, and the description falls back
        // to the character name.
        dwtest::NetRoles().Tables().unitClassName = [](int c) -> std::optional<std::string> {
            if (c == 30001) return std::string("BOSS_GOLEM");
            return std::nullopt;
        };
        ZuTimer::SetServerTime("Wed, 01 May 2024 00:00:00 GMT");
    }
    // No engine here to reset them.
    void TearDown() override {
        dwtest::NetRoles().Reset();
        dw::CoreHooks::Get() = {};
        ZuTimer::ResetForTests();
        LocalizationDB::ResetForTests();
    }
};

TEST_F(ResultRecordsTest, EnvelopeAndRecordsToleratesMissingAndUnknownFields) {
    // Covers four kinds of gap at once: unknown keys, even nested ones, are skipped, a missing msg
    // or voteNow keeps its default, a null number reads as 0, and the error action is accepted by
    // name.
    auto env = pf::FromJson<ApiResultContainer<LobbyApi::LobbyInitResult>>(
        R"({"cod":200,"unknown":{"deep":[1,{"x":null}]},"eac":"LOGIN",
            "rst":{"rankPoint":1500,"isAdmin":true,"activeCharacter":{"cnm":3,"skins":[1,2]},
                       "pickUpEvents":[{"id":9}],"newField":"ignored","dormantAccountDays":null}})");
    EXPECT_EQ(env.code, 200);
    EXPECT_TRUE(env.HasCode());
    EXPECT_EQ(env.msg, "");
    EXPECT_EQ(env.errorAction, ErrorAction::LOGIN);
    ASSERT_TRUE(env.results);
    EXPECT_EQ(env.results->rankPoint, 1500);
    EXPECT_TRUE(env.results->isAdmin);
    EXPECT_EQ(env.results->dormantAccountDays, 0);
    EXPECT_FALSE(env.results->voteNow);
    ASSERT_TRUE(env.results->activeCharacter);
    EXPECT_EQ(env.results->activeCharacter->characterNum, 3) << "unknown members of a record are ignored";
    // Records carried unread keep their whole value for the data model.
    ASSERT_EQ(env.results->pickUpEvents.size(), 1u);
    EXPECT_EQ(env.results->pickUpEvents[0].json.Get("id").AsInt64(), 9);

    // A null result is the same as none, but a code of the wrong type throws: leniency covers
    // absent values, not malformed ones.
    EXPECT_FALSE((pf::FromJson<ApiResultContainer<LobbyApi::LobbyInitResult>>(R"({"cod":500,"rst":null})").results));
    EXPECT_THROW(pf::FromJson<ApiResultContainer<TournamentApi::TournamentRankResult>>(R"({"cod":"x"})"), pf::JsonException);
}

TEST_F(ResultRecordsTest, EnvelopeTravelsUnderTheShortKeys) {
    using Envelope = ApiResultContainer<IngameApi::IngameEnterableResult>;
    // The error action comes as the number 1 here and as "LOGIN" in the test above; both read as
    // the same value.
    const auto env = pf::FromJson<Envelope>(R"({"cod":9061,"msg":"expired","eac":1,"rst":{"isPossible":true}})");
    EXPECT_TRUE(env.HasCode());
    EXPECT_EQ(env.code, 9061);
    EXPECT_EQ(env.msg, "expired");
    EXPECT_EQ(env.errorAction, ErrorAction::LOGIN);
    ASSERT_TRUE(env.results);
    EXPECT_TRUE(env.results->isPossible);

    // The long names are not ours: no code, no results.
    const auto longNames = pf::FromJson<Envelope>(R"({"code":200,"errorAction":1,"results":{"isPossible":true}})");
    EXPECT_FALSE(longNames.HasCode());
    EXPECT_EQ(longNames.errorAction, ErrorAction::NONE);
    EXPECT_FALSE(longNames.results);
    // A null code counts as missing, so HasCode has to be asked before code is relied on.
    EXPECT_FALSE(pf::FromJson<Envelope>(R"({"cod":null})").HasCode());

    Envelope written;
    written.SetCode(200);
    written.msg = "ok";
    written.results = IngameApi::IngameEnterableResult{};
    const std::string text = pf::ToJson(written);
    // Searching backwards from position 0 makes this a prefix test. It fixes the key order and the
    // numeric error action, but leaves the fields inside the results free to change.
    EXPECT_EQ(text.rfind(R"({"cod":200,"msg":"ok","eac":0,"rst":{)", 0), 0u) << text;
}

TEST_F(ResultRecordsTest, TournamentMapsAndPerkPresetRoundTrip) {
    auto rank = pf::FromJson<TournamentApi::TournamentRankResult>(
        R"({"rankEntry":{"ranking":5,"leagueBorder":2,"tournamentEntryList":[{"stg":1,"rk":3,"lb":2,"tm":4}]},
            "rankEntryCount":{"WOLF":10,"1":45}})");
    // Map keys may be enum names or numbers: "WOLF" is read by name and "1" as FOX. In the entry
    // below, lb 2 is WOLF.
    EXPECT_EQ(rank.rankEntryCount.at(LeagueBorder::WOLF), 10);
    EXPECT_EQ(rank.rankEntryCount.at(LeagueBorder::FOX), 45);
    ASSERT_EQ(rank.rankEntry.tournamentEntryList.size(), 1u);
    EXPECT_EQ(rank.rankEntry.tournamentEntryList[0].stage, 1);
    EXPECT_EQ(rank.rankEntry.tournamentEntryList[0].ranking, 3);
    EXPECT_EQ(rank.rankEntry.tournamentEntryList[0].leagueBorder, LeagueBorder::WOLF);
    EXPECT_EQ(rank.rankEntry.tournamentEntryList[0].tournamentMode, 4);

    const PerkApi::PerkPreset preset(11, 22, "Mine", 101, 102, 103);
    EXPECT_FALSE(preset.activated);
    // In spite of its name, perkList is a single object, so the written preset is placed there
    // without brackets.
    auto back = pf::FromJson<PerkApi::PerkPresetResult>(R"({"perkList":)" + pf::ToJson(preset) + "}");
    EXPECT_EQ(back.perkList.num, 11);
    EXPECT_EQ(back.perkList.baseSecond, 103);
}

TEST_F(ResultRecordsTest, ModeBanDescription) {
    CharacterBanListResult r;
    EXPECT_EQ(r.GetModeBanDesc(), "");
    const pf::DateTime past(2024, 4, 1, 0, 0, 0, pf::DateTimeKind::Utc);
    const pf::DateTime future(2024, 6, 1, 0, 0, 0, pf::DateTimeKind::Utc);
    // Sets the current time to 1 May, between the two dates above, so a ban ending in "future" is
    // running and one ending in "past" is over.
    const pf::ManualWallClock clock(pf::DateTime(2024, 5, 1, 0, 0, 0, pf::DateTimeKind::Utc));
    r.gameStatusBanList = {{10, GameStatus::BAN, past, future}, {20, GameStatus::BAN, past, past}};
    EXPECT_EQ(r.GetModeBanDesc(), "Solo") << "a skipped last entry leaves no separator";
    r.gameStatusBanList = {{10, GameStatus::BAN, past, future}, {70, GameStatus::MAINTENANCE, past, future},
                           {20, GameStatus::BAN, past, future}};
    // The labyrinth entry is in force on this date but its status is MAINTENANCE, so it is left
    // out and the separator joins the two real bans.
    EXPECT_EQ(r.GetModeBanDesc(), "Solo, Duo");
}

TEST_F(ResultRecordsTest, CharacterBanDescription) {
    CharacterBanListResult r;
    EXPECT_EQ(r.GetCharacterBanDesc(3), "");
    r.characterBanList = {{{20}, 3, {}, {}}};
    // The character asked about is wrapped in colour tags; others in the same line stay plain, as
    // Char5 does below.
    EXPECT_EQ(r.GetCharacterBanDesc(3), "Duo : [FF0000FF]Char3[-]\n");

    // Modes in order of first appearance; unnamed modes are left out; labyrinth monsters by unit class.
    r.characterBanList = {{{20, 10}, 5, {}, {}}, {{99, 20}, 7, {}, {}}, {{70}, 30001, {}, {}}, {{70}, 8, {}, {}}};
    // The records go by character, the text by mode. Mode 20 comes first and gathers 5 and 7, mode
    // 10 has 5, and 99 has no name and vanishes, though 7 still appears under Duo. In the
    // labyrinth, 30001 has a unit class and 8 does not.
    EXPECT_EQ(r.GetCharacterBanDesc(7), "Duo : Char5, [FF0000FF]Char7[-]\nSolo : Char5\nLabyrinth : " +
                                            LocalizationDB::Dynamic("Concept/Monster_Name/BOSS_GOLEM") + ", Char8\n");
}

TEST_F(ResultRecordsTest, RadarAverages) {
    BattleApi::AllBattleRecordResult r;
    auto radar = [](int mode, int cls, int league, float level) {
        UserRadarInfo u;
        u.battleMode = mode;
        u.characterClass = cls;
        u.league = static_cast<League>(league);
        u.avgLevel = level;
        return u;
    };
    // Each level is distinct within its list, so the avgLevel returned tells which record was
    // picked.
    r.userRadarInfoList = {radar(10, 0, 2, 1), radar(20, 0, 3, 2), radar(20, 0, 2, 3)};
    r.myRadarInfoList = {radar(10, 4, 0, 10), radar(10, 0, 0, 11), radar(9999, 0, 0, 12)};
    EXPECT_EQ(r.GetLeagueAverageRadarInfo(static_cast<League>(2), 20).avgLevel, 3);
    EXPECT_EQ(r.GetLeagueAverageRadarInfo(static_cast<League>(2), 9999).avgLevel, 1) << "any mode: the first";
    // No match gives a default record with level 0 rather than an error.
    EXPECT_EQ(r.GetLeagueAverageRadarInfo(static_cast<League>(5), 10).avgLevel, 0);
    EXPECT_EQ(r.GetMyAverageRadarInfo(10).avgLevel, 11) << "per-mode total has class 0";
    // Mode 9999 does not look for a record with that mode, which would give 12; the first with
    // league and class 0 wins, and that is the one with 11.
    EXPECT_EQ(r.GetMyAverageRadarInfo(9999).avgLevel, 11) << "all-modes: first entry with league and class 0";
    EXPECT_EQ(r.GetMyAverageRadarInfo(40).avgLevel, 0);
}

TEST_F(ResultRecordsTest, PerkPresetHelpers) {
    // Static, so the lambda can use the rows without capturing them and the returned pointers stay
    // valid.
    static const PerkData rows[] = {{101}, {102}};
    dwtest::NetRoles().Tables().perkData = [](int id) -> const PerkData* {
        for (const PerkData& r : rows)
            if (r.id == id) return &r;
        return nullptr;
    };
    dwtest::NetRoles().Tables().perkDataId = [](const PerkData& r) { return r.id; };
    PerkApi::PerkPreset p(1, 2, "DEFAULT", 101, 102, 101);
    EXPECT_EQ(p.GetName(), LocalizationDB::Dynamic("SB_PERK_22"));
    // The comparison is case-sensitive: "DEFAULT" is replaced by a localised name, while "Default"
    // is shown as it is.
    p.name = "Default";
    EXPECT_EQ(p.GetName(), "Default");
    // The ids come in preset order and a repeated perk is kept, so the list has three entries.
    EXPECT_EQ(p.GetPerkIdList(), (std::vector<std::int32_t>{101, 102, 101}));
    EXPECT_EQ(p.GetPerkData_NormalFirst(), &rows[1]);
    p.baseSecond = 999;
    EXPECT_EQ(p.GetPerkData_NormalSecond(), nullptr);
    // An id without a row is null when looked up alone, but makes the whole list throw. Code that
    // wants the list needs all three ids to be known.
    EXPECT_THROW(p.GetPerkIdList(), pf::InvalidOperationException);
}

TEST_F(ResultRecordsTest, TournamentSummaryHelpers) {
    TournamentApi::TournamentSummary s;
    // A fresh summary gives 100 and not the result of a division by zero.
    EXPECT_EQ(s.GetRankPercent(), 100.0f);
    s.rank = 1;
    s.totalParticipant = 3;
    // EXPECT_EQ compares floats exactly, so the expected value is worked out in the same steps:
    // divide as double, narrow to float, then multiply by 100.
    EXPECT_EQ(s.GetRankPercent(), static_cast<float>(1.0 / 3.0) * 100.0f);
    s.rank = 7;
    s.totalParticipant = 5;
    EXPECT_EQ(s.GetRankPercent(), 140.0f) << "not capped";

    struct Case {
        std::vector<TournamentEntry> entries;
        bool participated;
        bool atStage2;
    };
    // A lone entry counts when it is for stage 1 and has a ranking above 0. A lone stage 2 entry
    // counts for neither question, while entries for both stages count for both, even with ranking
    // 0.
    const Case cases[] = {
        {{}, false, false},
        {{{1, 0, LeagueBorder::NONE, 0}}, false, false},
        {{{1, 4, LeagueBorder::NONE, 0}}, true, false},
        {{{2, 4, LeagueBorder::NONE, 0}}, false, false},
        {{{1, 0, LeagueBorder::NONE, 0}, {2, 0, LeagueBorder::NONE, 0}}, true, true},
    };
    for (const Case& c : cases) {
        s.userEntryList = c.entries;
        EXPECT_EQ(s.IsParticipated(), c.participated) << c.entries.size();
        EXPECT_EQ(s.IsParticipated(2), c.atStage2) << c.entries.size();
    }
}

TEST_F(ResultRecordsTest, TournamentRankHelpers) {
    TournamentApi::TournamentRankResult r;
    EXPECT_FALSE(r.IsExistData());
    EXPECT_FALSE(r.IsParticipated());
    EXPECT_EQ(r.GetParticipatedLeague(), LeagueBorder::DRAGON);
    EXPECT_EQ(r.GetParticipatedLeagueName(), "");
    EXPECT_EQ(r.GetRankingLastPage(LeagueBorder::FOX, 20), 1);

    struct Page {
        int count;
        int expected;
    };
    // Pages are rounded up: 45 entries at 20 a page need 3, and exactly 40 need 2. No entries
    // still give page 1.
    for (Page p : {Page{45, 3}, Page{40, 2}, Page{0, 1}, Page{1, 1}, Page{20, 1}}) {
        r.rankEntryCount[LeagueBorder::FOX] = p.count;
        EXPECT_EQ(r.GetRankingLastPage(LeagueBorder::FOX, 20), p.expected) << p.count;
    }
    // A page size of 0 is rejected with an exception before it can be used as a divisor.
    EXPECT_THROW(r.GetRankingLastPage(LeagueBorder::FOX, 0), pf::ArgumentOutOfRangeException);

    r.rankEntryCount = {{LeagueBorder::WOLF, 10}, {LeagueBorder::LION, 4}};
    EXPECT_TRUE(r.IsExistData());
    // The entry's border and the accumulated one differ on purpose, so the name and the two
    // percentages show which border each helper uses.
    r.rankEntry.tournamentEntryList = {{1, 1, LeagueBorder::WOLF, 0}};
    r.rankEntry.leagueBorder = LeagueBorder::LION;
    LocalizationDB::localData.Set("Lobby_LUI/League/WOLF", "Wolf");
    EXPECT_EQ(r.GetParticipatedLeagueName(), "Wolf"); // the first entry's border, not the accumulated one
    r.rankEntry.ranking = 0;
    // Ranking 0 means not ranked and reads as 100 percent, not as 0, which would look like the
    // very top.
    EXPECT_EQ(r.GetRankPercentForRealTime(), 100.0f);
    r.rankEntry.ranking = 5;
    // 5 of the 10 in WOLF, the first entry's border. The accumulated figure divides by the 4 in
    // LION instead, so 5 would be 125 percent without the cap and 1 gives 25.
    EXPECT_EQ(r.GetRankPercentForRealTime(), 50.0f);
    EXPECT_EQ(r.GetRankPercentForAccumulate(), 100.0f) << "5 of 4 is capped";
    r.rankEntry.ranking = 1;
    EXPECT_EQ(r.GetRankPercentForAccumulate(), 25.0f);
}

} // namespace
