// The red-dot rules against a hand-moved wall clock and an injected device
// zone: the technology tab across local midnight, the quest flags, the mock
// test by league and mini-league state, and the package rule's seen-lists.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/ZuTimer.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/Goods.h"
#include "data/records/LeagueRecords.h"
#include "data/records/ProductRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "lobby/shell/ZuRedDotChecker.h"
#include "platform/engine/Engine.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/TimeZone.h"
#include "platform/lib/WallClock.h"
#include "tests/support/LobbyRoleDoubles.h"

namespace {

// Declarations rather than the namespace: the names must not reach the
// files after this one in a unity batch.
using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::NewProduct;
using Duskwarden::Model::Promotion;
using Duskwarden::Model::User;
using Duskwarden::Model::ZuNewProductHistory;
using Duskwarden::Model::ZuPromotionHistory;
using pf::DateTime;
using pf::DateTimeKind;

// Each test sets up its state by assigning the plain vectors below or moving the clock, then asks
// the static rules of ZuRedDotChecker for an answer. The shop double hands those vectors out, so
// nothing has to be registered again between two checks of one test. The zone, clock and engine
// are members and so exist before SetUp runs, which matters because SetUp takes the server time
// from the hand-set clock.
class RedDotTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZuPlayerInfo::Create();
        ProductDB::Model model;
        // Two packs and one booster: the booster lets a test list a product that the table knows
        // but that is no pack.
        model.products = {{"pack-a", Goods(GoodsType::PACK, "A", 1)},
                          {"pack-b", Goods(GoodsType::PACK, "B", 1)},
                          {"gem", Goods(GoodsType::BOOSTER, "G", 1)}};
        GameDB::set_product(std::make_shared<ProductDB>(std::move(model)));
        auto& shop = dwtest::Play<dw::LobbyShop, dwtest::ShopDouble>();
        // The lambdas read the members at each call and return copies, so a list assigned after
        // SetUp is what the next check sees.
        shop.newProducts = [this] { return newProducts; };
        shop.getAllPromotionList = [this] { return promotions; };
        shop.getNewProductHistoryList = [this] { return packHistory; };
        shop.getPromotionHistoryList = [this] { return promotionHistory; };
        // The server's clock: now, in UTC; KST is nine hours on.
        ZuTimer::SetServerTime();
    }
    // The product table and the player are global, so they are dropped here to keep one test's
    // user, records and products out of the next.
    void TearDown() override {
        GameDB::Clear();
        ZuPlayerInfo::Clear();
    }

    // Must run before a test touches p_user(). The placement count is kept beside the user in
    // ZuPlayerInfo, not in it, so both are set here together.
    void SignIn(League league, int placementGames) {
        auto user = std::make_shared<User>();
        user->league = league;
        ZuPlayerInfo::Get().UpdateUserData(user);
        ZuPlayerInfo::Get().p_carnivorousTenPlay = placementGames;
    }
    // A marker whose period holds the server's Korean time.
    static NewProduct Marker(const std::string& id, DateTime begin) {
        NewProduct marker;
        marker.productId = id;
        marker.beginDtm = begin;
        // The end is counted from the present KST and not from begin, so a marker that began three
        // days ago still has seven days to run.
        marker.endDtm = ZuTimer::GetKST().AddDays(7);
        return marker;
    }

    // 2026-03-10 12:00 in a zone of UTC+9 (the device's).
    pf::ScopedLocalTimeZone zone{pf::TimeZone::FixedOffset(pf::TimeSpan::FromHours(9), "UTC+9")};
    // 03:00 UTC is 12:00 in KST, so tests that add or take a few hours stay clear of midnight
    // unless they mean to cross it.
    pf::ManualWallClock clock{DateTime(2026, 3, 10, 3, 0, 0, DateTimeKind::Utc)};
    pf::Engine engine;
    std::vector<NewProduct> newProducts;
    std::vector<Promotion> promotions;
    std::vector<ZuNewProductHistory> packHistory;
    std::vector<ZuPromotionHistory> promotionHistory;
};

// ---------------------------------------------------------------- technology

TEST_F(RedDotTest, TheFreeSpinDotComesAtLocalMidnightOfTheDeviceZone) {
    SignIn(League::NONE, 0);
    // The last spin at 23:59 local time on the 10th.
    ZuPlayerInfo::Get().p_user()->lastFreeVpRouletteDtm = DateTime(2026, 3, 10, 23, 59, 0, DateTimeKind::Local);
    // Thirty seconds after the spin and still the 10th. The next step is only thirty seconds more,
    // yet it brings the dot: the rule compares calendar days and does not wait for 24 hours to
    // pass.
    clock.Set(DateTime(2026, 3, 10, 23, 59, 30, DateTimeKind::Local));
    EXPECT_FALSE(ZuRedDotChecker::IsNeed_Technology_VornPointTab()) << "still the same local day";
    clock.Set(DateTime(2026, 3, 11, 0, 0, 0, DateTimeKind::Local));
    EXPECT_TRUE(ZuRedDotChecker::IsNeed_Technology_VornPointTab()) << "local midnight has passed";
    EXPECT_TRUE(ZuRedDotChecker::IsNeed_Lobby_Technology());
    // Midnight in UTC+9 is 15:00 UTC: a zone-less date counts as local time too.
    ZuPlayerInfo::Get().p_user()->lastFreeVpRouletteDtm = DateTime(2026, 3, 11, 0, 0, 0);
    EXPECT_FALSE(ZuRedDotChecker::IsNeed_Technology_VornPointTab()) << "spun at the start of today";
}

// SetUp creates the player info but signs nobody in, so the rule has to answer false without a
// user to read the last spin from.
TEST_F(RedDotTest, NoSignedInUserHasNoFreeSpinDot) {
    EXPECT_FALSE(ZuRedDotChecker::IsNeed_Technology_VornPointTab());
}

// ---------------------------------------------------------------- quests

TEST_F(RedDotTest, AnyOneQuestFlagShowsTheQuestDot) {
    using Flags = dw::LobbySocial::QuestClearFlags;
    EXPECT_FALSE(ZuRedDotChecker::IsNeed_Lobby_Quest()) << "no quest manager: nothing cleared";
    Flags flags;
    // Captured by reference: the loop below changes flags and the checker sees the new values
    // without another Play.
    dwtest::Play<dw::LobbySocial, dwtest::SocialDouble>().clearFlags = [&] { return flags; };
    EXPECT_FALSE(ZuRedDotChecker::IsNeed_Lobby_Quest()) << "all flags false";
    bool Flags::*const each[] = {&Flags::daily, &Flags::dailyEvent, &Flags::weekly, &Flags::ismPass, &Flags::tutorial};
    for (bool Flags::*flag : each) {
        // Cleared on every pass so that exactly one flag is up. Otherwise the first flag would
        // keep the dot lit and hide a later one that the rule ignores.
        flags = Flags{};
        flags.*flag = true;
        EXPECT_TRUE(ZuRedDotChecker::IsNeed_Lobby_Quest());
    }
}

// ---------------------------------------------------------------- mock test

TEST_F(RedDotTest, TheMockTestDotByLeagueAndMiniLeague) {
    // Read once for the whole table. The clock stands still, so the expiries one minute before and
    // after are exactly 11:59 and 12:01 against a present of 12:00.
    const DateTime now = DateTime::Now();
    struct Case {
        const char* name;
        League league;
        int placementGames;
        // Three states in one field: std::nullopt means no mini-league record, an empty inner
        // optional means a record without a group, and a number means a record in that group.
        // Passing std::optional<std::int64_t>() fills the outer level and leaves the inner one
        // empty.
        std::optional<std::optional<std::int64_t>> groupId; // outer none: no record
        DateTime expire;
        bool dot;
    };
    // The rows meet at two borders. League 25 gets no dot even with its group over, while league
    // 26 does; and league 26 with 9 placement games gets none, while with 10 it does. Past both
    // borders, only a group that is still running holds the dot back.
    const Case cases[] = {
        {"herbivore without a record", League::NONE, 0, std::nullopt, now, false},
        {"herbivore whose group is over", static_cast<League>(25), 10, std::optional<std::int64_t>(5),
         now.AddMinutes(-1), false},
        {"carnivore still placing", static_cast<League>(26), 9, std::nullopt, now, false},
        {"placed carnivore without a record", static_cast<League>(26), 10, std::nullopt, now, true},
        {"placed carnivore without a group", static_cast<League>(26), 10, std::optional<std::int64_t>(), now, true},
        {"group running", static_cast<League>(26), 10, std::optional<std::int64_t>(5), now.AddMinutes(1), false},
        {"group over", static_cast<League>(26), 10, std::optional<std::int64_t>(5), now.AddMinutes(-1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SignIn(c.league, c.placementGames);
        auto& record = ZuPlayerInfo::Get().p_miniLeague;
        // The record outlives a pass of the loop, so it is removed first; a row without a record
        // would otherwise be judged by the row before it.
        record.reset();
        if (c.groupId) {
            record.emplace();
            record->leagueUser.groupId = *c.groupId;
            record->group.expireDtm = DateTime::SpecifyKind(c.expire, DateTimeKind::Local);
        }
        EXPECT_EQ(ZuRedDotChecker::IsNeed_Lobby_MockTest(), c.dot);
    }
}

// ---------------------------------------------------------------- packages

TEST_F(RedDotTest, NoNewPacksAndNoPromotionsShowNoPackageDot) {
    // All four lists are still empty here, so the dot has nothing to come from.
    EXPECT_FALSE(ZuRedDotChecker::IsNeed_Shop_Package());
}

TEST_F(RedDotTest, APackSeenOnTheDayOfItsBeginShowsNoDotAndALaterBeginCountsAsNew) {
    // With the clock at noon on the 10th in KST, the pack begins at noon on the 9th and is seen at
    // 15:00 that day. The later listing begins on the 10th, so the record of the 9th no longer
    // covers it.
    const DateTime begin = ZuTimer::GetKST().AddDays(-1);
    newProducts = {Marker("pack-a", begin)};
    EXPECT_TRUE(ZuRedDotChecker::IsNeed_Shop_Package()) << "not seen";
    packHistory = {{"pack-a", begin.AddHours(3)}};
    EXPECT_FALSE(ZuRedDotChecker::IsNeed_Shop_Package()) << "seen on the day it began";
    // The same product listed again from a later day.
    newProducts = {Marker("pack-a", begin.AddDays(1))};
    EXPECT_TRUE(ZuRedDotChecker::IsNeed_Shop_Package());
}

TEST_F(RedDotTest, OnlyPacksOfTheTableWithinTheirPeriodCount) {
    const DateTime kst = ZuTimer::GetKST();
    NewProduct ended = Marker("pack-b", kst.AddDays(-3));
    ended.endDtm = kst; // the end itself is out of the period
    NewProduct noEnd = Marker("pack-b", kst.AddDays(-3));
    noEnd.endDtm.reset();
    NewProduct notYet = Marker("pack-b", kst.AddSeconds(1));
    // Each entry fails for one reason of its own: a booster, an id the table lacks, an end equal
    // to the present, no end at all, and a begin one second ahead.
    newProducts = {Marker("gem", kst), Marker("unknown", kst), ended, noEnd, notYet};
    EXPECT_FALSE(ZuRedDotChecker::IsNeed_Shop_Package());
    NewProduct startsNow = Marker("pack-b", kst);
    // Added to the five that do not count, which shows that one valid unseen pack is enough
    // whatever else is listed.
    newProducts.push_back(startsNow);
    EXPECT_TRUE(ZuRedDotChecker::IsNeed_Shop_Package()) << "the begin itself is within the period";
}

TEST_F(RedDotTest, APromotionListedTwiceMustBeSeenTwice) {
    Promotion promotion("pack-a");
    promotion.beginDtm = DateTime(2026, 3, 9, 10, 0, 0);
    promotions = {promotion};
    EXPECT_TRUE(ZuRedDotChecker::IsNeed_Shop_Package());
    // Only the day has to match: a record of 23:00 on the 9th covers a begin of 10:00 on the 9th.
    // The record used further down is just one hour later, but at 00:00 on the 10th, and covers
    // nothing.
    promotionHistory = {{"pack-a", DateTime(2026, 3, 9, 23, 0, 0)}};
    EXPECT_FALSE(ZuRedDotChecker::IsNeed_Shop_Package());
    // The same promotion globally and as the player's own: one record
    // matches both, so both count as seen.
    promotions = {promotion, promotion};
    EXPECT_FALSE(ZuRedDotChecker::IsNeed_Shop_Package());
    promotionHistory = {{"pack-a", DateTime(2026, 3, 10, 0, 0, 0)}};
    EXPECT_TRUE(ZuRedDotChecker::IsNeed_Shop_Package()) << "a record of another day";
    // A promotion without a begin matches a record of the earliest day.
    promotions = {Promotion("gem")};
    promotionHistory = {{"gem", DateTime::MinValue}};
    EXPECT_FALSE(ZuRedDotChecker::IsNeed_Shop_Package());
}

TEST_F(RedDotTest, AnUnseenPromotionShowsTheDotAfterEveryPackWasSeen) {
    const DateTime begin = ZuTimer::GetKST();
    newProducts = {Marker("pack-a", begin)};
    // The pack is covered by its own record, so the packs alone give no dot. The promotion has no
    // record in promotionHistory, and it must still be looked at after the packs have come out as
    // seen.
    packHistory = {{"pack-a", begin}};
    Promotion promotion("pack-b");
    promotion.beginDtm = begin;
    promotions = {promotion};
    EXPECT_TRUE(ZuRedDotChecker::IsNeed_Shop_Package());
}

} // namespace
