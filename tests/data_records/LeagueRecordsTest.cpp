// The league enumerations and their helpers at each boundary of the ladder
// (first and last tier of an animal, the herbivorous/carnivorous edge, the
// top league, values outside the enumeration), the promotion-series record
// and the mini-league records decoded from replies, the mini-league texts and
// colours, and the group's reward moment on a manual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "data/records/LeagueRecords.h"
#include "data/records/ModelRecords.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"
#include "platform/lib/WallClock.h"
#include "tests/support/RecordRoleDoubles.h"

namespace {

using namespace Duskwarden::Model;
using N = NormalMatchingMode;

// The texts and the role doubles are shared by all tests, so both are reset at the end; a league
// table left behind would break the checks that expect none.
class LeagueRecordsTest : public ::testing::Test {
protected:
    void SetUp() override { LocalizationDB::ResetForTests(); }
    void TearDown() override {
        LocalizationDB::ResetForTests();
        dwtest::RecordRoles().Reset();
    }
};

// Lets the tables below name leagues by number, including values such as 51 and -1 that have no
// enumerator.
League L(int value) { return static_cast<League>(value); }

// Each animal takes five consecutive numbers, and the tier digit falls as the number rises: MOUSE5
// is 1 and MOUSE1 is 5. With NONE at 0, ten animals of five tiers make the 51 entries of the name
// table. The helpers' boundaries rest on this numbering.
TEST_F(LeagueRecordsTest, LeaguesAreNumberedByAnimalAndTier) {
    EXPECT_EQ(static_cast<int>(League::MOUSE5), 1);
    EXPECT_EQ(static_cast<int>(League::MOUSE1), 5);
    EXPECT_EQ(static_cast<int>(League::RABBIT5), 6);
    EXPECT_EQ(static_cast<int>(League::ELEPHANT1), 25);
    EXPECT_EQ(static_cast<int>(League::FOX5), 26);
    EXPECT_EQ(static_cast<int>(League::DRAGON1), 50);
    EXPECT_EQ(PfEnumTable(League{}).Size(), 51u);
    EXPECT_EQ(static_cast<int>(LeagueBorder::BEAR), 4);
}

// One row per boundary of the ladder: every helper of a league value.
TEST_F(LeagueRecordsTest, LeagueHelpersAtEachBoundary) {
    struct Case {
        int league;
        bool herbivore;
        int goldPercent;
        std::string group;
        int next;
        int nextPromotion;
        std::string icon; // after "Common_Main_League_Loading_Result_Icon_"; "-" for an empty name
        std::vector<N> difficulties;
    };
    // The gold share is (league - 1) * 4, so 10 gives 36 and 25 gives 96; from FOX5 on it stays at
    // 100. The next league is one higher but never above 50. The next promotion league is the
    // lowest tier of the following animal, so 6 leads to 11, while the dragons, NONE and both
    // outside values answer 46. Icon names are texts of their own and cannot be derived from the
    // group: BUFFALO uses "cow".
    const Case cases[] = {
        {0, true, 0, "NON", 1, 46, "Placement", {N::Normal1}},
        {1, true, 0, "MOUSE", 2, 6, "mouse", {N::Normal1}},
        {2, true, 4, "MOUSE", 3, 6, "mouse", {N::Normal1}},
        {3, true, 8, "MOUSE", 4, 6, "mouse", {N::Normal2}},
        {5, true, 16, "MOUSE", 6, 6, "mouse", {N::Normal2}},
        {6, true, 20, "RABBIT", 7, 11, "rabbit", {N::Normal2, N::Normal3}},
        {10, true, 36, "RABBIT", 11, 11, "rabbit", {N::Normal2, N::Normal3}},
        {11, true, 40, "HORSE", 12, 16, "holse", {N::Normal3, N::Normal4}},
        {16, true, 60, "BUFFALO", 17, 21, "cow", {N::Normal3, N::Normal4}},
        {20, true, 76, "BUFFALO", 21, 21, "cow", {N::Normal3, N::Normal4}},
        {21, true, 80, "ELEPHANT", 22, 26, "elipent", {N::Normal4, N::Normal5}},
        {25, true, 96, "ELEPHANT", 26, 26, "elipent", {N::Normal4, N::Normal5}},
        {26, false, 100, "FOX", 27, 31, "fox", {N::Normal5}},
        {41, false, 100, "BEAR", 42, 46, "bear", {N::Normal5}},
        {45, false, 100, "BEAR", 46, 46, "bear", {N::Normal5}},
        {46, false, 100, "DRAGON", 47, 46, "dragon", {N::Normal5}},
        {48, false, 100, "DRAGON", 49, 46, "dragon", {N::Normal5}},
        {50, false, 100, "DRAGON", 50, 46, "dragon", {N::Normal5}},
        {51, false, 100, "", 50, 46, "-", {N::Normal5}},
        {-1, true, 0, "", 0, 46, "-", {N::Normal1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("league " + std::to_string(c.league));
        const League league = L(c.league);
        // Only 50 itself is the top league; 51 lies above it and must still answer false.
        EXPECT_EQ(LeagueExtension::IsTopLeague(league), c.league == 50);
        EXPECT_EQ(LeagueExtension::IsHerbivoreLeague(league), c.herbivore);
        EXPECT_EQ(LeagueExtension::RewardGoldPercent(league), c.goldPercent);
        EXPECT_EQ(LeagueExtension::ToLeagueGroup(league), c.group);
        EXPECT_EQ(LeagueExtension::NextLeague(league), L(c.next));
        EXPECT_EQ(LeagueExtension::NextPromotionLeague(league), L(c.nextPromotion));
        // The "-" mark is needed because an empty suffix would still leave the prefix, while
        // leagues outside the ladder have no icon name at all.
        EXPECT_EQ(LeagueExtension::GetIconName(league),
                  c.icon == "-" ? "" : "Common_Main_League_Loading_Result_Icon_" + c.icon);
        EXPECT_EQ(LeagueExtension::GetDifficulty(league), c.difficulties);
    }
}

// The name is the group's text followed directly by the tier digit. The space in "Mouse 5" comes
// from the text "Mouse " itself, so a text stored without it would run into the digit. A league
// outside the ladder has no group and gives an empty name.
TEST_F(LeagueRecordsTest, LocalizationNamesJoinTheGroupTextAndTheTierDigit) {
    LocalizationDB::localData.Set("Lobby_LUI/League/MOUSE", "Mouse ");
    LocalizationDB::localData.Set("Lobby_LUI/League/DRAGON", "Dragon ");
    EXPECT_EQ(LeagueExtension::GetLocalizationName(League::MOUSE5), "Mouse 5");
    EXPECT_EQ(LeagueExtension::GetLocalizationName(League::DRAGON1), "Dragon 1");
    // NONE has a group ("NON") but its name is fixed.
    EXPECT_EQ(LeagueExtension::GetLocalizationName(League::NONE), "NONE");
    EXPECT_EQ(LeagueExtension::GetLocalizationName(L(51)), "");

    // The animal and the border look up the same "Lobby_LUI/League/" keys as the leagues but add
    // no digit, so the stored text comes back unchanged, trailing space included.
    EXPECT_EQ(LeagueTypeDetailExtension::GetLocalizationName(LeagueTypeDetail::DRAGON), "Dragon ");
    EXPECT_EQ(LeagueTypeDetailExtension::GetLocalizationName(LeagueTypeDetail::NONE), "NONE");

    LocalizationDB::localData.Set("Lobby_LUI/League/BEAR", "Bear");
    EXPECT_EQ(LeagueBorderExtension::GetName(LeagueBorder::BEAR), "Bear");
}

// An animal stands for its entry tier, the one numbered 5, so DRAGON maps to DRAGON5. The value 11
// lies past the last animal and falls back to NONE.
TEST_F(LeagueRecordsTest, AnimalHelpers) {
    EXPECT_EQ(LeagueTypeDetailExtension::GetLeague(LeagueTypeDetail::MOUSE), League::MOUSE5);
    EXPECT_EQ(LeagueTypeDetailExtension::GetLeague(LeagueTypeDetail::DRAGON), League::DRAGON5);
    EXPECT_EQ(LeagueTypeDetailExtension::GetLeague(LeagueTypeDetail::NONE), League::NONE);
    EXPECT_EQ(LeagueTypeDetailExtension::GetLeague(static_cast<LeagueTypeDetail>(11)), League::NONE);

    // The tiers are listed in climbing order, from 5 to 1. NONE still yields a list with NONE in
    // it, whereas an unknown value yields an empty list, so a caller cannot count on a first
    // element.
    EXPECT_EQ(LeagueTypeDetailExtension::GetPromotionLeagues(LeagueTypeDetail::HORSE),
              (std::vector<League>{League::HORSE5, League::HORSE4, League::HORSE3, League::HORSE2, League::HORSE1}));
    EXPECT_EQ(LeagueTypeDetailExtension::GetPromotionLeagues(LeagueTypeDetail::NONE), std::vector<League>{League::NONE});
    EXPECT_TRUE(LeagueTypeDetailExtension::GetPromotionLeagues(static_cast<LeagueTypeDetail>(11)).empty());

    EXPECT_EQ(LeagueTypeDetailExtension::GetIconName(LeagueTypeDetail::NONE),
              "Common_Main_League_Loading_Result_Icon_Placement");
    EXPECT_EQ(LeagueTypeDetailExtension::GetIconName(LeagueTypeDetail::ELEPHANT),
              "Common_Main_League_Loading_Result_Icon_elipent");
    EXPECT_EQ(LeagueTypeDetailExtension::GetIconName(static_cast<LeagueTypeDetail>(11)), "");
}

// A border borrows the icon of its animal's leagues, but its NONE ends in "none" where the
// league's NONE ends in "Placement".
TEST_F(LeagueRecordsTest, BorderHelpers) {
    EXPECT_EQ(LeagueBorderExtension::GetSpriteName(LeagueBorder::FOX), LeagueExtension::GetIconName(League::FOX5));
    EXPECT_EQ(LeagueBorderExtension::GetSpriteName(LeagueBorder::NONE), "Common_Main_League_Loading_Result_Icon_none");
    // A border converts to the highest tier of its animal, FOX to FOX1, the opposite end from the
    // animal helper's GetLeague. NONE and unknown values convert to DRAGON1, the top of the
    // ladder, and so do not limit anything.
    const std::pair<LeagueBorder, League> converted[] = {
        {LeagueBorder::NONE, League::DRAGON1}, {LeagueBorder::FOX, League::FOX1},
        {LeagueBorder::BEAR, League::BEAR1},   {LeagueBorder::DRAGON, League::DRAGON1},
        {static_cast<LeagueBorder>(6), League::DRAGON1},
    };
    for (const auto& [border, league] : converted) EXPECT_EQ(LeagueBorderExtension::GetConvertLeague(border), league);
}

TEST_F(LeagueRecordsTest, LevelMarkSpriteComesFromTheLeagueTable) {
    // Has to run before the table function is set below: without one the lookup answers with an
    // empty name instead of failing.
    EXPECT_EQ(LeagueExtension::GetLevelMarkSpriteName(League::MOUSE1), "") << "no table";
    dwtest::RecordRoles().Tables().leagueLevelMarkSprite = [](League league) {
        return league == League::MOUSE1 ? std::string("mark") : std::string();
    };
    EXPECT_EQ(LeagueExtension::GetLevelMarkSpriteName(League::MOUSE1), "mark");
}

TEST_F(LeagueRecordsTest, UpgradeLeagueInfoFromAReply) {
    // The reply covers the special inputs too: a number that becomes an enumerator (26 is FOX5), a
    // negative gain, a null date and a key the record does not know, which is skipped.
    const auto info = pf::FromJson<UpgradeLeagueInfo>(
        R"({"unm":77,"lea":26,"wn":true,"gpf":12,"gps":-3,"gpt":0,"pc":2,"apc":1,"sdtm":1700000000000,)"
        R"("edtm":null,"tgp":9,"eupg":false,"supg":true,"later":"ignored"})");
    EXPECT_EQ(info.userNum, 77);
    EXPECT_EQ(info.league, League::FOX5);
    EXPECT_TRUE(info.win);
    EXPECT_EQ(info.gainPointSecond, -3);
    EXPECT_EQ(info.playCount, 2);
    // Converted back to UTC before comparing, so the result does not depend on the time zone of
    // the machine running the test.
    EXPECT_EQ(info.startDtm.ToUniversalTime(), pf::DateTime::UnixEpoch.AddMilliseconds(1700000000000.0));
    // A null in the reply leaves the date at its default value, so a missing end has to be
    // recognised by that value.
    EXPECT_EQ(info.endDtm, pf::DateTime());
    EXPECT_EQ(info.getTotalGainPoint, 9);
    EXPECT_TRUE(info.isSuccessUpgrade);

    // An empty reply still decodes: absent keys leave their fields at the defaults, with NONE for
    // the league.
    const auto empty = pf::FromJson<UpgradeLeagueInfo>("{}");
    EXPECT_EQ(empty.league, League::NONE);
    EXPECT_EQ(empty.playCount, 0);
}

TEST_F(LeagueRecordsTest, MiniLeagueFromAReply) {
    // The short keys have meaning only within their object: "e" inside "g" is the group's expiry,
    // while "e" at the top level is the list of entries. The group number 9000000000 does not fit
    // in 32 bits, so a narrower field would fail here.
    const auto league = pf::FromJson<MiniLeague>(
        R"({"u":{"t":3,"gi":9000000000},"g":{"c":20,"t":3,"e":1700000000000},)"
        R"("m":{"n":"me","p":40,"r":2,"w":5},"e":[{"n":"a","p":50,"r":1,"w":6},{"n":"me","p":40,"r":2,"w":5}]})");
    EXPECT_EQ(league.leagueUser.tier, MiniLeagueTier::ANXIOUS);
    EXPECT_EQ(league.leagueUser.groupId, 9000000000);
    EXPECT_EQ(league.group.memberCount, 20);
    EXPECT_EQ(league.group.getExpireDtmInUTC(), pf::DateTime::UnixEpoch.AddMilliseconds(1700000000000.0));
    EXPECT_EQ(league.myEntry.rank, 2);
    // An ASSERT, not an EXPECT, because the next lines index the entries and would read past the
    // end of a shorter list.
    ASSERT_EQ(league.entries.size(), 2u);
    EXPECT_EQ(league.entries[0].nickname, "a");
    EXPECT_EQ(league.entries[1].winCount, 5);

    // A user without a group has no group number at all, which is different from a group numbered
    // 0.
    const auto outside = pf::FromJson<MiniLeague>(R"({"u":{"t":1}})");
    EXPECT_FALSE(outside.leagueUser.groupId.has_value());
    EXPECT_TRUE(outside.entries.empty());
    EXPECT_EQ(outside.myEntry.GetMiniLeagueStatus(MiniLeagueTier::READY), MiniLeagueStatus::NONE) << "no table";
}

// The reward exists only when the end lies strictly before now, so at the exact moment of the end
// the answer is still false. An attendance event differs: it already counts as expired at that
// moment.
TEST_F(LeagueRecordsTest, GroupRewardOnceItsEndHasPassed) {
    const pf::DateTime end = pf::DateTime::UnixEpoch.AddMilliseconds(1700000000000.0);
    MiniLeagueGroup group;
    // The expiry is stored in local time while the clocks below are set from the UTC end, so the
    // comparison has to bring both to the same base.
    group.expireDtm = end.ToLocalTime();
    {
        // Each clock lives in its own block, so it is gone before the next one is created and only
        // one manual clock exists at a time.
        pf::ManualWallClock clock(end.AddSeconds(1));
        EXPECT_TRUE(group.IsExistReward());
    }
    {
        pf::ManualWallClock clock(end);
        EXPECT_FALSE(group.IsExistReward()) << "not before now";
    }
    {
        pf::ManualWallClock clock(end.AddSeconds(-1));
        EXPECT_FALSE(group.IsExistReward());
    }
}

TEST_F(LeagueRecordsTest, MiniLeagueTextsSpritesAndColours) {
    // The keys end in the enumerator's number: STABLE is 2 and KEEP is 200. Renumbering either
    // would lose its text.
    LocalizationDB::localData.Set("MiniLeagueTier_2", "Stable");
    LocalizationDB::localData.Set("MiniLeagueStatus_200", "Keep");
    LocalizationDB::localData.Set("단계", "Step");
    EXPECT_EQ(MiniLeagueTierExtension::GetName(MiniLeagueTier::STABLE), "Stable");
    EXPECT_EQ(MiniLeagueTierExtension::GetSpriteName(MiniLeagueTier::MAD), "Common_MiniLeague_Icon_6");
    EXPECT_EQ(MiniLeagueStatusExtension::GetName(MiniLeagueStatus::KEEP), "Keep");

    // The step shown is the tier's number less one, so STABLE, numbered 2, is step 1. The language
    // decides the order of word and number, and it is read at each call: the same tier gives
    // "Step1" in English and "1Step" in Korean.
    LocalizationDB::language = SupportLanguage::English;
    EXPECT_EQ(MiniLeagueTierExtension::GetStepDesc(MiniLeagueTier::STABLE), "Step1 : Stable");
    LocalizationDB::language = SupportLanguage::Korean;
    EXPECT_EQ(MiniLeagueTierExtension::GetStepDesc(MiniLeagueTier::STABLE), "1Step : Stable");

    // Compared as bytes because the channels are floats, and a value like 0xB8 / 255 has no exact
    // float form. The white used for NONE is exactly 1 in each channel and can be compared
    // directly.
    EXPECT_EQ(MiniLeagueStatusExtension::GetColor(MiniLeagueStatus::PROMOTION).ToColor32(),
              (pf::Color32{0xFF, 0xB8, 0x5C, 0xFF}));
    EXPECT_EQ(MiniLeagueStatusExtension::GetColor(MiniLeagueStatus::KEEP).ToColor32(),
              (pf::Color32{0x95, 0xD3, 0xE7, 0xFF}));
    EXPECT_EQ(MiniLeagueStatusExtension::GetColor(MiniLeagueStatus::RELEGATION).ToColor32(),
              (pf::Color32{0xE3, 0x6C, 0x6C, 0xFF}));
    EXPECT_EQ(MiniLeagueStatusExtension::GetColor(MiniLeagueStatus::NONE), (pf::Color{1, 1, 1, 1}));
}

} // namespace
