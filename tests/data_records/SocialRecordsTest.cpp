// The social records decoded from replies as the server sends them (short
// keys, unknown keys, nulls and missing keys), the request kinds' texts and
// the ranked regions' rules.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/text/LocalizationDB.h"
#include "data/records/SocialRecords.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"

namespace {

using namespace Duskwarden::Model;

constexpr std::int64_t kSocialMay1Ms = 1714521600000; // 2024-05-01 00:00:00 UTC

// No time zone is fixed in this file. The expected dates therefore go through the same ToLocalTime
// as the decoded ones, and the checks hold whatever zone the machine is set to.
pf::DateTime SocialLocalFromMs(std::int64_t ms) { return pf::DateTime::FromUnixTimeMilliseconds(ms).ToLocalTime(); }

class SocialRecordsTest : public ::testing::Test {
protected:
    // Runs while the log member, and the engine it holds, still exist.
    void TearDown() override { LocalizationDB::ResetForTests(); }

    dw::test::CapturedLog log; // holds the engine
};

TEST_F(SocialRecordsTest, FriendListOfTheCommunityReply) {
    // The first friend carries an unknown key with an array as its value, which must be skipped
    // whole without upsetting the rest. The second has two nulls and lacks most keys.
    const auto friends = pf::FromJson<std::vector<FriendInformation>>(R"([
        {"funm":70012,"nnm":"Aerin","leg":0,"lrp":1480,"bat":true,"rlv":23,"fav":true,"fpt":310,
         "adtm":1714521600000,"lpdtm":1714608000000,"lldtm":1714611600000,"rtc":5004,"zzz":[1,2]},
        {"funm":70013,"nnm":null,"lrp":null}
    ])");
    // ASSERT, since the indexing below would read past the end of a shorter list.
    ASSERT_EQ(friends.size(), 2u);
    const FriendInformation& f = friends[0];
    EXPECT_EQ(f.friendUserNum, 70012);
    EXPECT_EQ(f.nickname, "Aerin");
    EXPECT_EQ(f.league, League::NONE);
    EXPECT_EQ(f.rankPoint, 1480);
    EXPECT_TRUE(f.isBatch);
    EXPECT_EQ(f.researcherLv, 23);
    EXPECT_TRUE(f.favorite);
    EXPECT_EQ(f.familiarPoint, 310);
    EXPECT_EQ(f.addDtm, SocialLocalFromMs(kSocialMay1Ms)) << "epoch milliseconds held in local time";
    // 1714608000000 less 1714521600000 is 86400000 milliseconds, one day after the friend was
    // added. The login on the next line is 25 hours after it.
    EXPECT_EQ(f.lastPlayDtm, SocialLocalFromMs(kSocialMay1Ms + 86400000));
    EXPECT_EQ(f.lastLoginDtm, SocialLocalFromMs(kSocialMay1Ms + 90000000));
    EXPECT_EQ(f.researcherTitleCode, 5004);

    const FriendInformation& bare = friends[1];
    EXPECT_EQ(bare.friendUserNum, 70013);
    EXPECT_EQ(bare.nickname, "") << "null keeps the default";
    // Here lrp is null, not missing, and a number too keeps its default.
    EXPECT_EQ(bare.rankPoint, 0);
    EXPECT_EQ(bare.addDtm, pf::DateTime()) << "absent keeps the default date";
}

TEST_F(SocialRecordsTest, RequestsAndInvitationsKeepTheirRoomKeyAsSent) {
    // The index is beyond 32 bits. The two raw strings are joined by the compiler into one JSON
    // object, so the comma at the end of the first must stay.
    const auto r = pf::FromJson<RequestInformation>(
        R"({"idx":900000000001,"sun":70012,"run":70099,"rtyp":2,"rval":30,"rstr":"room-7f3a/../x",)"
        R"("nnm":"Aerin","snnm":"Aerin","leg":0,"bat":false,"adtm":1714521600000,"rtc":12,"rg":"SG"})");
    EXPECT_EQ(r.index, 900000000001);
    EXPECT_EQ(r.sendUserNum, 70012);
    EXPECT_EQ(r.recieveUserNum, 70099);
    EXPECT_EQ(r.requestType, RequestType::GAME_INVITE);
    EXPECT_EQ(r.mode, 30);
    // The record holds the key unchanged; the endpoints that put it into a
    // path are the ones to refuse it.
    EXPECT_EQ(r.requestMatchingkey, "room-7f3a/../x");
    EXPECT_EQ(r.senderNickname, "Aerin");
    EXPECT_EQ(r.addDtm, SocialLocalFromMs(kSocialMay1Ms));
    EXPECT_EQ(r.researcherTitleCode, 12);
    EXPECT_EQ(r.region, "SG");

    // Written back under the same keys (the client echoes requests).
    const auto again = pf::FromJson<RequestInformation>(pf::ToJson(r));
    EXPECT_EQ(again.requestMatchingkey, r.requestMatchingkey);
    EXPECT_EQ(again.addDtm, r.addDtm);
    EXPECT_EQ(again.requestType, r.requestType);
}

TEST_F(SocialRecordsTest, RequestKindTexts) {
    LocalizationDB::localData.Set("SB_CM_008", "Game invitation");
    LocalizationDB::localData.Set("SB_CM_009", "Friend request");
    // The sender's nickname fills {0} and the play mode's name fills {1}, so a translation may
    // place them in another order.
    LocalizationDB::localData.Set("SB_CM_010", "{0} invites you to {1}");
    LocalizationDB::localData.Set("SB_CM_011", "{0} wants to be friends");

    EXPECT_EQ(RequestTypeExtension::GetTitle(RequestType::GAME_INVITE), "Game invitation");
    EXPECT_EQ(RequestTypeExtension::GetTitle(RequestType::FRIEND_ADD), "Friend request");
    EXPECT_EQ(RequestTypeExtension::GetTitle(RequestType::NONE), "");
    // A request type without a name gives an empty title, the same as NONE, and not a key.
    EXPECT_EQ(RequestTypeExtension::GetTitle(static_cast<RequestType>(7)), "");

    EXPECT_EQ(RequestTypeExtension::GetLabel(RequestType::GAME_INVITE, "Aerin", "Squad"), "Aerin invites you to Squad")
        << "the play mode's name is the second value";
    // The mode's name is passed here as well, but this text has no {1} and so drops it.
    EXPECT_EQ(RequestTypeExtension::GetLabel(RequestType::FRIEND_ADD, "Aerin", "Squad"), "Aerin wants to be friends");
    EXPECT_EQ(RequestTypeExtension::GetLabel(RequestType::NONE, "Aerin", "Squad"), "");
}

TEST_F(SocialRecordsTest, HonourListAndRankingsOfRealReplies) {
    const auto honours = pf::FromJson<std::vector<Honor>>(
        R"([{"num":1,"sou":70012,"nic":"Aerin","sop":2710,"rank":1},{"num":2,"sou":70044,"nic":"Bo","sop":2650,"rank":2}])");
    ASSERT_EQ(honours.size(), 2u);
    EXPECT_EQ(honours[0].honorNum, 1);
    EXPECT_EQ(honours[0].userNum, 70012);
    EXPECT_EQ(honours[0].nickname, "Aerin");
    EXPECT_EQ(honours[0].rankPoint, 2710);
    EXPECT_EQ(honours[1].rank, 2) << "rank travels under its own name";

    // The ranking itself travels under full names, whereas the battle record nested in it uses
    // short keys. Both styles have to decode within one reply.
    const auto ranking = pf::FromJson<Ranking>(
        R"({"rank":3,"rankPoint":2500,"nickname":"Cy","league":0,)"
        R"("battleRecord":{"hbt":40,"cbt":12,"avg":3.5,"hss":4,"ckl":51,"dea":30,"fst":812}})");
    EXPECT_EQ(ranking.rank, 3);
    EXPECT_EQ(ranking.rankPoint, 2500);
    EXPECT_EQ(ranking.nickname, "Cy");
    EXPECT_EQ(ranking.battleRecord.herbivBattle, 40);
    EXPECT_FLOAT_EQ(ranking.battleRecord.averageRank, 3.5f);
    EXPECT_EQ(ranking.battleRecord.fieldShift, 812);

    const auto sheet = pf::FromJson<UserRecord>(
        R"({"unm":70012,"btl":120,"hrr":45,"avg":4,"win":18,"hss":6,"ckl":210,"dea":102,"fst":5000000000,"cps":9})");
    EXPECT_EQ(sheet.userNum, 70012);
    EXPECT_EQ(sheet.battle, 120);
    EXPECT_EQ(sheet.highRankRate, 45);
    EXPECT_EQ(sheet.averageRank, 4);
    EXPECT_EQ(sheet.win, 18);
    EXPECT_EQ(sheet.hackingSuccess, 6);
    EXPECT_EQ(sheet.characterKill, 210);
    EXPECT_EQ(sheet.death, 102);
    // 5000000000 is above 4294967295, the largest unsigned 32-bit value, so a narrower field could
    // not give it back.
    EXPECT_EQ(sheet.fieldShift, 5000000000) << "area moves are 64-bit";
    EXPECT_EQ(sheet.characterPurchase, 9);

    // The second entry has no cls. It must still count as an entry and not end the list or fail
    // the reply.
    const auto joined = pf::FromJson<JoinRankUsers>(R"({"joinCharacters":[{"cnm":11,"cls":3},{"cnm":12}]})");
    ASSERT_EQ(joined.joinCharacters.size(), 2u);
    EXPECT_EQ(joined.joinCharacters[0].characterNum, 11);

    const auto bought = pf::FromJson<PurchaseHistory>(R"({"usn":70012,"pid":"gem_pack_01","ldt":1714521600000})");
    // The user's number is under usn in this record and under unm in the one above, so the keys
    // cannot be shared between them.
    EXPECT_EQ(bought.userNum, 70012);
    EXPECT_EQ(bought.productId, "gem_pack_01");
    EXPECT_EQ(bought.logDtm, SocialLocalFromMs(kSocialMay1Ms));
}

TEST_F(SocialRecordsTest, RegionOfTheRankedSeason) {
    const auto r = pf::FromJson<RankingBattleRegion>(R"({"sea":4,"reg":"SG","rmap":{"GO":30,"SG":10}})");
    EXPECT_EQ(r.season, 4);
    EXPECT_EQ(r.GetRegion(), RankingBattleRegion::ZuE_REGION::SG);
    // The region's games over those of all regions: 10 / (30 + 10) = 0.25.
    EXPECT_FLOAT_EQ(r.GetUseRate(), 0.25f);

    RankingBattleRegion none;
    EXPECT_EQ(none.GetRegion(), RankingBattleRegion::ZuE_REGION::NONE);
    // The log gathers errors from the start of the test, so this check must come before the
    // unknown region below adds one.
    EXPECT_TRUE(log.Errors().empty()) << "an empty region is no failure";

    RankingBattleRegion unknown;
    // A text that names no region also reads as NONE, but unlike an empty one it leaves an error
    // in the log that quotes the text.
    unknown.region = "XX";
    EXPECT_EQ(unknown.GetRegion(), RankingBattleRegion::ZuE_REGION::NONE);
    // ASSERT guards the index on the next line. A count of exactly one also shows that the lookups
    // above reported nothing.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("XX"), std::string::npos) << log.Errors()[0];
}

TEST_F(SocialRecordsTest, UseRateIsZeroWhereThereIsNothingToShare) {
    struct Case {
        const char* json;
        float rate;
    };
    // The rate is 0 unless the region is named, has an entry, and the total is above zero. The
    // last row adds 2147483647 twice to 4294967294, which overflows a signed 32-bit sum, so the
    // total must be formed in a wider type to reach 0.5.
    const Case cases[] = {
        {R"({"reg":"GO","rmap":{"GO":30,"SG":10}})", 0.75f},
        {R"({"reg":"OH","rmap":{"OH":5}})", 1.f},
        {R"({"rmap":{"GO":30}})", 0.f},                    // no region
        {R"({"reg":"","rmap":{"GO":30}})", 0.f},           // an empty region
        {R"({"reg":"SG"})", 0.f},                          // no map
        {R"({"reg":"SG","rmap":{"GO":30}})", 0.f},         // no entry for the region
        {R"({"reg":"SG","rmap":{"GO":0,"SG":0}})", 0.f},   // a season without games: 0, not NaN
        {R"({"reg":"SG","rmap":{"GO":-3,"SG":0}})", 0.f},  // a corrupt total
        {R"({"reg":"SG","rmap":{"GO":2147483647,"SG":2147483647}})", 0.5f}, // the sum passes 32 bits
    };
    for (const Case& c : cases) {
        const float rate = pf::FromJson<RankingBattleRegion>(c.json).GetUseRate();
        // NaN equals nothing, so the comparison below would fail as well; this check merely names
        // the cause.
        EXPECT_FALSE(std::isnan(rate)) << c.json;
        EXPECT_FLOAT_EQ(rate, c.rate) << c.json;
    }
}

} // namespace
