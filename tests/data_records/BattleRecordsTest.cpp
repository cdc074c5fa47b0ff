// The battle records decoded as the servers send them (short keys), with their defaults for missing keys and nulls, and their rules:
// reward sums, the top familiarity, mode tags, averages and mastery grades.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "data/records/BattleRecords.h"
#include "data/records/PlayModeExtension.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/RecordRoleDoubles.h"

namespace {

using namespace Duskwarden::Model;

// Decodes battle results, histories and totals from JSON text and checks the values computed from
// them. Most tests parse a short reply or fill a record by hand, then compare fields and getters
// with exact numbers. The fixture's captured log shows which fields were refused during decoding.
// Localized texts and the mastery grade lookup are shared state outside the records: a test that
// needs them fills them first, and the fixture clears them after each test.
class BattleRecordsTest : public ::testing::Test {
protected:
    // Both resets clear state that outlives a test, such as the texts ModeTags sets and the grade
    // lookup DetailMasteryGrades installs; left in place, they would leak into the next test. The
    // log member is destroyed only after this method, so the engine it holds is still there during
    // the resets.
    void TearDown() override {
        dwtest::RecordRoles().Reset();
        LocalizationDB::ResetForTests();
    }

    dw::test::CapturedLog log; // holds the engine
};

TEST_F(BattleRecordsTest, ResultOfTheRewardRequest) {
    const auto r = pf::FromJson<BattleResult>(R"({
        "rnk":1,"srk":1,"pct":18,"pkc":4,"mkc":12,"grp":35,"bbrp":5,
        "ggd":1000,"bbg":200,"lbg":100,"nbbg":0,"beg":0,"abg":50,
        "vp":300,"dbb":40,"bbvp":60,"bevp":10,"abb":20,"ggem":7,"gcre":3,"blg":0,"alg":0,
        "cnt":10,"cdr":[3,5],"bfe":120,"gxp":80,"mxp":500,"ers":5,"tkbg":11,"tmfs":true,
        "tlb":2,"rdna":[{"c":"35-Zividu-A_GROWTH","a":2}],"edna":true,"uli":{"wn":true,"pc":2},"scenarioGem":4})");
    EXPECT_EQ(r.playerCount, 18);
    // Normal gold is the gained total less the bonus parts: 1000 - 200 - 100 - 50 = 650, with nbbg
    // and beg at 0.
    EXPECT_EQ(r.GetNormalRewardGold(), 650);
    // The same rule for vp: 300 - 40 - 60 - 10 - 20 = 170.
    EXPECT_EQ(r.GetNormalRewardVornPoint(), 170);
    EXPECT_EQ(r.GetNormalRewardGem(), 12);
    EXPECT_EQ(r.GetTournamentRewardGem(), 18);
    EXPECT_EQ(r.cleardDiaries, (std::vector<std::int32_t>{3, 5}));
    EXPECT_EQ(r.tournamentleagueBorder, LeagueBorder::WOLF);
    ASSERT_EQ(r.resultDNA.size(), 1u);
    EXPECT_EQ(r.resultDNA[0].amount, 2);
    ASSERT_TRUE(r.upgradeLeagueInfo);
    EXPECT_TRUE(r.upgradeLeagueInfo->win);
    EXPECT_EQ(r.upgradeLeagueInfo->playCount, 2);
    EXPECT_EQ(r.scenarioGem, 4);
    EXPECT_EQ(r.serverCheckTime, std::nullopt) << "absent";
    EXPECT_TRUE(r.IsTournamentFinalWinner());

    // Unlike an absent sct, which stays nullopt, a sent one holds its value. A null rnk reads as
    // 0, the same as a missing number.
    const auto check = pf::FromJson<BattleResult>(R"({"sct":true,"rnk":null})");
    EXPECT_EQ(check.serverCheckTime, true);
    EXPECT_EQ(check.rank, 0);
    EXPECT_FALSE(check.upgradeLeagueInfo) << "no promotion record is no series";
}

// One field of the wrong kind keeps that field's default with a warning
// naming it; the rest of the reply reads, so the result screen can show.
TEST_F(BattleRecordsTest, AWrongKindOfValueKeepsThatFieldsDefault) {
    struct Case {
        const char* field; // "key":value
        const char* key;
    };
    // The bad value sits at different depths: the field itself, an element in a list (cdr) or a
    // member of a nested record (uli). A bad inner value costs the whole outer field, so cdr keeps
    // its default list and uli stays unset.
    const Case cases[] = {
        {R"("blg":"twelve")", "blg"},  {R"("alg":true)", "alg"},       {R"("edna":1)", "edna"},
        {R"("sct":"yes")", "sct"},     {R"("cdr":{"a":1})", "cdr"},    {R"("cdr":["x"])", "cdr"},
        {R"("mli":[])", "mli"},        {R"("eers":"true")", "eers"},   {R"("hks":2)", "hks"},
        {R"("uli":"none")", "uli"},    {R"("uli":{"wn":"x"})", "uli"}, {R"("sul":{})", "sul"},
        {R"("tlb":"wolfish")", "tlb"}, {R"("tmfs":0.5)", "tmfs"},
    };
    const BattleResult defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        log.Clear();
        // The bad field is placed between good ones. Reading vp afterwards proves that the refused
        // value, even an object or a list, was skipped in full.
        const auto r = pf::FromJson<BattleResult>(std::string(R"({"rnk":3,"ggd":900,)") + c.field + R"(,"vp":40})");
        EXPECT_EQ(r.rank, 3);
        EXPECT_EQ(r.gainedGold, 900);
        EXPECT_EQ(r.vornpoint, 40) << "the field after the bad one reads too";
        EXPECT_EQ(r.beforeLeague, defaults.beforeLeague);
        EXPECT_EQ(r.afterLeague, defaults.afterLeague);
        EXPECT_EQ(r.enhanceDna, defaults.enhanceDna);
        EXPECT_FALSE(r.serverCheckTime.value_or(false));
        EXPECT_EQ(r.cleardDiaries, defaults.cleardDiaries);
        EXPECT_FALSE(r.upgradeLeagueInfo);
        EXPECT_EQ(r.tournamentleagueBorder, defaults.tournamentleagueBorder);
        EXPECT_FALSE(r.isInMiniLeague || r.enableExpertResearchSupport || r.hackingWin || r.startUpgradeLeague ||
                     r.tournamentFinalStage);
        // One bad field gives one warning, and it names the key of the outer record: for
        // {"wn":"x"} the text starts with uli, not wn.
        ASSERT_EQ(log.Texts().size(), 1u);
        EXPECT_TRUE(log.Texts()[0].starts_with(std::string("[BattleResult] ") + c.key)) << log.Texts()[0];
        EXPECT_NE(log.Texts()[0].find("read as its default"), std::string::npos) << log.Texts()[0];
    }
    // Values of the right kind still read, null included.
    log.Clear();
    const auto good = pf::FromJson<BattleResult>(R"({"edna":true,"sct":null,"cdr":[1],"uli":null,"tlb":2})");
    EXPECT_TRUE(good.enhanceDna);
    EXPECT_EQ(good.serverCheckTime, std::nullopt);
    EXPECT_EQ(good.cleardDiaries, (std::vector<std::int32_t>{1}));
    EXPECT_FALSE(good.upgradeLeagueInfo);
    EXPECT_EQ(good.tournamentleagueBorder, LeagueBorder::WOLF);
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(BattleRecordsTest, TournamentFinalWinner) {
    // Both conditions are needed, the final stage and rank 1; each losing case breaks just one of
    // them.
    const std::tuple<bool, int, bool> cases[] = {{true, 1, true}, {false, 1, false}, {true, 2, false}};
    for (const auto& [final, rank, winner] : cases) {
        BattleResult r;
        r.tournamentFinalStage = final;
        r.rank = rank;
        EXPECT_EQ(r.IsTournamentFinalWinner(), winner) << final << " " << rank;
    }
}

TEST_F(BattleRecordsTest, HistoryOfTheHistoriesReply) {
    // The second entry carries almost nothing, so it shows what the getters make of defaults. Its
    // null rak reads as no rank and must not count as a win.
    const auto histories = pf::FromJson<std::vector<BattleHistory>>(R"([
        {"knn":"Rook","rcn":9001,"skn":101,"pkc":3,"tdtc":1520.5,"rak":1,"pts":1260,"bdt":1735689600000,
         "cht":202101,"leg":204101,"hed":203101,"wep":120101,"trk":205101,"arm":201101,"pla":18,"mkc":9,
         "gfa":50,"bfa":10,"tfa":0,"pfa":50,"wfa":20,"lfa":0,"sfa":49.5,"clv":14,"inventoryItems":[301101,0],
         "gmd":30,"psid":7,"kut":2,"asc":1,"ddc":0,"tnm":0,"mpk":30001,"fpk":30101,"spk":30201,"upg":true,"ts":0},
        {"rak":null,"gmd":70}])");
    ASSERT_EQ(histories.size(), 2u);
    const BattleHistory& h = histories[0];
    EXPECT_EQ(h.killerNickname, "Rook");
    EXPECT_EQ(h.playerHitDamage, 1520.5f);
    EXPECT_EQ(h.killerUnitType, UnitType::MONSTER);
    EXPECT_TRUE(h.isWin());
    EXPECT_FALSE(histories[1].isWin());
    // The order is fixed by the getter, not by the JSON or the ids: wep, hed, arm, cht, leg, trk.
    EXPECT_EQ(h.GetEquipmentList(), (std::vector<std::int32_t>{120101, 203101, 201101, 202101, 204101, 205101}));
    EXPECT_EQ(h.inventoryItems, (std::vector<std::int32_t>{301101, 0}));

    // GetTopFamiliarity writes its answer into these two. The -1 is a value no case expects, so a
    // call that left it untouched would show.
    ZuE_WEAPON_TYPE type{};
    float familiarity = -1;
    h.GetTopFamiliarity(type, familiarity);
    EXPECT_EQ(type, ZuE_WEAPON_TYPE::GUN) << "a tie keeps the earlier of gun, blade, throw, punch, ...";
    EXPECT_EQ(familiarity, 50.f);
    // The variables still hold GUN and 50 from the call before, so the method must overwrite both
    // even when no familiarity is above 0.
    histories[1].GetTopFamiliarity(type, familiarity);
    EXPECT_EQ(type, ZuE_WEAPON_TYPE::NONE);
    EXPECT_EQ(familiarity, 0.f);
    // The negative gun value loses to 0.25, which also shows that the values are compared as
    // floats: cut to an int, 0.25 would be 0 and the answer NONE.
    BattleHistory stab;
    stab.gunFamiliarity = -5;
    stab.stabFamiliarity = 0.25f;
    stab.GetTopFamiliarity(type, familiarity);
    EXPECT_EQ(type, ZuE_WEAPON_TYPE::STAB);

    EXPECT_EQ(h.GetPerkData(), nullptr) << "no perk table: no rows";
}

TEST_F(BattleRecordsTest, ModeTags) {
    LocalizationDB::localData.Set("랭크", "Ranked");
    LocalizationDB::localData.Set("Promotion_System_01", "Promotion");
    struct Case {
        int mode;
        bool upgrade;
        std::string text;
        pf::Color32 colour;
    };
    // The upgrade flag changes the text only for mode 30; mode 40 has it set and keeps its team
    // text. Modes without a tag, such as 55 between two that have one, give an empty text and an
    // all-zero colour.
    const Case cases[] = {
        {10, false, "비공개", {106, 102, 111, 76}},
        {12, false, "싱글", {65, 119, 175, 76}},
        {20, false, "도감일반", {193, 213, 225, 76}},
        {30, false, "Ranked", {207, 93, 93, 76}},
        {30, true, "Promotion", {207, 93, 93, 76}},
        {40, true, "팀대전", {80, 136, 115, 76}},
        {41, false, PlayModeExtension::GetName(PlayMode::TEAM_PRIVATE), {106, 102, 111, 76}},
        {50, false, PlayModeExtension::GetName(PlayMode::TOURNURMENT), {214, 166, 90, 76}},
        {60, false, "시나리오", {147, 111, 193, 76}},
        {70, false, "", {0, 0, 0, 0}},
        {9999, false, "", {0, 0, 0, 0}},
        {55, false, "", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        BattleHistory h;
        h.gameMode = c.mode;
        h.upgrade = c.upgrade;
        const auto [text, colour] = h.GetBattleTagInfo();
        EXPECT_EQ(text, c.text) << c.mode;
        EXPECT_EQ(colour, c.colour) << c.mode;
        EXPECT_EQ(h.IsTeamMode(), c.mode == 40 || c.mode == 41) << c.mode;
    }
}

TEST_F(BattleRecordsTest, TotalsAndPlayCounts) {
    // The fst value does not fit in 32 bits, so its field must be a 64-bit one. 5.25 is exact in
    // binary, which lets the average be compared with plain equality.
    const auto record = pf::FromJson<BattleRecord>(R"({"hbt":12,"cbt":30,"hrb":4,"avg":5.25,"rw":3,"nw":2,"hss":1,
        "ckl":40,"dea":25,"fst":123456789012,"cps":6,"bct":42,"blp":1800,"mpc":7,"mpcnt":19})");
    EXPECT_EQ(record.averageRank, 5.25f);
    EXPECT_EQ(record.fieldShift, 123456789012);
    EXPECT_EQ(record.mostPlayedCharacter, ZuE_CharacterClass::Jenny);
    EXPECT_EQ(record.mostPlayedCount, 19);
    const auto counts = pf::FromJson<CharacterPlayCount>(R"({"t":40,"m":12,"c":2,"w":9})");
    EXPECT_EQ(counts.totalPlayCount, 40);
    EXPECT_EQ(counts.mostPlayedCharacterCount, 12);
    EXPECT_EQ(counts.mostPlayedCharacter, ZuE_CharacterClass::Rurad);
    EXPECT_EQ(counts.winCount, 9);
}

TEST_F(BattleRecordsTest, DetailAverages) {
    const auto d = pf::FromJson<BattleRecordDetail>(R"({
        "unm":8003,"lvl":20,"bmd":30,"chc":7,"cst":701,"sea":3,"pcnt":3,"wcnt":1,"pkcnt":7,"pdtm":1000,
        "mrs":0,"grd":"B_PLUS","tphdam":900,"tasf":2})");
    // The expected value repeats the getter's steps in float and in the same order, since
    // EXPECT_EQ allows no rounding difference.
    EXPECT_EQ(d.GetWinPercent(), 1.f / 3.f * 100.f);
    EXPECT_EQ(d.GetKillPerGameValue(), 7.f / 3.f);
    // 1000 / 3 is 333.33, and the fraction is dropped.
    EXPECT_EQ(d.GetAveragePlayTime(), 333);
    EXPECT_EQ(d.topPlayerHitDamage, 900);

    // Single precision, left to right: 3 of 5 is 60.0000038, not 60.
    BattleRecordDetail five;
    five.winCount = 3;
    five.playCount = 5;
    // Dividing first gives 0.6f, about 0.600000024; times 100 that rounds to the next float above
    // 60. Multiplying first would give 300 / 5 = 60 exactly, so reordering the formula changes the
    // result.
    EXPECT_EQ(five.GetWinPercent(), 60.0000038f);
    EXPECT_NE(five.GetWinPercent(), 60.f);

    // Totals without any games: each average must return 0 instead of dividing by a playCount of
    // 0.
    BattleRecordDetail none;
    none.winCount = 2;
    none.playerKillCount = 5;
    none.playTime = 100;
    EXPECT_EQ(none.GetWinPercent(), 0.f);
    EXPECT_EQ(none.GetKillPerGameValue(), 0.f);
    EXPECT_EQ(none.GetAveragePlayTime(), 0);
    none.playCount = 4;
    none.winCount = 0;
    EXPECT_EQ(none.GetWinPercent(), 0.f);

    // Totals beyond what a float holds as an int convert as the runtime does.
    BattleRecordDetail longest;
    // As a float, INT_MAX rounds up to 2147483648, one more than an int can hold. A plain C++ cast
    // of that is undefined, so the expected INT_MIN has to come from a defined conversion.
    longest.playTime = INT_MAX;
    longest.playCount = 1;
    EXPECT_EQ(longest.GetAveragePlayTime(), INT_MIN);
}

TEST_F(BattleRecordsTest, DetailMasteryGrades) {
    BattleRecordDetail fresh;
    EXPECT_EQ(fresh.getMasteryRank, "F") << "made on the client";
    auto sent = pf::FromJson<BattleRecordDetail>(R"({"grd":"B_PLUS"})");
    // The readable form is only returned; the field keeps the text the server sent.
    EXPECT_EQ(sent._GetMasteryRank(), "B+");
    EXPECT_EQ(sent.getMasteryRank, "B_PLUS") << "only NONE is rewritten";
    // Here the getter does change the record: NONE is replaced by F in the field itself, and a
    // second call finds F and leaves it.
    sent.getMasteryRank = "NONE";
    EXPECT_EQ(sent._GetMasteryRank(), "F");
    EXPECT_EQ(sent.getMasteryRank, "F");
    EXPECT_EQ(sent._GetMasteryRank(), "F");
    EXPECT_EQ(pf::FromJson<BattleRecordDetail>(R"({"grd":null})").getMasteryRank, "F");

    std::vector<std::pair<ZuE_WEAPON_TYPE, float>> asked;
    // Stands in for the battle table's grade lookup and notes each question. It holds a reference
    // to the local list, so it must not be called once this test has ended.
    dwtest::RecordRoles().Tables().masteryGrade = [&](ZuE_WEAPON_TYPE type, float familiarity) {
        asked.emplace_back(type, familiarity);
        return VeteranGrade::C_PLUS;
    };
    BattleRecordDetail d;
    d.masteryResult = 0;
    EXPECT_EQ(d.GetMasteryRank(), "F");
    EXPECT_TRUE(asked.empty()) << "no lookup below 1";
    // 301 splits into type and mastery: the hundreds are not a weapon code here, since the whole
    // number is divided by the games, 301 / 2 = 150. PUNCH comes from the record's default, as no
    // weapon is set.
    d.masteryResult = 301;
    d.playCount = 2;
    EXPECT_EQ(d.GetMasteryRank(), "C+");
    // Without games the lookup is still made, with familiarity 0, unlike a masteryResult below 1,
    // which returns F before any lookup.
    d.playCount = 0;
    EXPECT_EQ(d.GetMasteryRank(), "C+");
    EXPECT_EQ(asked, (std::vector<std::pair<ZuE_WEAPON_TYPE, float>>{{ZuE_WEAPON_TYPE::PUNCH, 150.f},
                                                                     {ZuE_WEAPON_TYPE::PUNCH, 0.f}}))
        << "the mastery per game, integer division, 0 without games";
    dwtest::RecordRoles().Reset();
    EXPECT_EQ(d.GetMasteryRank(), "NONE") << "no battle table";
}

} // namespace
