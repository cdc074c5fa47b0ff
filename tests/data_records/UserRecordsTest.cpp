// The user, asset, matchmaking and mode-status records: decoding from the
// server's short keys, the balance of each asset type, and the time rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/records/User.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeZone.h"
#include "platform/lib/WallClock.h"

using namespace Duskwarden::Model;

namespace {

// 2024-05-01 00:00:00 UTC.
constexpr std::int64_t kUserMay1Ms = 1714521600000;

// A login reply's user as the server writes it, with a key this client does
// not know and a null.
const char* const kLoginUser = R"({
  "gld":1200,"gem":35,"vpt":7,"cd":10,"ma":3,"em":44,"tp":5,"tt":2,"vt":9,"vs":1,"lp":60,
  "unm":9007199254740993,"rpm":true,"npa":true,"tag":true,"nnm":"Rook","tpg":4,"bgm":true,"sef":false,
  "lwd":"bye","wwd":"hello","leg":26,"acn":123456789012,"alc":"ko","lrp":1510,"rvn":3,"mrn":5,
  "let":1714521600000,"haveNewRecord":true,"aps":6002,"vlc":"ja","tw":true,"th":false,"re":880,
  "lfb":1714525200000,"rtc":17,"mcc":21,"lpvd":null,"someNewFlag":{"x":[1,2]}
})";

// Nearly every field gets its own recognisable value, and the eleven balances all differ, so two
// keys mapped to each other's fields would show up. The body also carries an unknown key holding a
// nested object, which must be passed over without upsetting the fields around it.
TEST(UserRecordsTest, ALoginUserDecodesEveryShortKey) {
    // Set before the decoding, because the epoch values are turned into local dates while the
    // record is read, and the expected hour below depends on the zone.
    const pf::ScopedLocalTimeZone zone(pf::TimeZone::Kst());
    const User user = pf::FromJson<User>(kLoginUser);
    // Gathered in the order of the expected list below, so one comparison covers all the balances
    // and a failure prints both lists side by side.
    const std::vector<std::int32_t> balances = {user.gold, user.gem, user.vornPoint, user.credit,
                                                user.mileage, user.experimentMemory, user.tournamentPoint,
                                                user.tournamentTicket, user.voteTicket, user.voteStamp,
                                                user.labyrinthPoint};
    EXPECT_EQ(balances, (std::vector<std::int32_t>{1200, 35, 7, 10, 3, 44, 5, 2, 9, 1, 60}));
    // This number is 2^53 + 1, the first whole number a double cannot hold. A parser that went
    // through a double would give 9007199254740992 here.
    EXPECT_EQ(user.userNum, 9007199254740993) << "64-bit numbers stay exact";
    EXPECT_TRUE(user.receivePushMsg);
    EXPECT_TRUE(user.newPostArrived);
    EXPECT_TRUE(user.termsAgree);
    EXPECT_EQ(user.nickname, "Rook");
    EXPECT_EQ(user.tutorialProgress, 4);
    EXPECT_TRUE(user.bgm);
    EXPECT_FALSE(user.soundEffect);
    EXPECT_EQ(user.lastword, "bye");
    EXPECT_EQ(user.watchword, "hello");
    EXPECT_EQ(static_cast<int>(user.league), 26);
    EXPECT_EQ(user.activeCharacterNum, 123456789012);
    EXPECT_EQ(user.appLanguageCode, "ko");
    EXPECT_EQ(user.leaguePoint, 1510);
    EXPECT_EQ(user.adViewCount, 3);
    EXPECT_EQ(user.maxAdViewCount, 5);
    EXPECT_TRUE(user.haveNewRecord) << "this one travels under its own name";
    EXPECT_EQ(user.activatedPotentialSkillId, 6002);
    EXPECT_EQ(user.voiceLanguageCode, "ja");
    EXPECT_TRUE(user.todayWin);
    EXPECT_FALSE(user.todayHighRank);
    EXPECT_EQ(user.researcherExp, 880);
    EXPECT_EQ(user.researcherTitleCode, 17);
    EXPECT_EQ(user.matchingCardCode, 21);
    // Epoch dates are held in the device's local time (Korea here: UTC+9).
    EXPECT_EQ(user.LasteastReviveDate.Kind(), pf::DateTimeKind::Local);
    // "let" is midnight UTC, so nine hours ahead it reads 09:00 on the same day.
    EXPECT_EQ(user.LasteastReviveDate, pf::DateTime(2024, 5, 1, 9, 0, 0, pf::DateTimeKind::Local));
    // "lfb" is 3600000 ms after "let". Going back through UTC checks the instant itself rather
    // than its local reading.
    EXPECT_EQ(user.lastFreeVpRouletteDtm.ToUniversalTime().ToUnixTimeMilliseconds(), kUserMay1Ms + 3600000);
    EXPECT_EQ(user.lastUpdatePvETicketDtm, pf::DateTime::MinValue) << "a null date keeps the zero date";
}

TEST(UserRecordsTest, MissingKeysKeepTheDefaultsAndLongNamesAreNotRead) {
    // The long member names are not the keys: a body written with them
    // carries nothing this record reads.
    const User user = pf::FromJson<User>(R"({"gold":5,"userNum":3,"nickname":"x","unm":null})");
    EXPECT_EQ(user.gold, 0);
    // Two entries aim at this field: the long name with 3, and the right key "unm" with null.
    // Neither may change the default.
    EXPECT_EQ(user.userNum, 0);
    EXPECT_EQ(user.nickname, "");
    EXPECT_EQ(user.league, League::NONE);
    EXPECT_EQ(user.LasteastReviveDate, pf::DateTime::MinValue);
    EXPECT_FALSE(user.haveNewRecord);
}

TEST(UserRecordsTest, AUserWritesTheAssetKeysBesideItsOwn) {
    User user;
    user.gold = 7;
    user.labyrinthPoint = 2;
    user.userNum = 42;
    user.nickname = "Rook";
    // Parsed again rather than compared as text, so the check depends neither on the order of the
    // keys nor on the other fields written.
    const pf::JsonValue json = pf::JsonValue::Parse(pf::ToJson(user));
    EXPECT_EQ(json.Get("gld").AsInt64(), 7);
    EXPECT_EQ(json.Get("lp").AsInt64(), 2);
    EXPECT_EQ(json.Get("unm").AsInt64(), 42);
    EXPECT_EQ(json.Get("nnm").AsString(), "Rook");
    const User back = pf::FromJson<User>(pf::ToJson(user));
    EXPECT_EQ(back.gold, 7);
    EXPECT_EQ(back.userNum, 42);
}

TEST(UserRecordsTest, EachAssetTypeReadsAndWritesItsOwnBalance) {
    const struct {
        AssetType type;
        // A pointer to the member reaches the balance directly. Checking only through
        // getAssetValue would let a setter and a getter that share the same wrong mapping agree
        // with each other.
        std::int32_t UserAsset::*field;
    } table[] = {
        {AssetType::GOLD, &UserAsset::gold},
        {AssetType::GEM, &UserAsset::gem},
        {AssetType::VORNPOINT, &UserAsset::vornPoint},
        {AssetType::CREDIT, &UserAsset::credit},
        {AssetType::MILEAGE, &UserAsset::mileage},
        {AssetType::EXPERIMENT_MEMORY, &UserAsset::experimentMemory},
        {AssetType::TOURNAMENT_POINT, &UserAsset::tournamentPoint},
        {AssetType::TOURNAMENT_TICKET, &UserAsset::tournamentTicket},
        {AssetType::VOTE_TICKET, &UserAsset::voteTicket},
        {AssetType::VOTE_STAMP, &UserAsset::voteStamp},
        {AssetType::LABYRINTH_POINT, &UserAsset::labyrinthPoint},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(PfEnumTable(row.type).ToString(row.type));
        // A fresh record for each row, so a balance set by an earlier row cannot hide or cause a
        // failure in this one.
        UserAsset asset;
        // The value differs from the default 0 and is negative, which also shows that the setter
        // stores it as given, without clamping at zero.
        asset.setAssetValue(row.type, -77);
        EXPECT_EQ(asset.*row.field, -77);
        EXPECT_EQ(asset.getAssetValue(row.type), -77);
        // Every other balance stays untouched.
        for (const auto& other : table)
            if (other.field != row.field) {
                EXPECT_EQ(asset.*other.field, 0);
            }
    }
}

TEST(UserRecordsTest, UnknownAssetTypesChangeAndReadNothing) {
    for (const int number : {0, 4, 13, -1}) {
        SCOPED_TRACE(number);
        UserAsset asset;
        asset.gold = 5;
        // Two balances start non-zero, so a setter that cleared or overwrote them for an unknown
        // type would be noticed.
        asset.labyrinthPoint = 6;
        asset.setAssetValue(static_cast<AssetType>(number), 99);
        EXPECT_EQ(asset.getAssetValue(static_cast<AssetType>(number)), 0);
        // Comparing the whole written record covers every balance that is serialised, not just the
        // two set above.
        EXPECT_EQ(pf::ToJson(asset), pf::ToJson([] {
                      UserAsset expected;
                      expected.gold = 5;
                      expected.labyrinthPoint = 6;
                      return expected;
                  }()));
    }
}

TEST(UserRecordsTest, UpdateAssetCopiesAllBalancesAndLeavesTheUserFields) {
    User user = pf::FromJson<User>(kLoginUser);
    UserAsset fresh;
    fresh.gold = 1;
    fresh.labyrinthPoint = 12;
    // The balances are replaced, not added or merged: gem was 35 from the login body and becomes
    // 0, because the fresh record holds 0 there.
    user.updateAsset(fresh);
    EXPECT_EQ(user.gold, 1);
    EXPECT_EQ(user.gem, 0);
    EXPECT_EQ(user.labyrinthPoint, 12);
    EXPECT_EQ(user.nickname, "Rook");
    EXPECT_EQ(user.userNum, 9007199254740993);
}

// Both comparisons are strict: league 25 is greater than 24 but not than 25, and the carnivorous
// leagues start at 26.
TEST(UserRecordsTest, CarnivorousLeaguesBeginAbove25) {
    User user;
    user.league = static_cast<League>(25);
    EXPECT_FALSE(user.IsCarnivorousLeague());
    EXPECT_TRUE(user.IsGreaterThanLegaue(24));
    EXPECT_FALSE(user.IsGreaterThanLegaue(25));
    user.league = static_cast<League>(26);
    EXPECT_TRUE(user.IsCarnivorousLeague());
}

TEST(UserRecordsTest, AdvertRevivalsRechargeTwoHoursAfterTheLast) {
    const pf::ScopedLocalTimeZone zone(pf::TimeZone::Kst());
    // The time rules take no clock argument, so the manual clock must be in place before they are
    // called. It starts at the very moment "let" names.
    pf::ManualWallClock clock(pf::DateTime::FromUnixTimeMilliseconds(kUserMay1Ms));
    User user = pf::FromJson<User>(R"({"let":)" + std::to_string(kUserMay1Ms) + R"(,"rvn":0,"unm":5,"nnm":"Ann"})");
    EXPECT_FALSE(user.IsAvailableAd());
    EXPECT_EQ(user.GetRemainAdsViewCount(), 0);
    clock.Advance(pf::TimeSpan::FromSeconds(1));
    // One second of the two hours has passed, leaving 1:59:59.
    EXPECT_EQ(user.AdRechargeTime(), pf::TimeSpan::FromHours(2) - pf::TimeSpan::FromSeconds(1));
    clock.Advance(pf::TimeSpan::FromHours(3) - pf::TimeSpan::FromSeconds(1));
    // Three hours have now passed in all, and 2 h - 3 h = -1 h: an overdue recharge goes negative
    // instead of stopping at zero.
    EXPECT_EQ(user.AdRechargeTime(), -pf::TimeSpan::FromHours(1));
    user.adViewCount = 1;
    EXPECT_TRUE(user.IsAvailableAd());
    EXPECT_EQ(user.GetUserNumName(), "5_Ann");
}

TEST(UserRecordsTest, MatchingParamTravelsUnderItsKeys) {
    const MatchingParam param(9007199254740993, 1510, 40, 0, "seat-7", "kr", true, true);
    // The full text is compared, so this fixes the order of the keys as well as their names.
    EXPECT_EQ(pf::ToJson(param),
              R"({"un":9007199254740993,"rp":1510,"bm":40,"df":0,"bk":"seat-7","loc":"kr","ht":true,"be":true})");
    const MatchingParam normal(1, 0, 20, 2, "", "", false, false);
    EXPECT_FALSE(normal.batchEnd);
    EXPECT_EQ(normal.difficulty, 2);
}

// The period includes its beginning and excludes its end, and a mode that has not begun counts as
// expired too.
TEST(UserRecordsTest, AModeStatusCountsOnlyInsideItsPeriod) {
    const GameModeStatus status = pf::FromJson<GameModeStatus>(
        R"({"bmd":20,"gst":11,"bdtm":)" + std::to_string(kUserMay1Ms) + R"(,"edtm":)" +
        std::to_string(kUserMay1Ms + 3600000) + "}");
    EXPECT_EQ(status.mode, 20);
    EXPECT_EQ(status.status, GameStatus::BAN);
    const struct {
        std::int64_t offsetMs;
        bool expired;
    } table[] = {
        {-1, true},       // not begun yet
        {0, false},       // the first moment
        {3599999, false}, // the last moment
        {3600000, true},  // the end itself is outside
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.offsetMs);
        // The status is decoded once and only the clock moves, so IsExpired has to work from the
        // current time at each call. No local zone is fixed here, so the answer must not depend on
        // the machine's own.
        const pf::ManualWallClock clock(pf::DateTime::FromUnixTimeMilliseconds(kUserMay1Ms + row.offsetMs));
        EXPECT_EQ(status.IsExpired(), row.expired);
    }
}

} // namespace
